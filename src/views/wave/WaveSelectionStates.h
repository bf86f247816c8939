#pragma once
// The selection input states of the waveform views: pressed and not yet
// dragged, dragging a new selection or the nearer edge of the existing one
// (optionally scrolling the frequency views while the pointer stays near an
// end of the view), and dragging the cursor. They act through the view's
// operations (frame under a pixel, pointer readout, cursor placement, drag
// timer) and the engine facade, and return to the view's state 0 on a left
// release. GUI thread only.
#include "audio/FrameRange.h"
#include "input/GuiState.h"

class WaveViewBase;

namespace WaveSelectionStates
{
class WaveState : public GuiState
{
public:
    WaveState(GuiControllerQt* controller, WaveViewBase* view) : GuiState(controller), view(view) {}
    void enter() override {}
    void leave(int newStateIndex) override;
    // Back to state 0, which then takes the release.
    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;

protected:
    WaveViewBase* view;
};

// Pressed: a move of at least "minSelectionSizePx" (scaled) enters the
// target state, unless "lockSelection2" is on and Command is up; a release
// places the cursor (with handReleaseToWait, state 0 takes the release).
class EnterDragSelect : public WaveState
{
public:
    EnterDragSelect(GuiControllerQt* controller, WaveViewBase* view, int targetState, bool handReleaseToWait);
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;

private:
    int targetState;
    bool handReleaseToWait;
};

class DragSelect : public WaveState
{
public:
    // Steps and limits of the automatic scrolling, in pixels.
    static constexpr int edgeZone = 15;
    static constexpr int shortestScrollingAxis = 31;

    DragSelect(GuiControllerQt* controller, WaveViewBase* view, bool autoScroll, bool modifyExisting);
    void enter() override;
    void leave(int newStateIndex) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool timer(int timerId) override;

    int getAnchor() const { return anchor; }
    bool isAutoScrolling() const { return scrolling; }
    // One auto-scroll step of the selection.
    void scrollStep();

private:
    bool autoScroll;
    bool modifyExisting;
    int anchor = 0;
    FrameRange entrySelection;
    bool scrolling = false;
    bool scrollRight = false;
    int overshoot = 0;
};

class MoveCursor : public WaveState
{
public:
    using WaveState::WaveState;
    void enter() override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
};
} // namespace WaveSelectionStates
