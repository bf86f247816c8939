#pragma once
// What the device lists ask of the audio and MIDI libraries: PortAudio's
// start and end and its device table, RtAudio's devices per API, and the
// MIDI port names. The process uses LibraryAudioDeviceHost; tests install a
// fake so that the list logic runs without devices.
//
// GUI thread only (rescans and the device report). Failures are answers: an
// error code, a failed count or a failed device entry with RtAudio's error
// type and text; nothing throws.
#include <RtAudio.h>

#include <string>
#include <vector>

class AudioDeviceHost
{
public:
    struct PortAudioDevice
    {
        std::string name;
        int hostApiType = 0;
        int maxInputChannels = 0;
        int maxOutputChannels = 0;
    };
    struct RtAudioDevice
    {
        bool failed = false;
        int errorType = 0;
        std::string errorMessage;
        RtAudio::DeviceInfo info;
    };
    struct RtAudioProbe
    {
        bool countFailed = false;
        int errorType = 0;
        std::string errorMessage;
        std::vector<RtAudioDevice> devices;
    };

    virtual ~AudioDeviceHost();

    // PortAudio error codes (0 = no error).
    virtual int initializePortAudio() = 0;
    virtual int terminatePortAudio() = 0;
    virtual std::string portAudioErrorText(int code) = 0;
    // Negative when PortAudio is not initialised.
    virtual int portAudioDeviceCount() = 0;
    virtual bool portAudioDevice(int index, PortAudioDevice& out) = 0;

    // The RtAudio APIs compiled into the library, by API number.
    virtual std::vector<int> compiledRtAudioApis() = 0;
    // One client for the API: its count and every device's description.
    virtual RtAudioProbe probeRtAudio(int api) = 0;

    virtual std::vector<std::string> midiOutputPorts() = 0;
    virtual std::vector<std::string> midiInputPorts() = 0;

    // The host in use: the installed one, else the libraries.
    static AudioDeviceHost& current();
    // Null goes back to the libraries. Not owned.
    static void install(AudioDeviceHost* host);
};
