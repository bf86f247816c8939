/*
 * Connects a child QTimer to slotTimeout, which calls the tickable and decides after each timeout
 * whether to go on.
 */
#include "engine/Timer.h"

#include "engine/Tickable.h"

#include <QTimer>

Timer::Timer(QObject*, int intervalHintMs)
    : QObject(nullptr)
    , timer(new QTimer(this))
{
    if (intervalHintMs != 0)
        setTimerTypeForInterval(intervalHintMs);
    connect(timer, &QTimer::timeout, this, &Timer::slotTimeout);
}

Timer::~Timer()
{
    timer->stop();
}

void Timer::setTickable(Tickable* newTickable)
{
    tickable = newTickable;
}

void Timer::start(int intervalMs)
{
    // A running timer keeps its interval too; setInterval is the way to change it.
    if (timer->isActive())
        return;
    if (intervalMs != 0)
        timer->setInterval(intervalMs);
    timer->start();
}

void Timer::stop()
{
    timer->stop();
}

void Timer::setTimerTypeForInterval(int intervalMs)
{
    timer->setTimerType(intervalMs < 1000 ? Qt::PreciseTimer : Qt::VeryCoarseTimer);
}

void Timer::setInterval(int intervalMs)
{
    timer->setInterval(intervalMs);
}

bool Timer::isRunning() const
{
    return timer->isActive();
}

void Timer::slotTimeout()
{
    // A start made inside tick() finds the timer active and does nothing, so answering false still
    // stops it.
    if (!tickable || !tickable->tick())
        timer->stop();
}
