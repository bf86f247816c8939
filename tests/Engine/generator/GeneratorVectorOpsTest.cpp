// The generator's vector kernels against the plain library functions they
// stand for: the harmonic series against a sine per harmonic, the cent
// factors against std::exp, the ramp's cosine against std::cos. A table of
// cases each, at the sizes and arguments the generator gives them (blocks
// that are no multiple of the vector width, phases of a minute at 48 kHz,
// cents far beyond any setting).
#include "generator/GeneratorVectorOps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ops = GeneratorVectorOps;

namespace
{
struct SeriesCase
{
    const char* name;
    int samples;
    int harmonics;
    double firstRatio;
    double ratioStep;
    double increment; // radians per sample of the fundamental
    double startSum;  // where its phase sum starts (a late chunk of a block)
};

TEST(GeneratorVectorOps, HarmonicSeriesEqualsASinePerHarmonic)
{
    const SeriesCase cases[] = {
        {"200 harmonics, late in a 60 s block", 1024, 200, 1.0, 1.0, 2.0 * M_PI * 110.0 / 48000.0, 2.0e5},
        {"a tail of 3 samples after whole vectors", 259, 7, 1.0, 1.0, 0.05, 0.0},
        {"fewer harmonics than one chain round", 13, 3, 1.0, 1.0, 0.3, 10.0},
        {"delta spacing from the fifth harmonic", 517, 41, 1.0 + 4 * 0.61, 0.61, 0.02, 3.0e3},
        {"a single harmonic", 8, 1, 2.0, 1.0, 0.1, 0.0},
    };
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> sums(static_cast<std::size_t>(c.samples) + 1);
        for (int i = 0; i <= c.samples; ++i)
            sums[static_cast<std::size_t>(i)] = c.startSum + c.increment * i;
        std::vector<double> sineWeights;
        std::vector<double> cosineWeights;
        std::vector<double> expected(static_cast<std::size_t>(c.samples), 0.25);
        for (int k = 0; k < c.harmonics; ++k) {
            const double amplitude = 1.0 / (k + 1);
            const double phase = 0.7 * k + 0.3;
            sineWeights.push_back(amplitude * std::cos(phase));
            cosineWeights.push_back(amplitude * std::sin(phase));
            ops::addScaledSineOfScaledPhase(sums.data(), phase, c.firstRatio + k * c.ratioStep, amplitude,
                                            expected.data(), c.samples);
        }
        std::vector<double> out(static_cast<std::size_t>(c.samples), 0.25);
        ops::addHarmonicSeries(sums.data(), c.firstRatio, c.ratioStep, sineWeights.data(), cosineWeights.data(),
                               c.harmonics, out.data(), c.samples);
        double largest = 0.0;
        for (int i = 0; i < c.samples; ++i)
            largest = std::max(largest, std::fabs(out[static_cast<std::size_t>(i)] - expected[static_cast<std::size_t>(i)]));
        // Far below a float step at full scale (6e-8), which is what the
        // generator's output keeps.
        EXPECT_LT(largest, 1e-9);
    }
}

TEST(GeneratorVectorOps, NoHarmonicsOrNoSamplesLeaveTheOutput)
{
    const double sums[4] = {0.0, 0.1, 0.2, 0.3};
    const double weights[1] = {1.0};
    double out[3] = {1.0, 2.0, 3.0};
    ops::addHarmonicSeries(sums, 1.0, 1.0, weights, weights, 0, out, 3);
    ops::addHarmonicSeries(sums, 1.0, 1.0, weights, weights, 1, out, 0);
    EXPECT_EQ(out[0], 1.0);
    EXPECT_EQ(out[1], 2.0);
    EXPECT_EQ(out[2], 3.0);
}

TEST(GeneratorVectorOps, CentFactorsEqualTheExponential)
{
    // An octave up and down, fractions of a cent, a vibrato's range, and
    // cents far beyond any setting.
    const std::vector<double> cents = {0.0, 1200.0, -1200.0, 0.001, -37.5, 2400.0, 1.0e5, -1.0e5, 9.9e5, 17.0, -0.25};
    std::vector<double> values(cents.size(), 3.0);
    ops::multiplyByCents(values.data(), cents.data(), static_cast<int>(cents.size()));
    std::vector<double> factors = cents;
    ops::centsToFactors(factors.data(), 2.0, static_cast<int>(factors.size()));
    for (std::size_t i = 0; i < cents.size(); ++i) {
        SCOPED_TRACE(cents[i]);
        const double expected = std::exp(cents[i] * 0.0005776226504666107);
        EXPECT_NEAR(values[i] / 3.0, expected, 1e-15 * expected);
        EXPECT_NEAR(factors[i] / 2.0, expected, 1e-15 * expected);
    }
}

TEST(GeneratorVectorOps, RampCosineEqualsTheCosine)
{
    struct Case
    {
        double step;
        double phase;
        int n;
    };
    // A vibrato of 5 Hz over a minute at 48 kHz, the sine phase of 3 pi / 2,
    // and a block of a few samples.
    const Case cases[] = {{2.0 * M_PI * 5.0 / 48000.0, 4.71238898038469, 48000 * 60}, {0.3, 1.0, 5}, {1e-3, -2.0, 1000}};
    for (const Case& c : cases) {
        std::vector<double> out(static_cast<std::size_t>(c.n));
        ops::cosineOfRamp(c.step, c.phase, 40.0, out.data(), c.n);
        double largest = 0.0;
        for (int i = 0; i < c.n; ++i)
            largest = std::max(largest, std::fabs(out[static_cast<std::size_t>(i)] - 40.0 * std::cos(c.step * i + c.phase)));
        EXPECT_LT(largest, 40.0 * 1e-11) << c.step << " " << c.n;
    }
}
} // namespace
