// A forced device rescan ends PortAudio and starts it again. Every stream of
// the ended session must be closed before, since PortAudio frees them as it
// ends; the soundfont synthesizer sounds again afterwards, and the tone
// output, the file player and the recorder, each stopped by a rescan while
// it ran, open a stream of the new session when they next start. Runs
// through the test environment's PulseAudio (the first with the system's
// General MIDI sound font).
#include "support/ContinuousIntegration.h"
#include "EngineAudioSupport.h"

#include "devices/AudioDeviceHost.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/FSMidiOutDevice.h"
#include "devices/LibraryAudioDeviceHost.h"
#include "devices/PlayerBase.h"
#include "devices/PlayerListener.h"
#include "devices/PortAudioSession.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/AppEngineStates.h"
#include "engine/FileSession.h"
#include "engine/SineTonePlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <sndfile.h>

#include "../../support/SoundServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <vector>

using engine_audio_test::indexOfName;
using engine_audio_test::runUntil;

namespace
{
const char* const soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The real libraries, with every end of a PortAudio session counted along
// with the streams still open at that moment.
class CountingHost : public LibraryAudioDeviceHost
{
public:
    int initializePortAudio() override
    {
        ++starts;
        return LibraryAudioDeviceHost::initializePortAudio();
    }
    int terminatePortAudio() override
    {
        ++ends;
        openAtEnd += PortAudioSession::openStreams();
        return LibraryAudioDeviceHost::terminatePortAudio();
    }
    int starts = 0;
    int ends = 0;
    int openAtEnd = 0;
};

// The largest sample the synthesizer's stream rendered since the last reset.
class PeakTap : public PlayerListener
{
public:
    void setRecordedPlayer(PlayerBase*) override {}
    void playerOutput(PlayerBase*, const float* buffer, int sampleCount, int) override
    {
        float peak = 0.0f;
        for (int i = 0; i < sampleCount; ++i)
            peak = std::max(peak, std::fabs(buffer[i]));
        if (peak > loudest.load())
            loudest.store(peak);
    }
    std::atomic<float> loudest{0.0f};
};

class HostInstallation
{
public:
    explicit HostInstallation(AudioDeviceHost* host) { AudioDeviceHost::install(host); }
    // The PortAudio session keeps the host it was made with: it moves back
    // to the libraries while the counting host still exists.
    ~HostInstallation()
    {
        AudioDeviceHost::install(nullptr);
        PortAudioSession::ensure(true);
    }
};
} // namespace

TEST(DeviceRescan, TheSynthesizerSoundsAgainAndNoStreamOutlivesItsPortAudioSession)
{
    SONVELA_REQUIRE_SOUND_SERVER();
    if (!QFileInfo::exists(QString::fromUtf8(soundFont)))
        SONVELA_MISSING_PREREQUISITE("no General MIDI sound font at " << soundFont);
    CountingHost host;
    HostInstallation installed(&host);
    QTemporaryDir folder;
    FSMidiOutDevice::setSoundFontPath(QString::fromUtf8(soundFont));

    AppEngine engine(false);
    engine.create(false);
    AppEngineImplementation* impl = engine.getImplementation();
    DeviceOptionsManager& devices = impl->deviceOptions;
    devices.audioApi = DeviceOptionsManager::PortAudioApi;
    devices.rescanDevices(false);
    const int output = indexOfName(devices.getOutputDevices(), QStringLiteral("default"));
    ASSERT_GE(output, 0) << "the sound server runs but PortAudio lists no \"default\" output";
    devices.selectOutputDevice(output);
    ASSERT_GE(devices.getMidiOutDevices().size(), 2u);
    devices.midiOutDeviceIndex = 1;
    devices.midiOutDeviceName = devices.getMidiOutDevices()[1];
    devices.setRecordingTempFolder(folder.path().toUtf8().constData());
    impl->applyOptions();
    impl->init();

    auto* synthesizer = dynamic_cast<FSMidiOutDevice*>(impl->engineDevices.getMidiOutDevice());
    ASSERT_NE(synthesizer, nullptr);
    ASSERT_TRUE(synthesizer->isSoundFontLoaded());
    PlayerBase* stream = synthesizer->getPlayer();
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(stream->isPlaying(true)) << "the synthesizer's output does not play";
    PeakTap tap;
    stream->setListener(&tap);
    synthesizer->noteOn(0, 69, 110);
    EXPECT_TRUE(runUntil([&] { return tap.loudest.load() > 0.01f; }, 3000)) << "no sound before the rescan";

    const int endsBefore = host.ends;
    const int leftOpenBefore = PortAudioSession::streamsLeftOpenAtEnd();
    impl->rescanDevices();
    EXPECT_EQ(host.ends, endsBefore + 1) << "the rescan did not end PortAudio";
    EXPECT_EQ(host.starts, host.ends + 1);
    EXPECT_EQ(host.openAtEnd, 0);
    EXPECT_EQ(PortAudioSession::streamsLeftOpenAtEnd(), leftOpenBefore);

    ASSERT_EQ(impl->engineDevices.getMidiOutDevice(), synthesizer);
    EXPECT_TRUE(stream->isPlaying(true)) << "the synthesizer's output did not come back";
    stream->setListener(&tap);
    synthesizer->allNotesOff(0);
    runUntil([] { return false; }, 100);
    tap.loudest = 0.0f;
    synthesizer->noteOn(0, 72, 110);
    EXPECT_TRUE(runUntil([&] { return tap.loudest.load() > 0.01f; }, 3000)) << "silent after the rescan";
    synthesizer->allNotesOff(0);
    stream->setListener(nullptr);
    engine.shutdown();
}

TEST(DeviceRescan, ToneOutputFilePlayerAndRecorderRunAgainAfterARescanStoppedThem)
{
    SONVELA_REQUIRE_SOUND_SERVER();
    constexpr int rate = 44100;
    CountingHost host;
    HostInstallation installed(&host);
    // A session of the counting host, whatever ran before in this program.
    PortAudioSession::ensure(true);
    QTemporaryDir folder;
    const QString tone = folder.filePath(QStringLiteral("tone.wav"));
    {
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(tone.toUtf8().constData(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr);
        std::vector<short> samples(static_cast<std::size_t>(rate) * 3);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<short>(8000.0 * std::sin(2.0 * M_PI * 440.0 * double(i) / rate));
        sf_writef_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
        sf_close(file);
    }

    AppEngine engine(false);
    engine.create(false);
    AppEngineImplementation* impl = engine.getImplementation();
    DeviceOptionsManager& devices = impl->deviceOptions;
    devices.audioApi = DeviceOptionsManager::PortAudioApi;
    devices.rescanDevices(false);
    const int output = indexOfName(devices.getOutputDevices(), QStringLiteral("default"));
    const int input = indexOfName(devices.getInputDevices(), QStringLiteral("default"));
    ASSERT_GE(output, 0) << "the sound server runs but PortAudio lists no \"default\" output";
    ASSERT_GE(input, 0) << "the sound server runs but PortAudio lists no \"default\" input";
    devices.selectOutputDevice(output);
    devices.setInputDeviceIndex(input);
    devices.setInputFormat(rate, 0, 0);
    devices.setRecordingTempFolder(folder.path().toUtf8().constData());
    impl->applyOptions();
    impl->init();
    devices.setInputFormat(rate, 0, 0);
    engine.getOptions().loopSelection = false;
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [&engine] { engine.onFrameSwapped(); });
    frames.start(16);

    // A rescan while the stream runs: PortAudio ends once with no stream of
    // its session left open, and the stream is stopped.
    const auto rescanWhileRunning = [&](const char* what, PlayerBase* stream) {
        SCOPED_TRACE(what);
        const int endsBefore = host.ends;
        const int openBefore = host.openAtEnd;
        impl->rescanDevices();
        EXPECT_EQ(host.ends, endsBefore + 1);
        EXPECT_EQ(host.openAtEnd, openBefore) << "a stream outlived its PortAudio session";
        if (stream) {
            EXPECT_FALSE(stream->isPlaying(true));
        }
    };
    const auto sounds = [&](PlayerBase* stream) {
        PeakTap tap;
        stream->setListener(&tap);
        const bool heard = runUntil([&] { return tap.loudest.load() > 0.01f; }, 3000);
        stream->setListener(nullptr);
        return heard;
    };

    // The tone output: a sine tone on its sine player.
    SineTonePlayer& sines = impl->engineDevices.getFirstSineTones();
    for (const char* when : {"before the rescan", "after the rescan"}) {
        SCOPED_TRACE(when);
        sines.playTones({ToneEntry(1, 440.0f)});
        PlayerBase* toneOutput = impl->engineDevices.getToneOutputPlayer();
        ASSERT_NE(toneOutput, nullptr);
        ASSERT_TRUE(toneOutput->isPlaying(true)) << "the tone output does not play";
        EXPECT_TRUE(sounds(toneOutput)) << "the tone output is silent";
        if (when[0] == 'b')
            rescanWhileRunning("tone output", toneOutput);
        else
            sines.stopAll(true);
    }

    // The file player.
    FileSession* session = engine.createFileSession(true, nullptr);
    ASSERT_TRUE(session->openFile(tone.toStdString(), nullptr));
    for (const char* when : {"before the rescan", "after the rescan"}) {
        SCOPED_TRACE(when);
        // A play command right after a stop is swallowed for 80 ms.
        runUntil([] { return false; }, 100);
        session->setCursorFrame(0);
        engine.play(false);
        ASSERT_EQ(impl->getCurrentState(), impl->getPlaybackState());
        ASSERT_TRUE(impl->filePlayer->isPlaying(true)) << "the file player does not play";
        EXPECT_TRUE(sounds(impl->filePlayer.get())) << "the file player is silent";
        if (when[0] == 'b')
            rescanWhileRunning("file player", impl->filePlayer.get());
        else
            impl->stopAudio(false, false);
    }

    // The recorder: input arrives in a take.
    for (const char* when : {"before the rescan", "after the rescan"}) {
        SCOPED_TRACE(when);
        engine.record();
        ASSERT_EQ(impl->getCurrentState(), impl->getRecordingState()) << "the default input does not record";
        FileSession* take = engine.getActiveFileSession();
        ASSERT_NE(take, nullptr);
        EXPECT_TRUE(runUntil([&] { return take->getFrameCount() >= rate / 10; }, 5000))
            << "recorded " << take->getFrameCount() << " frames";
        if (when[0] == 'b')
            rescanWhileRunning("recorder", nullptr);
        else
            engine.record();
    }
    EXPECT_EQ(host.starts, host.ends + 1);
    frames.stop();
    engine.shutdown();
}
