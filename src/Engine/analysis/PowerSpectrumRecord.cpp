#include "analysis/PowerSpectrumRecord.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double recordDecibelsPerNeper = 4.342944758723105;
}

float PowerSpectrumRecord::binDb(long bin) const
{
    // A negative bin (a negative or NaN frequency) would read before the
    // array; it is as far outside the spectrum as one above the last bin.
    if (power == nullptr || bin < 0 || bin >= binCount)
        return beyondLastBinDb;
    // A power of 0 (cleared buffers), a negative value or NaN has no
    // logarithm to speak of: it reads as the floor.
    const double value = static_cast<double>(power[bin]);
    if (!(value > 0.0))
        return static_cast<float>(floorDb);
    const double db = dbOffset + std::log(value) * recordDecibelsPerNeper;
    return static_cast<float>(db > floorDb ? db : floorDb);
}

float PowerSpectrumRecord::dbAt(double frequency) const
{
    return binDb(std::lrint(frequency * binsPerHz + 1e-11));
}

double PowerSpectrumRecord::harmonicSum(int count, double fundamental) const
{
    double sum = 0.0;
    for (int h = 1; h <= count; ++h) {
        const float v = binDb(std::lrint(h * fundamental * binsPerHz + 1e-11));
        sum += (1.0 - (h - 1) / 12.0) * (static_cast<double>(v) + 120.0);
    }
    return sum;
}

double PowerSpectrumRecord::harmonicSumAboveFloor(int count, double fundamental, double floor) const
{
    return harmonicSumAbove(count, fundamental, levelLimit(floor));
}

PowerSpectrumRecord::LevelLimit PowerSpectrumRecord::levelLimit(double floor) const
{
    LevelLimit limit;
    limit.db = std::max(floor, floorDb);
    // Power below this lies at or below the limit; only what is above needs
    // its logarithm. Rounded down, so that no level above the limit is lost.
    const double power = std::exp((limit.db - dbOffset) / recordDecibelsPerNeper);
    limit.power = std::isfinite(power) ? std::nextafter(static_cast<float>(power), 0.0f) : HUGE_VALF;
    return limit;
}

double PowerSpectrumRecord::harmonicSumAbove(int count, double fundamental, const LevelLimit& limit) const
{
    double sum = 0.0;
    if (power == nullptr)
        return sum;
    for (int h = 1; h <= count; ++h) {
        const long bin = std::lrint(h * fundamental * binsPerHz + 1e-11);
        if (bin < 0 || bin >= binCount)
            continue;
        const float p = power[bin];
        if (!(p > limit.power))
            continue;
        const double v = dbOffset + std::log(p) * recordDecibelsPerNeper;
        if (v > limit.db)
            sum += (1.0 - (h - 1) / 12.0) * (v - limit.db);
    }
    return sum;
}

double PowerSpectrumRecord::harmonicContrastAbove(int count, double fundamental, const LevelLimit& limit) const
{
    double sum = 0.0;
    harmonicContrastsAbove(count, &fundamental, 1, limit, &sum);
    return sum;
}

void PowerSpectrumRecord::harmonicContrastsAbove(int count, const double* fundamentals, int fundamentalCount,
                                                const LevelLimit& limit, double* sums) const
{
    fundamentalCount = std::clamp(fundamentalCount, 0, maximumFundamentals);
    std::fill(sums, sums + fundamentalCount, 0.0);
    if (power == nullptr)
        return;
    double steps[maximumFundamentals];
    double offsets[maximumFundamentals];
    bool inside[maximumFundamentals];
    int left = 0;
    for (int j = 0; j < fundamentalCount; ++j) {
        const double step = fundamentals[j] * binsPerHz;
        // A negative, NaN or infinite fundamental has no harmonic in the
        // spectrum. Every position below is then finite and at least 0, so
        // adding a half and truncating rounds it as lrint does (the 1e-11 of
        // the other sums keeps ties away), without a library call.
        inside[j] = step > 0.0 && step < binCount;
        steps[j] = step;
        offsets[j] = valleyOffsetBins > 0.0 ? std::min(0.5 * step, valleyOffsetBins) : 0.5 * step;
        left += inside[j] ? 1 : 0;
    }
    const auto nearest = [](double position) { return static_cast<long>(position + (0.5 + 1e-11)); };
    // Close fundamentals share most of their harmonics' bins (and so their
    // rises): each rise of a harmonic is worked out once for all of them.
    struct Rise
    {
        long bin;
        long below;
        long above;
        double decibels;
    };
    Rise known[maximumFundamentals];
    for (int h = 1; h <= count && left > 0; ++h) {
        const double weight = 1.0 - (h - 1) / 12.0;
        int knownCount = 0;
        for (int j = 0; j < fundamentalCount; ++j) {
            if (!inside[j])
                continue;
            const double centre = h * steps[j];
            const long bin = nearest(centre);
            if (bin >= binCount) {
                inside[j] = false; // so are all its higher harmonics
                --left;
                continue;
            }
            const float p = power[bin];
            if (!(p > limit.power))
                continue;
            const long below = nearest(centre - offsets[j]);
            const long above = nearest(centre + offsets[j]);
            double rise = 0.0;
            int k = 0;
            while (k < knownCount && !(known[k].bin == bin && known[k].below == below && known[k].above == above))
                ++k;
            if (k < knownCount) {
                rise = known[k].decibels;
            } else {
                float valley = 0.0f;
                if (below >= 0 && above < binCount)
                    valley = std::min(power[below], power[above]);
                // One logarithm per harmonic: of the ratio to the valley when
                // that is the higher background (a valley above the limit's
                // power lies above the limit, to the power's rounding), else
                // of the power.
                rise = valley > limit.power ? static_cast<double>(std::log(p / valley)) * recordDecibelsPerNeper
                                            : dbOffset + std::log(p) * recordDecibelsPerNeper - limit.db;
                known[knownCount++] = {bin, below, above, rise};
            }
            if (rise > 0.0)
                sums[j] += weight * rise;
        }
    }
}

int PowerSpectrumRecord::levelsNeeded(int count, const double* fundamentals, int fundamentalCount) const
{
    double highest = 0.0;
    for (int j = 0; j < std::clamp(fundamentalCount, 0, maximumFundamentals); ++j) {
        const double step = fundamentals[j] * binsPerHz;
        if (step > 0.0 && step < binCount)
            highest = std::max(highest, step);
    }
    // The last harmonic's bin and the background above it, half a step on.
    const double reach = (std::max(count, 0) + 0.5) * highest + 2.0;
    return reach < binCount ? static_cast<int>(reach) : binCount;
}

void PowerSpectrumRecord::harmonicContrastsAboveLevels(int count, const double* fundamentals, int fundamentalCount,
                                                       const LevelLimit& limit, const float* levels,
                                                       double* sums) const
{
    fundamentalCount = std::clamp(fundamentalCount, 0, maximumFundamentals);
    std::fill(sums, sums + fundamentalCount, 0.0);
    if (power == nullptr)
        return;
    const auto nearest = [](double position) { return static_cast<long>(position + (0.5 + 1e-11)); };
    const double limitDb = limit.db;
    for (int j = 0; j < fundamentalCount; ++j) {
        const double step = fundamentals[j] * binsPerHz;
        if (!(step > 0.0 && step < binCount))
            continue;
        const double offset = valleyOffsetBins > 0.0 ? std::min(0.5 * step, valleyOffsetBins) : 0.5 * step;
        double sum = 0.0;
        for (int h = 1; h <= count; ++h) {
            const double centre = h * step;
            const long bin = nearest(centre);
            if (bin >= binCount)
                break;
            if (!(power[bin] > limit.power))
                continue;
            const long below = nearest(centre - offset);
            const long above = nearest(centre + offset);
            // The higher background: the limit, or the lower of the levels
            // either side when both are in the spectrum and above it.
            double background = limitDb;
            if (below >= 0 && above < binCount) {
                const float valley = std::min(power[below], power[above]);
                if (valley > limit.power)
                    background = std::min(levels[below], levels[above]);
            }
            const double rise = static_cast<double>(levels[bin]) - background;
            if (rise > 0.0)
                sum += (1.0 - (h - 1) / 12.0) * rise;
        }
        sums[j] = sum;
    }
}

void PowerSpectrumRecord::attach(double binsPerHzValue, int binCountValue, const float* powerValues)
{
    binsPerHz = binsPerHzValue;
    binCount = binCountValue;
    power = powerValues;
}

void PowerSpectrumRecord::release()
{
    binsPerHz = 0.0;
    binCount = 0;
    power = nullptr;
    dbOffset = 0.0f;
    floorDb = defaultFloorDb;
    valleyOffsetBins = 0.0;
}
