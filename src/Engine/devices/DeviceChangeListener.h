#pragma once
// Told when the audio or MIDI devices may have changed: at start-up, after a
// rescan, a change of input device and a MIDI reset. The engine always
// passes (true, 0).
//
// Self-registering with the engine's published registry while the engine's
// implementation exists. GUI thread.
#include "foundation/ListenerRegistry.h"

class DeviceChangeListener
{
public:
    using Registry = PublishedListenerRegistry<DeviceChangeListener>;

    DeviceChangeListener();
    DeviceChangeListener(const DeviceChangeListener&);
    DeviceChangeListener& operator=(const DeviceChangeListener&) { return *this; }
    virtual ~DeviceChangeListener();

    virtual void devicesChanged(bool changed, int kind) = 0;
};
