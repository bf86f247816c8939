#pragma once
// The file player after shut-down (and before the first initialisation):
// every operation does nothing and it never plays. GUI thread.
#include "devices/PlayerBase.h"

class NullFilePlayer : public PlayerBase
{
public:
    NullFilePlayer(DeviceOptionsManagerBase* deviceOptions, QMutex* playerMutex)
        : PlayerBase(deviceOptions, playerMutex, 0)
    {
    }
    void startPlayback() override {}
    void stopPlayback(bool abort) override { (void)abort; }
    bool isPlaying(bool lock) override
    {
        (void)lock;
        return false;
    }
};
