#include "settings/ToneToLightColor.h"

#include <algorithm>
#include <cmath>

namespace
{
// The lowest tone frequency that, taken as a light frequency, is visible.
constexpr double lowestLightFrequency = 394463760526315.75;
// The speed of light in nanometres per second.
constexpr double lightSpeedNanometres = 2.99792458e17;

double unitFraction(double value)
{
    return std::min(std::max(value, 0.0), 1.0);
}
} // namespace

QColor toneToLightColor(double frequency)
{
    if (!(frequency > 0.0) || !std::isfinite(frequency))
        return QColor::fromRgbF(0.0, 0.0, 0.0, 1.0);
    while (frequency < lowestLightFrequency)
        frequency *= 2.0;
    const double w = lightSpeedNanometres / frequency;

    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    if (w <= 440.0) {
        red = (440.0 - w) / 60.0;
        blue = 1.0;
    } else if (w <= 490.0) {
        green = (w - 440.0) / 50.0;
        blue = 1.0;
    } else if (w <= 510.0) {
        green = 1.0;
        blue = (510.0 - w) / 20.0;
    } else if (w <= 580.0) {
        red = (w - 510.0) / 70.0;
        green = 1.0;
    } else if (w <= 645.0) {
        red = 1.0;
        green = (645.0 - w) / 65.0;
    } else if (w <= 780.0) {
        red = 1.0;
    }

    double factor = 1.0;
    if (w > 700.0)
        factor = (780.0 - w) * 0.7 / 80.0 + 0.3;
    else if (w < 420.0)
        factor = (w - 380.0) * 0.7 / 40.0 + 0.3;

    // The doubling keeps w in (380, 760]; the clamps only guard the power
    // against a negative base.
    const auto channel = [factor](double value) { return unitFraction(std::pow(unitFraction(value * factor), 0.8)); };
    return QColor::fromRgbF(channel(red), channel(green), channel(blue), 1.0);
}

int colorToSettingsValue(const QColor& color)
{
    return (color.red() & 0xFF) | ((color.green() & 0xFF) << 8) | ((color.blue() & 0xFF) << 16);
}

int toneToLightColorValue(double frequency)
{
    return colorToSettingsValue(toneToLightColor(frequency));
}
