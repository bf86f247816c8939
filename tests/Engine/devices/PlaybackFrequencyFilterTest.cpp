// The file's frequency filters on its playback: a muted band is gone and the
// rest keeps its level, inclusive filtering keeps only its band, the result
// does not depend on how the playback cuts its reads, the position moves as
// the source moves it, channels stay apart, and the fade controller reads
// through the filter while one is set.
#include "devices/FadeController.h"
#include "devices/PlaybackControllerListener.h"
#include "devices/PlaybackDataSource.h"
#include "devices/PlaybackFrequencyFilter.h"
#include "sliders/FrequencyFilterData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
// Kept as a double so that the divisions by it in at() and amplitude() are not integer divisions.
constexpr double rate = 44100.0;
constexpr double pi = 3.14159265358979323846;

// Two tones of amplitude 0.4, 300 Hz and 3000 Hz; the right channel is the
// left one negated.
class TwoTones : public PlaybackDataSource
{
public:
    TwoTones(int frames, unsigned channelCount) : length(frames), channels(channelCount) {}
    // Static, so a test can work out the sample expected at a frame without asking a source, as
    // the pass-through check does with at(100).
    static float at(int frame)
    {
        return static_cast<float>(0.4 * std::sin(2.0 * pi * 300.0 * frame / rate)
                                  + 0.4 * std::sin(2.0 * pi * 3000.0 * frame / rate));
    }
    int getFrameCount() override { return length; }
    unsigned getChannelCount() override { return channels; }
    void readFloatFrames(float*, int, int, bool, bool) override {}
    int getSampleRate() override { return static_cast<int>(rate); }
    // Fills the whole buffer whatever is left: frames past the end are silent, and the position
    // moves by the real frames alone. With a length of 3000, a read of 200 frames at 2900 gives
    // 100 frames of tone and 100 of silence, leaves the position at 3000 and returns false.
    bool fillPlaybackBuffer(float* buffer, int sampleCount, int& position, int) override
    {
        const int frames = sampleCount / static_cast<int>(channels);
        // The lower bound of 0 keeps a position beyond the end from giving a negative count, which
        // would move the position backwards.
        const int n = std::max(0, std::min(frames, length - position));
        for (int k = 0; k < frames; ++k)
            for (unsigned c = 0; c < channels; ++c)
            {
                const float v = k < n ? at(position + k) : 0.0f;
                buffer[k * channels + c] = c == 0 ? v : -v;
            }
        position += n;
        return position < length;
    }
    void applyFade(float*, int, int, const FadeRamp&) override {}

    int length;
    unsigned channels;
};

// Amplitude of the component at `hz` in samples [from, to) of one channel.
double amplitude(const std::vector<float>& samples, int channels, int channel, int from, int to, double hz)
{
    // Correlates the channel with a cosine and a sine at hz. A tone of amplitude A over N samples
    // sums to about A * N / 2, split between the two by its phase, so the length of (re, im) times
    // 2 / N gives A back for any phase.
    double re = 0.0;
    double im = 0.0;
    for (int n = from; n < to; ++n)
    {
        const double v = samples[static_cast<std::size_t>(n * channels + channel)];
        re += v * std::cos(2.0 * pi * hz * n / rate);
        im += v * std::sin(2.0 * pi * hz * n / rate);
    }
    return 2.0 * std::hypot(re, im) / (to - from);
}

std::function<double(double)> bands(bool inclusive, double low, double high, float strength)
{
    FrequencyFilterData filters;
    filters.filters.emplace_back(static_cast<float>(low), static_cast<float>(high), strength);
    filters.active = true;
    filters.inclusive = inclusive;
    // The filters are captured by copy because the returned function outlives this call's local
    // variable.
    return [filters](double hz) { return filters.response(hz); };
}

// Reads the source from its start in pieces and joins them; the last piece is shorter when the
// size does not divide the total: 12000 frames in pieces of 5000 are read as 5000, 5000 and 2000.
// The total must not exceed the source's length, since the source stops moving the position there
// and the check in the loop would fail.
std::vector<float> readAll(PlaybackFrequencyFilter& filter, TwoTones& source, int frames, int piece)
{
    const int channels = static_cast<int>(source.channels);
    std::vector<float> out(static_cast<std::size_t>(frames * channels));
    int position = 0;
    for (int done = 0; done < frames;)
    {
        const int count = std::min(piece, frames - done);
        const int before = position;
        // The offset and the size are in samples, frames times channels, while the position counts
        // frames.
        filter.fill(source, out.data() + done * channels, count * channels, channels, position, 0);
        EXPECT_EQ(position, before + count) << "the position moves as the source moves it";
        done += count;
    }
    return out;
}
} // namespace

TEST(PlaybackFrequencyFilter, MutedBandsGoAndTheRestKeepsItsLevel)
{
    struct Case
    {
        const char* what;
        std::function<double(double)> gain;
        double expected300;
        double expected3000;
    };
    // Each expected amplitude is the tone's 0.4 times the gain at its frequency: half strength
    // leaves 0.4 * 0.5 = 0.2. An exclusive band changes only what lies inside it; an inclusive one
    // silences what lies outside.
    const Case cases[] = {
        {"a muted band around 300 Hz", bands(false, 250.0, 350.0, 0.0f), 0.0, 0.4},
        {"a band at half strength around 3000 Hz", bands(false, 2900.0, 3100.0, 0.5f), 0.4, 0.2},
        {"only the band around 3000 Hz kept", bands(true, 2800.0, 3200.0, 1.0f), 0.0, 0.4},
        {"everything passes", [](double) { return 1.0; }, 0.4, 0.4},
    };
    for (const Case& c : cases)
    {
        TwoTones source(20000, 1);
        auto filter = PlaybackFrequencyFilter::design(c.gain, rate, 1);
        ASSERT_NE(filter, nullptr) << c.what;
        const std::vector<float> out = readAll(*filter, source, 20000, 20000);
        // Away from the start and the end of the data.
        EXPECT_NEAR(amplitude(out, 1, 0, 4410, 15435, 300.0), c.expected300, 0.01) << c.what;
        // The window from 4410 to 15435 is 11025 frames, a quarter of a second: 75 whole periods
        // of 300 Hz and 750 of 3000 Hz, so neither tone leaks into the measurement of the other.
        EXPECT_NEAR(amplitude(out, 1, 0, 4410, 15435, 3000.0), c.expected3000, 0.01) << c.what;
    }
}

TEST(PlaybackFrequencyFilter, HowTheReadsAreCutChangesNothingAndChannelsStayApart)
{
    TwoTones source(12000, 2);
    auto filter = PlaybackFrequencyFilter::design(bands(false, 250.0, 350.0, 0.0f), rate, 2);
    ASSERT_NE(filter, nullptr);
    const std::vector<float> whole = readAll(*filter, source, 12000, 12000);
    // None of these sizes divides 12000, so each run also ends with a shorter read. The same
    // filter serves all the runs, so each one also goes back from the end of the data to position
    // 0, and nothing of the previous run may be heard in it.
    for (int piece : {7, 37, 512, 2047, 2049, 5000})
    {
        const std::vector<float> cut = readAll(*filter, source, 12000, piece);
        float worst = 0.0f;
        for (std::size_t i = 0; i < whole.size(); ++i)
            worst = std::max(worst, std::abs(cut[i] - whole[i]));
        // A small tolerance instead of equality leaves room for float rounding that differs with
        // the cuts.
        EXPECT_LT(worst, 1e-5f) << "pieces of " << piece;
    }
    // Samples are interleaved: frame k has its left sample at 2k and its right one at 2k + 1. The
    // source negates the right channel, so any mixing between the channels would break this
    // symmetry.
    for (int k = 0; k < 12000; k += 97)
        ASSERT_FLOAT_EQ(whole[static_cast<std::size_t>(2 * k + 1)], -whole[static_cast<std::size_t>(2 * k)]) << k;
    // The muted tone is gone from the right channel as well.
    EXPECT_LT(amplitude(whole, 2, 1, 3000, 9000, 300.0), 0.01);
    // The negated channel still measures +0.4, because amplitude() ignores the phase.
    EXPECT_NEAR(amplitude(whole, 2, 1, 3000, 9000, 3000.0), 0.4, 0.01);
}

TEST(PlaybackFrequencyFilter, NoFilterWithoutAGainOrARateAndForeignChannelCountsPassThrough)
{
    // Each of the three calls has exactly one unusable argument: an empty gain function, a rate of
    // 0, then a channel count of 0.
    EXPECT_EQ(PlaybackFrequencyFilter::design({}, rate, 1), nullptr);
    EXPECT_EQ(PlaybackFrequencyFilter::design([](double) { return 1.0; }, 0.0, 1), nullptr);
    EXPECT_EQ(PlaybackFrequencyFilter::design([](double) { return 1.0; }, rate, 0), nullptr);
    // A gain the settings could never give is bounded, not trusted.
    auto wild = PlaybackFrequencyFilter::design([](double hz) { return hz < 1000.0 ? NAN : 1e9; }, rate, 1);
    // The filter is still built: the NaN below 1000 Hz has to end up as silence and the 1e9 above
    // it as a gain of 4.
    ASSERT_NE(wild, nullptr);
    EXPECT_LT(wild->responseAt(300.0), 0.01);
    EXPECT_NEAR(wild->responseAt(3000.0), 4.0, 0.05);

    auto mono = PlaybackFrequencyFilter::design(bands(false, 250.0, 350.0, 0.0f), rate, 1);
    ASSERT_NE(mono, nullptr);
    TwoTones stereo(3000, 2);
    std::vector<float> out(2000 * 2);
    int position = 100;
    // 4000 samples in two channels are 2000 frames, so the position has to go from 100 to 2100
    // although the filter was designed for one channel.
    mono->fill(stereo, out.data(), 4000, 2, position, 0);
    EXPECT_EQ(position, 2100);
    EXPECT_FLOAT_EQ(out[0], TwoTones::at(100)) << "a read with more channels than designed for is passed through";
}

TEST(PlaybackFrequencyFilter, TheFadeControllerReadsThroughTheFilterWhileOneIsSet)
{
    struct Quiet : PlaybackControllerListener
    {
        void stopStarted() override {}
        void fadeOutReached() override {}
        void positionWrapped() override {}
        void playbackFinished(int) override {}
        bool sourceSwitched(const WaveFormat&) override { return false; }
    } listener;
    TwoTones source(44100, 1);
    auto filter = PlaybackFrequencyFilter::design(bands(false, 250.0, 350.0, 0.0f), rate, 1);
    ASSERT_NE(filter, nullptr);
    for (bool filtered : {true, false})
    {
        FadeController controller(&listener);
        controller.setOutputFormat(WaveFormat(1, 44100, 32), 100, 512);
        controller.setDataSource(&source);
        // The controller is handed a plain pointer; the filter stays owned by the test and
        // outlives both controllers. The second round passes null, which shows that the 300 Hz
        // tone is lost through the filter and not through the controller.
        controller.setFrequencyFilter(filtered ? filter.get() : nullptr);
        controller.setDataLength(source.length);
        controller.setFadeLength(441, false);
        controller.setPlayRange(0, source.length);
        controller.setLastPosition(0);
        controller.startWithFade(false);
        // 32 blocks of 512 frames, well short of the 44100 frames in the play range, so the end is
        // not reached while measuring.
        std::vector<float> out(16384);
        for (int done = 0; done < 16384; done += 512)
            controller.render(out.data() + done, 512, 512);
        // Measuring from frame 4000 stays clear of the start, including the fade length of 441
        // frames set above.
        EXPECT_NEAR(amplitude(out, 1, 0, 4000, 16000, 300.0), filtered ? 0.0 : 0.4, 0.01) << filtered;
        EXPECT_NEAR(amplitude(out, 1, 0, 4000, 16000, 3000.0), 0.4, 0.01) << filtered;
    }
}
