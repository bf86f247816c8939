/*
 * Turns the frequency under the mouse into a bin in up to three steps. The nearest bin gives a
 * display pixel, the loudest bin sharing that pixel becomes the start, and an optional climb
 * offers a peak on either side of it. findPeakNear runs the steps and climbFrom supplies the two
 * candidates. The pixel search is a binary search, so the map's bin pixels have to be sorted,
 * rising or falling.
 */
#include "analysis/SpectrumPeakFinder.h"

#include "analysis/DisplayBinMap.h"

#include <algorithm>
#include <cmath>
#include <functional>

SpectrumPeakFinder::SpectrumPeakFinder(const FFTPointsBase& binPoints, const float* spectrum,
                                       const LinLogConverter* frequencyAxis)
    : points(binPoints), axis(frequencyAxis), values(spectrum), binCount(binPoints.binCount)
{
}

void SpectrumPeakFinder::peakAtBin(int bin, double& frequency, float& value) const
{
    if (!values || bin < 0 || bin >= binCount || bin >= static_cast<int>(points.binFrequencies.size())) {
        frequency = 0.0;
        value = 0.0f;
        return;
    }
    frequency = points.binFrequencies[static_cast<size_t>(bin)];
    value = values[bin];
}

// Walks down to the valley on each side and then up to the next top. With values 1, 5, 2, 3, 4, 9,
// 1 and start 3, the left walk falls to bin 2 and climbs to bin 1, while the right walk climbs
// straight to bin 5. A side without a peak ends at the table's edge.
bool SpectrumPeakFinder::climbFrom(int start, int& left, int& right) const
{
    const float v = values[start];
    if (!std::isfinite(v))
        return false;
    // A plateau (or single bin) above both its neighbours is the peak itself.
    int plateauStart = start;
    while (plateauStart > 0 && values[plateauStart - 1] == v)
        --plateauStart;
    int plateauEnd = start;
    while (plateauEnd + 1 < binCount && values[plateauEnd + 1] == v)
        ++plateauEnd;
    if (plateauStart > 0 && plateauEnd + 1 < binCount && values[plateauStart - 1] < v && values[plateauEnd + 1] < v) {
        left = right = start;
        return true;
    }
    int i = start;
    // The negated comparison also steps over equal neighbours and NaN, which a plain <= would stop
    // at.
    while (i > 0 && !(values[i - 1] > values[i]))
        --i;
    while (i > 0 && !(values[i - 1] < values[i]))
        --i;
    left = i;
    i = start;
    while (i + 1 < binCount && !(values[i + 1] > values[i]))
        ++i;
    while (i + 1 < binCount && !(values[i + 1] < values[i]))
        ++i;
    right = i;
    return true;
}

bool SpectrumPeakFinder::findPeakNear(const DisplayBinMap& map, int& pixel, double& frequency, float& value,
                                      bool climb) const
{
    const std::vector<int32_t>& binPixel = map.getBinPixels();
    const int n = std::min(binCount, static_cast<int>(binPixel.size()));
    if (!values || n <= 0 || static_cast<int>(points.binFrequencies.size()) < n)
        return false;

    const int b = std::min(points.nearestBin(frequency), n - 1);
    int startPixel = binPixel[static_cast<size_t>(b)];
    // equal_range needs the comparison that matches the table's order, so a falling table is
    // searched with std::greater.
    const bool descending = binPixel.front() > binPixel[static_cast<size_t>(n - 1)];
    int first = b;
    int last = b;
    if (!descending) {
        const auto range = std::equal_range(binPixel.begin(), binPixel.begin() + n, startPixel);
        first = static_cast<int>(range.first - binPixel.begin());
        last = static_cast<int>(range.second - binPixel.begin()) - 1;
    } else {
        const auto range = std::equal_range(binPixel.begin(), binPixel.begin() + n, startPixel, std::greater<int32_t>());
        first = static_cast<int>(range.first - binPixel.begin());
        last = static_cast<int>(range.second - binPixel.begin()) - 1;
        startPixel -= 1;
    }
    if (first > last)
        first = last = b;
    int loudest = first;
    // Equal values keep the lowest bin. A NaN in the first bin stays chosen because nothing
    // compares greater, and climbFrom then refuses it.
    for (int k = first + 1; k <= last; ++k) {
        if (values[k] > values[loudest])
            loudest = k;
    }
    value = values[loudest];

    bool climbed = false;
    if (climb) {
        int left = loudest;
        int right = loudest;
        if (climbFrom(loudest, left, right)) {
            int chosen = left;
            if (left == right) {
                chosen = left;
            } else if (axis) {
                // Mirroring a reversed axis moves both distances alike, so
                // the unmirrored positions compare the same.
                const double target = axis->valueToPixelExact(points.binFrequencies[static_cast<size_t>(loudest)]);
                // Distances are taken in pixels rather than Hz, so the choice follows what is seen
                // on the display. Equal distances go to the right peak.
                const double toLeft = std::fabs(axis->valueToPixelExact(points.binFrequencies[static_cast<size_t>(left)]) - target);
                const double toRight = std::fabs(axis->valueToPixelExact(points.binFrequencies[static_cast<size_t>(right)]) - target);
                chosen = toLeft < toRight ? left : right;
            } else {
                chosen = values[left] > values[right] ? left : right;
            }
            frequency = points.binFrequencies[static_cast<size_t>(chosen)];
            value = values[chosen];
            climbed = true;
        }
    }
    if (!climbed)
        frequency = points.binFrequencies[static_cast<size_t>(loudest)];

    // This pixel stands only without an axis; otherwise it is recomputed from the final frequency,
    // which a climb may have moved.
    pixel = std::max(startPixel, descending ? -1 : 0);
    if (axis)
        pixel = axis->valueToPixel(frequency);
    return true;
}
