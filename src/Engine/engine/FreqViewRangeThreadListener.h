#pragma once
// The spectrogram view hears that columns were computed. Called on the
// spectrogram update thread: an implementation only emits a queued signal.
// Registered with the view's TimeRulerEventManager, which never owns it;
// not deleted through this interface.
#include "audio/FrameRange.h"

class FreqViewRangeThreadListener
{
public:
    virtual void columnsComputed(const FrameRange& frames) = 0;

protected:
    ~FreqViewRangeThreadListener() = default;
};
