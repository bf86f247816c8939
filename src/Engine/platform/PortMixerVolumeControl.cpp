/*
 * Holds the mixer of a volume control and passes the mixer's change callback on to a listener. The
 * input flag picks which of the listener's two notifications runs. Without a listener a change is
 * ignored.
 */
#include "platform/PortMixerVolumeControl.h"

#include "platform/VolumeControlListener.h"

PortMixerVolumeControl::PortMixerVolumeControl(DeviceOptionsManagerBase* deviceOptions,
                                               int inputFlag,
                                               VolumeControlListener* volumeListener)
    : options(deviceOptions), isInput(inputFlag), listener(volumeListener)
{
}

PortMixerVolumeControl::~PortMixerVolumeControl()
{
    closeMixer();
}

bool PortMixerVolumeControl::isOpen() const
{
    return mixer != nullptr;
}

void PortMixerVolumeControl::closeMixer()
{
    // The mixer removes its callback before it is freed.
    mixer.reset();
}

void PortMixerVolumeControl::volumeChanged(void* data)
{
    // The registered pointer must be the address of this base class, since a cast from void*
    // adjusts nothing.
    auto* control = static_cast<PortMixerVolumeControl*>(data);
    if (!control || !control->listener)
        return;
    if (control->isInput)
        control->listener->inputVolumeChanged();
    else
        control->listener->outputVolumeChanged();
}
