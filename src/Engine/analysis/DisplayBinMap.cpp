/*
 * Turns FFT bin values into the values a display draws along its frequency axis. build places
 * every bin on the axis and splits the ones in view: below the split each bin keeps its exact
 * position, above it bins sharing a pixel merge into one output. mapValues then fills an array
 * from that layout, and clipEnds, run on the same array afterwards, moves the end values to the
 * axis edges. Both depend on the last build.
 */
#include "analysis/DisplayBinMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr double roundingBias = 1e-11;
// Bin 0 sits at this frequency so that a logarithmic axis can place it.
constexpr double lowestBinFrequency = 1e-12;
// Keeps the cast to int32_t in range, and also the difference of two pixels, at most 2e9.
constexpr double pixelLimit = 1e9;

int32_t roundedPixel(double pixel)
{
    if (std::isnan(pixel))
        return 0;
    pixel = std::min(std::max(pixel, -pixelLimit), pixelLimit);
    // The bias lifts exact halves: 2.5 gives 3, where lrint's default ties-to-even would give 2.
    return static_cast<int32_t>(std::lrint(pixel + roundingBias));
}

float valueOnLine(float x0, float y0, float x1, float y1, float x)
{
    return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}
} // namespace

void DisplayBinMap::clearLayout()
{
    firstBin = 0;
    lastBin = 0;
    topBeyond = 0;
    splitPixel = 0;
    splitBin = 0;
    sparseCount = 0;
    runs.clear();
    binPixel.clear();
    binPosition.clear();
    positions.clear();
    denseStart = 0;
}

void DisplayBinMap::build(int pixels, int binCount, int sampleRate, const LinLogConverter& frequencyAxis,
                          int fixedCount)
{
    axis = frequencyAxis;
    pixelCount = pixels;
    fixedOutputCount = std::max(fixedCount, 0);
    clearLayout();
    builtBinCount = std::max(binCount, 0);
    // With a fixed count no positions are made, so mapValues and clipEnds leave their array
    // untouched.
    if (fixedOutputCount >= 1 || binCount <= 0)
        return;

    binPixel.resize(binCount);
    binPosition.resize(binCount);
    const double binWidth = double(sampleRate) / (2.0 * binCount);
    // Positions are taken to rise with i, so firstBin ends as the last bin before pixel 1 and
    // lastBin as the last one inside the axis.
    for (int i = 0; i < binCount; ++i)
    {
        const double frequency = i == 0 ? lowestBinFrequency : i * binWidth;
        const double position = axis.valueToPixelExact(frequency);
        binPosition[i] = static_cast<float>(position);
        binPixel[i] = roundedPixel(position);
        if (binPixel[i] < 1)
            firstBin = i;
        if (binPixel[i] < pixelCount)
            lastBin = i;
    }
    // One bin past the edge is kept so that clipEnds can interpolate towards it.
    if (lastBin < binCount - 1)
        ++lastBin;

    // The dense part starts above the highest gap of two pixels or more.
    const int lowest = std::max(1, int(firstBin));
    if (lastBin >= lowest)
    {
        splitBin = lowest;
        for (int i = lastBin; i > lowest; --i)
        {
            if (std::abs(binPixel[i] - binPixel[i - 1]) >= 2)
            {
                splitBin = i;
                break;
            }
        }
    }
    else
    {
        splitBin = lastBin;
    }
    splitPixel = binPixel[splitBin];
    if (splitBin < firstBin)
        return;

    if (splitBin < lastBin)
    {
        sparseCount = splitBin - firstBin;
        for (int i = firstBin; i < splitBin; ++i)
            positions.push_back(binPosition[i]);
        denseStart = static_cast<int32_t>(positions.size());
        // The bin past the axis end closes the last group but never opens one.
        int groupStart = splitBin;
        // From the split on, neighbouring bins differ by at most one pixel, so counting up once
        // per group gives each group its own pixel. With pixelCount 8 and bin pixels 0, 3, 5, 6,
        // 6, 7, 7, 8 the split is bin 2, runs become 1, 2, 2 and the merged outputs lie at 5, 6,
        // 7.
        int32_t pixel = splitPixel;
        for (;;)
        {
            int groupEnd = groupStart;
            while (groupEnd + 1 <= lastBin && binPixel[groupEnd + 1] == binPixel[groupStart])
                ++groupEnd;
            runs.push_back(groupEnd - groupStart + 1);
            positions.push_back(static_cast<float>(pixel++));
            groupStart = groupEnd + 1;
            if (groupStart >= lastBin)
                break;
        }
    }
    else
    {
        // Nothing to merge: every bin up to lastBin is its own output, the top
        // bin included even when the axis reaches past the Nyquist frequency.
        topBeyond = binPixel[lastBin] >= pixelCount ? 1 : 0;
        sparseCount = lastBin - firstBin + 1;
        for (int i = firstBin; i <= lastBin; ++i)
            positions.push_back(binPosition[i]);
        denseStart = topBeyond ? -1 : static_cast<int32_t>(positions.size());
    }
}

int DisplayBinMap::getOutputCount() const
{
    return fixedOutputCount != 0 ? fixedOutputCount : static_cast<int>(positions.size());
}

void DisplayBinMap::mapValues(const float* binValues, float* out) const
{
    if (positions.empty() || !binValues || !out)
        return;
    const float* sparse = binValues + firstBin;
    for (int k = 0; k < sparseCount; ++k)
        out[k] = sparse[k];
    float* merged = out + sparseCount;
    const float* bin = binValues + splitBin;
    for (const int32_t groupSize : runs)
    {
        // The maximum keeps a narrow peak at full height, which an average would flatten.
        float maximum = bin[0];
        for (int32_t j = 1; j < groupSize; ++j)
            maximum = std::max(maximum, bin[j]);
        *merged++ = maximum;
        bin += groupSize;
    }
}

void DisplayBinMap::clipEnds(float* out) const
{
    const std::size_t count = positions.size();
    if (count < 2 || !out)
        return;
    // Only the value changes, not its stored position: 10 at -2 and 20 at 2 give 15 at the edge.
    if (positions[0] < 0.0f && positions[1] != positions[0])
        out[0] = valueOnLine(positions[0], out[0], positions[1], out[1], 0.0f);
    const float lastPosition = positions[count - 1];
    const float previousPosition = positions[count - 2];
    if (lastPosition > float(pixelCount) && lastPosition != previousPosition)
        out[count - 1] =
            valueOnLine(previousPosition, out[count - 2], lastPosition, out[count - 1], float(pixelCount));
}
