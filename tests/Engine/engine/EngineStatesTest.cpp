// The engine's modes without sound devices: recording writes what the input
// hands over and leaves one undoable take, a state that fails to enter
// leaves the previous one current with its changes undone, the busy counter
// holds every tick, and the loop limit rolls the recording over.
#include "EngineTestSupport.h"
#include "FileWorkProbe.h"

#include "audio/FileManager.h"
#include "audio/PeakData.h"
#include "edit/AudioFileRecordCommand.h"
#include "undo/CommandHistory.h"
#include "edit/FindLastRecordCommand.h"
#include "engine/AppEngineListener.h"
#include "engine/InputLevelListener.h"
#include "engine/MainApp.h"
#include "engine/RecordingStatusListener.h"
#include "engine/TimeRulerModel.h"
#include "audio/WaveFormat.h"
#include "devices/PlayerSource.h"
#include "settings/VarnikGraphOptions.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine_test::CountingView;
using engine_test::HeadlessEngine;
using engine_test::pattern;
using Index = AppEngineImplementation::StateIndex;

namespace
{
class StatusLog : public RecordingStatusListener
{
public:
    void recordingStatusChanged(bool recording) override { changes.push_back(recording); }
    std::vector<bool> changes;
};

class LevelLog : public InputLevelListener
{
public:
    void inputLevel(float average, float) override { averages.push_back(average); }
    std::vector<float> averages;
};

// Asks for a state change from inside the Recording state's enter.
class ReenteringApp : public MainApp
{
public:
    explicit ReenteringApp(AppEngineImplementation* engine) : engine(engine) {}
    void updateAllViews(const char*, const char*, int) override {}
    void createNewFile() override { engine->createFileSession(true, nullptr); }
    void playerThreadEnded(int reason) override { endings.push_back(reason); }
    void setContinuousRepaint(bool on) override
    {
        repaint.push_back(on);
        engine->setState(Index::WaitingState);
    }
    AppEngineImplementation* engine;
    std::vector<bool> repaint;
    std::vector<int> endings;
};

void deliver(HeadlessEngine& h, int from, int frames)
{
    const std::vector<short> samples = pattern(from, frames);
    h.recorder->deliver(samples.data(), frames * 2);
}

int takeCount(CommandHistory* history)
{
    int takes = 0;
    for (int32_t i = 0; i < history->count(); ++i)
        if (dynamic_cast<FileManagerCommands::AudioFileRecordCommand*>(history->at(i)))
            ++takes;
    return takes;
}
} // namespace

TEST(EngineStates, InitialisationEntersWaitingAndARecordingLeavesOneTake)
{
    HeadlessEngine h;
    StatusLog status;
    ASSERT_EQ(h.state(), h.stateAt(Index::WaitingState));
    EXPECT_TRUE(h.state()->isIdle());

    h.engine.record();
    ASSERT_EQ(h.state(), h.stateAt(Index::RecordingState));
    FileSession* session = h.engine.getActiveFileSession();
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->isLiveMode());
    EXPECT_EQ(h.recorder->client, h.impl()->getRecordingState());
    EXPECT_FALSE(h.state()->allowsCursorJump());

    deliver(h, 0, 4800);
    h.engine.onFrameSwapped();
    EXPECT_EQ(session->getFrameCount(), 4800);
    EXPECT_EQ(session->getCursorFrame(), 4800);
    // The time ruler follows to the last frame the frequency view's columns
    // reach (the analysis window's half behind the end, plus a column).
    EXPECT_EQ(session->getTimeRulerModel()->getCursor(), session->getFreqViewModelInput()->lastFrame() + 1);
    EXPECT_GT(session->getTimeRulerModel()->getCursor(), 0);
    EXPECT_FALSE(session->isSaved());
    // Input that arrives after the last frame still belongs to the take.
    deliver(h, 4800, 1200);

    // A record command while recording stops it.
    h.engine.record();
    EXPECT_EQ(h.state(), h.stateAt(Index::WaitingState));
    EXPECT_FALSE(session->isLiveMode());
    EXPECT_EQ(h.recorder->client, static_cast<RecorderClient*>(h.impl()->getWaitingState()));
    EXPECT_EQ(session->getFrameCount(), 6000);
    EXPECT_EQ(status.changes, (std::vector<bool>{true, false}));

    CommandHistory* history = session->getCommandHistory();
    ASSERT_EQ(history->count(), 1);
    FileManagerCommands::FindLastRecordCommand finder;
    history->visitDoneNewestFirst(finder);
    ASSERT_NE(finder.found(), nullptr);
    EXPECT_EQ(finder.found()->getRange(), (FrameRange{0, 6000}));

    std::vector<float> read(6000);
    session->getRecordingDestination()->readFloatFrames(read.data(), 0, 6000, true, false);
    const std::vector<short> expected = pattern(0, 6000);
    for (int i = 0; i < 6000; i += 997)
        EXPECT_EQ(read[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)] / 32768.0f) << i;

    // The take is undoable as one step.
    history->undo();
    EXPECT_EQ(session->getFrameCount(), 0);
}

// The pause after a take: silence appended to the recording, part of the
// one undoable take, with the cursor left at the end of what was recorded.
TEST(EngineStates, ATakeEndsWithThePauseTheOptionAsksFor)
{
    HeadlessEngine h;
    h.impl()->options.insertSilenceAfterTake = 0.25;
    h.engine.record();
    FileSession* session = h.engine.getActiveFileSession();
    ASSERT_NE(session, nullptr);
    deliver(h, 0, 4800);
    h.engine.onFrameSwapped();
    h.engine.record();
    ASSERT_EQ(h.state(), h.stateAt(Index::WaitingState));
    EXPECT_EQ(session->getFrameCount(), 4800 + 12000);
    EXPECT_EQ(session->getCursorFrame(), 4800);
    EXPECT_EQ(session->getPeakData()->getFrames(), 4800 + 12000);

    std::vector<float> read(16800, 1.0f);
    session->getRecordingDestination()->readFloatFrames(read.data(), 0, 16800, true, false);
    EXPECT_EQ(read[4799], pattern(0, 4800)[4799] / 32768.0f);
    for (int i = 4800; i < 16800; i += 1111)
        EXPECT_EQ(read[static_cast<std::size_t>(i)], 0.0f) << i;

    CommandHistory* history = session->getCommandHistory();
    ASSERT_EQ(history->count(), 1);
    FileManagerCommands::FindLastRecordCommand finder;
    history->visitDoneNewestFirst(finder);
    ASSERT_NE(finder.found(), nullptr);
    EXPECT_EQ(finder.found()->getRange(), (FrameRange{0, 16800}));
    history->undo();
    EXPECT_EQ(session->getFrameCount(), 0);
}

TEST(EngineStates, ARecorderThatDoesNotStartLeavesWaitingWithNothingChanged)
{
    HeadlessEngine h;
    StatusLog status;
    // A first take, undone: its redo must survive the failed start.
    h.engine.record();
    FileSession* session = h.engine.getActiveFileSession();
    ASSERT_NE(session, nullptr);
    CountingView view;
    session->setMainView(&view);
    deliver(h, 0, 2000);
    h.engine.record();
    session->getCommandHistory()->undo();
    ASSERT_TRUE(session->getCommandHistory()->canRedo());
    view.started = view.stopped = 0;
    status.changes.clear();

    h.recorder->acceptStart = false;
    h.engine.record();
    EXPECT_EQ(h.state(), h.stateAt(Index::WaitingState));
    EXPECT_FALSE(session->isLiveMode());
    EXPECT_TRUE(session->getCommandHistory()->canRedo());
    EXPECT_EQ(view.started, view.stopped);
    EXPECT_TRUE(status.changes.empty());
    EXPECT_EQ(h.recorder->client, static_cast<RecorderClient*>(h.impl()->getWaitingState()));
}

TEST(EngineStates, ARecordingFolderThatCannotBeMadeLeavesWaiting)
{
    HeadlessEngine h;
    // A folder below a plain file cannot be created.
    const QString blocker = h.folder.filePath("plain-file");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    h.impl()->deviceOptions.setRecordingTempFolder((blocker + "/below").toUtf8().constData());
    h.engine.record();
    EXPECT_EQ(h.state(), h.stateAt(Index::WaitingState));
    EXPECT_EQ(h.recorder->starts, 0);
    ASSERT_NE(h.engine.getActiveFileSession(), nullptr);
    EXPECT_FALSE(h.engine.getActiveFileSession()->isLiveMode());
}

TEST(EngineStates, AStateChangeFromInsideEnterIsIgnored)
{
    HeadlessEngine h;
    ReenteringApp app(h.impl());
    h.engine.setMainApp(&app);
    h.engine.record();
    EXPECT_EQ(h.state(), h.stateAt(Index::RecordingState));
    EXPECT_EQ(app.repaint, (std::vector<bool>{true}));
    h.engine.record();
    EXPECT_EQ(app.repaint, (std::vector<bool>{true, false}));
    h.engine.setMainApp(nullptr);
}

TEST(EngineStates, WhileStoppedEveryTickReturnsAtOnce)
{
    HeadlessEngine h;
    h.engine.record();
    FileSession* session = h.engine.getActiveFileSession();
    deliver(h, 0, 1000);
    h.engine.stopEngine();
    // stopEngine stopped the recording; a new one is ticked by hand.
    EXPECT_EQ(h.state(), h.stateAt(Index::WaitingState));
    const int frames = session->getFrameCount();
    EXPECT_EQ(frames, 1000);
    EXPECT_FALSE(h.impl()->getRecordingState()->tick());
    EXPECT_TRUE(h.engine.isBusy());
    h.engine.resumeEngine();
    EXPECT_FALSE(h.engine.isBusy());
    h.engine.record();
    deliver(h, 1000, 500);
    EXPECT_TRUE(h.impl()->getRecordingState()->tick());
    EXPECT_EQ(session->getFrameCount(), 1500);
    h.engine.record();
}

TEST(EngineStates, TheLoopLimitCommitsTheTakeEmptiesTheFileAndRecordsOn)
{
    // 1 s at 48 kHz: clearRecordingTimeM = 1/60 minute.
    HeadlessEngine h;
    h.engine.getOptions().clearRecordingTimeM = 1.0 / 60.0;
    h.engine.record();
    EXPECT_EQ(h.impl()->getRecordingState()->getLoopLimit(), 48000);
    FileSession* session = h.engine.getActiveFileSession();
    deliver(h, 0, 30000);
    h.engine.onFrameSwapped();
    EXPECT_EQ(session->getFrameCount(), 30000);
    deliver(h, 30000, 20000);
    h.engine.onFrameSwapped();
    EXPECT_EQ(h.state(), h.stateAt(Index::RecordingState));
    EXPECT_EQ(session->getFrameCount(), 0);
    // The take and the delete that emptied the file, both undoable.
    CommandHistory* history = session->getCommandHistory();
    EXPECT_EQ(takeCount(history), 1);
    EXPECT_EQ(history->count(), 2);
    deliver(h, 50000, 1000);
    h.engine.record();
    EXPECT_EQ(session->getFrameCount(), 1000);
    EXPECT_EQ(takeCount(history), 2);
}

TEST(EngineStates, InputWhileWaitingFeedsTheLevelMeterOnlyWhenItIsOn)
{
    HeadlessEngine h;
    LevelLog levels;
    h.engine.addInputLevelListener(&levels);
    h.impl()->getWaitingState()->resumeInputMonitoring();
    // The meter takes input from its start on.
    h.impl()->getWaitingState()->startLevelMeter();
    struct
    {
        bool meterOn;
        bool heard;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases)
    {
        levels.averages.clear();
        h.engine.getOptions().enableLevelMeter = c.meterOn;
        const std::vector<short> loud(512, 16384);
        h.recorder->deliver(loud.data(), 1024);
        // The audio thread only publishes; the GUI thread's tick delivers.
        EXPECT_TRUE(levels.averages.empty());
        h.impl()->getWaitingState()->tick();
        EXPECT_EQ(!levels.averages.empty(), c.heard);
        if (c.heard)
        {
            EXPECT_NEAR(levels.averages.back(), 0.5f, 1e-3f);
        }
    }
    h.engine.removeInputLevelListener(&levels);
}

TEST(EngineStates, PlaybackStartsAtTheFileStartWhenTheCursorIsAtTheEndAndEndsInWaiting)
{
    HeadlessEngine h;
    h.engine.record();
    FileSession* session = h.engine.getActiveFileSession();
    deliver(h, 0, 9600);
    h.engine.record();
    ASSERT_EQ(session->getCursorFrame(), 9600);

    h.impl()->stopClock.restart();
    // Within 80 ms of the last playback end a play command is swallowed.
    h.engine.play(false);
    EXPECT_EQ(h.state(), h.stateAt(Index::WaitingState));
    h.impl()->startPlayback(0);
    ASSERT_EQ(h.state(), h.stateAt(Index::PlaybackFileState));
    EXPECT_EQ(session->getCursorFrame(), 0);
    EXPECT_EQ(h.player->starts, 1);
    EXPECT_TRUE(h.impl()->getPlaybackState()->tick());
    h.player->finish();
    h.engine.onFrameSwapped();
    EXPECT_EQ(h.state(), h.stateAt(Index::WaitingState));
}

TEST(EngineStates, AnEmptyFileDoesNotStartPlayback)
{
    HeadlessEngine h;
    h.engine.createFileSession(true, nullptr);
    h.impl()->startPlayback(0);
    EXPECT_EQ(h.state(), h.stateAt(Index::WaitingState));
    EXPECT_EQ(h.player->starts, 0);
}

TEST(EngineStates, ShutdownRunsOnceAndLeavesANullPlayer)
{
    HeadlessEngine h;
    h.engine.record();
    deliver(h, 0, 100);
    h.engine.shutdown();
    EXPECT_TRUE(h.impl()->shutDown);
    EXPECT_EQ(h.state(), h.stateAt(Index::WaitingState));
    PlayerBase* nullPlayer = h.engine.getFilePlayer();
    ASSERT_NE(nullPlayer, nullptr);
    EXPECT_FALSE(nullPlayer->isPlaying(true));
    h.engine.shutdown();
    EXPECT_EQ(h.engine.getFilePlayer(), nullPlayer);
}

TEST(EngineStates, APlayCommandWhileRecordingSwitchesToPlayback)
{
    HeadlessEngine h;
    h.engine.record();
    FileSession* session = h.engine.getActiveFileSession();
    deliver(h, 0, 4800);
    h.engine.onFrameSwapped();
    session->setCursorFrame(0);
    h.engine.play(false);
    EXPECT_EQ(h.state(), h.stateAt(Index::PlaybackFileState));
    EXPECT_EQ(takeCount(session->getCommandHistory()), 1);
    // A play command while playing stops.
    h.engine.play(false);
    EXPECT_EQ(h.state(), h.stateAt(Index::WaitingState));
}

TEST(EngineStates, TheConcertPitchGivesWholeSemitonesAndARemainingBend)
{
    struct
    {
        double concert;
        double cents;
        int semitones;
        double bend;
    } cases[] = {{440.0, 0.0, 0, 0.0}, {452.0, 46.58, 0, 46.58}, {415.0, -101.27, -1, -1.27}, {880.0, 1200.0, 12, 0.0}};
    for (const auto& c : cases)
    {
        const auto t = AppEngineImplementation::transpositionFor(c.concert, 440.0);
        EXPECT_NEAR(t.cents, c.cents, 0.01) << c.concert;
        EXPECT_EQ(t.semitones, c.semitones) << c.concert;
        EXPECT_NEAR(t.bendCents, c.bend, 0.01) << c.concert;
    }
}

TEST(EngineStates, AnEmptyEngineAnswersAndEarlyListenersStayUnregistered)
{
    struct Listener : AppEngineListener
    {
        void optionsChanged() override { ++calls; }
        int calls = 0;
    };
    Listener early;
    AppEngine engine(false);
    EXPECT_EQ(AppEngine::instance(), &engine);
    EXPECT_FALSE(engine.hasImplementation());
    EXPECT_EQ(engine.getFileSessionCount(), 0);
    EXPECT_FALSE(engine.hasActiveFileSession());
    EXPECT_EQ(engine.getMainApp(), nullptr);
    EXPECT_EQ(engine.getCustomUIListeners(), nullptr);
    EXPECT_FALSE(engine.isBusy());
    engine.create(false);
    Listener late;
    engine.notifyOptionsChanged();
    EXPECT_EQ(early.calls, 0);
    EXPECT_EQ(late.calls, 1);
}

TEST(EngineStates, AStopDuringPlaybackNeverCallsThePlayerUnderThePlaybackLock)
{
    // Every way a stop finds no tail left to play: no fade at all, a stop at
    // once after the start, a stream that has already ended by itself.
    struct
    {
        const char* name;
        int fadeMs;
        bool streamEndedFirst;
    } cases[] = {{"fade 0", 0, false}, {"stop right after start", 50, false}, {"ended stream", 50, true}};
    for (const auto& c : cases)
    {
        HeadlessEngine h;
        h.engine.getOptions().fadeInOutTimeMs2 = c.fadeMs;
        h.engine.record();
        deliver(h, 0, 9600);
        h.engine.record();
        h.impl()->startPlayback(0);
        ASSERT_EQ(h.state(), h.stateAt(Index::PlaybackFileState)) << c.name;
        if (c.streamEndedFirst)
            h.player->finish();
        const int stopsBefore = h.player->stops;
        h.engine.play(false);
        EXPECT_EQ(h.player->deadlocks, 0) << c.name;
        EXPECT_GT(h.player->stops, stopsBefore) << c.name;
        EXPECT_FALSE(h.player->isPlaying(true)) << c.name;
        EXPECT_EQ(h.state(), h.stateAt(Index::WaitingState)) << c.name;
    }
}

TEST(EngineStates, AFadeTailThatNeverEndsIsAbortedAfterTheWait)
{
    HeadlessEngine h;
    h.engine.getOptions().fadeInOutTimeMs2 = 50;
    h.engine.record();
    deliver(h, 0, 9600);
    h.engine.record();
    h.impl()->startPlayback(0);
    ASSERT_EQ(h.state(), h.stateAt(Index::PlaybackFileState));
    // Some blocks play, as the audio thread would render them; then the stop
    // hands the player a tail that the fake never drains, so its stream
    // stays active like a stuck device.
    {
        std::vector<float> block(1024);
        QMutexLocker lock(&h.impl()->filePlaybackMutex);
        for (int i = 0; i < 8; ++i)
            h.impl()->getPlaybackState()->getFadeController().render(block.data(), 1024, 1024);
    }
    h.engine.play(false);
    ASSERT_TRUE(h.player->isPlaying(true));
    const int abortsBefore = h.player->aborts;
    EXPECT_FALSE(h.impl()->waitForFilePlayer(30));
    EXPECT_EQ(h.player->aborts, abortsBefore + 1);
    EXPECT_FALSE(h.player->isPlaying(true));
    EXPECT_TRUE(h.impl()->waitForFilePlayer(30));
    EXPECT_EQ(h.player->deadlocks, 0);
}

// A jump into another file during playback prepares that file (playback
// files synced, format updated, policy chosen) before the playback lock is
// taken, so the audio thread never waits for file work; under the lock the
// prepared file is only swapped in.
TEST(EngineStates, AJumpIntoAnotherFileDoesItsFileWorkOutsideThePlaybackLock)
{
    HeadlessEngine h(48000);
    h.engine.record();
    FileSession* first = h.engine.getActiveFileSession();
    deliver(h, 0, 9600);
    h.engine.record();
    FileSession* second = h.engine.createFileSession(true, nullptr);
    h.engine.record();
    ASSERT_EQ(h.engine.getActiveFileSession(), second);
    deliver(h, 0, 9600);
    h.engine.record();

    h.engine.activateFileSession(first);
    h.impl()->startPlayback(0);
    ASSERT_EQ(h.state(), h.stateAt(Index::PlaybackFileState));
    struct Work
    {
        std::string what;
        bool lockFree;
    };
    std::vector<Work> work;
    QMutex& playbackLock = h.impl()->filePlaybackMutex;
    engine_test::fileWorkProbe() = [&](const char* what) {
        // The GUI thread alone takes the lock here (the silent player has no
        // audio thread), so a failed try means this thread holds it.
        const bool free = playbackLock.tryLock();
        if (free)
            playbackLock.unlock();
        work.push_back({what, free});
    };
    h.engine.activateFileSession(second);
    h.engine.setCursorFrame(100, false, true);
    engine_test::fileWorkProbe() = nullptr;

    EXPECT_EQ(h.impl()->getPlaybackState()->getSession(), second);
    ASSERT_FALSE(work.empty()) << "the switch did no file work at all";
    bool policyChosen = false;
    for (const Work& w : work) {
        EXPECT_TRUE(w.lockFree) << w.what << " ran under the playback lock";
        policyChosen = policyChosen || w.what == "selectPlaybackPolicy";
    }
    EXPECT_TRUE(policyChosen);
    h.engine.play(false);
}

TEST(EngineStates, AJumpIntoAFileOfAnotherFormatReopensTheStreamInThatFormat)
{
    struct
    {
        int secondRate;
        bool reopened;
    } cases[] = {{44100, true}, {48000, false}};
    for (const auto& c : cases)
    {
        HeadlessEngine h(48000);
        h.engine.record();
        FileSession* first = h.engine.getActiveFileSession();
        deliver(h, 0, 9600);
        h.engine.record();
        FileSession* second = h.engine.createFileSession(true, nullptr);
        h.impl()->deviceOptions.setInputFormat(c.secondRate, 0, 0);
        h.engine.record();
        ASSERT_EQ(h.engine.getActiveFileSession(), second);
        deliver(h, 0, 9600);
        h.engine.record();

        h.engine.activateFileSession(first);
        h.impl()->startPlayback(0);
        ASSERT_EQ(h.state(), h.stateAt(Index::PlaybackFileState));
        FadeController& fades = h.impl()->getPlaybackState()->getFadeController();
        ASSERT_EQ(fades.format()->samplesPerSec, 48000);
        h.engine.activateFileSession(second);
        h.engine.setCursorFrame(100, false, true);
        EXPECT_EQ(h.player->starts, c.reopened ? 2 : 1) << c.secondRate;
        EXPECT_TRUE(h.player->isPlaying(true));
        EXPECT_EQ(fades.format()->samplesPerSec, c.secondRate);
        EXPECT_EQ(h.impl()->getPlaybackState()->getSession(), second);
        EXPECT_EQ(h.player->deadlocks, 0);
        h.engine.play(false);
    }
}

// The playback tick moves the cursor through the time model, whose update
// level is what the views' update manager reads: a cursor written past the
// model leaves the playback cursor, the spectrum and the scrolling view
// standing while the sound plays.
TEST(EngineStates, ThePlaybackTickMovesTheTimeModelsCursorAsTheFilePlays)
{
    HeadlessEngine h;
    h.engine.record();
    FileSession* session = h.engine.getActiveFileSession();
    deliver(h, 0, 48000);
    h.engine.record();
    h.impl()->stopClock.restart();
    session->setCursorFrame(0);
    h.impl()->startPlayback(0);
    ASSERT_EQ(h.state(), h.stateAt(Index::PlaybackFileState));
    PlayerSource* source = h.player->getSource();
    ASSERT_NE(source, nullptr);
    const int channels = source->format() ? std::max(1, int(source->format()->channels)) : 1;
    std::vector<float> block(size_t(4096 * channels));
    TimeRulerModel* time = session->getTimeRulerModel();
    int last = time->getCursor();
    int advances = 0;
    for (int i = 0; i < 6; ++i)
    {
        source->render(block.data(), int(block.size()), 4096);
        h.engine.onFrameSwapped();
        EXPECT_EQ(time->getCursor(), session->getCursorFrame()) << "tick " << i;
        if (time->getCursor() > last)
            ++advances;
        last = time->getCursor();
    }
    EXPECT_GE(advances, 5) << "the time model's cursor stood while the file played";
    h.player->finish();
    h.engine.onFrameSwapped();
}
