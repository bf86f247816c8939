// The FFT analyzer: calibration and decibel values against a direct DFT,
// silence and empty blocks at the floor, display scaling, windows, bin
// table, the power-spectrum record and the pitch stage hookup.
#include "analysis/DisplayBinMap.h"
#include "analysis/FrequencyAnalyzer.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "analysis/LinLogConverter.h"
#include "analysis/PitchFilterBase.h"
#include "analysis/PowerSpectrumRecord.h"
#include "analysis/Tartini3.h"
#include "foundation/NumericHelpers.h"
#include "settings/AnalyzerData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <random>
#include <thread>
#include <vector>

namespace
{

constexpr double pi = 3.14159265358979323846;

// |DFT bin k| of the windowed, zero-padded block, in double.
double dftMagnitude(const std::vector<float>& samples, const float* window, int frames, int points, int k)
{
    std::complex<double> sum = 0.0;
    for (int j = 0; j < frames; ++j)
        sum += static_cast<double>(window[j]) * samples[static_cast<std::size_t>(j)]
               * std::polar(1.0, -2.0 * pi * k * j / points);
    return std::abs(sum);
}

std::vector<float> tone(int frames, double rate, double frequency, float amplitude)
{
    std::vector<float> samples(static_cast<std::size_t>(frames));
    generateTestTone(samples.data(), frames, rate, static_cast<float>(frequency), amplitude);
    return samples;
}

// The reference the calibration must find: the largest DFT magnitude of
// full-scale cosines at the 12-pixel log axis frequencies within 50..5000 Hz.
double expectedReference(const FrequencyAnalyzer& analyzer)
{
    const int n = analyzer.points();
    const float low = static_cast<float>(analyzer.binFrequencies[1]);
    const float high = static_cast<float>(analyzer.binFrequencies.back());
    double peak = 0.0;
    for (int pixel = 2; pixel < 12; ++pixel) {
        const float f = static_cast<float>(low * std::pow(double(high) / low, pixel / 12.0));
        if (f < 50.0f || f > 5000.0f)
            continue;
        const std::vector<float> samples = tone(analyzer.windowLength(), analyzer.sampleRate(), f, 1.0f);
        const int centre = static_cast<int>(std::lrint(f / analyzer.binWidth));
        for (int k = std::max(0, centre - 3); k <= centre + 3; ++k)
            peak = std::max(peak, dftMagnitude(samples, analyzer.windowValues(), analyzer.windowLength(), n, k));
    }
    return 20.0 * std::log10(1.0 / peak);
}

struct CalibrationCase
{
    int points;
    int frames;
    int window;
    double rate;
};

class Calibration : public ::testing::TestWithParam<CalibrationCase>
{
};

// Decibels must be exact: the reference against an independent DFT, a
// full-scale cosine at a bin centre close to 0 dB and equal to its DFT value,
// half scale 6.02 dB lower.
TEST_P(Calibration, FullScaleCosineReadsItsDftDecibels)
{
    const CalibrationCase c = GetParam();
    FrequencyAnalyzer analyzer;
    analyzer.init(c.points, c.frames, c.window, c.rate, 0.0);
    ASSERT_EQ(analyzer.points(), c.points);
    const double reference = expectedReference(analyzer);
    EXPECT_NEAR(analyzer.getDbReference(), reference, 1e-3);
    EXPECT_EQ(analyzer.spectrumRecord().dbOffset, static_cast<float>(analyzer.getDbReference()));

    std::vector<float> db(static_cast<std::size_t>(analyzer.binCount));
    for (int bin : {12, 40, 300}) {
        const double f = bin * analyzer.binWidth;
        ASSERT_GE(f, 50.0);
        ASSERT_LE(f, 5000.0);
        const std::vector<float> full = tone(analyzer.windowLength(), c.rate, f, 1.0f);
        analyzer.powerSpectrumDb(full.data(), db.data());
        const double exact = 20.0 * std::log10(dftMagnitude(full, analyzer.windowValues(), analyzer.windowLength(),
                                                             c.points, bin))
                             + reference;
        EXPECT_NEAR(db[static_cast<std::size_t>(bin)], exact, 2e-3) << "bin " << bin;
        EXPECT_NEAR(db[static_cast<std::size_t>(bin)], 0.0, 1.0) << "bin " << bin;
        const float fullDb = db[static_cast<std::size_t>(bin)];
        const std::vector<float> half = tone(analyzer.windowLength(), c.rate, f, 0.5f);
        analyzer.powerSpectrumDb(half.data(), db.data());
        EXPECT_NEAR(db[static_cast<std::size_t>(bin)] - fullDb, -6.0206, 1e-3) << "bin " << bin;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Calibration,
                         ::testing::Values(CalibrationCase{8192, 3680, 6, 44100.0},
                                           CalibrationCase{8192, 8192, 0, 44100.0},
                                           CalibrationCase{4096, 4000, 1, 48000.0},
                                           CalibrationCase{8192, 4000, 3, 48000.0}));

TEST(FrequencyAnalyzer, ExplicitReferenceGivesTheTextbookValue)
{
    // Rectangular window over the whole transform: a cosine of amplitude A
    // at bin k has |X_k| = A N / 2.
    const int n = 1024;
    FrequencyAnalyzer analyzer;
    analyzer.init(n, n, 0, 44100.0, -3.5);
    EXPECT_EQ(analyzer.getDbReference(), -3.5);
    std::vector<float> db(n / 2), power(n / 2), magnitudes(n / 2);
    for (float amplitude : {1.0f, 0.25f, 0.001f}) {
        const std::vector<float> samples = tone(n, 44100.0, 100 * analyzer.binWidth, amplitude);
        analyzer.powerSpectrumDb(samples.data(), db.data());
        EXPECT_NEAR(db[100], 20.0 * std::log10(amplitude * n / 2.0) - 3.5, 1e-3) << amplitude;
        analyzer.powerSpectrum(samples.data(), power.data());
        EXPECT_NEAR(power[100], std::pow(amplitude * n / 2.0, 2), 1e-3 * std::pow(amplitude * n / 2.0, 2));
        analyzer.rawSpectrum(samples.data(), magnitudes.data(), true);
        EXPECT_NEAR(magnitudes[100], amplitude * n / 2.0, 1e-3 * amplitude * n);
        std::vector<double> values(power.begin(), power.end());
        analyzer.powerToDb(values.data());
        EXPECT_NEAR(values[100], db[100], 1e-3);
    }
    std::vector<float> raw(n);
    const std::vector<float> samples = tone(n, 44100.0, 3 * analyzer.binWidth, 1.0f);
    analyzer.rawSpectrum(samples.data(), raw.data(), false);
    EXPECT_NEAR(raw[6], n / 2.0, 1e-2);
    EXPECT_NEAR(raw[7], 0.0, 1e-2);
}

// Silence and an empty block read 10 log10(FLT_MIN) + reference in every
// bin, never -inf or NaN, and the display values stay finite.
TEST(FrequencyAnalyzer, SilenceAndEmptyBlocksGiveTheFloor)
{
    for (int frames : {3680, 0}) {
        FrequencyAnalyzer analyzer;
        analyzer.init(8192, frames, 6, 44100.0, 0.0);
        EXPECT_EQ(analyzer.windowLength(), frames);
        const double reference = analyzer.getDbReference();
        ASSERT_TRUE(std::isfinite(reference)) << frames;
        const std::vector<float> silence(3680, 0.0f);
        std::vector<float> db(4096, 1.0f);
        analyzer.powerSpectrumDb(silence.data(), db.data());
        const double floor = 10.0 * std::log10(static_cast<double>(FLT_MIN)) + reference;
        for (float v : db)
            ASSERT_NEAR(v, floor, 1e-3);
        EXPECT_NEAR(floor - reference, -379.29, 0.01);

        std::vector<double> zeros(4096, 0.0);
        analyzer.powerToDb(zeros.data());
        EXPECT_NEAR(zeros[7], floor, 1e-9);

        analyzer.computePowerSpectrum(silence.data());
        EXPECT_EQ(analyzer.spectrumRecord().dbAt(440.0), -60.0f);
        EXPECT_EQ(analyzer.spectrumRecord().harmonicSum(12, 220.0), 6.5 * 60.0);

        LinLogConverter axis;
        axis.setPixelSize(300);
        DisplayBinMap map;
        map.build(300, analyzer.binCount, 44100, axis, 0);
        std::vector<float> display(static_cast<std::size_t>(map.getOutputCount()));
        analyzer.setDisplayRange(-20.0, 60.0);
        analyzer.displaySpectrum(silence.data(), display.data(), map);
        for (float v : display)
            ASSERT_TRUE(std::isfinite(v));
    }
}

// A NaN sample (a broken decoder, a filter gone unstable) makes every bin
// NaN: the levels read as the floor and the record holds the floor power,
// at a size the half-length transform serves and at one it does not.
TEST(FrequencyAnalyzer, NanSamplesReadAsTheFloor)
{
    for (int points : {8192, 32}) {
        FrequencyAnalyzer analyzer;
        analyzer.init(points, points, 6, 44100.0, 0.0);
        std::vector<float> samples = tone(points, 44100.0, 440.0, 0.5f);
        samples[static_cast<std::size_t>(points / 3)] = std::numeric_limits<float>::quiet_NaN();
        std::vector<float> db(static_cast<std::size_t>(points / 2), 1.0f);
        analyzer.powerSpectrumDb(samples.data(), db.data());
        const double floor = 10.0 * std::log10(static_cast<double>(FLT_MIN)) + analyzer.getDbReference();
        const PowerSpectrumRecord& record = analyzer.spectrumRecord();
        for (int k = 0; k < points / 2; ++k) {
            ASSERT_NEAR(db[static_cast<std::size_t>(k)], floor, 0.01) << points << " bin " << k;
            ASSERT_EQ(record.power[k], FLT_MIN) << points << " bin " << k;
        }
    }
}

TEST(FrequencyAnalyzer, DisplayRangeMapsTopMinusRangeToZeroAndTopToOne)
{
    FrequencyAnalyzer analyzer;
    analyzer.init(2048, 2048, 6, 44100.0, 0.0);
    analyzer.setDisplayRange(-20.0, 60.0);
    // A linear axis with more pixels than bins: every bin is its own output
    // at its own position.
    LinLogConverter axis;
    axis.setScaleMode(0, false);
    axis.setRange(false, 0.0, 22050.0);
    axis.setPixelSize(4096);
    DisplayBinMap map;
    map.build(4096, analyzer.binCount, 44100, axis, 0);
    std::vector<float> display(static_cast<std::size_t>(map.getOutputCount()));
    std::vector<float> db(1024);
    // Tones at every bin checked: bins far from any tone hold only float
    // rounding, which differs between the two paths' transforms.
    std::vector<float> samples = tone(2048, 44100.0, 50 * analyzer.binWidth, 0.1f);
    for (int bin : {10, 400}) {
        const std::vector<float> other = tone(2048, 44100.0, bin * analyzer.binWidth, 0.01f);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] += other[i];
    }
    analyzer.powerSpectrumDb(samples.data(), db.data());
    analyzer.displaySpectrum(samples.data(), display.data(), map);
    const std::vector<float>& positions = map.getPositions();
    int checked = 0;
    for (int bin : {10, 49, 50, 51, 400}) {
        const float position = map.getBinPositions()[static_cast<std::size_t>(bin)];
        for (std::size_t j = 0; j < positions.size(); ++j) {
            if (positions[j] != position)
                continue;
            EXPECT_NEAR(display[j], (db[static_cast<std::size_t>(bin)] + 80.0) / 60.0, 1e-4) << bin;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 5);
    // -80 dB -> 0 and -20 dB -> 1 as the formula states, unclamped outside.
    const double scale = analyzer.getDisplayScale(), offset = analyzer.getDisplayOffset();
    auto displayOf = [&](double decibels) {
        return scale * (decibels - analyzer.getDbReference()) / 4.342944819032518 + offset;
    };
    EXPECT_NEAR(displayOf(-80.0), 0.0, 1e-12);
    EXPECT_NEAR(displayOf(-20.0), 1.0, 1e-12);
    EXPECT_NEAR(displayOf(-140.0), -1.0, 1e-12);
    // A zero range cannot scale: the previous scaling stays.
    analyzer.setDisplayRange(-20.0, 0.0);
    EXPECT_EQ(analyzer.getDisplayScale(), scale);
}

TEST(FrequencyAnalyzer, UnusableSetUpLeavesAnEmptyAnalyzer)
{
    struct Case
    {
        int points;
        double rate;
    };
    for (Case c : {Case{1000, 44100.0}, Case{0, 44100.0}, Case{-16, 44100.0}, Case{8192, 0.0},
                   Case{8192, std::nan("")}}) {
        FrequencyAnalyzer analyzer;
        analyzer.init(c.points, 1000, 6, c.rate, 0.0);
        EXPECT_EQ(analyzer.points(), 0);
        EXPECT_EQ(analyzer.binCount, 0);
        EXPECT_EQ(analyzer.windowLength(), 0);
        std::vector<float> samples(1000, 0.5f), out(8, 7.0f);
        analyzer.powerSpectrumDb(samples.data(), out.data());
        analyzer.powerSpectrum(samples.data(), out.data());
        analyzer.computePowerSpectrum(samples.data());
        analyzer.rawSpectrum(samples.data(), out.data(), true);
        analyzer.clearBuffers();
        EXPECT_EQ(out, std::vector<float>(8, 7.0f));
        EXPECT_EQ(analyzer.spectrumRecord().dbAt(100.0), -120.0f);
    }
    // Never initialised at all.
    FrequencyAnalyzer fresh;
    std::vector<float> samples(16, 0.5f), out(8, 7.0f);
    fresh.powerSpectrumDb(samples.data(), out.data());
    EXPECT_EQ(out, std::vector<float>(8, 7.0f));
}

TEST(FrequencyAnalyzer, FramesAndWindowEdgeCases)
{
    FrequencyAnalyzer analyzer;
    analyzer.init(1024, 5000, 2, 44100.0, 0.0);
    EXPECT_EQ(analyzer.windowLength(), 1024);
    analyzer.init(1024, 3, 2, 44100.0, 1.0);
    EXPECT_EQ(std::vector<float>(analyzer.windowValues(), analyzer.windowValues() + 3),
              (std::vector<float>{0.0f, 1.0f, 0.0f}));
    analyzer.setWindowType(3);
    EXPECT_EQ(std::vector<float>(analyzer.windowValues(), analyzer.windowValues() + 3),
              (std::vector<float>{1.0f, 1.0f, 1.0f}));
    analyzer.init(1024, 1, 4, 44100.0, 0.0);
    EXPECT_EQ(analyzer.windowValues()[0], 1.0f);
    EXPECT_TRUE(std::isfinite(analyzer.getDbReference()));
    analyzer.init(1024, 1024, 99, 44100.0, 1.0);
    EXPECT_EQ(analyzer.windowValues()[0], 1.0f);
    EXPECT_EQ(analyzer.windowValues()[512], 1.0f);
}

TEST(FFTPointsBase, BinTableAndNearestBin)
{
    FFTPointsBase bins;
    bins.setBins(44100.0, 8192);
    EXPECT_EQ(bins.binCount, 4096);
    EXPECT_DOUBLE_EQ(bins.binWidth, 44100.0 / 8192);
    EXPECT_EQ(bins.binFrequencies[0], 1e-12);
    EXPECT_DOUBLE_EQ(bins.binFrequencies[10], 10 * bins.binWidth);
    const double w = bins.binWidth;
    struct Case
    {
        double frequency;
        int bin;
    };
    for (Case c : {Case{10.5 * w, 11}, Case{10.4 * w, 10}, Case{10.6 * w, 11}, Case{1e6, 4095},
                   Case{-5.0, 0}, Case{0.0, 0}}) {
        EXPECT_EQ(bins.nearestBin(c.frequency), c.bin) << c.frequency;
    }
    FFTPointsBase empty;
    EXPECT_EQ(empty.nearestBin(100.0), 0);
}

TEST(PowerSpectrumRecord, DecibelsAndHarmonicSum)
{
    std::vector<float> power(512, 1.0f);
    power[100] = 1e-3f;
    power[7] = 0.0f;
    PowerSpectrumRecord record;
    EXPECT_EQ(record.dbAt(100.0), -120.0f);
    EXPECT_EQ(record.floorDb, -60.0);
    const double binsPerHz = 1024 / 44100.0;
    record.attach(binsPerHz, 512, power.data());
    record.setDbOffset(2.0f);
    EXPECT_NEAR(record.dbAt(100 / binsPerHz), 2.0 - 30.0, 1e-4);
    EXPECT_EQ(record.dbAt(7 / binsPerHz), -60.0f); // power 0: the floor, not -inf
    EXPECT_EQ(record.dbAt(511.49 / binsPerHz), 2.0f);
    EXPECT_EQ(record.dbAt(511.5 / binsPerHz), -120.0f);
    EXPECT_EQ(record.dbAt(-40.0), -120.0f);
    EXPECT_EQ(record.dbAt(std::nan("")), -120.0f);
    record.setFloor(-10.0);
    EXPECT_EQ(record.dbAt(100 / binsPerHz), -10.0f);
    // Every harmonic at 2 dB: sum of (1 - (h - 1)/12) * 122 = 6.5 * 122.
    record.setFloor(-60.0);
    EXPECT_NEAR(record.harmonicSum(12, 11 / binsPerHz), 6.5 * 122.0, 1e-4);
    EXPECT_EQ(record.harmonicSum(0, 10 / binsPerHz), 0.0);
    // Harmonic 10 of bin 10 lies at bin 100 (-28 dB), weight 1/4.
    EXPECT_NEAR(record.harmonicSum(12, 10 / binsPerHz), 6.5 * 122.0 - 0.25 * 30.0, 1e-4);
    // Harmonics above the last bin add -120 + 120 = 0.
    EXPECT_NEAR(record.harmonicSum(3, 300 / binsPerHz), 122.0, 1e-4);
    record.release();
    EXPECT_EQ(record.power, nullptr);
    EXPECT_EQ(record.binCount, 0);
}

TEST(PowerSpectrumRecord, NanNegativeAndZeroPowerReadAsTheFloor)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Bins 1.. hold what a record must never turn into NaN: NaN, negative
    // transform output, zero, negative zero; bin 5 holds real power.
    std::vector<float> power = {1.0f, nan, -3.0f, 0.0f, -0.0f, 1.0f, -1e-30f, 1.0f};
    PowerSpectrumRecord record;
    const double binsPerHz = 16 / 44100.0;
    record.attach(binsPerHz, 8, power.data());
    for (int bin : {1, 2, 3, 4, 6})
        EXPECT_EQ(record.dbAt(bin / binsPerHz), -60.0f) << bin;
    EXPECT_EQ(record.dbAt(5 / binsPerHz), 0.0f);
    // A NaN offset does not leak either.
    record.setDbOffset(nan);
    EXPECT_EQ(record.dbAt(5 / binsPerHz), -60.0f);
    record.setDbOffset(0.0f);
    const double sum = record.harmonicSum(7, 1 / binsPerHz);
    EXPECT_TRUE(std::isfinite(sum));
    EXPECT_TRUE(std::isfinite(record.harmonicSumAboveFloor(7, 1 / binsPerHz, -200.0)));
    // Above the floor: only bins 5 and 7 (0 dB) count, with weights 8/12
    // and 6/12, 60 dB each.
    EXPECT_NEAR(record.harmonicSumAboveFloor(7, 1 / binsPerHz, -200.0), 60.0 * (8.0 + 6.0) / 12.0, 1e-9);
    // A higher floor of the caller's replaces the record's.
    EXPECT_NEAR(record.harmonicSumAboveFloor(7, 1 / binsPerHz, -20.0), 20.0 * (8.0 + 6.0) / 12.0, 1e-9);
}

// After every spectrum operation the record holds power (>= FLT_MIN, as
// computePowerSpectrum leaves it), so that the pitch detector attached to the
// analyzer never reads transform output as power.
// The contrast sum of one fundamental as the rule reads, harmonic by
// harmonic, for the many-fundamental pass to match exactly.
double contrastOfOne(const PowerSpectrumRecord& r, int count, double fundamental,
                     const PowerSpectrumRecord::LevelLimit& limit)
{
    const double step = fundamental * r.binsPerHz;
    if (!(step > 0.0) || !(step < r.binCount))
        return 0.0;
    const double offset = r.valleyOffsetBins > 0.0 ? std::min(0.5 * step, r.valleyOffsetBins) : 0.5 * step;
    double sum = 0.0;
    for (int h = 1; h <= count; ++h) {
        const long bin = std::lrint(h * step + 1e-11);
        if (bin >= r.binCount)
            break;
        const float p = r.power[bin];
        if (!(p > limit.power))
            continue;
        const long below = std::lrint(h * step - offset + 1e-11);
        const long above = std::lrint(h * step + offset + 1e-11);
        float valley = 0.0f;
        if (below >= 0 && above < r.binCount)
            valley = std::min(r.power[below], r.power[above]);
        const double rise = valley > limit.power ? static_cast<double>(std::log(p / valley)) * 4.342944758723105
                                                 : r.dbOffset + std::log(p) * 4.342944758723105 - limit.db;
        if (rise > 0.0)
            sum += (1.0 - (h - 1) / 12.0) * rise;
    }
    return sum;
}

// Six close fundamentals at once (as the detector scores a candidate and
// its neighbouring lags), far apart ones, ones whose harmonics leave the
// spectrum, and ones with no harmonic in it: each sum is the one
// fundamental's sum to the last bit, whatever bins they share.
TEST(PowerSpectrumRecord, ManyFundamentalsScoreAsEachAlone)
{
    std::vector<float> power(2048);
    for (std::size_t k = 0; k < power.size(); ++k)
        power[k] = static_cast<float>(1e-4 * (1.0 + 0.5 * std::sin(0.37 * k)));
    for (int h = 1; h * 61 < 2048; ++h)
        for (int d = -2; d <= 2; ++d)
            power[static_cast<std::size_t>(h * 61 + d)] = static_cast<float>((d == 0 ? 1.0 : 0.1) / h);
    power[500] = 0.0f;
    power[501] = std::numeric_limits<float>::quiet_NaN();
    PowerSpectrumRecord r;
    r.attach(0.2, 2048, power.data());
    r.setDbOffset(3.0f);
    for (double valley : {0.0, 7.6}) {
        r.setValleyOffset(valley);
        const auto limit = r.levelLimit(-50.0);
        const std::vector<std::vector<double>> sets = {
            {305.0, 305.6, 307.3, 309.6, 302.7, 300.5},
            {305.0, 152.5, 101.7, 76.25, 61.0, 50.8, 43.6, 38.1},
            {9000.0, 2000.0, 10230.0, 10239.9, 10240.0, -5.0, std::numeric_limits<double>::quiet_NaN()},
            {3.0, 3.01},
        };
        for (const auto& fundamentals : sets) {
            double sums[PowerSpectrumRecord::maximumFundamentals];
            r.harmonicContrastsAbove(12, fundamentals.data(), static_cast<int>(fundamentals.size()), limit, sums);
            for (std::size_t j = 0; j < fundamentals.size(); ++j) {
                SCOPED_TRACE(testing::Message() << "valley " << valley << " f " << fundamentals[j]);
                EXPECT_EQ(sums[j], contrastOfOne(r, 12, fundamentals[j], limit));
                EXPECT_EQ(r.harmonicContrastAbove(12, fundamentals[j], limit), sums[j]);
            }
        }
        // Harmonics that do count, so that the comparison means something.
        EXPECT_GT(r.harmonicContrastAbove(12, 305.0, limit), 100.0);
    }
}

// The same from the bins' levels: the rise of a harmonic is its level less
// the limit or, where the valley either side lies above the limit's power,
// less the lower of the valley's levels.
double contrastOfOneFromLevels(const PowerSpectrumRecord& r, int count, double fundamental,
                               const PowerSpectrumRecord::LevelLimit& limit, const std::vector<float>& levels)
{
    const double step = fundamental * r.binsPerHz;
    if (!(step > 0.0) || !(step < r.binCount))
        return 0.0;
    const double offset = r.valleyOffsetBins > 0.0 ? std::min(0.5 * step, r.valleyOffsetBins) : 0.5 * step;
    double sum = 0.0;
    for (int h = 1; h <= count; ++h) {
        const long bin = std::lrint(h * step + 1e-11);
        if (bin >= r.binCount)
            break;
        if (!(r.power[bin] > limit.power))
            continue;
        // Rounded as lrint rounds, and a position just below 0 as 0.
        const long below = std::max(0L, std::lrint(h * step - offset + 1e-11));
        const long above = std::lrint(h * step + offset + 1e-11);
        double background = limit.db;
        if (above < r.binCount && std::min(r.power[below], r.power[above]) > limit.power)
            background = std::min(levels[below], levels[above]);
        const double rise = static_cast<double>(levels[bin]) - background;
        if (rise > 0.0)
            sum += (1.0 - (h - 1) / 12.0) * rise;
    }
    return sum;
}

// The pass over the bins' levels (whichever kernel the processor takes)
// gives each fundamental the sum of the rule above to the last bit: close
// fundamentals, far apart ones, ones whose harmonics leave the spectrum or
// have none in it, one to eight at a time, with and without a valley offset.
TEST(PowerSpectrumRecord, ContrastsFromLevelsFollowTheRuleExactly)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<float> noise(0.2f, 1.8f);
    std::vector<float> power(2048);
    for (std::size_t k = 0; k < power.size(); ++k)
        power[k] = static_cast<float>(1e-5 * noise(random));
    for (int h = 1; h * 61 < 2048; ++h)
        for (int d = -2; d <= 2; ++d)
            power[static_cast<std::size_t>(h * 61 + d)] = static_cast<float>((d == 0 ? 1.0 : 0.1 * noise(random)) / h);
    std::vector<float> levels(power.size());
    for (std::size_t k = 0; k < power.size(); ++k)
        levels[k] = static_cast<float>(3.0 + 10.0 * std::log10(power[k]));
    PowerSpectrumRecord r;
    r.attach(0.2, 2048, power.data());
    r.setDbOffset(3.0f);
    for (double valley : {0.0, 7.6, 40.0}) {
        r.setValleyOffset(valley);
        const auto limit = r.levelLimit(-45.0);
        const std::vector<std::vector<double>> sets = {
            {305.0, 305.6, 307.3, 309.6, 302.7, 300.5},
            {305.0, 152.5, 101.7, 76.25, 61.0, 50.8, 43.6, 38.1},
            {9000.0, 2000.0, 10230.0, 10239.9, 10240.0, -5.0, std::numeric_limits<double>::quiet_NaN()},
            {3.0, 3.01},
            {611.0},
            {1.2, 0.0, 4000.0, 101.5, 203.3},
        };
        for (const auto& fundamentals : sets) {
            const int n = static_cast<int>(fundamentals.size());
            double sums[PowerSpectrumRecord::maximumFundamentals];
            ASSERT_LE(r.levelsNeeded(12, fundamentals.data(), n), static_cast<int>(levels.size()));
            r.harmonicContrastsAboveLevels(12, fundamentals.data(), n, limit, levels.data(), sums);
            for (int j = 0; j < n; ++j) {
                SCOPED_TRACE(testing::Message() << "valley " << valley << " f " << fundamentals[j]);
                EXPECT_EQ(sums[j], contrastOfOneFromLevels(r, 12, fundamentals[j], limit, levels));
            }
        }
        // Harmonics that do count, over a valley and over the limit.
        double sum = 0.0;
        const double f = 305.0;
        r.harmonicContrastsAboveLevels(12, &f, 1, limit, levels.data(), &sum);
        EXPECT_GT(sum, 100.0);
    }
}

TEST(FrequencyAndPitchAnalyzer, EverySpectrumPathLeavesPowerForTheDetector)
{
    constexpr int rate = 44100;
    Options::AnalyzerData settings;
    tartini::Tartini3 detector;
    detector.initFromSettings(rate, settings);
    FrequencyAndPitchAnalyzer analyzer;
    analyzer.setPitchFilter(&detector);
    analyzer.init(8192, settings.getPointsPerTransform(rate), 6, rate, 0.0);
    ASSERT_EQ(analyzer.getPitchFilter(), &detector);
    const int frames = analyzer.windowLength();
    // 196 Hz with strong harmonics: several key maxima pass the clarity
    // threshold, so the harmonic choice reads the spectrum.
    std::vector<float> block(static_cast<std::size_t>(frames), 0.0f);
    for (int h = 1; h <= 8; ++h)
        for (int i = 0; i < frames; ++i)
            block[static_cast<std::size_t>(i)] += static_cast<float>(0.2 / h * std::sin(2.0 * M_PI * 196.0 * h * i / rate + h));
    std::vector<float> out(static_cast<std::size_t>(analyzer.binCount));
    LinLogConverter axis;
    axis.setPixelSize(300);
    DisplayBinMap map;
    map.build(300, analyzer.binCount, rate, axis, 0);
    std::vector<float> display(static_cast<std::size_t>(map.getOutputCount()));

    analyzer.computePowerSpectrum(block.data());
    const PowerSpectrumRecord& record = analyzer.spectrumRecord();
    const std::vector<float> reference(record.power, record.power + record.binCount);

    struct Path
    {
        const char* name;
        std::function<void()> run;
    };
    const Path paths[] = {
        {"powerSpectrumDb", [&] { analyzer.powerSpectrumDb(block.data(), out.data()); }},
        {"powerSpectrum", [&] { analyzer.powerSpectrum(block.data(), out.data()); }},
        {"computePowerSpectrum", [&] { analyzer.computePowerSpectrum(block.data()); }},
        {"displaySpectrum", [&] { analyzer.displaySpectrum(block.data(), display.data(), map); }},
    };
    // powerSpectrumDb may take another transform algorithm (and FFTW's
    // measured plans differ from run to run): bins 100 dB and more below the
    // peak then differ by their float rounding.
    const float roundingFloor = 1e-10f * *std::max_element(reference.begin(), reference.end());
    for (const Path& path : paths) {
        analyzer.clearBuffers();
        path.run();
        int bad = 0;
        for (int k = 0; k < record.binCount; ++k)
            if (!(record.power[k] >= 0.0f) || std::fabs(record.power[k] - reference[static_cast<std::size_t>(k)]) >
                                                    1e-4f * reference[static_cast<std::size_t>(k)] + roundingFloor)
                ++bad;
        EXPECT_EQ(bad, 0) << path.name;
        double pitch = 0.0;
        EXPECT_TRUE(detector.process(block.data() + analyzer.getPitchOffset(), &pitch, 0.0f)) << path.name;
        EXPECT_NEAR(1200.0 * std::log2(pitch / 196.0), 0.0, 5.0) << path.name;
        int clear = 0;
        for (const auto& maximum : detector.lastKeyMaxima())
            clear += maximum.second >= settings.minimumClarity ? 1 : 0;
        EXPECT_GE(clear, 2) << path.name;
    }
    // The levels of powerSpectrumDb agree with the record's.
    analyzer.powerSpectrumDb(block.data(), out.data());
    const int bin = static_cast<int>(std::lrint(196.0 * record.binsPerHz));
    EXPECT_NEAR(out[static_cast<std::size_t>(bin)], record.dbAt(196.0), 0.01);
}

class RecordingFilter : public PitchFilterBase
{
public:
    explicit RecordingFilter(int size) : size(size) {}
    void initFromSettings(int, const Options::AnalyzerData&) override {}
    void initWindow(int, double, double) override {}
    void setMinimumFrequency(double) override {}
    void setMinimumClarity(double) override {}
    void setSpectrum(const PowerSpectrumRecord* record) override { spectrum = record; }
    int windowSize() const override { return size; }
    bool process(const float* samples, double* pitchOut, float previous) override
    {
        firstSample = samples[0];
        previousSeen = previous;
        *pitchOut = 123.0;
        return true;
    }
    int size;
    const PowerSpectrumRecord* spectrum = nullptr;
    float firstSample = -1.0f;
    float previousSeen = -1.0f;
};

TEST(FrequencyAndPitchAnalyzer, PitchWindowAtTheBlockCentreOrDropped)
{
    RecordingFilter filter(1024);
    FrequencyAndPitchAnalyzer analyzer;
    analyzer.setPitchFilter(&filter);
    analyzer.init(8192, 3680, 6, 44100.0, 0.0);
    EXPECT_EQ(analyzer.getPitchOffset(), 1840 - 512);
    EXPECT_EQ(filter.spectrum, &analyzer.spectrumRecord());
    std::vector<float> samples(3680);
    for (int i = 0; i < 3680; ++i)
        samples[static_cast<std::size_t>(i)] = float(i);
    LinLogConverter axis;
    axis.setPixelSize(200);
    DisplayBinMap map;
    map.build(200, analyzer.binCount, 44100, axis, 0);
    std::vector<float> out(static_cast<std::size_t>(map.getOutputCount()));
    double pitch = 0.0;
    analyzer.analyze(samples.data(), out.data(), map, &pitch, 220.0f);
    EXPECT_EQ(pitch, 123.0);
    EXPECT_EQ(filter.firstSample, 1328.0f);
    EXPECT_EQ(filter.previousSeen, 220.0f);

    // Frames beyond the transform size: the offset comes from the clamped
    // block, so the pitch window never reaches past it.
    analyzer.init(2048, 9000, 6, 44100.0, 0.0);
    EXPECT_EQ(analyzer.getPitchOffset(), 1024 - 512);

    // A pitch window larger than the block drops the filter.
    analyzer.init(8192, 1000, 6, 44100.0, 0.0);
    EXPECT_EQ(analyzer.getPitchFilter(), nullptr);
    pitch = 5.0;
    analyzer.analyze(samples.data(), out.data(), map, &pitch, 0.0f);
    EXPECT_EQ(pitch, 5.0);
}

TEST(FrequencyAnalyzer, CopySettingsTakesTheOtherConfiguration)
{
    FrequencyAnalyzer source, target;
    source.init(4096, 2000, 1, 48000.0, 0.0);
    target.copySettingsFrom(source);
    EXPECT_EQ(target.points(), 4096);
    EXPECT_EQ(target.windowLength(), 2000);
    EXPECT_EQ(target.getWindowType(), 1);
    EXPECT_EQ(target.sampleRate(), 48000.0);
    EXPECT_EQ(target.getDbReference(), source.getDbReference());
    EXPECT_DOUBLE_EQ(target.halfBinWidth(), 48000.0 / 4096 / 2);
}

// The two analyzers of a file run on two update threads at once; the shared
// plans must give each the same result as running alone.
TEST(FrequencyAnalyzer, TwoAnalyzersRunInParallel)
{
    const std::vector<float> block = tone(3680, 44100.0, 440.0, 0.5f);
    FrequencyAnalyzer alone;
    alone.init(8192, 3680, 6, 44100.0, 0.0);
    std::vector<float> expected(4096);
    alone.powerSpectrumDb(block.data(), expected.data());
    FrequencyAnalyzer first, second;
    first.init(8192, 3680, 6, 44100.0, 0.0);
    second.init(8192, 3680, 6, 44100.0, 0.0);
    bool firstSame = true, secondSame = true;
    auto run = [&block, &expected](FrequencyAnalyzer* analyzer, bool* same) {
        std::vector<float> out(4096);
        for (int round = 0; round < 200; ++round) {
            analyzer->powerSpectrumDb(block.data(), out.data());
            *same = *same && out == expected;
        }
    };
    std::thread a(run, &first, &firstSame), b(run, &second, &secondSame);
    a.join();
    b.join();
    EXPECT_TRUE(firstSame);
    EXPECT_TRUE(secondSame);
}

} // namespace
