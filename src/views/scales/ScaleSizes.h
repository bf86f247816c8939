#pragma once
// The size answers shared by the scale windows and their size calculators,
// from the axis font's height and the painter's width measure.
class AxisPainter;

namespace Options
{
class WindowLayout;
}

namespace ScaleSizes
{
// The tick band under the text of a horizontal axis; not scaled for the display.
constexpr int tickBand = 7;

// horizontal, verticalText or compact: textHeight + the tick band; else the
// width upright labels need.
int requiredSize(const AxisPainter& painter, int textHeight, bool horizontal, bool verticalText, bool compact,
                 bool unitsOnly);
// compact or verticalText: lrint(textHeight × 1.5 + 1e-11) (20 for 13 px);
// else the width upright labels need.
int requiredLabelSize(const AxisPainter& painter, int textHeight, bool verticalText, bool compact,
                      bool unitsOnly);
// Takes "useVerticalScaleText" and "hideScaleLabels" from the options and the
// axis font and colours again; answers the new text height.
int applyOptions(AxisPainter& painter, const Options::WindowLayout& options, bool& verticalText);
} // namespace ScaleSizes
