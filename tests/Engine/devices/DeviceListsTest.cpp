// The device lists over a scripted library: which devices each API lists,
// the tone-generator pseudo input, PortAudio's session across rescans,
// RtAudio's failures, the MIDI lists, the format probe and negotiation, and
// the device report.
#include "FakeAudioDeviceHost.h"

#include "devices/DeviceInfoPortAudio.h"
#include "devices/DeviceInfoRtAudio.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/InputFormatRequest.h"
#include "devices/PortAudioSession.h"
#include "devices/RecorderBase.h"
#include "devices/RtAudioNames.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace
{
// PortAudio's own host API type numbers, the values a listed entry carries in apiType. Only these
// two get past the list filter in the tests below; OSS, number 7, does not.
constexpr int alsa = 8;
constexpr int jack = 12;

// Keeps list order and duplicates, so comparing its result checks the position of each device as
// well as its presence.
QStringList names(const std::vector<DeviceInfo*>& devices)
{
    QStringList list;
    for (const DeviceInfo* device : devices)
        list << device->name;
    return list;
}

// Accepts exactly the listed (rate, channel format) pairs, at any bit depth;
// remembers what it was asked.
class TableRecorder : public RecorderBase
{
public:
    explicit TableRecorder(std::set<std::pair<int, int>> accepted) : accepted(std::move(accepted)) {}
    // The request is noted before the answer is worked out, so refused formats count in asked too.
    // The bit depth plays no part in the answer.
    bool isFormatSupported(const InputFormatRequest& request) override
    {
        asked.push_back(request);
        return accepted.count({request.sampleRate, request.channelFormat}) > 0;
    }
    // The recording half of the interface is inert: the probe and the negotiation need only the
    // format question above.
    bool startRecording() override { return false; }
    void setRecording(bool) override {}
    void setClient(RecorderClient*) override {}

    std::set<std::pair<int, int>> accepted;
    std::vector<InputFormatRequest> asked;
};
}

// The scripted devices differ in one respect each (host API, inputs, outputs), so a device missing
// from a list points to the rule that dropped it.
TEST(DeviceListsTest, PortAudioApiListsAlsaAndJackDevicesAndThePseudoInputLast)
{
    // Declared before the options and therefore destroyed after them, so the scripted library is
    // still there while the manager is torn down.
    FakeAudioDeviceHost host;
    host.addPortAudio("HDA Intel PCH: ALC892 Analog (hw:0,0)", alsa, 2, 2);
    // Has both inputs and outputs, so only its host API can keep it out of the two lists. It still
    // takes up PortAudio index 1.
    host.addPortAudio("OSS /dev/dsp", 7, 2, 2);
    // No input channels: listed as an output only. The JACK device below is the reverse case.
    host.addPortAudio("HDMI 0 (hw:1,3)", alsa, 0, 8);
    host.addPortAudio("system", jack, 2, 0);
    DeviceOptionsManager options;
    // The API numbers are 0 for PortAudio, 1 for RtAudio and 2 for Qt.
    options.audioApi = 0;
    options.rescanDevices(false);
    EXPECT_EQ(names(options.getInputDevices()),
              (QStringList{"HDA Intel PCH: ALC892 Analog (hw:0,0)", "system", "Tone Generator"}));
    EXPECT_EQ(names(options.getOutputDevices()),
              (QStringList{"HDA Intel PCH: ALC892 Analog (hw:0,0)", "HDMI 0 (hw:1,3)"}));
    const auto* first = dynamic_cast<const DeviceInfoPortAudio*>(options.getInputDevices()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->apiType, alsa);
    EXPECT_EQ(first->portAudioIndex, 0);
    // The card id is the ALSA card number plus one, so "hw:0,0" gives 1 and 0 is left to mean that
    // the name holds no card.
    EXPECT_EQ(first->platformDeviceId, 1u);
    EXPECT_EQ(first->driverKind, DeviceInfo::Other);
    const auto* jackInput = dynamic_cast<const DeviceInfoPortAudio*>(options.getInputDevices()[1]);
    ASSERT_NE(jackInput, nullptr);
    // The index is PortAudio's, counted over all its devices, not the row in the list: "system" is
    // row 1 of the inputs but was added fourth, hence 3. Passing a row to PortAudio would open
    // another device.
    EXPECT_EQ(jackInput->portAudioIndex, 3);
    EXPECT_EQ(jackInput->platformDeviceId, 0u);
    const auto* generator = dynamic_cast<const DeviceInfoPortAudio*>(options.getInputDevices()[2]);
    ASSERT_NE(generator, nullptr);
    // An apiType of 0 is what marks the pseudo input. Its portAudioIndex of 0 equals that of the
    // first real device, so the index alone cannot tell the two apart.
    EXPECT_EQ(generator->apiType, 0);
    EXPECT_EQ(generator->portAudioIndex, 0);
    // The output entry of the same card keeps 0, although its name also contains "hw:0,0"; the
    // input entry above got 1.
    EXPECT_EQ(options.getOutputDevices()[0]->platformDeviceId, 0u);
}

// Under Qt the input list is empty altogether, without even the tone generator, although the
// scripted device has two input channels. Outputs and MIDI ports are listed as under the other
// APIs.
TEST(DeviceListsTest, QtApiListsNoInputsButOutputsAndMidi)
{
    FakeAudioDeviceHost host;
    host.addPortAudio("default", alsa, 2, 2);
    host.midiOut = {"Port A"};
    host.midiIn = {"Keys"};
    DeviceOptionsManager options;
    options.audioApi = 2;
    options.rescanDevices(false);
    EXPECT_TRUE(options.getInputDevices().empty());
    EXPECT_EQ(names(options.getOutputDevices()), QStringList{"default"});
    // The program's own two entries come first, so the first real output port has index 2. The
    // input list has one such entry, and its ports start at 1.
    EXPECT_EQ(options.getMidiOutDevices(),
              (std::vector<std::string>{"no MIDI output", "Internal software synthesizer", "Port A"}));
    EXPECT_EQ(options.getMidiInDevices(), (std::vector<std::string>{"no MIDI input", "Keys"}));
    // An empty MIDI-out name becomes the built-in synthesizer when listed.
    EXPECT_EQ(options.midiOutDeviceName, "Internal software synthesizer");
    EXPECT_EQ(options.midiOutDeviceIndex, 1);
    // Building these lists must not probe devices, since no input list is wanted here.
    EXPECT_EQ(host.probeCount.size(), 0u);
}

// Five ALSA and PulseAudio entries and one failing JACK count leave two real inputs: one bad
// device or API must not cost the user the rest.
TEST(DeviceListsTest, RtAudioApiListsPrefixedInputsOfEachApiAndSkipsFailures)
{
    FakeAudioDeviceHost host;
    host.addRtAudio(RtAudio::LINUX_ALSA, FakeAudioDeviceHost::rtDevice("hw:HDA Intel PCH,0", 2, 2));
    // Asking for this device's details fails with an error. The PulseAudio input expected below
    // shows that the scan carries on past it.
    host.addFailingRtAudio(RtAudio::LINUX_ALSA, RtAudioError::INVALID_DEVICE, "card vanished");
    host.addRtAudio(RtAudio::LINUX_ALSA, FakeAudioDeviceHost::rtDevice("hw:HDMI,3", 0, 8));
    // Has input channels but is marked as not probed, in which case RtAudio's other fields cannot
    // be relied on, so it is left out.
    host.addRtAudio(RtAudio::LINUX_ALSA, FakeAudioDeviceHost::rtDevice("unprobed", 2, 2, {}, false));
    host.addRtAudio(RtAudio::LINUX_PULSE, FakeAudioDeviceHost::rtDevice("PulseAudio", 2, 2));
    // Here the device count itself fails, before there is any single device to skip. That must
    // only leave JACK without entries.
    host.rt[RtAudio::UNIX_JACK].countFailed = true;
    host.rt[RtAudio::UNIX_JACK].errorType = RtAudioError::NO_DEVICES_FOUND;
    DeviceOptionsManager options;
    options.audioApi = 1;
    options.rescanDevices(false);
    EXPECT_EQ(names(options.getInputDevices()),
              (QStringList{"ALSA: hw:HDA Intel PCH,0", "PulseAudio: PulseAudio", "Tone Generator"}));
    const auto* pulse = dynamic_cast<const DeviceInfoRtAudio*>(options.getInputDevices()[1]);
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->apiType, int(RtAudio::LINUX_PULSE));
    // RtAudio numbers devices within each API, so the fifth device added is number 0 of
    // PulseAudio. The index is of use only together with apiType.
    EXPECT_EQ(pulse->deviceIndex, 0);
    // The prefix belongs to the listed name alone; the RtAudio record keeps the name the library
    // gave.
    EXPECT_EQ(pulse->rtInfo.name, "PulseAudio");
    const auto* card = dynamic_cast<const DeviceInfoRtAudio*>(options.getInputDevices()[0]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->deviceIndex, 0);
    // Outputs still come from PortAudio only.
    EXPECT_TRUE(options.getOutputDevices().empty());
    // An RtAudio entry has no PortAudio index, and -1 keeps its own deviceIndex from being
    // mistaken for one.
    EXPECT_EQ(options.selectedInputPortAudioIndex(), -1);
}

TEST(DeviceListsTest, RtAudioApiWithoutDevicesListsOnlyTheToneGenerator)
{
    FakeAudioDeviceHost host;
    DeviceOptionsManager options;
    options.audioApi = 1;
    options.rescanDevices(false);
    EXPECT_EQ(names(options.getInputDevices()), QStringList{"Tone Generator"});
    // The pseudo input is listed but not chosen in place of a device: a take
    // of it would be silence in place of the microphone.
    EXPECT_EQ(options.selectedInputDevice(), nullptr);
    EXPECT_FALSE(options.isGeneratorInputSelected());
    options.inputDeviceName = QStringLiteral("Tone Generator");
    // Setting the name alone changes no selection; this call looks it up in the list. An exact
    // match is the one way a name leads to the pseudo input.
    options.selectInputDeviceByName();
    EXPECT_TRUE(options.isGeneratorInputSelected());
}

TEST(DeviceListsTest, AMissingInputFallsBackToTheFirstDeviceButNeverToThePseudoInput)
{
    struct Case
    {
        QString stored;
        std::vector<int> apiTypes; // 0 is the pseudo input
        // The expected row of the input list, worked out by hand. For {8, 8, 0} the rows are
        // "default", "card" and "Tone Generator", so "card" gives 1 and "gone" falls back to 0.
        int selected;              // -1: none
    };
    const Case cases[] = {
        {"card", {8, 8, 0}, 1},     // found by name
        {"gone", {8, 8, 0}, 0},     // first device
        {"gone", {0}, -1},          // only the pseudo input: none
        {"", {0}, -1},              // nothing chosen, no device: none
        {"Tone Generator", {8, 0}, 1}, // chosen by name
        {"gone", {}, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored.toStdString() + " " + std::to_string(c.apiTypes.size()));
        // No scripted library here: the input list is filled by hand, so each row controls exactly
        // which entries exist and in what order.
        DeviceOptionsManager options(false);
        const QStringList deviceNames{"default", "card"};
        // Entries alternate between the two names by position, and type 0 takes the generator's
        // name instead, whatever its position.
        for (std::size_t i = 0; i < c.apiTypes.size(); ++i)
            options.inputDevices.push_back(new DeviceInfoPortAudio(
                c.apiTypes[i] == 0 ? QStringLiteral("Tone Generator") : deviceNames[int(i) % 2], c.apiTypes[i],
                int(i), 0));
        options.inputDeviceName = c.stored;
        options.selectInputDeviceByName();
        const DeviceInfo* selected = options.selectedInputDevice();
        if (c.selected < 0)
            EXPECT_EQ(selected, nullptr);
        else
            EXPECT_EQ(selected, options.getInputDevices()[std::size_t(c.selected)]);
        // The fallback moves only the selection. Were the name overwritten with that of the
        // fallback, a microphone unplugged for one session would be forgotten.
        EXPECT_EQ(options.inputDeviceName, c.stored) << "the stored name is kept for the device's return";
    }
}

// PortAudio fixes its device list when it is initialised, so new hardware shows up only after a
// restart. Ordinary rescans keep the running session, because ending it would also close open
// streams.
TEST(DeviceListsTest, OnlyAForcedRescanRestartsPortAudio)
{
    FakeAudioDeviceHost host;
    DeviceOptionsManager options;
    options.audioApi = 0;
    options.rescanDevices(false);
    options.rescanDevices(false);
    EXPECT_EQ(host.initializeCount, 1);
    EXPECT_EQ(host.terminateCount, 0);
    // One terminate and one more initialise, so the two stay paired.
    options.rescanDevices(true);
    EXPECT_EQ(host.initializeCount, 2);
    EXPECT_EQ(host.terminateCount, 1);
}

TEST(DeviceListsTest, FailedPortAudioStartListsNothingAndIsRetriedOnlyWhenForced)
{
    FakeAudioDeviceHost host;
    host.addPortAudio("default", alsa, 2, 2);
    // PortAudio reports errors as negative results, so this start counts as failed.
    host.initializeResult = -9999;
    host.initialized = false;
    DeviceOptionsManager options;
    options.audioApi = 0;
    options.rescanDevices(false);
    // The fake's count answers an error as PortAudio does uninitialised.
    host.initialized = false;
    options.rescanDevices(false);
    // The second unforced rescan did not try again: a failed start is remembered just as a
    // successful one is.
    EXPECT_EQ(host.initializeCount, 1);
    EXPECT_TRUE(options.getOutputDevices().empty());
    // The pseudo input needs no audio library, so it is listed even when PortAudio did not start.
    EXPECT_EQ(names(options.getInputDevices()), QStringList{"Tone Generator"});
    host.initializeResult = 0;
    options.rescanDevices(true);
    EXPECT_EQ(host.initializeCount, 2);
    // PortAudio wants a terminate only for an initialise that succeeded. The forced rescan
    // therefore goes straight to the new start.
    EXPECT_EQ(host.terminateCount, 0);
    EXPECT_EQ(names(options.getOutputDevices()), QStringList{"default"});
}

// The probe asks about channel formats 0 and 1 at the four standard rates and derives the rest.
// Accepting format 1 also lists 2 and 3: the first row's recorder would refuse both if asked, yet
// they appear.
TEST(DeviceListsTest, ProbeListsRatesAndChannelFormatsTheRecorderAccepts)
{
    DeviceOptionsManager options;
    struct Case
    {
        // In the second row 44100 is accepted in both formats but must be listed once, and the
        // formats are collected over all rates: 0 comes from 11025 and 44100, 1 from 44100 alone.
        std::set<std::pair<int, int>> accepted;
        std::vector<int> rates;
        std::vector<int> formats;
    } cases[] = {
        {{{48000, 1}}, {48000}, {1, 2, 3}},
        {{{11025, 0}, {44100, 0}, {44100, 1}}, {11025, 44100}, {0, 1, 2, 3}},
        {{{22050, 0}}, {22050}, {0}},
        {{}, {}, {}},
    };
    for (const Case& row : cases)
    {
        TableRecorder recorder(row.accepted);
        options.probeInputFormats(&recorder);
        EXPECT_EQ(options.getSupportedSampleRates(), row.rates);
        EXPECT_EQ(options.getSupportedChannelFormats(), row.formats);
        // The bit depths are not probed: all three are offered even by the recorder that accepts
        // nothing.
        EXPECT_EQ(options.getSupportedBitDepthTypes(), (std::vector<int>{0, 1, 2}));
        // Four rates times two formats. The number is the same in each row, so the probe does not
        // stop at the first accepted pair.
        ASSERT_EQ(recorder.asked.size(), 8u);
        for (const InputFormatRequest& request : recorder.asked)
            EXPECT_EQ(request.bitDepthType, 2);
    }
}

// The stored pair is tried first, then other rates in the same channel format, and only then the
// other format (0 where another was stored, 1 where 0 was).
TEST(DeviceListsTest, NegotiationMovesRateFirstThenChannelFormatAndKeepsTheBitDepth)
{
    struct Case
    {
        // Sample rate, channel format, bit depth type, in the order setInputFormat takes them.
        std::tuple<int, int, int> stored;
        std::set<std::pair<int, int>> accepted;
        // For stored 48000 with format 4, the answer is 22050 with format 4 and not 11025 with
        // format 0, since a change of rate comes before a change of format. In the last row both
        // rates need format 1, and 22050 wins over 11025. If nothing is accepted, the stored
        // values stay.
        std::tuple<int, int, int> expected;
    } cases[] = {
        {{22050, 1, 1}, {{44100, 1}}, {44100, 1, 1}},
        {{22050, 1, 1}, {{48000, 0}}, {48000, 0, 1}},
        {{22050, 1, 1}, {}, {22050, 1, 1}},
        {{48000, 0, 2}, {{48000, 0}, {44100, 0}}, {48000, 0, 2}},
        {{48000, 4, 0}, {{11025, 0}, {22050, 4}}, {22050, 4, 0}},
        {{44100, 3, 0}, {{11025, 0}}, {11025, 0, 0}},
        {{44100, 0, 0}, {{11025, 1}, {22050, 1}}, {22050, 1, 0}},
    };
    for (const Case& row : cases)
    {
        DeviceOptionsManager options;
        options.setInputFormat(std::get<0>(row.stored), std::get<1>(row.stored), std::get<2>(row.stored));
        TableRecorder recorder(row.accepted);
        options.negotiateInputFormat(&recorder);
        EXPECT_EQ(std::make_tuple(options.inputSampleRate(), options.inputChannelFormat(), options.inputBitDepthType()),
                  row.expected)
            << std::get<0>(row.stored) << " " << std::get<1>(row.stored);
    }
}

TEST(DeviceListsTest, ReportListsDevicesAndTheRtAudioProbe)
{
    FakeAudioDeviceHost host;
    // Limits the report to one RtAudio section; each further compiled API would add to the
    // expected text.
    host.compiled = {RtAudio::LINUX_PULSE};
    host.addPortAudio("default", alsa, 2, 2);
    RtAudio::DeviceInfo pulse = FakeAudioDeviceHost::rtDevice("PulseAudio", 2, 2, {44100, 48000});
    pulse.isDefaultInput = true;
    pulse.preferredSampleRate = 48000;
    host.addRtAudio(RtAudio::LINUX_PULSE, pulse);
    // Without native formats and rates, this device brings out the two replacement lines of the
    // report.
    RtAudio::DeviceInfo bare = FakeAudioDeviceHost::rtDevice("Bare", 1, 0, {});
    bare.nativeFormats = 0;
    host.addRtAudio(RtAudio::LINUX_PULSE, bare);
    // Not probed, so its block ends after the probe status: channels, formats and rates would mean
    // nothing.
    host.addRtAudio(RtAudio::LINUX_PULSE, FakeAudioDeviceHost::rtDevice("Missing", 0, 0, {}, false));
    // The error text takes the place of the whole block, with no name or device number before it.
    host.addFailingRtAudio(RtAudio::LINUX_PULSE, RtAudioError::DRIVER_ERROR, "probe failed");
    DeviceOptionsManager options;
    // PortAudio is the chosen API, yet the RtAudio section is still expected: the report does not
    // depend on the choice.
    options.audioApi = 0;
    options.rescanDevices(false);
    // Compared character by character. Audio devices are indented by three spaces but MIDI entries
    // are not, and each sample rate is followed by a space, the last one too.
    const QString expected = QStringLiteral(
        "Input Devices:\n   default\n   Tone Generator\n"
        "Output Devices:\n   default\n"
        "Midiout Devices:\nno MIDI output\nInternal software synthesizer\n"
        "Midiin Devices:\nno MIDI input\n"
        "\n\nDevices for RtAudio PulseAudio: \n"
        "\nDevice Name = PulseAudio\nDevice ID = 0\nProbe Status = Successful\n"
        "Output Channels = 2\nInput Channels = 2\nDuplex Channels = 0\n"
        "This is NOT the default output device.\nThis is the default input device.\n"
        "Natively supported data formats:\n  16-bit int\n  32-bit float\n"
        "Supported sample rates = 44100 48000 \npreferred sample rate: 48000\n"
        "\nDevice Name = Bare\nDevice ID = 1\nProbe Status = Successful\n"
        "Output Channels = 0\nInput Channels = 1\nDuplex Channels = 0\n"
        "This is NOT the default output device.\nThis is NOT the default input device.\n"
        "No natively supported data formats(?)!\nNo supported sample rates found!\n"
        "\nDevice Name = Missing\nDevice ID = 2\nProbe Status = Unsuccessful\n"
        "probe failed\n");
    EXPECT_EQ(options.deviceListReport(), expected);
}

TEST(DeviceListsTest, RtAudioNamesAndPrefixes)
{
    EXPECT_STREQ(rtAudioErrorTypeName(0), "WARNING");
    EXPECT_STREQ(rtAudioErrorTypeName(3), "NO_DEVICES_FOUND");
    EXPECT_STREQ(rtAudioErrorTypeName(10), "THREAD_ERROR");
    // One past the last error type: numbers outside the table get a name as well, so a message can
    // be built from whatever arrives.
    EXPECT_STREQ(rtAudioErrorTypeName(11), "UNKNOWN");
    EXPECT_EQ(apiPrefix(RtAudio::MACOSX_CORE), QString());
    EXPECT_EQ(apiPrefix(RtAudio::WINDOWS_WASAPI), QStringLiteral("WASAPI: "));
    EXPECT_EQ(apiPrefix(RtAudio::UNIX_JACK), QStringLiteral("JACK: "));
    // The two libraries number their APIs differently: 8 is DirectSound for RtAudio but ALSA for
    // PortAudio. That is why there are two functions, and a number must go to the one of its own
    // library.
    EXPECT_EQ(DeviceInfo::driverKindOfPortAudioHostApi(13), DeviceInfo::Wasapi);
    EXPECT_EQ(DeviceInfo::driverKindOfPortAudioHostApi(5), DeviceInfo::CoreAudio);
    EXPECT_EQ(DeviceInfo::driverKindOfRtAudioApi(8), DeviceInfo::DirectSound);
    EXPECT_EQ(DeviceInfo::driverKindOfRtAudioApi(7), DeviceInfo::Other);
    // Card 12 plus one; the two digits check that the whole number is read and not just its first
    // digit.
    EXPECT_EQ(DeviceInfo::alsaCardIdFromName(QStringLiteral("USB (hw:12,0)")), 13u);
    EXPECT_EQ(DeviceInfo::alsaCardIdFromName(QStringLiteral("pulse")), 0u);
}

// Devices are stored by name, so two equal names would make the later one impossible to find
// again. Repeats get a number that no other listed device uses.
TEST(DeviceListsTest, OutputsOfOneNameStayDistinctAndEachCanBeStored)
{
    FakeAudioDeviceHost host;
    host.addPortAudio("USB Audio (hw:2,0)", alsa, 0, 2);
    host.addPortAudio("USB Audio (hw:2,0)", alsa, 0, 2);
    host.addPortAudio("USB Audio (hw:2,0) (2)", alsa, 0, 2);
    host.addPortAudio("USB Audio (hw:2,0)", alsa, 0, 2);
    DeviceOptionsManager options;
    options.audioApi = 0;
    options.rescanDevices(false);
    const QStringList listed = names(options.getOutputDevices());
    // The second device cannot become "(2)", because the third really has that name, so it takes
    // "(3)". The third keeps its own name and the fourth takes the next free number, "(4)".
    EXPECT_EQ(listed, (QStringList{"USB Audio (hw:2,0)", "USB Audio (hw:2,0) (3)", "USB Audio (hw:2,0) (2)",
                                   "USB Audio (hw:2,0) (4)"}));
    for (int row = 0; row < listed.size(); ++row)
    {
        // Selecting a row also stores its name, which is all the rescan below has to go by.
        options.selectOutputDevice(row);
        EXPECT_EQ(options.outputDeviceIndex, row);
        // The stored name finds the same device after a rescan.
        options.rescanDevices(false);
        EXPECT_EQ(options.outputDeviceIndex, row) << listed[row].toStdString();
    }
}
