#pragma once
// The hardware volume of the selected audio device, through the device's
// mixer: what the main window and the recording settings page show and set
// as the input volume.
//
// Made by the engine (see PortMixerInputVolumeControl::create), which owns
// it, hands it to the main window and the settings page, and calls
// closeMixer and MixerInit after every device rescan or input-device change;
// the control never follows a device change by itself. GUI thread only.
// Closed (no mixer) it answers 0 and ignores setVolume; every failure leaves
// it closed and is only logged ("no control", never a crash).
#include "platform/InputMixer.h"

#include <memory>

class DeviceOptionsManagerBase;
class VolumeControlListener;

class PortMixerVolumeControl
{
public:
    virtual ~PortMixerVolumeControl();

    // (Re)opens the mixer of the device selected at this moment.
    virtual void MixerInit() = 0;
    virtual bool isOpen() const;
    // Percent 0..100.
    virtual int getVolume() = 0;
    virtual void setVolume(int percent) = 0;

    // Closes the open mixer, if any; MixerInit opens again.
    void closeMixer();

    PortMixerVolumeControl(const PortMixerVolumeControl&) = delete;
    PortMixerVolumeControl& operator=(const PortMixerVolumeControl&) = delete;

protected:
    PortMixerVolumeControl(DeviceOptionsManagerBase* options, int isInput,
                           VolumeControlListener* listener);

    // The mixer's change callback; data is the control.
    static void volumeChanged(void* data);

    DeviceOptionsManagerBase* options; // not owned
    int isInput;
    std::unique_ptr<InputMixer> mixer;
    VolumeControlListener* listener; // not owned; may be null
};
