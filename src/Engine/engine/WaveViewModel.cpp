/*
 * Copies the ruler's time state, lets the base class work out pixels and invalid ranges, then
 * lowers an update level that only markClean raises again.
 */
#include "engine/WaveViewModel.h"

#include <algorithm>

WaveViewModel::WaveViewModel(PeakData* peaks) : WaveViewModelOutput(peaks) {}

void WaveViewModel::invalidate(int level)
{
    // The lower level is the stronger request, so the minimum wins: 1 followed by 3 stays 1.
    updateLevel = std::min(updateLevel, int32_t(level));
}

void WaveViewModel::update(const TimeRulerModel& tm, const FrameRange& requested, int newMode,
                           const TimeRulerModel::ChangedSelection& changed)
{
    secondsPerFrame = tm.getSecondsPerFrame();
    cursor = tm.getCursor();
    requestedFrames = requested;
    selection = tm.getSelection();
    mode = newMode;
    changedSelection = changed;
    WaveViewModelOutput::update(tm.getRange(), tm.getRecordingRange());
    for (int i = 0; i < 3; ++i) {
        if (!getInvalidRange(i).isEmpty())
            invalidate(ViewRange::LevelRange);
    }
    invalidate(tm.getRange().getLevel());
}

void WaveViewModel::markClean()
{
    updateLevel = ViewRange::LevelClean;
    RangeModel::reset();
}
