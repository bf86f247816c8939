/*
 * Writes a time in seconds as text in seconds, minutes or hours. The constructor picks one of
 * three shared Type objects from the duration and the preference. format checks buffer and time,
 * then hands the value to that object: to formatFraction when decimals are wanted, else rounded to
 * formatWhole. The minutes and hours types take off the sign and work on the magnitude. readout
 * and toString call format on a local buffer, and readout also adapts the decimal point to the
 * interface.
 */
#include "display/FrameNumberFormatter.h"

#include "foundation/ReadoutText.h"

#include "foundation/CNumericLocale.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace
{
// Far beyond any recording, and small enough that whole minutes fit a long long.
constexpr double largestMagnitude = 1e15;

bool usable(char* buffer, int size)
{
    return buffer != nullptr && size > 0;
}

// Needs a buffer that has passed usable, as it writes without checking.
void clear(char* buffer)
{
    buffer[0] = '\0';
}

// Whether a time is to be written into the buffer; a time that is not a
// number leaves an empty text, and an unusable buffer is left untouched.
bool canFormatSeconds(char* buffer, int size, double seconds)
{
    if (!usable(buffer, size))
        return false;
    if (!std::isfinite(seconds)) {
        clear(buffer);
        return false;
    }
    return true;
}

std::size_t bufferSize(int size)
{
    return static_cast<std::size_t>(size);
}

struct MinutesAndSeconds
{
    long long minutes;
    double seconds;
};

// Splits a non-negative time into whole minutes and the seconds within the
// minute, carried into the next minute when the seconds would print as 60.
MinutesAndSeconds splitMinutes(double magnitude, int decimals)
{
    MinutesAndSeconds split;
    split.seconds = std::fmod(magnitude, 60.0);
    // magnitude - seconds is an exact multiple of 60; floor(magnitude / 60)
    // can round up to the next minute while the remainder is still 59.99...
    split.minutes = static_cast<long long>((magnitude - split.seconds) / 60.0);
    char rounded[64];
    CNumeric::formatTo(rounded, sizeof rounded, "%.*f", decimals, split.seconds);
    // The remainder is below 60, so a text starting with 60 can only come from rounding up; 6.0
    // has its point in second place and does not match.
    if (std::strncmp(rounded, "60", 2) == 0) {
        ++split.minutes;
        split.seconds = 0.0;
    }
    return split;
}

// The sign is written apart from the minutes because a whole part of 0 could not carry it: -5
// seconds must read -0:05.
const char* signOf(double value)
{
    return value < 0 ? "-" : "";
}

class SecondsType : public FrameNumberFormatter::Type
{
public:
    void formatFraction(char* buffer, int size, int decimals, bool unitLetter, bool,
                        double seconds) const override
    {
        if (!canFormatSeconds(buffer, size, seconds))
            return;
        // Two digits, the point and the decimals. This type pads with spaces, so 5.25 with 2
        // decimals gets one in front; the sign is left to the number format.
        const int width = decimals + 3;
        if (unitLetter)
            CNumeric::formatTo(buffer, bufferSize(size), "%*.*fs", width, decimals, seconds);
        else
            CNumeric::formatTo(buffer, bufferSize(size), "%*.*f", width, decimals, seconds);
    }

    void formatWhole(char* buffer, int size, int seconds, bool) const override
    {
        if (!usable(buffer, size))
            return;
        CNumeric::formatTo(buffer, bufferSize(size), "%i", seconds);
    }
};

class MinutesType : public FrameNumberFormatter::Type
{
public:
    void formatFraction(char* buffer, int size, int decimals, bool unitLetter, bool colonStyle,
                        double seconds) const override
    {
        if (!canFormatSeconds(buffer, size, seconds))
            return;
        const char* sign = signOf(seconds);
        const MinutesAndSeconds split
            = splitMinutes(std::min(std::fabs(seconds), largestMagnitude), decimals);
        // The same width as for seconds but filled with zeros, so 65.5 with 1 decimal ends in
        // 05.5.
        const int width = decimals + 3;
        const std::size_t bytes = bufferSize(size);
        // With the unit letter, 65.5 reads 1:05.5m in colon style and 1m05.5s otherwise.
        // formatWhole has no such choice and writes the colon in both cases.
        if (colonStyle) {
            if (unitLetter)
                CNumeric::formatTo(buffer, bytes, "%s%lld:%0*.*fm", sign, split.minutes, width,
                                   decimals, split.seconds);
            else
                CNumeric::formatTo(buffer, bytes, "%s%lld:%0*.*f", sign, split.minutes, width,
                                   decimals, split.seconds);
        } else {
            if (unitLetter)
                CNumeric::formatTo(buffer, bytes, "%s%lldm%0*.*fs", sign, split.minutes, width,
                                   decimals, split.seconds);
            else
                CNumeric::formatTo(buffer, bytes, "%s%lldm%0*.*f", sign, split.minutes, width,
                                   decimals, split.seconds);
        }
    }

    void formatWhole(char* buffer, int size, int seconds, bool unitLetter) const override
    {
        if (!usable(buffer, size))
            return;
        const char* sign = seconds < 0 ? "-" : "";
        // Widened before taking the absolute value, because that of INT_MIN does not fit an int.
        // 125 seconds give 2 and 05.
        const long long magnitude = std::llabs(static_cast<long long>(seconds));
        if (unitLetter)
            CNumeric::formatTo(buffer, bufferSize(size), "%s%lld:%02lldm", sign, magnitude / 60,
                               magnitude % 60);
        else
            CNumeric::formatTo(buffer, bufferSize(size), "%s%lld:%02lld", sign, magnitude / 60,
                               magnitude % 60);
    }
};

class HoursType : public FrameNumberFormatter::Type
{
public:
    void formatFraction(char* buffer, int size, int decimals, bool unitLetter, bool,
                        double seconds) const override
    {
        if (!canFormatSeconds(buffer, size, seconds))
            return;
        const char* sign = signOf(seconds);
        // The carry is done before the hours are split off, so it can reach them: 3599.99 with 1
        // decimal becomes 60 minutes and then 1:00:00.0.
        const MinutesAndSeconds split
            = splitMinutes(std::min(std::fabs(seconds), largestMagnitude), decimals);
        // 3725.5 seconds are 62 whole minutes, which give 1 hour and 2 minutes, with 5.5 seconds
        // left.
        const long long hours = split.minutes / 60;
        const long long minutes = split.minutes % 60;
        const int width = decimals + 3;
        if (unitLetter)
            CNumeric::formatTo(buffer, bufferSize(size), "%s%lld:%02lld:%0*.*fh", sign, hours,
                               minutes, width, decimals, split.seconds);
        else
            CNumeric::formatTo(buffer, bufferSize(size), "%s%lld:%02lld:%0*.*f", sign, hours,
                               minutes, width, decimals, split.seconds);
    }

    void formatWhole(char* buffer, int size, int seconds, bool) const override
    {
        if (!usable(buffer, size))
            return;
        const char* sign = seconds < 0 ? "-" : "";
        const long long magnitude = std::llabs(static_cast<long long>(seconds));
        // Here the unit letter has no effect. 3725 seconds read 1:02:05.
        CNumeric::formatTo(buffer, bufferSize(size), "%s%lld:%02lld:%02lld", sign,
                           magnitude / 3600, (magnitude / 60) % 60, magnitude % 60);
    }
};

// The three objects add no data of their own and last as long as the program, so formatters can
// share them by pointer.
const SecondsType secondsType;
const MinutesType minutesType;
const HoursType hoursType;

int wholeSeconds(double seconds)
{
    // The offset sends exact halves upwards, where rint would go to the even number: 2.5 becomes
    // 3, not 2.
    const double rounded = std::rint(seconds + 1e-11);
    // Converting a double outside the int range is undefined, so the limits are applied before the
    // cast.
    if (rounded >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(rounded);
}
} // namespace

FrameNumberFormatter::FrameNumberFormatter(bool preferSeconds, bool colonStyle,
                                           double durationSeconds)
    : m_types{&secondsType, &minutesType, &hoursType}
    , m_current(&minutesType)
    , m_colonStyle(colonStyle)
{
    // A duration of 0 lets the preference decide alone; any other value goes through the
    // thresholds of chooseType.
    if (durationSeconds == 0.0)
        setType(preferSeconds ? SecondsTypeIndex : MinutesTypeIndex);
    else
        chooseType(preferSeconds, durationSeconds);
}

void FrameNumberFormatter::chooseType(bool preferSeconds, double durationSeconds)
{
    // The preference counts only below one minute: 59.9 gives seconds with it and minutes without,
    // 3599 gives minutes either way and 3600 gives hours.
    if (durationSeconds < 60.0 && preferSeconds)
        setType(SecondsTypeIndex);
    // Sixty whole minutes or more; written on the quotient so that a
    // duration too large for an integer (or not a number) cannot overflow.
    else if (durationSeconds / 60.0 >= 60.0)
        setType(HoursTypeIndex);
    else
        setType(MinutesTypeIndex);
}

void FrameNumberFormatter::setType(int typeIndex)
{
    // Limits the index before it is used on m_types. Index and pointer are set together here so
    // that they name the same type.
    m_typeIndex = std::clamp(typeIndex, static_cast<int>(SecondsTypeIndex),
                             static_cast<int>(HoursTypeIndex));
    m_current = m_types[m_typeIndex];
}

void FrameNumberFormatter::format(char* buffer, int size, int decimals, bool unitLetter,
                                  double seconds) const
{
    // Must come first: it leaves an empty text for a time that is not finite, and wholeSeconds
    // relies on never getting NaN.
    if (!canFormatSeconds(buffer, size, seconds))
        return;
    // Zero or negative decimals mean whole seconds. Rounding happens before the split there, so
    // 59.6 reaches the minutes type as 60 and reads 1:00.
    if (decimals > 0)
        m_current->formatFraction(buffer, size, std::min(decimals, maxDecimals), unitLetter,
                                  m_colonStyle, seconds);
    else
        m_current->formatWhole(buffer, size, wholeSeconds(seconds), unitLetter);
}

QString FrameNumberFormatter::readout(int decimals, double seconds, bool unitLetter) const
{
    char buffer[128];
    // Keeps the text empty should format return without writing.
    buffer[0] = '\0';
    format(buffer, sizeof buffer, decimals, unitLetter, seconds);
    return localisedPoint(buffer);
}

QString FrameNumberFormatter::localisedPoint(const std::string& cText)
{
    return withInterfaceDecimalPoint(QString::fromStdString(cText));
}

std::string FrameNumberFormatter::toString(int decimals, double seconds) const
{
    char buffer[128];
    buffer[0] = '\0';
    // No unit letter and no change of the decimal point, unlike readout.
    format(buffer, sizeof buffer, decimals, false, seconds);
    return std::string(buffer);
}
