/*
 * Tests the input volume from the percent control down to the ALSA mixer, mostly with fakes.
 * PortMixerInputVolumeControl takes the device from FakeDeviceOptions and gets its mixer from an
 * opener; fakeOpener supplies a FakeMixer that notes openings, volumes and the callback in a
 * MixerRecord the test can read. CaptureVolume is tested apart from it on FakeElements, which
 * holds volumes and mutes in maps. The last test works on the machine's own mixer and puts the
 * earlier volume back at its end.
 */
#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManagerBase.h"
#include "foundation/Log.h"
#include "../LogCapture.h"
#include "devices/AlsaInputMixer.h"
#include "platform/CaptureVolume.h"
#include "devices/PortMixerInputVolumeControl.h"
#include "platform/VolumeControlListener.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "support/SoundServer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace
{
// The tests set input alone; the other answers are fixed. A null input means that no device is
// selected, and it does not count as the generator.
struct FakeDeviceOptions : DeviceOptionsManagerBase
{
    bool isGeneratorInputSelected() override { return input && input->apiType == 0; }
    int inputChannelFormat() override { return 0; }
    int inputBitDepthType() override { return 0; }
    int inputSampleRate() override { return 44100; }
    int inputChannelCount() override { return 1; }
    DeviceInfo* selectedInputDevice() override { return input; }
    DeviceInfo* selectedOutputDevice() override { return nullptr; }
    int outputDeviceCount() override { return 0; }
    int outputPortAudioDevice(int*, int) override { return -1; }

    DeviceInfo* input = nullptr;
};

struct CountingListener : VolumeControlListener
{
    void inputVolumeChanged() override { ++inputChanges; }
    void outputVolumeChanged() override { ++outputChanges; }
    int inputChanges = 0;
    int outputChanges = 0;
};

// What the fake mixers of one test saw.
struct MixerRecord
{
    std::vector<uint32_t> openedCards;
    std::vector<float> volumesSet;
    float volume = 0.0f;
    int open = 0;
    InputMixer::ChangeCallback callback = nullptr;
    void* callbackData = nullptr;

    // Plays the part of a mixer reporting a change; without a registered callback it does nothing.
    void fireChange() const
    {
        if (callback)
            callback(callbackData);
    }
};

// Counts itself in record.open from construction to destruction, so the tests can see when a
// control lets its mixer go. It holds a reference, so the MixerRecord must outlive it.
class FakeMixer : public InputMixer
{
public:
    explicit FakeMixer(MixerRecord& r) : record(r) { ++record.open; }
    ~FakeMixer() override
    {
        // The callback goes with the mixer, so fireChange() cannot call into a control that has
        // closed it.
        record.callback = nullptr;
        --record.open;
    }
    float inputVolume() override { return record.volume; }
    // Notes the value without changing record.volume, so reading and writing are checked
    // independently.
    void setInputVolume(float x) override { record.volumesSet.push_back(x); }
    int setInputVolumeListener(ChangeCallback callback, void* data) override
    {
        record.callback = callback;
        record.callbackData = data;
        return 0;
    }

private:
    MixerRecord& record;
};

// The returned opener keeps a reference to record, so the tests declare the record before the
// control, which is then destroyed first.
InputMixer::Opener fakeOpener(MixerRecord& record)
{
    return [&record](const DeviceInfo& device) -> std::unique_ptr<InputMixer> {
        record.openedCards.push_back(device.platformDeviceId);
        return std::make_unique<FakeMixer>(record);
    };
}

// The texts of the log's lines after "Program started", without stamps and
// tags.
QStringList texts(const LogCapture& log)
{
    QStringList result;
    for (const QString& line : log.lines())
    {
        // The text starts two characters after the first ") ", so a line ending in "(Error) no
        // device" gives "no device". Lines without a tag are dropped.
        const int tagEnd = line.indexOf(QLatin1String(") "));
        if (tagEnd >= 0 && !line.endsWith(QLatin1String("Program started")))
            result << line.mid(tagEnd + 2).trimmed();
    }
    return result;
}
} // namespace

TEST(InputVolumeControl, CreateGivesNothingWhenDisabledAndAClosedControlOtherwise)
{
    FakeDeviceOptions options;
    CountingListener listener;
    // A disabled control is not created at all, while an enabled one has no mixer until
    // MixerInit() is called.
    EXPECT_EQ(PortMixerInputVolumeControl::create(&options, false, &listener), nullptr);

    auto control = PortMixerInputVolumeControl::create(&options, true, &listener);
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->isOpen());
    EXPECT_EQ(control->getVolume(), 0);
    control->setVolume(50); // nothing to set, must not crash
    control->closeMixer();
    EXPECT_FALSE(control->isOpen());
}

TEST(InputVolumeControl, InitWithoutAnInputDeviceStaysClosed)
{
    FakeDeviceOptions options;
    MixerRecord record;
    auto control = PortMixerInputVolumeControl::create(&options, true, nullptr, fakeOpener(record));
    LogCapture log;
    control->MixerInit();
    EXPECT_FALSE(control->isOpen());
    EXPECT_TRUE(record.openedCards.empty());
    EXPECT_EQ(texts(log), QStringList{"MixerInit: invalid input device"});
}

TEST(InputVolumeControl, TheToneGeneratorInputHasNoMixer)
{
    DeviceInfo generator(QStringLiteral("Tone Generator"), 0, 0);
    FakeDeviceOptions options;
    options.input = &generator;
    // No opener is given here, so the control's own way of opening a mixer has to refuse the
    // generator.
    auto control = PortMixerInputVolumeControl::create(&options, true, nullptr);
    LogCapture log;
    control->MixerInit();
    EXPECT_FALSE(control->isOpen());
    EXPECT_EQ(control->getVolume(), 0);
    EXPECT_EQ(texts(log), (QStringList{"init mixer to device Tone Generator",
                                        "Failed to open mixer for device Tone Generator",
                                        "finished init mixer"}));
}

TEST(InputVolumeControl, ConvertsPercentAndReportsChangesWhileOpen)
{
    DeviceInfo microphone(QStringLiteral("USB Mic: Audio (hw:2,0)"), 8, 3);
    FakeDeviceOptions options;
    options.input = &microphone;
    CountingListener listener;
    MixerRecord record;
    auto control = PortMixerInputVolumeControl::create(&options, true, &listener, fakeOpener(record));
    control->MixerInit();
    ASSERT_TRUE(control->isOpen());
    // The value recorded is platformDeviceId, the 3 from the constructor, and not the 2 in the
    // name.
    EXPECT_EQ(record.openedCards, std::vector<uint32_t>{3});

    struct ReadCase
    {
        float volume;
        int percent;
    };
    // The percentage is the volume times 100, rounded: 0.994 gives 99.4 and so 99, while 0.125
    // gives exactly 12.5 and so 13.
    for (const ReadCase c : {ReadCase{0.0f, 0}, ReadCase{0.03f, 3}, ReadCase{0.7f, 70},
                             ReadCase{0.125f, 13} /* exact halves round up */, ReadCase{0.994f, 99}, ReadCase{1.0f, 100}})
    {
        record.volume = c.volume;
        EXPECT_EQ(control->getVolume(), c.percent) << c.volume;
    }
    control->setVolume(3);
    control->setVolume(100);
    // The values are compared exactly, so 3 percent must reach the mixer as the float nearest to
    // 0.03.
    EXPECT_EQ(record.volumesSet, (std::vector<float>{0.03f, 1.0f}));

    record.fireChange();
    EXPECT_EQ(listener.inputChanges, 1);
    EXPECT_EQ(listener.outputChanges, 0);

    // Reopening closes the old mixer first; closing removes the callback.
    control->MixerInit();
    // Two openings but one living mixer show that the first was destroyed.
    EXPECT_EQ(record.open, 1);
    EXPECT_EQ(record.openedCards.size(), 2u);
    control->closeMixer();
    EXPECT_EQ(record.open, 0);
    EXPECT_EQ(record.callback, nullptr);
    EXPECT_EQ(control->getVolume(), 0);
    control->MixerInit();
    EXPECT_TRUE(control->isOpen());
    control.reset();
    EXPECT_EQ(record.open, 0);
}

namespace
{
// A capture control given element by element; an absent entry is refused.
struct FakeElements : CaptureElementAccess
{
    bool readVolume(int e, float& v) override { return find(volumes, e, v); }
    bool readMute(int e, bool& m) override { return find(mutes, e, m); }
    bool writeVolume(int e, float v) override
    {
        if (!writable.count(e) || !writable.at(e))
            return false;
        volumes[e] = v;
        return true;
    }
    // A mute can be written just where the test has listed one, so an element without a mute stays
    // without.
    bool writeMute(int e, bool m) override
    {
        if (!mutes.count(e))
            return false;
        mutes[e] = m;
        return true;
    }
    // Leaves out untouched when the element is absent, so a caller has to go by the result.
    template <typename T> static bool find(const std::map<int, T>& values, int e, T& out)
    {
        const auto it = values.find(e);
        if (it == values.end())
            return false;
        out = it->second;
        return true;
    }

    std::map<int, float> volumes;
    std::map<int, bool> mutes;
    std::map<int, bool> writable;
};
} // namespace

TEST(CaptureVolume, ReadsTheMasterOrTheLouderChannel)
{
    using E = CaptureElementAccess;
    struct Case
    {
        std::map<int, float> volumes;
        std::map<int, bool> mutes;
        float expected;
        const char* fault;
    };
    // Each fault text names what is wrong if its case fails, not what is expected. A readable
    // master decides alone: its 0.4 beats a left channel at 0.9. Without a master the larger
    // channel counts, 0.7 out of 0.2 and 0.7, and a muted right channel brings the result to 0
    // although the left still reads 0.2.
    const Case cases[] = {
        {{{E::Master, 0.5f}}, {{E::Master, true}}, 0.0f, "a muted master reads as its volume"},
        {{{E::Master, 0.5f}}, {{E::Master, false}}, 0.5f, "an unmuted master is not read"},
        {{{E::Master, 0.4f}, {E::Left, 0.9f}}, {}, 0.4f, "channels win over a readable master"},
        {{{E::Left, 0.2f}, {E::Right, 0.7f}}, {}, 0.7f, "the louder channel is not taken"},
        {{{E::Left, 0.8f}, {E::Right, 0.3f}}, {}, 0.8f, "the left channel is ignored"},
        {{{E::Left, 0.2f}}, {}, 0.2f, "a mono channel without right is lost"},
        {{{E::Left, 0.2f}, {E::Right, 0.7f}}, {{E::Right, true}}, 0.0f,
         "a muted channel is not read as 0"},
        {{{E::Left, 0.2f}, {E::Right, 0.7f}}, {{E::Left, false}, {E::Right, false}}, 0.7f,
         "unmuted channels read as 0"},
        {{}, {}, 0.0f, "a control without volumes reads as something"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        FakeElements elements;
        elements.volumes = c.volumes;
        elements.mutes = c.mutes;
        EXPECT_FLOAT_EQ(CaptureVolume::read(elements), c.expected);
    }
}

TEST(CaptureVolume, WritesTheMasterOrEachChannelAndMutesAtFivePercent)
{
    using E = CaptureElementAccess;
    for (const float x : {0.03f, 0.05f, 0.06f, 0.8f})
    {
        SCOPED_TRACE(x);
        // The limit itself belongs to the muted side: 0.05 mutes, 0.06 does not.
        const bool mute = x <= 0.05f;
        FakeElements master;
        master.writable = {{E::Master, true}, {E::Left, true}};
        // The master starts with the opposite mute, so the write has to change it. The left
        // channel is writable too, so a volume entry for it would show that the write did not stop
        // at the master.
        master.mutes = {{E::Master, !mute}, {E::Left, false}};
        CaptureVolume::write(master, x);
        EXPECT_EQ(master.volumes, (std::map<int, float>{{E::Master, x}}));
        EXPECT_EQ(master.mutes.at(E::Master), mute);
        EXPECT_FALSE(master.mutes.at(E::Left)) << "channels touched although the master took it";

        FakeElements stereo;
        stereo.writable = {{E::Left, true}, {E::Right, true}};
        stereo.mutes = {{E::Left, !mute}, {E::Right, !mute}};
        CaptureVolume::write(stereo, x);
        EXPECT_EQ(stereo.volumes, (std::map<int, float>{{E::Left, x}, {E::Right, x}}));
        EXPECT_EQ(stereo.mutes, (std::map<int, bool>{{E::Left, mute}, {E::Right, mute}}));
    }

    // A channel that refuses its volume keeps its mute as it was.
    FakeElements refusing;
    refusing.writable = {{E::Left, true}, {E::Right, false}};
    refusing.mutes = {{E::Left, true}, {E::Right, true}};
    CaptureVolume::write(refusing, 0.5f);
    // 0.5 lies above the mute limit, so left is unmuted, while right refused the volume and stays
    // muted.
    EXPECT_EQ(refusing.mutes, (std::map<int, bool>{{E::Left, false}, {E::Right, true}}));
}

TEST(AlsaInputMixer, NamesTheCardBehindTheDevice)
{
    char buffer[32];
    EXPECT_STREQ(AlsaInputMixer::mixerNameFor(DeviceInfo("Tone Generator", 0, 0), buffer), "");
    EXPECT_STREQ(AlsaInputMixer::mixerNameFor(DeviceInfo("pulse", 8, 0), buffer), "default");
    // In these examples the last argument is one above the card number: 3 goes with "hw:2" and 1
    // with "hw:0". With 0 the answer is "default", or an empty name for the generator.
    EXPECT_STREQ(AlsaInputMixer::mixerNameFor(DeviceInfo("USB (hw:2,0)", 8, 3), buffer), "hw:2");
    EXPECT_STREQ(AlsaInputMixer::mixerNameFor(DeviceInfo("HDA (hw:0,0)", 8, 1), buffer), "hw:0");
}

TEST(AlsaInputMixer, OpensWhatThisMachineHasAndNeverCrashesWithoutIt)
{
    // No event loop is needed for opening; the listener needs one.
    static int argc = 1;
    // QCoreApplication keeps referring to argc and argv, so they are static and outlive it.
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argc, argv);

    EXPECT_EQ(AlsaInputMixer::openByName(""), nullptr);
    EXPECT_EQ(AlsaInputMixer::openByName(nullptr), nullptr);
    EXPECT_EQ(AlsaInputMixer::openByName("hw:99"), nullptr) << "a card that is not there";

    // "default" is the sound server's mixer where one runs, else nothing.
    DeviceInfo defaultInput(QStringLiteral("default"), 8, 0);
    FakeDeviceOptions options;
    options.input = &defaultInput;
    CountingListener listener;
    auto control = PortMixerInputVolumeControl::create(&options, true, &listener);
    control->MixerInit();
    if (!control->isOpen())
    {
        EXPECT_EQ(control->getVolume(), 0);
        control->setVolume(40);
        // Where a sound server runs, "default" is its mixer (the ALSA PulseAudio
        // plugin), which has a capture control: not opening it is a failure.
        ASSERT_FALSE(test_audio::soundServerExists()) << "a sound server runs, but its mixer did not open";
        SONVELA_REQUIRE_SOUND_SERVER();
    }
    const int before = control->getVolume();
    EXPECT_GE(before, 0);
    EXPECT_LE(before, 100);
    control->setVolume(40);
    EXPECT_NEAR(control->getVolume(), 40, 1);
    // 3 and 6 percent lie on either side of the mute limit of 0.05; a muted capture reads as 0,
    // whatever its volume.
    control->setVolume(3);
    EXPECT_EQ(control->getVolume(), 0) << "3 percent mutes the capture";
    control->setVolume(6);
    EXPECT_NEAR(control->getVolume(), 6, 1) << "6 percent unmutes it";

    // A change made by another program on the same mixer reaches the listener.
    const auto settle = [](int ms) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    // Waiting first keeps a late report of our 6 percent from being taken for the other program's
    // change.
    settle(200); // the reports of our own changes
    const int reportsBefore = listener.inputChanges;
    // A second mixer object opened in this process stands in for the other program.
    std::unique_ptr<AlsaInputMixer> otherProgram = AlsaInputMixer::openByName("default");
    ASSERT_NE(otherProgram, nullptr);
    otherProgram->setInputVolume(0.55f);
    QElapsedTimer timer;
    timer.start();
    // The report arrives through the event loop, so events are run until it comes or five seconds
    // have passed.
    while (listener.inputChanges == reportsBefore && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_GT(listener.inputChanges, reportsBefore);
    EXPECT_EQ(listener.outputChanges, 0);
    EXPECT_NEAR(control->getVolume(), 55, 1);

    control->setVolume(before);
}
