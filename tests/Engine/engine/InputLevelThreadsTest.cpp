// The input level while waiting: the audio input thread feeds the meter and
// publishes its pair, and only the GUI thread's tick calls the listeners, so
// that level meters may come and go on the GUI thread while input runs. Run
// under ThreadSanitizer in the CI's thread configuration.
#include "EngineTestSupport.h"

#include "engine/InputLevelListener.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using engine_test::HeadlessEngine;

namespace
{
// Registers itself for its whole life, as a level meter widget does.
class MeterLike final : public InputLevelListener
{
public:
    MeterLike(AppEngine& engine, std::thread::id guiThread) : engine(engine), guiThread(guiThread)
    {
        engine.addInputLevelListener(this);
    }
    ~MeterLike() { engine.removeInputLevelListener(this); }
    void inputLevel(float average, float) override
    {
        if (std::this_thread::get_id() != guiThread)
            offGuiThread.fetch_add(1);
        last = average;
        ++calls;
    }

    static std::atomic<int> offGuiThread;
    float last = 0.0f;
    int calls = 0;

private:
    AppEngine& engine;
    std::thread::id guiThread;
};
std::atomic<int> MeterLike::offGuiThread{0};
} // namespace

TEST(InputLevelThreads, MetersComeAndGoOnTheGuiThreadWhileInputRunsAndHearItOnlyThere)
{
    HeadlessEngine h;
    h.engine.getOptions().enableLevelMeter = true;
    AppEngineStates::Waiting* waiting = h.impl()->getWaitingState();
    ASSERT_EQ(h.state(), waiting);
    const std::thread::id gui = std::this_thread::get_id();
    MeterLike::offGuiThread = 0;

    // Half of full scale, in blocks as an input callback hands them over.
    std::atomic<bool> stop{false};
    std::atomic<int> blocks{0};
    std::thread input([&] {
        const std::vector<short> loud(256, 16384);
        while (!stop.load())
        {
            h.recorder->deliver(loud.data(), static_cast<int>(loud.size() * sizeof(short)));
            blocks.fetch_add(1);
            std::this_thread::yield();
        }
    });

    MeterLike steady(h.engine, gui);
    // The meter takes input from its start on (a listener is there now).
    waiting->startLevelMeter();
    std::vector<std::unique_ptr<MeterLike>> meters;
    for (int round = 0; round < 3000; ++round)
    {
        if (round % 3 == 2 && !meters.empty())
            meters.erase(meters.begin());
        else
            meters.push_back(std::make_unique<MeterLike>(h.engine, gui));
        waiting->tick();
        if (round % 64 == 0)
            std::this_thread::yield();
    }
    // The input has certainly published by now: one more delivery.
    while (blocks.load() < 100)
        std::this_thread::yield();
    stop = true;
    input.join();
    waiting->tick();
    meters.clear();

    EXPECT_EQ(MeterLike::offGuiThread.load(), 0);
    EXPECT_GT(steady.calls, 0);
    EXPECT_NEAR(steady.last, 0.5f, 1e-3f);
}
