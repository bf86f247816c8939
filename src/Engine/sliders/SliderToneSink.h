#pragma once
// Where the slider playback tracker puts the tones it keeps sounding: the
// tone groups of one file's tone selection owner. DispatcherToneSink is the
// one in use; tests record the calls.
//
// GUI thread only.
#include "devices/ToneEntry.h"

class SliderToneSink
{
public:
    virtual ~SliderToneSink() = default;
    virtual void addTone(int group, const ToneEntry& tone, bool notify) = 0;
    virtual void removeTone(int group, const ToneEntry& tone, bool notify) = 0;
    // Empties the group; with notify every source is told.
    virtual void clearGroup(int group, bool notify) = 0;
};
