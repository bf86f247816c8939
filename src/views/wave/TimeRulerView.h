#pragma once
// The time ruler of an analysis window (cell 4): the waveform of the time
// ruler's range (normally the whole file) with the range slider that marks
// what the frequency views show. Dragging the slider's middle scrolls the
// frequency views, dragging an edge changes their range (an edge dragged
// across the other swaps them; at least one column of frames stays), clicks
// place the cursor and drags select without scrolling. Temporal overtone
// sliders show their time spans. While the slider is dragged the time ruler's
// hold flag keeps the update manager from refitting the ruler.
//
// Registered with the session's update manager and the engine's marker list
// for its lifetime. GUI thread only.
#include "drawing/FileMarkerLines.h"
#include "engine/FileMarkerListener.h"
#include "engine/TimeRulerListener.h"
#include "host/SelectionDragStates.h"
#include "input/GuiState.h"
#include "wave/WaveViewBase.h"

class TimeRulerEventManager;
class TimeRulerModel;
class TimeRulerView;

namespace TimeRulerViewStates
{
// Leaving restores the normal cursor; a release returns to state 0 and
// updates the pointer shape at the release point (the wait state does that
// on entering too, after the selection drags).
class TimeRulerState : public GuiState
{
public:
    TimeRulerState(GuiControllerQt* controller, TimeRulerView* ruler);
    void enter() override {}
    void leave(int newStateIndex) override;
    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    RangedViewBase* rangedView() const;

protected:
    TimeRulerView* ruler;
};

class TRWaitState : public WaitStateTempl<TimeRulerState>
{
public:
    using WaitStateTempl<TimeRulerState>::WaitStateTempl;
    void enter() override;
    void leave(int newStateIndex) override;
    bool leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool rightButtonUp(Qt::KeyboardModifiers, const QPoint&) override { return true; }
    bool key(int, int, Qt::KeyboardModifiers) override { return true; }
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool mouseWheel(Qt::KeyboardModifiers modifiers, int delta, const QPoint& point) override;
    bool mouseLeave() override;
};

// Shared by the move and the two resize states: the hold flag is cleared,
// the frequency views follow the cursor again (or stay frozen when the
// cursor ran ahead of them while the engine allows no jump) and the ruler
// refits.
class TRSliderState : public TimeRulerState
{
public:
    using TimeRulerState::TimeRulerState;
    void leave(int newStateIndex) override;
};

class TRMoveState : public TRSliderState
{
public:
    using TRSliderState::TRSliderState;
    void enter() override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;

private:
    int grabOffset = 0;
};

class ResizeEdgeState : public TRSliderState
{
public:
    ResizeEdgeState(GuiControllerQt* controller, TimeRulerView* ruler, bool leftEdge);
    void enter() override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;

private:
    bool leftEdge;
    int remembered = 0;
};
// Pressed: a release hands over to the wait state, which places the cursor
// with the animation and updates the pointer shape.
class EnterDragSelect : public EnterDragSelectTempl<TimeRulerState>
{
public:
    using EnterDragSelectTempl<TimeRulerState>::EnterDragSelectTempl;
    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
};
using DragSelect = DragSelectTempl<TimeRulerState>;
using MoveCursor = MoveCursorTempl<TimeRulerState>;
} // namespace TimeRulerViewStates

class TimeRulerView : public WaveViewBase, public TimeRulerListener, public FileMarkerListener
{
    Q_OBJECT

public:
    enum State
    {
        waitState = 0,
        moveState = 1,
        resizeLeftState = 2,
        resizeRightState = 3,
        // 4: a centre resize that no input of the ruler enters; left empty.
        enterDragSelectState = 5,
        dragSelectState = 6,
        modifyDragSelectState = 7,
        moveCursorState = 8
    };
    static constexpr int contextMenuKind = 11;

    // What a point hits of the slider.
    enum SliderHit
    {
        NoHit = 0,
        LeftEdge = 1,
        RightEdge = 2,
        MiddleBand = 3
    };

    TimeRulerView(FileSession* session, MultiOpenGLWindow* parent, int id);
    ~TimeRulerView() override;

    void updateGeometry() override;
    void updateCursorAndSelection() override;
    bool acceptsTimeInput() const override { return true; }
    void paintWithDeviceContext(int x0, int x1) override;
    int viewKind() const override { return contextMenuKind; }
    SelectionStates selectionStates() const override { return {enterDragSelectState, modifyDragSelectState}; }
    int highlightStart() const override { return rangeStartPixel; }
    int highlightEnd() const override { return rangeEndPixel; }

    // TimeRulerListener
    void rangeChanged() override;
    void refresh() override { update(); }
    void cursorMoved(int pixel, int frame) override;
    // The file's markers across the ruler while the window shows markers on
    // the timeline: lines at their frames with a flag and the name at the top.
    bool wantsPaintOver() const override { return true; }
    void paintOver(QPainter* painter) override;
    std::vector<FileMarkerLine> fileMarkerLinesOfView() const;
    // FileMarkerListener
    void fileMarkersChanged(const FileMarkerData*) override { markersChanged(); }
    void singleMarkerChanged(const FileMarker*) override { markersChanged(); }
    void singleMarkerSelected(const FileMarker*) override { markersChanged(); }

    SliderHit hitSlider(const QPoint& point) const;
    void updatePointerShape(const QPoint& point);
    // The display mode shows a time range (all but spectrum-only).
    bool timeDisplay() const;

    TimeRulerModel* getTimeRulerModel() const { return timeRulerModel; }
    TimeRulerEventManager* getEventManager() const { return eventManager; }
    // The slider's rectangle as last laid out (left, top, right, bottom).
    int sliderLeft() const { return sliderRect[0]; }
    int sliderRight() const { return sliderRect[2]; }
    int sliderTop() const { return sliderRect[1]; }
    int sliderBottom() const { return sliderRect[3]; }
    int getSliderWidth() const { return sliderWidth; }
    int getSliderOffset() const { return sliderOffset; }
    bool hasGrabbedMarker() const { return grabbed; }
    void setGrabbedMarker(bool on) { grabbed = on; }
    // Frames drawn by the last overtone-slider pass (indices produced).
    int getSliderPassIndices() const { return sliderPassIndices; }

private:
    void markersChanged();

    TimeRulerModel* timeRulerModel;
    TimeRulerEventManager* eventManager;
    int sliderWidth = 0;
    int sliderOffset = 0;
    FrameRange lastVisibleFrames;
    bool grabbed = false;
    int rangeStartPixel = -1;
    int rangeEndPixel = -1;
    int sliderRect[4] = {0, 0, 0, 0};
    int sliderPassIndices = 0;
};
