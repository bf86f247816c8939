#pragma once
// The input states every scale window starts with: waiting (hover cursor,
// status, wheel zoom, a left press that may start a drag) and moving (the
// pan drag with auto-scroll near the ends). Owned by the scale's controller.
// GUI thread only.
#include "input/GuiState.h"

#include <QBasicTimer>

class ScaleWindow;

namespace ScaleWindowStates
{
class SWWaitState : public GuiState
{
public:
    SWWaitState(GuiControllerQt* controller, ScaleWindow* scale);
    void enter() override {}
    void leave(int newStateIndex) override;
    bool leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool mouseWheel(Qt::KeyboardModifiers modifiers, int delta, const QPoint& point) override;
    bool mouseLeave() override;

private:
    ScaleWindow* scale;
};

class SWMoveState : public GuiState
{
public:
    SWMoveState(GuiControllerQt* controller, ScaleWindow* scale, int homeStateIndex);
    void enter() override;
    void leave(int newStateIndex) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool timer(int timerId) override;
    bool wantsFineMove() override { return true; }

    bool isAutoScrolling() const { return autoScrolling; }
    int autoScrollDistance() const { return distance; }

private:
    ScaleWindow* scale;
    int homeStateIndex;
    double anchorValue = 0.0;
    bool autoScrolling = false;
    bool atStartSide = false;
    int distance = 0;
};

// Waiting on a scale with draggable rulers: a ruler within the hit tolerance
// shows the size cursor and a left press on it moves to the ruler state;
// everything else as SWWaitState.
class RulerWaitState : public SWWaitState
{
public:
    RulerWaitState(GuiControllerQt* controller, ScaleWindow* scale, int moveRulerStateIndex);
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) override;

private:
    ScaleWindow* scale;
    int moveRulerStateIndex;
};

// Moving one ruler; released outside the axis it is deleted, else sorted in.
class RulerMoveState : public GuiState
{
public:
    RulerMoveState(GuiControllerQt* controller, ScaleWindow* scale);
    void enter() override;
    void leave(int newStateIndex) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool wantsFineMove() override { return true; }

private:
    ScaleWindow* scale;
    bool removeOnRelease = false;
};
} // namespace ScaleWindowStates
