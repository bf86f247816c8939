#pragma once
// The update levels of a frequency view's request (FreqViewModelInput) as
// the time-range models and the update manager set and read them; lower
// means more work, setters keep the smaller level, the update manager
// raises it to Clean after a pass. The view-range scale (0..4) is
// ViewRange::Level.
namespace FreqViewUpdateLevels
{
enum Level
{
    FullRecompute = 0,     // frames per column
    IntensityOrWidth = 1,  // intensity range or view width
    ColumnRange = 2,       // file length or column range
    SelectionChanged = 3,
    TimeRulerCursor = 4,   // the time-ruler cursor moved
    HoverCursor = 5,       // only the cursor pixel moved
    LtasReady = 6,         // the long-term average spectrum is ready
    Clean = 7
};
} // namespace FreqViewUpdateLevels
