// The engine's part of closing the main window: the wait for a file player
// that does not go idle is bounded on the GUI thread, then its stream is
// aborted; a cancelled close lets the engine take work again. After the
// shutdown a level meter start asked for before the close (the window's
// one-second timer) opens no input, and a stream still open when the engine
// goes is stopped and detached while the state it feeds exists: otherwise
// the audio thread hands its next buffer to a destroyed state, which wrote
// into freed memory and crashed the program at exit.
#include "EngineTestSupport.h"

#include "engine/AppEngineImplementation.h"
#include "engine/InputLevelListener.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace
{
// A stream that ignores every stop but the abort (a stuck device).
class StuckPlayer : public engine_test::SilentPlayer
{
public:
    using SilentPlayer::SilentPlayer;
    void stopPlayback(bool abort) override
    {
        if (abort)
            SilentPlayer::stopPlayback(true);
    }
};

TEST(StopForClosing, BoundsTheWaitForAStuckPlayerAndAbortsIt)
{
    engine_test::HeadlessEngine h;
    auto* stuck = new StuckPlayer(&h.impl()->filePlaybackMutex);
    h.impl()->installAudioDevices(stuck, nullptr);
    stuck->playing = true;

    QElapsedTimer clock;
    clock.start();
    h.engine.stopForClosing(40);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(stuck->aborts, 1);
    EXPECT_FALSE(stuck->isPlaying(false));
    EXPECT_TRUE(h.engine.isBusy());

    // A refused close: work is taken again, nothing restarts.
    h.engine.resumeAfterClosingCancelled();
    EXPECT_FALSE(h.engine.isBusy());
    EXPECT_EQ(stuck->starts, 0);

    // The next close runs the whole stop again.
    stuck->playing = true;
    h.engine.stopForClosing(40);
    EXPECT_EQ(stuck->aborts, 2);
    EXPECT_LE(AppEngine::closingPlayerWaitMs, 2000);
}

class ShutdownMeterListener : public InputLevelListener
{
public:
    void inputLevel(float, float) override {}
};

// What the recorder saw when the engine destroyed it.
struct RecorderEnd
{
    bool destroyed = false;
    bool running = false;
    bool hadClient = false;
};

class EndWatchingRecorder : public engine_test::ScriptedRecorder
{
public:
    explicit EndWatchingRecorder(RecorderEnd& end) : end(end) {}
    ~EndWatchingRecorder() override
    {
        end.destroyed = true;
        end.running = running;
        end.hadClient = client != nullptr;
    }

private:
    RecorderEnd& end;
};

TEST(ShutdownInput, ALevelMeterStartAfterTheShutdownOpensNoInput)
{
    engine_test::HeadlessEngine h;
    ShutdownMeterListener listener;
    h.engine.addInputLevelListener(&listener);
    h.engine.getOptions().enableLevelMeter = true;
    // Before the close the start opens the input.
    h.engine.startLevelMeter();
    ASSERT_TRUE(h.recorder->running);
    const int startsBefore = h.recorder->starts;

    h.engine.shutdown();
    EXPECT_FALSE(h.recorder->running);
    h.engine.startLevelMeter();
    EXPECT_EQ(h.recorder->starts, startsBefore);
    EXPECT_FALSE(h.recorder->running);
    h.engine.removeInputLevelListener(&listener);
}

TEST(ShutdownInput, AStreamStillOpenAtTheEngineEndIsStoppedAndDetachedFirst)
{
    RecorderEnd end;
    {
        engine_test::HeadlessEngine h;
        auto* recorder = new EndWatchingRecorder(end);
        h.impl()->installAudioDevices(nullptr, recorder);
        h.engine.shutdown();
        // A stream that a late path opened after the shutdown.
        recorder->startRecording();
        ASSERT_TRUE(recorder->running);
    }
    ASSERT_TRUE(end.destroyed);
    EXPECT_FALSE(end.running);
    EXPECT_FALSE(end.hadClient);
}
} // namespace
