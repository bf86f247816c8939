/*
 * Drives an analysis window without a display. The constructor sets the options, builds the window
 * and takes its session; place() gives that session a pane and lays the views out, and mouse()
 * hands synthetic events straight to the window's handler, returning its result. EventRecorder
 * logs pointer events as an event filter and passes back `consume`.
 */
#include "WindowFixture.h"

#include "analysiswindow/AnalysisWindowLayout.h"

#include <QMouseEvent>

namespace window_test
{
bool EventRecorder::eventFilter(QObject*, QEvent* event)
{
    // Leave and wheel events match neither cast, so they are recorded at this default point (0,
    // 0), not at a real position.
    QPoint at;
    if (auto* m = dynamic_cast<QMouseEvent*>(event))
        at = m->pos();
    else if (auto* c = dynamic_cast<QContextMenuEvent*>(event))
        at = c->pos();
    else if (event->type() != QEvent::Leave && event->type() != QEvent::Wheel)
        return false;
    seen.push_back({event->type(), at});
    return consume;
}

bool EventRecorder::has(QEvent::Type type) const
{
    for (const Seen& s : seen)
        if (s.type == type)
            return true;
    return false;
}

WindowTest::WindowTest() : engine(false)
{
    engine.create(false);
    setMode(2);
    layoutOptions().windowVisibility.setBits(0);
    window = std::make_unique<VuvidizeZidavEzez>(nullptr, nullptr);
    session = window->getSession();
}

WindowTest::~WindowTest()
{
    window.reset();
}

void WindowTest::place(const QRect& pane, int rulerPlacement)
{
    session->setPanePlacement(pane, true, false, rulerPlacement);
    window->layoutViews(true);
}

bool WindowTest::mouse(QEvent::Type type, int x, int y, Qt::MouseButton button)
{
    // `buttons` is the state after the event, so a release or a move reports none held.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                         ? Qt::MouseButtons()
                                         : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(x, y), QPointF(x, y), QPointF(x, y), button, buttons, Qt::NoModifier);
    return window->handleEvent(&event);
}

QPoint WindowTest::centreOf(int cell) const
{
    const QRect& r = window->getPaneLayout().cell(cell).rect;
    return QPoint((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
}
} // namespace window_test
