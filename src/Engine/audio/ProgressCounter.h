#pragma once
// Turns the frames a save copies into a percentage for its progress
// listener. The save makes one when it was given a listener, with the total
// that a dry run over a counting file model found; every frame copy of the
// file model advances it.
//
// GUI thread (the save's thread). The listener is not owned and must outlive
// the counter. A total of 0 or less reports nothing (no copy happens then);
// the count never reports more than 100 percent.
#include "audio/CopyProgress.h"

#include <cstdint>

class WaveViewLoadListener;

class ProgressCounter : public CopyProgress
{
public:
    // String-table text 61, "Writing file contents to disk".
    static constexpr int writingTextId = 61;

    ProgressCounter(WaveViewLoadListener* listener, int32_t total);

    // Shows the action text of the save.
    void start();
    void add(int32_t frames);
    void addFrames(int frames) override { add(frames); }

    int32_t getCount() const { return count; }
    int32_t getTotal() const { return total; }

private:
    WaveViewLoadListener* listener = nullptr;
    int32_t count = 0;
    int32_t total = 0;
};
