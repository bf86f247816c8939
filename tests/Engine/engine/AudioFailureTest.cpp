// A take or a playback that a failure ends: the engine returns to waiting,
// keeps what was recorded, and tells the user once through the application.
// Cases: input that runs far ahead of the clock (a stream whose sound server
// went away repeats one buffer), an input stream that stopped by itself, a
// write that the file system refuses (the file-size limit in a child process
// stands in for a full disk), and a playback stream that does not start.
#include "EngineTestSupport.h"

#include "audio/FileManager.h"
#include "undo/CommandHistory.h"
#include "engine/MainApp.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using engine_test::HeadlessEngine;
using engine_test::pattern;
using Index = AppEngineImplementation::StateIndex;

namespace
{
class ReportingApp : public MainApp
{
public:
    explicit ReportingApp(AppEngineImplementation* engine) : engine(engine) {}
    void updateAllViews(const char*, const char*, int) override {}
    void createNewFile() override { engine->createFileSession(true, nullptr); }
    void playerThreadEnded(int) override {}
    void setContinuousRepaint(bool) override {}
    void reportAudioFailure(const QString& text) override { reports << text; }
    AppEngineImplementation* engine;
    QStringList reports;
};

// An input stream that stops by itself after the test says so.
class FailingRecorder : public engine_test::ScriptedRecorder
{
public:
    bool isStreamAlive() override { return alive; }
    bool alive = true;
};

// A player whose stream never starts (no sound server).
class RefusingPlayer : public engine_test::SilentPlayer
{
public:
    using SilentPlayer::SilentPlayer;
    void startPlayback() override { startFailed.store(true); }
    bool isPlaying(bool) override { return false; }
};

struct Fixture
{
    explicit Fixture(bool failingRecorder = false)
    {
        if (failingRecorder)
        {
            recorder = new FailingRecorder;
            h.impl()->installAudioDevices(nullptr, recorder);
            h.recorder = recorder;
        }
        h.engine.setMainApp(&app);
    }
    ~Fixture() { h.engine.setMainApp(nullptr); }
    void deliver(int from, int frames)
    {
        const std::vector<short> samples = pattern(from, frames);
        h.recorder->deliver(samples.data(), frames * 2);
    }
    HeadlessEngine h;
    ReportingApp app{h.impl()};
    FailingRecorder* recorder = nullptr;
};
} // namespace

TEST(AudioFailure, InputFarAheadOfTheClockEndsTheTakeAndKeepsWhatCameBefore)
{
    Fixture f;
    f.h.engine.record();
    ASSERT_EQ(f.h.state(), f.h.stateAt(Index::RecordingState));
    FileSession* session = f.h.engine.getActiveFileSession();
    f.deliver(0, 4800);
    f.h.engine.onFrameSwapped();
    ASSERT_EQ(session->getFrameCount(), 4800);

    // Ten seconds of input within a moment: a broken stream repeating itself.
    for (int i = 0; i < 100; ++i)
        f.deliver(0, 4800);
    f.h.engine.onFrameSwapped();
    EXPECT_EQ(f.h.state(), f.h.stateAt(Index::WaitingState));
    EXPECT_EQ(session->getFrameCount(), 4800) << "what the broken stream repeated is not taken";
    EXPECT_FALSE(session->isLiveMode());
    EXPECT_FALSE(session->isSaved()) << "the take stays in the document, unsaved";
    ASSERT_EQ(f.app.reports.size(), 1);
    EXPECT_TRUE(f.app.reports[0].contains("went away")) << f.app.reports[0].toStdString();
    EXPECT_EQ(session->getCommandHistory()->count(), 1) << "one undoable take";

    f.h.engine.onFrameSwapped();
    EXPECT_EQ(f.app.reports.size(), 1) << "told once";
}

TEST(AudioFailure, AnInputStreamThatStoppedByItselfEndsTheTake)
{
    Fixture f(true);
    f.h.engine.record();
    ASSERT_EQ(f.h.state(), f.h.stateAt(Index::RecordingState));
    FileSession* session = f.h.engine.getActiveFileSession();
    f.deliver(0, 2400);
    f.h.engine.onFrameSwapped();
    EXPECT_EQ(f.h.state(), f.h.stateAt(Index::RecordingState)) << "a live stream records on";
    f.recorder->alive = false;
    f.h.engine.onFrameSwapped();
    EXPECT_EQ(f.h.state(), f.h.stateAt(Index::WaitingState));
    EXPECT_EQ(session->getFrameCount(), 2400);
    EXPECT_EQ(f.app.reports.size(), 1);
}

TEST(AudioFailure, AWriteThatFailsEndsTheTakeWithWhatWasWritten)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        Fixture f;
        f.h.engine.record();
        FileSession* session = f.h.engine.getActiveFileSession();
        if (!session || f.h.state() != f.h.stateAt(Index::RecordingState))
            ::_exit(10);
        struct rlimit limit
        {
        };
        limit.rlim_cur = limit.rlim_max = 100000;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(11);
        // Blocks of 10 ms at 48 kHz, ticked as they come; 100 kB hold about
        // one second of 16-bit mono.
        for (int block = 0; block < 300 && f.h.state() == f.h.stateAt(Index::RecordingState); ++block)
        {
            f.deliver(block * 480, 480);
            f.h.engine.onFrameSwapped();
        }
        if (f.h.state() != f.h.stateAt(Index::WaitingState))
            ::_exit(12); // recorded on as if nothing happened
        if (f.app.reports.size() != 1 || !f.app.reports[0].contains("could not be written"))
            ::_exit(13);
        const int kept = session->getFrameCount();
        if (kept < 40000 || kept * 2 > 100000)
            ::_exit(14);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the exit codes in the child";
}

TEST(AudioFailure, PlaybackThatDoesNotStartReturnsToWaitingAndSaysSo)
{
    Fixture f;
    f.h.engine.record();
    f.deliver(0, 4800);
    f.h.engine.record();
    ASSERT_EQ(f.h.engine.getActiveFileSession()->getFrameCount(), 4800);

    auto* refusing = new RefusingPlayer(&f.h.impl()->filePlaybackMutex);
    f.h.impl()->installAudioDevices(refusing, nullptr);
    // Straight to the start: a play command this soon after construction
    // counts as the key press that ended a playback.
    f.h.impl()->startPlayback(0);
    EXPECT_EQ(f.h.state(), f.h.stateAt(Index::WaitingState)) << "no playing engine without a stream";
    ASSERT_EQ(f.app.reports.size(), 1);
    EXPECT_TRUE(f.app.reports[0].contains("Playback could not start")) << f.app.reports[0].toStdString();
}
