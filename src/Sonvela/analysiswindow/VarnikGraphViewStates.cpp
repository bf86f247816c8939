/*
 * Handles pointer input for the pane, which has no widget per child: the wait state asks the pane
 * layout what lies under the pointer and then shows a split cursor, hands the event to a child or
 * starts a drag. A press on a grip configures ResizeGeneric and switches to it; a press in a child
 * switches to DeferToChildView until the left button goes up. During a grip drag a resize kind
 * limits the size and converts it into a layout value on a private copy, which goes into the
 * engine's options when the resize state is left. Both drag states lead back to waiting through
 * the window's controller.
 */
#include "analysiswindow/VarnikGraphViewStates.h"

#include "analysiswindow/VuvidizeZidavEzez.h"
#include "ambitus/AmbitusViewSizeCalculator.h"
#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "host/MultiOpenGLMdiParentWindow.h"
#include "host/MultiOpenGLWindow.h"
#include "host/OpenGLChildWindow.h"
#include "input/CursorManager.h"
#include "input/GuiControllerQt.h"
#include "settings/VarnikGraphOptions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace VarnikGraphViewStates
{
namespace
{
// -1 means not measured yet. gripAllowance() fills it on first use, and the value then holds for
// the life of the process even if the display scale changes.
int gripAllowanceValue = -1;

// One row of the table in actionFor(), with the arguments that leftButtonDown() passes on to
// ResizeGeneric::setup().
struct SplitterAction
{
    int splitter;
    int key;
    int cursor;
    // A function instead of an object, so that a kind is built on the first drag that uses it; its
    // constructor already asks CDPI for the scale.
    StateInfo* (*kind)();
    // True when the size counts from the bottom or right end of the drag range, false when it
    // counts from the top or left.
    bool fromFar;
};

// Each kind's instance() returns its own type, which does not fit one common function pointer;
// this wrapper gives them all the signature that SplitterAction::kind needs.
template <class Kind>
StateInfo* kindOf()
{
    return &Kind::instance();
}

// What a press on each grip starts; the time ruler's far flag depends on
// where the ruler lies.
bool actionFor(int splitter, bool rulerOnTop, SplitterAction& action)
{
    switch (splitter)
    {
    case 4:
        action = {4, 1, CursorManager::SplitVertical, &kindOf<ResizeAmbitusViewHeightInfo>, true};
        return true;
    case 5:
        action = {5, 1, CursorManager::SplitHorizontal, &kindOf<ResizeAmbitusViewWidthInfo>, false};
        return true;
    case 6:
        action = {6, 20, CursorManager::SplitVertical, &kindOf<ResizeWaveViewHeightXTimeYFreqInfo>, false};
        return true;
    case 8:
        // A ruler at the bottom is measured from the lower edge: with that edge at 600 and the
        // pointer at 560 the raw size is 40. A ruler on top counts from the upper edge instead.
        action = {8, 17, CursorManager::SplitVertical, &kindOf<ResizeTimeRulerHeightInfo>, !rulerOnTop};
        return true;
    case 9:
        action = {9, 13, CursorManager::SplitHorizontal, &kindOf<ResizeSecondarySpectrumWidthInfo>, true};
        return true;
    case 10:
        action = {10, 38, CursorManager::SplitHorizontal, &kindOf<ResizeSecondarySpectrumWidthHorzInfo>, false};
        return true;
    case 11:
        action = {11, 13, CursorManager::SplitVertical, &kindOf<ResizeSecondarySpectrumHeightInfo>, false};
        return true;
    default:
        // action stays unset here, so a caller must not read it after false.
        return false;
    }
}

// The session's own placement wins over the shared option: 1 forces the ruler to the top, 2 to the
// bottom, and any other value leaves the choice to the window layout.
bool rulerOnTopOf(VuvidizeZidavEzez* window)
{
    const int placement = window->getSession()->getViewLayoutKind();
    if (placement == 1)
        return true;
    if (placement == 2)
        return false;
    return window->windowLayoutOptions().timeRulerOnTop;
}

// Folds the layout's negative "no grip" answer into 0. Callers set cell to -1 beforehand and take
// a negative cell as no cell at all.
int hitTest(VuvidizeZidavEzez* window, const QPoint& point, int& cell)
{
    const int splitter = window->getPaneLayout().hitTestSplitter(point.x(), point.y(), cell);
    return splitter < 0 ? 0 : splitter;
}

// Rounds to whole pixels before subtracting, so a pointer at 100.6 over a child whose corner is at
// 40 arrives as 61. The screen position stays as it was, so the child can still use it for
// anything global.
QMouseEvent translated(const QMouseEvent& event, const QPoint& corner)
{
    const QPointF at(qRound(event.localPos().x()) - corner.x(), qRound(event.localPos().y()) - corner.y());
    return QMouseEvent(event.type(), at, at, event.screenPos(), event.button(), event.buttons(), event.modifiers());
}

// Null until the first layout pass has built the pane container, hence the check at each caller.
MultiOpenGLMdiParentWindow* hostOf(VuvidizeZidavEzez* window)
{
    MultiOpenGLWindow* pane = window->getPaneContainer();
    return pane ? pane->host() : nullptr;
}

double clampFraction(double f)
{
    // NaN has to be caught first: it compares false with everything, so std::min and std::max
    // would let it through, and converting it to int is undefined.
    if (std::isnan(f))
        return 0.9;
    return std::max(std::min(f, 0.9), 0.1);
}

// A dragged size kept between 10 % and 90 % of the extent it divides.
int limitedShare(int size, double extent)
{
    // With an extent of 1000, a size of 950 becomes 900 and a size of 20 becomes 100. Without an
    // extent there is nothing to divide, and the size comes back unlimited.
    return extent > 0 ? int(clampFraction(size / extent) * extent) : size;
}

int widthOf(const PaneLayout& layout, int cell)
{
    return AnalysisWindowLayout::widthOf(layout, cell);
}

int heightOf(const PaneLayout& layout, int cell)
{
    return AnalysisWindowLayout::heightOf(layout, cell);
}

// Layout rectangles end one past their last pixel, so the plain difference is the height;
// QRect::height() would give one more.
int boundsHeight(const PaneLayout& layout)
{
    return layout.getBounds().bottom() - layout.getBounds().top();
}
} // namespace

// Wait state.

void VGVWaitState::enter()
{
    // Forgets the child hovered before a drag; the next motion finds its child afresh and sends no
    // Leave to the old one.
    hoveredChild.clear();
}

OpenGLChildWindow* VGVWaitState::getHoveredChild() const
{
    return hoveredChild;
}

bool VGVWaitState::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    int cell = -1;
    const int splitter = hitTest(window, point, cell);
    // Grips come before children, so a motion over one is consumed here. Both id groups must agree
    // with actionFor(): a grip added there but not here would drag without showing a split cursor
    // on hover.
    if (splitter == 4 || splitter == 6 || splitter == 8 || splitter == 11)
    {
        CursorManager::setCursor(CursorManager::SplitVertical);
        return true;
    }
    if (splitter == 5 || splitter == 9 || splitter == 10)
    {
        CursorManager::setCursor(CursorManager::SplitHorizontal);
        return true;
    }
    OpenGLChildWindow* child = cell >= 0 && window->getPaneContainer() ? window->childInCell(cell) : nullptr;
    if (!child)
        return false;
    // Children get their motion from this state, so it also has to tell the old child when the
    // pointer passes straight into another one.
    if (hoveredChild && hoveredChild != child)
    {
        QEvent leaveEvent(QEvent::Leave);
        QCoreApplication::sendEvent(hoveredChild, &leaveEvent);
    }
    hoveredChild = child;
    if (auto* mouse = dynamic_cast<QMouseEvent*>(controller->currentEvent()))
    {
        QMouseEvent forwarded = translated(*mouse, window->getPaneLayout().cell(cell).rect.topLeft());
        // A child that does not take the motion sets no cursor either; the reset keeps a split
        // cursor from staying on after the pointer has left a grip.
        if (!QCoreApplication::sendEvent(child, &forwarded))
            CursorManager::setCursor(CursorManager::None);
    }
    return false;
}

bool VGVWaitState::leftButtonDown(Qt::KeyboardModifiers, const QPoint& point)
{
    // Applies to a press on a grip as well as in a child: a text field that has the focus loses it
    // and so ends its editing before anything is dragged.
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    int cell = -1;
    const int splitter = hitTest(window, point, cell);
    SplitterAction action;
    if (splitter != 0 && actionFor(splitter, rulerOnTopOf(window), action))
    {
        // setup() must come before the switch, because ResizeGeneric::enter() picks its cursor
        // from the direction stored there.
        window->resizeState()->setup(action.splitter, action.key, action.fromFar, action.kind());
        controller->setState(VuvidizeZidavEzez::resizeStateIndex);
        return true;
    }
    OpenGLChildWindow* child = cell >= 0 && window->getPaneContainer() ? window->childInCell(cell) : nullptr;
    auto* mouse = dynamic_cast<QMouseEvent*>(controller->currentEvent());
    if (!child || !mouse)
        return false;
    // This corner serves the whole drag: the deferring state subtracts it from every later mouse
    // event, even when the pointer has left the cell.
    const QPoint corner = window->getPaneLayout().cell(cell).rect.topLeft();
    QMouseEvent forwarded = translated(*mouse, corner);
    controller->setState(VuvidizeZidavEzez::deferStateIndex);
    window->deferState()->setChild(child, corner);
    // Undone in DeferToChildView::leave(), which sets the grabber back to null.
    if (MultiOpenGLMdiParentWindow* host = hostOf(window))
        host->setMouseGrabber(window->getPaneContainer());
    // The press itself is delivered here, since the deferring state sees only the events that
    // follow it.
    return QCoreApplication::sendEvent(child, &forwarded);
}

bool VGVWaitState::mouseWheel(Qt::KeyboardModifiers, int, const QPoint& point)
{
    int cell = -1;
    hitTest(window, point, cell);
    OpenGLChildWindow* child = cell >= 0 && window->getPaneContainer() ? window->childInCell(cell) : nullptr;
    auto* wheel = dynamic_cast<QWheelEvent*>(controller->currentEvent());
    if (!child || !wheel)
        return false;
    const QPoint corner = window->getPaneLayout().cell(cell).rect.topLeft();
    const QPointF at(qRound(wheel->position().x()) - corner.x(), qRound(wheel->position().y()) - corner.y());
    // Passes on just the vertical angle, without pixel delta or scroll phase; a purely horizontal
    // turn reaches the child as 0.
    QWheelEvent forwarded(at, wheel->globalPosition(), QPoint(), QPoint(0, wheel->angleDelta().y()),
                          wheel->buttons(), wheel->modifiers(), Qt::NoScrollPhase, false);
    return QCoreApplication::sendEvent(child, &forwarded);
}

bool VGVWaitState::mouseLeave()
{
    // The guarded pointer is null if a layout pass has deleted the child since it was hovered, so
    // no event goes to a dead window.
    if (hoveredChild)
    {
        QEvent leaveEvent(QEvent::Leave);
        QCoreApplication::sendEvent(hoveredChild, &leaveEvent);
    }
    return false;
}

// A context-menu request goes to the child under the pointer in the child's
// own coordinates, as every mouse event does: the child reads the menu kind,
// the frame, the slider or ruler under the pointer from that position and
// maps it to the screen through its own corner to open the menu there.
bool VGVWaitState::filterEvent(QEvent* event)
{
    QPoint at;
    QPoint global;
    QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse;
    Qt::KeyboardModifiers modifiers;
    if (event->type() == QEvent::ContextMenu)
    {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        at = request->pos();
        global = request->globalPos();
        reason = request->reason();
        modifiers = request->modifiers();
    }
    else if (event->type() == QEvent::MouseButtonPress
             && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
    {
        // A right press is turned into a menu request with reason Mouse, so the child has one kind
        // of event to handle.
        const auto* press = static_cast<QMouseEvent*>(event);
        at = QPoint(qRound(press->localPos().x()), qRound(press->localPos().y()));
        global = press->globalPos();
        modifiers = press->modifiers();
    }
    else
        return false;
    int cell = -1;
    hitTest(window, at, cell);
    OpenGLChildWindow* child = cell >= 0 && window->getPaneContainer() ? window->childInCell(cell) : nullptr;
    if (!child)
        return false;
    const QPoint corner = window->getPaneLayout().cell(cell).rect.topLeft();
    QContextMenuEvent forwarded(reason, at - corner, global, modifiers);
    // The child's answer decides whether the event ends here: on false, handleEvent() offers the
    // original event to the controller.
    return QCoreApplication::sendEvent(child, &forwarded);
}

// Resize state.

ResizeGeneric::ResizeGeneric(GuiControllerQt* controller, VuvidizeZidavEzez* window)
    : VarnikGraphViewState(controller, window)
{
}

void ResizeGeneric::setup(int splitterId, int splitKey, bool fromFar, StateInfo* kind)
{
    // dragRange() fills both values. A horizontal bar moves up and down, which is why horizontal
    // becomes alongY.
    bool horizontal = true;
    QRect bounds = PaneLayout::zeroRect();
    window->getPaneLayout().dragRange(splitterId, splitKey, bounds, horizontal);
    dragBounds = bounds;
    alongY = horizontal;
    fromNear = !fromFar;
    resizeKind = kind;
}

void ResizeGeneric::enter()
{
    if (MultiOpenGLMdiParentWindow* host = hostOf(window))
        host->setMouseGrabEnabled(true);
    CursorManager::setCursor(alongY ? CursorManager::SplitVertical : CursorManager::SplitHorizontal);
    // A press and release without a motion leaves this false, and leave() then writes nothing.
    changed = false;
    layoutValues = window->windowLayoutOptions();
    // The first move's apply measures against the layout as it stands, not
    // against an empty or stale preview.
    preview = window->getPaneLayout();
}

bool ResizeGeneric::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    if (!resizeKind)
        return true;
    const int p = alongY ? point.y() : point.x();
    const int nearEdge = alongY ? dragBounds.top() : dragBounds.left();
    const int farEdge = alongY ? dragBounds.bottom() : dragBounds.right();
    int size = 0;
    int cut = 0;
    if (fromNear)
    {
        // The limit acts on the size and the bar is placed from the result, so it stops while the
        // pointer moves on. Measured from a far edge of 600 with a height of 600, a pointer at 580
        // gives 20, the ruler's limit raises it to 60 and the bar stays at 540.
        size = resizeKind->limit(window, p - nearEdge);
        cut = nearEdge + size;
    }
    else
    {
        size = resizeKind->limit(window, farEdge - p);
        cut = farEdge - size;
    }
    double x, y, w, h;
    if (alongY)
    {
        // s is half the bar's thickness, which centres it on the cut: 2 around a cut at 540 covers
        // 538 to 542.
        const double s = CDPI::getInstance().scaleY(2.0);
        x = dragBounds.left();
        w = dragBounds.right() - dragBounds.left();
        y = cut - s;
        h = 2 * s;
    }
    else
    {
        const double s = CDPI::getInstance().scaleX(2.0);
        y = dragBounds.top();
        h = dragBounds.bottom() - dragBounds.top();
        x = cut - s;
        w = 2 * s;
    }
    // A kind whose extent is zero returns the raw size, which can be negative once the pointer
    // passes the edge; such a size is drawn but not stored.
    if (size >= 0)
    {
        // Tried on a copy, so that a size which squeezes the primary view below its minimum leaves
        // layoutValues at the last acceptable one.
        Options::WindowLayout candidate = layoutValues;
        resizeKind->apply(preview, candidate, size);
        window->fillPaneLayout(candidate, preview);
        const int primaryWidth = widthOf(preview, 0);
        const int primaryHeight = heightOf(preview, 0);
        if (primaryWidth >= VuvidizeZidavEzez::minimumPrimaryExtent
            && primaryHeight >= VuvidizeZidavEzez::minimumPrimaryExtent)
        {
            layoutValues = candidate;
            changed = true;
        }
    }
    window->showRubberBand(x, y, w, h);
    return true;
}

bool ResizeGeneric::leftButtonUp(Qt::KeyboardModifiers, const QPoint&)
{
    // The release merely switches state; the result is stored in leave(), so it is kept whichever
    // way the drag ends.
    controller->setState(VuvidizeZidavEzez::waitStateIndex);
    return true;
}

void ResizeGeneric::leave(int)
{
    // An empty rectangle hides the band.
    window->showRubberBand(0, 0, 0, 0);
    if (MultiOpenGLMdiParentWindow* host = hostOf(window))
        host->setMouseGrabEnabled(false);
    if (changed)
    {
        // Writes back the whole copy taken in enter(), not just the dragged value, so a layout
        // option changed elsewhere during the drag is overwritten.
        window->windowLayoutOptions() = layoutValues;
        AppEngine::instance()->requestUpdate(3);
    }
}

// Defer state.

bool DeferToChildView::filterEvent(QEvent* event)
{
    // The child may be deleted in mid-drag; events then fall through to the controller.
    if (!child)
        return false;
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return QCoreApplication::sendEvent(child, event);
    QMouseEvent forwarded = translated(*mouse, offset);
    const bool answer = QCoreApplication::sendEvent(child, &forwarded);
    // The child has had its release by now, so the switch, whose leave() forgets the child, can no
    // longer cost it the end of its drag.
    if (mouse->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
    {
        controller->setState(VuvidizeZidavEzez::waitStateIndex);
        const QPoint at(qRound(mouse->localPos().x()), qRound(mouse->localPos().y()));
        if (window->getSession()->getPaneRect().contains(at))
        {
            // A motion without buttons at the same spot goes through the normal path, now in the
            // wait state, so cursor and hovered child are right before the user moves again.
            QMouseEvent move(QEvent::MouseMove, at, at, mouse->screenPos(), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            window->handleEvent(&move);
        }
        else
            CursorManager::setCursor(CursorManager::None);
    }
    return answer;
}

void DeferToChildView::leave(int)
{
    if (MultiOpenGLMdiParentWindow* host = hostOf(window))
        host->setMouseGrabber(nullptr);
    child.clear();
}

// Resize kinds.

StateInfo::StateInfo()
{
    gripAllowance();
}

int StateInfo::gripAllowance()
{
    if (gripAllowanceValue < 0)
        gripAllowanceValue = int(CDPI::getInstance().scaleY(4.0));
    return gripAllowanceValue;
}

int StateInfo::limit(VuvidizeZidavEzez*, int size)
{
    // A floor without an upper bound, used by the ambitus width; the other kinds limit by share or
    // by staff spacing.
    return std::max(size, 18);
}

void StateInfo::apply(const PaneLayout&, Options::WindowLayout&, int) {}

int ResizeTimeRulerHeightInfo::limit(VuvidizeZidavEzez* window, int size)
{
    return limitedShare(size, boundsHeight(window->getPaneLayout()));
}

void ResizeTimeRulerHeightInfo::apply(const PaneLayout& layout, Options::WindowLayout& values, int size)
{
    const double hb = boundsHeight(layout);
    // The stored share includes the grip: 60 pixels plus an allowance of 4 in a height of 600 give
    // about 0.107. Without a height the old value stays.
    if (hb > 0)
        values.timeRulerHeight2 = (size + gripAllowance()) / hb;
}

int ResizeWaveViewHeightXTimeYFreqInfo::limit(VuvidizeZidavEzez* window, int size)
{
    return limitedShare(size, heightOf(window->getPaneLayout(), 27));
}

void ResizeWaveViewHeightXTimeYFreqInfo::apply(const PaneLayout& layout, Options::WindowLayout& values, int size)
{
    const double h = heightOf(layout, 27);
    if (h > 0)
        values.waveViewHeight2 = (size + gripAllowance()) / h;
}

int ResizeAmbitusViewWidthInfo::limit(VuvidizeZidavEzez* window, int size)
{
    return StateInfo::limit(window, size);
}

void ResizeAmbitusViewWidthInfo::apply(const PaneLayout&, Options::WindowLayout& values, int size)
{
    // Stored in pixels, not as a share, so it does not grow with the window.
    values.setMaxStaffWidth(size);
}

int ResizeAmbitusViewHeightInfo::limit(VuvidizeZidavEzez*, int size)
{
    // Converting to a staff spacing and back makes the band show the size that belongs to the
    // spacing apply() will store.
    return AmbitusViewSizeCalculator::staffSpacingToSize(AmbitusViewSizeCalculator::sizeToStaffSpacing(size));
}

void ResizeAmbitusViewHeightInfo::apply(const PaneLayout&, Options::WindowLayout& values, int size)
{
    values.setStaveDistance(AmbitusViewSizeCalculator::sizeToStaffSpacing(size));
}

int ResizeSecondarySpectrumWidthInfo::limit(VuvidizeZidavEzez* window, int size)
{
    return limitedShare(size, widthOf(window->getPaneLayout(), 13));
}

void ResizeSecondarySpectrumWidthInfo::apply(const PaneLayout& layout, Options::WindowLayout& values, int size)
{
    const double w = widthOf(layout, 13);
    // The drag measures from the right, but the field holds the share left of the grip: 300 plus 4
    // out of 1000 is stored as 0.696.
    if (w > 0)
        values.secondarySpectrumWidth = 1.0 - (size + gripAllowance()) / w;
}

int ResizeSecondarySpectrumHeightInfo::limit(VuvidizeZidavEzez* window, int size)
{
    return limitedShare(size, heightOf(window->getPaneLayout(), 13));
}

void ResizeSecondarySpectrumHeightInfo::apply(const PaneLayout& layout, Options::WindowLayout& values, int size)
{
    const double h = heightOf(layout, 13);
    // The same field serves the stacked arrangement, here as a share of the height: 200 out of 800
    // gives 0.75.
    if (h > 0)
        values.secondarySpectrumWidth = 1.0 - size / h;
}

int ResizeSecondarySpectrumWidthHorzInfo::limit(VuvidizeZidavEzez* window, int size)
{
    const PaneLayout& layout = window->getPaneLayout();
    // f is the width of the columns in front, which the drag cannot change; only the span behind
    // them is divided. With f 200 and a span of 1000, a size of 250 is 5 %, is raised to 10 % and
    // returns 300.
    const int f = widthOf(layout, 3) + widthOf(layout, 2) + widthOf(layout, 7);
    const double span = widthOf(layout, 27) - f;
    if (span <= 0)
        return size;
    // std::lrint rounds exact halves to the even number by default; the tiny addition makes 100.5
    // go to 101 instead of 100.
    return f + int(std::lrint(span * clampFraction((size - f) / span) + 1e-11));
}

void ResizeSecondarySpectrumWidthHorzInfo::apply(const PaneLayout& layout, Options::WindowLayout& values, int size)
{
    const int f = widthOf(layout, 3) + widthOf(layout, 2) + widthOf(layout, 7);
    const double span = widthOf(layout, 27) - f;
    // Takes off the fixed columns and the grip again: 300 with f 200, an allowance of 4 and a span
    // of 1000 is stored as 0.096.
    if (span > 0)
        values.secondarySpectrumWidth = (size - f - gripAllowance()) / span;
}
} // namespace VarnikGraphViewStates
