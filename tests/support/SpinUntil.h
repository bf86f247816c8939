#pragma once
// Runs the event loop until a condition holds, for tests whose results come
// from worker threads through queued signals. Bounded: false after the limit.
// pollUntil is the same for conditions that cost something to test (another
// process, a look at the screen): it tests them every intervalMs.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <functional>

inline bool spinUntil(const std::function<bool()>& condition, int milliseconds = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

inline bool pollUntil(const std::function<bool()>& condition, int milliseconds, int intervalMs = 50)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > milliseconds)
            return false;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(static_cast<unsigned long>(intervalMs));
    }
    return true;
}
