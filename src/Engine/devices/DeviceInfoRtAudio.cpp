/*
 * Extends the common device record with RtAudio's index and description, and sets the driver kind
 * from the API number.
 */
#include "devices/DeviceInfoRtAudio.h"

DeviceInfoRtAudio::DeviceInfoRtAudio(const QString& deviceName, int api, int index, const RtAudio::DeviceInfo& info,
                                     uint32_t platformId)
    : DeviceInfo(deviceName, api, platformId), deviceIndex(index), rtInfo(info)
{
    driverKind = driverKindOfRtAudioApi(api);
}

DeviceInfoRtAudio::~DeviceInfoRtAudio() = default;
