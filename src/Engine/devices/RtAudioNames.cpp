/*
 * Turns RtAudio's numbers into text for device lists and logs, and picks out which of three APIs
 * the library was built with, in a fixed order.
 */
#include "devices/RtAudioNames.h"

#include "devices/AudioDeviceHost.h"

#include <algorithm>

QString apiPrefix(int rtAudioApi)
{
    switch (rtAudioApi)
    {
    case RtAudio::LINUX_ALSA:
        return QStringLiteral("ALSA: ");
    case RtAudio::LINUX_PULSE:
        return QStringLiteral("PulseAudio: ");
    case RtAudio::UNIX_JACK:
        return QStringLiteral("JACK: ");
    case RtAudio::WINDOWS_WASAPI:
        return QStringLiteral("WASAPI: ");
    case RtAudio::WINDOWS_ASIO:
        return QStringLiteral("ASIO: ");
    case RtAudio::WINDOWS_DS:
        return QStringLiteral("DirectSound: ");
    default:
        return QString();
    }
}

const char* rtAudioErrorTypeName(int type)
{
    // The position is the error type's number, so the order must follow RtAudioError::Type; a
    // further name also needs the limit 10 below raised.
    static const char* const names[] = {"WARNING",           "DEBUG_WARNING", "UNSPECIFIED",  "NO_DEVICES_FOUND",
                                        "INVALID_DEVICE",    "MEMORY_ERROR",  "INVALID_PARAMETER", "INVALID_USE",
                                        "DRIVER_ERROR",      "SYSTEM_ERROR",  "THREAD_ERROR"};
    if (type < 0 || type > 10)
        return "UNKNOWN";
    return names[type];
}

std::vector<int> compiledRtAudioApis()
{
    // The fixed list below sets the order, not the library: compiled {JACK, ALSA} gives {ALSA,
    // JACK}, and a build with none of the three gives an empty vector.
    const std::vector<int> compiled = AudioDeviceHost::current().compiledRtAudioApis();
    std::vector<int> visited;
    for (int api : {int(RtAudio::LINUX_ALSA), int(RtAudio::LINUX_PULSE), int(RtAudio::UNIX_JACK)})
        if (std::find(compiled.begin(), compiled.end(), api) != compiled.end())
            visited.push_back(api);
    return visited;
}
