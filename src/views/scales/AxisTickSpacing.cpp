/*
 * Turns a value range and the pixels one label needs into the distances between labelled and
 * unlabelled ticks. The range has to be set first; the decimals it yields only serve to measure a
 * probe label, and a successful fit replaces them. Both fits work out the value span covered by
 * one label slot and round it up to a tidy step, so neighbouring labels keep at least a slot
 * between them.
 */
#include "scales/AxisTickSpacing.h"

#include <cmath>

int AxisTickSpacing::decimalsOf(double value)
{
    if (std::isnan(value) || value <= 0.0)
        return maxDecimals;
    if (value > 1.0)
        return 0;
    const double needed = std::ceil(-std::log10(value));
    if (needed <= 0.0)
        return 0;
    return needed >= maxDecimals ? maxDecimals : int(needed);
}

void AxisTickSpacing::setRange(double start, double end)
{
    rangeStart = start;
    rangeSpan = end - start;
    decimals = decimalsOf(rangeSpan);
}

void AxisTickSpacing::setDecimalsForSpan(double span)
{
    decimals = decimalsOf(span);
}

bool AxisTickSpacing::valueSpanPerSlot(int labelSlot, double axisLength, double& perSlot)
{
    // Cleared first, so each early return leaves an axis without ticks; both fits then return
    // true, which ends the caller's measuring.
    hasTicks = false;
    if (labelSlot <= 0 || !std::isfinite(axisLength) || !std::isfinite(rangeStart)
        || !std::isfinite(rangeSpan) || rangeSpan <= 0.0)
        return false;
    const double slotCount = std::floor(axisLength / labelSlot);
    if (!(slotCount >= 1.0))
        return false;
    perSlot = rangeSpan / slotCount;
    return perSlot > 0.0 && std::isfinite(perSlot);
}

namespace
{
// minorPerMajor minus the tick intervals from the first tick to the first
// labelled one; rounding noise never puts it outside one period.
int phaseOf(int minorPerMajor, double firstMajor, double firstTick, double minorStep)
{
    // Rounds to the nearest whole interval. With ticks every 1, labels every 10 and the first tick
    // at 3, the label at 10 is 7 intervals away, so the counter starts at 3.
    const double intervals = std::trunc((firstMajor - firstTick) / minorStep + 0.5);
    if (!(intervals >= 0.0))
        return minorPerMajor;
    if (intervals > minorPerMajor)
        return 0;
    return minorPerMajor - int(intervals);
}
} // namespace

bool AxisTickSpacing::fit(int labelSlot, double axisLength)
{
    double perSlot = 0.0;
    if (!valueSpanPerSlot(labelSlot, axisLength, perSlot))
        return true;
    const int needed = decimalsOf(perSlot);
    if (decimals < needed)
    {
        // A wider slot on the next call only raises perSlot, so it cannot ask for still more
        // decimals.
        decimals = needed;
        return false;
    }
    double step = std::pow(10.0, std::ceil(std::log10(perSlot)));
    minorStep = 0.1 * step;
    mediumTickIndex = 5;
    minorPerMajor = 10;
    // A span of 100 over 8 slots gives perSlot 12.5 and step 100; half of that still exceeds 12.5,
    // so labels go every 50 while minorStep stays 10.
    const double half = 0.5 * step;
    if (half > perSlot && decimalsOf(half) <= decimals)
    {
        step = half;
        mediumTickIndex = noMediumTick;
        minorPerMajor = 5;
    }
    decimals = decimalsOf(step);
    double firstMajor = std::ceil(rangeStart / step) * step;
    firstTick = std::ceil(rangeStart / minorStep) * minorStep;
    if (firstMajor < firstTick)
        firstMajor += step;
    firstTickIndex = phaseOf(minorPerMajor, firstMajor, firstTick, minorStep);
    hasTicks = std::isfinite(firstTick) && minorStep > 0.0;
    return true;
}

bool AxisTickSpacing::fitTime(int labelSlot, double axisLength)
{
    mediumTickIndex = 5;
    minorPerMajor = 10;
    double perSlot = 0.0;
    if (!valueSpanPerSlot(labelSlot, axisLength, perSlot))
        return true;
    double step = std::pow(10.0, std::ceil(std::log10(perSlot)));
    // Below one minute the ticks fall on round seconds: step 0.1 gives a minor step of 1/60
    // minute, and ten of those make a label every 10 seconds.
    double minor = step < 1.0 ? step / 6.0 : 0.1 * step;
    if (0.5 * step > perSlot)
    {
        step = 0.5 * step;
        mediumTickIndex = noMediumTick;
        minorPerMajor = 5;
    }
    // Labels every 30 seconds get three 10 second intervals instead of five of 6 seconds.
    if (step == 0.5 && minor == 0.1 && minorPerMajor == 5)
    {
        minor = 1.0 / 6.0;
        minorPerMajor = 3;
    }
    if (step == 1.0 && minor == 0.1 && minorPerMajor == 10)
    {
        minor = 1.0 / 6.0;
        mediumTickIndex = 3;
        minorPerMajor = 6;
    }
    const double labelled = minorPerMajor * minor;
    const int measuredWith = decimals;
    decimals = decimalsOf(60.0 * labelled);
    const double firstMinor = std::ceil(rangeStart / minor) * minor;
    const double firstMajor = std::ceil(rangeStart / labelled) * labelled;
    firstTickIndex = phaseOf(minorPerMajor, firstMajor, firstMinor, minor);
    minorStep = 60.0 * minor;
    firstTick = 60.0 * firstMinor;
    hasTicks = std::isfinite(firstTick) && minorStep > 0.0;
    return measuredWith >= decimals;
}
