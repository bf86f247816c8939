#pragma once
// The waveform model of one view's time ruler: WaveViewModelOutput over the
// time-ruler range plus the time state the ruler draws (seconds per frame,
// cursor, selection, the frequency view's requested frames) and an update
// level on the ViewRange scale (1 at construction, 4 clean). The view's
// TimeRulerEventManager updates it once per tick and marks it clean; GUI
// thread only.
#include "audio/FrameRange.h"
#include "engine/TimeRulerModel.h"
#include "engine/WaveViewModelOutput.h"

#include <cstdint>

class WaveViewModel : public WaveViewModelOutput
{
public:
    explicit WaveViewModel(PeakData* peaks = nullptr);

    // Takes the time state of tm and its range; the level drops to 1 when
    // pixels must be read, then to tm's range level.
    void update(const TimeRulerModel& tm, const FrameRange& requestedFrames, int mode,
                const TimeRulerModel::ChangedSelection& changed);
    // Level 4 and the range model reset.
    void markClean();
    void invalidate(int level);

    double getSecondsPerFrame() const { return secondsPerFrame; }
    int getCursor() const { return cursor; }
    const FrameRange& getSelection() const { return selection; }
    const FrameRange& getRequestedFrames() const { return requestedFrames; }
    const TimeRulerModel::ChangedSelection& getChangedSelection() const { return changedSelection; }
    int getLevel() const { return updateLevel; }
    int getMode() const { return mode; }

private:
    double secondsPerFrame = 0.1;
    int32_t cursor = -1;
    FrameRange selection;
    FrameRange requestedFrames;
    int32_t updateLevel = 1;
    int32_t mode = 0;
    TimeRulerModel::ChangedSelection changedSelection;
};
