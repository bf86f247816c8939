/*
 * Ties a listener's registration to its lifetime.
 */
#include "devices/DeviceChangeListener.h"

DeviceChangeListener::DeviceChangeListener()
{
    Registry::registerListener(this);
}

DeviceChangeListener::DeviceChangeListener(const DeviceChangeListener&)
{
    // A copy has its own address, so it must register itself as well.
    Registry::registerListener(this);
}

DeviceChangeListener::~DeviceChangeListener()
{
    Registry::unregisterListener(this);
}
