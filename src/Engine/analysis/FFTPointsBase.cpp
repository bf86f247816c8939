/*
 * Lays out evenly spaced bin centres in ascending order and finds the one nearest a frequency by
 * binary search, which depends on that order.
 */
#include "analysis/FFTPointsBase.h"

#include <algorithm>
#include <cmath>

void FFTPointsBase::setBins(double sampleRate, int points)
{
    binFrequencies.clear();
    if (points < 2 || !(sampleRate > 0.0) || !std::isfinite(sampleRate)) {
        binWidth = 0.0;
        binCount = 0;
        return;
    }
    binWidth = sampleRate / points;
    binCount = points / 2;
    binFrequencies.resize(static_cast<std::size_t>(binCount));
    binFrequencies[0] = zeroBinFrequency;
    for (int i = 1; i < binCount; ++i)
        binFrequencies[static_cast<std::size_t>(i)] = i * binWidth;
}

int FFTPointsBase::nearestBin(double frequency) const
{
    if (binFrequencies.empty())
        return 0;
    const auto found = std::lower_bound(binFrequencies.begin(), binFrequencies.end(), frequency);
    int index = static_cast<int>(found - binFrequencies.begin());
    index = std::min(index, static_cast<int>(binFrequencies.size()) - 1);
    // lower_bound gives the first centre not below the frequency, so the lower neighbour may be
    // closer. With centres 46.875 Hz apart, 70 Hz lands on index 2; it is 23.125 from bin 1 and
    // 23.75 from bin 2, so 1 is returned.
    if (index >= 1) {
        const double below = frequency - binFrequencies[static_cast<std::size_t>(index - 1)];
        const double above = binFrequencies[static_cast<std::size_t>(index)] - frequency;
        if (below < above)
            --index;
    }
    return index;
}
