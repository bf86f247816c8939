/*
 * Funnels showing, resizing and explicit requests into one placement step, applyGeometry. Resizes
 * only restart a timer, while setShown and updateGeometryNow place at once. Until setShown(true)
 * the hosted window is not moved.
 */
#include "host/MdiChildWidget.h"

#include "host/MultiOpenGLMdiParentWindow.h"

#include <QTimerEvent>
#include <QWindow>

MdiChildWidget::MdiChildWidget(QWidget* parent) : QWidget(parent)
{
}

MdiChildWidget::~MdiChildWidget()
{
    geometryTimer.stop();
}

void MdiChildWidget::setHostedWindow(QWindow* window)
{
    hosted = window;
    shown = false;
}

void MdiChildWidget::setShown(bool on)
{
    if (!on || shown)
        return;
    shown = true;
    if (hosted && !hosted->isVisible())
        hosted->setVisible(true);
    // The placement below already covers a resize that is still waiting.
    geometryTimer.stop();
    applyGeometry();
}

void MdiChildWidget::updateContents()
{
    if (auto* host = qobject_cast<MultiOpenGLMdiParentWindow*>(hosted.data()))
        host->requestRepaint();
    else if (hosted)
        hosted->requestUpdate();
    update();
}

void MdiChildWidget::updateGeometryNow()
{
    if (shown)
        applyGeometry();
}

void MdiChildWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Starting a running timer restarts it: resizes at 0, 60 and 120 ms give one placement, at
    // about 220 ms.
    if (hosted)
        geometryTimer.start(geometryDelayMs, this);
}

void MdiChildWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != geometryTimer.timerId())
    {
        QWidget::timerEvent(event);
        return;
    }
    if (!shown)
        return;
    // A basic timer repeats until stopped.
    geometryTimer.stop();
    applyGeometry();
}

void MdiChildWidget::applyGeometry()
{
    if (!hosted)
        return;
    // mapTo needs the reference widget to be an ancestor of this one.
    const QPoint position = referenceWidget ? mapTo(referenceWidget.data(), QPoint(0, 0)) : QPoint(0, 0);
    hosted->setGeometry(QRect(position, size()));
}
