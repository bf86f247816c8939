#pragma once
// An RtAudio device of the input list: its index within its API and a copy of
// RtAudio's description (channel counts and sample rates, which the RtAudio
// recorder checks). Owned by its list; plain data.
#include "devices/DeviceInfo.h"

#include <RtAudio.h>

class DeviceInfoRtAudio : public DeviceInfo
{
public:
    DeviceInfoRtAudio(const QString& deviceName, int api, int index, const RtAudio::DeviceInfo& info,
                      uint32_t platformId);
    ~DeviceInfoRtAudio() override;

    int deviceIndex = 0;
    RtAudio::DeviceInfo rtInfo;
};
