#include "settings/StatusbarInfo.h"

#include "foundation/ReadoutText.h"

#include <algorithm>
#include <cmath>

namespace
{
// The longest text either setter can make is far below this.
constexpr std::size_t textBufferSize = 80;
constexpr int largestPrecision = 17;
} // namespace

void StatusbarInfo::clear(bool all)
{
    frequency = -1.0;
    noteText.clear();
    frequencyText.clear();
    levelText.clear();
    if (all) {
        time = -1.0;
        timeText.clear();
    }
}

void StatusbarInfo::setLevel(double level)
{
    if (!std::isfinite(level)) {
        levelText.clear();
        return;
    }
    char buffer[textBufferSize];
    CNumeric::formatTo(buffer, sizeof buffer, "%.1f dB", level);
    levelText = withInterfaceDecimalPoint(QString::fromUtf8(buffer));
}

void StatusbarInfo::setFrequency(int precision, double frequency)
{
    if (!std::isfinite(frequency)) {
        frequencyText.clear();
        return;
    }
    // A huge value with many decimals would not fit; the buffer cuts it.
    char buffer[textBufferSize];
    CNumeric::formatTo(buffer, sizeof buffer, "%.*f Hz", std::clamp(precision, 0, largestPrecision),
                       frequency);
    frequencyText = withInterfaceDecimalPoint(QString::fromUtf8(buffer));
}
