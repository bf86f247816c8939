// The older detector: the window size the settings page shows, its fixed
// level and clarity limits and its plain threshold rule.
#include "analysis/Tartini.h"
#include "foundation/NumericHelpers.h"
#include "settings/AnalyzerData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

std::vector<float> sine(int count, double rate, double frequency, float amplitude)
{
    std::vector<float> samples(static_cast<std::size_t>(count));
    generateTestTone(samples.data(), count, rate, static_cast<float>(frequency), amplitude);
    return samples;
}

TEST(Tartini, WindowSizeAsTheSettingsPageShowsIt)
{
    struct Case
    {
        int rate;
        double updates;
        int window;
    };
    for (Case c : {Case{44100, 44.0, 1024}, Case{44100, 20.0, 4096}, Case{48000, 44.0, 2048},
                   Case{96000, 44.0, 4096}}) {
        tartini::Tartini detector;
        detector.init(0, c.updates, c.rate, 0.95);
        EXPECT_EQ(detector.windowSize(), c.window) << c.rate << " " << c.updates;
        // 1.5 x (rate div N), the division in integers.
        EXPECT_EQ(detector.minimumFrequencyValue(), 1.5 * (c.rate / c.window));
    }
    tartini::Tartini detector;
    detector.init(0, 44.0, 44100, 0.95);
    detector.setMinimumFrequency(0.0);
    EXPECT_EQ(detector.maximumLag(), 1024);
    detector.setMinimumFrequency(100.0);
    EXPECT_EQ(detector.maximumLag(), 441);
}

TEST(Tartini, PureToneAndTheFixedLimits)
{
    tartini::Tartini detector;
    Options::AnalyzerData settings;
    detector.initFromSettings(44100, settings);
    ASSERT_EQ(detector.windowSize(), 1024);
    double pitch = -1.0;
    EXPECT_TRUE(detector.process(sine(1024, 44100.0, 220.0, 0.5f).data(), &pitch, 0.0f));
    EXPECT_NEAR(pitch, 220.0, 0.3);
    // Level is 20 log10 of the mean square: 0.1 amplitude passes -100 dB,
    // 0.001 (about -126 dB) does not.
    EXPECT_TRUE(detector.process(sine(1024, 44100.0, 220.0, 0.1f).data(), &pitch, 0.0f));
    EXPECT_FALSE(detector.process(sine(1024, 44100.0, 220.0, 0.001f).data(), &pitch, 0.0f));
    EXPECT_EQ(pitch, 0.0);
    const std::vector<float> silence(1024, 0.0f);
    EXPECT_FALSE(detector.process(silence.data(), &pitch, 0.0f));
    EXPECT_EQ(pitch, 0.0);
    EXPECT_EQ(std::string(tartini::Tartini::noteName(-2, true)), "Bb");

    tartini::Tartini uninitialised;
    EXPECT_FALSE(uninitialised.process(silence.data(), &pitch, 0.0f));
    EXPECT_EQ(pitch, 0.0);
}

} // namespace
