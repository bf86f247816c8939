/*
 * Copies a slider's undoable values into a plain record, limiting counts and line numbers to what
 * a slider can hold, and rebuilds a slider from such a record.
 */
#include "sliders/SliderRecord.h"

#include "sliders/OvertoneSlider.h"

#include <algorithm>

namespace
{
// A negative count becomes 0 and one above maxLineCount becomes maxLineCount.
std::int32_t toCount(int n)
{
    return static_cast<std::int32_t>(std::max(0, std::min(n, OvertoneSlider::maxLineCount)));
}
}

SliderRecord SliderRecord::capture(const OvertoneSlider& slider)
{
    SliderRecord record;
    record.fundamental = slider.fundamental;
    record.begin = slider.begin;
    record.end = slider.end;
    record.labelOverrideMask = slider.labelOverrideMask;
    record.numOvertones = toCount(slider.numOvertones);
    record.numUndertones = toCount(slider.numUndertones);
    record.selectedLines.reserve(slider.selectedLines.size());
    // A number out of range is dropped, not clamped, since clamping would select a different line.
    for (int number : slider.selectedLines)
        if (number >= -OvertoneSlider::maxLineCount && number <= OvertoneSlider::maxLineCount)
            record.selectedLines.push_back(static_cast<std::int32_t>(number));
    return record;
}

void SliderRecord::restoreInto(OvertoneSlider& slider) const
{
    slider = OvertoneSlider();
    slider.fundamental = fundamental;
    slider.begin = begin;
    slider.end = end;
    slider.labelOverrideMask = labelOverrideMask;
    slider.numOvertones = numOvertones;
    slider.numUndertones = numUndertones;
    // The lines must exist before selectLine can pick among them, and the selection is emptied
    // first so that only recorded numbers remain.
    slider.rebuildLines(false, false, false, false, true, false);
    slider.selectedLines.clear();
    for (std::int32_t number : selectedLines)
        slider.selectLine(number, true);
    // The rebuild above used fixed display switches; this mark makes a later pass, such as
    // SliderPlaybackTracker::update, rebuild with the real ones.
    slider.changed = true;
}

bool SliderRecord::operator==(const SliderRecord& other) const
{
    // Floats are compared exactly, and the selected numbers must match in order too.
    return fundamental == other.fundamental && begin == other.begin && end == other.end &&
           labelOverrideMask == other.labelOverrideMask && numOvertones == other.numOvertones &&
           numUndertones == other.numUndertones && selectedLines == other.selectedLines;
}
