/*
 * Checks how tick steps, label intervals and decimals are chosen from a range, the axis length and
 * the slot one label needs. A range is set first, then a decimal or a time fit fills the public
 * layout fields that the tests read. The decimal fit may fail after raising the decimals, since
 * longer labels need a new slot measurement, and is then called again. Time ranges are set in
 * minutes, while the resulting steps are in seconds. A range that cannot carry ticks is a
 * successful fit with the tick flag off.
 */
#include "scales/AxisTickSpacing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// Runs the painter's calling order: a failed fit raised the decimals, the
// probe is measured again (here: the same slot) and fit called once more.
bool fitDecimal(AxisTickSpacing& spacing, double start, double end, int slot, double length)
{
    spacing.setRange(start, end);
    // Bounded, so a fit that never settles shows up as a failed test instead of an endless loop.
    for (int attempt = 0; attempt < 4; ++attempt)
        if (spacing.fit(slot, length))
            return true;
    return false;
}

// The first tick's index counts minor steps from the major tick before it, and a first tick that
// is itself major has the full count, not 0. From -144 in steps of 10 with labels every 50, the
// first tick -140 is one step after -150, so its index is 1.
struct DecimalCase
{
    const char* name;
    double start, end;
    int slot;
    double length;
    double minorStep;
    int minorPerMajor, mediumTickIndex, firstTickIndex, decimals;
    double firstTick;
};

TEST(AxisTickSpacingTest, DecimalLayouts)
{
    // In the first case 500 pixels hold 12.5 slots, so a slot spans 80 units and the next label
    // step is 100, with ten ticks of 10. In the last, ten slots span 14.4 each: 10 is too small,
    // so labels come every 50, with five ticks. Its medium index of 100 is beyond those five, so
    // no tick matches it.
    const DecimalCase cases[] = {
        {"0..1000 on 500 px", 0, 1000, 40, 500, 10, 10, 5, 10, 0, 0},
        {"0..1 lowers decimals after growing", 0, 1, 40, 500, 0.01, 10, 5, 10, 1, 0},
        {"start off the steps", 3.7, 100, 40, 480, 1, 10, 5, 4, 0, 4},
        {"negative start, half step", -144, 0, 40, 400, 10, 5, 100, 1, 0, -140},
    };
    for (const DecimalCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        AxisTickSpacing spacing;
        ASSERT_TRUE(fitDecimal(spacing, c.start, c.end, c.slot, c.length));
        EXPECT_TRUE(spacing.hasTicks);
        EXPECT_NEAR(spacing.minorStep, c.minorStep, 1e-12);
        EXPECT_EQ(spacing.minorPerMajor, c.minorPerMajor);
        EXPECT_EQ(spacing.mediumTickIndex, c.mediumTickIndex);
        EXPECT_EQ(spacing.firstTickIndex, c.firstTickIndex);
        EXPECT_EQ(spacing.decimals, c.decimals);
        EXPECT_NEAR(spacing.firstTick, c.firstTick, 1e-9);
    }
}

TEST(AxisTickSpacingTest, FirstCallGrowsDecimalsThenHalfStepWithFivePerLabel)
{
    AxisTickSpacing spacing;
    spacing.setRange(0, 1);
    EXPECT_EQ(spacing.decimals, 0);
    // A slot spans 0.08 here, which no step without decimals can serve, so the call raises the
    // decimals to 2 and reports failure. The retry settles on labels every 0.1 and one decimal, as
    // the layout table above shows.
    EXPECT_FALSE(spacing.fit(40, 500));
    EXPECT_EQ(spacing.decimals, 2);

    // 0.3 per slot with one decimal: the half step 0.5 is taken.
    spacing.setRange(0, 3);
    // Set in advance so that a single call succeeds without a retry.
    spacing.decimals = 1;
    ASSERT_TRUE(spacing.fit(10, 100));
    EXPECT_NEAR(spacing.minorStep, 0.1, 1e-12);
    EXPECT_EQ(spacing.minorPerMajor, 5);
    EXPECT_EQ(spacing.mediumTickIndex, AxisTickSpacing::noMediumTick);
    EXPECT_EQ(spacing.decimals, 1);
}

TEST(AxisTickSpacingTest, DegenerateRangesAndAxesGiveNoTicks)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        double start, end;
        int slot;
        double length;
    } cases[] = {
        {"axis shorter than a slot", 0, 100, 40, 30},
        {"empty span", 5, 5, 40, 500},
        {"reversed span", 10, 0, 40, 500},
        {"infinite end", 0, inf, 40, 500},
        {"not a number", nan, 10, 40, 500},
        {"zero slot", 0, 10, 0, 500},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AxisTickSpacing spacing;
        // True means that no further measuring is needed, so a caller looping on the result also
        // stops for unusable ranges; only the tick flag tells them apart.
        EXPECT_TRUE(fitDecimal(spacing, c.start, c.end, c.slot, c.length));
        EXPECT_FALSE(spacing.hasTicks);
        EXPECT_GE(spacing.decimals, 0);
        EXPECT_LE(spacing.decimals, AxisTickSpacing::maxDecimals);
        // The time fit takes its range in minutes, hence the division.
        spacing.setRange(c.start / 60, c.end / 60);
        EXPECT_TRUE(spacing.fitTime(c.slot, c.length));
        EXPECT_FALSE(spacing.hasTicks);
    }
}

TEST(AxisTickSpacingTest, DecimalsNeverExceedTheCap)
{
    AxisTickSpacing spacing;
    // A span this small would need more than twenty decimals; the fit must still end and stay
    // within the cap.
    ASSERT_TRUE(fitDecimal(spacing, 0, 1e-20, 40, 500));
    EXPECT_LE(spacing.decimals, AxisTickSpacing::maxDecimals);
    // Zero has no first significant decimal to stop at, so the cap is the answer.
    EXPECT_EQ(AxisTickSpacing::decimalsOf(0.0), AxisTickSpacing::maxDecimals);
    EXPECT_EQ(AxisTickSpacing::decimalsOf(1.0), 0);
    EXPECT_EQ(AxisTickSpacing::decimalsOf(0.5), 1);
    EXPECT_EQ(AxisTickSpacing::decimalsOf(0.05), 2);
    EXPECT_EQ(AxisTickSpacing::decimalsOf(0.01), 2);
}

TEST(AxisTickSpacingTest, TimeStepsBySpanPerSlot)
{
    struct Case
    {
        double perSlotSeconds;
        double ticksEvery, labelsEvery, mediumAt; // seconds; mediumAt 0 = none
    } cases[] = {
        {0.2, 0.1, 0.5, 0},   {0.45, 0.1, 1, 0.5}, {2, 1, 5, 0},        {4, 1, 10, 5},
        {20, 10, 30, 0},      {45, 10, 60, 30},    {120, 60, 300, 0},   {450, 60, 600, 300},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.perSlotSeconds);
        AxisTickSpacing spacing;
        // The range and the axis are one slot long, so the span per slot is exactly the case's
        // value, converted to minutes.
        spacing.setRange(0, c.perSlotSeconds / 60);
        spacing.setDecimalsForSpan(c.perSlotSeconds);
        spacing.fitTime(50, 50); // one slot
        ASSERT_TRUE(spacing.hasTicks);
        EXPECT_NEAR(spacing.minorStep, c.ticksEvery, 1e-9);
        // Steps per label times the step gives the label interval: 45 seconds per slot gives six
        // ticks of 10, so a label each minute and the medium tick at index 3.
        EXPECT_NEAR(spacing.minorStep * spacing.minorPerMajor, c.labelsEvery, 1e-9);
        if (c.mediumAt == 0)
            EXPECT_EQ(spacing.mediumTickIndex, AxisTickSpacing::noMediumTick);
        else
            EXPECT_NEAR(spacing.mediumTickIndex * spacing.minorStep, c.mediumAt, 1e-9);
    }
}

TEST(AxisTickSpacingTest, TenMinutesOnTenSlotsLabelsEveryMinute)
{
    AxisTickSpacing spacing;
    spacing.setRange(0, 10);
    spacing.setDecimalsForSpan(600);
    // Ten slots of 60 pixels carry one minute each, so labels fall every 60 seconds with ticks
    // every 10 and the medium one at 30. The first tick is a major one, hence index 6.
    EXPECT_TRUE(spacing.fitTime(60, 600));
    EXPECT_NEAR(spacing.minorStep, 10, 1e-9);
    EXPECT_EQ(spacing.minorPerMajor, 6);
    EXPECT_EQ(spacing.mediumTickIndex, 3);
    EXPECT_EQ(spacing.decimals, 0);
    EXPECT_EQ(spacing.firstTickIndex, 6);
}
} // namespace
