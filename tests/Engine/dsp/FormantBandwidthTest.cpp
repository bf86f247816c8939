/*
 * Checks formantBandwidth at six frequencies from 0 to 6000 Hz against the rule 42 + f/61 +
 * f^2/240000. The test walks a table whose rows are picked so that a mismatch points at one term
 * of the rule.
 */
#include "dsp/FormantBandwidth.h"

#include <gtest/gtest.h>

namespace
{
struct BandwidthCase
{
    double frequencyHz;
    double bandwidthHz;
    double tolerance;
    const char* fault;
};

const BandwidthCase bandwidthCases[] = {
    {0.0, 42.0, 0.0, "the constant term is not exactly 42 Hz"},
    {500.0, 51.24, 0.005, "the linear term is not f / 61"},
    {1500.0, 75.97, 0.005, "the terms are mixed up in the mid range"},
    {3000.0, 128.68, 0.005, "the quadratic term is not f^2 / 240000"},
    {6000.0, 290.36, 0.005, "the rule does not grow quadratically"},
    // Exact in double precision: 42 + 61/61 + 61^2/240000.
    {61.0, 43.0 + 3721.0 / 240000.0, 1e-12, "computed in lower than double precision"},
};
} // namespace

TEST(FormantBandwidth, FollowsTheRuleAcrossTheVoiceRange)
{
    for (const BandwidthCase& c : bandwidthCases)
    {
        SCOPED_TRACE(c.fault);
        // At 0 Hz both frequency terms vanish, so that row carries tolerance 0 and demands exact
        // equality.
        if (c.tolerance == 0.0)
            EXPECT_EQ(formantBandwidth(c.frequencyHz), c.bandwidthHz);
        else
            EXPECT_NEAR(formantBandwidth(c.frequencyHz), c.bandwidthHz, c.tolerance);
    }
}
