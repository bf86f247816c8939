#pragma once
// The keyboards' own event filter: press, release and move of the view
// itself go to its three mouse operations and are consumed; every other
// event passes on. GUI thread only.
#include <QEvent>
#include <QMouseEvent>

template <class View>
bool filterKeyboardMouse(View* view, QObject* watched, QEvent* event)
{
    if (watched != view)
        return false;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        view->mousePressed(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        view->mouseReleased(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        view->mouseMoved(static_cast<QMouseEvent*>(event));
        return true;
    default:
        return false;
    }
}
