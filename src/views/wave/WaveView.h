#pragma once
// The waveform strip of an analysis window (cell 45): the same time range as
// the frequency views, followed through the update manager's wave-range
// notices; the pointer is shared with the session's other views. In the
// not-symmetric dB layout the mouse lines snap to the loudest column within
// 5 pixels. Registered with the session's update manager and cursor list for
// its lifetime. GUI thread only.
#include "engine/UICursorListener.h"
#include "engine/WaveViewRangeListener.h"
#include "host/SelectionDragStates.h"
#include "input/GuiState.h"
#include "wave/WaveViewBase.h"

class TimeRulerEventManager;

namespace WaveViewStates
{
// Base of the waveform's states: a left release returns to state 0, which
// then takes the release.
class WaveViewState : public GuiState
{
public:
    WaveViewState(GuiControllerQt* controller, WaveViewBase* view) : GuiState(controller), view(view) {}
    void enter() override {}
    void leave(int) override {}
    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    RangedViewBase* rangedView() const { return view; }

protected:
    WaveViewBase* view;
};

// State 0: hover readout, wheel zoom, and what a press starts.
class WaveViewWaitState : public WaitStateTempl<WaveViewState>
{
public:
    using WaitStateTempl<WaveViewState>::WaitStateTempl;
    bool leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool leftButtonDoubleClick(Qt::KeyboardModifiers, const QPoint&) override { return true; }
    bool rightButtonUp(Qt::KeyboardModifiers, const QPoint&) override { return true; }
    bool key(int, int, Qt::KeyboardModifiers) override { return true; }
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool mouseWheel(Qt::KeyboardModifiers modifiers, int delta, const QPoint& point) override;
    bool mouseLeave() override;
};
using EnterDragSelect = EnterDragSelectTempl<WaveViewState>;
using DragSelect = DragSelectTempl<WaveViewState>;
using MoveCursor = MoveCursorTempl<WaveViewState>;
} // namespace WaveViewStates

class WaveView : public WaveViewBase, public WaveViewRangeListener, public UICursorListener
{
    Q_OBJECT

public:
    static constexpr int waitState = 0;
    static constexpr int enterDragSelectState = 1;
    static constexpr int dragSelectState = 2;
    static constexpr int modifyDragSelectState = 3;
    static constexpr int moveCursorState = 4;
    static constexpr int contextMenuKind = 10;

    WaveView(FileSession* session, MultiOpenGLWindow* parent, int id);
    ~WaveView() override;

    void customUIChanged() override;
    bool acceptsTimeInput() const override;
    int viewKind() const override { return contextMenuKind; }
    SelectionStates selectionStates() const override { return {enterDragSelectState, modifyDragSelectState}; }
    void notifyUICursor() override;
    // Whether the window layout shows the waveform.
    bool visibilityQuery() const;

    // WaveViewRangeListener
    void rangeChanged(double startSeconds, double endSeconds) override;
    void refresh() override { update(); }
    void cursorTimeChanged(double seconds) override;
    // UICursorListener
    void uiCursorMoved(int flags, int pixel, double value, double level) override;
    // The pointer left this view: the session's other views hear of it.
    void notifyPointerLeft();

private:
    TimeRulerEventManager* manager() const;
};
