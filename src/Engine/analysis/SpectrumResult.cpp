/*
 * Keeps the display copies of a slot's spectra and the extremes of its values. The main mapping is
 * cached behind displayMapped, so whoever writes new values must drop that flag before the next
 * mapForDisplay, as clear does. The second spectrum has no such flag and is mapped again on each
 * call.
 */
#include "analysis/SpectrumResult.h"

#include "analysis/DisplayBinMap.h"

#include <algorithm>

void SpectrumResult::mapForDisplay(const DisplayBinMap& map)
{
    const int outputs = map.getOutputCount();
    const bool logAxis = map.getAxis().isLogarithmic();
    // Just the output count and the axis kind are compared; other changes to the map go unnoticed
    // while the flag is set.
    if (displayMapped && static_cast<int>(displayValues.size()) == outputs && mappedForLogAxis == logAxis)
        return;
    displayValues.assign(static_cast<size_t>(std::max(0, outputs)), 0.0f);
    // The map reads bins up to its last bin; a slot shorter than that (not
    // yet initialised for this analyzer) is shown as empty.
    if (outputs > 0 && static_cast<int>(values.size()) > map.getLastBin() &&
        static_cast<int>(values.size()) >= static_cast<int>(map.getBinPixels().size())) {
        map.mapValues(values.data(), displayValues.data());
        map.clipEnds(displayValues.data());
    }
    mappedForLogAxis = logAxis;
    displayMapped = true;
}

void SpectrumResult::computeStatistics()
{
    minimum = maximum = 0.0f;
    minimumIndex = maximumIndex = 0;
    if (values.empty())
        return;
    // Two searches, because std::minmax_element would return the last of several equal maxima
    // instead of the first.
    const auto low = std::min_element(values.begin(), values.end());
    const auto high = std::max_element(values.begin(), values.end());
    minimum = *low;
    maximum = *high;
    minimumIndex = static_cast<int32_t>(low - values.begin());
    maximumIndex = static_cast<int32_t>(high - values.begin());
}

void SpectrumResult::clear(int binCount)
{
    frames = FrameRange::empty;
    values.assign(static_cast<size_t>(std::max(0, binCount)), 0.0f);
    minimum = maximum = 0.0f;
    minimumIndex = maximumIndex = 0;
    displayMapped = false;
    mappedForLogAxis = true;
    pitch = 0.0;
    peakAmplitude = 0.0;
}

bool SpectrumResult::mapSecondForDisplay(const DisplayBinMap& map)
{
    const int outputs = map.getOutputCount();
    // A last bin of 1024 needs at least 1025 values. On failure the previous secondDisplayValues
    // stay untouched.
    if (secondValues.empty() || outputs <= 0 || static_cast<int>(secondValues.size()) <= map.getLastBin() ||
        static_cast<int>(secondValues.size()) < static_cast<int>(map.getBinPixels().size()))
        return false;
    secondDisplayValues.assign(static_cast<size_t>(outputs), 0.0f);
    map.mapValues(secondValues.data(), secondDisplayValues.data());
    map.clipEnds(secondDisplayValues.data());
    return true;
}
