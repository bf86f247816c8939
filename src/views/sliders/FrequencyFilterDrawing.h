#pragma once
// The frequency filters of a file drawn over a frequency view through a
// FilterDrawContext: every band across the view between its edges' pixels
// (inset by the frame inset) in "FrequencyFilter" or, disabled,
// "DisabledFrequencyFilter" at alpha 220; with the controls, the selected
// band's edge handles on the centre line, the middle handle (two or more
// bands), its four buttons (plus, minus, check, cross) and its strength
// slider where the hit test finds them. Hover follows the filter data's
// selected part; of plus and minus the one matching the mode looks hovered.
//
// Pixels: `axis` maps hertz to pixels from the low end of the frequency
// axis (length pixels); across the axis the view is `size` pixels (x on a
// vertical frequency axis, else y). GUI thread; draws nothing for an empty
// list.
#include "analysis/LinLogConverter.h"

class FilterDrawContext;
class FilterStrengthSliderGeometry;
class FrequencyFilterData;

namespace FrequencyFilterDrawing
{
struct Layout
{
    LinLogConverter axis;
    int length = 0;
    int size = 0;
    bool verticalFrequencyAxis = true;
    const FilterStrengthSliderGeometry* slider = nullptr;
};

void draw(const FrequencyFilterData& filters, FilterDrawContext& context, const Layout& layout, bool controls);
} // namespace FrequencyFilterDrawing
