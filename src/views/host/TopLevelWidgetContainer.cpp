/*
 * Keeps one adopted widget stretched over the window's whole area, on adoption and again after
 * each resize.
 */
#include "host/TopLevelWidgetContainer.h"

#include "input/CursorManager.h"

TopLevelWidgetContainer::TopLevelWidgetContainer(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::NoDropShadowWindowHint)
{
    setFocusPolicy(Qt::NoFocus);
}

void TopLevelWidgetContainer::setChild(QWidget* newChild)
{
    content = newChild;
    if (newChild)
    {
        // setParent hides the widget, so it has to be shown again after this call.
        newChild->setParent(this);
        newChild->setGeometry(rect());
    }
}

void TopLevelWidgetContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The QPointer reads null once the child is deleted.
    if (content)
        content->setGeometry(rect());
}

void TopLevelWidgetContainer::enterEvent(QEvent* event)
{
    CursorManager::setCursor(CursorManager::None);
    QWidget::enterEvent(event);
}
