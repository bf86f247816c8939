#pragma once
// The time state of one view of a file: the visible time range of the time
// ruler and waveform (its ViewRange), cursor and selection (current and as
// last drawn), seconds per frame, the recording range while recording, and
// the fixed display length. It is bound to the view's frequency-view input
// and view-wide range (neither owned) and owns the marker through which the
// time ruler drags the frequency view's range.
//
// Setters store values and lower update levels only (ViewRange levels 0..4,
// frequency-view input levels 0..7); the view's TimeRulerEventManager does
// the work once per tick and commits (commitRange). Frames computed from
// seconds are lrint(x + 1e-11) and saturate at the int range; a sample rate
// not above 0 is refused. GUI thread only.
#include "analysis/FreqViewModelInput.h"
#include "audio/FrameRange.h"
#include "engine/TimeRulerMarkers.h"
#include "engine/ViewRange.h"

#include <cstdint>
#include <memory>

class TimeRulerModel
{
public:
    // What the time ruler must redraw of a selection change: up to two
    // frame ranges (both empty when nothing changed).
    struct ChangedSelection
    {
        FrameRange first;
        FrameRange second;
        bool isEmpty() const { return first.isEmpty() && second.isEmpty(); }
    };

    // Binds the model and sets the input's visible frames to 0..10000.
    TimeRulerModel(FreqViewModelInput* input, ViewRange* viewRange);
    TimeRulerModel(const TimeRulerModel&) = delete;
    TimeRulerModel& operator=(const TimeRulerModel&) = delete;

    // seconds per frame = 1 / rate here and in the input; ignored when not
    // above 0.
    void setSampleRate(double rate);
    // With a fixed display length the range is 0..that length in frames;
    // else a negative start moves the range to 0, keeping its width.
    void setVisibleRange(const FrameRange& frames);
    // Keeps the range around what the frequency view asked to show; true
    // when it changed or the range's level is below 2.
    bool fitVisibleRange();
    // When different: the range drops to 3, the input to 4, the view range to 3.
    void setCursor(int frame);
    // mode 0 only selects; 1, 2, -1, -2 also scroll the frequency view so
    // that the selection stays visible (offset in frames).
    void setSelection(const FrameRange& selection, int scrollMode, int offset);
    // The analyzer display mode changed (options value): when the input
    // reports a new mode, the view range drops to 0 and the range to 2.
    void setDisplayMode(int mode);
    // The recording tick: the file has grown to `length` frames.
    void growDuringRecording(int length, bool follow);
    void attachRecordingRange(const FreqViewModelInput::RecordingSource* source);
    void freezeFrequencyView();
    void synchronizeFrequencyView();
    // A non-empty selection becomes the frequency view's time range (and
    // freezes it); true when the input has work pending.
    bool showSelectionInFrequencyView();
    // The update manager's commit: range and width, clean; the cursor (and
    // with rememberSelection the selection) as drawn.
    void commitRange(const FrameRange& frames, int displayWidth, bool rememberSelection);
    ChangedSelection getChangedSelection() const;

    // Set while the time ruler's range slider is dragged or resized: the
    // update manager then neither refits the range nor recomputes the
    // ruler's wave model, so the slider stays under the pointer.
    void setHold(bool on) { hold = on; }
    bool isHeld() const { return hold; }
    void setOrientation(bool horizontal) { orientation = horizontal; }
    void setFixedDisplaySeconds(int seconds) { fixedDisplaySeconds = seconds < 0 ? 0 : seconds; }
    void setNearRightEdge(bool near) { nearRightEdge = near; }
    // The update manager takes the waveform model's mapping.
    void setMapping(const RangeMapping& mapping) { range.setMapping(mapping); }

    ViewRange& getRange() { return range; }
    const ViewRange& getRange() const { return range; }
    const FrameRange& getVisibleRange() const { return range.getFrameRange(); }
    const FrameRange& getSelection() const { return selection; }
    const FrameRange& getDrawnSelection() const { return drawnSelection; }
    double getSecondsPerFrame() const { return secondsPerFrame; }
    bool getOrientation() const { return orientation; }
    int getCursor() const { return cursor; }
    int getDrawnCursor() const { return drawnCursor; }
    bool isNearRightEdge() const { return nearRightEdge; }
    const FreqViewModelInput::RecordingSource* getRecordingRange() const { return recordingRange; }
    int getFixedDisplaySeconds() const { return fixedDisplaySeconds; }
    // The fixed display length in frames (0 without one).
    int fixedDisplayFrames() const;
    FreqViewModelInput* getInput() const { return input; }
    ViewRange* getViewRange() const { return viewRange; }
    TimeRulerMarker& getFreqViewMarker() { return *freqViewMarker; }

private:
    ViewRange range;
    FrameRange drawnSelection;
    FrameRange selection;
    double secondsPerFrame = 0.1;
    bool orientation = true;
    bool hold = false;
    int32_t cursor = -1;
    int32_t drawnCursor = -1;
    bool nearRightEdge = false;
    const FreqViewModelInput::RecordingSource* recordingRange = nullptr;
    int32_t fixedDisplaySeconds = 0;
    FreqViewModelInput* input = nullptr;
    ViewRange* viewRange = nullptr;
    std::unique_ptr<TimeRulerMarkers::FreqViewMarker> freqViewMarker;
};
