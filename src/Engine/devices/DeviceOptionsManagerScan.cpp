// The operations of DeviceOptionsManager that talk to the audio and MIDI
// libraries (through AudioDeviceHost): the rescans, the format probe and
// negotiation, and the device report.
#include "devices/AudioDeviceHost.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceInfoPortAudio.h"
#include "devices/DeviceInfoRtAudio.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/DeviceNames.h"
#include "devices/DeviceTexts.h"
#include "devices/PortAudioSession.h"
#include "devices/RecorderBase.h"
#include "devices/RtAudioNames.h"
#include "foundation/Log.h"

#include <QTextStream>

#include <algorithm>

namespace
{
// The PortAudio host APIs listed on Linux: ALSA (PulseAudio and PipeWire
// arrive through its "pulse" and "default" devices) and JACK.
bool isListedHostApi(int hostApiType)
{
    return hostApiType == 8 || hostApiType == 12;
}

// PortAudio's ALSA names end in "(hw:N,M)" for card devices.
uint32_t platformIdOf(const std::string& name, int hostApiType)
{
    // A name with "(hw:1,0)" gives 2 under ALSA; under JACK the result is 0 whatever the name
    // contains.
    return hostApiType == 8 ? DeviceInfo::alsaCardIdFromName(QString::fromStdString(name)) : 0;
}
}

void DeviceOptionsManager::ensurePortAudio(bool force)
{
    PortAudioSession::ensure(force);
}

// The deletes come first and invalidate any DeviceInfo pointer still held elsewhere. Inputs come
// from the chosen library, but outputs are listed through PortAudio whatever the API, which is why
// ensurePortAudio runs in each case.
void DeviceOptionsManager::rescanDevices(bool force)
{
    deleteDevices(inputDevices);
    deleteDevices(outputDevices);
    if (audioApi == RtAudioApi)
    {
        for (int api : compiledRtAudioApis())
            enumerateDevicesRtAudio(api, true, false);
        appendGeneratorInput();
        selectInputDeviceByName();
    }
    // Has to precede the enumerations below, which count PortAudio's devices.
    ensurePortAudio(force);
    if (audioApi == PortAudioApi)
        enumerateInputDevicesPortAudio();
    enumerateOutputDevicesPortAudio();
    // Renaming has to come before selectOutputDeviceByName: a stored "Card (2)" is in the list
    // only after this step.
    makeDeviceNamesDistinct(outputDevices);
    enumerateMidiOutDevices();
    enumerateMidiInDevices();
    // With QtApi nothing above fills inputDevices; this call then sets the index to -1 instead of
    // leaving one that belonged to an earlier list.
    selectInputDeviceByName();
    selectOutputDeviceByName();
    selectMidiOutDeviceByName();
    selectMidiInDeviceByName();
}

// Appends without clearing, so rescanDevices can call it once per API and collect all inputs in
// one list. A failed count drops only this API, a failed device only that device.
void DeviceOptionsManager::enumerateDevicesRtAudio(int api, bool wantInputs, bool wantOutputs)
{
    if (api == RtAudio::WINDOWS_WASAPI && !enableWASAPI)
        return;
    const AudioDeviceHost::RtAudioProbe probe = AudioDeviceHost::current().probeRtAudio(api);
    if (probe.countFailed)
    {
        Logger::logf(Logger::Error, "enumerateDevicesRtAudio Error %s: %s", rtAudioErrorTypeName(probe.errorType),
                     probe.errorMessage.c_str());
        return;
    }
    // The prefix becomes part of the name, and so of what is stored and matched later; with
    // another prefix, stored input names would no longer be found.
    const QString prefix = apiPrefix(api);
    // The counter includes skipped devices, so deviceIndex stays the position in the probe's list:
    // if entry 0 fails, entry 1 still gets index 1.
    for (std::size_t i = 0; i < probe.devices.size(); ++i)
    {
        const AudioDeviceHost::RtAudioDevice& device = probe.devices[i];
        if (device.failed)
        {
            Logger::logf(Logger::Error, "enumerateDevicesRtAudio Error %s: %s",
                         rtAudioErrorTypeName(device.errorType), device.errorMessage.c_str());
            continue;
        }
        // RtAudio fills in the channel counts only for a device it could probe, so they must not
        // be read before this test.
        if (!device.info.probed)
            continue;
        const QString name = prefix + QString::fromStdString(device.info.name);
        // RtAudio's ALSA names carry "hw:N"; the other APIs have no card.
        const uint32_t platformId = api == RtAudio::LINUX_ALSA ? DeviceInfo::alsaCardIdFromName(name) : 0;
        // A device wanted for both directions gets one object in each list, because each list
        // deletes its own.
        if (wantInputs && device.info.inputChannels > 0)
            inputDevices.push_back(new DeviceInfoRtAudio(name, api, static_cast<int>(i), device.info, platformId));
        if (wantOutputs && device.info.outputChannels > 0)
            outputDevices.push_back(new DeviceInfoRtAudio(name, api, static_cast<int>(i), device.info, platformId));
    }
}

// Replaces the whole input list, unlike enumerateDevicesRtAudio. The loop counter is PortAudio's
// own index and runs on over skipped devices: if device 0 has no inputs and device 1 is listed,
// device 1 becomes entry 0 with portAudioIndex 1.
void DeviceOptionsManager::enumerateInputDevicesPortAudio()
{
    deleteDevices(inputDevices);
    AudioDeviceHost& host = AudioDeviceHost::current();
    const int count = host.portAudioDeviceCount();
    for (int i = 0; i < count; ++i)
    {
        AudioDeviceHost::PortAudioDevice device;
        if (!host.portAudioDevice(i, device))
            continue;
        if (device.maxInputChannels <= 0 || !isListedHostApi(device.hostApiType))
            continue;
        inputDevices.push_back(new DeviceInfoPortAudio(QString::fromStdString(device.name), device.hostApiType, i,
                                                       platformIdOf(device.name, device.hostApiType)));
    }
    appendGeneratorInput();
    selectInputDeviceByName();
}

void DeviceOptionsManager::enumerateOutputDevicesPortAudio()
{
    deleteDevices(outputDevices);
    AudioDeviceHost& host = AudioDeviceHost::current();
    const int count = host.portAudioDeviceCount();
    for (int i = 0; i < count; ++i)
    {
        AudioDeviceHost::PortAudioDevice device;
        if (!host.portAudioDevice(i, device))
            continue;
        if (device.maxOutputChannels <= 0 || !isListedHostApi(device.hostApiType))
            continue;
        // The platform id stays 0 because the card number serves the input volume only.
        outputDevices.push_back(
            new DeviceInfoPortAudio(QString::fromStdString(device.name), device.hostApiType, i, 0));
    }
    selectOutputDeviceByName();
    selectSignalOutDeviceByName();
}

// The two fixed entries must come first and in this order, since selectMidiOutDeviceByName falls
// back to entry 1. The ports follow from entry 2.
void DeviceOptionsManager::enumerateMidiOutDevices()
{
    midiOutDevices.clear();
    midiOutDevices.push_back(DeviceTexts::noMidiOutput().toStdString());
    midiOutDevices.push_back(DeviceTexts::internalSynthesizer().toStdString());
    for (const std::string& port : AudioDeviceHost::current().midiOutputPorts())
        midiOutDevices.push_back(port);
    // Without a stored name the internal synthesizer is chosen; a stored name is left for the
    // lookup at the end of rescanDevices.
    if (midiOutDeviceName.empty())
        midiOutDeviceName = midiOutDevices[1];
}

// Entry 0 is present even without any port, so selectMidiInDeviceByName has an entry to fall back
// to.
void DeviceOptionsManager::enumerateMidiInDevices()
{
    midiInDevices.clear();
    midiInDevices.push_back(DeviceTexts::noMidiInput().toStdString());
    for (const std::string& port : AudioDeviceHost::current().midiInputPorts())
        midiInDevices.push_back(port);
}

// Rates and channel formats are listed separately, not as combinations. If mono works only at
// 44100 and stereo only at 48000, both rates and the formats 0 to 3 are listed, although 44100 in
// stereo is refused; negotiateInputFormat asks about the full combination. A null recorder leaves
// all three lists empty.
void DeviceOptionsManager::probeInputFormats(RecorderBase* recorder)
{
    supportedSampleRates.clear();
    supportedChannelFormats.clear();
    supportedBitDepthTypes.clear();
    if (!recorder)
        return;
    bool monoWorks = false;
    bool stereoWorks = false;
    for (int rate : standardSampleRates())
    {
        bool rateWorks = false;
        // The request holds rate, channel format and bit depth type: 0 asks for mono, 1 below for
        // stereo, both in 32-bit float. One of the two is enough to list the rate.
        if (recorder->isFormatSupported({rate, 0, 2}))
            rateWorks = monoWorks = true;
        if (recorder->isFormatSupported({rate, 1, 2}))
            rateWorks = stereoWorks = true;
        if (rateWorks)
            supportedSampleRates.push_back(rate);
    }
    if (monoWorks)
        supportedChannelFormats.push_back(0);
    // Formats 2 and 3 are listed on the strength of the stereo probe and not asked for themselves.
    if (stereoWorks)
        supportedChannelFormats.insert(supportedChannelFormats.end(), {1, 2, 3});
    supportedBitDepthTypes = {0, 1, 2};
}

// Tries variants on a copy of the stored format, so the settings stay as they are when the
// recorder refuses them all.
void DeviceOptionsManager::negotiateInputFormat(RecorderBase* recorder)
{
    if (!recorder)
        return;
    InputFormatRequest request{inputSampleRateHz, inputChannelFormatValue, inputBitDepth};
    if (recorder->isFormatSupported(request))
        return;
    const int candidates[] = {44100, 48000, 22050, 11025};
    bool accepted = false;
    for (int pass = 0; pass < 2 && !accepted; ++pass)
    {
        // The second pass turns mono into stereo and any other format into mono. With 48000 in
        // format 2 stored and a recorder that takes only mono at 44100, the first pass is refused
        // four times, then format 0 at 44100 is accepted.
        if (pass == 1)
            request.channelFormat = inputChannelFormatValue == 0 ? 1 : 0;
        for (int rate : candidates)
        {
            request.sampleRate = rate;
            if (recorder->isFormatSupported(request))
            {
                accepted = true;
                break;
            }
        }
    }
    if (accepted)
        setInputFormat(request.sampleRate, request.channelFormat, request.bitDepthType);
}

// Prints the lists as the last scan left them, but probes RtAudio afresh, whichever API is
// selected.
QString DeviceOptionsManager::deviceListReport()
{
    QString text;
    QTextStream out(&text);
    out << "Input Devices:\n";
    for (const DeviceInfo* device : inputDevices)
        out << "   " << device->name << '\n';
    out << "Output Devices:\n";
    for (const DeviceInfo* device : outputDevices)
        out << "   " << device->name << '\n';
    out << "Midiout Devices:\n";
    for (const std::string& entry : midiOutDevices)
        out << QString::fromStdString(entry) << '\n';
    out << "Midiin Devices:\n";
    for (const std::string& entry : midiInDevices)
        out << QString::fromStdString(entry) << '\n';
    for (int api : compiledRtAudioApis())
    {
        if (api == RtAudio::WINDOWS_ASIO && audioApi != RtAudioApi)
            continue;
        writeRtAudioDeviceReport(api, out);
    }
    // Pending output has to reach the string before it is returned, since the stream is destroyed
    // only afterwards.
    out.flush();
    return text;
}

void DeviceOptionsManager::logDeviceLists()
{
    Logger::logMessage(deviceListReport());
}

void DeviceOptionsManager::writeRtAudioDeviceReport(int api, QTextStream& out)
{
    out << "\n\nDevices for RtAudio " << apiPrefix(api) << '\n';
    const AudioDeviceHost::RtAudioProbe probe = AudioDeviceHost::current().probeRtAudio(api);
    if (probe.countFailed)
    {
        out << QString::fromStdString(probe.errorMessage) << '\n';
        return;
    }
    static const struct
    {
        unsigned long bit;
        const char* text;
    } formats[] = {{0x1, "  8-bit int\n"},   {0x2, "  16-bit int\n"},   {0x4, "  24-bit int\n"},
                   {0x8, "  32-bit int\n"},  {0x10, "  32-bit float\n"}, {0x20, "  64-bit float\n"}};
    for (std::size_t i = 0; i < probe.devices.size(); ++i)
    {
        const AudioDeviceHost::RtAudioDevice& device = probe.devices[i];
        if (device.failed)
        {
            out << QString::fromStdString(device.errorMessage) << '\n';
            continue;
        }
        const RtAudio::DeviceInfo& info = device.info;
        out << "\nDevice Name = " << QString::fromStdString(info.name) << '\n';
        // This number is the position in the probe, the same that enumerateDevicesRtAudio stores
        // as deviceIndex; failed devices count too.
        out << "Device ID = " << i << '\n';
        if (!info.probed)
        {
            out << "Probe Status = Unsuccessful\n";
            continue;
        }
        out << "Probe Status = Successful\n";
        out << "Output Channels = " << info.outputChannels << '\n';
        out << "Input Channels = " << info.inputChannels << '\n';
        out << "Duplex Channels = " << info.duplexChannels << '\n';
        out << (info.isDefaultOutput ? "This is the default output device.\n"
                                     : "This is NOT the default output device.\n");
        out << (info.isDefaultInput ? "This is the default input device.\n"
                                    : "This is NOT the default input device.\n");
        if (info.nativeFormats == 0)
        {
            out << "No natively supported data formats(?)!\n";
        }
        else
        {
            out << "Natively supported data formats:\n";
            // The formats are a bit mask, so several lines can follow: 0x12 prints 16-bit int
            // (0x2) and 32-bit float (0x10).
            for (const auto& format : formats)
                if (info.nativeFormats & format.bit)
                    out << format.text;
        }
        if (info.sampleRates.empty())
        {
            out << "No supported sample rates found!";
        }
        else
        {
            out << "Supported sample rates = ";
            for (unsigned rate : info.sampleRates)
                out << rate << ' ';
        }
        out << '\n';
        if (info.preferredSampleRate != 0)
            out << "preferred sample rate: " << info.preferredSampleRate << '\n';
    }
}
