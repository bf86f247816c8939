#pragma once
// A PortAudio device of the device lists (also the tone-generator pseudo
// input, with apiType 0 and index 0). Owned by its list; plain data.
#include "devices/DeviceInfo.h"

class DeviceInfoPortAudio : public DeviceInfo
{
public:
    DeviceInfoPortAudio(const QString& deviceName, int hostApiType, int index, uint32_t platformId);
    ~DeviceInfoPortAudio() override;

    int portAudioIndex = 0;
};
