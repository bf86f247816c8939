/*
 * Widths and heights alike go through scaleY, so shapes keep their proportions; the function-local
 * static runs the constructor once, on the first call of instance.
 */
#include "sliders/FrequencyFilterMetrics.h"

#include "display/CDPI.h"

const FrequencyFilterMetrics& FrequencyFilterMetrics::instance()
{
    static const FrequencyFilterMetrics metrics;
    return metrics;
}

FrequencyFilterMetrics::FrequencyFilterMetrics()
{
    const CDPI& dpi = CDPI::getInstance();
    frameInset = dpi.scaleY(3.5);
    thinLine = dpi.scaleY(0.9);
    line = dpi.scaleY(1.3);
    symbolLine = dpi.scaleY(1.5);
    knobLine = dpi.scaleY(1.9);
    buttonHalfSize = dpi.scaleY(5.0);
    gap = dpi.scaleY(2.0);
    sliderHalfWidth = dpi.scaleY(10.0);
}
