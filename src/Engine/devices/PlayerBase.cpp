#include "devices/PlayerBase.h"

#include "devices/DeviceOptionsManagerBase.h"
#include "foundation/Log.h"

#include <QElapsedTimer>
#include <QThread>

PlayerBase::PlayerBase(DeviceOptionsManagerBase* options, QMutex* mutex, int selector)
    : deviceOptions(options), playerMutex(mutex), outputSelector(selector)
{
}

PlayerBase::~PlayerBase() = default;

bool PlayerBase::hasOutputDevice() const
{
    return !deviceOptions || deviceOptions->outputDeviceCount() > 0;
}

void PlayerBase::setListener(PlayerListener* newListener)
{
    if (playerMutex)
    {
        QMutexLocker locker(playerMutex);
        listener = newListener;
    }
    else
    {
        listener = newListener;
    }
}

bool PlayerBase::waitUntilStopped(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (isPlaying(true))
    {
        if (clock.elapsed() >= timeoutMs)
        {
            // A stream that never reports its end (a stuck device or driver)
            // is aborted, so that the next start finds the player idle.
            Logger::logf(Logger::Error, "Player still playing after %i ms; aborting its stream", timeoutMs);
            stopPlayback(true);
            return false;
        }
        QThread::msleep(10);
    }
    return true;
}
