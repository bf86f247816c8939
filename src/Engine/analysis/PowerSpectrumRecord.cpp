#include "analysis/PowerSpectrumRecord.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double decibelsPerNeper = 4.342944758723105;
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
    const double db = dbOffset + std::log(value) * decibelsPerNeper;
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
    const double power = std::exp((limit.db - dbOffset) / decibelsPerNeper);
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
        const double v = dbOffset + std::log(p) * decibelsPerNeper;
        if (v > limit.db)
            sum += (1.0 - (h - 1) / 12.0) * (v - limit.db);
    }
    return sum;
}

double PowerSpectrumRecord::harmonicContrastAbove(int count, double fundamental, const LevelLimit& limit) const
{
    double sum = 0.0;
    if (power == nullptr)
        return sum;
    const double step = fundamental * binsPerHz;
    // A negative, NaN or infinite fundamental has no harmonic in the
    // spectrum. Every position below is then finite and at least 0, so
    // adding a half and truncating rounds it as lrint does (the 1e-11 of
    // the other sums keeps ties away), without a library call.
    if (!(step > 0.0) || !(step < binCount))
        return sum;
    const double offset = valleyOffsetBins > 0.0 ? std::min(0.5 * step, valleyOffsetBins) : 0.5 * step;
    const auto nearest = [](double position) { return static_cast<long>(position + (0.5 + 1e-11)); };
    for (int h = 1; h <= count; ++h) {
        const double centre = h * step;
        const long bin = nearest(centre);
        if (bin >= binCount)
            break; // so are all higher harmonics
        const float p = power[bin];
        if (!(p > limit.power))
            continue;
        const long below = nearest(centre - offset);
        const long above = nearest(centre + offset);
        float valley = 0.0f;
        if (below >= 0 && above < binCount)
            valley = std::min(power[below], power[above]);
        // One logarithm per harmonic: of the ratio to the valley when that
        // is the higher background (a valley above the limit's power lies
        // above the limit, to the power's rounding), else of the power.
        const double rise = valley > limit.power
                                ? static_cast<double>(std::log(p / valley)) * decibelsPerNeper
                                : dbOffset + std::log(p) * decibelsPerNeper - limit.db;
        if (rise > 0.0)
            sum += (1.0 - (h - 1) / 12.0) * rise;
    }
    return sum;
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
