#include "devices/SlidingMaximum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

namespace
{
// The window as the meter means it: the last n values, the unfilled part
// still holding the zeros of the start.
float naiveMaximum(const std::deque<float>& window)
{
    return *std::max_element(window.begin(), window.end());
}
}

TEST(SlidingMaximum, MatchesNaiveWindowOverRandomData)
{
    std::mt19937 generator(12345);
    std::uniform_real_distribution<float> level(0.0f, 1.0f);
    // Many repeats so that ties and rescans after the maximum leaves happen.
    std::uniform_int_distribution<int> coarse(0, 7);
    for (int n : {1, 2, 3, 7, 60, 61})
    {
        SlidingMaximum maximum(n);
        std::deque<float> window(static_cast<std::size_t>(n), 0.0f);
        for (int k = 0; k < 5000; ++k)
        {
            const float v = (k % 2) ? level(generator) : coarse(generator) / 7.0f;
            maximum.push(v);
            window.pop_front();
            window.push_back(v);
            ASSERT_EQ(maximum.maximum(), naiveMaximum(window)) << "n=" << n << " push " << k;
        }
    }
}

TEST(SlidingMaximum, DocumentedCases)
{
    SlidingMaximum one(1);
    for (float v : {3.0f, 1.0f, 2.0f, -1.0f})
    {
        one.push(v);
        EXPECT_EQ(one.maximum(), v) << "a window of one is the last value";
    }

    SlidingMaximum three(3);
    three.push(5);
    three.push(1);
    three.push(2);
    EXPECT_EQ(three.maximum(), 5.0f);
    three.push(1); // overwrites the 5: the rescan finds 2
    EXPECT_EQ(three.maximum(), 2.0f);
    three.push(0); // overwrites the 1
    EXPECT_EQ(three.maximum(), 2.0f);

    // An equal value restarts the window of the maximum.
    SlidingMaximum ties(3);
    ties.push(4);
    ties.push(1);
    ties.push(4);
    ties.push(1);
    ties.push(1);
    EXPECT_EQ(ties.maximum(), 4.0f) << "the latest 4 is still in the window";
    ties.push(1);
    EXPECT_EQ(ties.maximum(), 1.0f);

    // Negative values never beat the zeros of the start.
    SlidingMaximum negative(3);
    negative.push(-1);
    negative.push(-2);
    EXPECT_EQ(negative.maximum(), 0.0f);
    negative.push(-3);
    EXPECT_EQ(negative.maximum(), -1.0f);
}

TEST(SlidingMaximum, SizeBelowOneAndResetStartFresh)
{
    SlidingMaximum zero(0);
    EXPECT_EQ(zero.size(), 1);
    SlidingMaximum negative(-5);
    EXPECT_EQ(negative.size(), 1);

    SlidingMaximum maximum(4);
    maximum.push(9);
    maximum.reset(2);
    EXPECT_EQ(maximum.size(), 2);
    EXPECT_EQ(maximum.maximum(), 0.0f);
    maximum.push(0.5f);
    EXPECT_EQ(maximum.maximum(), 0.5f);
}
