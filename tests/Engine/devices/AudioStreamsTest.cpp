// Players, recorders and their factories without a sound device: which class
// each API gets, the missing-device messages (58 on every start, 59 once
// until cleared, never when silent), the stop reason that silences the end
// notification, and the RtAudio recorder's format check.
#include "FakeAudioDeviceHost.h"

#include "audio/WaveFormat.h"
#include "devices/AudioStreamFactories.h"
#include "devices/DeviceInfoRtAudio.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/PlayerSource.h"
#include "devices/PortAudioPlayer.h"
#include "devices/PortAudioRecorder.h"
#include "devices/RtAudioRecorder.h"
#include "foundation/Log.h"
#include "foundation/LogAppBase.h"
#include "foundation/StringTable.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Turns each text id into a text with its number, so a test can recognise a message: id 58 reads
// "text 58".
class MessageTable : public StringTable
{
public:
    void getStdString(StringID id, std::string& out) override { out = getString(id).toStdString(); }
    // The further arguments are ignored, which keeps the text the same whatever values a message
    // is formatted with.
    void formatStdString(StringID id, std::string& out, ...) override { getStdString(id, out); }
    std::string translate(const std::string& name) override { return name; }
    QString& getText(StringID id, QString& out) override { return out = getString(id); }
    QString getString(StringID id) override { return QStringLiteral("text %1").arg(int(id)); }
    void retranslate() override {}
};

// Collects messages in the order they are shown instead of displaying them.
class ShownMessages : public Logger::AppBase
{
public:
    std::string loadString(int) override { return {}; }
    void showMessage(const char* text, int) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// Registers a string table and a message display for one test.
class MessageCapture
{
public:
    MessageCapture()
    {
        Logger::setAppBase(&display);
        // This flag is global and outlives a test. Left set by an earlier one, it would hold back
        // message 59.
        noInputDeviceReported = false;
    }
    // The logger was given the address of a member, so it must be detached before that member is
    // destroyed.
    ~MessageCapture() { Logger::setAppBase(nullptr); }
    // Counts exact matches only; each comparison adds 0 or 1.
    int count(const std::string& text) const
    {
        int n = 0;
        for (const std::string& shown : display.shown)
            n += shown == text;
        return n;
    }
    MessageTable table;
    ShownMessages display;
};

// Plays nothing: answers the format it is given (null = cannot play) and
// records its end notifications.
class ScriptedSource : public PlayerSource
{
public:
    const WaveFormat* format() override { return formatToGive; }
    int latencyMs() override { return 50; }
    void playbackFinished(int reason) override { finishedReasons.push_back(reason); }

    const WaveFormat* formatToGive = nullptr;
    std::vector<int> finishedReasons;
};

// One PortAudio output at index 0 (never opened by these tests).
class OneOutput : public DeviceOptionsManagerBase
{
public:
    bool isGeneratorInputSelected() override { return false; }
    int inputChannelFormat() override { return 0; }
    int inputBitDepthType() override { return 0; }
    int inputSampleRate() override { return 44100; }
    int inputChannelCount() override { return 1; }
    DeviceInfo* selectedInputDevice() override { return input.get(); }
    DeviceInfo* selectedOutputDevice() override { return nullptr; }
    int outputDeviceCount() override { return outputs; }
    int outputPortAudioDevice(int* hostApiTypeOut, int) override
    {
        if (hostApiTypeOut)
            *hostApiTypeOut = 8;
        // The requested index is ignored: the answer is device 0 while an output is listed and -1
        // for none.
        return outputs > 0 ? 0 : -1;
    }
    int outputs = 1;
    // Stays null, meaning no input is selected, until a test installs a device.
    std::unique_ptr<DeviceInfo> input;
};
}

// The player is the PortAudio class for all three APIs; only the recorder differs, with API 1
// leading to RtAudio.
TEST(AudioStreamsTest, FactoriesChooseTheClassByApi)
{
    FakeAudioDeviceHost host;
    host.addPortAudio("default", 8, 2, 2);
    for (int api = 0; api < 3; ++api)
    {
        DeviceOptionsManager options;
        options.audioApi = api;
        options.rescanDevices(false);
        // APIs 0 and 1 get an explicit input; for API 2 the choice left by the rescan stands.
        if (api != 2)
            options.setInputDeviceIndex(0);
        std::unique_ptr<PlayerBase> player(createPlayer(&options, nullptr, 0));
        EXPECT_NE(dynamic_cast<PortAudioPlayer*>(player.get()), nullptr) << api;
        std::unique_ptr<RecorderBase> recorder(createRecorder(&options, nullptr));
        if (api == 1)
        {
            // With no RtAudio device only the tone generator is listed.
            EXPECT_EQ(recorder, nullptr);
            // Written straight to the field, since no such device is listed. It only has to differ
            // from the tone generator's entry: the recorder class is chosen without opening a
            // device.
            options.inputDeviceIndex = 5;
            recorder.reset(createRecorder(&options, nullptr));
            EXPECT_NE(dynamic_cast<RtAudioRecorder*>(recorder.get()), nullptr);
        }
        else
        {
            EXPECT_NE(dynamic_cast<PortAudioRecorder*>(recorder.get()), nullptr) << api;
        }
    }
}

TEST(AudioStreamsTest, GeneratorInputUsesTheInstalledMaker)
{
    FakeAudioDeviceHost host;
    DeviceOptionsManager options;
    options.audioApi = 0;
    // Chosen by name: the pseudo input is never the fallback for a missing
    // device.
    options.inputDeviceName = QStringLiteral("Tone Generator");
    options.rescanDevices(false);
    ASSERT_TRUE(options.isGeneratorInputSelected());
    // Without an installed maker the generator input yields no recorder.
    EXPECT_EQ(createRecorder(&options, nullptr), nullptr);
    // Any distinct address will do, because the maker below only stores the pointer for the
    // comparison and never looks behind it.
    ToneGeneratorContext* passed = reinterpret_cast<ToneGeneratorContext*>(&options);
    ToneGeneratorContext* seen = nullptr;
    setToneGeneratorRecorderMaker([&](DeviceOptionsManager* deviceOptions, ToneGeneratorContext* context) {
        seen = context;
        return new PortAudioRecorder(deviceOptions);
    });
    std::unique_ptr<RecorderBase> recorder(createRecorder(&options, passed));
    // The maker captures the local variable seen by reference and would otherwise stay installed
    // after this test has ended.
    setToneGeneratorRecorderMaker(nullptr);
    EXPECT_NE(recorder, nullptr);
    EXPECT_EQ(seen, passed);
}

TEST(AudioStreamsTest, PlayerThatNeverStartedIsIdleAtOnce)
{
    OneOutput options;
    PortAudioPlayer player(&options, nullptr, 0);
    QElapsedTimer clock;
    clock.start();
    // Nothing was started, so there is no end to wait for; the bound of 50 ms catches a wait that
    // runs into a timeout.
    EXPECT_TRUE(player.waitUntilStopped());
    EXPECT_LT(clock.elapsed(), 50);
    EXPECT_FALSE(player.isPlaying(true));
    EXPECT_TRUE(player.shouldContinue());
}

TEST(AudioStreamsTest, SourceWithoutFormatOpensNothing)
{
    MessageCapture capture;
    OneOutput options;
    ScriptedSource source;
    QMutex mutex;
    PortAudioPlayer player(&options, &mutex, 0);
    player.setSource(&source);
    player.startPlayback();
    EXPECT_FALSE(player.isPlaying(true));
    // A source that cannot play is no device failure, so no message appears.
    EXPECT_TRUE(capture.display.shown.empty());
    // The player mutex is free again.
    EXPECT_TRUE(mutex.tryLock());
    // The successful tryLock took the mutex, and a QMutex must not be destroyed while locked.
    mutex.unlock();
}

TEST(AudioStreamsTest, EmptyOutputListShowsMessage58OnEveryStart)
{
    MessageCapture capture;
    OneOutput options;
    options.outputs = 0;
    ScriptedSource source;
    WaveFormat format(1, 44100, 32);
    // With a valid format the start gets as far as looking for a device; with null it would end
    // earlier and silently, as in the test above.
    source.formatToGive = &format;
    PortAudioPlayer player(&options, nullptr, 0);
    player.setSource(&source);
    player.startPlayback();
    player.startPlayback();
    // Each start reports again, unlike the missing input, which is reported once until its flag is
    // cleared.
    EXPECT_EQ(capture.count("text 58"), 2);
    EXPECT_FALSE(player.isPlaying(false));
}

TEST(AudioStreamsTest, StopReasonTwoSilencesTheEndNotification)
{
    OneOutput options;
    ScriptedSource source;
    PortAudioPlayer player(&options, nullptr, 0);
    // Without a source there is nobody to notify, and the call must simply return.
    player.finishedCallback();
    player.setSource(&source);
    for (int reason : {0, 1, 2})
    {
        player.setStopReason(reason);
        player.finishedCallback();
    }
    // Reasons 0 and 1 reach the source in order, while 2 leaves no entry.
    EXPECT_EQ(source.finishedReasons, (std::vector<int>{0, 1}));
}

TEST(AudioStreamsTest, MissingInputShowsMessage59OnceUntilCleared)
{
    MessageCapture capture;
    FakeAudioDeviceHost host;
    DeviceOptionsManager options;
    // API 2 gives an empty input list here, whereas API 1 would still list the tone generator.
    options.audioApi = 2;
    options.rescanDevices(false);
    ASSERT_TRUE(options.getInputDevices().empty());

    PortAudioRecorder portAudio(&options);
    RtAudioRecorder rtAudio(&options);
    EXPECT_FALSE(portAudio.startRecording());
    EXPECT_FALSE(portAudio.startRecording());
    EXPECT_FALSE(rtAudio.startRecording());
    // Three failed starts on two recorder classes give one message, so both go by the same flag.
    EXPECT_EQ(capture.count("text 59"), 1);
    noInputDeviceReported = false;
    EXPECT_FALSE(rtAudio.startRecording());
    EXPECT_EQ(capture.count("text 59"), 2);

    // Cleared so that only the silent setting can hold the message back in the next two starts.
    noInputDeviceReported = false;
    portAudio.setSilent(true);
    rtAudio.setSilent(true);
    EXPECT_FALSE(portAudio.startRecording());
    EXPECT_FALSE(rtAudio.startRecording());
    EXPECT_EQ(capture.count("text 59"), 2);
    // A silent failure leaves the flag alone, so a later start that is not silent can still tell
    // the user.
    EXPECT_FALSE(noInputDeviceReported);
}

TEST(AudioStreamsTest, RtAudioFormatCheckUsesTheRateListAndChannelCount)
{
    OneOutput options;
    // The device has one input channel and exactly two rates, and the cases below are built around
    // these limits.
    RtAudio::DeviceInfo info = FakeAudioDeviceHost::rtDevice("PulseAudio", 1, 0, {22050, 48000});
    options.input = std::make_unique<DeviceInfoRtAudio>(QStringLiteral("PulseAudio: PulseAudio"),
                                                        int(RtAudio::LINUX_PULSE), 0, info, 0);
    RtAudioRecorder recorder(&options);
    struct Case
    {
        InputFormatRequest request;
        // 44100 and -48000 fail because they are not in the rate list. 22050 is in it, but channel
        // formats 1 and 2 are refused on a device with a single input channel.
        bool supported;
    } cases[] = {
        {{48000, 0, 0}, true},  {{48000, 0, 2}, true},  {{44100, 0, 0}, false},
        {{22050, 1, 0}, false}, {{22050, 2, 0}, false}, {{-48000, 0, 0}, false},
    };
    for (const Case& row : cases)
        EXPECT_EQ(recorder.isFormatSupported(row.request), row.supported)
            << row.request.sampleRate << " " << row.request.channelFormat;
    auto* stereo = static_cast<DeviceInfoRtAudio*>(options.input.get());
    // Changing the device in place makes the same recorder accept channel format 2, so the check
    // reads the selected device on each call and not a copy from construction.
    stereo->rtInfo.inputChannels = 2;
    EXPECT_TRUE(recorder.isFormatSupported({22050, 2, 1}));
    // Destroys the device, so the pointer stereo must not be used from here on. With no input
    // selected, even the format accepted first is refused.
    options.input.reset();
    EXPECT_FALSE(recorder.isFormatSupported({48000, 0, 0}));
}
