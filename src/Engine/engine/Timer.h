#pragma once
// Drives one Tickable from a Qt timer on the GUI thread and stops by itself
// when the tickable answers false or none is set.
//
// The engine owns one timer; the tickable is not owned and must outlive its
// use (set another or stop the timer before it goes). Starting a running
// timer changes nothing, so several callers asking for ticks share one
// rhythm. GUI thread only: timeouts come through its event loop.
#include <QObject>

class QTimer;
class Tickable;

class Timer : public QObject
{
    Q_OBJECT

public:
    // The parent is not used: the timer lives as long as its owner keeps it.
    // A non-zero hint chooses the accuracy (precise below 1000 ms, whole
    // seconds from there on); the interval itself is set by start.
    explicit Timer(QObject* parent = nullptr, int intervalHintMs = 0);
    ~Timer() override;

    void setTickable(Tickable* tickable);
    // Only a stopped timer starts; a non-zero interval replaces the one it had.
    void start(int intervalMs);
    void stop();

    void setTimerTypeForInterval(int intervalMs);
    void setInterval(int intervalMs);
    bool isRunning() const;

private slots:
    void slotTimeout();

private:
    Tickable* tickable = nullptr;
    QTimer* timer = nullptr;
};
