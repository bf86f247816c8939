#pragma once
// The input volume control: the capture volume of the mixer behind the
// selected input device (on this platform the ALSA mixer of its card, or of
// "default"), with change reports to a VolumeControlListener.
//
// Contract as PortMixerVolumeControl. MixerInit logs "init mixer to device
// %1", then "Failed to open mixer for device %1" (Error) when the device has
// no usable mixer (the tone-generator pseudo input, a card without a capture
// control, no sound system at all), and always "finished init mixer"; with
// no input selected it logs "MixerInit: invalid input device" (Error).
#include "platform/InputMixer.h"
#include "platform/PortMixerVolumeControl.h"

#include <memory>

class PortMixerInputVolumeControl : public PortMixerVolumeControl
{
public:
    // Null when enabled is false; else a closed control. `opener` chooses
    // the mixer backend (empty: AlsaInputMixer::open).
    static std::unique_ptr<PortMixerInputVolumeControl> create(DeviceOptionsManagerBase* options,
                                                               bool enabled,
                                                               VolumeControlListener* listener,
                                                               InputMixer::Opener opener = {});

    void MixerInit() override;
    // lrint(volume x 100 + 1e-11) of the mixer's input volume; 0 closed.
    int getVolume() override;
    // Sets the input volume to percent / 100; 5 percent or less mutes.
    void setVolume(int percent) override;

private:
    PortMixerInputVolumeControl(DeviceOptionsManagerBase* options, VolumeControlListener* listener,
                                InputMixer::Opener opener);

    InputMixer::Opener openMixer;
};
