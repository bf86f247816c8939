#pragma once
// One audio device of the device lists: the name it is shown, stored and
// chosen by, and what kind of library entry it is.
//
// Owned by the device list of the DeviceOptionsManager; every rescan deletes
// and rebuilds them, so a pointer is valid only until the next rescan.
// GUI thread only. Plain data.
#include <QString>

#include <cstdint>

class DeviceInfo
{
public:
    enum DriverKind : int
    {
        Other = 0,
        DirectSound = 1,
        Wasapi = 2,
        CoreAudio = 3
    };

    DeviceInfo() = default;
    DeviceInfo(const QString& deviceName, int api, uint32_t platformId);
    virtual ~DeviceInfo();

    // On Linux the ALSA card number + 1 of the card behind the device (the
    // card whose mixer sets the input volume); 0 when unknown.
    uint32_t platformDeviceId = 0;
    QString name;
    // PortAudio: host-API type id (8 ALSA, 12 JACK); RtAudio: the API
    // number; 0 the tone-generator pseudo input.
    int apiType = 0;
    int driverKind = Other;

    // PortAudio host-API type to driver kind.
    static int driverKindOfPortAudioHostApi(int hostApiType);
    // RtAudio API number to driver kind.
    static int driverKindOfRtAudioApi(int api);
    // "(hw:N," or "hw:N" in a device name gives N + 1; else 0.
    static uint32_t alsaCardIdFromName(const QString& deviceName);
};
