/*
 * Turns pointer, wheel and timer input on a scale into hover feedback, zooming, panning and ruler
 * drags. A press in a waiting state switches the controller to a moving state, and the release
 * goes back to the waiting one. The states share what they know through the scale: its dragging
 * flag, auto-scroll timer and dragged ruler live there, and the moving states reset them in leave,
 * however the drag ends.
 */
#include "scales/ScaleWindowStates.h"

#include "input/CursorManager.h"
#include "input/GuiControllerQt.h"
#include "scales/ScaleWindow.h"
#include "settings/StatusbarHost.h"
#include "settings/VarnikGraphOptions.h"
#include "engine/FileSession.h"
#include "sliders/Line.h"
#include "sliders/RulerData.h"

namespace ScaleWindowStates
{
namespace
{
bool hoverCursorOptionOn(ScaleWindow* scale)
{
    // A scale without a session, or a session without options, counts as having the option off.
    FileSession* session = scale->getSession();
    Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    return options && options->enableHoverCursor;
}
} // namespace

SWWaitState::SWWaitState(GuiControllerQt* controller, ScaleWindow* scale) : GuiState(controller), scale(scale) {}

void SWWaitState::leave(int)
{
    // Runs on every change of state, so a drag starts with no hover cursor left behind.
    scale->clearCursor();
}

bool SWWaitState::leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    if (scale->canDrag(modifiers, point))
        controller->setState(ScaleWindow::moveStateIndex);
    return true;
}

bool SWWaitState::leftButtonUp(Qt::KeyboardModifiers, const QPoint&)
{
    // The index comes from the scale because a scale may wait in a derived state instead of this
    // one.
    controller->setState(scale->homeStateIndex);
    return true;
}

bool SWWaitState::mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    const int along = scale->isHorizontal() ? point.x() : point.y();
    if (!(along > scale->axisExtentStart() && along < scale->axisExtentEnd()))
        return false;
    // The value has to be tracked before the cursor is set: a time scale, for one, ignores the
    // point given to setCursorPosition and uses the tracked time.
    scale->trackValueAt(point);
    if (scale->canDrag(modifiers, point))
        CursorManager::setCursor(scale->isHorizontal() ? CursorManager::OpenHand : CursorManager::OpenHand2);
    if (!scale->hoverCursorNeedsOption() || hoverCursorOptionOn(scale))
    {
        if (StatusbarHost* host = StatusbarHost::instance())
            host->updateStatus(scale);
        scale->setCursorPosition(point);
        scale->notifyCursorMoved();
    }
    scale->onHover();
    return true;
}

bool SWWaitState::mouseWheel(Qt::KeyboardModifiers modifiers, int delta, const QPoint&)
{
    // The zoom position is the controller's last pointer position, not the point passed with the
    // wheel event.
    const QPoint at = controller->lastPoint();
    const QRect local = scale->localRect();
    const int along = scale->isHorizontal() ? at.x() : at.y();
    const bool inside = scale->isHorizontal() ? along > scale->axisStart && along < local.right()
                                              : along > local.top() && along < scale->verticalAxisEnd();
    if (!inside)
        return false;
    scale->wheelZoom(modifiers, delta, along);
    return true;
}

bool SWWaitState::mouseLeave()
{
    scale->clearCursor();
    scale->notifyCursorLeft();
    if (StatusbarHost* host = StatusbarHost::instance())
        host->clearStatus(false);
    return true;
}

SWMoveState::SWMoveState(GuiControllerQt* controller, ScaleWindow* scale, int homeStateIndex)
    : GuiState(controller), scale(scale), homeStateIndex(homeStateIndex)
{
}

void SWMoveState::enter()
{
    CursorManager::setCursor(scale->isHorizontal() ? CursorManager::ClosedHand : CursorManager::ClosedHand2);
    autoScrolling = false;
    // Each later dragTo measures against this value, until a drag that resumes after
    // auto-scrolling takes a new one.
    anchorValue = scale->getDragAnchorValue();
    scale->dragging = true;
    scale->beginDrag(anchorValue);
}

void SWMoveState::leave(int)
{
    // The timer lives in the scale, not in this state, so it would keep ticking after the drag if
    // it were not stopped here.
    scale->autoScrollTimer.stop();
    autoScrolling = false;
    scale->dragging = false;
}

bool SWMoveState::mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    const QRect local = scale->localRect();
    const bool horizontal = scale->isHorizontal();
    const int a = horizontal ? scale->axisStart : local.top();
    const int b = horizontal ? local.right() : scale->verticalAxisEnd();
    const int u = horizontal ? point.x() : point.y();
    const int band = ScaleWindow::autoScrollBand;
    // Plain dragging happens only between the two end bands. With an axis from 40 to 400 and a
    // band of 10, positions 51 to 389 drag, while 50 and below or 390 and above scroll.
    if (u > a + band && u < b - band)
    {
        if (autoScrolling)
        {
            // Re-anchor at the edge where scrolling ran, so the value under
            // the pointer does not jump when the drag resumes.
            const QPoint edge = atStartSide ? QPoint(scale->axisStart, local.top())
                                            : QPoint(local.right(), scale->verticalAxisEnd());
            controller->setMousePos(edge);
            anchorValue = scale->getDragAnchorValue();
        }
        autoScrolling = false;
        scale->dragTo(modifiers, u, anchorValue);
        return true;
    }
    if (scale->canAutoScroll())
    {
        atStartSide = u <= a + band;
        // Positive at the start side, negative at the end side, zero on the border of the band. In
        // the same example position 45 gives 50 - 45 = 5 and position 395 gives 390 - 395 = -5.
        distance = atStartSide ? (a + band) - u : (b - band) - u;
        // Started only on entering a band; a restart on each move would put off the tick for as
        // long as the pointer keeps moving.
        if (!autoScrolling)
            scale->autoScrollTimer.start(ScaleWindow::autoScrollMilliseconds, scale);
        autoScrolling = true;
    }
    return true;
}

bool SWMoveState::leftButtonUp(Qt::KeyboardModifiers, const QPoint&)
{
    controller->setState(homeStateIndex);
    return true;
}

bool SWMoveState::timer(int timerId)
{
    if (timerId != scale->autoScrollTimer.timerId())
        return false;
    // Back between the bands, mouseMove only clears the flag; the next tick finds it cleared and
    // stops the timer.
    if (autoScrolling)
        scale->autoScroll(distance);
    else
        scale->autoScrollTimer.stop();
    return true;
}

namespace
{
int alongAxis(const ScaleWindow* scale, const QPoint& point)
{
    return scale->isHorizontal() ? point.x() : point.y();
}

bool insideAxis(const ScaleWindow* scale, const QPoint& point)
{
    const int u = alongAxis(scale, point);
    return u > scale->axisExtentStart() && u < scale->axisExtentEnd();
}

void setRulerCursor(const ScaleWindow* scale)
{
    CursorManager::setCursor(scale->isHorizontal() ? CursorManager::SizeHorizontal : CursorManager::SizeVertical);
}

Line* rulerAt(const ScaleWindow* scale, const QPoint& point)
{
    // The result points into the rulers container itself, so it holds only until that container is
    // sorted or an element is inserted or erased.
    RulerData* rulers = scale->draggableRulers();
    return rulers ? rulers->findNearest(alongAxis(scale, point), scale->getRulerAxisIndex()).first : nullptr;
}
} // namespace

// The base class keeps its scale pointer private, hence the second copy here.
RulerWaitState::RulerWaitState(GuiControllerQt* controller, ScaleWindow* scale, int moveRulerStateIndex)
    : SWWaitState(controller, scale), scale(scale), moveRulerStateIndex(moveRulerStateIndex)
{
}

bool RulerWaitState::mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    if (insideAxis(scale, point) && rulerAt(scale, point))
    {
        setRulerCursor(scale);
        return true;
    }
    return SWWaitState::mouseMove(modifiers, point);
}

bool RulerWaitState::leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    if (Line* ruler = rulerAt(scale, point))
    {
        // Set before the switch, since the moving state finds its ruler only through this field.
        scale->draggedRuler = ruler;
        controller->setState(moveRulerStateIndex);
        return true;
    }
    return SWWaitState::leftButtonDown(modifiers, point);
}

RulerMoveState::RulerMoveState(GuiControllerQt* controller, ScaleWindow* scale) : GuiState(controller), scale(scale)
{
}

void RulerMoveState::enter()
{
    setRulerCursor(scale);
    // A press released without a move therefore keeps the ruler.
    removeOnRelease = false;
}

void RulerMoveState::leave(int)
{
    RulerData* rulers = scale->draggableRulers();
    Line* dragged = scale->draggedRuler;
    if (rulers && dragged)
    {
        if (removeOnRelease)
        {
            // Cleared before the erase, so that it is not left pointing at a removed element.
            if (rulers->movingRuler == dragged)
                rulers->movingRuler = nullptr;
            // The pointer difference is the index: for the third ruler it is 2.
            rulers->rulers.erase(rulers->rulers.begin() + (dragged - rulers->rulers.data()));
        }
        else
            rulers->sort();
    }
    // Erasing or sorting may have put another ruler at this address, so the pointer must not be
    // kept.
    scale->draggedRuler = nullptr;
    scale->rulerDragDone();
}

bool RulerMoveState::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    if (!scale->draggedRuler)
        return true;
    // Decided anew on each move, so bringing the ruler back onto the axis before the release keeps
    // it.
    removeOnRelease = !insideAxis(scale, point);
    scale->moveRuler(*scale->draggedRuler, point);
    return true;
}

bool RulerMoveState::leftButtonUp(Qt::KeyboardModifiers, const QPoint&)
{
    controller->setState(scale->homeStateIndex);
    return true;
}
} // namespace ScaleWindowStates
