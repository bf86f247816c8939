/*
 * Checks a linear mapping between a source and a target range that works in both directions. The
 * mapping is held as centres, a scale and its inverse, which can be set by hand or derived
 * together by setRanges. Setting them by hand leaves it to the caller to keep the two scales
 * reciprocal. setRanges reports whether it accepted the ranges, and a refusal has to leave the
 * previous mapping in force.
 */
#include "display/RangeMapping.h"

#include <gtest/gtest.h>

#include <limits>

TEST(RangeMapping, InitialMappingIsUnitOntoUnit)
{
    const RangeMapping mapping;
    // Starting at -1, which is neither expected limit, shows that getSourceRange wrote both
    // values.
    double minimum = -1, maximum = -1;
    mapping.getSourceRange(minimum, maximum);
    EXPECT_DOUBLE_EQ(minimum, 0.0);
    EXPECT_DOUBLE_EQ(maximum, 1.0);
    EXPECT_DOUBLE_EQ(mapping.toTarget(0.25), 0.25);
    EXPECT_DOUBLE_EQ(mapping.toSource(0.75), 0.75);
}

TEST(RangeMapping, FieldsSetByHandMapBothWays)
{
    RangeMapping mapping;
    // The source centre keeps its initial 0.5, so 0.0 maps to (0.0 - 0.5) * 255 + 127.5 = 0.
    mapping.scale = 255.0;
    mapping.inverseScale = 1.0 / 255.0;
    mapping.targetCentre = 127.5;
    EXPECT_DOUBLE_EQ(mapping.toTarget(0.5), 127.5);
    EXPECT_DOUBLE_EQ(mapping.toTarget(0.0), 0.0);
    EXPECT_DOUBLE_EQ(mapping.toTarget(1.0), 255.0);
    EXPECT_DOUBLE_EQ(mapping.toSource(255.0), 1.0);
}

TEST(RangeMapping, SetRangesKeepsScalesInverse)
{
    RangeMapping mapping;
    // Frames 1000..3000 onto pixels 0..400.
    ASSERT_TRUE(mapping.setRanges(1000.0, 3000.0, 0.0, 400.0));
    EXPECT_DOUBLE_EQ(mapping.sourceWidth, 2000.0);
    EXPECT_DOUBLE_EQ(mapping.sourceCentre, 2000.0);
    EXPECT_DOUBLE_EQ(mapping.scale, 0.2);
    EXPECT_DOUBLE_EQ(mapping.inverseScale, 5.0);
    EXPECT_DOUBLE_EQ(mapping.targetCentre, 200.0);
    // (1500 - 2000) * 0.2 + 200 = 100, and back (100 - 200) * 5 + 2000 = 1500.
    EXPECT_DOUBLE_EQ(mapping.toTarget(1500.0), 100.0);
    EXPECT_DOUBLE_EQ(mapping.toSource(100.0), 1500.0);
    double minimum = 0, maximum = 0;
    mapping.getSourceRange(minimum, maximum);
    EXPECT_DOUBLE_EQ(minimum, 1000.0);
    EXPECT_DOUBLE_EQ(maximum, 3000.0);

    // A reversed target runs the other way (a frequency axis drawn upwards).
    ASSERT_TRUE(mapping.setRanges(0.0, 100.0, 300.0, 0.0));
    // The scale is now -300 / 100 = -3 about the centres 50 and 150, so 0 maps to -50 * -3 + 150 =
    // 300.
    EXPECT_DOUBLE_EQ(mapping.toTarget(0.0), 300.0);
    EXPECT_DOUBLE_EQ(mapping.toTarget(100.0), 0.0);
}

TEST(RangeMapping, SetRangesRefusesEmptyOrNonFiniteRanges)
{
    RangeMapping mapping;
    // This accepted mapping has scale 10 and inverse 0.1; each refused call below must leave
    // exactly these values behind.
    ASSERT_TRUE(mapping.setRanges(0.0, 10.0, 0.0, 100.0));
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double sourceMinimum, sourceMaximum, targetMinimum, targetMaximum;
    };
    const Case refused[] = {
        {5.0, 5.0, 0.0, 100.0}, // empty source: infinite scale
        {0.0, 10.0, 7.0, 7.0},  // empty target: infinite inverse
        {0.0, inf, 0.0, 100.0},
        {nan, 10.0, 0.0, 100.0},
        {0.0, 10.0, -inf, 0.0},
        {0.0, 1e-320, 0.0, 1e300}, // scale overflows
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(mapping.setRanges(c.sourceMinimum, c.sourceMaximum, c.targetMinimum,
                                       c.targetMaximum));
        EXPECT_DOUBLE_EQ(mapping.scale, 10.0);
        EXPECT_DOUBLE_EQ(mapping.inverseScale, 0.1);
        EXPECT_DOUBLE_EQ(mapping.toTarget(5.0), 50.0);
    }
}
