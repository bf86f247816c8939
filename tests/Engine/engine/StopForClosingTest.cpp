// The engine's part of closing the main window: the wait for a file player
// that does not go idle is bounded on the GUI thread, then its stream is
// aborted; a cancelled close lets the engine take work again.
#include "EngineTestSupport.h"

#include "engine/AppEngineImplementation.h"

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
} // namespace
