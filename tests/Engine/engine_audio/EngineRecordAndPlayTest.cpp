// The engine without any window, through the test environment's PulseAudio
// (the null sink's monitor is the default input): a Qt timer stands in for
// the display's swapped frames; one second is recorded into a new session,
// played back to its end, and the take is one undoable record command; and
// a stop during playback returns in every case, whatever the fade length.
// Skips only on a machine without a sound server.
#include "EngineAudioSupport.h"

#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/PlayerBase.h"
#include "edit/AudioFileRecordCommand.h"
#include "undo/CommandHistory.h"
#include "edit/FindLastRecordCommand.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/AppEngineStates.h"
#include "engine/FileSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include "../../support/SoundServer.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include <chrono>
#include <condition_variable>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
using engine_audio_test::indexOfName;
using engine_audio_test::runUntil;

// Ends the program with a message when the guarded scope does not finish
// in time: a stop that blocks on itself never returns, and the test must
// fail rather than wait for the test driver's time-out.
class HangWatchdog
{
public:
    HangWatchdog(const char* what, int timeoutMs)
        : watcher([this, what, timeoutMs] {
              std::unique_lock<std::mutex> lock(mutex);
              if (!finished.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return done; }))
              {
                  std::fprintf(stderr, "%s did not return within %d ms\n", what, timeoutMs);
                  std::_Exit(1);
              }
          })
    {
    }
    ~HangWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        finished.notify_all();
        watcher.join();
    }

private:
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watcher;
};

// A 16-bit mono WAV of a quiet 440 Hz tone.
void writeTone(const QString& path, int rate, int frames)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    std::vector<short> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<std::size_t>(i)] = static_cast<short>(3000.0 * std::sin(2.0 * M_PI * 440.0 * i / rate));
    sf_writef_short(file, samples.data(), frames);
    sf_close(file);
}
} // namespace

TEST(EngineAudio, AStopDuringPlaybackReturnsWithAndWithoutAFade)
{
    SONVELA_REQUIRE_SOUND_SERVER();
    constexpr int rate = 44100;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tone.wav"));
    writeTone(path, rate, rate / 4);
    AppEngine engine(false);
    engine.create(false);
    AppEngineImplementation* impl = engine.getImplementation();
    DeviceOptionsManager& devices = impl->deviceOptions;
    devices.audioApi = DeviceOptionsManager::PortAudioApi;
    devices.rescanDevices(false);
    const int output = indexOfName(devices.getOutputDevices(), QStringLiteral("default"));
    ASSERT_GE(output, 0) << "the sound server runs but PortAudio lists no \"default\" output";
    devices.selectOutputDevice(output);
    devices.setRecordingTempFolder(folder.path().toUtf8().constData());
    impl->applyOptions();
    impl->init();
    FileSession* session = engine.createFileSession(true, nullptr);
    ASSERT_TRUE(session->openFile(path.toStdString(), nullptr));
    engine.getOptions().loopSelection = false;

    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [&engine] { engine.onFrameSwapped(); });
    frames.start(16);
    struct
    {
        const char* name;
        int fadeMs;
        // Before the stop: 0 none, else the event loop runs this long.
        int playMs;
        bool toTheEnd;
    } cases[] = {{"fade 0, stop at once", 0, 0, false},
                 {"fade 0, stop while playing", 0, 80, false},
                 {"fade 30, stop at once", 30, 0, false},
                 {"fade 0, stop after the end", 0, 0, true},
                 {"fade 30, stop after the end", 30, 0, true}};
    for (const auto& c : cases)
    {
        engine.getOptions().fadeInOutTimeMs2 = c.fadeMs;
        // A play command right after a stop is swallowed for 80 ms.
        runUntil([] { return false; }, 100);
        session->setCursorFrame(0);
        engine.play(false);
        ASSERT_EQ(impl->getCurrentState(), impl->getPlaybackState()) << c.name;
        ASSERT_TRUE(impl->filePlayer->isPlaying(true)) << c.name << ": the default output does not play";
        if (c.playMs > 0)
            runUntil([] { return false; }, c.playMs);
        if (c.toTheEnd)
        {
            ASSERT_TRUE(runUntil([&] { return !impl->filePlayer->shouldContinue(); }, 5000)) << c.name;
        }
        {
            HangWatchdog watchdog(c.name, 10000);
            impl->stopAudio(true, true);
            EXPECT_TRUE(impl->waitForFilePlayer(3000)) << c.name;
        }
        EXPECT_EQ(impl->getCurrentState(), impl->getState(AppEngineImplementation::WaitingState)) << c.name;
        EXPECT_FALSE(impl->filePlayer->isPlaying(true)) << c.name;
    }
    frames.stop();
    engine.shutdown();
}

TEST(EngineAudio, RecordsOneSecondPlaysItBackAndKeepsTheTakeAsOneCommand)
{
    SONVELA_REQUIRE_SOUND_SERVER();
    constexpr int rate = 44100;
    QTemporaryDir folder;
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
    // probeInputFormats may have moved the format; record what is selected.
    devices.setInputFormat(rate, 0, 0);
    ASSERT_NE(impl->inputRecorder, nullptr);

    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [&engine] { engine.onFrameSwapped(); });
    frames.start(16);

    engine.record();
    ASSERT_EQ(impl->getCurrentState(), impl->getRecordingState()) << "the default input does not record";
    FileSession* session = engine.getActiveFileSession();
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(runUntil([&] { return session->getFrameCount() >= rate; }, 8000))
        << "recorded " << session->getFrameCount() << " frames";
    engine.record();
    EXPECT_EQ(impl->getCurrentState(), impl->getState(AppEngineImplementation::WaitingState));
    const int recorded = session->getFrameCount();
    EXPECT_GE(recorded, rate);
    EXPECT_EQ(impl->getRecordingState()->droppedBytes(), 0u);

    CommandHistory* history = session->getCommandHistory();
    ASSERT_EQ(history->count(), 1);
    FileManagerCommands::FindLastRecordCommand finder;
    history->visitDoneNewestFirst(finder);
    ASSERT_NE(finder.found(), nullptr);
    EXPECT_EQ(finder.found()->getRange(), (FrameRange{0, recorded}));

    // A play command right after stopping is swallowed for 80 ms.
    runUntil([] { return false; }, 120);
    session->setCursorFrame(0);
    // Without looping the fade controller fades out at the end of the data.
    engine.getOptions().loopSelection = false;
    engine.play(false);
    ASSERT_EQ(impl->getCurrentState(), impl->getPlaybackState());
    int furthest = 0;
    const bool ended = runUntil(
        [&] {
            furthest = std::max(furthest, session->getCursorFrame());
            return impl->getCurrentState() != impl->getPlaybackState();
        },
        10000);
    EXPECT_TRUE(ended) << "playback did not end; cursor at " << session->getCursorFrame();
    EXPECT_GT(furthest, rate / 2);
    if (!ended)
        engine.stopAudio(false, true);
    EXPECT_EQ(impl->getCurrentState(), impl->getState(AppEngineImplementation::WaitingState));
    EXPECT_EQ(history->count(), 1);
    frames.stop();
    engine.shutdown();
}
