/*
 * Checks a timer that calls a tickable at each timeout until it answers false, and that stops by
 * itself when it has none. The timeouts need a running event loop, so the tests start the timer
 * and then process events until a condition holds or two seconds pass. Interval and accuracy are
 * read from the QTimer that the timer keeps as a child.
 */
#include "engine/Timer.h"

#include "engine/Tickable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
class CountingTickable : public Tickable
{
public:
    explicit CountingTickable(int ticksWanted)
        : wanted(ticksWanted)
    {
    }
    // The count includes the current call: with wanted at 3 the first two ticks answer true and
    // the third answers false.
    bool tick() override { return ++ticks < wanted; }

    int wanted;
    int ticks = 0;
};

// Runs the event loop until `done` or two seconds have passed.
template <typename Done>
void spinUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The result is null if there is no such child, and the callers use it unchecked.
QTimer* innerTimer(Timer& timer)
{
    return timer.findChild<QTimer*>();
}
}

TEST(Timer, TicksUntilTheTickableAnswersFalseAndRestarts)
{
    Timer timer(nullptr, 1);
    CountingTickable tickable(3);
    timer.setTickable(&tickable);
    EXPECT_FALSE(timer.isRunning()) << "stopped at construction";
    timer.start(2);
    spinUntil([&] { return !timer.isRunning(); });
    EXPECT_EQ(tickable.ticks, 3) << "the third tick answered false and stopped it at once";
    EXPECT_FALSE(timer.isRunning());

    // The count goes on from 3, so the restarted timer ticks twice more, to 5.
    tickable.wanted = 5;
    timer.start(0);
    EXPECT_EQ(innerTimer(timer)->interval(), 2) << "start(0) keeps the previous interval";
    spinUntil([&] { return !timer.isRunning(); });
    EXPECT_EQ(tickable.ticks, 5);
}

TEST(Timer, RunningTimerKeepsItsIntervalAndStopStops)
{
    Timer timer(nullptr, 1);
    // A limit far out of reach, so only stop() can end this run.
    CountingTickable tickable(1000000);
    timer.setTickable(&tickable);
    timer.start(5);
    timer.start(20);
    EXPECT_EQ(innerTimer(timer)->interval(), 5) << "a running timer keeps its rhythm";
    spinUntil([&] { return tickable.ticks >= 2; });
    timer.stop();
    EXPECT_FALSE(timer.isRunning());
    const int ticks = tickable.ticks;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(tickable.ticks, ticks);
}

TEST(Timer, TimeoutWithoutTickableStops)
{
    Timer timer(nullptr, 1);
    timer.start(1);
    spinUntil([&] { return !timer.isRunning(); });
    EXPECT_FALSE(timer.isRunning());
}

TEST(Timer, HintChoosesAccuracyAndParentIsNotUsed)
{
    QObject parent;
    Timer precise(&parent, 1);
    EXPECT_EQ(precise.parent(), nullptr);
    EXPECT_EQ(innerTimer(precise)->timerType(), Qt::PreciseTimer);
    Timer coarse(nullptr, 1000);
    EXPECT_EQ(innerTimer(coarse)->timerType(), Qt::VeryCoarseTimer);
    Timer unhinted(nullptr, 0);
    EXPECT_EQ(innerTimer(unhinted)->timerType(), QTimer().timerType()) << "no hint keeps Qt's default";
}
