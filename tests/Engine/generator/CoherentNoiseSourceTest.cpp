// The coherent noise source: octave counts (also for parameters that used to
// count forever), equal curves for equal seeds, lattice zeros, range.
#include "generator/CoherentNoiseSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// Fields not set here keep the values from the constructor; a test that depends on another one,
// such as the amplitude, sets it itself.
Options::NoiseParam noise(double frequency, int octaves, double lacunarity)
{
    Options::NoiseParam parameter(true);
    parameter.frequency = frequency;
    parameter.numOvertones = octaves;
    parameter.lacunarity = lacunarity;
    return parameter;
}
} // namespace

TEST(CoherentNoiseSource, OctaveCounts)
{
    struct Case
    {
        double frequency;
        int numOvertones;
        double lacunarity;
        int expected;
        const char* fault;
    };
    // In the second case 5 * 2^12 = 20480 is the last frequency below 22050, which makes 13
    // octaves counting the first. In the last case a million steps raise 5 Hz only to about 5.5
    // Hz, so the frequency bound never applies and the octave limit has to stop the count.
    const Case cases[] = {
        {5.0, 1, 2.0, 1, "one octave asked"},
        {5.0, 20, 2.0, 13, "5 Hz to 20480 Hz lie below 22050 Hz"},
        {0.0, 20, 2.0, 1, "a frequency of 0 gives one octave"},
        {5.0, 20, 1.0, 1, "a lacunarity of 1 never rises: it must not count forever"},
        {5.0, 20, 0.5, 1, "a lacunarity below 1 must not count forever"},
        {30000.0, 4, 2.0, 1, "above half the sample rate still one octave, never 0"},
        {5.0, 0, 2.0, 1, "no overtones asked still gives one octave"},
        {5.0, 1000000, 1.0000001, CoherentNoiseSource::maximumOctaves, "bounded by the octave limit"},
    };
    for (const Case& c : cases) {
        CoherentNoiseSource source;
        source.setup(noise(c.frequency, c.numOvertones, c.lacunarity), 7, 44100.0);
        EXPECT_EQ(source.octaves(), c.expected) << c.fault;
        EXPECT_TRUE(std::isfinite(source.valueAt(12345))) << c.fault;
    }
}

TEST(CoherentNoiseSource, EqualSeedsGiveEqualCurves)
{
    CoherentNoiseSource a;
    CoherentNoiseSource b;
    CoherentNoiseSource c;
    a.setup(noise(5.0, 4, 2.0), 1234, 44100.0);
    b.setup(noise(5.0, 4, 2.0), 1234, 44100.0);
    c.setup(noise(5.0, 4, 2.0), 4321, 44100.0);
    EXPECT_EQ(a.permutation(), b.permutation());
    EXPECT_NE(a.permutation(), c.permutation());
    EXPECT_EQ(a.valueAt(0), 0.0) << "the lattice point itself";
    int differing = 0;
    // Steps of 97 give 455 samples. Requiring more than 400 to differ leaves room for points where
    // the two curves meet, as at a lattice zero.
    for (int n = 0; n < 44100; n += 97) {
        EXPECT_EQ(a.valueAt(n), b.valueAt(n));
        differing += a.valueAt(n) != c.valueAt(n);
    }
    EXPECT_GT(differing, 400);

    // A byte can index all 256 counters, and 256 of each make 65536 entries.
    std::vector<int> counts(256, 0);
    for (std::uint8_t value : a.permutation())
        ++counts[value];
    EXPECT_TRUE(std::all_of(counts.begin(), counts.end(), [](int count) { return count == 256; }))
        << "a shuffle keeps every byte 256 times";
}

TEST(CoherentNoiseSource, ValuesAreSmoothAndBounded)
{
    CoherentNoiseSource source;
    Options::NoiseParam parameter = noise(5.0, 1, 2.0);
    parameter.amplitude = 12.0;
    source.setup(parameter, 99, 44100.0);
    double largest = 0.0;
    double largestStep = 0.0;
    // The loop covers ten seconds and starts at 1 because each step looks back at n - 1.
    for (int n = 1; n < 10 * 44100; ++n) {
        largest = std::max(largest, std::fabs(source.valueAt(n)));
        largestStep = std::max(largestStep, std::fabs(source.valueAt(n) - source.valueAt(n - 1)));
    }
    EXPECT_LE(largest, 12.0 * 1.0001);
    // The lower bound of 3.6 keeps a flat or nearly silent curve from passing.
    EXPECT_GT(largest, 12.0 * 0.3);
    // One 5 Hz period lasts 8820 samples, so an even rise of 12 over it would be about 0.0014 per
    // sample; 0.05 leaves ample room but catches jumps.
    EXPECT_LT(largestStep, 0.05) << "a 5 Hz curve moves little from sample to sample";
}
