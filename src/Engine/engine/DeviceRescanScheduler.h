#pragma once
// The engine's side of the capture-device watcher: a SystemMonitor::Client
// that, once per reported change, logs " starting device change timer" and
// (re)starts a single-shot timer; when it fires the engine rescans its
// devices (AppEngine::onDeviceListChanged). Several changes within the delay
// give one rescan.
//
// Made by the main window on the GUI thread, which registers it with
// SystemMonitor::setClient and clears the registration before destroying it.
// devicesChanged may be called on any thread: it only queues the timer start
// to the scheduler's thread. The engine is not owned and must outlive it.
#include "platform/SystemMonitor.h"

#include <QObject>
#include <QTimer>

#include <functional>

class AppEngine;

class DeviceRescanScheduler : public QObject, public SystemMonitor::Client
{
    Q_OBJECT
public:
    static constexpr int defaultDelayMs = 1500;

    // rescan: what the timer runs; empty means engine->onDeviceListChanged().
    explicit DeviceRescanScheduler(AppEngine* engine, int delayMs = defaultDelayMs,
                                   std::function<void()> rescan = {});
    ~DeviceRescanScheduler() override;

    void devicesChanged() override;
    bool isPending() const { return timer.isActive(); }

private:
    void startTimer();
    void runRescan();

    AppEngine* engine;
    std::function<void()> rescan;
    QTimer timer;
};
