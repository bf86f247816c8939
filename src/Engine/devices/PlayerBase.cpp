#include "devices/PlayerBase.h"

#include "foundation/Log.h"

#include <QElapsedTimer>
#include <QThread>

PlayerBase::PlayerBase(DeviceOptionsManagerBase* options, QMutex* mutex, int selector)
    : deviceOptions(options), playerMutex(mutex), outputSelector(selector)
{
}

PlayerBase::~PlayerBase() = default;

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
            Logger::logf(Logger::Error, "Player still playing after %i ms; giving up waiting", timeoutMs);
            return false;
        }
        QThread::msleep(100);
    }
    return true;
}
