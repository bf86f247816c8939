/*
 * Maps whole percentages to the mixer's fractional volume and back, on a mixer that MixerInit
 * opens for the selected input. Until that succeeds, getVolume answers 0 and setVolume does
 * nothing.
 */
#include "devices/PortMixerInputVolumeControl.h"

#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManagerBase.h"
#include "foundation/Log.h"
#include "devices/AlsaInputMixer.h"

#include <cmath>

std::unique_ptr<PortMixerInputVolumeControl>
PortMixerInputVolumeControl::create(DeviceOptionsManagerBase* options, bool enabled,
                                    VolumeControlListener* listener, InputMixer::Opener opener)
{
    if (!enabled)
        return nullptr;
    if (!opener)
        opener = &AlsaInputMixer::open;
    return std::unique_ptr<PortMixerInputVolumeControl>(
        new PortMixerInputVolumeControl(options, listener, std::move(opener)));
}

PortMixerInputVolumeControl::PortMixerInputVolumeControl(DeviceOptionsManagerBase* deviceOptions,
                                                         VolumeControlListener* volumeListener,
                                                         InputMixer::Opener opener)
    : PortMixerVolumeControl(deviceOptions, 1, volumeListener), openMixer(std::move(opener))
{
}

void PortMixerInputVolumeControl::MixerInit()
{
    // Closes the previous mixer first, so a missing device or failed opening leaves the control
    // closed rather than on the old device.
    closeMixer();
    DeviceInfo* device = options ? options->selectedInputDevice() : nullptr;
    if (!device)
    {
        Logger::logError("MixerInit: invalid input device");
        return;
    }
    Logger::logMessage(QStringLiteral("init mixer to device %1").arg(device->name));
    mixer = openMixer(*device);
    if (!mixer)
        Logger::logError(QStringLiteral("Failed to open mixer for device %1").arg(device->name));
    else
        mixer->setInputVolumeListener(&PortMixerVolumeControl::volumeChanged, this);
    Logger::logMessage("finished init mixer");
}

int PortMixerInputVolumeControl::getVolume()
{
    if (!mixer)
        return 0;
    // The tiny offset settles ties, which lrint by default rounds to even: 0.125 gives 12.5, which
    // alone would become 12 but with the offset becomes 13.
    return int(std::lrint(double(mixer->inputVolume()) * 100.0 + 1e-11));
}

void PortMixerInputVolumeControl::setVolume(int percent)
{
    // Dividing by a float keeps the fraction: 50 becomes 0.5.
    if (mixer)
        mixer->setInputVolume(float(percent) / 100.0f);
}
