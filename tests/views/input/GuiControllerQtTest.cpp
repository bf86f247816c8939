// The view input state machine: state table and switching, the translation
// of Qt events into state operations, the swallowed repeated move and the
// fine move under Shift.
#include "input/GuiControllerQt.h"
#include "input/GuiState.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Records every call as text; consumes everything; optionally wants fine moves.
class RecordingState : public GuiState
{
public:
    // The log belongs to the test and is shared by its states, so that the order of calls across
    // states can be compared. It must outlive the state.
    RecordingState(GuiControllerQt* controller, std::vector<std::string>* log, std::string name)
        : GuiState(controller), log(log), name(std::move(name))
    {
    }
    void enter() override { log->push_back(name + ".enter"); }
    void leave(int next) override { log->push_back(name + ".leave " + std::to_string(next)); }
    bool leftButtonDown(Qt::KeyboardModifiers, const QPoint& p) override { return note("leftDown", p); }
    bool leftButtonUp(Qt::KeyboardModifiers, const QPoint& p) override { return note("leftUp", p); }
    bool leftButtonDoubleClick(Qt::KeyboardModifiers, const QPoint& p) override { return note("leftDouble", p); }
    bool rightButtonDown(Qt::KeyboardModifiers, const QPoint& p) override { return note("rightDown", p); }
    bool rightButtonUp(Qt::KeyboardModifiers, const QPoint& p) override { return note("rightUp", p); }
    bool middleButtonDown(Qt::KeyboardModifiers, const QPoint& p) override { return note("middleDown", p); }
    bool mouseMove(Qt::KeyboardModifiers, const QPoint& p) override { return note("move", p); }
    bool mouseWheel(Qt::KeyboardModifiers, int delta, const QPoint& p) override
    {
        // The delta goes into the name, ahead of the point: "wait.wheel -120 13,3".
        return note("wheel " + std::to_string(delta), p);
    }
    bool key(int code, int, Qt::KeyboardModifiers) override
    {
        // Press and release arrive through the same operation, so the kind is read from the event
        // the controller is handling at that moment.
        const bool press = controller->currentEvent()->type() == QEvent::KeyPress;
        log->push_back(name + (press ? ".keyPress " : ".keyRelease ") + std::to_string(code));
        return true;
    }
    bool focusIn(QObject*, QEvent*) override
    {
        log->push_back(name + ".focusIn");
        return true;
    }
    bool mouseLeave() override
    {
        log->push_back(name + ".leaveView");
        return true;
    }
    bool timer(int id) override
    {
        log->push_back(name + ".timer " + std::to_string(id));
        return true;
    }
    bool wantsFineMove() override { return fine; }

    // Set by a test to let the controller slow the pointer under Shift while this state is
    // current.
    bool fine = false;

private:
    bool note(const std::string& what, const QPoint& p)
    {
        log->push_back(name + "." + what + " " + std::to_string(p.x()) + "," + std::to_string(p.y()));
        return true;
    }
    std::vector<std::string>* log;
    std::string name;
};

// Calls setState from inside enter(), so one state change runs nested in another.
class SwitchingState : public RecordingState
{
public:
    using RecordingState::RecordingState;
    // Entering hands over to state 2 at once.
    void enter() override
    {
        RecordingState::enter();
        controller->setState(2);
    }
};

QMouseEvent mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Follows Qt's convention: a release no longer counts its button as held, and a move has no
    // button of its own but lists the held ones. A move with the default argument is thus a drag
    // with the left button, and one with NoButton is a plain move. The same point serves as local,
    // window and global position.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    return QMouseEvent(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
}

struct GuiController : public ::testing::Test
{
    void SetUp() override
    {
        waiting = new RecordingState(&controller, &log, "wait");
        dragging = new RecordingState(&controller, &log, "drag");
        ASSERT_TRUE(controller.addState(0, waiting));
        ASSERT_TRUE(controller.addState(1, dragging));
        ASSERT_TRUE(controller.setState(0));
        // Drops the "wait.enter" of the set-up, so that tests see just their own calls.
        log.clear();
    }
    // Takes events built in the call; the overload below takes named ones. Both go straight to
    // eventFilter without an event loop, and the result tells whether the event was handled.
    bool send(QEvent&& event) { return controller.eventFilter(&watched, &event); }
    bool send(QEvent& event) { return controller.eventFilter(&watched, &event); }
    std::string last() const { return log.empty() ? std::string() : log.back(); }

    // Declared before the controller and so destroyed after it, since the states write here
    // through a pointer.
    std::vector<std::string> log;
    GuiControllerQt controller{false};
    QObject watched;
    RecordingState* waiting = nullptr;
    RecordingState* dragging = nullptr;
};
} // namespace

TEST_F(GuiController, StateTableRefusesOccupiedIndicesAndSwitchesWithLeaveBeforeEnter)
{
    RecordingState refused(&controller, &log, "refused");
    EXPECT_FALSE(controller.addState(1, &refused)); // caller keeps it: it lives on the stack
    EXPECT_FALSE(controller.setState(0));           // already current
    EXPECT_FALSE(controller.setState(7));           // outside the table
    EXPECT_TRUE(controller.addState(4, new RecordingState(&controller, &log, "four")));
    EXPECT_FALSE(controller.setState(3)); // a gap in the table stays empty
    EXPECT_TRUE(controller.setState(1));
    // The refused calls above have written nothing: a failed switch neither leaves the current
    // state nor enters another.
    EXPECT_EQ(log, (std::vector<std::string>{"wait.leave 1", "drag.enter"}));
    EXPECT_EQ(controller.current(), dragging);
}

TEST(GuiControllerQt, AnEnterThatSwitchesAgainLeavesTheLastStateCurrent)
{
    std::vector<std::string> log;
    GuiControllerQt controller(false);
    controller.addState(0, new RecordingState(&controller, &log, "a"));
    controller.addState(1, new SwitchingState(&controller, &log, "b"));
    controller.addState(2, new RecordingState(&controller, &log, "c"));
    controller.setState(0);
    log.clear();
    EXPECT_TRUE(controller.setState(1));
    // "b" is already current when its enter() runs, which is why the nested switch records
    // "b.leave 2". The outer setState(1) must not write its own index back after enter() returns,
    // or the controller would end at 1 while "c" had been entered last.
    EXPECT_EQ(log, (std::vector<std::string>{"a.leave 1", "b.enter", "b.leave 2", "c.enter"}));
    EXPECT_EQ(controller.currentIndex(), 2);
}

TEST(GuiControllerQt, WithoutACurrentStateNothingIsHandledButARepeatedMove)
{
    GuiControllerQt controller(false);
    QObject watched;
    // Without a state this press does not move the last point to (3, 4); otherwise the move to (0,
    // 0) below would count as a new position and not be swallowed.
    auto press = mouse(QEvent::MouseButtonPress, {3, 4});
    EXPECT_FALSE(controller.eventFilter(&watched, &press));
    auto sameMove = mouse(QEvent::MouseMove, {0, 0}); // the last point starts at (0, 0)
    EXPECT_TRUE(controller.eventFilter(&watched, &sameMove));
    auto otherMove = mouse(QEvent::MouseMove, {1, 0});
    EXPECT_FALSE(controller.eventFilter(&watched, &otherMove));
}

TEST_F(GuiController, EventsReachTheMatchingOperationWithRoundedPositions)
{
    struct Case
    {
        QEvent::Type type;
        QPointF at;
        Qt::MouseButton button;
        std::string expected;
    };
    // Positions round as floor(x + 0.5): 10.5 gives 11, -2.5 gives -2 and -3.5 gives -3. The move
    // differs from the point of the press before it, so it is not swallowed as a repeat.
    const Case cases[] = {
        {QEvent::MouseButtonPress, {10.5, 20.4}, Qt::LeftButton, "wait.leftDown 11,20"},
        {QEvent::MouseButtonRelease, {-2.5, 3.6}, Qt::LeftButton, "wait.leftUp -2,4"}, // halves round upward
        {QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, "wait.leftDouble 5,5"},
        {QEvent::MouseButtonPress, {7, 8}, Qt::RightButton, "wait.rightDown 7,8"},
        {QEvent::MouseButtonRelease, {7, 9}, Qt::RightButton, "wait.rightUp 7,9"},
        {QEvent::MouseButtonPress, {1, 2}, Qt::MiddleButton, "wait.middleDown 1,2"},
        {QEvent::MouseMove, {-3.5, 0.5}, Qt::NoButton, "wait.move -3,1"},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(send(mouse(c.type, c.at, c.button))) << c.expected;
        EXPECT_EQ(last(), c.expected);
    }
    // Buttons the states have no operation for are not handled, but a press
    // still sets the points.
    EXPECT_FALSE(send(mouse(QEvent::MouseButtonPress, {40, 41}, Qt::BackButton)));
    EXPECT_EQ(controller.anchor(), QPoint(40, 41));
    EXPECT_EQ(controller.lastPoint(), QPoint(40, 41));
}

TEST_F(GuiController, AMoveToThePressPointIsSwallowed)
{
    send(mouse(QEvent::MouseButtonPress, {100, 50}));
    log.clear();
    // Compared after rounding: (100.2, 49.8) becomes (100, 50), the point of the press. The event
    // counts as handled although the state hears nothing of it.
    EXPECT_TRUE(send(mouse(QEvent::MouseMove, {100.2, 49.8})));
    EXPECT_TRUE(log.empty());
}

TEST_F(GuiController, KeysWheelLeaveTimerAndFocus)
{
    EXPECT_TRUE(send(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier)));
    EXPECT_EQ(last(), "wait.keyPress 65");
    EXPECT_TRUE(send(QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier)));
    EXPECT_EQ(last(), "wait.keyRelease 65");

    // The state gets the vertical angle delta, -120, and the position rounded like that of the
    // mouse events, 12.6 to 13.
    QWheelEvent wheel(QPointF(12.6, 3), QPointF(12.6, 3), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    EXPECT_TRUE(send(wheel));
    EXPECT_EQ(last(), "wait.wheel -120 13,3");

    EXPECT_TRUE(send(QEvent(QEvent::Leave)));
    EXPECT_EQ(last(), "wait.leaveView");
    EXPECT_FALSE(send(QEvent(QEvent::Enter))); // never handled

    EXPECT_TRUE(send(QTimerEvent(42)));
    EXPECT_EQ(last(), "wait.timer 42");

    // The watched object here is no widget (as the OpenGL views): focus never reaches the state.
    log.clear();
    EXPECT_FALSE(send(QFocusEvent(QEvent::FocusIn)));
    EXPECT_TRUE(log.empty());
}

TEST(GuiControllerQt, ForwardedTimersGoToTheWatchedObjectFirst)
{
    // Stands for a view with its own timers: it counts the timer events it gets, and consume
    // decides whether it reports them as handled.
    class Watched : public QObject
    {
    public:
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::Timer)
                return QObject::event(e);
            ++seen;
            return consume;
        }
        int seen = 0;
        bool consume = true;
    };
    std::vector<std::string> log;
    // With true, a timer event is offered to the watched object before the state; the fixture's
    // controller is made with false.
    GuiControllerQt controller(true);
    controller.addState(0, new RecordingState(&controller, &log, "s"));
    controller.setState(0);
    log.clear();
    Watched watched;
    QTimerEvent tick(5);
    // The object handled the event, so the state does not get it.
    EXPECT_TRUE(controller.eventFilter(&watched, &tick));
    EXPECT_EQ(watched.seen, 1);
    EXPECT_TRUE(log.empty());
    // The object now declines, and the same event goes on to the state, which handles it.
    watched.consume = false;
    EXPECT_TRUE(controller.eventFilter(&watched, &tick));
    EXPECT_EQ(log, (std::vector<std::string>{"s.timer 5"}));
    // Called directly, with no watched object given, it adds one more entry to the state's log.
    controller.forwardTimerEvent(&tick);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(GuiController, FineMoveUnderShiftSlowsThePointerAndTheReleaseReportsTheSlowPoint)
{
    // The wish for fine moves is asked of the current state, so the dragging state must be current
    // and not just have its flag set.
    controller.setState(1);
    dragging->fine = true;
    send(mouse(QEvent::MouseButtonPress, {100, 50}));
    send(mouse(QEvent::MouseMove, {150, 50}, Qt::NoButton, Qt::ShiftModifier));
    EXPECT_EQ(last(), "drag.move 150,50"); // the fine move starts here
    EXPECT_TRUE(controller.isFineMoveActive());
    // Distances count from the point where the fine move began, 150, and not from the last event.
    // That is why going back to 125 below gives 150 - 2 = 148 rather than a step from 154.
    send(mouse(QEvent::MouseMove, {200, 50}, Qt::NoButton, Qt::ShiftModifier));
    EXPECT_EQ(last(), "drag.move 154,50"); // 150 + lrint(50 * 0.08)
    send(mouse(QEvent::MouseMove, {125, 50}, Qt::NoButton, Qt::ShiftModifier));
    EXPECT_EQ(last(), "drag.move 148,50"); // -25 px: lrint(-2.0 + 1e-11) = -2
    // The pointer is really at 125. Reporting that would make the dragged item jump 23 pixels at
    // the moment of release.
    send(mouse(QEvent::MouseButtonRelease, {125, 50}, Qt::LeftButton, Qt::ShiftModifier));
    EXPECT_EQ(last(), "drag.leftUp 148,50");
}

TEST_F(GuiController, AMoveWithoutShiftEndsTheFineMoveAndTheNextStartsAfresh)
{
    controller.setState(1);
    dragging->fine = true;
    send(mouse(QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::ShiftModifier));
    // 50 pixels from the start at 10 count as 50 * 0.08 = 4, hence 14.
    send(mouse(QEvent::MouseMove, {60, 10}, Qt::NoButton, Qt::ShiftModifier));
    EXPECT_EQ(last(), "drag.move 14,10");
    // Without Shift the state gets the pointer itself again, so the position jumps from 14 to 80.
    send(mouse(QEvent::MouseMove, {80, 10}));
    EXPECT_EQ(last(), "drag.move 80,10");
    EXPECT_FALSE(controller.isFineMoveActive());
    // The new fine move starts at 90. Had the old start at 10 been kept, the result would be 10 +
    // lrint(80 * 0.08) = 16.
    send(mouse(QEvent::MouseMove, {90, 10}, Qt::NoButton, Qt::ShiftModifier));
    EXPECT_EQ(last(), "drag.move 90,10");
    // A release without Shift reports the pointer itself.
    send(mouse(QEvent::MouseButtonRelease, {95, 12}));
    EXPECT_EQ(last(), "drag.leftUp 95,12");
}

TEST_F(GuiController, AStateThatWantsNoFineMoveSeesThePointerUnderShift)
{
    send(mouse(QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::ShiftModifier));
    send(mouse(QEvent::MouseMove, {60, 10}, Qt::NoButton, Qt::ShiftModifier));
    // The waiting state leaves fine at false, so the second move is reported as 60 and not as the
    // slowed 14.
    EXPECT_EQ(last(), "wait.move 60,10");
    EXPECT_FALSE(controller.isFineMoveActive());
}

TEST_F(GuiController, SetMousePosMovesAnchorAndLastPoint)
{
    // Has the same effect on the points as a press: the following move to this position brings no
    // news and is swallowed.
    controller.setMousePos(QPoint(33, 44));
    EXPECT_EQ(controller.anchor(), QPoint(33, 44));
    log.clear();
    EXPECT_TRUE(send(mouse(QEvent::MouseMove, {33, 44})));
    EXPECT_TRUE(log.empty());
}
