/*
 * Works out how much room an axis needs and refreshes the painter's text settings from the layout
 * options.
 */
#include "scales/ScaleSizes.h"

#include "scales/AxisPainter.h"
#include "settings/WindowLayout.h"

#include <cmath>

int ScaleSizes::requiredSize(const AxisPainter& painter, int textHeight, bool horizontal, bool verticalText,
                             bool compact, bool unitsOnly)
{
    if (horizontal || verticalText || compact)
        return textHeight + tickBand;
    return painter.requiredWidth(unitsOnly);
}

int ScaleSizes::requiredLabelSize(const AxisPainter& painter, int textHeight, bool verticalText, bool compact,
                                  bool unitsOnly)
{
    // The tiny addend lifts exact halves, which lrint would round to even: a height of 15 gives
    // 22.5 and so 23, not 22.
    if (compact || verticalText)
        return int(std::lrint(textHeight * 1.5 + 1e-11));
    return painter.requiredWidth(unitsOnly);
}

int ScaleSizes::applyOptions(AxisPainter& painter, const Options::WindowLayout& options, bool& verticalText)
{
    verticalText = options.useVerticalScaleText;
    painter.unitsOnly = options.hideScaleLabels;
    // Has to come before textHeight is read, or the old height would be returned.
    painter.updateFontAndColor();
    return painter.textHeight;
}
