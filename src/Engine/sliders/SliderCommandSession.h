#pragma once
// What the slider commands need of the file session that owns them: the
// file's slider data, the selection of its time ruler in frames with the
// seconds per frame, and the two steps after every change (clear the
// modified flags the views watch, refresh the views). The file session
// implements it; tests use a small stand-in. GUI thread only; the session
// outlives every command in its history.
#include <cstdint>

class SliderData;

class SliderCommandSession
{
public:
    virtual ~SliderCommandSession() = default;

    virtual SliderData& sliderData() = 0;
    // The time ruler's selection, end exclusive; {0, 0} when there is none.
    virtual void selectionFrames(std::int32_t& start, std::int32_t& end) const = 0;
    virtual double secondsPerFrame() const = 0;
    virtual void clearModifiedFlags() = 0;
    virtual void refreshView() = 0;
};
