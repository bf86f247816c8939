// System device changes become one engine rescan after the delay, also when
// they are reported from another thread.
#include "EngineMidiTestSupport.h"

#include "../devices/FakeAudioDeviceHost.h"

#include "engine/DeviceRescanScheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Runs the event loop until done or limitMs have passed.
template <typename Done>
bool processUntil(Done done, int limitMs = 2000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}
} // namespace

TEST(DeviceRescanScheduler, ChangesFromAnyThreadGiveOneRescan)
{
    int rescans = 0;
    DeviceRescanScheduler scheduler(nullptr, 20, [&rescans] { ++rescans; });
    std::thread watcher([&] {
        scheduler.devicesChanged();
        scheduler.devicesChanged();
    });
    watcher.join();
    scheduler.devicesChanged();
    EXPECT_TRUE(processUntil([&] { return rescans > 0; }));
    // Nothing more is queued: the three changes made one rescan.
    processUntil([] { return false; }, 100);
    EXPECT_EQ(rescans, 1);
    EXPECT_FALSE(scheduler.isPending());
}

TEST(DeviceRescanScheduler, TheEngineRescansItsDevices)
{
    FakeAudioDeviceHost host;
    host.addPortAudio("default", 8, 2, 2);
    engine_midi_test::MidiEngine h;
    DeviceRescanScheduler scheduler(&h.engine, 10);
    h.impl()->pendingRescan = true;
    int before = 0;
    struct Log : DeviceChangeListener
    {
        void devicesChanged(bool, int) override { ++count; }
        int count = 0;
    } log;
    before = log.count;
    scheduler.devicesChanged();
    EXPECT_TRUE(processUntil([&] { return log.count > before; }));
    EXPECT_FALSE(h.impl()->pendingRescan);
}
