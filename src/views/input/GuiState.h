#pragma once
// One input mode of a view (waiting, dragging a selection, moving a slider,
// ...). The view's GuiControllerQt owns its states and calls exactly one of
// these operations per event on the current state; the operations answer
// true when the state consumed the event. Points are in the watched object's
// local logical pixels. Derived states belong to the views and may add
// operations of their own after these. GUI thread only.
#include <QPoint>
#include <Qt>

class GuiControllerQt;
class QEvent;
class QObject;

class GuiState
{
public:
    explicit GuiState(GuiControllerQt* controller) : controller(controller) {}
    virtual ~GuiState();
    GuiState(const GuiState&) = delete;
    GuiState& operator=(const GuiState&) = delete;

    // Becoming current; replaced by the state at newStateIndex (called
    // before that state's enter, so the old state knows its successor).
    virtual void enter() = 0;
    virtual void leave(int newStateIndex) = 0;

    virtual bool leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point);
    virtual bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point);
    virtual bool leftButtonDoubleClick(Qt::KeyboardModifiers modifiers, const QPoint& point);
    virtual bool rightButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point);
    virtual bool rightButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point);
    virtual bool rightButtonDoubleClick(Qt::KeyboardModifiers modifiers, const QPoint& point);
    virtual bool middleButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point);
    virtual bool middleButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point);
    virtual bool middleButtonDoubleClick(Qt::KeyboardModifiers modifiers, const QPoint& point);
    virtual bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point);
    // delta: the wheel's vertical angle delta (one notch is 120).
    virtual bool mouseWheel(Qt::KeyboardModifiers modifiers, int delta, const QPoint& point);
    // Key press and key release alike; the controller's currentEvent tells them apart.
    virtual bool key(int keyCode, int count, Qt::KeyboardModifiers modifiers);
    // Never called by the controller.
    virtual bool reservedInput();
    // Only for watched widgets.
    virtual bool focusIn(QObject* watched, QEvent* event);
    virtual bool focusOut(QObject* watched, QEvent* event);
    virtual bool mouseLeave();
    virtual bool timer(int timerId);
    // Asked before every move and every left release: true makes Shift slow
    // the reported pointer down to 8 % of its speed.
    virtual bool wantsFineMove();

protected:
    GuiControllerQt* controller;
};
