/*
 * Holds a child's place on the host surface and supplies the defaults a subclass overrides to say
 * how it is drawn. setGeometry derives the local and device rectangles from the logical one, and
 * coordinate mapping and overlay texts add its top-left corner to local points. Repaints, fonts
 * and texts are passed to the container or its host and dropped when there is none.
 */
#include "host/OpenGLChildWindow.h"

#include "host/MultiOpenGLMdiParentWindow.h"
#include "host/MultiOpenGLWindow.h"

#include <QContextMenuEvent>

OpenGLChildWindow::OpenGLChildWindow(MultiOpenGLWindow* parent, int id)
    : QObject(parent), parentContainer(parent), id(id)
{
    if (parentContainer)
        parentContainer->addChild(this);
}

OpenGLChildWindow::~OpenGLChildWindow()
{
    if (parentContainer)
    {
        // Queued overlay texts carry this child as their owner, so the host must forget it before
        // the pointer dies.
        if (MultiOpenGLMdiParentWindow* host = parentContainer->host())
            host->forgetOverlayOwner(this);
        parentContainer->removeChild(this);
    }
}

bool OpenGLChildWindow::drawsWithGL() const
{
    return true;
}

bool OpenGLChildWindow::backgroundColor(int*) const
{
    return false;
}

bool OpenGLChildWindow::usesBitmap() const
{
    return false;
}

bool OpenGLChildWindow::wantsPaintOver() const
{
    return false;
}

bool OpenGLChildWindow::repaintBitmap()
{
    return false;
}

int OpenGLChildWindow::rulerOverlayAxisIndex() const
{
    return -1;
}

double OpenGLChildWindow::devicePixelRatio() const
{
    return parentContainer ? parentContainer->devicePixelRatio() : 1.0;
}

void OpenGLChildWindow::setGeometry(const QRect& newLogical)
{
    const double dpr = devicePixelRatio();
    logical = newLogical;
    // QRect corners are inclusive: a logical x range of 10 to 109 becomes 0 to 99, still 100 wide.
    local = QRect(QPoint(0, 0), QPoint(newLogical.right() - newLogical.left(), newLogical.bottom() - newLogical.top()));
    device = deviceRectFor(newLogical, dpr);
    // Called last, so that an override already sees all three new rectangles.
    resized(newLogical.width(), newLogical.height());
}

QRect OpenGLChildWindow::deviceRectFor(const QRect& logicalRect, double dpr)
{
    const int left = int(logicalRect.left() * dpr);
    const int top = int(logicalRect.top() * dpr);
    // The size is scaled on its own, not taken from the scaled right edge, so it doesn't depend on
    // the position. Left 3 and width 5 at ratio 1.5 give left 4, width 7 and an inclusive right
    // edge of 10.
    return QRect(QPoint(left, top),
                 QPoint(left + int(logicalRect.width() * dpr) - 1, top + int(logicalRect.height() * dpr) - 1));
}

void OpenGLChildWindow::paintOver(QPainter*)
{
}

void OpenGLChildWindow::update()
{
    if (parentContainer && parentContainer->host())
        parentContainer->host()->requestRepaint();
}

void OpenGLChildWindow::resized(int, int)
{
}

void OpenGLChildWindow::contextMenuEvent(QContextMenuEvent*)
{
}

bool OpenGLChildWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ContextMenu)
    {
        // The event counts as handled even when the handler is the empty default.
        contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    return QObject::event(event);
}

QPoint OpenGLChildWindow::mapToGlobal(const QPoint& localPoint) const
{
    MultiOpenGLMdiParentWindow* host = parentContainer ? parentContainer->host() : nullptr;
    // Local points become surface points first; without a host the surface point itself is the
    // answer.
    const QPoint surface = localPoint + logical.topLeft();
    return host ? host->mapToGlobal(surface) : surface;
}

QPoint OpenGLChildWindow::mapFromGlobal(const QPoint& global) const
{
    MultiOpenGLMdiParentWindow* host = parentContainer ? parentContainer->host() : nullptr;
    return (host ? host->mapFromGlobal(global) : global) - logical.topLeft();
}

void OpenGLChildWindow::addOverlayText(int list, const QPoint& localPoint, const QString& text, bool centred)
{
    if (parentContainer && parentContainer->host())
        parentContainer->host()->addOverlayText(list, localPoint + logical.topLeft(), text, this, centred);
}

void OpenGLChildWindow::setOverlayFont(int index, const QFont& font)
{
    if (parentContainer)
        parentContainer->setOverlayFont(index, font);
}
