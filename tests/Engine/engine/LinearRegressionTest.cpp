/*
 * Checks a least-squares line fit against lines worked out by hand, its refusal to fit too little
 * data, and its return to the empty state. Samples enter as a pair of arrays through the
 * constructor or one at a time through add, and slope and intercept are then read back. Where no
 * line can be fitted, both are expected to be exactly 0.
 */
#include "engine/LinearRegression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(LinearRegression, KnownLines)
{
    struct Case
    {
        const char* what;
        std::vector<double> x;
        std::vector<double> y;
        double slope;
        double intercept;
    };
    // The noisy case by hand: both means are 1.5, the products of the deviations sum to 4 and the
    // squared x deviations to 5, so the slope is 4 / 5 = 0.8 and the intercept 1.5 - 0.8 * 1.5 =
    // 0.3.
    const Case cases[] = {
        {"the documented three points", {0, 1, 2}, {1, 3, 5}, 2.0, 1.0},
        {"a falling line", {1, 2, 3, 4}, {10, 8, 6, 4}, -2.0, 12.0},
        {"play positions at 44.1 kHz", {0.010, 0.021, 0.032, 0.043}, {441, 926.1, 1411.2, 1896.3}, 44100.0, 0.0},
        {"symmetric noise around y = x", {0, 1, 2, 3}, {0.5, 0.5, 2.5, 2.5}, 0.8, 0.3},
        {"a flat line", {5, 6, 7}, {3, 3, 3}, 0.0, 3.0},
    };
    for (const Case& c : cases)
    {
        LinearRegression line(c.x.data(), c.y.data(), static_cast<int>(c.x.size()));
        // The allowed error grows with the slope: about 0.044 for 44100, but 1e-6 for the flat
        // line.
        EXPECT_NEAR(line.slope(), c.slope, 1e-6 * (1 + std::abs(c.slope))) << c.what;
        EXPECT_NEAR(line.intercept(), c.intercept, 1e-6 * (1 + std::abs(c.slope))) << c.what;
    }
}

TEST(LinearRegression, NoFitBeforeThreeSamplesOrWithoutSpread)
{
    LinearRegression line;
    line.add(0, 1);
    EXPECT_EQ(line.slope(), 0.0);
    line.add(1, 3);
    EXPECT_EQ(line.slope(), 0.0) << "two points are not yet fitted";
    EXPECT_EQ(line.intercept(), 0.0);
    line.add(2, 5);
    EXPECT_DOUBLE_EQ(line.slope(), 2.0);
    EXPECT_DOUBLE_EQ(line.intercept(), 1.0);

    LinearRegression sameX;
    for (double y : {1.0, 2.0, 7.0})
        sameX.add(4.0, y);
    EXPECT_EQ(sameX.slope(), 0.0) << "equal x values give no line";
    EXPECT_EQ(sameX.intercept(), 0.0);

    LinearRegression none(nullptr, nullptr, 3);
    EXPECT_EQ(none.count(), 0);
}

TEST(LinearRegression, ResetForgetsEverything)
{
    LinearRegression line;
    for (int k = 0; k < 5; ++k)
        line.add(k, 3.0 * k + 2.0);
    EXPECT_DOUBLE_EQ(line.slope(), 3.0);
    line.reset();
    EXPECT_EQ(line.count(), 0);
    EXPECT_EQ(line.slope(), 0.0);
    EXPECT_EQ(line.intercept(), 0.0);
    line.recompute();
    EXPECT_EQ(line.slope(), 0.0) << "recomputing without samples changes nothing";
    // A sum left over from the five rising samples would bend this falling line.
    for (int k = 0; k < 3; ++k)
        line.add(k, -k + 7.0);
    EXPECT_DOUBLE_EQ(line.slope(), -1.0);
    EXPECT_DOUBLE_EQ(line.intercept(), 7.0);
}
