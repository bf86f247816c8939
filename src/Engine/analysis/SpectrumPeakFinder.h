#pragma once
// Finds, in one spectrum (a value per FFT bin), the loudest bin under a
// display pixel and optionally the neighbouring peak the mouse is nearest
// to; the spectrum display modes trace the spectrum under the mouse with it.
//
// A short-lived helper over data it does not own (the analyzer's bin table,
// the values, the optional frequency axis); they must outlive it. Reads
// only, allocates nothing; any thread that may read those data.
#include "analysis/FFTPointsBase.h"
#include "analysis/LinLogConverter.h"

class DisplayBinMap;

class SpectrumPeakFinder
{
public:
    // values: points.binCount floats. axis may be null.
    SpectrumPeakFinder(const FFTPointsBase& points, const float* values, const LinLogConverter* axis = nullptr);

    // In: frequency (Hz) under the mouse. Out: the pixel, frequency and value
    // of the loudest bin of that pixel or, with climb, of the chosen
    // neighbouring peak. False when there is no spectrum or map to search
    // (the outputs are then left as they were).
    bool findPeakNear(const DisplayBinMap& map, int& pixel, double& frequency, float& value, bool climb) const;

    // The frequency and value of a bin (0, 0 for a bin outside the table).
    void peakAtBin(int bin, double& frequency, float& value) const;

private:
    // The neighbouring peaks of bin start; false when its value is not
    // finite.
    bool climbFrom(int start, int& left, int& right) const;

    const FFTPointsBase& points;
    const LinLogConverter* axis = nullptr;
    const float* values = nullptr;
    int binCount = 0;
};
