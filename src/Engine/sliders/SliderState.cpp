/*
 * Resets and compares undo snapshots, field by field and without tolerance for the doubles.
 */
#include "sliders/SliderState.h"

void SliderState::clear()
{
    numSliders = 0;
    temporal = false;
    focusedSlider = 0;
    focusedLine = 0;
    viewStart = 0.0;
    viewEnd = 0.0;
    // Swapping with a temporary frees the storage; the vector's own clear would keep its capacity.
    std::vector<SliderRecord>().swap(records);
    std::vector<int>().swap(selectedSliders);
}

bool SliderState::operator==(const SliderState& other) const
{
    return numSliders == other.numSliders && temporal == other.temporal && focusedSlider == other.focusedSlider &&
           focusedLine == other.focusedLine && viewStart == other.viewStart && viewEnd == other.viewEnd &&
           records == other.records && selectedSliders == other.selectedSliders;
}
