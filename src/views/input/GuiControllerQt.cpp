/*
 * Turns Qt events into calls on the current state and keeps the two points that drags are measured
 * with. A press sets both the anchor and the last reported point; moves update the last point and,
 * when a fine move begins, the anchor too. States switch modes by calling setState from inside
 * their handlers, so the members are updated before a state is called. The state's answer becomes
 * the filter's result, and true stops Qt from delivering the event further when the controller is
 * installed as a filter.
 */
#include "input/GuiControllerQt.h"

#include "input/GuiState.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

GuiControllerQt::GuiControllerQt(bool forwardTimerToWatched) : forwardTimerToWatched(forwardTimerToWatched)
{
}

GuiControllerQt::~GuiControllerQt()
{
    // The current state gets no leave call on destruction.
    currentState = nullptr;
    for (GuiState* state : states)
        delete state;
    states.clear();
}

bool GuiControllerQt::addState(int index, GuiState* state)
{
    if (index < 0 || !state)
        return false;
    // Gaps are filled with null: adding index 2 to an empty table gives three entries, and
    // setState refuses 0 and 1 until they are filled.
    if (static_cast<std::size_t>(index) >= states.size())
        states.resize(static_cast<std::size_t>(index) + 1, nullptr);
    if (states[static_cast<std::size_t>(index)])
        return false;
    states[static_cast<std::size_t>(index)] = state;
    return true;
}

bool GuiControllerQt::setState(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= states.size())
        return false;
    GuiState* next = states[static_cast<std::size_t>(index)];
    if (!next || next == currentState)
        return false;
    // During leave the old state is still current; during enter the new one already is, so enter
    // sees itself through current().
    if (currentState)
        currentState->leave(index);
    currentState = next;
    next->enter();
    return true;
}

int GuiControllerQt::currentIndex() const
{
    const auto found = std::find(states.begin(), states.end(), currentState);
    // With no current state the search could match a null gap, so the pointer is tested as well.
    return currentState && found != states.end() ? int(found - states.begin()) : -1;
}

void GuiControllerQt::setMousePos(const QPoint& point)
{
    anchorPoint = point;
    lastReported = point;
}

void GuiControllerQt::forwardTimerEvent(QTimerEvent* event)
{
    if (event && currentState)
        currentState->timer(event->timerId());
}

QPoint GuiControllerQt::roundPosition(const QPointF& position)
{
    // floor keeps the rounding uniform across zero: -0.7 becomes -1, where a plain cast of x + 0.5
    // would give 0.
    return QPoint(int(std::floor(position.x() + 0.5)), int(std::floor(position.y() + 0.5)));
}

bool GuiControllerQt::eventFilter(QObject* watched, QEvent* event)
{
    // Set before dispatch so that handlers can read details through currentEvent.
    dispatching = event;
    switch (event->type())
    {
    case QEvent::Timer:
        // A timer event the watched object does not consume still goes to the state.
        if (forwardTimerToWatched && watched && watched->event(event))
            return true;
        return currentState && currentState->timer(static_cast<QTimerEvent*>(event)->timerId());
    case QEvent::MouseButtonPress:
    {
        if (!currentState)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint p = roundPosition(mouse->localPos());
        anchorPoint = p;
        lastReported = p;
        switch (mouse->button())
        {
        case Qt::LeftButton: return currentState->leftButtonDown(mouse->modifiers(), p);
        case Qt::RightButton: return currentState->rightButtonDown(mouse->modifiers(), p);
        case Qt::MiddleButton: return currentState->middleButtonDown(mouse->modifiers(), p);
        default: return false;
        }
    }
    case QEvent::MouseButtonRelease:
    {
        if (!currentState)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint p = roundPosition(mouse->localPos());
        switch (mouse->button())
        {
        case Qt::LeftButton:
        {
            const bool fine = currentState->wantsFineMove();
            // Ending a fine move at the true pointer position would make the result jump away from
            // the slowed point.
            const bool useFinePoint = (mouse->modifiers() & Qt::ShiftModifier) && fine && fineMoveActive;
            return currentState->leftButtonUp(mouse->modifiers(), useFinePoint ? lastReported : p);
        }
        case Qt::RightButton: return currentState->rightButtonUp(mouse->modifiers(), p);
        case Qt::MiddleButton: return currentState->middleButtonUp(mouse->modifiers(), p);
        default: return false;
        }
    }
    case QEvent::MouseButtonDblClick:
    {
        if (!currentState)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint p = roundPosition(mouse->localPos());
        switch (mouse->button())
        {
        case Qt::LeftButton: return currentState->leftButtonDoubleClick(mouse->modifiers(), p);
        case Qt::RightButton: return currentState->rightButtonDoubleClick(mouse->modifiers(), p);
        case Qt::MiddleButton: return currentState->middleButtonDoubleClick(mouse->modifiers(), p);
        default: return false;
        }
    }
    case QEvent::MouseMove: return mouseMove(watched, event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    {
        if (!currentState)
            return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        return currentState->key(keyEvent->key(), keyEvent->count(), keyEvent->modifiers());
    }
    case QEvent::FocusIn:
        return watched && watched->isWidgetType() && currentState && currentState->focusIn(watched, event);
    case QEvent::FocusOut:
        return watched && watched->isWidgetType() && currentState && currentState->focusOut(watched, event);
    case QEvent::Leave: return currentState && currentState->mouseLeave();
    case QEvent::Wheel:
    {
        if (!currentState)
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        return currentState->mouseWheel(wheel->modifiers(), wheel->angleDelta().y(),
                                        roundPosition(wheel->position()));
    }
    default: return false;
    }
}

bool GuiControllerQt::mouseMove(QObject*, QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    QPoint p = roundPosition(mouse->localPos());
    // Compares the true pointer position, before any slowing.
    if (p == lastReported)
        return true;
    if (!currentState)
        return false;
    if (currentState->wantsFineMove())
    {
        if (mouse->modifiers() & Qt::ShiftModifier)
        {
            // The first shifted move restarts the anchor at the pointer, so slowing begins without
            // a jump; the press point is given up.
            if (!fineMoveActive)
            {
                anchorPoint = p;
                lastReported = p;
                fineMoveActive = true;
            }
            const QPoint a = anchorPoint;
            // With the anchor at x = 100 and the pointer at 150, the offset 50 * 0.08 = 4 reports
            // 104. Offsets up to 6 pixels round to 0, so the state can receive the same point
            // several times.
            p = QPoint(a.x() + int(std::lrint((p.x() - a.x()) * fineMoveFactor + 1e-11)),
                       a.y() + int(std::lrint((p.y() - a.y()) * fineMoveFactor + 1e-11)));
        }
        else
        {
            // Without Shift the true position is reported again, while the anchor stays where the
            // fine move put it.
            fineMoveActive = false;
        }
    }
    // Stored before the call, so that a setMousePos made by the state is not overwritten
    // afterwards.
    lastReported = p;
    return currentState->mouseMove(mouse->modifiers(), p);
}
