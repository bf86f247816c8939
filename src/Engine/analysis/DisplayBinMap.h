#pragma once
// Turns one FFT spectrum (a value per bin, bins evenly spaced from 0 Hz to
// the Nyquist frequency) into one display column on a frequency axis of a
// fixed number of pixels: the low, sparse bins keep one value each at their
// exact fractional pixel position; the high, dense bins that share a pixel
// are merged into one value per pixel (their maximum), at consecutive integer
// pixels from splitPixel upward. When nothing is merged, every bin from
// firstBin to lastBin is its own output (lastBin includes the first bin past
// the axis end, so that clipEnds can interpolate to the edge).
//
// Used by the spectrogram model (one map per column slot), the spectrum data
// and FrequencyAnalyzer::displaySpectrum. build() runs once per axis or
// analysis change on the thread that owns the map; mapValues() and clipEnds()
// only read the map, so one built map may serve several threads at once.
//
// Failures: a bin count of 0 or less gives an empty map (output count 0,
// mapValues writes nothing); a negative fixed output count counts as 0; a map
// with a fixed output count drops any earlier layout, so mapValues writes
// nothing into a buffer sized for the fixed count.
#include "analysis/LinLogConverter.h"

#include <cstdint>
#include <vector>

class DisplayBinMap
{
public:
    DisplayBinMap() = default;

    // Stores the axis, the pixel count and the fixed output count; with a
    // fixed count of 1 or more nothing is laid out, else the map is rebuilt
    // for binCount bins of a spectrum sampled at sampleRate.
    void build(int pixelCount, int binCount, int sampleRate, const LinLogConverter& axis, int fixedOutputCount);
    // Writes getOutputCount() values (nothing when the layout is empty).
    void mapValues(const float* binValues, float* out) const;
    // Moves the first and last outputs onto the axis ends (pixel 0 and
    // pixelCount) by straight-line interpolation with their neighbours.
    void clipEnds(float* out) const;

    // fixedOutputCount when not 0, else the number of positions.
    int getOutputCount() const;
    // Pixel position of every output, in output order.
    const std::vector<float>& getPositions() const { return positions; }
    // Index in getPositions() of the first merged pixel; -1 when topBeyond.
    int getDenseStart() const { return denseStart; }

    int getPixelCount() const { return pixelCount; }
    // The bins of the spectrum the map was last built for (0 before).
    int getBinCount() const { return builtBinCount; }
    int getFirstBin() const { return firstBin; }
    int getLastBin() const { return lastBin; }
    bool isTopBeyond() const { return topBeyond != 0; }
    int getSplitPixel() const { return splitPixel; }
    int getSplitBin() const { return splitBin; }
    // Number of sparse (unmerged) outputs.
    int getSparseCount() const { return sparseCount; }
    // Group sizes of the merged pixels, in pixel order.
    const std::vector<int32_t>& getRuns() const { return runs; }
    const std::vector<int32_t>& getBinPixels() const { return binPixel; }
    const std::vector<float>& getBinPositions() const { return binPosition; }
    const LinLogConverter& getAxis() const { return axis; }
    int getFixedOutputCount() const { return fixedOutputCount; }

private:
    void clearLayout();

    int32_t pixelCount = 0;
    int32_t builtBinCount = 0;
    // The last bin whose rounded pixel is below 1 (0 when none).
    int32_t firstBin = 0;
    // The last bin whose rounded pixel is below pixelCount, plus one when
    // that is not the top bin.
    int32_t lastBin = 0;
    // No merged pixels and the pixel of lastBin at or beyond pixelCount.
    uint8_t topBeyond = 0;
    int32_t splitPixel = 0;
    // The first bin of the merged part.
    int32_t splitBin = 0;
    int32_t sparseCount = 0;
    std::vector<int32_t> runs;
    std::vector<int32_t> binPixel;
    std::vector<float> binPosition;
    std::vector<float> positions;
    int32_t denseStart = 0;
    LinLogConverter axis;
    int32_t fixedOutputCount = 0;
};
