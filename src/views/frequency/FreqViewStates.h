#pragma once
// The 17 input states of a frequency view, at fixed indices of its
// controller: 0 wait, 1 move a slider line in frequency, 2 and 3 drag the
// overtone and undertone limits, 4 play the line under the pointer, 5 to 7
// and 16 the selection drags, 8 resize a temporal slider, 9 reposition a
// slider in time or frequency, 10 zoom the frequency axis around a slider
// (wheel over its frequency grip), 11 drag a frequency filter's edge or
// middle, 12 its strength slider, 13 and 14 the transcribe tool, 15 trace
// the spectrum.
//
// A slider drag (states 1, 2, 3, 8, 9) takes the file's slider state at
// entry and records one undo step at leave, whatever the number of moves.
// Every state but the wait state wants fine moves (Shift slows the
// pointer). Timers reach the view (hover and flash); the drag states keep
// the drag timer for themselves. GUI thread only.
#include "host/SelectionDragStates.h"
#include "devices/ToneEntry.h"
#include "input/GuiState.h"
#include "sliders/SliderLineRef.h"

class FrequencyView;

namespace FreqViewStates
{
enum Index
{
    Wait = 0,
    Move = 1,
    MoveOvertoneLimit = 2,
    MoveUndertoneLimit = 3,
    PlayFocus = 4,
    EnterDragSelect = 5,
    DragSelect = 6,
    ModifyDragSelect = 7,
    ResizeSlider = 8,
    RepositionSlider = 9,
    ZoomFrequencyRange = 10,
    ModifyFrequencyFilter = 11,
    FilterStrengthSlider = 12,
    EnterTranscribeTool = 13,
    TranscribeTool = 14,
    TraceSpectrum = 15,
    MoveCursor = 16,
    StateCount = 17
};

class FreqViewState : public GuiState
{
public:
    FreqViewState(FrequencyView* view, GuiControllerQt* controller);

    void enter() override {}
    void leave(int) override {}
    // Back to the wait state, then the hover test at the release point.
    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool leftButtonDoubleClick(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool timer(int timerId) override;
    bool wantsFineMove() override { return true; }

    RangedViewBase* rangedView() const;
    FrequencyView* view() const { return frequencyView; }
    int timeCoordinate(const QPoint& point) const;
    virtual void enterTranscribeTool();
    virtual bool isTranscribeTool() const { return false; }

protected:
    FrequencyView* frequencyView;
};

class FreqViewWaitState : public WaitStateTempl<FreqViewState>
{
public:
    using WaitStateTempl<FreqViewState>::WaitStateTempl;
    void enter() override;
    void leave(int) override;
    bool leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool mouseWheel(Qt::KeyboardModifiers modifiers, int delta, const QPoint& point) override;
    bool key(int keyCode, int count, Qt::KeyboardModifiers modifiers) override;
    bool mouseLeave() override;

private:
    // A press on a filter part: drags go to states 11 and 12, the buttons
    // delete the filter, switch the mode or the filter's enabled flag.
    bool pressOnFilter(const QPoint& point);
    bool edgeHover = false;
};

class FreqViewMoveState : public FreqViewState
{
public:
    using FreqViewState::FreqViewState;
    void enter() override;
    void leave(int) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;

protected:
    // Moves the grabbed line to the frequency under the point (snapping and
    // neighbour lines by the modifiers).
    void moveLineTo(Qt::KeyboardModifiers modifiers, const QPoint& point);
    double startFrequency = 0.0;
};

class MoveLimitState : public FreqViewState
{
public:
    MoveLimitState(bool overtone, FrequencyView* view, GuiControllerQt* controller);
    void enter() override;
    void leave(int) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    float getLimit() const { return limit; }

private:
    bool overtone;
    float limit = 0.0f;
};

class PlayFocusFrequency : public FreqViewState
{
public:
    using FreqViewState::FreqViewState;
    void enter() override;
    void leave(int) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;

private:
    void play(const SliderLineRef& line);
    // The tones playing and the tone group each was put in.
    ToneEntry held[2];
    int heldGroup[2] = {1, 1};
    SliderLineRef current;
};

class ResizeSliderState : public FreqViewState
{
public:
    using FreqViewState::FreqViewState;
    void enter() override;
    void leave(int) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
};

class RepositionSliderState : public FreqViewMoveState
{
public:
    using FreqViewMoveState::FreqViewMoveState;
    void enter() override;
    void leave(int) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    int getAxisMode() const { return axisMode; }

private:
    int axisMode = 0;
    int moveCount = 0;
    float startFundamental = 0.0f;
    double startCentre = 0.0;
};

// Wheel over a slider's frequency grip: zooms the spectrogram's frequency
// axis around that slider's fundamental; leaving the grip hands the move
// back to the wait state.
class ZoomFrequencyRangeState : public FreqViewState
{
public:
    using FreqViewState::FreqViewState;
    void enter() override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool mouseWheel(Qt::KeyboardModifiers modifiers, int delta, const QPoint& point) override;
    int getAnchorPixel() const { return anchorPixel; }

private:
    int anchorPixel = -1;
};

// Drags the selected filter's selected part (FrequencyFilterData::Part 1 to
// 5): an edge line moves the band with its width kept, an edge handle the
// edge alone (with Shift or Command both edges about the centre), the middle
// handle every band. The filters are re-applied after every move; the
// filter data's pressed flag is set while the state runs.
class ModifyFrequencyFilterState : public FreqViewState
{
public:
    using FreqViewState::FreqViewState;
    void enter() override;
    void leave(int) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;

private:
    double upperPixel = 0.0;
    double lowerPixel = 0.0;
    double widthPixels = 0.0;
    double centrePixel = 0.0;
    int lastPixel = 0;
};

// Sets the selected filter's strength from the pointer on the strength
// slider (clamped to its track, caught at strength 1.0 within the hover
// margin); the filters are re-applied after every change.
class FilterStrengthSliderState : public FreqViewState
{
public:
    using FreqViewState::FreqViewState;
    void enter() override;
    void leave(int) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;

private:
    void setStrengthAt(const QPoint& point);
};

class EnterTranscribeToolState : public FreqViewState
{
public:
    using FreqViewState::FreqViewState;
    void enter() override;
    bool leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool leftButtonUp(Qt::KeyboardModifiers, const QPoint&) override { return true; }
    bool leftButtonDoubleClick(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool rightButtonDown(Qt::KeyboardModifiers, const QPoint&) override { return true; }
    bool rightButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool key(int, int, Qt::KeyboardModifiers) override { return true; }
    bool isTranscribeTool() const override { return true; }
};

class TranscribeToolState : public DragSelectTempl<FreqViewState>
{
public:
    TranscribeToolState(FrequencyView* view, GuiControllerQt* controller);
    void enter() override;
    void leave(int) override;
    bool leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool leftButtonUp(Qt::KeyboardModifiers, const QPoint&) override { return true; }
    bool leftButtonDoubleClick(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool rightButtonDown(Qt::KeyboardModifiers, const QPoint&) override { return true; }
    bool rightButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool key(int, int, Qt::KeyboardModifiers) override { return true; }
    bool isTranscribeTool() const override { return true; }

private:
    void startNote();
};

class TraceSpectrumState : public FreqViewState
{
public:
    using FreqViewState::FreqViewState;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
};

using EnterDragSelectState = EnterDragSelectTempl<FreqViewState>;
using DragSelectState = DragSelectTempl<FreqViewState>;
// Dragging the cursor ("lockSelection2"). The release also puts the cursor
// at the release point: the wait state that takes the release over does not
// place it, so without this a click that never moved placed nothing.
class MoveCursorState : public MoveCursorTempl<FreqViewState>
{
public:
    using MoveCursorTempl<FreqViewState>::MoveCursorTempl;
    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override
    {
        RangedViewBase& view = *rangedView();
        view.moveCursorToPixel(modifiers, view.timeCoordinate(point), false);
        return MoveCursorTempl<FreqViewState>::leftButtonUp(modifiers, point);
    }
};

// Fills the controller's table (indices above) and enters the wait state.
void createStates(FrequencyView* view, GuiControllerQt& controller);
} // namespace FreqViewStates
