/*
 * Checks how a resolution becomes a scale factor, and the rounding, clamping and fallback rules
 * built on that factor. The scaling cases construct a CDPI from explicit horizontal and vertical
 * resolutions and so need no screen. The shared instance is asked in a process without an
 * application object, where it has to answer as for 96 dpi. The integer helper mulDiv is checked
 * on its own.
 */
#include "display/CDPI.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(CDPI, ScalingForKnownResolutions)
{
    struct Case
    {
        int dpi;
        double factor;
        int scaledEight, scaledThree, scaledTwo;
        double scaledTwoPointZero;
    };
    const Case cases[] = {
        {72, 1.0, 8, 3, 2, 2.0},   // never shrinks below the written size
        {96, 1.0, 8, 3, 2, 2.0},
        {120, 1.25, 10, 4, 3, 2.5}, // 2.5 + 1e-11 rounds up
        {144, 1.5, 12, 5, 3, 3.0},  // 4.5 + 1e-11 rounds up
        {192, 2.0, 16, 6, 4, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        const CDPI dpi(c.dpi, c.dpi);
        EXPECT_EQ(dpi.getDpiX(), c.dpi);
        EXPECT_DOUBLE_EQ(dpi.getFactorX(), c.factor);
        EXPECT_EQ(dpi.scaleX(8), c.scaledEight);
        EXPECT_EQ(dpi.scaleX(3), c.scaledThree);
        EXPECT_EQ(dpi.scaleX(2), c.scaledTwo);
        EXPECT_DOUBLE_EQ(dpi.scaleX(2.0), c.scaledTwoPointZero);
        EXPECT_EQ(dpi.scaleY(8), c.scaledEight);
    }
    // 120 / 96 = 1.25, so 2.0 becomes 2.5: the double overload keeps the fraction, and the caller
    // decides how to round it.
    EXPECT_EQ(std::ceil(CDPI(120, 120).scaleX(2.0)), 3.0);
}

TEST(CDPI, HorizontalAndVerticalFactorsAreSeparate)
{
    // 144 / 96 = 1.5 across and 96 / 96 = 1 down, so 10 becomes 15 in one direction and stays 10
    // in the other.
    const CDPI dpi(144, 96);
    EXPECT_EQ(dpi.scaleX(10), 15);
    EXPECT_EQ(dpi.scaleY(10), 10);
    EXPECT_DOUBLE_EQ(dpi.scaleY(3.0), 3.0);
    EXPECT_EQ(dpi.getDpiY(), 96);
}

TEST(CDPI, UnusableResolutionsCountAs96)
{
    for (int reported : {0, -50, CDPI::maxPlausibleDpi + 1, INT_MAX}) {
        SCOPED_TRACE(reported);
        const CDPI dpi(reported, reported);
        EXPECT_EQ(dpi.getDpiX(), 96);
        EXPECT_EQ(dpi.scaleX(8), 8);
    }
}

TEST(CDPI, PointsAndPixels)
{
    const CDPI dpi(144, 144);
    EXPECT_EQ(dpi.pointsToPixels(12.0), 24);
    EXPECT_EQ(dpi.pointsToPixels(10.9), 21); // integer part of 21.8
    EXPECT_EQ(dpi.pixelsToPoints(24), 12);
    // The sign is dropped: -24 pixels give the same 12 points as 24 do.
    EXPECT_EQ(dpi.pixelsToPoints(-24), 12);
    EXPECT_EQ(dpi.pixelsToPoints(3), 2); // 1.5 + 1e-11 rounds up
}

TEST(CDPI, ScalingHugeValuesClampsInsteadOfOverflowing)
{
    const CDPI dpi(192, 192);
    // The factor is 2, so both products lie outside int and have to stop at its ends.
    EXPECT_EQ(dpi.scaleX(INT_MAX), INT_MAX);
    EXPECT_EQ(dpi.scaleX(INT_MIN), INT_MIN);
}

TEST(CDPI, MulDiv)
{
    // 30 / 4 = 7.5 is cut towards zero, giving 7, and -7 for the negative product.
    EXPECT_EQ(mulDiv(10, 3, 4), 7);
    EXPECT_EQ(mulDiv(-10, 3, 4), -7);
    // A zero divisor is answered with -1 instead of being divided by.
    EXPECT_EQ(mulDiv(5, 5, 0), -1);
    EXPECT_EQ(mulDiv(100000, 100000, 10), 1000000000); // intermediate above int
    EXPECT_EQ(mulDiv(INT_MAX, INT_MAX, 1), INT_MAX);
}

TEST(CDPI, WithoutAGuiApplicationAnswersFor96)
{
    // This program has no QGuiApplication: nothing to measure, nothing fixed.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    CDPI& instance = CDPI::getInstance();
    EXPECT_EQ(&instance, &CDPI::getInstance());
    EXPECT_EQ(instance.getDpiX(), 96);
    EXPECT_EQ(instance.getDpiY(), 96);
    EXPECT_EQ(instance.scaleX(8), 8);
    EXPECT_DOUBLE_EQ(instance.scaleY(2.5), 2.5);
    EXPECT_EQ(CDPI::getScreenWidth(), 0);
    EXPECT_EQ(CDPI::getScreenHeight(), 0);
}
