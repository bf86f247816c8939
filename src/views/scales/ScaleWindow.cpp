/*
 * Holds what the scale views share: geometry, painting, the cursor line and the wiring of input to
 * a controller. The controller is an event filter on the window, and its states work on the
 * window's protected members as friends. The axis range and the placement fields feed
 * updateMapping, and both painting and the pixel conversions depend on the mapping it leaves
 * behind. Options arrive through customUIChanged, whose results are kept until its next call.
 * Without a session, default layout options and a dummy status record stand in.
 */
#include "scales/ScaleWindow.h"

#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/MainApp.h"
#include "input/GuiControllerQt.h"
#include "scales/ScaleSizes.h"
#include "scales/ScaleWindowStates.h"
#include "settings/ColorTable.h"
#include "settings/StatusbarInfo.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"

#include <QContextMenuEvent>
#include <QPainter>

#include <cmath>

namespace
{
UICursorListener::Registry* cursorRegistryOf(FileSession* session)
{
    return session ? &session->getViewData().cursorListeners : nullptr;
}
} // namespace

ScaleWindow::ScaleWindow(FileSession* session, LinLogConverter* frequencyAxis,
                         FrameNumberFormatter* timeFormatter, int homeStateIndex, MultiOpenGLWindow* parent,
                         int id)
    : OpenGLBitmapChildWindow(parent, id),
      UICursorListener(cursorRegistryOf(session)),
      controller(std::make_unique<GuiControllerQt>(false)),
      homeStateIndex(homeStateIndex),
      session(session),
      clientRect(QPoint(0, 0), QPoint(-1, -1)),
      painter(&mapping, frequencyAxis, timeFormatter)
{
    controller->addState(waitStateIndex, new ScaleWindowStates::SWWaitState(controller.get(), this));
    controller->addState(moveStateIndex,
                         new ScaleWindowStates::SWMoveState(controller.get(), this, homeStateIndex));
    controller->setState(homeStateIndex);
    // An override in a subclass is not reached from here, since the subclass is not constructed
    // yet; this class's own version runs.
    customUIChanged();
    installEventFilter(controller.get());
}

ScaleWindow::~ScaleWindow()
{
    // The controller is a member and is destroyed right after this body, while the base window
    // still exists, so the timer and the filter are detached first.
    autoScrollTimer.stop();
    removeEventFilter(controller.get());
}

const Options::WindowLayout& ScaleWindow::layoutOptions() const
{
    static const Options::WindowLayout factory;
    if (session)
        if (Options::VarnikGraphOptions* options = session->getOptions())
            return options->getWindowLayout();
    return factory;
}

void ScaleWindow::setHorizontal(bool value)
{
    horizontal = value;
}

int ScaleWindow::getRequiredSize(bool compact)
{
    return ScaleSizes::requiredSize(painter, textHeight, horizontal, verticalText, compact,
                                    layoutOptions().hideScaleLabels);
}

int ScaleWindow::getRequiredLabelSize(bool compact)
{
    return ScaleSizes::requiredLabelSize(painter, textHeight, verticalText, compact,
                                         layoutOptions().hideScaleLabels);
}

void ScaleWindow::customUIChanged()
{
    // The size queries use the textHeight and verticalText stored here but read hideScaleLabels
    // afresh, so after a change of options this has to run before the layout asks for sizes.
    textHeight = ScaleSizes::applyOptions(painter, layoutOptions(), verticalText);
    cursorPen = QPen(ColorTable::getQColor(ColorTable::TimeCursorLine));
    cursorPen.setWidth(int(ColorTable::getLineWidth(ColorTable::TimeCursorLine)));
    selectionPen = QPen(QBrush(ColorTable::getQColor(ColorTable::SelectionLine)),
                        int(ColorTable::getLineWidth(ColorTable::SelectionLine)), Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin);
    invalidate();
}

void ScaleWindow::setCursorPosition(const QPoint& point)
{
    // A point left of the axis becomes 0, which paintScale does not draw because it wants a pixel
    // above 0; the -1 from clearCursor hides a vertical line the same way.
    if (horizontal)
        cursorPixel = point.x() >= axisStart ? point.x() : 0;
    else
        cursorPixel = point.y();
    update();
}

void ScaleWindow::clearCursor()
{
    setCursorPosition(QPoint(-1, -1));
}

bool ScaleWindow::canDrag(Qt::KeyboardModifiers, const QPoint&)
{
    return false;
}

StatusbarInfo& ScaleWindow::getStatusbarInfo()
{
    if (session)
        return session->getStatusInfo();
    // Callers get a reference in either case; without a session they all write into this one
    // shared record.
    static StatusbarInfo none;
    return none;
}

void ScaleWindow::fillStatusbarInfo(StatusbarInfo&) {}
void ScaleWindow::trackValueAt(const QPoint&) {}
void ScaleWindow::syncWithFrequencyAxis(int) {}
void ScaleWindow::beginDrag(double) {}
void ScaleWindow::dragTo(Qt::KeyboardModifiers, int, double) {}
void ScaleWindow::autoScroll(int) {}
void ScaleWindow::wheelZoom(Qt::KeyboardModifiers, int, int) {}
void ScaleWindow::uiCursorMoved(int, int, double, double) {}
void ScaleWindow::moveRuler(Line&, const QPoint&) {}

int ScaleWindow::axisExtentStart() const
{
    return horizontal ? axisStart : localRect().top();
}

int ScaleWindow::verticalAxisEnd() const
{
    return axisBottom != 0 ? axisBottom : localRect().bottom();
}

int ScaleWindow::axisExtentEnd() const
{
    return horizontal ? localRect().right() - axisEndMargin : verticalAxisEnd();
}

int ScaleWindow::paintedAxisEnd() const
{
    // The + 1 puts the painted end one past the last pixel: with a right edge of 399 and a margin
    // of 10, axisExtentEnd gives 389 and this gives 390. An explicit axisLength overrides the
    // margin, and halfHeight affects vertical axes only.
    if (horizontal)
        return axisLength != 0 ? axisStart + axisLength : localRect().right() - axisEndMargin + 1;
    const int top = localRect().top();
    const int end = axisLength != 0 ? top + axisLength : verticalAxisEnd();
    return halfHeight ? top + (end - top) / 2 : end;
}

double ScaleWindow::pixelToValue(int pixel) const
{
    // Needs a current mapping, so call updateMapping first. For a vertical axis from 0 to 200
    // showing 0 to 100, pixel 50 lies 150 above the end and gives (150 - 100) * 0.5 + 50 = 75;
    // valueToPixel(75) leads back to 50.
    const int along = horizontal ? pixel : verticalAxisEnd() - pixel;
    return (along - mapping.targetCentre) * mapping.inverseScale + mapping.sourceCentre;
}

int ScaleWindow::valueToPixel(double value) const
{
    const int along = int(std::lrint((value - mapping.sourceCentre) * mapping.scale + mapping.targetCentre + 1e-11));
    return horizontal ? along : verticalAxisEnd() - along;
}

void ScaleWindow::updateMapping()
{
    mapping.setRanges(minValue, maxValue, axisExtentStart(), paintedAxisEnd());
}

void ScaleWindow::paintScale(QPainter* qp)
{
    clientRect = localRect();
    const int s = axisExtentStart();
    const int e = paintedAxisEnd();
    updateMapping();
    // The background fills clientRect, so that is set above. The cursor line comes before the
    // axis, which leaves ticks and labels on top of it.
    if (paintBackground(qp) && cursorPixel > 0)
    {
        const QPen previous = qp->pen();
        qp->setPen(cursorPen);
        if (horizontal)
            qp->drawLine(cursorPixel, 0, cursorPixel, clientRect.bottom());
        else
            qp->drawLine(0, cursorPixel, clientRect.right(), cursorPixel);
        qp->setPen(previous);
    }
    const int right = clientRect.right();
    const int bottom = clientRect.bottom();
    // The order decides between flags: logarithmic wins over halfHeight, a horizontal axis does
    // not pick its painter by halfHeight, and topDown reaches only the last case.
    if (horizontal && logarithmic)
        painter.paintHorizontalLog(qp, s, e, bottom, minValue, maxValue);
    else if (horizontal)
        painter.paintHorizontal(qp, s, e, bottom, tickSide, minValue, maxValue);
    else if (logarithmic)
        painter.paintVerticalLog(qp, clientRect.left(), right, s, e, minValue, maxValue, verticalText);
    else if (halfHeight)
        painter.paintVerticalNumeric(qp, clientRect.left(), right, s, e, minValue, maxValue, verticalText);
    else
        painter.paintVertical(qp, clientRect.left(), right, s, e, minValue, maxValue, topDown, verticalText);
}

bool ScaleWindow::paintBackground(QPainter* qp)
{
    qp->fillRect(clientRect, ColorTable::getQColor(ColorTable::ScaleBackground));
    return true;
}

void ScaleWindow::paintBitmap(QImage& image)
{
    QPainter qp(&image);
    // Lets paintScale work in the window's logical pixels: at a ratio of 2, a line at x = 100 is
    // drawn at 200.
    qp.scale(devicePixelRatio(), devicePixelRatio());
    paintScale(&qp);
}

void ScaleWindow::update()
{
    invalidate();
    OpenGLBitmapChildWindow::update();
}

void ScaleWindow::resized(int width, int height)
{
    OpenGLBitmapChildWindow::resized(width, height);
    invalidate();
}

void ScaleWindow::contextMenuEvent(QContextMenuEvent* event)
{
    AppEngine* engine = AppEngine::instance();
    MainApp* app = engine ? engine->getMainApp() : nullptr;
    if (app)
        app->showContextMenu(getContextMenuKind(), event->pos(), this, false);
}
