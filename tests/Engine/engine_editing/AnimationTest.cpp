// The view animation: its easing curve, its timing on an injected clock, the
// acceleration of repeated scroll steps, and the cursor at the end of a page.
#include "SessionFixture.h"

#include "engine/AppEngineImplementation.h"

#include <cmath>

using editing_test::SessionTest;

TEST(AnimationCurve, IsTheBezierYAtTheCurveParameter)
{
    struct Case
    {
        double t;
        double y;
    };
    // y(t) = 0.3 t (1 - t)^2 + 3 t^2 (1 - t) + t^3; the ends are exact and
    // parameters outside 0..1 are clamped.
    const Case cases[] = {{0.0, 0.0},        {0.1, 0.0523},  {0.25, 0.1984375}, {0.5, 0.5375},
                          {0.75, 0.8578125}, {0.9, 0.9747}, {1.0, 1.0},        {-0.5, 0.0},
                          {1.5, 1.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(Animation::progress(c.t), c.y, 1e-12) << c.t;
    // Monotone: a view never moves back while it animates.
    double last = 0.0;
    for (int i = 1; i <= 100; ++i)
    {
        const double y = Animation::progress(i / 100.0);
        EXPECT_GE(y, last);
        last = y;
    }
}

TEST_F(SessionTest, AScrollStepEasesToItsTargetIn650Milliseconds)
{
    const FrameRange before = visibleFrames();
    const int width = before.end - before.start;
    ASSERT_GT(width, 0);
    h->engine.scrollRight();
    Animation& animation = session->getAnimation();
    ASSERT_TRUE(animation.isRunning());
    const int target = animation.getTargetFirstFrame();
    EXPECT_GT(target, before.start);
    EXPECT_EQ(animation.getTargetWidth(), width);
    // One tenth of the width, whole columns.
    EXPECT_NEAR(target - before.start, width / 10.0, input().framesPerColumn);

    // Half the time: the offset left is (1 - y(0.5)) of the way.
    EXPECT_TRUE(tickAt(0.325));
    const double left = 1.0 - Animation::progress(0.5);
    const int expectedFirst = target + static_cast<int>(std::lrint((before.start - target) * left + 1e-11));
    EXPECT_NEAR(visibleFrames().start, expectedFirst, input().framesPerColumn);
    EXPECT_LT(visibleFrames().start, target);
    EXPECT_TRUE(animation.isRunning());

    // At 0.65 s the animation ends on its targets: the cursor goes to the
    // new first frame (waiting allows cursor jumps).
    EXPECT_FALSE(tickAt(0.65));
    EXPECT_FALSE(animation.isRunning());
    EXPECT_EQ(visibleFrames().start, target);
    EXPECT_EQ(visibleFrames().end - visibleFrames().start, width);
    EXPECT_EQ(timeRuler().getCursor(), target);
    EXPECT_EQ(animation.headingCursor(), target);
}

TEST_F(SessionTest, RepeatedStepsAccelerateUpTo25TimesAndResetAfterwards)
{
    Animation& animation = session->getAnimation();
    h->engine.scrollRight();
    EXPECT_DOUBLE_EQ(animation.getAcceleration(), 1.0);
    double expected = 1.0;
    for (int i = 0; i < 5; ++i)
    {
        h->engine.scrollRight();
        expected *= 1.025;
        EXPECT_NEAR(animation.getAcceleration(), expected, 1e-12);
    }
    // Many presses: the factor stops at 25.
    for (int i = 0; i < 300; ++i)
        animation.accelerate();
    EXPECT_DOUBLE_EQ(animation.getAcceleration(), 25.0);

    EXPECT_FALSE(tickAt(1.0));
    EXPECT_DOUBLE_EQ(animation.getAcceleration(), 1.0);
    // The next step after the end is a normal one.
    const FrameRange before = visibleFrames();
    h->engine.scrollRight();
    EXPECT_DOUBLE_EQ(animation.getAcceleration(), 1.0);
    EXPECT_NEAR(animation.getTargetFirstFrame() - before.start, (before.end - before.start) / 10.0,
                input().framesPerColumn);
}

TEST_F(SessionTest, APageRightMovesTheCursorToTheNewFirstFrame)
{
    timeRuler().setCursor(1234);
    session->setCursorFrame(1234);
    const FrameRange before = visibleFrames();
    h->engine.pageRight();
    const int target = session->getAnimation().getTargetFirstFrame();
    EXPECT_NEAR(target - before.start, 0.95 * (before.end - before.start), input().framesPerColumn);
    // Mid-way the cursor travels with the view.
    tickAt(0.2);
    EXPECT_GT(timeRuler().getCursor(), 0);
    tickAt(0.7);
    EXPECT_EQ(session->getCursorFrame(), target);
}

TEST_F(SessionTest, TheWaitingTimerTicksARunningAnimationUntilItEnds)
{
    h->engine.scrollLeft();
    h->engine.scrollRight();
    AppEngineImplementation* impl = h->impl();
    // The waiting state ticks every session with an animation.
    clockNs = 100000000;
    EXPECT_TRUE(impl->getWaitingState()->tick());
    clockNs = 700000000;
    EXPECT_FALSE(impl->getWaitingState()->tick());
    EXPECT_FALSE(session->hasAnimation());
    // Stopping the animation from the session ends it too.
    h->engine.scrollRight();
    session->stopAnimation();
    EXPECT_FALSE(session->getAnimation().isRunning());
}

TEST_F(SessionTest, AnimateTimeRangeCentresOnAFrameAndFollows)
{
    const FrameRange before = visibleFrames();
    const int width = before.end - before.start;
    h->engine.animateTimeRange(-1, -1, 100000, true);
    EXPECT_FALSE(tickAt(1.0));
    const FrameRange after = visibleFrames();
    EXPECT_EQ(after.end - after.start, width);
    EXPECT_NEAR((after.start + after.end) / 2, 100000, input().framesPerColumn);
    EXPECT_EQ(session->getCursorFrame(), 100000);
}

TEST_F(SessionTest, UpdatingTheViewsDoesNotWaitForARunningAnimation)
{
    // The clock stands still: a view update that ran the animation until it
    // reports no change would never return.
    h->engine.scrollRight();
    ASSERT_TRUE(session->getAnimation().isRunning());
    h->engine.updateViews();
    EXPECT_TRUE(session->getAnimation().isRunning());
    EXPECT_FALSE(tickAt(0.65));
}
