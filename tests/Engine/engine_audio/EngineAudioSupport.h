#pragma once
// Helpers of the engine tests through the sound server: finding a device by
// name and running the event loop (and with it the engine's timers) until a
// condition holds.
#include "devices/DeviceInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <vector>

namespace engine_audio_test
{
// The index of the device with the name, or -1.
inline int indexOfName(const std::vector<DeviceInfo*>& devices, const QString& name)
{
    for (std::size_t i = 0; i < devices.size(); ++i)
        if (devices[i]->name == name)
            return static_cast<int>(i);
    return -1;
}

// Runs the event loop until done answers true (true) or the time is up (false).
inline bool runUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done())
    {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
} // namespace engine_audio_test
