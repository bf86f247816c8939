/*
 * Builds the shared slider sizes once, on first use, from the screen scaling; the final OR turns
 * 26 into 27.
 */
#include "sliders/SliderMetrics.h"

#include "display/CDPI.h"

SliderMetrics& SliderMetrics::instance()
{
    static SliderMetrics metrics;
    return metrics;
}

SliderMetrics::SliderMetrics()
{
    const CDPI& dpi = CDPI::getInstance();
    hitTolerance = dpi.scaleY(3.5);
    handleOffset = dpi.scaleY(15.0);
    gripOffset = dpi.scaleY(38.0);
    labelMargin = dpi.scaleX(8.0);
    markerWidth = dpi.scaleX(13) | 1;
}
