#include "devices/InputLevelMeter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// One block of a sine tone, folded to its extremes as the engine does.
void feedToneBlock(InputLevelMeter& meter, double amplitude, int block, int blockFrames = 512)
{
    std::vector<float> samples(static_cast<std::size_t>(blockFrames));
    for (int k = 0; k < blockFrames; ++k)
    {
        const double t = (block * blockFrames + k) / 44100.0;
        samples[static_cast<std::size_t>(k)] = static_cast<float>(amplitude * std::sin(2.0 * M_PI * 441.0 * t));
    }
    const auto extremes = std::minmax_element(samples.begin(), samples.end());
    meter.blockMinimum = *extremes.first;
    meter.blockMaximum = *extremes.second;
    meter.addBlockPeak();
}
}

TEST(InputLevelMeter, DocumentedValues)
{
    InputLevelMeter meter;
    EXPECT_EQ(meter.average(), 0.0f);
    EXPECT_EQ(meter.peakHold(), 0.0f);

    meter.blockMinimum = -0.5f;
    meter.blockMaximum = 0.25f;
    meter.addBlockPeak();
    EXPECT_FLOAT_EQ(meter.average(), 0.5f) << "the larger absolute extreme is the peak";
    EXPECT_FLOAT_EQ(meter.peakHold(), 0.5f);
}

TEST(InputLevelMeter, AverageOverSixAndHoldOverSixty)
{
    InputLevelMeter meter;
    for (int k = 0; k < 6; ++k)
    {
        meter.blockMinimum = -1.0f;
        meter.blockMaximum = 1.0f;
        meter.addBlockPeak();
    }
    meter.blockMinimum = 0.0f;
    meter.blockMaximum = 0.0f;
    meter.addBlockPeak();
    EXPECT_FLOAT_EQ(meter.average(), 5.0f / 6.0f);
    EXPECT_EQ(meter.peakHold(), 1.0f);
    // 59 smaller peaks after the last 1 keep it; the 60th ends the hold.
    for (int k = 0; k < 58; ++k)
        meter.addBlockPeak();
    EXPECT_EQ(meter.peakHold(), 1.0f);
    meter.addBlockPeak();
    EXPECT_EQ(meter.peakHold(), 0.0f);
    EXPECT_EQ(meter.average(), 0.0f);
}

TEST(InputLevelMeter, GeneratedTonesGiveTheirAmplitude)
{
    InputLevelMeter meter;
    // 512 frames at 441 Hz hold whole periods' peaks: each block peak is the
    // amplitude within the float rounding of the sine.
    for (int block = 0; block < 10; ++block)
        feedToneBlock(meter, 0.5, block);
    EXPECT_NEAR(meter.average(), 0.5f, 1e-4f);
    EXPECT_NEAR(meter.peakHold(), 0.5f, 1e-4f);

    // A louder burst lifts the hold at once and the average gradually.
    feedToneBlock(meter, 0.9, 10);
    EXPECT_NEAR(meter.peakHold(), 0.9f, 1e-4f);
    EXPECT_NEAR(meter.average(), (5 * 0.5f + 0.9f) / 6.0f, 1e-4f);
    for (int block = 11; block < 17; ++block)
        feedToneBlock(meter, 0.1, block);
    EXPECT_NEAR(meter.average(), 0.1f, 1e-4f);
    EXPECT_NEAR(meter.peakHold(), 0.9f, 1e-4f);
}
