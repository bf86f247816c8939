#pragma once
// The one record of the audio and MIDI device choice: audio API, input and
// output devices, MIDI ports, the input format, latencies, volumes and the
// recording temporary folder. Holds the current device lists, chooses
// devices by their stored names with fixed fallbacks, and persists itself as
// the settings element "DeviceOptions".
//
// The engine owns one for the whole run. GUI thread only: settings load and
// save, settings pages, engine commands; streams read it while they open,
// which also happens on the GUI thread. No lock. Nothing here fails: bad
// stored values become defaults and absent devices fall back (inputs and
// outputs to the first entry, keeping the stored name; the signal output,
// MIDI out and MIDI in replace the stored name). Device pointers it returns
// are valid until the next rescan.
#include "devices/DeviceOptionsManagerBase.h"
#include "devices/InputFormatRequest.h"
#include "settings/LoadableFromXML.h"

#include <QString>

#include <string>
#include <vector>

class DeviceInfo;
class RecorderBase;
class QTextStream;

// Channels a recording of that channel format gets: 1 for Mono, StereoLeft
// and StereoRight, else 2.
int channelCountOfFormat(int format);

class DeviceOptionsManager : public LoadableFromXML, public DeviceOptionsManagerBase
{
public:
    enum AudioApi
    {
        PortAudioApi = 0,
        RtAudioApi = 1,
        QtApi = 2
    };

    explicit DeviceOptionsManager(bool rescan = false);
    // Takes every setting, the capability lists and the MIDI lists; the audio
    // device lists start empty and are rebuilt only with rescan.
    DeviceOptionsManager(const DeviceOptionsManager& other, bool rescan);
    ~DeviceOptionsManager() override;
    DeviceOptionsManager(const DeviceOptionsManager&) = delete;
    DeviceOptionsManager& operator=(const DeviceOptionsManager&) = delete;

    // Settings part "DeviceOptions".
    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    // DeviceOptionsManagerBase.
    DeviceInfo* selectedInputDevice() override;
    bool isGeneratorInputSelected() override;
    int inputSampleRate() override { return inputSampleRateHz; }
    int inputBitDepthType() override { return inputBitDepth; }
    int inputChannelFormat() override { return inputChannelFormatValue; }
    int inputChannelCount() override { return channelCountOfFormat(inputChannelFormatValue); }
    DeviceInfo* selectedOutputDevice() override;
    int outputDeviceCount() override { return static_cast<int>(outputDevices.size()); }
    int outputPortAudioDevice(int* hostApiTypeOut, int role) override;

    // --- device lists (scan operations) -----------------------------------
    // Rebuilds every list and re-selects each device by its stored name.
    void rescanDevices(bool force);
    // Makes sure PortAudio is initialised; force terminates and starts it
    // again.
    static void ensurePortAudio(bool force);
    void enumerateDevicesRtAudio(int api, bool wantInputs, bool wantOutputs);
    void enumerateInputDevicesPortAudio();
    void enumerateOutputDevicesPortAudio();
    void enumerateMidiOutDevices();
    void enumerateMidiInDevices();
    // Asks the recorder about the standard rates in mono and stereo and
    // rebuilds the capability lists.
    void probeInputFormats(RecorderBase* recorder);
    // Moves the stored input format to one the recorder accepts (rate first,
    // then the channel format; never the bit depth); unchanged when none is.
    void negotiateInputFormat(RecorderBase* recorder);
    // The device lists and the RtAudio probe report as one log message.
    void logDeviceLists();
    // The text logDeviceLists writes.
    QString deviceListReport();
    void writeRtAudioDeviceReport(int api, QTextStream& out);

    // --- selection --------------------------------------------------------
    void selectInputDeviceByName();
    void selectOutputDeviceByName();
    void selectSignalOutDeviceByName();
    void selectMidiOutDeviceByName();
    void selectMidiInDeviceByName();

    int selectedInputIndex() const;
    const QString& selectedInputName() const;
    int selectedInputPortAudioIndex() const;
    int generatorInputIndex() const;
    void setInputDeviceIndex(int n);
    void selectOutputDevice(int n);
    void selectSignalOutDevice(int n);
    void selectMidiOutDevice(int n);
    void selectMidiInDevice(int n);

    int sampleRateRow() const;
    int bitDepthRow() const;
    int channelFormatRow() const;
    void setInputSampleRateRow(int n);
    int generatorSampleRateRow() const;
    void setGeneratorSampleRateRow(int n);
    static const std::vector<int>& standardSampleRates();
    static void channelFormatsFor(int deviceInputChannels, int currentFormat, std::vector<int>& out, int& rowOut);

    // --- plain settings ---------------------------------------------------
    void setAudioApi(int api) { audioApi = api; }
    int getAudioApi() const { return audioApi; }
    void setEnableWASAPI(bool enable) { enableWASAPI = enable; }
    bool getEnableWASAPI() const { return enableWASAPI; }
    void setMidiOutInstrument(int program) { midiOutInstrument = program; }
    void setTonePlayerInstrument(int program) { tonePlayerInstrument = program; }
    void setInputFormat(int rate, int channelFormat, int bitDepthType);
    bool isSupportedApi() const { return true; }
    // "PortAudio", "RtAudio" or "Qt".
    QString apiName() const;
    void setRecordingTempFolder(const char* path);
    const std::string& getRecordingTempFolder() const { return recordingTempFolder; }
    // The recording base folder: the chosen folder followed by
    // "talvik-svl-Temp/", or without a choice the user's own
    // (RecordingFolder::forSetting).
    std::string recordingTempSubfolder() const;
    float midiVelocityFactor() const { return midiVelocity / 127.0f; }
    // 0 at volume 0, 1 at volume 1, logarithmic in between ((11^v - 1) / 10).
    float playbackGain() const;

    const std::vector<DeviceInfo*>& getInputDevices() const { return inputDevices; }
    const std::vector<DeviceInfo*>& getOutputDevices() const { return outputDevices; }
    const std::vector<std::string>& getMidiOutDevices() const { return midiOutDevices; }
    const std::vector<std::string>& getMidiInDevices() const { return midiInDevices; }
    const std::vector<int>& getSupportedSampleRates() const { return supportedSampleRates; }
    const std::vector<int>& getSupportedChannelFormats() const { return supportedChannelFormats; }
    const std::vector<int>& getSupportedBitDepthTypes() const { return supportedBitDepthTypes; }

    // Fields, in the order of the record. The other-options page writes the
    // latencies directly.
    int audioApi = RtAudioApi;
    bool enableWASAPI = false;
    std::vector<DeviceInfo*> inputDevices;
    QString inputDeviceName;
    int inputDeviceIndex = 0;
    int inputSampleRateHz = 44100;
    std::vector<int> supportedSampleRates;
    std::vector<int> supportedChannelFormats;
    std::vector<int> supportedBitDepthTypes;
    int inputBitDepth = 0;
    int inputChannelFormatValue = 0;
    int inputBuffers = 4;
    int inputLatencyMs = 17;
    std::vector<DeviceInfo*> outputDevices;
    QString outputDeviceName;
    int outputDeviceIndex = 0;
    int outputLatencyMs = 100;
    QString signalOutDeviceName;
    int signalOutDeviceIndex = 0;
    std::vector<std::string> midiOutDevices;
    std::string midiOutDeviceName;
    int midiOutDeviceIndex = 0;
    std::vector<std::string> midiInDevices;
    std::string midiInDeviceName;
    int midiInDeviceIndex = 0;
    int midiOutInstrument = 0;
    int tonePlayerInstrument = 92;
    int generatorSampleRate = 44100;
    int generatorLatencyMs = 80;
    int midiVelocity = 100;
    float playbackVolume = 1.0f;
    std::string recordingTempFolder;

private:
    static void deleteDevices(std::vector<DeviceInfo*>& devices);
    void appendGeneratorInput();
};
