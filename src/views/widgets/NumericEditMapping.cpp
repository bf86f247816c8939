/*
 * Converts between steps and slider positions, either linearly or through a LinLogConverter, whose
 * values are rounded to two significant digits on the way back.
 */
#include "widgets/NumericEditMapping.h"

#include "analysis/LinLogConverter.h"

#include <cmath>

namespace NumericEditMapping
{
int linearPosition(double steps)
{
    // lrint() rounds halves to even by default; the small addend sends 2.5 to 3 instead of 2.
    return static_cast<int>(std::lrint(steps + 1e-11));
}

int logarithmicPosition(const LinLogConverter& converter, double steps)
{
    const double pixel = converter.valueToPixelExact(steps);
    if (!std::isfinite(pixel))
        return 0;
    return static_cast<int>(std::lrint(pixel + 1e-11));
}

double roundToTwoSignificantDigits(double c)
{
    if (!(c > 0.0) || !std::isfinite(c))
        return c;
    // For 1234 the unit is 100, so 12.34 rounds to 12 and gives 1200.
    const double unit = std::pow(10.0, std::floor(std::log10(c))) / 10.0;
    return std::round(c / unit) * unit;
}

double logarithmicValue(const LinLogConverter& converter, int position)
{
    return roundToTwoSignificantDigits(converter.pixelToValue(position));
}
} // namespace NumericEditMapping
