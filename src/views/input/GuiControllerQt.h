#pragma once
// The input state machine of one view: a table of GuiState objects (owned),
// the current one, and the translation of Qt events into state operations.
//
// The view owns the controller, adds its states at 0, 1, 2 ... and calls
// setState(0). It passes its events to eventFilter from its own event
// handling, or installs the controller as a Qt event filter. Positions are
// the event's local position rounded to whole pixels (halves upward). A move
// to the last reported point is swallowed (true) without reaching the state.
// With a state that wants fine moves, Shift makes the reported point follow
// the pointer at 8 % of its speed from where the fine move began, and a left
// release under Shift reports that point. Unhandled event types, and events
// while no state is current, answer false. GUI thread only.
#include <QObject>
#include <QPoint>

#include <vector>

class GuiState;
class QTimerEvent;

class GuiControllerQt : public QObject
{
    Q_OBJECT

public:
    static constexpr double fineMoveFactor = 0.08;

    // forwardTimerToWatched: timer events go to the watched object's own
    // event() first (the frequency views use it).
    explicit GuiControllerQt(bool forwardTimerToWatched);
    ~GuiControllerQt() override;

    // False (and the caller keeps the state) when the index holds one.
    bool addState(int index, GuiState* state);
    // False, changing nothing, for an index outside the table, an empty
    // entry or the current state; else leave(index) on the old state, then
    // enter() on the new one.
    bool setState(int index);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Anchor and last point become the point (after a state moved or snapped
    // the pointer itself).
    void setMousePos(const QPoint& point);
    void forwardTimerEvent(QTimerEvent* event);

    QPoint anchor() const { return anchorPoint; }
    QPoint lastPoint() const { return lastReported; }
    QEvent* currentEvent() const { return dispatching; }
    GuiState* current() const { return currentState; }
    int currentIndex() const;
    bool isFineMoveActive() const { return fineMoveActive; }

    // floor(x + 0.5) per coordinate.
    static QPoint roundPosition(const QPointF& position);

private:
    bool mouseMove(QObject* watched, QEvent* event);

    bool forwardTimerToWatched;
    std::vector<GuiState*> states;
    GuiState* currentState = nullptr;
    QPoint anchorPoint;
    QPoint lastReported;
    QEvent* dispatching = nullptr;
    bool fineMoveActive = false;
};
