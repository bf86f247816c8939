// Proves that rendering the fade controller allocates nothing once it is set
// up: the program's operator new counts the calls made while rendering.
#include "devices/FadeController.h"
#include "devices/InputLevelMeter.h"
#include "devices/PlaybackFrequencyFilter.h"
#include "devices/PlaybackControllerListener.h"
#include "devices/WavePlaybackFadeBuffer.h"

#include "Engine/devices/support/GeneratedPlaybackSource.h"
#include "support/CountingOperatorNew.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>


namespace
{
// Its callbacks do nothing, so no allocation counted during rendering can come from the listener.
struct QuietListener : PlaybackControllerListener
{
    void stopStarted() override {}
    void fadeOutReached() override {}
    void positionWrapped() override {}
    void playbackFinished(int) override {}
    bool sourceSwitched(const WaveFormat&) override { return false; }
};
}

TEST(FadeControllerAllocation, CounterSeesAllocations)
{
    // Guards the other test: if the counting operator new were not in use, a count of zero there
    // would prove nothing.
    HeapCounting::HeapWatch watch;
    auto* probe = new std::vector<int>(3);
    delete probe;
    EXPECT_GT(watch.allocationCount(), 0);
}

TEST(FadeControllerAllocation, RenderingJumpsLoopsStopsAndTailAllocateNothing)
{
    for (unsigned channels : {1u, 2u})
    for (bool filtered : {false, true})
    {
        GeneratedPlaybackSource source(44100, channels);
        // Reads through the file's frequency filters, designed beforehand.
        std::unique_ptr<PlaybackFrequencyFilter> filter;
        // Designed before the watch starts, since building the filter may allocate. Without it the
        // pointer stays null and the controller reads the source directly.
        if (filtered)
        {
            filter = PlaybackFrequencyFilter::design([](double hz) { return hz < 1000.0 ? 0.0 : 1.0; }, 44100.0,
                                                     static_cast<int>(channels));
            ASSERT_NE(filter, nullptr);
        }
        QuietListener listener;
        FadeController controller(&listener);
        WavePlaybackFadeBuffer tail(&listener);
        InputLevelMeter meter;
        const int fade = 441;
        controller.setOutputFormat(WaveFormat(static_cast<int>(channels), 44100, 32), 100, 512);
        controller.setDataSource(&source);
        controller.setFrequencyFilter(filter.get());
        controller.setDataLength(source.length);
        controller.setFadeLength(fade, false);
        controller.setLoop(true);
        controller.setPlayRange(1000, 9000);
        // Room for 2 * 441 = 882 frames, 1764 samples in stereo, taken before the watch so that
        // the resize after stop() can use it.
        tail.reserve(2 * fade * static_cast<int>(channels));
        std::vector<float> block(4096 * channels);

        // Everything above may allocate; from here to the check of the count nothing may.
        HeapCounting::HeapWatch watch;
        controller.setLastPosition(1000);
        controller.startWithFade(false);
        int frames = 64;
        for (int pass = 0; pass < 400; ++pass)
        {
            // Jumps on passes 5, 42, 79 and so on, to targets spread over the source: pass 5 goes
            // to 5 * 977 = 4885.
            if (pass % 37 == 5)
                controller.scheduleFade((pass * 977) % source.length, -1);
            // Moves the loop while it plays: pass 11 sets the range from 110 to 5110.
            if (pass % 53 == 11)
                controller.setPlayRange(pass * 10, pass * 10 + 5000);
            controller.render(block.data(), frames * static_cast<int>(channels), frames);
            meter.blockMinimum = block[0];
            meter.blockMaximum = block[1];
            meter.addBlockPeak();
            // Block sizes run 64, 128 and so on up to 4096, the size of the buffer, then start
            // again at 64.
            frames = frames >= 4096 ? 64 : frames * 2;
        }
        // stop() tells how many frames of the tail are still to come. The controller renders them
        // into the tail buffer, which then plays them until it returns false.
        const int tailFrames = controller.stop();
        float* samples = tail.resize(tailFrames * static_cast<int>(channels));
        controller.render(samples, tailFrames * static_cast<int>(channels), tailFrames);
        while (tail.render(block.data(), 512 * static_cast<int>(channels), 512))
        {
        }
        EXPECT_EQ(watch.allocationCount(), 0) << channels << " channel(s), filtered " << filtered;
        // A dropped job would mean that the run did less work than the count of zero is meant to
        // cover.
        EXPECT_EQ(controller.droppedJobCount(), 0);
    }
}
