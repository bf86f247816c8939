#pragma once
// The AudioDeviceHost over the real PortAudio and RtAudio libraries. MIDI
// port names come from the lister the MIDI layer installs (none until then).
//
// GUI thread only. A fresh RtAudio client is built for every probe, so a
// probe reflects the devices present now.
#include "devices/AudioDeviceHost.h"

#include <functional>

class LibraryAudioDeviceHost : public AudioDeviceHost
{
public:
    using PortLister = std::function<std::vector<std::string>()>;
    // Installed by the MIDI layer; empty listers answer no ports.
    static void setMidiPortListers(PortLister outputs, PortLister inputs);

    int initializePortAudio() override;
    int terminatePortAudio() override;
    std::string portAudioErrorText(int code) override;
    int portAudioDeviceCount() override;
    bool portAudioDevice(int index, PortAudioDevice& out) override;
    std::vector<int> compiledRtAudioApis() override;
    RtAudioProbe probeRtAudio(int api) override;
    std::vector<std::string> midiOutputPorts() override;
    std::vector<std::string> midiInputPorts() override;
};
