/*
 * Checks a table of gain factors that falls over the ramp length and rises again over the same
 * length, and a stereo table that holds each factor twice.
 */
#include "devices/FadeRamp.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(FadeRamp, RaisedCosineFallsThenRisesAndDoublesForStereo)
{
    FadeRamp ramp(64);
    ASSERT_EQ(ramp.length(), 64);
    ASSERT_EQ(ramp.monoFactors().size(), 128u);
    ASSERT_EQ(ramp.stereoFactors().size(), 256u);
    EXPECT_FLOAT_EQ(ramp.monoTable()[0], 1.0f);
    EXPECT_FLOAT_EQ(ramp.monoTable()[127], 1.0f);
    EXPECT_LT(ramp.monoTable()[63], 0.001f);
    for (int k = 0; k < 128; ++k)
    {
        // Dividing by 127 makes the last of the 128 entries exactly 1; the lowest point falls
        // between entries 63 and 64.
        const double expected = 0.5 * (1.0 + std::cos(2.0 * M_PI * k / 127.0));
        EXPECT_NEAR(ramp.monoTable()[k], expected, 1e-6) << k;
        EXPECT_EQ(ramp.stereoTable()[2 * k], ramp.monoTable()[k]);
        EXPECT_EQ(ramp.stereoTable()[2 * k + 1], ramp.monoTable()[k]);
    }
    for (int k = 1; k < 64; ++k)
        EXPECT_LE(ramp.monoTable()[k], ramp.monoTable()[k - 1]) << "fade-out half falls";
}

TEST(FadeRamp, LinearShapeAndSameLengthKeepsFirstShape)
{
    FadeRamp ramp(0);
    ramp.resize(5, true);
    const float expected[10] = {1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int k = 0; k < 10; ++k)
        EXPECT_FLOAT_EQ(ramp.monoTable()[k], expected[k]) << k;
    // An equal length leaves the table as it is, so the other shape only takes effect together
    // with a new length.
    ramp.resize(5, false);
    EXPECT_FLOAT_EQ(ramp.monoTable()[1], 0.75f) << "same length, other shape: unchanged";
    ramp.resize(1, true);
    EXPECT_TRUE(std::isfinite(ramp.monoTable()[0])) << "a one-frame linear ramp never divides by zero";
    ramp.resize(1, false);
    EXPECT_EQ(ramp.monoFactors().size(), 2u);
}
