#pragma once
// The undo snapshot of one SliderData: the active list (fixed or temporal)
// with its count, mode, keyboard focus, selected sliders and, for fixed
// sliders, the time values the time mapping sent to 0 and 1. The inactive
// list, rulers, filters and display switches are not part of it.
//
// Filled by SliderData::saveState, applied by SliderData::restoreState; the
// slider commands own two each. A plain value, copied deeply; GUI thread only.
#include "sliders/SliderRecord.h"

#include <vector>

class SliderState
{
public:
    SliderState() = default;

    // Every number 0, both vectors empty and their memory released.
    void clear();

    bool operator==(const SliderState& other) const;
    bool operator!=(const SliderState& other) const { return !(*this == other); }

    int numSliders = 0;
    bool temporal = false;
    int focusedSlider = 0;
    int focusedLine = 0;
    // Kept as double so that undo gives the bands back exactly.
    double viewStart = 0.0;
    double viewEnd = 0.0;
    std::vector<SliderRecord> records;
    std::vector<int> selectedSliders;
};
