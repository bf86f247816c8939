// The device options record: its "DeviceOptions" element (exact text, round
// trip, the rules for bad and missing values), devices chosen by name with
// their fallbacks, the selection accessors and the volume mapping.
#include "FakeAudioDeviceHost.h"

#include "devices/DeviceInfo.h"
#include "devices/DeviceInfoPortAudio.h"
#include "devices/DeviceOptionsManager.h"
#include "foundation/FileUtils.h"
#include "settings/SettingsGlobals.h"
#include "support/TestLocale.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// PortAudio's host API type numbers, which outputPortAudioDevice also hands back through its
// pointer.
constexpr int deviceOptionsManagerAlsa = 8;
constexpr int deviceOptionsManagerJack = 12;

// Two outputs, two inputs on ALSA, one duplex JACK device and one device of
// a host API that is not listed.
void addStandardDevices(FakeAudioDeviceHost& host)
{
    // Tests pick devices by the rows that result from this order. Inputs: 0 HDA, 1 pulse, 2
    // default, 3 system, then the tone generator. Outputs: the same first four, then HDMI as row
    // 4, whose PortAudio index is 5 because the unlisted OSS device lies between. Add new devices
    // at the end, or the rows shift.
    host.addPortAudio("HDA Intel PCH: ALC892 Analog (hw:0,0)", deviceOptionsManagerAlsa, 2, 2);
    host.addPortAudio("pulse", deviceOptionsManagerAlsa, 32, 32);
    host.addPortAudio("default", deviceOptionsManagerAlsa, 32, 32);
    host.addPortAudio("system", deviceOptionsManagerJack, 2, 2);
    host.addPortAudio("OSS /dev/dsp", 7, 2, 2);
    host.addPortAudio("HDMI 0 (hw:1,3)", deviceOptionsManagerAlsa, 0, 8);
}

// The text includes the XML declaration, so it can be compared with a whole document as well as
// searched for one attribute.
std::string elementText(const DeviceOptionsManager& options)
{
    std::string text;
    options.saveToString(text);
    return text;
}

std::string withAttribute(const std::string& attributes)
{
    // The attributes go in unescaped, so the caller must supply valid XML. The element has no XML
    // declaration in front, and loading has to accept that.
    return "<DeviceOptions " + attributes + "/>";
}
}

// The text is the stored format. A renamed attribute would no longer be found in files already
// saved, so a failure here calls for care before the expected text is changed.
TEST(DeviceOptionsManagerTest, WritesTheTwentyAttributesInOrder)
{
    FakeAudioDeviceHost host;
    DeviceOptionsManager options;
    // A name outside ASCII must come out as plain UTF-8 and not as a character reference.
    options.inputDeviceName = QString::fromUtf8("Mikrofon \xc3\xa4");
    options.outputDeviceName = QStringLiteral("default");
    options.signalOutDeviceName = QStringLiteral("pulse");
    options.midiOutDeviceName = "Internal software synthesizer";
    options.midiInDeviceName = "no MIDI input";
    // A quarter is exact in binary, so the expected digits do not depend on rounding.
    options.playbackVolume = 0.25f;
    // Given without a trailing slash; the setter adds it, as the expected text shows.
    options.setRecordingTempFolder("/var/tmp/rec");
    // Fields not set above show the constructor's values, which differ in places from those a load
    // puts in for missing attributes: here the API is 1 and the channel format 0, while a load of
    // the built-in defaults gives 0 and 1.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<DeviceOptions inputDevice=\"Mikrofon \xc3\xa4\" inputSamplingRate2=\"44100\" inputBitDepthType=\"0\" "
        "inputChannelFormat3=\"0\" inputBuffers=\"4\" inputLatencyOSX=\"17\" outputLatency=\"100\" "
        "midiVelocity=\"100\" playbackVolume=\"0.25\" audioAPI=\"1\" enableWASAPI=\"false\" "
        "waveGeneratorSamplingRate2=\"44100\" waveGeneratorLatency=\"80\" outputDevice=\"default\" "
        "signalOutDevice=\"pulse\" midiOutDevice3=\"Internal software synthesizer\" midiInDevice=\"no MIDI input\" "
        "midiOutInstrument=\"0\" tonePlayerInstrument=\"92\" recordingTempFolder=\"/var/tmp/rec/\"/>";
    EXPECT_EQ(elementText(options), expected);
}

// Leaving the attribute out means that settings carried to another machine or account do not name
// a temporary folder that may not exist there.
TEST(DeviceOptionsManagerTest, WritesTheTemporaryFolderOnlyWhenItIsNotTheSystemOne)
{
    FakeAudioDeviceHost host;
    DeviceOptionsManager options;
    EXPECT_EQ(elementText(options).find("recordingTempFolder"), std::string::npos);
    // The same folder written without the trailing slash is still the same.
    std::string systemFolder = getTempFolder();
    // Relies on getTempFolder ending in a slash; this strips it to get the second spelling of the
    // same folder.
    systemFolder.pop_back();
    // Written straight to the field, because setRecordingTempFolder would put the slash back and
    // the comparison would have nothing to even out.
    options.recordingTempFolder = systemFolder;
    EXPECT_EQ(elementText(options).find("recordingTempFolder"), std::string::npos);
    options.setRecordingTempFolder("/srv/recordings");
    EXPECT_NE(elementText(options).find("recordingTempFolder=\"/srv/recordings/\""), std::string::npos);
    // The program's own subfolder is derived from the chosen folder and ends in a slash too, so
    // file names can be appended directly.
    EXPECT_EQ(options.recordingTempSubfolder(), "/srv/recordings/talvik-svl-Temp/");
}

// The values differ from the constructor's, so a setting lost on the way shows up as its default
// instead of passing by chance.
TEST(DeviceOptionsManagerTest, RoundTripKeepsEverySettingAndTheDecimalPoint)
{
    FakeAudioDeviceHost host;
    addStandardDevices(host);
    host.midiOut = {"Port A", "Port B"};
    host.midiIn = {"Keys"};
    DeviceOptionsManager written;
    written.audioApi = 0;
    written.enableWASAPI = true;
    // Must come before the select calls, which take rows of the lists this fills.
    written.rescanDevices(false);
    written.setInputDeviceIndex(1);
    written.selectOutputDevice(2);
    written.selectSignalOutDevice(1);
    // Rows 0 and 1 are the program's own entries, so the second scripted port is row 3.
    written.selectMidiOutDevice(3);
    written.selectMidiInDevice(1);
    written.setInputFormat(48000, 4, 2);
    written.inputBuffers = 6;
    written.inputLatencyMs = 23;
    written.outputLatencyMs = 150;
    written.midiVelocity = 90;
    written.playbackVolume = 0.75f;
    written.generatorSampleRate = 22050;
    written.generatorLatencyMs = 60;
    // A negative instrument number is a value to be kept, not an error to be corrected.
    written.midiOutInstrument = -1;
    written.tonePlayerInstrument = 5;
    written.setRecordingTempFolder("/srv/rec");

    std::string text;
    {
        // With a decimal comma in the process locale, C-style number formatting would write 0,75.
        // The braces restore the locale before the checks.
        ScopedProcessLocale comma(commaDecimalLocaleName());
        REQUIRE_COMMA_DECIMAL_LOCALE(comma);
        text = elementText(written);
    }
    EXPECT_NE(text.find("playbackVolume=\"0.75\""), std::string::npos);

    DeviceOptionsManager read;
    {
        ScopedProcessLocale comma(commaDecimalLocaleName());
        REQUIRE_COMMA_DECIMAL_LOCALE(comma);
        // The reader gets the same treatment, as parsing 0.75 under a comma locale can stop at the
        // point and yield 0. No rescan follows: loading fills the device lists itself, as the
        // indices checked below show.
        ASSERT_TRUE(read.loadFromString(text.c_str()));
    }
    EXPECT_EQ(read.audioApi, 0);
    EXPECT_TRUE(read.enableWASAPI);
    EXPECT_EQ(read.inputDeviceName, QStringLiteral("pulse"));
    EXPECT_EQ(read.inputDeviceIndex, 1);
    EXPECT_EQ(read.outputDeviceName, QStringLiteral("default"));
    EXPECT_EQ(read.outputDeviceIndex, 2);
    EXPECT_EQ(read.signalOutDeviceName, QStringLiteral("pulse"));
    EXPECT_EQ(read.midiOutDeviceName, "Port B");
    EXPECT_EQ(read.midiOutDeviceIndex, 3);
    EXPECT_EQ(read.midiInDeviceName, "Keys");
    EXPECT_EQ(read.midiInDeviceIndex, 1);
    EXPECT_EQ(read.inputSampleRate(), 48000);
    EXPECT_EQ(read.inputChannelFormat(), 4);
    EXPECT_EQ(read.inputBitDepthType(), 2);
    EXPECT_EQ(read.inputBuffers, 6);
    EXPECT_EQ(read.inputLatencyMs, 23);
    EXPECT_EQ(read.outputLatencyMs, 150);
    EXPECT_EQ(read.midiVelocity, 90);
    EXPECT_FLOAT_EQ(read.playbackVolume, 0.75f);
    EXPECT_EQ(read.generatorSampleRate, 22050);
    EXPECT_EQ(read.generatorLatencyMs, 60);
    EXPECT_EQ(read.midiOutInstrument, -1);
    EXPECT_EQ(read.tonePlayerInstrument, 5);
    EXPECT_EQ(read.getRecordingTempFolder(), "/srv/rec/");
    // Writing the loaded settings again must give identical text, which also covers an attribute
    // that someone adds without a check of its own above.
    EXPECT_EQ(elementText(read), text);
}

// Each row: the attributes read as the built-in defaults, the field and the
// value expected; the fault each would catch is a bad value taken as it is.
TEST(DeviceOptionsManagerTest, BadEnumeratedAndRateValuesBecomeDefaults)
{
    FakeAudioDeviceHost host;
    struct Case
    {
        const char* attributes;
        // A pointer to member lets one table cover several int fields; the last line of the loop
        // applies it to the manager of that row.
        int DeviceOptionsManager::*field;
        // Rates must be one of the four standard ones, so 32000 and 96000 become 44100 although
        // real devices use them. Channel format 5 is kept while 9 and an empty value become 1.
        int expected;
    } cases[] = {
        {"inputChannelFormat3=\"9\"", &DeviceOptionsManager::inputChannelFormatValue, 1},
        {"inputChannelFormat3=\"\"", &DeviceOptionsManager::inputChannelFormatValue, 1},
        {"inputChannelFormat3=\"5\"", &DeviceOptionsManager::inputChannelFormatValue, 5},
        {"inputBitDepthType=\"-1\"", &DeviceOptionsManager::inputBitDepth, 0},
        {"inputBitDepthType=\"2\"", &DeviceOptionsManager::inputBitDepth, 2},
        {"audioAPI=\"\"", &DeviceOptionsManager::audioApi, 0},
        {"audioAPI=\"3\"", &DeviceOptionsManager::audioApi, 0},
        {"audioAPI=\"2\"", &DeviceOptionsManager::audioApi, 2},
        {"inputSamplingRate2=\"96000\"", &DeviceOptionsManager::inputSampleRateHz, 44100},
        {"inputSamplingRate2=\"32000\"", &DeviceOptionsManager::inputSampleRateHz, 44100},
        {"inputSamplingRate2=\"22050\"", &DeviceOptionsManager::inputSampleRateHz, 22050},
        {"waveGeneratorSamplingRate2=\"8000\"", &DeviceOptionsManager::generatorSampleRate, 44100},
        {"waveGeneratorSamplingRate2=\"48000\"", &DeviceOptionsManager::generatorSampleRate, 48000},
    };
    for (const Case& row : cases)
    {
        DeviceOptionsManager options;
        // Neither 3 nor the bit depth 1 below is a default, so a result of 1 or 0 proves that the
        // load put it there and did not just leave the old value.
        options.inputChannelFormatValue = 3;
        options.inputBitDepth = 1;
        // A bad value does not make the load fail; it is replaced and the rest of the element
        // still counts.
        ASSERT_TRUE(options.loadFromString(withAttribute(row.attributes).c_str())) << row.attributes;
        EXPECT_EQ(options.*(row.field), row.expected) << row.attributes;
    }
}

// The same gap in a file is treated in two ways. In the built-in defaults it is filled with a
// fixed value; in the user's file, read on top of them, it leaves what is already set.
TEST(DeviceOptionsManagerTest, MissingApiIsPortAudioForDefaultsAndKeptForTheUsersFile)
{
    FakeAudioDeviceHost host;
    DeviceOptionsManager options;
    // The constructor starts with RtAudio, so the 0 after the load comes from the missing
    // attribute.
    ASSERT_EQ(options.audioApi, 1);
    ASSERT_TRUE(options.loadFromString("<DeviceOptions inputLatencyOSX=\"30\"/>"));
    EXPECT_EQ(options.audioApi, 0);
    // Missing enumerated values: defaults while the built-in file is read.
    EXPECT_EQ(options.inputChannelFormatValue, 1);
    EXPECT_EQ(options.inputLatencyMs, 30);

    options.audioApi = 1;
    options.inputChannelFormatValue = 3;
    options.inputBitDepth = 2;
    {
        // Marks the load as that of the user's file for as long as it exists, hence the braces: a
        // load after them would follow the rules for defaults again.
        LoadingUserSettingsScope user;
        ASSERT_TRUE(options.loadFromString("<DeviceOptions outputLatency=\"70\"/>"));
    }
    EXPECT_EQ(options.audioApi, 1);
    EXPECT_EQ(options.inputChannelFormatValue, 3);
    EXPECT_EQ(options.inputBitDepth, 2);
    // Still the 30 of the first load, so the second one changed only the attribute it contains.
    EXPECT_EQ(options.inputLatencyMs, 30);
    EXPECT_EQ(options.outputLatencyMs, 70);
}

TEST(DeviceOptionsManagerTest, AbsentInputKeepsItsNameAndIsFoundAgainWhenItReturns)
{
    FakeAudioDeviceHost host;
    addStandardDevices(host);
    DeviceOptionsManager options;
    ASSERT_TRUE(options.loadFromString(
        withAttribute("audioAPI=\"0\" inputDevice=\"USB Mic (hw:2,0)\" outputDevice=\"Gone\"").c_str()));
    // The selection falls back to the first device while the name stays as loaded, so index and
    // name disagree here on purpose. Code that needs the device in use must ask for the selection
    // and not read inputDeviceName.
    EXPECT_EQ(options.inputDeviceIndex, 0);
    EXPECT_EQ(options.inputDeviceName, QStringLiteral("USB Mic (hw:2,0)"));
    EXPECT_EQ(options.selectedInputName(), QStringLiteral("HDA Intel PCH: ALC892 Analog (hw:0,0)"));
    EXPECT_EQ(options.outputDeviceIndex, 0);
    EXPECT_EQ(options.outputDeviceName, QStringLiteral("Gone"));

    // Appended after the six standard devices, so its PortAudio index is 6. With OSS and HDMI not
    // among the inputs, its row there is 4.
    host.addPortAudio("USB Mic (hw:2,0)", deviceOptionsManagerAlsa, 1, 0);
    // Has to be forced: PortAudio sees new hardware only when it is started again.
    options.rescanDevices(true);
    ASSERT_NE(options.selectedInputDevice(), nullptr);
    EXPECT_EQ(options.selectedInputDevice()->name, QStringLiteral("USB Mic (hw:2,0)"));
    // Card 2 of "hw:2,0" plus one, since 0 stands for no card.
    EXPECT_EQ(options.selectedInputDevice()->platformDeviceId, 3u);
    EXPECT_EQ(options.selectedInputPortAudioIndex(), 6);
}

// Unlike the input and the main output, these three take over the fallback's name. The stored name
// is gone after the load, and a device that returns is not chosen again by itself.
TEST(DeviceOptionsManagerTest, AbsentSignalOutAndMidiPortsAreReplacedByTheirFallbacks)
{
    FakeAudioDeviceHost host;
    addStandardDevices(host);
    host.midiOut = {"Port A"};
    host.midiIn = {"Keys"};
    DeviceOptionsManager options;
    ASSERT_TRUE(options.loadFromString(withAttribute("audioAPI=\"0\" signalOutDevice=\"Gone\" "
                                                     "midiOutDevice3=\"Old synth\" midiInDevice=\"Old keys\"")
                                           .c_str()));
    EXPECT_EQ(options.signalOutDeviceIndex, 0);
    EXPECT_EQ(options.signalOutDeviceName, QStringLiteral("HDA Intel PCH: ALC892 Analog (hw:0,0)"));
    // A missing output port falls back to the synthesizer, so playback stays audible, whereas a
    // missing input port falls back to none.
    EXPECT_EQ(options.midiOutDeviceIndex, 1);
    EXPECT_EQ(options.midiOutDeviceName, "Internal software synthesizer");
    EXPECT_EQ(options.midiInDeviceIndex, 0);
    EXPECT_EQ(options.midiInDeviceName, "no MIDI input");
}

// The program's own entries of the device lists are stored in English and
// found again from English and from the German or Polish name an earlier
// build stored: "no MIDI output" chosen under German must not become the
// synthesizer (the fallback) under English.
TEST(DeviceOptionsManagerTest, TheProgramsOwnEntriesAreFoundUnderAnyLanguage)
{
    FakeAudioDeviceHost host;
    addStandardDevices(host);
    host.midiOut = {"Port A"};
    host.midiIn = {"Keys"};
    const struct
    {
        const char* stored;
        const char* attribute;
        // For the input row this is -1 and is not compared; the selected device's name is checked
        // instead.
        int index; // in its list (inputs: found by name)
        // The English name, or the port's own, which the next save must write. In the Polish row
        // the literal is split after its second escape, because a hex escape runs on over hex
        // digits and would swallow the "c" that follows.
        const char* storedAgain;
    } cases[] = {
        {"no MIDI output", "midiOutDevice3", 0, "no MIDI output"},
        {"kein MIDI-Ausgang", "midiOutDevice3", 0, "no MIDI output"},
        {"brak wyj\xc5\x9b" "cia MIDI", "midiOutDevice3", 0, "no MIDI output"},
        {"Interner Software-Synthesizer", "midiOutDevice3", 1, "Internal software synthesizer"},
        {"Port A", "midiOutDevice3", 2, "Port A"},
        {"kein MIDI-Eingang", "midiInDevice", 0, "no MIDI input"},
        {"Keys", "midiInDevice", 1, "Keys"},
        {"Tongenerator", "inputDevice", -1, "Tone Generator"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        DeviceOptionsManager options;
        ASSERT_TRUE(options.loadFromString(
            withAttribute("audioAPI=\"0\" " + std::string(c.attribute) + "=\"" + c.stored + "\"").c_str()));
        const std::string attribute = c.attribute;
        // An entry can be right in the text and still have the wrong row, or the reverse, so the
        // selection is checked here and the saved text below.
        if (attribute == "midiOutDevice3")
            EXPECT_EQ(options.midiOutDeviceIndex, c.index);
        else if (attribute == "midiInDevice")
            EXPECT_EQ(options.midiInDeviceIndex, c.index);
        else if (const DeviceInfo* input = options.selectedInputDevice())
            EXPECT_EQ(input->name.toStdString(), c.storedAgain);
        else
            ADD_FAILURE() << "no input selected";
        // Saving turns a German or Polish name into the English one, so the translated spellings
        // disappear from a file once it is written again.
        const std::string written = elementText(options);
        EXPECT_NE(written.find(attribute + "=\"" + c.storedAgain + "\""), std::string::npos) << written;
    }
}

TEST(DeviceOptionsManagerTest, SelectionAccessorsAnswerNoneOutOfRange)
{
    FakeAudioDeviceHost host;
    DeviceOptionsManager options;
    options.audioApi = 0;
    options.rescanDevices(false);
    // Only the tone-generator input, no outputs.
    ASSERT_EQ(options.getInputDevices().size(), 1u);
    // An arbitrary marker: it must still be there after the failed calls, so callers see the host
    // API change only along with a valid device.
    int hostApi = 77;
    EXPECT_EQ(options.outputPortAudioDevice(&hostApi, 0), -1);
    EXPECT_EQ(options.outputPortAudioDevice(&hostApi, 1), -1);
    EXPECT_EQ(hostApi, 77);
    EXPECT_EQ(options.selectedOutputDevice(), nullptr);
    EXPECT_EQ(options.outputDeviceCount(), 0);

    // Beyond the list: the setter clears the name and goes to row 0 instead of keeping an index
    // that points nowhere.
    options.setInputDeviceIndex(5);
    EXPECT_TRUE(options.inputDeviceName.isEmpty());
    EXPECT_EQ(options.inputDeviceIndex, 0);
    // Row 0 is the pseudo input here, and choosing by row accepts it. Falling back by name does
    // not: there a lone generator leaves nothing selected.
    EXPECT_TRUE(options.isGeneratorInputSelected());
    // This 0 is the generator's placeholder and not a device number. Check
    // isGeneratorInputSelected before handing it to PortAudio.
    EXPECT_EQ(options.selectedInputPortAudioIndex(), 0);
    EXPECT_EQ(options.generatorInputIndex(), 0);
    // A direct write skips the setter's range check, so each accessor has to deal with a stale
    // index by itself.
    options.inputDeviceIndex = 4;
    EXPECT_EQ(options.selectedInputDevice(), nullptr);
    // Answers 0 even though no device is selected, so a row of 0 is no proof that there is one;
    // selectedInputDevice tells.
    EXPECT_EQ(options.selectedInputIndex(), 0);
    EXPECT_TRUE(options.selectedInputName().isEmpty());
    EXPECT_EQ(options.selectedInputPortAudioIndex(), -1);
    EXPECT_FALSE(options.isGeneratorInputSelected());
}

// Role 0 is the main output and role 1 the signal output. They are chosen separately and may lie
// on different host APIs, so the type is returned along with the index.
TEST(DeviceOptionsManagerTest, OutputDeviceForEachRole)
{
    FakeAudioDeviceHost host;
    addStandardDevices(host);
    DeviceOptionsManager options;
    options.audioApi = 0;
    options.rescanDevices(false);
    options.selectOutputDevice(2);
    options.selectSignalOutDevice(3);
    int hostApi = 0;
    // Row and PortAudio index agree for rows 0 to 3 because the unlisted OSS device comes after
    // them; for row 4 the index would be 5.
    EXPECT_EQ(options.outputPortAudioDevice(&hostApi, 0), 2);
    EXPECT_EQ(hostApi, deviceOptionsManagerAlsa);
    EXPECT_EQ(options.outputPortAudioDevice(&hostApi, 1), 3);
    EXPECT_EQ(hostApi, deviceOptionsManagerJack);
}

TEST(DeviceOptionsManagerTest, RowsAndChannelFormatsForADevice)
{
    DeviceOptionsManager options;
    EXPECT_EQ(DeviceOptionsManager::standardSampleRates(), (std::vector<int>{11025, 22050, 44100, 48000}));
    options.setGeneratorSampleRateRow(3);
    EXPECT_EQ(options.generatorSampleRate, 48000);
    EXPECT_EQ(options.generatorSampleRateRow(), 3);
    // One past the last row gives the default of 44100, not the nearest row.
    options.setGeneratorSampleRateRow(4);
    EXPECT_EQ(options.generatorSampleRate, 44100);
    // Input rows count within the rates the device supports, not the standard ones: row 1 means
    // 48000 here, where the standard list would give 22050.
    options.supportedSampleRates = {22050, 48000};
    options.setInputSampleRateRow(1);
    EXPECT_EQ(options.inputSampleRate(), 48000);
    EXPECT_EQ(options.sampleRateRow(), 1);
    // The default of 44100 is not among the two supported rates, so the row falls back to 0. Rate
    // and displayed row can therefore differ until the format is negotiated.
    options.setInputSampleRateRow(-1);
    EXPECT_EQ(options.inputSampleRate(), 44100);
    EXPECT_EQ(options.sampleRateRow(), 0);

    struct Case
    {
        int channels;
        int current;
        std::vector<int> formats;
        // The row to show for the current format. Formats 4 and 5 are not offered but map to rows
        // 1 and 2, those of formats 2 and 3. Another format not in the list gives row 0.
        int row;
    } cases[] = {
        {0, 1, {}, 0},        {1, 1, {0}, 0},          {2, 1, {1, 2, 3}, 0}, {2, 5, {1, 2, 3}, 2},
        {8, 4, {1, 2, 3}, 1}, {2, 0, {1, 2, 3}, 0},
    };
    for (const Case& row : cases)
    {
        // Starts with junk in both results, so a call that appends to the list or leaves the row
        // unset is caught, also for a device without channels.
        std::vector<int> formats{9};
        int shown = -1;
        DeviceOptionsManager::channelFormatsFor(row.channels, row.current, formats, shown);
        EXPECT_EQ(formats, row.formats) << row.channels << " " << row.current;
        EXPECT_EQ(shown, row.row) << row.channels << " " << row.current;
    }
    // Formats 2 and 3 count as one channel, although they are offered only for devices with at
    // least two.
    const int counts[] = {1, 2, 1, 1, 2, 2, 2};
    for (int format = 0; format < 7; ++format)
        EXPECT_EQ(channelCountOfFormat(format), counts[format]) << format;
}

TEST(DeviceOptionsManagerTest, PlaybackGainAndNames)
{
    DeviceOptionsManager options;
    options.playbackVolume = 0.0f;
    EXPECT_NEAR(options.playbackGain(), 0.0f, 1e-6f);
    options.playbackVolume = 0.5f;
    // The volume is not used as a plain factor: half way gives a gain of about 0.23 instead of
    // 0.5, while both ends stay at 0 and 1.
    EXPECT_NEAR(options.playbackGain(), 0.2317f, 1e-3f);
    options.playbackVolume = 1.0f;
    EXPECT_NEAR(options.playbackGain(), 1.0f, 1e-6f);
    // The highest MIDI velocity, so the factor reaches its full value of 1 here.
    options.midiVelocity = 127;
    EXPECT_FLOAT_EQ(options.midiVelocityFactor(), 1.0f);
    const char* names[] = {"PortAudio", "RtAudio", "Qt"};
    for (int api = 0; api < 3; ++api)
    {
        options.setAudioApi(api);
        EXPECT_EQ(options.apiName(), QString::fromLatin1(names[api]));
    }
    EXPECT_EQ(options.getRootElementName(), "DeviceOptions");
}

TEST(DeviceOptionsManagerTest, CopyTakesSettingsAndMidiListsButNotTheAudioDevices)
{
    FakeAudioDeviceHost host;
    addStandardDevices(host);
    host.midiOut = {"Port A"};
    DeviceOptionsManager original;
    original.audioApi = 0;
    original.rescanDevices(false);
    original.setInputDeviceIndex(1);
    original.supportedSampleRates = {48000};
    original.outputLatencyMs = 42;

    // False means no rescan: the copy has the names and settings but no audio devices, so it can
    // be saved, while looking up a selected device needs a rescan first.
    DeviceOptionsManager copy(original, false);
    EXPECT_TRUE(copy.getInputDevices().empty());
    EXPECT_TRUE(copy.getOutputDevices().empty());
    EXPECT_EQ(copy.inputDeviceName, QStringLiteral("pulse"));
    // The probed rates come along although they are not part of the saved element, so the text
    // comparison below would not notice their loss.
    EXPECT_EQ(copy.getSupportedSampleRates(), std::vector<int>{48000});
    EXPECT_EQ(copy.getMidiOutDevices(), original.getMidiOutDevices());
    EXPECT_EQ(copy.outputLatencyMs, 42);
    EXPECT_EQ(elementText(copy), elementText(original));

    // True fills the copy's own lists and finds the input again by its name, not by a pointer into
    // the original's list.
    DeviceOptionsManager rescanned(original, true);
    ASSERT_NE(rescanned.selectedInputDevice(), nullptr);
    EXPECT_EQ(rescanned.selectedInputDevice()->name, QStringLiteral("pulse"));
}
