// The sound generator measured on its output: the spectrum of the default
// set, sweeps, steps and vibrato by zero crossings, white-noise statistics,
// repeatability, and the faults of block-wise rendering (gradients, fades and
// normalisation across 60 s blocks, silent pieces, cancelling).
#include "generator/GeneratedSoundSink.h"
#include "generator/GenerationProgressReporter.h"
#include "generator/PitchStepTable.h"
#include "generator/SoundGenerator.h"

#include "DftMagnitude.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

using Options::ToneGeneratorOptions;

namespace
{
// Renders complete sounds into memory and measures the samples, without looking inside the
// renderer. The helper generate() sets a generator up, then chooses the fades, runs it and hands
// back what the sink gathered. Pitch tests pass a single-harmonic tone through
// zeroCrossingFrequencies() and look up the point nearest a given time; level tests use peakIn()
// over a window. Tests of block seams use a 1 kHz rate, where a 60 s block is just 60000 samples.
class SoundGeneratorCollectingSink : public GeneratedSoundSink
{
public:
    void consumeBlock(const float* samples, int count) override
    {
        // The sizes are kept beside the joined samples because the seams between blocks can't be
        // seen in the samples themselves.
        blockSizes.push_back(count);
        samplesSeen.insert(samplesSeen.end(), samples, samples + count);
    }
    std::vector<int> blockSizes;
    std::vector<float> samplesSeen;
};

// Lets the first allowedCalls reports pass and declines from the next one on. The percent is
// stored before the comparison, so with 3 allowed the sizes 1, 2 and 3 return true and the fourth
// call returns false.
class DecliningReporter : public GenerationProgressReporter
{
public:
    explicit DecliningReporter(int allowedCalls)
        : m_allowed(allowedCalls)
    {
    }
    bool reportProgress(double percent, double, double) override
    {
        percents.push_back(percent);
        return static_cast<int>(percents.size()) <= m_allowed;
    }
    std::vector<double> percents;

private:
    int m_allowed;
};

std::vector<float> generate(const ToneGeneratorOptions& options, double sampleRate, bool fades = true,
                            std::uint32_t seed = 1, std::vector<int>* blockSizes = nullptr)
{
    SoundGenerator generator;
    generator.setupForFile(options, seed, sampleRate);
    generator.fadeEnabled = fades;
    SoundGeneratorCollectingSink sink;
    // A failure here is recorded without stopping the test, so the caller still gets whatever
    // samples arrived.
    EXPECT_TRUE(generator.generate(sink));
    if (blockSizes)
        *blockSizes = sink.blockSizes;
    return sink.samplesSeen;
}

struct FrequencyPoint
{
    double time;
    double frequency;
};

// Instantaneous frequency from successive rising zero crossings.
std::vector<FrequencyPoint> zeroCrossingFrequencies(const std::vector<float>& samples, double rate)
{
    std::vector<FrequencyPoint> points;
    // Crossing times are never negative, so -1 can mark that no crossing has been found yet.
    double previous = -1.0;
    for (std::size_t k = 1; k < samples.size(); ++k) {
        // Strictly below on one side and at or above zero on the other: a sample of exactly 0
        // counts once, and the divisor below can't be 0.
        if (samples[k - 1] < 0.0f && samples[k] >= 0.0f) {
            // Linear interpolation between the two samples: -0.2 followed by 0.6 gives -0.2 / -0.8
            // = 0.25, a quarter of a sample after k - 1.
            const double fraction = samples[k - 1] / (samples[k - 1] - samples[k]);
            const double crossing = (k - 1 + fraction) / rate;
            // A frequency needs two crossings, so the first yields no point. Each point is the
            // mean over one cycle, dated at the middle of that cycle.
            if (previous >= 0.0)
                points.push_back({(previous + crossing) / 2.0, 1.0 / (crossing - previous)});
            previous = crossing;
        }
    }
    return points;
}

double frequencyAt(const std::vector<FrequencyPoint>& points, double time)
{
    // Needs at least one point, since the result is dereferenced. Between two equally near points
    // the earlier wins.
    auto found = std::min_element(points.begin(), points.end(), [time](const auto& a, const auto& b) {
        return std::fabs(a.time - time) < std::fabs(b.time - time);
    });
    return found->frequency;
}

// Everything else keeps its default, including the duration of 3 s that the sweep and step tests
// count on. Tests that want a constant pitch pass the same value for both ends.
ToneGeneratorOptions pureTone(double from, double to, int type)
{
    ToneGeneratorOptions options;
    options.numHarmonics = 1;
    options.fundamentalFrom = from;
    options.fundamentalTo = to;
    options.fundamentalType = type;
    return options;
}

// The window isn't checked: begin + count must not exceed the number of samples.
double peakIn(const std::vector<float>& samples, int begin, int count)
{
    double peak = 0.0;
    for (int k = begin; k < begin + count; ++k)
        peak = std::max(peak, static_cast<double>(std::fabs(samples[k])));
    return peak;
}
} // namespace

TEST(SoundGenerator, DefaultSetSpectrum)
{
    const ToneGeneratorOptions defaults;
    SoundGenerator generator;
    generator.setupForFile(defaults, 1, 44100.0);
    // 3 s at 44100 Hz are 132300 samples. The block of 60 s holds 2646000, so this sound is
    // rendered in one piece.
    EXPECT_EQ(generator.totalSamples(), 132300);
    EXPECT_EQ(generator.blockLength(), 2646000);
    EXPECT_EQ(generator.harmonicCount(), 12);

    const std::vector<float> sound = generate(defaults, 44100.0);
    ASSERT_EQ(sound.size(), 132300u);
    EXPECT_NEAR(peakIn(sound, 0, 132300), 1.0, 1e-6) << "normalised to 0 dB";
    // One second in the steady middle holds a whole number of cycles of every harmonic.
    const double first = dftMagnitude(sound, 44100, 44100, 110.0, 44100.0);
    for (int h = 2; h <= 12; ++h) {
        // Levels are taken relative to the fundamental, so the normalising gain cancels out. At -6
        // dB per harmonic the third must lie at -12 dB.
        const double level = 20.0 * std::log10(dftMagnitude(sound, 44100, 44100, 110.0 * h, 44100.0) / first);
        EXPECT_NEAR(level, -6.0 * (h - 1), 0.01) << "harmonic " << h;
    }
    EXPECT_LT(dftMagnitude(sound, 44100, 44100, 110.0 * 13, 44100.0) / first, 1e-5) << "no thirteenth harmonic";
    // 165 Hz is halfway between the first two harmonics and also completes whole cycles in the
    // second, so the tones around it don't leak into the measurement.
    EXPECT_LT(dftMagnitude(sound, 44100, 44100, 165.0, 44100.0) / first, 1e-5) << "nothing between harmonics";

    EXPECT_LT(std::fabs(sound[0]), 1e-3) << "faded in";
    EXPECT_LT(std::fabs(sound.back()), 1e-3) << "faded out";
    EXPECT_GT(peakIn(sound, 4410, 1000), 0.5) << "the fade lasts 0.1 s";
}

TEST(SoundGenerator, SweepsFollowTheirLaw)
{
    struct Case
    {
        int type;
        const char* name;
        // A plain function pointer, so the laws can't capture anything; the 110 Hz and 3 s written
        // in them must match pureTone() and the default duration.
        double (*law)(double seconds);
    };
    // Halfway, at 1.5 s, the linear law gives 165 Hz and the logarithmic one 110 * sqrt(2) = 155.6
    // Hz, far more apart than the 0.2 % tolerance, so the two can't be confused.
    const Case cases[] = {
        {6, "linear sweep", [](double t) { return 110.0 + 110.0 * t / 3.0; }},
        {7, "log sweep", [](double t) { return 110.0 * std::pow(2.0, t / 3.0); }},
    };
    for (const Case& c : cases) {
        const auto points = zeroCrossingFrequencies(generate(pureTone(110.0, 220.0, c.type), 44100.0), 44100.0);
        for (double t = 0.25; t < 2.9; t += 0.25)
            EXPECT_NEAR(frequencyAt(points, t), c.law(t), c.law(t) * 0.002) << c.name << " at " << t;
    }
}

TEST(SoundGenerator, StepsHoldTheirPitches)
{
    const auto single = zeroCrossingFrequencies(generate(pureTone(110.0, 220.0, 1), 44100.0), 44100.0);
    EXPECT_NEAR(frequencyAt(single, 0.6), 110.0, 0.05);
    EXPECT_NEAR(frequencyAt(single, 2.5), 220.0, 0.05);
    EXPECT_GT(frequencyAt(single, 1.5), 130.0) << "the glide is centred at 1.5 s";
    EXPECT_LT(frequencyAt(single, 1.5), 200.0);

    // Major scale: the middle of each hold of points 1..6 sits on its scale step.
    PitchStepTable table;
    // The table is only a yardstick if it is built from the values the sound is rendered with:
    // 132300 samples, no return, the same type and pitches, and the default transition fraction of
    // 20.
    table.build(132300, false, 2, 110.0, 220.0, 20.0);
    const auto scale = zeroCrossingFrequencies(generate(pureTone(110.0, 220.0, 2), 44100.0), 44100.0);
    for (int i = 1; i < table.pointCount - 1; ++i) {
        // The first hold has its own length, so it is added apart. Point 1 starts after that hold
        // and one transition; each later point starts one segment further on.
        const int holdStart = table.firstHold + table.transitionLength + (i - 1) * table.segmentLength;
        const double middle = (holdStart + table.holdLength / 2.0) / 44100.0;
        const double expected = 110.0 * std::pow(2.0, table.points[i] / 1200.0);
        EXPECT_NEAR(frequencyAt(scale, middle), expected, 0.05) << "step " << i;
    }
}

TEST(SoundGenerator, VibratoSwingAndPeriod)
{
    // Both ends at 220 Hz, so any deviation found comes from the vibrato.
    ToneGeneratorOptions options = pureTone(220.0, 220.0, 0);
    options.setModifierEnabled(Options::pitchSineRow, true);
    options.sineWaveParams[0].frequency = 5.0;
    options.sineWaveParams[0].amplitude = 50.0;
    const auto points = zeroCrossingFrequencies(generate(options, 44100.0), 44100.0);
    double lowest = 1e9;
    double highest = 0.0;
    std::vector<double> upwardCrossings;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Leaves out the first and last half second and keeps 2 s, about ten vibrato cycles.
        if (points[i].time < 0.5 || points[i].time > 2.5)
            continue;
        lowest = std::min(lowest, points[i].frequency);
        highest = std::max(highest, points[i].frequency);
        // Rising through 220 Hz happens once per vibrato cycle, which makes it a mark for the
        // period.
        if (points[i - 1].frequency < 220.0 && points[i].frequency >= 220.0)
            upwardCrossings.push_back(points[i].time);
    }
    // 50 cents up from 220 Hz is 220 * 2^(50 / 1200) = 226.4 Hz.
    EXPECT_NEAR(1200.0 * std::log2(highest / 220.0), 50.0, 1.5) << "the swing is the amplitude in cents";
    EXPECT_NEAR(1200.0 * std::log2(lowest / 220.0), -50.0, 1.5);
    ASSERT_GE(upwardCrossings.size(), 9u);
    // n marks enclose n - 1 periods. Averaging over all of them reduces the error of dating each
    // mark by whole tone cycles.
    const double period = (upwardCrossings.back() - upwardCrossings.front()) / (upwardCrossings.size() - 1);
    EXPECT_NEAR(period, 0.2, 0.002) << "5 Hz vibrato";
}

TEST(SoundGenerator, PitchIrregularitySwingsByItsCents)
{
    // 50 cent of irregularity on the pitch stays within 50 cent (the percent
    // scale of amplitude targets once made it 600).
    ToneGeneratorOptions options = pureTone(220.0, 220.0, 0);
    options.duration = 4.0;
    // Row 1 is the noise record with key 0, the one set in the next two lines.
    options.setModifierEnabled(1, true);
    options.noiseParams[0].frequency = 5.0;
    options.noiseParams[0].amplitude = 50.0;
    const auto points = zeroCrossingFrequencies(generate(options, 44100.0, true, 7), 44100.0);
    double widest = 0.0;
    for (const FrequencyPoint& point : points) {
        if (point.time > 0.2 && point.time < 3.8)
            widest = std::max(widest, std::fabs(1200.0 * std::log2(point.frequency / 220.0)));
    }
    EXPECT_LE(widest, 52.0) << "cents of a frequency target are taken as entered";
    // Without this lower bound a generator that ignored the irregularity would pass.
    EXPECT_GE(widest, 10.0) << "the irregularity acts";
}

TEST(SoundGenerator, WhiteNoiseStatisticsAndSeeds)
{
    ToneGeneratorOptions options;
    options.waveformType = 1;
    options.magnitudeType = 2; // not normalised: the raw deviates
    options.duration = 2.0;
    // Fades are off because a ramp would lower the variance at both ends.
    const std::vector<float> noise = generate(options, 44100.0, false, 42);
    double sum = 0.0;
    double squares = 0.0;
    double fourth = 0.0;
    for (float value : noise) {
        sum += value;
        squares += value * value;
        fourth += std::pow(value, 4.0);
    }
    const double count = noise.size();
    // Mean of the squares minus the square of the mean. The fourth moment below isn't centred,
    // which is good enough because the mean is checked to be near 0.
    const double variance = squares / count - (sum / count) * (sum / count);
    EXPECT_NEAR(sum / count, 0.0, 0.002);
    EXPECT_NEAR(std::sqrt(variance), 0.1, 0.002);
    EXPECT_NEAR(fourth / count / (variance * variance), 3.0, 0.1) << "Gaussian kurtosis";
    double lagged = 0.0;
    for (std::size_t k = 1; k < noise.size(); ++k)
        lagged += noise[k] * noise[k - 1];
    // Over 88200 independent samples this correlation scatters by about 1 / sqrt(88200) = 0.003,
    // so 0.02 leaves ample room.
    EXPECT_NEAR(lagged / count / variance, 0.0, 0.02) << "white: no correlation between neighbours";

    // Compares the floats exactly, so the rendering has to repeat bit for bit.
    EXPECT_EQ(generate(options, 44100.0, false, 42), noise) << "the same seed gives the same sound";
    EXPECT_NE(generate(options, 44100.0, false, 43), noise);

    // Adds the other random parts, irregular pitch, irregular volume and breath noise, which must
    // also depend on the seed alone.
    ToneGeneratorOptions irregular;
    irregular.noiseParams[0].enabled = true;
    irregular.noiseParams[1].enabled = true;
    irregular.breathiness = 10.0;
    EXPECT_EQ(generate(irregular, 44100.0, true, 5), generate(irregular, 44100.0, true, 5));
}

TEST(SoundGenerator, GradientsRunOverTheWholeSound)
{
    // 90 s at 1 kHz: a block of 60 s and one of 30 s.
    ToneGeneratorOptions options = pureTone(10.0, 10.0, 0);
    options.duration = 90.0;
    options.magnitudeType = 2;
    // Row 12 holds the volume gradient. The cast isn't checked at run time, so the row and the
    // type have to agree.
    auto* volume = static_cast<Options::GradientParam*>(options.modifierParam(12));
    volume->enabled = true;
    volume->from = 0.0;
    volume->to = 100.0;
    std::vector<int> blocks;
    const std::vector<float> sound = generate(options, 1000.0, false, 1, &blocks);
    ASSERT_EQ(blocks, (std::vector<int>{60000, 30000}));
    // 59 s and 61 s lie on either side of the seam and expect 0.656 and 0.678. The window of 200
    // samples spans two cycles of the 10 Hz tone, so it contains a crest.
    for (double seconds : {30.0, 59.0, 61.0, 75.0, 89.0})
        EXPECT_NEAR(peakIn(sound, static_cast<int>(seconds * 1000) - 100, 200), seconds / 90.0, 0.01)
            << "at " << seconds << " s the gradient must not start again";
}

TEST(SoundGenerator, NormalisationMeasuresTheWholeSound)
{
    ToneGeneratorOptions options = pureTone(10.0, 10.0, 0);
    options.duration = 90.0;
    auto* volume = static_cast<Options::GradientParam*>(options.modifierParam(12));
    volume->enabled = true;
    volume->from = 0.0;
    volume->to = 100.0;
    const std::vector<float> sound = generate(options, 1000.0, false);
    EXPECT_NEAR(peakIn(sound, 0, 90000), 1.0, 1e-4);
    // One gain serves both blocks, so the first peaks where the gradient stands at 60 s, at 2/3.
    EXPECT_NEAR(peakIn(sound, 0, 60000), 60.0 / 90.0, 0.01) << "the first block is not normalised alone";

    options.compressDynamicRange = true;
    // Pieces of 10 s are 10000 samples. Piece 1, which the gradient alone would end at about 0.22,
    // must be raised to full level like the later ones.
    options.normalizationInterval = 10.0;
    const std::vector<float> compressed = generate(options, 1000.0, false);
    for (int piece = 1; piece < 9; ++piece)
        EXPECT_NEAR(peakIn(compressed, piece * 10000, 10000), 1.0, 1e-4) << "piece " << piece;
}

TEST(SoundGenerator, SilentPiecesStaySilent)
{
    ToneGeneratorOptions options;
    options.compressDynamicRange = true;
    options.duration = 1.0;
    auto* volume = static_cast<Options::GradientParam*>(options.modifierParam(12));
    volume->enabled = true;
    // A gradient from 0 to 0 mutes the whole sound, so both the compressed and the plain
    // normalisation meet a peak of 0.
    volume->from = 0.0;
    volume->to = 0.0;
    for (bool compress : {true, false}) {
        options.compressDynamicRange = compress;
        for (float value : generate(options, 44100.0)) {
            ASSERT_TRUE(std::isfinite(value)) << "no 0/0 for a silent piece";
            ASSERT_EQ(value, 0.0f);
        }
    }
    // Half silence (a tone above half the sample rate stays silent), half tone.
    ToneGeneratorOptions high = pureTone(30000.0, 30000.0, 0);
    for (float value : generate(high, 44100.0))
        ASSERT_EQ(value, 0.0f);
}

TEST(SoundGenerator, FadeOutAcrossBlocksAndForShortSounds)
{
    // 60.05 s at 1 kHz: the last block has 50 samples, fewer than two ramps.
    ToneGeneratorOptions options = pureTone(10.0, 10.0, 0);
    options.duration = 60.05;
    options.magnitudeType = 2;
    std::vector<int> blocks;
    const std::vector<float> sound = generate(options, 1000.0, true, 1, &blocks);
    ASSERT_EQ(blocks, (std::vector<int>{60000, 50}));
    const int total = 60050;
    EXPECT_LT(std::fabs(sound[total - 1]), 0.01) << "the last sample is faded out";
    // The ramp covers the last 100 samples, 50 in each block. These 20 samples end just before it;
    // they are a fifth of a cycle, so the window has to sit on a crest.
    EXPECT_NEAR(peakIn(sound, total - 130, 20), 1.0, 0.05) << "before the 0.1 s ramp";
    EXPECT_LT(peakIn(sound, total - 25, 25), 0.3) << "the ramp continues over the block boundary";

    ToneGeneratorOptions shortTone = pureTone(440.0, 440.0, 0);
    // 6615 samples can't hold two ramps of 4410, so both have to be shortened.
    shortTone.duration = 0.15;
    shortTone.magnitudeType = 2;
    const std::vector<float> brief = generate(shortTone, 44100.0);
    ASSERT_EQ(brief.size(), 6615u);
    EXPECT_LT(std::fabs(brief.back()), 1e-3) << "a sound shorter than two ramps is still faded out";
    EXPECT_LT(std::fabs(brief.front()), 1e-3);
    EXPECT_GT(peakIn(brief, 3000, 600), 0.9) << "the ramps meet in the middle";
}

TEST(SoundGenerator, CancelledGenerationDeliversNothing)
{
    ToneGeneratorOptions options;
    SoundGenerator generator;
    generator.setupForFile(options, 1, 44100.0);
    DecliningReporter reporter(3);
    SoundGeneratorCollectingSink sink;
    // The fourth report, still among the 12 harmonics of the only block, is declined. A block
    // reaches the sink only when complete, so nothing arrives.
    EXPECT_FALSE(generator.generate(sink, &reporter));
    EXPECT_TRUE(generator.cancelled());
    EXPECT_TRUE(sink.blockSizes.empty());
    EXPECT_EQ(generator.renderBlock(&reporter), 0) << "a cancelled sound stays cancelled";

    // Cancelling is permanent, so a fresh generator is needed. The sink can be used again because
    // it was just found empty.
    SoundGenerator finished;
    finished.setupForFile(options, 1, 44100.0);
    DecliningReporter patient(1000);
    EXPECT_TRUE(finished.generate(sink, &patient));
    ASSERT_EQ(patient.percents.size(), 12u) << "once per harmonic";
    EXPECT_DOUBLE_EQ(patient.percents.front(), 0.0);
    EXPECT_TRUE(std::is_sorted(patient.percents.begin(), patient.percents.end()));
    EXPECT_EQ(sink.samplesSeen.size(), 132300u);
}

TEST(SoundGenerator, AmplitudeTables)
{
    ToneGeneratorOptions rising;
    rising.numHarmonics = 20;
    // The level rises by 12 dB per harmonic, and the 144 dB range cuts the 20 requested harmonics
    // down to 12.
    rising.harmonicAmplitudeDelta = 12.0;
    SoundGenerator generator;
    generator.setupForFile(rising, 1, 44100.0);
    EXPECT_EQ(generator.harmonicCount(), 12) << "144 dB / 12 dB";
    const auto& table = generator.harmonicAmplitudes();
    EXPECT_DOUBLE_EQ(table.back(), 1.0) << "the highest rendered harmonic is the loudest";
    EXPECT_NEAR(20.0 * std::log10(table[table.size() - 2]), -12.0, 1e-9);

    ToneGeneratorOptions bounded;
    bounded.duration = 1e12;
    // A pitch that isn't a number must not disturb the sample count, which here follows from the
    // duration limit alone.
    bounded.fundamentalFrom = std::nan("");
    SoundGenerator huge;
    huge.setupForFile(bounded, 1, 1000.0);
    EXPECT_EQ(huge.totalSamples(), static_cast<int>(SoundGenerator::maximumDuration * 1000.0));
    SoundGenerator badRate;
    // A negative rate leads to an empty sound, and rendering it returns 0 samples.
    badRate.setupForFile(bounded, 1, -5.0);
    EXPECT_EQ(badRate.totalSamples(), 0);
    EXPECT_EQ(badRate.renderBlock(), 0);
}

TEST(SoundGenerator, HarmonicAboveHalfTheSampleRateFallsSilentAndReturnsWithARamp)
{
    // 20 kHz up to 24 kHz and back over 2 s: above 22.05 kHz from 0.5125 s to 1.4875 s.
    ToneGeneratorOptions options = pureTone(20000.0, 24000.0, 6);
    options.returnToStart = true;
    options.duration = 2.0;
    options.magnitudeType = 2;
    const std::vector<float> sound = generate(options, 44100.0, false);
    // Turns seconds into samples, used for positions and for lengths alike.
    auto at = [](double seconds) { return static_cast<int>(seconds * 44100.0); };
    EXPECT_GT(peakIn(sound, at(0.30), at(0.1)), 0.95);
    // The last millisecond before the limit, where the falling ramp is nearly at its end.
    EXPECT_LT(peakIn(sound, at(0.5115), at(0.001)), 0.05) << "faded out before the crossing";
    // Starts and stops half a millisecond inside the silent span, so rounding of the crossing
    // doesn't matter.
    for (int k = at(0.513); k < at(1.487); ++k)
        ASSERT_EQ(sound[k], 0.0f) << "silent above half the sample rate, no alias, at sample " << k;
    EXPECT_LT(peakIn(sound, at(1.4876), at(0.002)), 0.05) << "returns with a rising ramp";
    // The rising ramp that begins at 1.4875 s is over by 1.5875 s, ahead of this window.
    EXPECT_GT(peakIn(sound, at(1.65), at(0.1)), 0.95) << "the ramp lasts 0.1 s";
}
