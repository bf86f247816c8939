/*
 * Maps the API numbers of two audio libraries to common driver kinds and finds the ALSA card in a
 * device name.
 */
#include "devices/DeviceInfo.h"

#include <QRegularExpression>

DeviceInfo::DeviceInfo(const QString& deviceName, int api, uint32_t platformId)
    : platformDeviceId(platformId), name(deviceName), apiType(api)
{
}

DeviceInfo::~DeviceInfo() = default;

int DeviceInfo::driverKindOfPortAudioHostApi(int hostApiType)
{
    switch (hostApiType)
    {
    case 1:
        return DirectSound;
    case 13:
        return Wasapi;
    case 5:
        return CoreAudio;
    default:
        return Other;
    }
}

int DeviceInfo::driverKindOfRtAudioApi(int api)
{
    // The two libraries number their APIs differently: 8 is DirectSound here but Other in the
    // PortAudio mapping.
    switch (api)
    {
    case 5:
        return CoreAudio;
    case 6:
        return Wasapi;
    case 8:
        return DirectSound;
    default:
        return Other;
    }
}

uint32_t DeviceInfo::alsaCardIdFromName(const QString& deviceName)
{
    static const QRegularExpression cardPattern(QStringLiteral("hw:(\\d{1,3})"));
    const QRegularExpressionMatch match = cardPattern.match(deviceName);
    if (!match.hasMatch())
        return 0;
    // Adding one keeps 0 for "no card found": "hw:0" gives 1 and "hw:2,0" gives 3.
    return match.captured(1).toUInt() + 1;
}
