/*
 * Merges bursts of device change notices into one rescan: a notice is queued to this object's
 * thread, where it restarts a single-shot timer.
 */
#include "engine/DeviceRescanScheduler.h"

#include "engine/AppEngine.h"
#include "foundation/Log.h"

#include <QMetaObject>

DeviceRescanScheduler::DeviceRescanScheduler(AppEngine* appEngine, int delayMs, std::function<void()> rescanCall)
    : engine(appEngine), rescan(std::move(rescanCall))
{
    timer.setSingleShot(true);
    timer.setInterval(delayMs);
    connect(&timer, &QTimer::timeout, this, &DeviceRescanScheduler::runRescan);
}

DeviceRescanScheduler::~DeviceRescanScheduler()
{
    timer.stop();
}

void DeviceRescanScheduler::devicesChanged()
{
    // The watcher's thread is not necessarily ours: the timer is started
    // where it lives.
    QMetaObject::invokeMethod(this, [this] { startTimer(); }, Qt::QueuedConnection);
}

void DeviceRescanScheduler::startTimer()
{
    Logger::logMessage(" starting device change timer");
    // Restarts a running countdown: with a 500 ms delay, notices at 0 and 300 ms give one rescan
    // at 800 ms.
    timer.start();
}

void DeviceRescanScheduler::runRescan()
{
    // A supplied callback replaces the engine call.
    if (rescan)
        rescan();
    else if (engine && engine->hasImplementation())
        engine->onDeviceListChanged();
}
