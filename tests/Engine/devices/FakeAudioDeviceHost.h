/*
 * Stands in for the audio and MIDI libraries by answering the AudioDeviceHost calls from public
 * tables that a test fills beforehand. The constructor installs the object as the current host and
 * the destructor removes it, so only one should be alive at a time. The tables are read at each
 * call, so a test can change them between two queries.
 */
#pragma once
// A scripted audio and MIDI library for the device-list tests: a PortAudio
// device table, RtAudio probes per API, MIDI port names, and counters of
// PortAudio's start and end. Installed for the lifetime of the object; the
// PortAudio session it started is ended with it.
#include "devices/AudioDeviceHost.h"
#include "devices/PortAudioSession.h"

#include <map>

class FakeAudioDeviceHost : public AudioDeviceHost
{
public:
    // Ends a session left over from earlier first, so the new object starts with none open and its
    // counters at zero.
    FakeAudioDeviceHost()
    {
        PortAudioSession::end();
        AudioDeviceHost::install(this);
    }
    ~FakeAudioDeviceHost() override
    {
        // Has to come before the uninstall, while this object is still the host that a session
        // would be closed through. The members still exist here, as they are destroyed after the
        // destructor body.
        PortAudioSession::end();
        AudioDeviceHost::install(nullptr);
    }

    // The order of these calls fixes the device indexes: the first device added is index 0.
    void addPortAudio(const std::string& name, int hostApiType, int inputs, int outputs)
    {
        PortAudioDevice device;
        device.name = name;
        device.hostApiType = hostApiType;
        device.maxInputChannels = inputs;
        device.maxOutputChannels = outputs;
        portAudio.push_back(device);
    }
    // Only builds the description; it takes effect once passed to addRtAudio.
    static RtAudio::DeviceInfo rtDevice(const std::string& name, unsigned inputs, unsigned outputs,
                                        std::vector<unsigned> rates = {44100, 48000}, bool probed = true)
    {
        RtAudio::DeviceInfo info;
        info.probed = probed;
        info.name = name;
        info.inputChannels = inputs;
        info.outputChannels = outputs;
        info.sampleRates = rates;
        info.nativeFormats = 0x2 | 0x10;
        return info;
    }
    void addRtAudio(int api, const RtAudio::DeviceInfo& info)
    {
        RtAudioDevice device;
        device.info = info;
        rt[api].devices.push_back(device);
    }
    // Adds an entry to the same list as the working devices, so a test can place a failure between
    // two good ones.
    void addFailingRtAudio(int api, int type, const std::string& message)
    {
        RtAudioDevice device;
        device.failed = true;
        device.errorType = type;
        device.errorMessage = message;
        rt[api].devices.push_back(device);
    }

    int initializePortAudio() override
    {
        // Counts each call, including those for which initializeResult makes the start report an
        // error.
        ++initializeCount;
        initialized = true;
        return initializeResult;
    }
    int terminatePortAudio() override
    {
        ++terminateCount;
        initialized = false;
        return 0;
    }
    std::string portAudioErrorText(int code) override { return "fake error " + std::to_string(code); }
    // PortAudio reports errors as negative values in place of a count, so callers have to check
    // the sign before looping over devices.
    int portAudioDeviceCount() override { return initialized ? static_cast<int>(portAudio.size()) : -10000; }
    bool portAudioDevice(int index, PortAudioDevice& out) override
    {
        // An index outside the table leaves out unchanged.
        if (index < 0 || index >= static_cast<int>(portAudio.size()))
            return false;
        out = portAudio[index];
        return true;
    }
    std::vector<int> compiledRtAudioApis() override { return compiled; }
    RtAudioProbe probeRtAudio(int api) override
    {
        ++probeCount[api];
        // Returns a copy. An API that was never scripted gets a default-constructed probe, which
        // the lookup also adds to the map.
        return rt[api];
    }
    std::vector<std::string> midiOutputPorts() override { return midiOut; }
    std::vector<std::string> midiInputPorts() override { return midiIn; }

    std::vector<PortAudioDevice> portAudio;
    std::map<int, RtAudioProbe> rt;
    // A test can replace this list to imitate a build with other APIs. It is independent of rt, so
    // an API may be listed here without any scripted devices.
    std::vector<int> compiled{RtAudio::LINUX_ALSA, RtAudio::LINUX_PULSE, RtAudio::UNIX_JACK};
    std::vector<std::string> midiOut;
    std::vector<std::string> midiIn;
    // Probes per API, so a test can check that an API was not probed more often than needed.
    std::map<int, int> probeCount;
    int initializeResult = 0;
    int initializeCount = 0;
    int terminateCount = 0;
    bool initialized = false;
};
