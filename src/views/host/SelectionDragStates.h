#pragma once
// The input states with which every view that shows time (the frequency
// views, the waveform, the time ruler) selects a time range and moves the
// cursor, written once over a view family's state base S and instantiated
// per family.
//
// S derives from GuiState (it has the protected `controller`), is
// constructible from the arguments the templates pass on, and answers its
// view as `RangedViewBase* rangedView() const`; state 0 of the family is its
// wait state. Everything the drags need of the view (time coordinate, time
// model, cursor tracking, the drag timer) goes through RangedViewBase, so a
// family plugs in its own time mapping by overriding those operations.
//
// Automatic scrolling: while the pointer stays in the 15-px zone at either
// end of a time axis of 31 px or more, and there is room to scroll, the
// 25 ms drag timer moves the selection's moving end. The overshoot counts
// from the zone boundary: a pointer 10 px beyond it scrolls by half of 10
// pixels' worth of frames per tick; from 16 to 99 px it counts as 15.
//
// GUI thread only.
#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/TimeRulerModel.h"
#include "host/RangedViewBase.h"
#include "input/GuiControllerQt.h"
#include "input/GuiState.h"
#include "settings/VarnikGraphOptions.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace SelectionDrag
{
constexpr int edgeZone = 15;
constexpr int minimumScrollLength = 31;
constexpr int scrollMarginPixels = 15;

inline AppEngine* engine()
{
    AppEngine* e = AppEngine::instance();
    return e && e->hasImplementation() ? e : nullptr;
}

inline const Options::VarnikGraphOptions* options()
{
    AppEngine* e = engine();
    return e ? &e->getOptions() : nullptr;
}

inline bool lockSelection()
{
    const Options::VarnikGraphOptions* o = options();
    return o && o->lockSelection2;
}

inline FrameRange currentSelection(const RangedViewBase& view)
{
    FileSession* session = view.getSession();
    return session ? session->getTimeRulerModel()->getSelection() : FrameRange{0, 0};
}

// The controller's press point, moved by the view when it wants to.
inline void adjustPress(RangedViewBase& view, GuiControllerQt& controller)
{
    const QPoint press = controller.anchor();
    const QPoint adjusted = view.adjustPressPoint(press);
    if (adjusted != press)
        controller.setMousePos(adjusted);
}

// The scroll step of an overshoot (negative pixels beyond the zone).
inline int scrollStepFrames(int overshoot, double framesPerPixel)
{
    int d = std::abs(overshoot);
    if (d >= 16 && d <= 99)
        d = 15;
    return std::abs(int(d * framesPerPixel) / 2);
}
} // namespace SelectionDrag

// Base of a family's wait state: always the true pointer position.
template <class S>
class WaitStateTempl : public S
{
public:
    using S::S;
    bool wantsFineMove() override { return false; }
};

// A press in the data area that is not yet a selection: the drag state
// follows once the pointer has moved "minSelectionSizePx" (scaled) along
// time; a release before that places the cursor.
template <class S>
class EnterDragSelectTempl : public S
{
public:
    template <class... A>
    explicit EnterDragSelectTempl(int targetState, A&&... args) : S(std::forward<A>(args)...), targetState(targetState)
    {
    }

    void enter() override { SelectionDrag::adjustPress(*this->rangedView(), *this->controller); }
    void leave(int) override {}

    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override
    {
        RangedViewBase& view = *this->rangedView();
        const Options::VarnikGraphOptions* o = SelectionDrag::options();
        const double minimum = CDPI::getInstance().scaleX(double(o ? o->minSelectionSizePx : 3));
        view.cursorMoved(point, false, false, true);
        if (SelectionDrag::lockSelection() && !(modifiers & Qt::ControlModifier))
            return true;
        const int distance = std::abs(view.timeCoordinate(point) - view.timeCoordinate(this->controller->anchor()));
        if (distance < minimum)
            return true;
        this->controller->setState(targetState);
        return true;
    }

    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override
    {
        RangedViewBase& view = *this->rangedView();
        this->controller->setState(0);
        view.moveCursorToPixel(modifiers, view.timeCoordinate(point), false);
        return true;
    }

private:
    int targetState;
};

// Dragging a selection: a new one from the press point, or (modify) the
// nearer end of the existing one. With automatic scrolling the edge zones
// scroll; with end-on-release a release ends the drag in state 0 and puts
// the cursor at the selection's start (at the release point when nothing
// was dragged).
template <class S>
class DragSelectTempl : public S
{
public:
    template <class... A>
    DragSelectTempl(bool autoScroll, bool modifyExisting, bool endOnRelease, A&&... args)
        : S(std::forward<A>(args)...), autoScroll(autoScroll), modifyExisting(modifyExisting),
          endOnRelease(endOnRelease)
    {
    }

    void enter() override { beginDrag(); }

    void leave(int) override
    {
        RangedViewBase& view = *this->rangedView();
        view.setInteractionMode(1);
        view.stopInputTimer();
    }

    bool mouseMove(Qt::KeyboardModifiers, const QPoint& point) override
    {
        dragTo(point);
        return true;
    }

    bool timer(int timerId) override
    {
        if (!autoScrolling)
        {
            this->rangedView()->stopInputTimer();
            return S::timer(timerId);
        }
        scrollStep();
        return true;
    }

    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override
    {
        if (!endOnRelease)
            return true;
        RangedViewBase& view = *this->rangedView();
        this->controller->setState(0);
        const FrameRange selection = SelectionDrag::currentSelection(view);
        int frame = selection.start;
        if (selection == remembered)
            frame = view.snappedFrame(view.timeCoordinate(point));
        if (frame < 0)
            frame = 0;
        FileSession* session = view.getSession();
        if (session && frame > session->getFrameCount())
            return true;
        view.setScrollTarget(0, frame);
        RangedViewBase::setEngineCursor(frame, false);
        if (AppEngine* e = SelectionDrag::engine())
            e->selectionFinished();
        (void)modifiers;
        return true;
    }

    int getAnchor() const { return anchor; }
    bool isAutoScrolling() const { return autoScrolling; }
    bool scrollsRight() const { return scrollRight; }
    int getOvershoot() const { return overshoot; }

protected:
    // A new drag from the controller's press point.
    void beginDrag()
    {
        RangedViewBase& view = *this->rangedView();
        autoScrolling = false;
        view.pointerLeft();
        remembered = SelectionDrag::currentSelection(view);
        const int pressPixel = view.timeCoordinate(this->controller->anchor());
        if (modifyExisting)
        {
            const int pressed = view.pixelToFrameRounded(pressPixel);
            anchor = std::abs(remembered.start - pressed) >= std::abs(remembered.end - pressed) ? remembered.start
                                                                                                : remembered.end;
        }
        else
        {
            anchor = view.snappedFrame(pressPixel);
        }
    }

    void dragTo(const QPoint& point)
    {
        RangedViewBase& view = *this->rangedView();
        const int length = view.timeAxisLength();
        const int t = view.timeCoordinate(point);
        if (autoScroll && length >= SelectionDrag::minimumScrollLength)
        {
            bool scroll = false;
            if (t <= SelectionDrag::edgeZone - 1 && view.firstVisibleColumn() >= 16)
            {
                scroll = true;
                scrollRight = false;
                overshoot = t - SelectionDrag::edgeZone;
            }
            else if (t > length - SelectionDrag::edgeZone && view.lastVisibleColumn() < view.columnCount() - 15)
            {
                scroll = true;
                scrollRight = true;
                overshoot = length - SelectionDrag::edgeZone - t;
            }
            if (scroll)
            {
                if (!autoScrolling)
                    view.startInputTimer();
                autoScrolling = true;
                return;
            }
        }
        autoScrolling = false;
        const QPoint adjusted = view.adjustPressPoint(point);
        if (view.usesHoverCursor())
            view.setInteractionMode(4);
        view.cursorMoved(adjusted, false, false, false);
        const int frame = view.snappedFrame(view.timeCoordinate(adjusted));
        if (AppEngine* e = SelectionDrag::engine())
            e->selectTimeRange(FrameRange{std::min(anchor, frame), std::max(anchor, frame)}, 0, 0, true);
    }

    void scrollStep()
    {
        RangedViewBase& view = *this->rangedView();
        AppEngine* e = SelectionDrag::engine();
        if (!e)
            return;
        const double fpp = view.framesPerPixel();
        const int step = SelectionDrag::scrollStepFrames(overshoot, fpp);
        const int margin = int(std::lrint(fpp * SelectionDrag::scrollMarginPixels + 1e-11));
        const int w = view.pixelToFrameRounded(view.timeCoordinate(this->controller->lastPoint()));
        FrameRange range = SelectionDrag::currentSelection(view);
        int mode = 0;
        if (scrollRight)
        {
            if (anchor > w)
            {
                range.start += step;
                mode = -1;
            }
            else
            {
                range.end += step;
                mode = 1;
            }
        }
        else if (anchor < w)
        {
            range.end -= step;
            mode = 2;
        }
        else
        {
            range.start -= step;
            mode = -2;
        }
        e->selectTimeRange(range, mode, margin, true);
    }

    int anchor = 0;
    FrameRange remembered{0, 0};

private:
    bool autoScroll;
    bool modifyExisting;
    bool endOnRelease;
    bool autoScrolling = false;
    bool scrollRight = false;
    int overshoot = 0;
};

// Dragging the cursor instead of selecting ("lockSelection2"): every move
// puts the cursor under the pointer and keeps the selection.
template <class S>
class MoveCursorTempl : public S
{
public:
    using S::S;

    void enter() override
    {
        RangedViewBase& view = *this->rangedView();
        SelectionDrag::adjustPress(view, *this->controller);
        view.cursorMoved(this->controller->anchor(), true, true, true);
    }

    void leave(int) override { this->rangedView()->clearHover(); }

    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override
    {
        RangedViewBase& view = *this->rangedView();
        view.cursorMoved(point, true, true, true);
        view.moveCursorToPixel(modifiers, view.timeCoordinate(point), false);
        return true;
    }

    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override
    {
        this->controller->setState(0);
        if (GuiState* now = this->controller->current())
            if (now != this)
                return now->leftButtonUp(modifiers, point);
        return true;
    }
};
