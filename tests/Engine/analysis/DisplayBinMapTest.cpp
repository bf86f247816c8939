/*
 * Checks how spectrum bins are laid out on the pixels of a frequency axis, linear or logarithmic.
 * Each test builds a map from an axis and a bin count and reads the layout back; where values
 * matter, it sends known bin values through the map and compares the outputs. Bins that lie far
 * enough apart pass through one to one, and where they crowd together a pixel takes the maximum of
 * its bins. Clipping the ends works in place on values already mapped, so it comes after the
 * mapping. Output buffers are prefilled with a marker value that reveals a write where none
 * belongs.
 */
#include "analysis/DisplayBinMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
LinLogConverter makeAxis(int scaleMode, double minimum, double maximum, int pixels)
{
    LinLogConverter axis;
    axis.setScaleMode(scaleMode, false);
    axis.setRange(false, minimum, maximum);
    axis.setPixelSize(pixels);
    return axis;
}

// Bin values that differ everywhere, so that a wrong bin shows.
std::vector<float> rampWithWiggle(int binCount)
{
    std::vector<float> values(binCount);
    // The modulo term keeps neighbours 10 or 60 apart, and the slope separates bins seven apart by
    // 0.07: bin 1 gives 9.99, bin 8 gives 9.92.
    for (int i = 0; i < binCount; ++i)
        values[i] = float(i % 7) * 10.0f - float(i) * 0.01f;
    return values;
}

// The buffer is one longer than the output count and filled with a marker, so the last slot tells
// the caller whether the mapping stayed within its count.
std::vector<float> mapped(const DisplayBinMap& map, const std::vector<float>& values)
{
    std::vector<float> out(map.getOutputCount() + 1, -12345.0f);
    map.mapValues(values.data(), out.data());
    return out;
}
} // namespace

TEST(DisplayBinMap, LinearAxisWiderThanTheBinsKeepsEveryBinUpToTheEdge)
{
    // 100 bins of 220.5 Hz on 1000 pixels up to 10 kHz: 22.05 pixels per bin.
    const int binCount = 100;
    DisplayBinMap map;
    map.build(1000, binCount, 44100, makeAxis(0, 0.0, 10000.0, 1000), 0);
    EXPECT_TRUE(map.isTopBeyond());
    EXPECT_EQ(map.getDenseStart(), -1);
    EXPECT_EQ(map.getFirstBin(), 0);
    EXPECT_EQ(map.getLastBin(), 46); // 45 is the last inside, 46 the first beyond
    ASSERT_EQ(map.getOutputCount(), 47);
    for (int i = 0; i < 47; ++i)
        EXPECT_FLOAT_EQ(map.getPositions()[i], map.getBinPositions()[i]);

    const std::vector<float> values = rampWithWiggle(binCount);
    std::vector<float> out = mapped(map, values);
    for (int i = 0; i < 47; ++i)
        EXPECT_EQ(out[i], values[i]) << i;
    EXPECT_EQ(out[47], -12345.0f) << "wrote past the output count";

    // The last value is interpolated to the axis end.
    map.clipEnds(out.data());
    // Bin 45 sits at pixel 992.25 and bin 46 at 1014.3, so the value at pixel 1000 is 29.55 + 7.75
    // * 9.99 / 22.05, about 33.06.
    const float x0 = map.getPositions()[45];
    const float x1 = map.getPositions()[46];
    const float expected = values[45] + (1000.0f - x0) * (values[46] - values[45]) / (x1 - x0);
    EXPECT_FLOAT_EQ(out[46], expected);
}

TEST(DisplayBinMap, LinearAxisPastNyquistKeepsTheTopBins)
{
    const int binCount = 100;
    DisplayBinMap map;
    // The axis ends at 24255 Hz, so the top bin at 21829.5 Hz lands on pixel 900 and no bin lies
    // past the end.
    map.build(1000, binCount, 44100, makeAxis(0, 0.0, 22050.0 * 1.1, 1000), 0);
    EXPECT_FALSE(map.isTopBeyond());
    EXPECT_EQ(map.getLastBin(), binCount - 1);
    ASSERT_EQ(map.getOutputCount(), binCount);
    const std::vector<float> values = rampWithWiggle(binCount);
    const std::vector<float> out = mapped(map, values);
    for (int i = 0; i < binCount; ++i)
        EXPECT_EQ(out[i], values[i]) << i;
}

TEST(DisplayBinMap, LogarithmicAxisKeepsLowBinsAndMergesHighOnes)
{
    const int binCount = 4096;
    const int pixels = 500;
    const LinLogConverter axis = makeAxis(1, 20.0, 20000.0, pixels);
    DisplayBinMap map;
    map.build(pixels, binCount, 44100, axis, 0);
    ASSERT_FALSE(map.isTopBeyond());
    const std::vector<float>& positions = map.getPositions();
    // Bins are about 5.4 Hz wide and a decade takes about 167 pixels: bins 10 and 11 are some 7
    // pixels apart, bins 1000 and 1001 only 0.07. The split has to fall strictly between the ends
    // for both parts to be tested.
    const int denseStart = map.getDenseStart();
    ASSERT_GT(denseStart, 0);
    ASSERT_LT(denseStart, int(positions.size()));
    EXPECT_EQ(map.getSparseCount(), denseStart);

    // Sparse outputs sit at the exact positions of the bins below the split,
    // with gaps of two pixels or more where they meet the merged part.
    for (int k = 0; k < denseStart; ++k)
        EXPECT_FLOAT_EQ(positions[k], map.getBinPositions()[map.getFirstBin() + k]);
    const int split = map.getSplitBin();
    EXPECT_GE(std::abs(map.getBinPixels()[split] - map.getBinPixels()[split - 1]), 2);
    EXPECT_NE(positions[denseStart - 1], std::floor(positions[denseStart - 1])) << "fractional";

    // Merged pixels are consecutive integers from the split pixel.
    for (int k = denseStart; k < int(positions.size()); ++k)
        EXPECT_EQ(positions[k], float(map.getSplitPixel() + (k - denseStart)));
    EXPECT_LE(positions.back(), float(pixels));

    // Each merged output is the maximum of the bins on its pixel.
    const std::vector<float> values = rampWithWiggle(binCount);
    const std::vector<float> out = mapped(map, values);
    for (int k = denseStart; k < int(positions.size()); ++k)
    {
        const int pixel = int(positions[k]);
        // A merged pixel without a bin would leave this start value and fail the comparison, so
        // the loop also proves that the merged part has no holes.
        float expected = -1e30f;
        for (int i = split; i <= map.getLastBin(); ++i)
            if (map.getBinPixels()[i] == pixel)
                expected = std::max(expected, values[i]);
        EXPECT_EQ(out[k], expected) << "pixel " << pixel;
    }
    for (int k = 0; k < denseStart; ++k)
        EXPECT_EQ(out[k], values[map.getFirstBin() + k]);
}

TEST(DisplayBinMap, BinZeroFarBelowALogAxisIsInterpolatedToPixelZero)
{
    const int binCount = 64;
    // 344.5 Hz bins on an axis from 300 Hz: bin 0 (1e-12 Hz) lies far below
    // pixel 0 and is the first output.
    DisplayBinMap map;
    map.build(200, binCount, 44100, makeAxis(1, 300.0, 22050.0, 200), 0);
    ASSERT_EQ(map.getFirstBin(), 0);
    ASSERT_GE(map.getOutputCount(), 2);
    EXPECT_LT(map.getPositions()[0], -1000.0f);
    std::vector<float> values(binCount, 0.0f);
    values[0] = -100.0f;
    values[1] = -40.0f;
    std::vector<float> out = mapped(map, values);
    map.clipEnds(out.data());
    // Bin 0 lies near pixel -1552 and bin 1 near 6.4, so pixel 0 is almost at bin 1 and the result
    // is about -40.25.
    const float x0 = map.getPositions()[0];
    const float x1 = map.getPositions()[1];
    EXPECT_FLOAT_EQ(out[0], -100.0f + (0.0f - x0) * 60.0f / (x1 - x0));
    EXPECT_GT(out[0], -100.0f);
    EXPECT_LE(out[0], -40.0f);
}

TEST(DisplayBinMap, FixedOutputCountBuildsNothing)
{
    DisplayBinMap map;
    map.build(500, 4096, 44100, makeAxis(1, 20.0, 20000.0, 500), 0);
    ASSERT_GT(map.getOutputCount(), 10);
    // Rebuilt with a fixed count, no earlier layout may write more than that.
    map.build(500, 4096, 44100, makeAxis(1, 20.0, 20000.0, 500), 3);
    EXPECT_EQ(map.getOutputCount(), 3);
    EXPECT_TRUE(map.getPositions().empty());
    std::vector<float> values(4096, 1.0f);
    std::vector<float> out(3, -7.0f);
    // With a fixed count there are no positions, and both calls must leave the buffer untouched.
    map.mapValues(values.data(), out.data());
    map.clipEnds(out.data());
    EXPECT_EQ(out, std::vector<float>(3, -7.0f));

    // A negative count must not come back as a negative size, because callers allocate from it.
    map.build(500, 4096, 44100, makeAxis(1, 20.0, 20000.0, 500), -4);
    EXPECT_GE(map.getOutputCount(), 0);
}

TEST(DisplayBinMap, DegenerateSizesGiveEmptyOrTinyMaps)
{
    struct Case
    {
        const char* what;
        int pixels, bins;
    };
    const Case cases[] = {{"no bins", 500, 0}, {"negative bins", 500, -3}, {"one bin", 500, 1},
                          {"two bins", 500, 2}, {"no pixels", 0, 256}, {"negative pixels", -5, 256}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (int mode : {0, 1})
        {
            DisplayBinMap map;
            // The axis gets at least one pixel even where the map gets none or fewer, so only the
            // map sees the degenerate size.
            map.build(c.pixels, c.bins, 44100, makeAxis(mode, 20.0, 20000.0, std::max(c.pixels, 1)), 0);
            const int count = map.getOutputCount();
            ASSERT_GE(count, 0);
            ASSERT_LE(count, std::max(c.bins, 0));
            // At least one value keeps the data pointer valid when the case has no bins.
            std::vector<float> values(std::max(c.bins, 1), 2.0f);
            std::vector<float> out(count + 1, -9.0f);
            map.mapValues(values.data(), out.data());
            map.clipEnds(out.data());
            EXPECT_EQ(out[count], -9.0f);
        }
    }
}
