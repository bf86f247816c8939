/*
 * Holds the one process-wide listener pointer in an atomic, so setting and reading it on different
 * threads is no data race.
 */
#include "platform/DeviceAccessChecker.h"

#include <atomic>

namespace
{
std::atomic<DeviceAccessChecker::Listener*> registeredListener{nullptr};
}

void DeviceAccessChecker::setListener(Listener* listener)
{
    registeredListener.store(listener);
}

DeviceAccessChecker::Listener* DeviceAccessChecker::listener()
{
    return registeredListener.load();
}

bool hasMicrophoneAccess()
{
    return true;
}
