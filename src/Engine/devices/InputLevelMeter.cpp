/*
 * Reduces each block to its largest absolute sample, which feeds the peak hold and a running sum
 * over a ring.
 */
#include "devices/InputLevelMeter.h"

#include <algorithm>
#include <cmath>

InputLevelMeter::InputLevelMeter()
    : peakHoldValues(peakHoldWindow)
{
}

void InputLevelMeter::addBlockPeak()
{
    const float peak = std::max(std::fabs(blockMinimum), std::fabs(blockMaximum));
    peakHoldValues.push(peak);
    // Unused slots hold 0, so subtracting one changes nothing.
    runningSum = runningSum - ring[writeIndex] + peak;
    ring[writeIndex] = peak;
    if (++writeIndex == averageWindow)
        writeIndex = 0;
    if (count < averageWindow)
        ++count;
}

float InputLevelMeter::average() const
{
    return count > 0 ? static_cast<float>(runningSum / count) : 0.0f;
}
