/*
 * Installs itself as a filter on the whole application, so a press is seen whichever widget
 * receives it, and compares its screen position with the watched widget's rectangle.
 */
#include "widgets/ClearFocusController.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

ClearFocusController::ClearFocusController(QWidget* watched)
    : QObject(watched)
    , watchedWidget(watched)
{
    qApp->installEventFilter(this);
}

ClearFocusController::~ClearFocusController()
{
    // qApp is null once the application object is gone.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool ClearFocusController::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(receiver, event);
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    if (!watchedWidget->isVisible() || !watchedWidget->hasFocus())
        return false;
    // Both sides are in global coordinates because the receiver may be another widget.
    const QRect global(watchedWidget->mapToGlobal(QPoint(0, 0)), watchedWidget->size());
    const QPoint pressed = static_cast<QMouseEvent*>(event)->screenPos().toPoint();
    if (!global.contains(pressed))
        watchedWidget->clearFocus();
    return false;
}
