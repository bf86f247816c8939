#include "foundation/NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
constexpr double pi = 3.14159265358979323846;
constexpr double visibleLightStart = 3.8e14;

double sineSquared(double x)
{
    const double s = std::sin(x);
    return std::clamp(s * s, 0.0, 1.0);
}

// Days since 1970-01-01 of a proleptic Gregorian date (month already 1..12).
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day)
{
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::int64_t dayNumber(int year, int month, int day)
{
    // Month overflow rolls into the year and day overflow into the next days,
    // as mktime would, without its dependence on the time zone and time_t range.
    std::int64_t y = year;
    std::int64_t m = static_cast<std::int64_t>(month) - 1;
    y += m >= 0 ? m / 12 : (m - 11) / 12;
    m -= (m >= 0 ? m / 12 : (m - 11) / 12) * 12;
    return daysFromCivil(y, m + 1, 1) + static_cast<std::int64_t>(day) - 1;
}
}

QColor sinebowColor(double t)
{
    const double h = t + 0.5;
    return QColor::fromRgbF(sineSquared(pi * h), sineSquared(pi * (1.0 / 3.0 - h)),
                            sineSquared(pi * (2.0 / 3.0 - h)), 1.0);
}

QColor frequencyColor(double frequency)
{
    // A frequency of 0 or below, or not a number, would never reach the band.
    if (!(frequency > 0.0) || !std::isfinite(frequency))
        return sinebowColor(0.5);
    while (frequency < visibleLightStart)
        frequency *= 2.0;
    return sinebowColor((frequency - visibleLightStart) / 4e14 + 0.5);
}

void generateTestTone(float* samples, int count, double sampleRate, float frequency,
                      float magnitude)
{
    if (samples == nullptr || count <= 0)
        return;
    const double relative = static_cast<double>(static_cast<float>(frequency / sampleRate));
    for (int n = 0; n < count; ++n) {
        // The phase is taken modulo one period in double so that long tones
        // keep their accuracy.
        const double cycles = relative * n;
        const double phase = 2.0 * pi * (cycles - std::floor(cycles));
        samples[n] = static_cast<float>(magnitude * std::cos(phase));
    }
}

int compareDates(int year1, int month1, int day1, int year2, int month2, int day2)
{
    const std::int64_t first = dayNumber(year1, month1, day1);
    const std::int64_t second = dayNumber(year2, month2, day2);
    return first < second ? -1 : (first > second ? 1 : 0);
}

void polynomialFromRoots(const std::vector<std::complex<double>>& roots,
                         std::vector<std::complex<double>>& coefficients)
{
    // A copy, so that the output may be the very vector of roots.
    const std::vector<std::complex<double>> rootsCopy = roots;
    const std::size_t n = rootsCopy.size();
    coefficients.assign(n + 1, std::complex<double>(0.0, 0.0));
    coefficients[0] = 1.0;
    std::vector<std::complex<double>> products(n + 1);
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t j = 0; j <= k; ++j)
            products[j] = rootsCopy[k] * coefficients[j];
        for (std::size_t j = 0; j <= k; ++j)
            coefficients[j + 1] -= products[j];
    }
}

bool segmentIntersection(double x1, double y1, double x2, double y2,
                         double x3, double y3, double x4, double y4,
                         double& x, double& y)
{
    const double d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    if (d == 0.0)
        return false;
    const double a = x1 * y2 - y1 * x2;
    const double b = x3 * y4 - y3 * x4;
    x = ((x3 - x4) * a - (x1 - x2) * b) / d;
    y = ((y3 - y4) * a - (y1 - y2) * b) / d;
    // The point lies on a segment when its parameter along it is in [0, 1];
    // testing the x ranges alone accepts points beyond the ends of a vertical
    // segment.
    const double t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / d;
    const double u = ((x1 - x3) * (y1 - y2) - (y1 - y3) * (x1 - x2)) / d;
    return t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0;
}
