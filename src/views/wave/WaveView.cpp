/*
 * Maps pointer input on the waveform strip to selecting, cursor moves and zooming, and keeps the
 * strip in step with the session's other views. The state at index 0 decides what a press starts,
 * and the drag states come from shared templates. Pointer news travels both ways: notifyUICursor
 * and notifyPointerLeft send it to the session's listeners, while uiCursorMoved and
 * cursorTimeChanged take it in and set the row and column of the mouse lines.
 */
#include "wave/WaveView.h"

#include "analysis/AnalyzerDisplayMode.h"
#include "analysis/FreqViewModelInput.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/TimeRulerEventManager.h"
#include "engine/TimeRulerModel.h"
#include "engine/WaveViewModel.h"
#include "input/CursorManager.h"
#include "input/GuiControllerQt.h"
#include "settings/ColorTable.h"
#include "settings/StatusbarHost.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"

#include <algorithm>

namespace
{
// Runs while the base classes are being built, so a null session has to be allowed for here.
UICursorListener::Registry* waveViewCursorRegistryOf(FileSession* session)
{
    return session ? &session->getViewData().cursorListeners : nullptr;
}
} // namespace

namespace WaveViewStates
{
bool WaveViewState::leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    controller->setState(0);
    if (GuiState* now = controller->current(); now && now != this)
        return now->leftButtonUp(modifiers, point);
    return true;
}

bool WaveViewWaitState::leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    if (!view->acceptsTimeInput())
        return true;
    // Alt stretches the selection between the active session's cursor and the press: a cursor at
    // 1000 and a press at 400 select 400 to 1000. This is done before the state change, so the
    // range is in place when the drag state is entered.
    if (modifiers & Qt::AltModifier)
    {
        AppEngine* e = WaveViewBase::engine();
        FileSession* active = e ? e->getActiveFileSession() : nullptr;
        if (e && active)
        {
            const int cursor = active->getTimeRulerModel()->getCursor();
            const int frame = view->frameAt(point.x());
            e->selectTimeRange(FrameRange{std::min(cursor, frame), std::max(cursor, frame)}, 0, 0, true);
        }
        controller->setState(WaveView::modifyDragSelectState);
        return true;
    }
    // The edge test comes before the lock test, so an existing edge can still be dragged while
    // lockSelection2 is on.
    if (view->isNearSelectionEdge(point))
    {
        controller->setState(WaveView::modifyDragSelectState);
        CursorManager::setCursor(CursorManager::SplitHorizontal);
        return true;
    }
    const Options::VarnikGraphOptions* o = view->options();
    const bool plain = o && o->lockSelection2 && !(modifiers & Qt::ControlModifier);
    controller->setState(plain ? WaveView::moveCursorState : WaveView::enterDragSelectState);
    return true;
}

bool WaveViewWaitState::leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    if (view->acceptsTimeInput())
        view->moveCursorToPixel(modifiers, point.x(), true);
    return true;
}

bool WaveViewWaitState::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    if (view->isNearSelectionEdge(point))
    {
        CursorManager::setCursor(CursorManager::SplitHorizontal);
        view->pointerLeft();
        return true;
    }
    const Options::VarnikGraphOptions* o = view->options();
    if (o && o->enableHoverCursor)
    {
        if (AppEngine* e = WaveViewBase::engine())
            e->setMouseFrame(-1);
        // readout comes first: it stores the row and level that notifyUICursor sends, and may
        // shift x to a louder column nearby, which setHoverPixel then uses.
        const int x = view->readout(point.x(), true, point.y(), true);
        view->notifyUICursor();
        view->setHoverPixel(x);
        view->update();
    }
    CursorManager::setCursor(CursorManager::None);
    return true;
}

bool WaveViewWaitState::mouseWheel(Qt::KeyboardModifiers modifiers, int delta, const QPoint& point)
{
    return view->wheelZoom(modifiers, delta, point.x(), (modifiers & Qt::ControlModifier) != 0);
}

bool WaveViewWaitState::mouseLeave()
{
    // -1 clears the cursor frame in the session's input. The cast below is needed because
    // notifyPointerLeft belongs to WaveView and not to the base.
    view->setHoverPixel(-1);
    if (auto* wave = dynamic_cast<WaveView*>(view))
        wave->notifyPointerLeft();
    return true;
}
} // namespace WaveViewStates

WaveView::WaveView(FileSession* session, MultiOpenGLWindow* parent, int id)
    : WaveViewBase(session, session ? session->getWaveViewModel() : nullptr,
                   session ? session->getUpdateLevel() : nullptr, session ? session->getWaveViewModelOutput() : nullptr,
                   ColorTable::WaveViewRMS, ColorTable::WaveViewMinMax, ColorTable::WaveformBackground, parent, id),
      UICursorListener(waveViewCursorRegistryOf(session))
{
    if (TimeRulerEventManager* m = manager())
        m->addWaveViewRangeListener(this);
    GuiControllerQt* c = controller.get();
    using namespace WaveViewStates;
    // The indices must agree with the constants that selectionStates and the wait state hand to
    // setState. The event filter goes in last, once a state is set to receive input.
    c->addState(waitState, new WaveViewWaitState(c, this));
    c->addState(enterDragSelectState, new EnterDragSelect(dragSelectState, c, this));
    c->addState(dragSelectState, new DragSelect(true, false, true, c, this));
    c->addState(modifyDragSelectState, new DragSelect(true, true, true, c, this));
    c->addState(moveCursorState, new MoveCursor(c, this));
    c->setState(waitState);
    installEventFilter(c);
    customUIChanged();
}

WaveView::~WaveView()
{
    if (TimeRulerEventManager* m = manager())
        m->removeWaveViewRangeListener(this);
}

TimeRulerEventManager* WaveView::manager() const
{
    FileSession* s = getSession();
    return s ? s->getTimeRulerEventManager() : nullptr;
}

void WaveView::customUIChanged()
{
    WaveViewBase::customUIChanged();
    // Uses the flags that the base call has just read from the layout, so it must come second.
    showsColumnReadout = !symmetric && useDB;
}

// Without an input or a display mode the view counts as having a time axis; only a mode that lacks
// one turns time input off.
bool WaveView::acceptsTimeInput() const
{
    const FreqViewModelInput* input = getInput();
    return !input || !input->displayMode || input->displayMode->hasTimeAxis();
}

bool WaveView::visibilityQuery() const
{
    return layoutOptions().windowVisibility.getWaveViewFlag();
}

void WaveView::rangeChanged(double startSeconds, double endSeconds)
{
    // Stores the seconds only; the mapping between pixels and seconds is rebuilt by prepareFrame
    // at the next paint.
    setRange(startSeconds, endSeconds);
    // Reads only what the model marked (nothing when all is valid).
    columns->updateVisiblePeaks();
    update();
}

void WaveView::cursorTimeChanged(double seconds)
{
    if (seconds < 0.0)
    {
        hoverColumn = -1;
        hoverRow = -1;
    }
    else
    {
        const int x = int(std::lrint(secondsMapping.toTarget(seconds)));
        readout(x, true, hoverRow, false);
    }
    update();
}

void WaveView::notifyPointerLeft()
{
    FileSession* s = getSession();
    if (s && s->getMainView())
        s->notifyUICursorListeners(this, UICursorListener::PositionLeft, -1, 0.0, 0.0);
}

void WaveView::uiCursorMoved(int flags, int, double, double level)
{
    if (flags & UICursorListener::PositionLeft)
    {
        hoverTime = secondsMapping.toSource(-1.0);
        hoverLevel = valueAtRow(-1);
        hoverColumn = -1;
        hoverRow = -1;
    }
    else if (flags & UICursorListener::HasLevel)
        hoverRow = rowOfValue(level);
    else
        return;
    update();
}

void WaveView::notifyUICursor()
{
    FileSession* s = getSession();
    if (s && s->getMainView())
        s->notifyUICursorListeners(this, UICursorListener::HasLevel | UICursorListener::HasTime, hoverRow, 0.0,
                                   hoverLevel);
    const FreqViewModelInput* input = getInput();
    if (input && input->useHoverCursor)
        if (StatusbarHost* host = StatusbarHost::instance())
            host->updateStatus(this);
}
