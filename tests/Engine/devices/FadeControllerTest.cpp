/*
 * Drives a FadeController against a generated source whose sample values reveal the source frame
 * they came from, and compares the output with a written-out list of expected frames. The fixture
 * wires listener, controller and source together; setUpController has to run before a play range
 * or end anchor is set, because setting the fade length clears both. Helpers such as fadeIn, plain
 * and silenceFrames build the expected frames, join strings them together, and expectMono turns
 * them into sample values. Further tests cover the ramp table, the buffer that holds the tail of a
 * stop, the job type lookup, and a long random run that searches the signal for steps.
 */
#include "devices/FadeController.h"

#include "devices/FadeControllerJobTypes.h"
#include "devices/PlaybackControllerListener.h"
#include "devices/WavePlaybackFadeBuffer.h"

#include "Engine/devices/support/GeneratedPlaybackSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
using Signal = GeneratedPlaybackSource::Signal;

// Counts the controller's callbacks and keeps the finish reasons in order of arrival, so a test
// can tell a single end of playback from a repeated one.
struct RecordingListener : PlaybackControllerListener
{
    void stopStarted() override { ++stopsStarted; }
    void fadeOutReached() override { ++fadeOuts; }
    void positionWrapped() override { ++wraps; }
    void playbackFinished(int reason) override { finished.push_back(reason); }
    // The answer steers the controller: false lets it play on into the next stream, true makes it
    // stop at the hand-over.
    bool sourceSwitched(const WaveFormat&) override
    {
        ++switches;
        return restartOnSwitch;
    }

    int stopsStarted = 0;
    int fadeOuts = 0;
    int wraps = 0;
    int switches = 0;
    bool restartOnSwitch = false;
    std::vector<int> finished;
};

// One expected output frame: the source frame it carries (-1 = silence), the
// fade-table entry applied (-1 = none) and the stream it came from.
struct Expected
{
    int frame;
    int rampEntry;
    int stream;
};

class FadeControllerTest : public ::testing::Test
{
protected:
    // Short enough to write out by hand: a fade-out uses table entries 0 to 3 and a fade-in
    // entries 4 to 7.
    static constexpr int fade = 4;

    // May be called again within a test to begin with a new source. Controller and listener remain
    // the same objects, so the listener's counts run on from the earlier part.
    void setUpController(int dataLength, unsigned channels = 1, Signal signal = Signal::Index)
    {
        source = std::make_unique<GeneratedPlaybackSource>(dataLength, channels, signal);
        controller.setOutputFormat(WaveFormat(static_cast<int>(channels), 44100, 32), 100, 512);
        controller.setDataSource(source.get());
        controller.setDataLength(dataLength);
        controller.setFadeLength(fade, false);
    }

    std::vector<float> render(int frames, bool* more = nullptr)
    {
        const int channels = controller.getChannels();
        // The filler 123 occurs in no expected output, so a sample that render leaves unwritten
        // fails the comparison instead of passing as silence.
        std::vector<float> out(static_cast<std::size_t>(frames * channels), 123.0f);
        const bool answer = controller.render(out.data(), frames * channels, frames);
        if (more)
            *more = answer;
        return out;
    }

    // Renders in blocks of `block` frames, so that jobs straddle blocks.
    std::vector<float> renderBlocks(int frames, int block, bool* lastAnswer = nullptr)
    {
        std::vector<float> all;
        while (frames > 0)
        {
            // The last block may be shorter: 28 frames in blocks of 5 give five full blocks and
            // one of 3. Each block overwrites lastAnswer, so the caller sees the answer of the
            // final one.
            const int n = std::min(block, frames);
            const std::vector<float> part = render(n, lastAnswer);
            all.insert(all.end(), part.begin(), part.end());
            frames -= n;
        }
        return all;
    }

    // Computes the sample from the source's own formula and the controller's own ramp table. The
    // comparisons therefore check which frame and entry were used; the shape of the table is
    // checked separately in FadeRampShape.
    float expectedSample(const Expected& e) const
    {
        if (e.frame < 0)
            return 0.0f;
        const float v = GeneratedPlaybackSource::value(source->signal, e.frame, e.stream);
        return e.rampEntry < 0 ? v : v * controller.getRamp().monoTable()[e.rampEntry];
    }

    // Takes the second half of the ramp table, which rises. With a fade of 4, fadeIn(10) pairs
    // frames 10 to 13 with entries 4 to 7.
    static std::vector<Expected> fadeIn(int from, int stream = -1)
    {
        std::vector<Expected> e;
        for (int k = 0; k < fade; ++k)
            e.push_back({from + k, fade + k, stream});
        return e;
    }
    // Takes the first half of the table, which falls from 1. The source keeps advancing during the
    // fade, so fadeOut(18) uses up frames 18 to 21.
    static std::vector<Expected> fadeOut(int from, int stream = -1)
    {
        std::vector<Expected> e;
        for (int k = 0; k < fade; ++k)
            e.push_back({from + k, k, stream});
        return e;
    }
    // The end is exclusive: plain(4, 16) stands for the 12 frames 4 to 15, so it can be followed
    // directly by fadeOut(16).
    static std::vector<Expected> plain(int from, int to, int stream = -1)
    {
        std::vector<Expected> e;
        for (int f = from; f < to; ++f)
            e.push_back({f, -1, stream});
        return e;
    }
    static std::vector<Expected> silenceFrames(int n) { return std::vector<Expected>(static_cast<std::size_t>(n), {-1, -1, -1}); }
    static std::vector<Expected> join(std::initializer_list<std::vector<Expected>> parts)
    {
        std::vector<Expected> all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    }

    // The size check comes first because the loop indexes both vectors by the same counter. A
    // failed ASSERT leaves only this helper; the calling test carries on with its next line.
    void expectMono(const std::vector<float>& out, const std::vector<Expected>& expected, const char* what)
    {
        ASSERT_EQ(out.size(), expected.size()) << what;
        for (std::size_t k = 0; k < out.size(); ++k)
            ASSERT_FLOAT_EQ(out[k], expectedSample(expected[k]))
                << what << ": output frame " << k << " should carry source frame " << expected[k].frame
                << " with ramp entry " << expected[k].rampEntry;
    }

    // Declared before the controller, which takes its address, so it is constructed earlier and
    // destroyed later than the controller.
    RecordingListener listener;
    FadeController controller{&listener};
    std::unique_ptr<GeneratedPlaybackSource> source;
};
}

TEST(FadeRampShape, RaisedCosineEntriesAndOneFrameRamp)
{
    FadeRamp ramp(4);
    // The table holds two fade lengths, here 8 entries. It starts at 1, falls to about 0.05 at
    // entries 3 and 4, and is back at 1 at entry 7, so one table serves both fade directions.
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(ramp.monoTable()[k], 0.5 * (1 + std::cos(2 * M_PI * k / 7.0)), 1e-7) << k;
    FadeRamp one(1);
    EXPECT_EQ(one.monoFactors(), (std::vector<float>{0.0f, 0.0f})) << "a window needs three points";
    FadeRamp none(0);
    EXPECT_TRUE(none.monoFactors().empty());
    EXPECT_TRUE(none.stereoFactors().empty());
}

TEST_F(FadeControllerTest, StartFadesInAtTheCursorAndStopFadesOutToSilence)
{
    setUpController(100);
    controller.setLastPosition(10);
    // With false, playback begins at the position set before; with true, as in other tests, it
    // begins at frame 0.
    controller.startWithFade(false);
    bool more = false;
    expectMono(render(8, &more), join({fadeIn(10), plain(14, 18)}), "start");
    EXPECT_TRUE(more);
    EXPECT_EQ(controller.getLastPosition(), 18);

    // stop only schedules the fade-out. The audio for it comes from later render calls, and the
    // returned count says how many frames these still have to deliver.
    EXPECT_EQ(controller.stop(), fade) << "the frames still to render";
    expectMono(render(8, &more), join({fadeOut(18), silenceFrames(4)}), "stop");
    EXPECT_FALSE(more);
    EXPECT_FALSE(controller.isEnabled());
    EXPECT_GE(listener.stopsStarted, 1);
    EXPECT_EQ(listener.fadeOuts, 1);
    EXPECT_EQ(listener.finished, std::vector<int>{0});
    expectMono(render(4, &more), silenceFrames(4), "after the end");
    EXPECT_FALSE(more);
}

TEST_F(FadeControllerTest, DataEndFadesOutAndStopsOrLoopsToTheStart)
{
    // No play range is set: nothing happens at a range end; the data end acts.
    setUpController(20);
    controller.startWithFade(true);
    bool more = true;
    // The end zone of 20 frames of data starts at 20 - 4 = 16. The fade-out therefore plays the
    // last four frames of the data, and the rest of the 28 frames is silence.
    expectMono(renderBlocks(28, 5, &more), join({fadeIn(0), plain(4, 16), fadeOut(16), silenceFrames(8)}),
               "loop off");
    EXPECT_FALSE(more);
    EXPECT_EQ(listener.finished, std::vector<int>{0});

    setUpController(20);
    controller.setLoop(true);
    controller.startWithFade(true);
    // Blocks of 3 cut through the jobs: the first fade-in is split after frame 2 and the fade-out
    // after frame 17, so a job has to resume at the right table entry in the next block.
    expectMono(renderBlocks(30, 3, &more), join({fadeIn(0), plain(4, 16), fadeOut(16), fadeIn(0), plain(4, 10)}),
               "loop on");
    EXPECT_TRUE(more);
    EXPECT_TRUE(controller.isEnabled());
    EXPECT_GE(listener.wraps, 1) << "the loop restart moved the position back";
}

TEST_F(FadeControllerTest, PlayRangeLoopsOrStopsAtItsEnd)
{
    setUpController(100);
    controller.setLoop(true);
    controller.setPlayRange(10, 30);
    // The zone is the stretch before the range end in which the fade-out starts, here 30 - 4 = 26,
    // so that the last faded frame is 29.
    EXPECT_EQ(controller.getRangeZone().start, 26);
    EXPECT_EQ(controller.getRangeZone().end, 30);
    controller.setLastPosition(10);
    controller.startWithFade(false);
    expectMono(renderBlocks(26, 7), join({fadeIn(10), plain(14, 26), fadeOut(26), fadeIn(10), plain(14, 16)}),
               "range loop");
    EXPECT_GE(listener.wraps, 1);

    setUpController(100);
    controller.setLoop(false);
    controller.setPlayRange(10, 30);
    controller.setLastPosition(10);
    controller.startWithFade(false);
    bool more = true;
    expectMono(renderBlocks(24, 6, &more), join({fadeIn(10), plain(14, 26), fadeOut(26), silenceFrames(4)}),
               "range without loop");
    EXPECT_FALSE(more);
    EXPECT_EQ(controller.getLastPosition(), 10) << "the position returns to the range start";
}

TEST_F(FadeControllerTest, ShortRangeFadesOutRightAtItsStart)
{
    setUpController(100);
    controller.setLoop(true);
    controller.setPlayRange(10, 16);
    // Six frames cannot hold a fade-in and a fade-out of 4 each. The zone then begins at the range
    // start and spans two fades, 10 to 18, so the fade-out plays frames 14 to 17, two of them
    // beyond the range end of 16.
    EXPECT_EQ(controller.getRangeZone().start, 10);
    EXPECT_EQ(controller.getRangeZone().end, 18);
    controller.setLastPosition(10);
    controller.startWithFade(false);
    // The fade-in covers 10…13; at 14 the window lies in the zone: fade out
    // and start over.
    expectMono(renderBlocks(16, 5), join({fadeIn(10), fadeOut(14), fadeIn(10), fadeOut(14)}), "short range");

    // A range change that leaves the position outside the new range jumps.
    controller.setPlayRange(50, 70);
    EXPECT_EQ(controller.getLastPosition(), 50);
}

TEST_F(FadeControllerTest, JumpsFadeOutHereAndInThere)
{
    setUpController(100);
    controller.startWithFade(true);
    render(20);
    controller.scheduleFade(60, -1);
    // A jump costs two fades of output: frames 20 to 23 die away at the old place before frame 60
    // is heard. The position afterwards is 64, where the next fade-out begins.
    expectMono(render(8), join({fadeOut(20), fadeIn(60)}), "forward jump");
    EXPECT_EQ(listener.wraps, 0);
    controller.scheduleFade(5, -1);
    EXPECT_EQ(controller.getLastPosition(), 5) << "the target is the position from now on";
    expectMono(render(10), join({fadeOut(64), fadeIn(5), plain(9, 11)}), "backward jump");
    // The owner asked for this jump and knows of it; only jumps the controller
    // makes itself (loops) are reported as wraps.
    EXPECT_EQ(listener.wraps, 0);
    // One for each of the two jumps.
    EXPECT_EQ(listener.fadeOuts, 2);
}

TEST_F(FadeControllerTest, JumpNearTheDataEndStillFadesOutCompletely)
{
    // A jump to 5 frames before the end would cut its fade-in off at the end
    // of the data; it lands two fade lengths before the end instead.
    setUpController(40);
    controller.startWithFade(true);
    render(10);
    controller.scheduleFade(35, -1);
    EXPECT_EQ(controller.getLastPosition(), 40 - 2 * fade);
    bool more = true;
    // Landing at 32 leaves just enough room: the fade-in takes frames 32 to 35, and the end zone
    // begins at 36 with no plain frame between them.
    expectMono(renderBlocks(20, 3, &more), join({fadeOut(10), fadeIn(32), fadeOut(36), silenceFrames(8)}),
               "jump near the end");
    EXPECT_FALSE(more);

    setUpController(40);
    controller.startWithFade(true);
    render(10);
    controller.scheduleFade(-7, -1);
    EXPECT_EQ(controller.getLastPosition(), 0) << "a negative target is the start, not \"no target\"";
}

TEST_F(FadeControllerTest, SecondJumpRedirectsTheRunningFadeOut)
{
    setUpController(200);
    controller.startWithFade(true);
    render(20);
    controller.scheduleFade(60, -1);
    // Stops halfway, with table entries 0 and 1 used, so the second jump arrives while the
    // fade-out is still running.
    expectMono(render(2), {{20, 0, -1}, {21, 1, -1}}, "first half of the fade-out");
    controller.scheduleFade(120, -1);
    ASSERT_EQ(controller.jobCount(), 2) << "the first jump's fade-in is gone, no second fade-out";
    // Type 2 is the fade-out that ends in a jump and type 1 the fade-in that follows it. Only the
    // target of the running job has changed, so the volume continues from entry 2 without a break.
    EXPECT_EQ(controller.jobAt(0).type->typeId(), 2);
    EXPECT_EQ(controller.jobAt(0).jumpTarget, 120);
    EXPECT_EQ(controller.jobAt(1).type->typeId(), 1);
    expectMono(render(8), join({{{22, 2, -1}, {23, 3, -1}}, fadeIn(120), plain(124, 126)}), "redirected");
}

TEST_F(FadeControllerTest, StopAfterCompletedFadeOutEndsAtOnce)
{
    setUpController(100);
    controller.startWithFade(true);
    render(10);
    controller.scheduleFade(50, -1);
    render(fade); // exactly the fade-out: silence reached, fade-in not begun
    EXPECT_TRUE(controller.isFadedOut());
    // The output is already silent, so there is nothing left to fade and the count is 0. The
    // fade-in still waiting at frame 50 must not sound any more.
    EXPECT_EQ(controller.stop(), 0);
    bool more = true;
    expectMono(render(4, &more), silenceFrames(4), "zero-length stop");
    EXPECT_FALSE(more);
    EXPECT_EQ(listener.finished, std::vector<int>{0});
}

TEST_F(FadeControllerTest, SecondStopDuringFadeOutKeepsOneFade)
{
    setUpController(100);
    controller.startWithFade(true);
    render(10);
    controller.scheduleFade(50, -1);
    render(1);
    // One of the four fade-out frames has been rendered, so three remain. The stop takes over the
    // running fade, starting again would make the volume leap back up.
    EXPECT_EQ(controller.stop(), 3);
    // The fade-in at 50 has been discarded, since playback no longer continues there.
    ASSERT_EQ(controller.jobCount(), 1);
    EXPECT_EQ(controller.jobAt(0).type->typeId(), 3) << "the running fade-out now ends playback";
    EXPECT_EQ(controller.stop(), 3) << "a second stop adds nothing";
    bool more = true;
    expectMono(render(5, &more), join({{{11, 1, -1}, {12, 2, -1}, {13, 3, -1}}, silenceFrames(2)}), "stop");
    EXPECT_FALSE(more);
}

TEST_F(FadeControllerTest, ZeroFadeLengthJumpsAndStopsInstantlyAndStillLoops)
{
    // Sets no output format, unlike setUpController, so the test relies on the controller starting
    // out with one channel; the size check in expectMono would fail otherwise.
    source = std::make_unique<GeneratedPlaybackSource>(20, 1);
    controller.setDataSource(source.get());
    controller.setDataLength(20);
    controller.setFadeLength(0, false);
    controller.startWithFade(true);
    expectMono(render(5), plain(0, 5), "no fade-in");
    // With no fade to wait for, the very next frame rendered is the target: frame 4 is followed by
    // frame 15.
    controller.scheduleFade(15, -1);
    expectMono(render(3), plain(15, 18), "instant jump");
    EXPECT_EQ(controller.stop(), 0);
    bool more = true;
    expectMono(render(3, &more), silenceFrames(3), "instant stop");
    EXPECT_FALSE(more);

    // Looping at the data end does not depend on a fade to trigger it.
    controller.setLoop(true);
    controller.startWithFade(true);
    expectMono(renderBlocks(30, 7, &more), join({plain(0, 20), plain(0, 10)}), "loop without fades");
    EXPECT_TRUE(more);
}

TEST_F(FadeControllerTest, FadeLengthIsBoundedAndResetsRangeAndZones)
{
    setUpController(1000);
    controller.setPlayRange(100, 500);
    controller.setEndAnchor(7);
    controller.setFadeLength(10, false);
    EXPECT_EQ(controller.getPlayRange().end, 0) << "callers set the range again";
    // The zone is derived from the range and the fade length, so it goes when the range does. The
    // end zone below is computed anew instead: 1000 - 10 = 990.
    EXPECT_EQ(controller.getRangeZone().end, 0);
    EXPECT_EQ(controller.getEndAnchor(), 0);
    EXPECT_EQ(controller.getEndZone().start, 990);
    EXPECT_EQ(controller.getEndZone().end, 1000);
    // A stop's tail is at most the fade itself plus 512 frames, the last value given to
    // setOutputFormat in setUpController.
    EXPECT_EQ(controller.longestStopTailFrames(), 10 + 512);

    // A fade time from a damaged settings file must not size huge tables.
    controller.setFadeLength(2000000000, false);
    // The ramp table holds twice the fade length, and doubling 2000000000 no longer fits a 32-bit
    // int. The limit has to apply before the table is sized.
    EXPECT_EQ(controller.getFadeLength(), FadeController::maximumFadeLength);
    EXPECT_EQ(controller.getRamp().length(), FadeController::maximumFadeLength);
    controller.setFadeLength(-5, false);
    EXPECT_EQ(controller.getFadeLength(), 0);
}

TEST_F(FadeControllerTest, AnchorInsideAZeroWidthZoneDoesNotSpin)
{
    // Looping to the very end of the data without fades would jump to where
    // it already is, forever; the block ends in silence instead of hanging
    // the audio thread.
    source = std::make_unique<GeneratedPlaybackSource>(20, 1);
    controller.setDataSource(source.get());
    controller.setDataLength(20);
    controller.setFadeLength(0, false);
    // Without a fade the end zone has no width and lies at 20, exactly where this anchor sends the
    // loop.
    controller.setEndAnchor(20);
    controller.setLoop(true);
    controller.startWithFade(true);
    expectMono(render(25), join({plain(0, 20), silenceFrames(5)}), "anchor at the end");
    EXPECT_EQ(controller.droppedJobCount(), 0);
}

TEST_F(FadeControllerTest, GainOfOneLeavesSamplesAndHalfHalves)
{
    setUpController(100);
    controller.startWithFade(true);
    // Moves past the fade-in of frames 0 to 3, so that the gain is the only factor acting on the
    // samples below.
    render(10);
    controller.setGain(1.0f);
    expectMono(render(4), plain(10, 14), "gain 1");
    controller.setGain(0.5f);
    const std::vector<float> half = render(4);
    // The Index signal gives frame f the value f + 1. Rendering resumes at frame 14, so the
    // samples are 7.5, 8, 8.5 and 9: the new gain applies in full from the first frame.
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(half[k], 0.5f * (15 + k));
}

TEST_F(FadeControllerTest, StereoFadesBothChannelsAlike)
{
    setUpController(100, 2);
    controller.startWithFade(true);
    const std::vector<float> out = render(6);
    for (int k = 0; k < 6; ++k)
    {
        const float factor = k < fade ? controller.getRamp().monoTable()[fade + k] : 1.0f;
        // Samples are interleaved, and the second channel carries the negated signal. Swapped
        // channels would show as a wrong sign, and a ramp advanced per sample instead of per frame
        // as a wrong factor.
        EXPECT_FLOAT_EQ(out[2 * k], (k + 1) * factor) << k;
        EXPECT_FLOAT_EQ(out[2 * k + 1], -(k + 1) * factor) << k;
    }
}

TEST_F(FadeControllerTest, SourceSwitchAtTheEndIsSeamless)
{
    setUpController(20);
    // Turns off the fade-out at the data end, which would otherwise put a dip between the two
    // streams.
    controller.setDataEndHandling(false);
    controller.setCurrentSourceId(0);
    controller.setNextSourceId(1);
    controller.startWithFade(true);
    // The last fade-length frames of stream 0 and the first of stream 1 pass
    // unchanged: the two buffers continue each other.
    expectMono(renderBlocks(28, 6), join({fadeIn(0, 0), plain(4, 20, 0), plain(0, 8, 1)}), "hand-over");
    EXPECT_EQ(listener.switches, 1);
    EXPECT_EQ(controller.getCurrentSourceId(), 1);

    RecordingListener restarting;
    restarting.restartOnSwitch = true;
    FadeController other(&restarting);
    other.setOutputFormat(WaveFormat(1, 44100, 32), 100, 512);
    other.setDataSource(source.get());
    other.setDataLength(20);
    other.setFadeLength(fade, false);
    other.setDataEndHandling(false);
    other.setCurrentSourceId(0);
    other.setNextSourceId(1);
    other.startWithFade(true);
    std::vector<float> out(30, 1.0f);
    EXPECT_FALSE(other.render(out.data(), 30, 30)) << "a format change stops the controller";
    EXPECT_FALSE(other.isEnabled());
    // The frames of the old stream before 20 are still delivered. The rest of the block was filled
    // with 1 beforehand, so zeros here prove that the controller cleared it.
    for (int k = 20; k < 30; ++k)
        EXPECT_EQ(out[k], 0.0f) << k;
}

TEST_F(FadeControllerTest, StopTailRendersTheRestOfTheFadeIntoTheBuffer)
{
    setUpController(100);
    controller.startWithFade(true);
    render(30);
    WavePlaybackFadeBuffer tail(&listener);
    tail.reserve(2 * fade);
    // The order matters: stop tells how many frames the fade still needs, resize provides room for
    // exactly that many, and render writes them straight into the tail's memory.
    const int frames = controller.stop();
    ASSERT_EQ(frames, fade);
    float* samples = tail.resize(frames);
    EXPECT_FALSE(controller.render(samples, frames, frames));
    expectMono(std::vector<float>(samples, samples + frames), fadeOut(30), "tail contents");
    // Rendering the tail ahead of time already counts as the end for the controller, so reason 0
    // arrives before any of the tail has been played.
    EXPECT_EQ(listener.finished, std::vector<int>{0});

    float block[3];
    EXPECT_TRUE(tail.render(block, 3, 3)) << "one sample is still left";
    float last[3] = {9, 9, 9};
    EXPECT_FALSE(tail.render(last, 3, 3)) << "false with the block that delivers the last sample";
    EXPECT_FLOAT_EQ(last[0], expectedSample({33, 3, -1}));
    EXPECT_EQ(last[1], 0.0f);
    EXPECT_EQ(last[2], 0.0f);
    EXPECT_EQ(tail.format(), nullptr);
    // The tail passes the call on to the listener it was built with, which adds reason 1 after the
    // controller's 0.
    tail.playbackFinished(1);
    EXPECT_EQ(listener.finished, (std::vector<int>{0, 1}));
}

TEST(WavePlaybackFadeBuffer, EndsExactlyAtTheLastSampleAndPadsWithZeros)
{
    WavePlaybackFadeBuffer tail(nullptr);
    float* samples = tail.resize(4);
    for (int k = 0; k < 4; ++k)
        samples[k] = k + 1.0f;
    float out[4];
    EXPECT_TRUE(tail.render(out, 2, 2));
    EXPECT_EQ(out[0], 1.0f);
    // The second block takes samples 3 and 4 and empties the buffer, so false comes together with
    // valid samples. A caller must still play the block for which it gets false.
    EXPECT_FALSE(tail.render(out, 2, 2));
    EXPECT_EQ(out[1], 4.0f);
    EXPECT_FALSE(tail.render(out, 4, 4));
    for (float v : out)
        EXPECT_EQ(v, 0.0f);
    // A negative size is treated as zero and leaves the buffer empty.
    EXPECT_EQ(tail.resize(-3), tail.resize(0));
    EXPECT_EQ(tail.remainingSamples(), 0);
    tail.playbackFinished(0); // no listener: nothing happens
}

TEST(FadeControllerNoClicks, RandomJumpsRangesLoopsAndStopsNeverStep)
{
    // A smooth signal: any jump without a fade shows as a step far above what
    // a 64-frame fade and the signal's own slope allow.
    constexpr int fadeFrames = 64;
    GeneratedPlaybackSource source(20000, 1, GeneratedPlaybackSource::Signal::Smooth);
    RecordingListener listener;
    FadeController controller(&listener);
    controller.setOutputFormat(WaveFormat(1, 44100, 32), 100, 512);
    controller.setDataSource(&source);
    controller.setDataLength(source.length);
    controller.setFadeLength(fadeFrames, false);
    // Starts with the first fade-in factor, because the step from silence to it is not a
    // difference between neighbouring table entries. The loop then adds the steps within the
    // table.
    double largestRampStep = controller.getRamp().monoTable()[fadeFrames];
    for (int k = 1; k < 2 * fadeFrames; ++k)
        largestRampStep = std::max(largestRampStep, std::fabs(double(controller.getRamp().monoTable()[k]) -
                                                               controller.getRamp().monoTable()[k - 1]));
    // The steepest step of the 64-frame ramp is about 0.025, so neighbouring samples may differ by
    // roughly 0.03. The margin of 0.005 leaves room for the slope of the signal itself.
    const double allowed = largestRampStep + 0.005;

    // The fixed seed repeats the same sequence on each run with the same standard library, so a
    // failing step can be reproduced.
    std::mt19937 generator(7);
    // Reaches 10 frames beyond both ends of the data, so targets outside the valid range are tried
    // as well.
    std::uniform_int_distribution<int> frame(-10, source.length + 10);
    std::uniform_int_distribution<int> blockSize(1, 700);
    std::uniform_int_distribution<int> action(0, 9);
    controller.setLoop(true);
    controller.startWithFade(true);
    float previous = 0.0f;
    // Has to hold the largest block that blockSize can produce.
    std::vector<float> block(700);
    for (int step = 0; step < 3000; ++step)
    {
        switch (action(generator))
        {
        case 0:
            controller.scheduleFade(frame(generator), -1);
            break;
        case 1:
        {
            const int a = frame(generator);
            // The range is at most 175 frames long and often shorter than two fades of 64. It can
            // also be empty, begin below zero, or end before its start when a lies beyond the
            // data.
            controller.setPlayRange(a, std::min(source.length, a + blockSize(generator) / 4));
            break;
        }
        case 2:
            controller.setLoop(!controller.isLooping());
            break;
        case 3:
            // Stops only on every fifth step number, while a stopped controller restarts at the
            // next action 3, so most of the run has sound to check.
            if (controller.isEnabled() && step % 5 == 0)
                controller.stop();
            else if (!controller.isEnabled())
                controller.startWithFade(false);
            break;
        default:
            break;
        }
        const int n = blockSize(generator);
        controller.render(block.data(), n, n);
        for (int k = 0; k < n; ++k)
        {
            ASSERT_LE(std::fabs(block[k] - previous), allowed) << "step " << step << " sample " << k;
            // Carried over from block to block, so a step at a block boundary is caught like one
            // inside a block.
            previous = block[k];
        }
    }
    EXPECT_EQ(controller.droppedJobCount(), 0);
}

TEST(FadeJobTypes, IdsKindsAndLookup)
{
    for (int id = 0; id <= 4; ++id)
    {
        const auto* type = FadeController::FadeJob::FadeJobType::byId(id);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->typeId(), id);
        // The ids are ordered by kind: 0 and 1 are not fade-outs, 2 to 4 are.
        EXPECT_EQ(type->isFadeOut(), id >= 2);
    }
    EXPECT_EQ(FadeController::FadeJob::FadeJobType::byId(5), nullptr);
}
