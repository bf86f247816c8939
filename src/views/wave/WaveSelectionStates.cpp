/*
 * Turns presses, moves and releases into selection and cursor calls on the view and the engine.
 * EnterDragSelect holds a press until the pointer has moved far enough sideways, then switches to
 * its target state. DragSelect fixes one end of the range on entry and reselects as the pointer
 * moves, except near an end of the view, where the drag timer steps the other end along. A release
 * sets state 0 before its remaining work, so DragSelect's fields must keep their values past the
 * state change.
 */
#include "wave/WaveSelectionStates.h"

#include "analysis/FreqViewModelInput.h"
#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/TimeRulerModel.h"
#include "engine/ViewRange.h"
#include "input/GuiControllerQt.h"
#include "settings/VarnikGraphOptions.h"
#include "wave/WaveViewBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace WaveSelectionStates
{
namespace
{
TimeRulerModel* timeRulerOf(WaveViewBase* view)
{
    FileSession* s = view->getSession();
    return s ? s->getTimeRulerModel() : nullptr;
}

FrameRange currentSelection(WaveViewBase* view)
{
    TimeRulerModel* tm = timeRulerOf(view);
    return tm ? tm->getSelection() : FrameRange{};
}

void select(int a, int b, int scrollMode, int margin)
{
    if (AppEngine* e = WaveViewBase::engine())
        e->selectTimeRange(FrameRange{std::min(a, b), std::max(a, b)}, scrollMode, margin, true);
}
} // namespace

void WaveState::leave(int)
{
    view->selectionStateLeft();
}

bool WaveState::leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    controller->setState(0);
    // The current state is looked up again after the switch, so state 0 gets the release; the test
    // against this keeps a state from calling itself without end.
    if (GuiState* now = controller->current(); now && now != this)
        now->leftButtonUp(modifiers, point);
    return true;
}

EnterDragSelect::EnterDragSelect(GuiControllerQt* controller, WaveViewBase* view, int targetState,
                                 bool handReleaseToWait)
    : WaveState(controller, view), targetState(targetState), handReleaseToWait(handReleaseToWait)
{
}

bool EnterDragSelect::mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    view->trackCursor(point, false, false, true);
    const Options::VarnikGraphOptions* o = view->options();
    if (o && o->lockSelection2 && !(modifiers & Qt::ControlModifier))
        return true;
    const int minimum = CDPI::getInstance().scaleX(o ? o->minSelectionSizePx : 3);
    if (std::abs(point.x() - controller->anchor().x()) < minimum)
        return true;
    controller->setState(targetState);
    return true;
}

bool EnterDragSelect::leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    if (handReleaseToWait)
        return WaveState::leftButtonUp(modifiers, point);
    controller->setState(0);
    view->moveCursorToPixel(modifiers, point.x(), false);
    view->selectionReleased(point);
    return true;
}

DragSelect::DragSelect(GuiControllerQt* controller, WaveViewBase* view, bool autoScroll, bool modifyExisting)
    : WaveState(controller, view), autoScroll(autoScroll), modifyExisting(modifyExisting)
{
}

void DragSelect::enter()
{
    scrolling = false;
    view->pointerLeft();
    entrySelection = currentSelection(view);
    const int pressX = controller->anchor().x();
    if (!modifyExisting)
    {
        anchor = view->snappedFrameAt(pressX);
        return;
    }
    // With a selection of 100 to 500 and a press at 450, the start is 350 away and the end 50, so
    // 100 is kept as the anchor. A tie keeps the start.
    const int under = view->frameAt(pressX);
    const long toStart = std::labs(long(under) - entrySelection.start);
    const long toEnd = std::labs(long(under) - entrySelection.end);
    // The farther end stays: the drag moves the nearer one.
    anchor = toEnd > toStart ? entrySelection.end : entrySelection.start;
}

void DragSelect::leave(int newStateIndex)
{
    view->stopDragTimer();
    scrolling = false;
    WaveState::leave(newStateIndex);
}

bool DragSelect::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    const int length = view->getPixelWidth();
    const int t = point.x();
    const FreqViewModelInput* input = view->getInput();
    if (autoScroll && length >= shortestScrollingAxis && input)
    {
        const bool left = t <= edgeZone - 1 && input->servedColumns.start >= 16;
        const bool right = !left && t > length - edgeZone && input->servedColumns.end < input->totalColumns() - 15;
        if (left || right)
        {
            scrollRight = right;
            // Both cases give a negative depth: at a width of 800, t = 790 gives 785 - 790 = -5,
            // and t = 5 gives -10. scrollStep takes the absolute value.
            overshoot = right ? length - edgeZone - t : t - edgeZone;
            // Started once per stay in the edge zone; further moves there only update the depth
            // and side, and the selection is left to the timer.
            if (!scrolling)
                view->startDragTimer();
            scrolling = true;
            return true;
        }
    }
    scrolling = false;
    view->trackCursor(point, false, false, false);
    select(anchor, view->snappedFrameAt(t), 0, 0);
    return true;
}

void DragSelect::scrollStep()
{
    const ViewRange* range = view->viewRange();
    if (!range)
        return;
    int d = std::abs(overshoot);
    if (d >= 16 && d <= 99)
        d = 15;
    const double fpp = range->getFramesPerPixel();
    // Half the depth in frames: 10 pixels at 100 frames per pixel give 500. Fractions are cut off,
    // so 1 pixel at 1 frame per pixel gives 0 and moves nothing.
    const int step = std::abs(int(std::trunc(d * fpp)) / 2);
    const int margin = int(std::lrint(fpp * 15.0 + 1e-11));
    const int w = view->frameAt(controller->lastPoint().x());
    FrameRange r = currentSelection(view);
    int mode;
    // The anchor stays, so the end on the pointer's side of it moves. The mode is 1 or -1 when
    // scrolling right and 2 or -2 when scrolling left, negative when the start moves.
    if (scrollRight)
    {
        if (anchor > w)
        {
            r.start += step;
            mode = -1;
        }
        else
        {
            r.end += step;
            mode = 1;
        }
    }
    else if (anchor < w)
    {
        r.end -= step;
        mode = 2;
    }
    else
    {
        r.start -= step;
        mode = -2;
    }
    if (AppEngine* e = WaveViewBase::engine())
        e->selectTimeRange(FrameRange{std::min(r.start, r.end), std::max(r.start, r.end)}, mode, margin, true);
}

bool DragSelect::timer(int)
{
    // A pointer that moves back out of the edge zone only clears the flag; the timer itself is
    // stopped here, at its next tick.
    if (scrolling)
        scrollStep();
    else
        view->stopDragTimer();
    return true;
}

bool DragSelect::leftButtonUp(Qt::KeyboardModifiers, const QPoint& point)
{
    controller->setState(0);
    const FrameRange selection = currentSelection(view);
    // When the drag changed nothing, the cursor goes to the snapped frame under the pointer,
    // otherwise to the start of the new selection.
    int frame = selection == entrySelection ? view->snappedFrameAt(point.x()) : selection.start;
    frame = std::max(0, frame);
    const TimeRulerModel* tm = timeRulerOf(view);
    // A frame past the visible end leaves the cursor alone and skips selectionFinished; without a
    // ruler model there is no such limit.
    if (!(tm && frame > tm->getVisibleRange().end))
        if (AppEngine* e = WaveViewBase::engine())
        {
            e->setCursorFrame(frame, false, true);
            e->selectionFinished();
        }
    view->selectionReleased(point);
    return true;
}

void MoveCursor::enter()
{
    view->trackCursor(controller->anchor(), true, true, true);
}

bool MoveCursor::mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    view->trackCursor(point, true, true, true);
    view->moveCursorToPixel(modifiers, point.x(), false);
    return true;
}
} // namespace WaveSelectionStates
