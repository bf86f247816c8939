// Vector normalisation and the frame-range accumulator (mean pitch over a
// sliding range of windows) with a deterministic pitch stage.
#include "analysis/AnalysisSampleSource.h"
#include "analysis/FrameRangeAccumulator.h"
#include "analysis/PitchFilterBase.h"
#include "analysis/VectorNormalization.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(VectorNormalization, UnitAndSignedRanges)
{
    const std::vector<float> source{2.0f, -2.0f, 6.0f, 0.0f};
    std::vector<float> out(4);
    normalizeCopyToUnitRange(source.data(), out.data(), 4);
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0.0f, 1.0f, 0.25f}));
    normalizeCopyToSignedRange(source.data(), out.data(), 4);
    EXPECT_EQ(out, (std::vector<float>{0.0f, -1.0f, 1.0f, -0.5f}));

    std::vector<float> inPlace = source;
    int lo = -9, hi = -9;
    normalizeToUnitRangeIndexed(inPlace.data(), 4, &lo, &hi);
    EXPECT_EQ(inPlace, (std::vector<float>{0.5f, 0.0f, 1.0f, 0.25f}));
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 2);

    float minimum = 0, span = 0;
    normalizeCopyToUnitRangeStats(source.data(), out.data(), 4, &minimum, &span);
    EXPECT_EQ(minimum, -2.0f);
    EXPECT_EQ(span, 8.0f);

    std::vector<double> d{1.0, 3.0, 5.0};
    std::vector<double> dOut(3);
    double dMin = 0, dMax = 0;
    normalizeCopyToUnitRangeStatsDouble(d.data(), dOut.data(), 3, &dMin, &dMax);
    EXPECT_EQ(dOut, (std::vector<double>{0.0, 0.5, 1.0}));
    EXPECT_EQ(dMin, 1.0);
    EXPECT_EQ(dMax, 5.0);
    normalizeCopyToSignedRangeDouble(d.data(), dOut.data(), 3);
    EXPECT_EQ(dOut, (std::vector<double>{-1.0, 0.0, 1.0}));
    normalizeCopyToUnitRangeDouble(d.data(), dOut.data(), 3);
    EXPECT_EQ(dOut, (std::vector<double>{0.0, 0.5, 1.0}));
    normalizeToUnitRangeDouble(d.data(), 3);
    EXPECT_EQ(d, (std::vector<double>{0.0, 0.5, 1.0}));
}

TEST(VectorNormalization, FlatAndEmptyInputNeverDivideByZero)
{
    std::vector<float> flat(5, 3.5f);
    normalizeToUnitRange(flat.data(), 5);
    EXPECT_EQ(flat, std::vector<float>(5, 0.0f));

    const std::vector<float> constant(3, -7.0f);
    std::vector<float> out(3, 9.0f);
    normalizeCopyToSignedRange(constant.data(), out.data(), 3);
    EXPECT_EQ(out, std::vector<float>(3, -1.0f));

    std::vector<double> zeros(4, 0.0);
    normalizeToPeak(zeros.data(), 4, 0.9);
    EXPECT_EQ(zeros, std::vector<double>(4, 0.0));

    // n = 0 touches nothing and reports no positions.
    float untouched = 42.0f;
    int lo = 5, hi = 5;
    normalizeToUnitRangeIndexed(&untouched, 0, &lo, &hi);
    EXPECT_EQ(untouched, 42.0f);
    EXPECT_EQ(lo, -1);
    EXPECT_EQ(hi, -1);
    normalizeToUnitRange(nullptr, 0);
}

TEST(VectorNormalization, ToPeak)
{
    std::vector<double> v{0.5, -2.0, 1.0};
    normalizeToPeak(v.data(), 3, 0.8);
    EXPECT_EQ(v, (std::vector<double>{0.2, -0.8, 0.4}));
}

namespace
{
// Frame f of the file holds f / 1000 (0 outside 0 .. length).
class RampSource : public AnalysisSampleSource
{
public:
    explicit RampSource(int32_t frames) : length(frames) {}
    void readMonoFrames(float* out, int32_t start, int32_t count) override
    {
        for (int32_t i = 0; i < count; ++i) {
            const int32_t f = start + i;
            out[i] = (f >= 0 && f < length) ? float(f) / 1000.0f : 0.0f;
        }
    }
    int32_t length;
};

// "Pitch" = 100 + the mean sample value; none for a block of zeros.
class MeanPitch : public PitchFilterBase
{
public:
    void initFromSettings(int, const Options::AnalyzerData&) override {}
    void initWindow(int, double, double) override {}
    void setMinimumFrequency(double) override {}
    void setMinimumClarity(double) override {}
    void setSpectrum(const PowerSpectrumRecord*) override {}
    int windowSize() const override { return 256; }
    bool process(const float* samples, double* pitchOut, float) override
    {
        ++calls;
        double sum = 0.0;
        for (int i = 0; i < 256; ++i)
            sum += samples[i];
        *pitchOut = sum > 0.0 ? 100.0 + sum / 256.0 : 0.0;
        return sum > 0.0;
    }
    int calls = 0;
};

double windowPitch(int32_t i, int step)
{
    // Mean of frames i * step - 256 .. i * step - 1 over 1000.
    return 100.0 + (double(i) * step - 128.5) / 1000.0;
}
} // namespace

TEST(FrameRangeAccumulator, MeanOverTheWindowsOfTheRangeAndIncrementalMoves)
{
    RampSource source(44100);
    MeanPitch detector;
    FrameRangeAccumulator acc;
    acc.setup(&source, nullptr, &detector, 735, 5000);
    ASSERT_TRUE(acc.isEnabled());
    EXPECT_EQ(acc.getWindowLength(), 256);

    // Samples [15000, 20000): windows 21 .. 27 lie wholly inside.
    acc.update(20000, 20000, false);
    EXPECT_EQ(acc.getCurrentWindows(), (FrameRange{21, 28}));
    double expected = 0.0;
    for (int i = 21; i < 28; ++i)
        expected += windowPitch(i, 735);
    EXPECT_NEAR(acc.getResult(), expected / 7, 1e-6);
    EXPECT_TRUE(acc.hasValue());

    // One step on: one window leaves (analysed again), one enters.
    detector.calls = 0;
    acc.update(20735, 20735, true);
    EXPECT_EQ(acc.getCurrentWindows(), (FrameRange{22, 29}));
    EXPECT_EQ(detector.calls, 2);
    expected = 0.0;
    for (int i = 22; i < 29; ++i)
        expected += windowPitch(i, 735);
    EXPECT_NEAR(acc.getResult(), expected / 7, 1e-6);

    // The same range again analyses nothing.
    detector.calls = 0;
    acc.update(20735, 20735, true);
    EXPECT_EQ(detector.calls, 0);
    EXPECT_NEAR(acc.getResult(), expected / 7, 1e-6);

    // Far away: a restart over the new range.
    acc.update(40000, 40000, true);
    EXPECT_EQ(acc.getCurrentWindows(), (FrameRange{48, 55}));
    EXPECT_EQ(acc.getWindowCount(), 7);
}

TEST(FrameRangeAccumulator, ShortRangesAndMissingPartsReset)
{
    RampSource source(44100);
    MeanPitch detector;
    FrameRangeAccumulator acc;
    acc.setup(&source, nullptr, &detector, 735, 100);

    // A range that holds no whole window: the window ending at its end.
    acc.update(20000, 20000, true);
    EXPECT_TRUE(acc.hasValue());
    EXPECT_NEAR(acc.getResult(), windowPitch(27, 735), 1e-6);

    // Fewer samples than one step: reset, result 0.
    acc.update(700, 700, true);
    EXPECT_FALSE(acc.hasValue());
    EXPECT_EQ(acc.getResult(), 0.0);

    // Without a detector (or source) it stays off.
    FrameRangeAccumulator off;
    off.setup(&source, nullptr, nullptr, 735, 5000);
    EXPECT_FALSE(off.isEnabled());
    off.update(20000, 20000, true);
    EXPECT_FALSE(off.hasValue());
    EXPECT_EQ(off.getResult(), 0.0);

    // A step of 0 takes the length; both 0 stays off instead of dividing by 0.
    FrameRangeAccumulator byLength;
    byLength.setup(&source, nullptr, &detector, 0, 2000);
    EXPECT_EQ(byLength.getStep(), 2000);
    FrameRangeAccumulator zero;
    zero.setup(&source, nullptr, &detector, 0, 0);
    EXPECT_FALSE(zero.isEnabled());
    zero.update(20000, 20000, true);
    EXPECT_EQ(zero.getResult(), 0.0);

    // A window that starts before -W is skipped; none found keeps the result.
    double pitch = 1.0;
    EXPECT_FALSE(acc.pitchAt(-1, pitch));
    EXPECT_FALSE(acc.pitchAt(0, pitch)); // all zeros: no pitch
}
