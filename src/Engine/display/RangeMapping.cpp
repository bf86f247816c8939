/*
 * Converts values between two linear ranges by shifting to one centre, scaling, and shifting to
 * the other. setRanges derives the five fields together; the conversions only read them, and
 * toSource multiplies by the stored inverse.
 */
#include "display/RangeMapping.h"

#include <cmath>

void RangeMapping::getSourceRange(double& minimum, double& maximum) const
{
    minimum = sourceCentre - sourceWidth / 2;
    maximum = sourceCentre + sourceWidth / 2;
}

double RangeMapping::toTarget(double sourceValue) const
{
    return (sourceValue - sourceCentre) * scale + targetCentre;
}

double RangeMapping::toSource(double targetValue) const
{
    return (targetValue - targetCentre) * inverseScale + sourceCentre;
}

bool RangeMapping::setRanges(double sourceMinimum, double sourceMaximum, double targetMinimum,
                             double targetMaximum)
{
    const double newSourceWidth = sourceMaximum - sourceMinimum;
    const double targetWidth = targetMaximum - targetMinimum;
    const double newScale = targetWidth / newSourceWidth;
    const double newInverse = newSourceWidth / targetWidth;
    // Finite widths can still give a quotient that overflows or reaches zero, so the scales are
    // tested too, before any field changes.
    if (!std::isfinite(newSourceWidth) || !std::isfinite(targetWidth) || newSourceWidth == 0.0
        || targetWidth == 0.0 || !std::isfinite(newScale) || !std::isfinite(newInverse)
        || newScale == 0.0 || newInverse == 0.0)
        return false;
    sourceWidth = newSourceWidth;
    // Mapping 10..20 onto 0..100 gives centre 15, scale 10 and target centre 50, so 12 becomes 20.
    sourceCentre = sourceMinimum + newSourceWidth / 2;
    scale = newScale;
    inverseScale = newInverse;
    targetCentre = targetMinimum + targetWidth / 2;
    return true;
}
