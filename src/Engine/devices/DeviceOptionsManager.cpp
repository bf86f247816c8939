/*
 * Keeps the chosen devices, input format, latencies and volumes, and converts them to and from XML
 * attributes. A device choice is a pair of stored name and list index: picking a list entry stores
 * its name, and the selection methods look the index up from the name, so that a choice can be
 * found again after the lists are rebuilt. Loading therefore reads the API first, rescans, and
 * only then matches the names. Other methods translate between stored values and list rows, with a
 * default for values that have no row.
 */
#include "devices/DeviceOptionsManager.h"

#include "audio/RecordingFolder.h"

#include "devices/DeviceInfo.h"
#include "devices/DeviceInfoPortAudio.h"
#include "devices/DeviceTexts.h"
#include "foundation/FileUtils.h"
#include "foundation/PathTexts.h"
#include "settings/SettingsGlobals.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>

namespace
{
// Position of the value in the list. An absent value gives 0, and so does an empty list, so row 0
// does not prove that the value is listed.
int rowOf(const std::vector<int>& values, int value)
{
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? 0 : static_cast<int>(found - values.begin());
}

bool isStandardRate(int rate)
{
    const std::vector<int>& rates = DeviceOptionsManager::standardSampleRates();
    return std::find(rates.begin(), rates.end(), rate) != rates.end();
}

// First device with exactly that name, else 0.
int indexOfName(const std::vector<DeviceInfo*>& devices, const QString& name)
{
    // An empty list gives 0 as well, so callers must check the list before they index it.
    for (std::size_t i = 0; i < devices.size(); ++i)
        if (devices[i]->name == name)
            return static_cast<int>(i);
    return 0;
}

// The fallback is returned unchecked and may lie beyond the end of a short list;
// selectMidiOutDeviceByName passes 1 and tests the bounds itself.
int indexOfName(const std::vector<std::string>& entries, const std::string& name, int fallback)
{
    const auto found = std::find(entries.begin(), entries.end(), name);
    return found == entries.end() ? fallback : static_cast<int>(found - entries.begin());
}

void setText(AdvXMLParser::Element& element, const char* key, const std::string& value)
{
    AdvXMLParser::setNodeText(element.getOrAddAttribute(key), value);
}
}

int channelCountOfFormat(int format)
{
    switch (format)
    {
    // Formats 4 and 5 count as two channels, unlike 2 and 3, which channelFormatsFor shows in
    // their place.
    case 0:
    case 2:
    case 3:
        return 1;
    default:
        return 2;
    }
}

// Without rescan the device and MIDI lists stay empty until rescanDevices or readFromXML runs.
DeviceOptionsManager::DeviceOptionsManager(bool rescan) : recordingTempFolder(getTempFolder())
{
    if (rescan)
        rescanDevices(false);
}

// The two audio device lists are left out because each record deletes its own DeviceInfo objects;
// copied pointers would be deleted twice. The indices are copied all the same, so without rescan
// they refer to empty lists and selectedInputDevice returns null.
DeviceOptionsManager::DeviceOptionsManager(const DeviceOptionsManager& other, bool rescan)
    : LoadableFromXML(other), DeviceOptionsManagerBase(other), audioApi(other.audioApi),
      enableWASAPI(other.enableWASAPI), inputDeviceName(other.inputDeviceName),
      inputDeviceIndex(other.inputDeviceIndex), inputSampleRateHz(other.inputSampleRateHz),
      supportedSampleRates(other.supportedSampleRates), supportedChannelFormats(other.supportedChannelFormats),
      supportedBitDepthTypes(other.supportedBitDepthTypes), inputBitDepth(other.inputBitDepth),
      inputChannelFormatValue(other.inputChannelFormatValue), inputBuffers(other.inputBuffers),
      inputLatencyMs(other.inputLatencyMs), outputDeviceName(other.outputDeviceName),
      outputDeviceIndex(other.outputDeviceIndex), outputLatencyMs(other.outputLatencyMs),
      signalOutDeviceName(other.signalOutDeviceName), signalOutDeviceIndex(other.signalOutDeviceIndex),
      midiOutDevices(other.midiOutDevices), midiOutDeviceName(other.midiOutDeviceName),
      midiOutDeviceIndex(other.midiOutDeviceIndex), midiInDevices(other.midiInDevices),
      midiInDeviceName(other.midiInDeviceName), midiInDeviceIndex(other.midiInDeviceIndex),
      midiOutInstrument(other.midiOutInstrument), tonePlayerInstrument(other.tonePlayerInstrument),
      generatorSampleRate(other.generatorSampleRate), generatorLatencyMs(other.generatorLatencyMs),
      midiVelocity(other.midiVelocity), playbackVolume(other.playbackVolume),
      recordingTempFolder(other.recordingTempFolder)
{
    if (rescan)
        rescanDevices(false);
}

DeviceOptionsManager::~DeviceOptionsManager()
{
    deleteDevices(inputDevices);
    deleteDevices(outputDevices);
}

// Clearing the vector after the deletes leaves no dangling pointers in it, so a scan can refill it
// and the destructor can run over it again.
void DeviceOptionsManager::deleteDevices(std::vector<DeviceInfo*>& devices)
{
    for (DeviceInfo* device : devices)
        delete device;
    devices.clear();
}

// The apiType 0 is the mark by which isGeneratorInputSelected, generatorInputIndex and the
// fallback in selectInputDeviceByName recognise this entry.
void DeviceOptionsManager::appendGeneratorInput()
{
    inputDevices.push_back(new DeviceInfoPortAudio(DeviceTexts::toneGenerator(), 0, 0, 0));
}

std::string DeviceOptionsManager::getRootElementName() const
{
    return "DeviceOptions";
}

void DeviceOptionsManager::writeToXML(AdvXMLParser::Element& element) const
{
    // The input and MIDI names pass through storedName here and through shownName in readFromXML;
    // the two output names are written as they are. Attribute names must stay the same in both
    // methods.
    setText(element, "inputDevice", DeviceTexts::storedName(inputDeviceName.toStdString()));
    element.getOrAddAttribute("inputSamplingRate2")->setInt(inputSampleRateHz);
    element.getOrAddAttribute("inputBitDepthType")->setInt(inputBitDepth);
    element.getOrAddAttribute("inputChannelFormat3")->setInt(inputChannelFormatValue);
    element.getOrAddAttribute("inputBuffers")->setInt(inputBuffers);
    element.getOrAddAttribute("inputLatencyOSX")->setInt(inputLatencyMs);
    element.getOrAddAttribute("outputLatency")->setInt(outputLatencyMs);
    element.getOrAddAttribute("midiVelocity")->setInt(midiVelocity);
    element.getOrAddAttribute("playbackVolume")->setFloat(playbackVolume);
    element.getOrAddAttribute("audioAPI")->setInt(audioApi);
    element.getOrAddAttribute("enableWASAPI")->setBool(enableWASAPI);
    element.getOrAddAttribute("waveGeneratorSamplingRate2")->setInt(generatorSampleRate);
    element.getOrAddAttribute("waveGeneratorLatency")->setInt(generatorLatencyMs);
    setText(element, "outputDevice", outputDeviceName.toStdString());
    setText(element, "signalOutDevice", signalOutDeviceName.toStdString());
    setText(element, "midiOutDevice3", DeviceTexts::storedName(midiOutDeviceName));
    setText(element, "midiInDevice", DeviceTexts::storedName(midiInDeviceName));
    element.getOrAddAttribute("midiOutInstrument")->setInt(midiOutInstrument);
    element.getOrAddAttribute("tonePlayerInstrument")->setInt(tonePlayerInstrument);
    // The folder is written only when it differs from the system's temporary folder, so the
    // default leaves no path in the settings.
    std::string folder = recordingTempFolder;
    std::string systemFolder = getTempFolder();
    if (!pathsEqual(folder, systemFolder))
        setText(element, "recordingTempFolder", recordingTempFolder);
}

void DeviceOptionsManager::readFromXML(const AdvXMLParser::Element& element)
{
    // The API and the WASAPI switch decide which devices rescanDevices lists, so both have to be
    // read before it runs.
    readXMLEnumAttribute(audioApi, element, "audioAPI", 0, 2, 0);
    readXMLAttribute(enableWASAPI, element, "enableWASAPI");

    // Names below are matched against the devices of the API just read.
    rescanDevices(false);

    // A name that matches no device stays in inputDeviceName while the index falls back, so a
    // device that is unplugged now can be found again by a later rescan.
    inputDeviceName = QString::fromStdString(DeviceTexts::shownName(element.getAttribute("inputDevice")->getValue()));
    selectInputDeviceByName();

    readXMLAttribute(inputSampleRateHz, element, "inputSamplingRate2");
    readXMLAttribute(generatorSampleRate, element, "waveGeneratorSamplingRate2");
    // Only 11025, 22050, 44100 and 48000 are kept; a stored 96000 loads as 44100.
    if (!isStandardRate(inputSampleRateHz))
        inputSampleRateHz = 44100;
    if (!isStandardRate(generatorSampleRate))
        generatorSampleRate = 44100;
    readXMLAttribute(generatorLatencyMs, element, "waveGeneratorLatency");
    readXMLEnumAttribute(inputBitDepth, element, "inputBitDepthType", 0, 2, 0);
    readXMLEnumAttribute(inputChannelFormatValue, element, "inputChannelFormat3", 0, 5, 1);
    readXMLAttribute(inputBuffers, element, "inputBuffers");
    readXMLAttribute(inputLatencyMs, element, "inputLatencyOSX");
    readXMLAttribute(outputLatencyMs, element, "outputLatency");
    readXMLAttribute(midiVelocity, element, "midiVelocity");
    readXMLAttribute(playbackVolume, element, "playbackVolume");

    outputDeviceName = QString::fromStdString(element.getAttribute("outputDevice")->getValue());
    selectOutputDeviceByName();
    signalOutDeviceName = QString::fromStdString(element.getAttribute("signalOutDevice")->getValue());
    selectSignalOutDeviceByName();

    std::string midiName;
    readXMLAttribute(midiName, element, "midiOutDevice3");
    // An empty name leaves the current MIDI output as the rescan selected it.
    if (!midiName.empty())
    {
        midiOutDeviceName = DeviceTexts::shownName(midiName);
        selectMidiOutDeviceByName();
    }
    // The variable is shared by both MIDI names and is emptied here, so that the output's name
    // cannot be taken for the input's.
    midiName.clear();
    readXMLAttribute(midiName, element, "midiInDevice");
    if (!midiName.empty())
    {
        midiInDeviceName = DeviceTexts::shownName(midiName);
        selectMidiInDeviceByName();
    }
    readXMLAttribute(midiOutInstrument, element, "midiOutInstrument");
    readXMLAttribute(tonePlayerInstrument, element, "tonePlayerInstrument");
    readXMLAttribute(recordingTempFolder, element, "recordingTempFolder");
    // A folder written by hand or by an older version may lack the '/'.
    if (!recordingTempFolder.empty())
        recordingTempFolder = withTrailingSlash(recordingTempFolder);
}

// Returns null for the index -1, which selectInputDeviceByName sets when there is no real input,
// and for a list that is not filled yet.
DeviceInfo* DeviceOptionsManager::selectedInputDevice()
{
    if (inputDeviceIndex < 0 || inputDeviceIndex >= static_cast<int>(inputDevices.size()))
        return nullptr;
    return inputDevices[inputDeviceIndex];
}

bool DeviceOptionsManager::isGeneratorInputSelected()
{
    const DeviceInfo* device = selectedInputDevice();
    return device && device->apiType == 0;
}

DeviceInfo* DeviceOptionsManager::selectedOutputDevice()
{
    if (outputDeviceIndex < 0 || outputDeviceIndex >= static_cast<int>(outputDevices.size()))
        return nullptr;
    return outputDevices[outputDeviceIndex];
}

// Role 1 takes the signal output, any other role the playback output. When the result is -1,
// hostApiTypeOut is left untouched, so the caller must check the result before using it.
int DeviceOptionsManager::outputPortAudioDevice(int* hostApiTypeOut, int role)
{
    const int index = role == 1 ? signalOutDeviceIndex : outputDeviceIndex;
    if (index < 0 || index >= static_cast<int>(outputDevices.size()))
        return -1;
    // The list holds base class pointers, and enumerateDevicesRtAudio can add entries without a
    // PortAudio index; the cast gives null for those.
    const auto* device = dynamic_cast<const DeviceInfoPortAudio*>(outputDevices[index]);
    if (!device)
        return -1;
    if (hostApiTypeOut)
        *hostApiTypeOut = device->apiType;
    return device->portAudioIndex;
}

void DeviceOptionsManager::selectInputDeviceByName()
{
    // An exact name match may pick the generator too; only the fallback passes it over. If the
    // generator is the only entry and the name is unknown, the index becomes -1.
    const int count = static_cast<int>(inputDevices.size());
    for (int i = 0; i < count; ++i)
        if (inputDevices[i]->name == inputDeviceName)
        {
            inputDeviceIndex = i;
            return;
        }
    // A missing input falls back to the first device, but never to the tone
    // generator's pseudo input: a take of it in place of the microphone
    // would be silence nobody asked for. Without a device none is selected,
    // and Record says so.
    for (int i = 0; i < count; ++i)
        if (inputDevices[i]->apiType != 0)
        {
            inputDeviceIndex = i;
            return;
        }
    inputDeviceIndex = -1;
}

// The index is 0 for an empty list as well, which is why selectedOutputDevice and
// outputPortAudioDevice check the bounds.
void DeviceOptionsManager::selectOutputDeviceByName()
{
    outputDeviceIndex = indexOfName(outputDevices, outputDeviceName);
}

// An empty list keeps the stored name; only a list with entries replaces an unknown name by that
// of entry 0.
void DeviceOptionsManager::selectSignalOutDeviceByName()
{
    signalOutDeviceIndex = indexOfName(outputDevices, signalOutDeviceName);
    if (!outputDevices.empty() && outputDevices[signalOutDeviceIndex]->name != signalOutDeviceName)
        signalOutDeviceName = outputDevices[signalOutDeviceIndex]->name;
}

// A port that is gone is replaced by entry 1, the internal synthesizer. Its name is overwritten as
// well, so the port is not chosen again by itself when it returns.
void DeviceOptionsManager::selectMidiOutDeviceByName()
{
    midiOutDeviceIndex = indexOfName(midiOutDevices, midiOutDeviceName, 1);
    // The fallback entry 1 exists once the list is built (its two fixed
    // entries); a list not built yet keeps the name for later.
    if (midiOutDeviceIndex < static_cast<int>(midiOutDevices.size())
        && midiOutDevices[midiOutDeviceIndex] != midiOutDeviceName)
        midiOutDeviceName = midiOutDevices[midiOutDeviceIndex];
}

// Falls back to entry 0, the "no MIDI input" text, and overwrites the name of a port that is gone.
void DeviceOptionsManager::selectMidiInDeviceByName()
{
    midiInDeviceIndex = indexOfName(midiInDevices, midiInDeviceName, 0);
    if (!midiInDevices.empty() && midiInDevices[midiInDeviceIndex] != midiInDeviceName)
        midiInDeviceName = midiInDevices[midiInDeviceIndex];
}

// The result 0 also stands for "nothing selected"; selectedInputDevice tells the two cases apart.
int DeviceOptionsManager::selectedInputIndex() const
{
    return inputDeviceIndex >= 0 && inputDeviceIndex < static_cast<int>(inputDevices.size()) ? inputDeviceIndex : 0;
}

// The reference points into a DeviceInfo and becomes invalid with it at the next rescan. Without a
// selection it refers to a static empty string.
const QString& DeviceOptionsManager::selectedInputName() const
{
    static const QString none;
    if (inputDeviceIndex < 0 || inputDeviceIndex >= static_cast<int>(inputDevices.size()))
        return none;
    return inputDevices[inputDeviceIndex]->name;
}

// An input that is not a PortAudio device gives -1, the same as no selection.
int DeviceOptionsManager::selectedInputPortAudioIndex() const
{
    if (inputDeviceIndex < 0 || inputDeviceIndex >= static_cast<int>(inputDevices.size()))
        return -1;
    const auto* device = dynamic_cast<const DeviceInfoPortAudio*>(inputDevices[inputDeviceIndex]);
    return device ? device->portAudioIndex : -1;
}

// Finds the pseudo input by its apiType 0 and not by its translated name; -1 means the list has
// none, as before the first scan.
int DeviceOptionsManager::generatorInputIndex() const
{
    for (std::size_t i = 0; i < inputDevices.size(); ++i)
        if (inputDevices[i]->apiType == 0)
            return static_cast<int>(i);
    return -1;
}

// The name is stored together with the index, because a rescan looks the device up by name alone.
void DeviceOptionsManager::setInputDeviceIndex(int n)
{
    if (n >= 0 && n < static_cast<int>(inputDevices.size()))
    {
        inputDeviceName = inputDevices[n]->name;
        inputDeviceIndex = n;
    }
    else
    {
        inputDeviceName.clear();
        inputDeviceIndex = 0;
    }
}

// An index outside the list changes no name and only repeats the lookup. The lookup takes the
// first entry of that name, so n is the entry chosen only if the names in the list are distinct.
void DeviceOptionsManager::selectOutputDevice(int n)
{
    if (n >= 0 && n < static_cast<int>(outputDevices.size()))
        outputDeviceName = outputDevices[n]->name;
    selectOutputDeviceByName();
}

void DeviceOptionsManager::selectSignalOutDevice(int n)
{
    if (n >= 0 && n < static_cast<int>(outputDevices.size()))
        signalOutDeviceName = outputDevices[n]->name;
    selectSignalOutDeviceByName();
}

void DeviceOptionsManager::selectMidiOutDevice(int n)
{
    if (n >= 0 && n < static_cast<int>(midiOutDevices.size()))
        midiOutDeviceName = midiOutDevices[n];
    selectMidiOutDeviceByName();
}

void DeviceOptionsManager::selectMidiInDevice(int n)
{
    if (n >= 0 && n < static_cast<int>(midiInDevices.size()))
        midiInDeviceName = midiInDevices[n];
    selectMidiInDeviceByName();
}

// A rate missing from the probed list is shown as row 0, while inputSampleRateHz keeps its value.
int DeviceOptionsManager::sampleRateRow() const
{
    return rowOf(supportedSampleRates, inputSampleRateHz);
}

int DeviceOptionsManager::bitDepthRow() const
{
    return rowOf(supportedBitDepthTypes, inputBitDepth);
}

int DeviceOptionsManager::channelFormatRow() const
{
    return rowOf(supportedChannelFormats, inputChannelFormatValue);
}

// Rows refer to the list filled by probeInputFormats. Before a probe it is empty, and any row
// gives 44100.
void DeviceOptionsManager::setInputSampleRateRow(int n)
{
    inputSampleRateHz = n >= 0 && n < static_cast<int>(supportedSampleRates.size()) ? supportedSampleRates[n] : 44100;
}

// Generator rows count in the standard rates, not in the probed ones: 44100 is row 2 of 11025,
// 22050, 44100, 48000.
int DeviceOptionsManager::generatorSampleRateRow() const
{
    return rowOf(standardSampleRates(), generatorSampleRate);
}

void DeviceOptionsManager::setGeneratorSampleRateRow(int n)
{
    const std::vector<int>& rates = standardSampleRates();
    generatorSampleRate = n >= 0 && n < static_cast<int>(rates.size()) ? rates[n] : 44100;
}

// Built and sorted once, on the first call, and the reference stays valid afterwards. The
// generator rows and probeInputFormats both follow this ascending order.
const std::vector<int>& DeviceOptionsManager::standardSampleRates()
{
    static const std::vector<int> rates = [] {
        std::vector<int> list{44100, 48000, 11025, 22050};
        std::sort(list.begin(), list.end());
        return list;
    }();
    return rates;
}

// Lists the formats to offer for a device with that many input channels, and the row of the
// current one. No channels give an empty list, one channel gives mono only. With two or more,
// format 4 is shown as 2 and 5 as 3, so a current format 5 gives row 2 of {1, 2, 3}. Mono is not
// in that list and gives row 0.
void DeviceOptionsManager::channelFormatsFor(int deviceInputChannels, int currentFormat, std::vector<int>& out,
                                             int& rowOut)
{
    out.clear();
    rowOut = 0;
    if (deviceInputChannels <= 0)
        return;
    if (deviceInputChannels == 1)
    {
        out.push_back(0);
        return;
    }
    out = {1, 2, 3};
    int shown = currentFormat;
    if (shown == 5)
        shown = 3;
    else if (shown == 4)
        shown = 2;
    rowOut = rowOf(out, shown);
}

// Stores the values unchecked; negotiateInputFormat passes a combination that the recorder has
// accepted.
void DeviceOptionsManager::setInputFormat(int rate, int channelFormat, int bitDepthType)
{
    inputSampleRateHz = rate;
    inputChannelFormatValue = channelFormat;
    inputBitDepth = bitDepthType;
}

QString DeviceOptionsManager::apiName() const
{
    switch (audioApi)
    {
    case PortAudioApi:
        return QStringLiteral("PortAudio");
    case RtAudioApi:
        return QStringLiteral("RtAudio");
    case QtApi:
        return QStringLiteral("Qt");
    // setAudioApi takes any number, so an unknown one can arrive here and gives an empty name.
    default:
        return QString();
    }
}

// Null and an empty path both restore the system's temporary folder. Any other path is stored with
// a trailing slash, the form readFromXML also keeps.
void DeviceOptionsManager::setRecordingTempFolder(const char* path)
{
    const std::string folder = path ? path : "";
    recordingTempFolder = folder.empty() ? getTempFolder() : withTrailingSlash(folder);
}

std::string DeviceOptionsManager::recordingTempSubfolder() const
{
    return RecordingFolder::forSetting(recordingTempFolder);
}

float DeviceOptionsManager::playbackGain() const
{
    // The volume slider's logarithmic scale over 1 … 11 at pixel volume × 100
    // of 100 gives 11^volume.
    const double value = std::pow(11.0, static_cast<double>(playbackVolume));
    // Maps the range 1 to 11 onto 0 to 1. At volume 0.5 the value is about 3.317 and the gain
    // about 0.232.
    return static_cast<float>((value - 1.0) / 10.0);
}
