/*
 * Builds a marker list's entry for one file by copying the caller's values and taking the time
 * unit that FrameNumberFormatter picks for the file's length in seconds, frame count times seconds
 * per frame.
 */
#include "audio/MarkerFileEntry.h"

#include "display/FrameNumberFormatter.h"

MarkerFileEntry MarkerFileEntry::make(const std::string& name_, const std::string& secondText_,
                                      double secondsPerFrame_, int32_t frameCount_, int32_t value_)
{
    MarkerFileEntry entry;
    entry.name = name_;
    entry.secondText = secondText_;
    entry.secondsPerFrame = secondsPerFrame_;
    entry.frameCount = frameCount_;
    entry.value = value_;
    // The seconds unit is never chosen for a marker list.
    FrameNumberFormatter formatter(false, false, frameCount_ * secondsPerFrame_);
    // A seconds answer becomes minutes; other indices pass through unchanged.
    entry.timeUnit = formatter.getTypeIndex() == FrameNumberFormatter::SecondsTypeIndex
                         ? FrameNumberFormatter::MinutesTypeIndex
                         : formatter.getTypeIndex();
    return entry;
}
