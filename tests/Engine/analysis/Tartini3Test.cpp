// The NSDF pitch detector: window sizes from the settings, pure and harmonic
// tones, level and clarity limits, the threshold rule, silence and an
// uninitialised detector, note names.
#include "analysis/AutoCorrelation.h"
#include "analysis/DisplayBinMap.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "analysis/LinLogConverter.h"
#include "analysis/Tartini3.h"
#include "foundation/NumericHelpers.h"
#include "settings/AnalyzerData.h"
#include "support/PitchTestSet.h"
#include "support/SpectrogramPitchTrack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace
{

constexpr double tartini3Pi = 3.14159265358979323846;

std::vector<float> sineMix(int count, double rate, const std::vector<std::pair<double, double>>& partials)
{
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        double v = 0.0;
        for (const auto& partial : partials)
            v += partial.second * std::cos(2.0 * tartini3Pi * partial.first * i / rate);
        samples[static_cast<std::size_t>(i)] = static_cast<float>(v);
    }
    return samples;
}

TEST(Tartini3, WindowAndLimitsFromTheSettings)
{
    struct Case
    {
        int rate;
        double updates;
        int window;
    };
    for (Case c : {Case{44100, 44.0, 1024}, Case{48000, 44.0, 2048}, Case{44100, 20.0, 4096},
                   Case{44100, 1000.0, 64}}) {
        Options::AnalyzerData settings;
        settings.pitchUpdatesPerSecond = c.updates;
        tartini::setLevelFloor(-120.0);
        tartini::Tartini3 detector;
        detector.initFromSettings(c.rate, settings);
        EXPECT_EQ(detector.windowSize(), c.window) << c.rate << " " << c.updates;
        EXPECT_EQ(detector.minimumFrequencyValue(), 65.0);
        EXPECT_EQ(detector.maximumLag(), std::min(c.window - 1, int(std::lrint(c.rate / 65.0))));
        EXPECT_EQ(detector.minimumIntensityValue(), -50.0);
        EXPECT_EQ(tartini::levelFloor(), -135.0);
    }
    // Plain window set-up: minimum frequency 1.5 sampleRate / N, intensity
    // limit -135.
    tartini::Tartini3 plain(1000, 44100.0, 0.9);
    EXPECT_EQ(plain.windowSize(), 1024);
    EXPECT_DOUBLE_EQ(plain.minimumFrequencyValue(), 1.5 * 44100.0 / 1024);
    EXPECT_EQ(plain.maximumLag(), 683);
    EXPECT_EQ(plain.minimumIntensityValue(), -135.0);
    tartini::Tartini3 lowest;
    lowest.initForLowestFrequency(44100.0, 100.0, 0.9);
    EXPECT_EQ(lowest.windowSize(), 1024);
    EXPECT_EQ(lowest.maximumLag(), 441);
    // Settings that would ask for nonsense keep a bounded window.
    tartini::Tartini3 bounded;
    bounded.initWindow(0, 0.0, 0.9);
    EXPECT_EQ(bounded.windowSize(), 2);
}

TEST(Tartini3, PureToneIsFoundToAFractionOfACent)
{
    for (double frequency : {220.0, 97.0, 440.0, 1000.0}) {
        Options::AnalyzerData settings;
        tartini::Tartini3 detector;
        detector.initFromSettings(44100, settings);
        const std::vector<float> samples = sineMix(1024, 44100.0, {{frequency, 0.5}});
        double pitch = -1.0;
        EXPECT_TRUE(detector.process(samples.data(), &pitch, 0.0f)) << frequency;
        EXPECT_NEAR(1200.0 * std::log2(pitch / frequency), 0.0, 1.0) << frequency;
    }
}

TEST(Tartini3, HarmonicToneWithWeakFundamentalThroughTheAnalyzer)
{
    for (double f0 : {110.0, 150.0, 260.0}) {
        std::vector<std::pair<double, double>> partials;
        for (int h = 1; f0 * h < 5000.0; ++h)
            partials.emplace_back(f0 * h, (h == 1 ? 0.05 : 1.0) / h);
        const std::vector<float> samples = sineMix(3680, 44100.0, partials);
        Options::AnalyzerData settings;
        tartini::Tartini3 detector;
        detector.initFromSettings(44100, settings);
        FrequencyAndPitchAnalyzer analyzer;
        analyzer.setPitchFilter(&detector);
        analyzer.init(8192, settings.getPointsPerTransform(44100), 6, 44100.0, 0.0);
        LinLogConverter axis;
        axis.setPixelSize(400);
        DisplayBinMap map;
        map.build(400, analyzer.binCount, 44100, axis, 0);
        std::vector<float> out(static_cast<std::size_t>(map.getOutputCount()));
        double pitch = 0.0;
        analyzer.analyze(samples.data(), out.data(), map, &pitch, 0.0f);
        EXPECT_NEAR(1200.0 * std::log2(pitch / f0), 0.0, 5.0) << f0;
    }
}

TEST(Tartini3, PureToneThroughTheAnalyzerIsVoicedAndANarrowHissIsNot)
{
    // One harmonic alone is a pitch when it holds the spectrum's power,
    // from a quiet tone to one at full scale, low or high.
    struct Case
    {
        double hertz;
        double peak;
    };
    for (Case c : {Case{220.0, 0.25}, Case{220.0, 1.0}, Case{70.0, 0.25}, Case{440.0, 0.01}, Case{1500.0, 0.25}}) {
        SpectrogramPitchTrack track(44100);
        const std::vector<float> samples = sineMix(track.blockFrames(), 44100.0, {{c.hertz, c.peak}});
        const double pitch = track.pitchAt(samples, 0, 0.0);
        ASSERT_GT(pitch, 0.0) << c.hertz << " Hz, peak " << c.peak;
        EXPECT_NEAR(1200.0 * std::log2(pitch / c.hertz), 0.0, 1.0) << c.hertz << " Hz, peak " << c.peak;
    }
    // A tone and its octave, nothing else: two harmonics from the fundamental.
    {
        SpectrogramPitchTrack track(44100);
        const std::vector<float> samples = sineMix(track.blockFrames(), 44100.0, {{300.0, 0.3}, {600.0, 0.1}});
        EXPECT_NEAR(track.pitchAt(samples, 0, 0.0), 300.0, 1.0);
    }
    // A hiss 200 Hz wide repeats at its centre's period almost as clearly,
    // yet spreads its power wider than a tone's peak.
    std::mt19937 random(7);
    for (double centre : {2500.0, 6000.0}) {
        const pitch_test_set::Item hiss = pitch_test_set::noiseBand(centre, 200.0, random);
        SpectrogramPitchTrack track(44100);
        int voiced = 0;
        for (int start = 0; start + track.blockFrames() <= static_cast<int>(hiss.samples.size()); start += 441)
            voiced += track.pitchAt(hiss.samples, start, 0.0) > 0.0 ? 1 : 0;
        EXPECT_EQ(voiced, 0) << centre << " Hz";
    }
}

TEST(Tartini3, QuietSilentAndUnclearBlocksGiveNoPitch)
{
    Options::AnalyzerData settings;
    tartini::Tartini3 detector;
    detector.initFromSettings(44100, settings);
    double pitch = -1.0;
    // Peak at -55 dB: below the default -50 dB.
    const std::vector<float> quiet = sineMix(1024, 44100.0, {{220.0, std::pow(10.0, -55.0 / 20)}});
    // Turned down at the level gate before any period is looked for, after a
    // loud block whose key maxima must not show through.
    const std::vector<float> loudTone = sineMix(1024, 44100.0, {{220.0, 0.5}});
    EXPECT_TRUE(detector.process(loudTone.data(), &pitch, 0.0f));
    EXPECT_FALSE(detector.process(quiet.data(), &pitch, 0.0f));
    EXPECT_EQ(pitch, 0.0);
    EXPECT_EQ(detector.lastOutcome(), tartini::Tartini3::Outcome::TooQuiet);
    EXPECT_TRUE(detector.lastKeyMaxima().empty());
    EXPECT_TRUE(std::all_of(detector.nsdfValues().begin(), detector.nsdfValues().end(), [](double v) { return v == 0.0; }));
    detector.setMinimumIntensity(-60.0);
    EXPECT_TRUE(detector.process(quiet.data(), &pitch, 0.0f));
    EXPECT_NEAR(pitch, 220.0, 0.5);
    EXPECT_NEAR(detector.lastLevel(), -55.0, 0.01);

    const std::vector<float> silence(1024, 0.0f);
    pitch = -1.0;
    EXPECT_FALSE(detector.process(silence.data(), &pitch, 0.0f));
    EXPECT_EQ(pitch, 0.0);
    EXPECT_TRUE(detector.lastKeyMaxima().empty());
    for (double v : detector.nsdfValues())
        ASSERT_EQ(v, 0.0);
    EXPECT_EQ(detector.lastLevel(), -135.0);

    // A clear tone refused by a clarity limit above 1.
    const std::vector<float> loud = sineMix(1024, 44100.0, {{220.0, 0.5}});
    detector.setMinimumClarity(1.01);
    EXPECT_FALSE(detector.process(loud.data(), &pitch, 0.0f));
    EXPECT_EQ(pitch, 0.0);

    tartini::Tartini3 uninitialised;
    pitch = -1.0;
    EXPECT_FALSE(uninitialised.process(loud.data(), &pitch, 0.0f));
    EXPECT_EQ(pitch, 0.0);
    EXPECT_FALSE(uninitialised.process(loud.data(), nullptr, 0.0f));
}

// x = cos(400 Hz) + 0.4 cos(200 Hz): NSDF about 0.72 at the 400 Hz lag and
// about 1 at the 200 Hz lag. Without the harmonic choice the first key
// maximum that reaches v (k + (1 - k)(1 - v)) wins.
TEST(Tartini3, ThresholdRuleTakesTheFirstKeyMaximumThatPasses)
{
    const std::vector<float> samples = sineMix(1024, 44100.0, {{400.0, 0.5}, {200.0, 0.2}});
    struct Case
    {
        double threshold;
        double expected;
    };
    for (Case c : {Case{0.6, 400.0}, Case{0.95, 200.0}}) {
        tartini::Tartini3 detector(1024, 44100.0, c.threshold);
        detector.setPreferHarmonicFundamental(false);
        detector.setMinimumClarity(0.5);
        double pitch = 0.0;
        EXPECT_TRUE(detector.process(samples.data(), &pitch, 0.0f)) << c.threshold;
        // The two partials bend the parabola a little; the octave is the point.
        EXPECT_NEAR(pitch, c.expected, 5.0) << c.threshold;
        EXPECT_GE(detector.lastKeyMaxima().size(), 2u);
    }
}

TEST(Tartini3, NoteNamesWrapNegativeSemitones)
{
    struct Case
    {
        int semitone;
        bool flats;
        const char* name;
    };
    for (Case c : {Case{0, false, "C "}, Case{1, false, "C#"}, Case{1, true, "Db"}, Case{57, false, "A "},
                   Case{-1, false, "B "}, Case{-11, true, "Db"}, Case{70, true, "Bb"}}) {
        EXPECT_EQ(std::string(tartini::Tartini3::noteName(c.semitone, c.flats)), c.name) << c.semitone;
    }
}

// Both precisions, from both kinds of input, twice in a row (the stage
// keeps its zero padding between blocks), at sizes whose spectrum pass runs
// one pair at a time only (orders 2 to 4), in blocks of eight pairs (5, 6)
// and as the detector uses it (11).
TEST(AutoCorrelation, MatchesTheDirectSum)
{
    EXPECT_EQ(AutoCorrelation::create(2), nullptr);
    struct Case
    {
        int kind;
        double tolerance; // relative to r(0)
    };
    for (const Case& c : {Case{0, 1e-14}, Case{1, 2e-6}}) {
        auto stage = AutoCorrelation::create(c.kind);
        ASSERT_NE(stage, nullptr);
        EXPECT_FALSE(stage->init(1));
        for (int order : {2, 3, 4, 5, 6, 11}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " order " << order);
            ASSERT_TRUE(stage->init(order));
            const int n = 1 << (order - 1);
            ASSERT_EQ(stage->blockSize(), n);
            for (int block = 0; block < 2; ++block) {
                std::vector<double> x(static_cast<std::size_t>(n)), out(x.size()), outFromFloat(x.size());
                std::vector<float> xf(x.size());
                for (int i = 0; i < n; ++i) {
                    xf[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(i * 1.3 + block) + 0.1 * (i % 16));
                    x[static_cast<std::size_t>(i)] = xf[static_cast<std::size_t>(i)];
                }
                const double energy = stage->compute(x.data(), out.data());
                const double energyFromFloat = stage->compute(xf.data(), outFromFloat.data());
                int wrong = 0;
                for (int tau = 0; tau < n; ++tau) {
                    double r = 0.0;
                    for (int j = 0; j + tau < n; ++j)
                        r += x[static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j + tau)];
                    const double limit = c.tolerance * energy;
                    const double fromDouble = tau == 0 ? energy : out[static_cast<std::size_t>(tau - 1)];
                    const double fromFloat = tau == 0 ? energyFromFloat : outFromFloat[static_cast<std::size_t>(tau - 1)];
                    if (wrong < 5 && (std::fabs(fromDouble - r) > limit || std::fabs(fromFloat - r) > limit)) {
                        ++wrong;
                        ADD_FAILURE() << "lag " << tau << ": " << fromDouble << " and " << fromFloat << ", not " << r;
                    }
                }
                EXPECT_EQ(out[static_cast<std::size_t>(n - 1)], 0.0);
                EXPECT_EQ(outFromFloat[static_cast<std::size_t>(n - 1)], 0.0);
            }
        }
    }
}

} // namespace
