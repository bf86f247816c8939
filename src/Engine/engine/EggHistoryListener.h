#pragma once
// Hears that the EGG history columns were computed (spectrogram update
// thread). No view registers one today; the list is kept for the owner
// interface of the update thread.
// Registered with the view's TimeRulerEventManager, which never owns it;
// not deleted through this interface.
#include "audio/FrameRange.h"

class EggHistoryListener
{
public:
    virtual void eggHistoryUpdated(const FrameRange& frames) = 0;

protected:
    ~EggHistoryListener() = default;
};
