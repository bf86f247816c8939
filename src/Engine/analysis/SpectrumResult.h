#pragma once
// One result slot of the spectrum view: the dB spectrum at the cursor (one
// value per FFT bin), its extremes, the pitch and peak amplitude of the
// analysed samples, and the same spectrum mapped onto the display's pixels.
// Three travel through FreqViewSpectrumData; whoever holds a slot's index
// owns it. mapForDisplay runs on the GUI thread and allocates only when the
// map's output count changes.
#include "audio/FrameRange.h"

#include <cstdint>
#include <vector>

class DisplayBinMap;

struct SpectrumResult
{
    FrameRange frames;
    std::vector<float> values;
    std::vector<float> displayValues;
    float minimum = 0.0f;
    float maximum = 0.0f;
    int32_t minimumIndex = 0;
    int32_t maximumIndex = 0;
    bool displayMapped = false;
    bool mappedForLogAxis = true;
    double pitch = 0.0;
    double peakAmplitude = 0.0;
    // The spectrum before the frequency filters (one value per bin; empty
    // when the analysis has no second analyzer) and its display mapping.
    std::vector<float> secondValues;
    std::vector<float> secondDisplayValues;

    // Maps `values` through the map unless the mapping is up to date.
    void mapForDisplay(const DisplayBinMap& map);
    // Maps secondValues; false (nothing to draw) when there are none or
    // fewer than the map reads.
    bool mapSecondForDisplay(const DisplayBinMap& map);
    // minimum, maximum and their (first) bins over `values`; all 0 when
    // there are none.
    void computeStatistics();
    // Empties statistics, flags, pitch and amplitude; `values` becomes
    // binCount zeros.
    void clear(int binCount);
};
