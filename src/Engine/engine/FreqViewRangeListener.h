#pragma once
// The frequency view's time scale hears of range and cursor changes (GUI thread).
// Registered with the view's TimeRulerEventManager, which never owns it;
// not deleted through this interface.
#include "audio/FrameRange.h"

class FreqViewRangeListener
{
public:
    // The served frames and their times in seconds.
    virtual void rangeUpdated(const FrameRange& frames, double startSeconds, double endSeconds) = 0;
    virtual void cursorSet() = 0;
    virtual void cursorMoved(int pixel, int frame) = 0;
    virtual void ltasReady() = 0;

protected:
    ~FreqViewRangeListener() = default;
};
