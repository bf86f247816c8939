/*
 * Extends the common device record with PortAudio's device index and sets the driver kind from the
 * host API.
 */
#include "devices/DeviceInfoPortAudio.h"

DeviceInfoPortAudio::DeviceInfoPortAudio(const QString& deviceName, int hostApiType, int index, uint32_t platformId)
    : DeviceInfo(deviceName, hostApiType, platformId), portAudioIndex(index)
{
    driverKind = driverKindOfPortAudioHostApi(hostApiType);
}

DeviceInfoPortAudio::~DeviceInfoPortAudio() = default;
