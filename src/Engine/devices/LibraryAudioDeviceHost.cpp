/*
 * Answers questions about audio devices and MIDI ports from PortAudio, RtAudio and two lister
 * functions shared by the whole process. Callers reach it through AudioDeviceHost::current, which
 * prefers an installed host over this one. Failures come back as values: PortAudio codes, a false
 * answer, or the failure fields of a probe, where a thrown RtAudioError ends up.
 */
#include "devices/LibraryAudioDeviceHost.h"

#include <portaudio.h>

#include <memory>

namespace
{
AudioDeviceHost* installedHost = nullptr;

LibraryAudioDeviceHost::PortLister& outputLister()
{
    static LibraryAudioDeviceHost::PortLister lister;
    return lister;
}

LibraryAudioDeviceHost::PortLister& inputLister()
{
    static LibraryAudioDeviceHost::PortLister lister;
    return lister;
}

}

AudioDeviceHost::~AudioDeviceHost() = default;

AudioDeviceHost& AudioDeviceHost::current()
{
    // Never destroyed: the PortAudio session may end PortAudio through it
    // while the process exits.
    static LibraryAudioDeviceHost* libraries = new LibraryAudioDeviceHost;
    return installedHost ? *installedHost : *libraries;
}

void AudioDeviceHost::install(AudioDeviceHost* host)
{
    // Only the pointer is kept, so the host must live as long as it is installed; null brings back
    // the library host.
    installedHost = host;
}

void LibraryAudioDeviceHost::setMidiPortListers(PortLister outputs, PortLister inputs)
{
    outputLister() = std::move(outputs);
    inputLister() = std::move(inputs);
}

int LibraryAudioDeviceHost::initializePortAudio()
{
    return Pa_Initialize();
}

int LibraryAudioDeviceHost::terminatePortAudio()
{
    return Pa_Terminate();
}

std::string LibraryAudioDeviceHost::portAudioErrorText(int code)
{
    const char* text = Pa_GetErrorText(code);
    // A std::string must not be built from a null pointer.
    return text ? text : "";
}

int LibraryAudioDeviceHost::portAudioDeviceCount()
{
    // PortAudio reports failure as a negative number here, which is passed on unchanged.
    return Pa_GetDeviceCount();
}

bool LibraryAudioDeviceHost::portAudioDevice(int index, PortAudioDevice& out)
{
    // PortAudio answers null for an index out of range; `out` is then left untouched.
    const PaDeviceInfo* info = Pa_GetDeviceInfo(index);
    if (!info)
        return false;
    const PaHostApiInfo* api = Pa_GetHostApiInfo(info->hostApi);
    out.name = info->name ? info->name : "";
    // -1 stands for a host API that could not be looked up.
    out.hostApiType = api ? static_cast<int>(api->type) : -1;
    out.maxInputChannels = info->maxInputChannels;
    out.maxOutputChannels = info->maxOutputChannels;
    return true;
}

std::vector<int> LibraryAudioDeviceHost::compiledRtAudioApis()
{
    std::vector<RtAudio::Api> apis;
    RtAudio::getCompiledApi(apis);
    std::vector<int> result;
    for (RtAudio::Api api : apis)
        result.push_back(static_cast<int>(api));
    return result;
}

AudioDeviceHost::RtAudioProbe LibraryAudioDeviceHost::probeRtAudio(int api)
{
    RtAudioProbe probe;
    std::unique_ptr<RtAudio> client;
    unsigned count = 0;
    try
    {
        client = std::make_unique<RtAudio>(static_cast<RtAudio::Api>(api));
        client->showWarnings(false);
        // RtAudio may settle on another API when the requested one is not compiled in. Throwing
        // sends that case down the same path as a real failure, so the devices of the wrong API
        // are not listed.
        if (static_cast<int>(client->getCurrentApi()) != api)
            throw RtAudioError("RtAudio API is not available", RtAudioError::INVALID_USE);
        count = client->getDeviceCount();
    }
    catch (const RtAudioError& error)
    {
        probe.countFailed = true;
        probe.errorType = static_cast<int>(error.getType());
        probe.errorMessage = error.getMessage();
        return probe;
    }
    // A sound server may report an absurd count; nothing is reserved on it.
    constexpr unsigned maxDevices = 1024;
    // A reported count of 5000 leads to 1024 queries.
    for (unsigned i = 0; i < count && i < maxDevices; ++i)
    {
        RtAudioDevice device;
        try
        {
            device.info = client->getDeviceInfo(i);
        }
        catch (const RtAudioError& error)
        {
            // A device that fails still gets its entry, so position i in the list remains
            // RtAudio's device index i, and the loop goes on with the next one.
            device.failed = true;
            device.errorType = static_cast<int>(error.getType());
            device.errorMessage = error.getMessage();
        }
        probe.devices.push_back(device);
    }
    return probe;
}

std::vector<std::string> LibraryAudioDeviceHost::midiOutputPorts()
{
    // Until a lister has been set the answer is an empty list.
    return outputLister() ? outputLister()() : std::vector<std::string>();
}

std::vector<std::string> LibraryAudioDeviceHost::midiInputPorts()
{
    return inputLister() ? inputLister()() : std::vector<std::string>();
}
