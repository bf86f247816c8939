/*
 * Scales the time scales' shared pixel sizes for the display and serves them from file-level
 * variables.
 */
#include "scales/TimeScaleSizes.h"

#include "display/CDPI.h"
#include "host/RangedViewBase.h"

#include <cmath>

namespace
{
int edgeTolerance = 0;
int sliderWidth = 0;
int narrowHalfWidth = 0;

int scaled(double pixels)
{
    // The tiny addition makes exact halves round up: in the default rounding mode lrint takes 6.5
    // to 6, but with it the result is 7.
    return int(std::lrint(CDPI::getInstance().scaleX(pixels) + 1e-11));
}
} // namespace

void initTimeScaleSizes()
{
    edgeTolerance = RangedViewBase::selectionEdgeTolerance();
    sliderWidth = scaled(12.0);
    narrowHalfWidth = scaled(6.0);
}

namespace TimeScaleSizes
{
int selectionEdgeTolerance()
{
    return edgeTolerance;
}

int smallestSliderWidth()
{
    return sliderWidth;
}

int narrowSliderHalfWidth()
{
    return narrowHalfWidth;
}
} // namespace TimeScaleSizes
