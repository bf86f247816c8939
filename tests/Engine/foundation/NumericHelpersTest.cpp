// Easing curve, sinebow colours, test tone, dates, polynomials and segments.
#include "foundation/CubicBezierEasing.h"
#include "foundation/NumericHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CubicBezierEasing, ValueIgnoresXAndHitsTheEnds)
{
    // The y controls are 0.1 and 1.0. At 0.5 the Bernstein weights are 0.375, 0.375 and 0.125, so
    // y is 0.0375 + 0.375 + 0.125 = 0.5375.
    const CubicBezierEasing scroll(0.25, 0.1, 0.25, 1.0);
    EXPECT_DOUBLE_EQ(0.0, scroll.value(0.0));
    EXPECT_DOUBLE_EQ(1.0, scroll.value(1.0));
    EXPECT_DOUBLE_EQ(0.5375, scroll.value(0.5));

    // Same y controls, different x controls. An easing that first solved x for the curve parameter
    // would give another value here.
    const CubicBezierEasing otherX(0.9, 0.1, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(scroll.value(0.3), otherX.value(0.3)) << "x is not inverted";

    const QPointF middle = scroll.point(0.5);
    EXPECT_DOUBLE_EQ(0.375 * 0.25 + 0.375 * 0.25 + 0.125, middle.x());
    EXPECT_DOUBLE_EQ(0.5375, middle.y());
}

TEST(NumericHelpers, SinebowAndFrequencyColours)
{
    // The expected channels fit squared cosines a third of a turn apart: cos² of 0 is 1 and cos²
    // of 60 degrees is 0.25. QColor stores channels as 16-bit integers, so an exact comparison
    // could fail by a rounding step.
    const QColor start = sinebowColor(0.0);
    EXPECT_NEAR(1.0, start.redF(), 1e-4);
    EXPECT_NEAR(0.25, start.greenF(), 1e-4);
    EXPECT_NEAR(0.25, start.blueF(), 1e-4);
    EXPECT_EQ(1.0, start.alphaF());

    // The colour has period 1 in t. Comparing rgba(), with 8 bits per channel, absorbs the tiny
    // rounding that adding 1.0 brings.
    for (double t : {0.1, 0.37, 0.8}) {
        EXPECT_EQ(sinebowColor(t).rgba(), sinebowColor(t + 1.0).rgba()) << t;
        EXPECT_TRUE(sinebowColor(t).isValid());
    }

    // Frequencies a power of two apart share a colour: 880 is one octave above 440, and 110 is two
    // below. 466.16 is a semitone above 440 and must differ.
    EXPECT_EQ(frequencyColor(440.0).rgba(), frequencyColor(880.0).rgba());
    EXPECT_EQ(frequencyColor(110.0).rgba(), frequencyColor(440.0).rgba());
    EXPECT_NE(frequencyColor(440.0).rgba(), frequencyColor(466.16).rgba());
    // Zero would double for ever; callers should never pass it, but it must end.
    EXPECT_TRUE(frequencyColor(0.0).isValid());
    // Doubling a negative frequency moves it further from the positive ones, so it needs the same
    // guarantee of an end as zero.
    EXPECT_TRUE(frequencyColor(-5.0).isValid());
}

TEST(NumericHelpers, TestToneIsACosineOfTheGivenMagnitude)
{
    // The fill value lies far outside the tone's range of ±0.5, so a checked sample that was left
    // unwritten fails.
    std::vector<float> samples(48000, -99.0f);
    generateTestTone(samples.data(), 48000, 48000.0, 1000.0f, 0.5f);
    EXPECT_FLOAT_EQ(0.5f, samples[0]) << "phase 0 starts at the peak";
    // 48000 / 1000 gives 48 samples per period, so the cosine crosses zero at sample 12 and
    // reaches its trough at 24.
    EXPECT_NEAR(0.0f, samples[12], 1e-6f) << "a quarter period later";
    EXPECT_NEAR(-0.5f, samples[24], 1e-6f);
    // 47952 is 999 * 48, a whole number of periods, so the tone is back at its peak. The tolerance
    // is ten times wider than above.
    EXPECT_NEAR(0.5f, samples[47952], 1e-5f) << "no drift after a thousand periods";

    float untouched[2] = {7.0f, 7.0f};
    // A count of zero must write nothing, and a null buffer must be tolerated even with a positive
    // count.
    generateTestTone(untouched, 0, 48000.0, 1000.0f, 1.0f);
    generateTestTone(nullptr, 10, 48000.0, 1000.0f, 1.0f);
    EXPECT_EQ(7.0f, untouched[0]);
}

TEST(NumericHelpers, CompareDates)
{
    struct Case
    {
        int y1, m1, d1, y2, m2, d2;
        // Exactly -1 if the first date is earlier, 1 if it is later and 0 for the same day; a
        // difference in days would fail.
        int expected;
    };
    const Case cases[] = {
        {2024, 2, 29, 2024, 3, 1, -1},
        {2024, 3, 1, 2024, 2, 29, 1},
        {2000, 1, 1, 2000, 1, 1, 0},
        {1999, 12, 31, 2000, 1, 1, -1},
        {2023, 2, 29, 2023, 3, 1, 0},  // rolls over into March as mktime does
        {2023, 13, 1, 2024, 1, 1, 0},  // month 13 is January of the next year
        {1600, 1, 1, 2400, 1, 1, -1},  // far beyond a 32-bit time_t
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, compareDates(c.y1, c.m1, c.d1, c.y2, c.m2, c.d2))
            << c.y1 << "-" << c.m1 << "-" << c.d1 << " vs " << c.y2 << "-" << c.m2 << "-" << c.d2;
}

TEST(NumericHelpers, PolynomialFromRoots)
{
    using C = std::complex<double>;
    struct Case
    {
        std::vector<C> roots;
        // Highest power first with a leading 1, so {1, -3, 2} stands for x² - 3x + 2. No roots at
        // all give the constant 1.
        std::vector<C> expected;
    };
    const Case cases[] = {
        {{}, {1.0}},
        {{1.0, 2.0}, {1.0, -3.0, 2.0}},
        {{C(0, 1), C(0, -1)}, {1.0, 0.0, 1.0}},   // x^2 + 1
        {{-1.0, -1.0, -1.0}, {1.0, 3.0, 3.0, 1.0}},
    };
    for (const Case& c : cases) {
        // Starts with a stray element, because the function must replace the old contents and not
        // append to them.
        std::vector<C> coefficients = {C(42, 42)};
        polynomialFromRoots(c.roots, coefficients);
        // n roots give n + 1 coefficients. A wrong size ends the test here, before the loop could
        // index past the expected values.
        ASSERT_EQ(c.expected.size(), coefficients.size());
        for (std::size_t i = 0; i < coefficients.size(); ++i) {
            EXPECT_NEAR(c.expected[i].real(), coefficients[i].real(), 1e-12);
            EXPECT_NEAR(c.expected[i].imag(), coefficients[i].imag(), 1e-12);
        }
    }

    // The output grows from two elements to three while its old contents are still the input, so
    // the roots must not be overwritten before they have been used.
    std::vector<C> inPlace = {1.0, 2.0};
    polynomialFromRoots(inPlace, inPlace);
    EXPECT_EQ((std::vector<C>{1.0, -3.0, 2.0}), inPlace) << "output may be the roots themselves";
}

TEST(NumericHelpers, SegmentIntersectionTestsBothSegments)
{
    struct Case
    {
        const char* what;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool meets;
        // Where the two infinite lines cross. It is checked even when meets is false: x = 1 and y
        // = x cross at (1, 1) although the first segment only covers y from 5 to 6.
        double x, y;
    };
    const Case cases[] = {
        {"crossing diagonals", 0, 0, 2, 2, 0, 2, 2, 0, true, 1, 1},
        {"touching at an end", 0, 0, 1, 1, 1, 1, 2, 0, true, 1, 1},
        {"vertical segment that stops short of the other", 1, 5, 1, 6, 0, 0, 2, 2, false, 1, 1},
        {"vertical segment through the other", 1, -1, 1, 6, 0, 0, 2, 2, true, 1, 1},
        {"horizontal segment off to the side in y", 0, 3, 2, 3, 0, 0, 4, 4, false, 3, 3},
        {"lines meet beyond the second segment", 0, 0, 4, 4, 0, 4, 1, 3, false, 2, 2},
    };
    for (const Case& c : cases) {
        // No case expects -1, so outputs left unwritten are noticed, also in the cases that return
        // false.
        double x = -1;
        double y = -1;
        EXPECT_EQ(c.meets, segmentIntersection(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y))
            << c.what;
        EXPECT_DOUBLE_EQ(c.x, x) << c.what;
        EXPECT_DOUBLE_EQ(c.y, y) << c.what;
    }

    double x = 7;
    double y = 8;
    EXPECT_FALSE(segmentIntersection(0, 0, 1, 1, 0, 1, 1, 2, x, y));
    EXPECT_EQ(7, x) << "parallel segments leave the outputs alone";
    EXPECT_EQ(8, y);
    // The point (1, 1) lies on the second segment, yet a segment without length counts as no
    // intersection and leaves the outputs alone too.
    EXPECT_FALSE(segmentIntersection(1, 1, 1, 1, 0, 0, 2, 2, x, y)) << "a point is degenerate";
    EXPECT_EQ(7, x);
}
