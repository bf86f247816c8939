/*
 * Handles its own events in eventFilter: hover events update the hover flag, and a mouse press
 * pops up the menu. onHideMenu resets the button when that menu closes.
 */
#include "widgets/ContextMenuButton.h"

#include "widgets/DropDownButtonLook.h"

#include <QEvent>
#include <QMenu>
#include <QStyleOptionToolButton>

ContextMenuButton::ContextMenuButton(QWidget* parent)
    : QToolButton(parent)
{
    DropDownButtonLook::setUp(this);
}

void ContextMenuButton::onHideMenu()
{
    hover = false;
    setDown(false);
    update();
}

bool ContextMenuButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this || !isEnabled())
        return QToolButton::eventFilter(watched, event);
    bool inside = hover;
    if (DropDownButtonLook::hoverPosition(this, event, inside)) {
        if (inside != hover) {
            hover = inside;
            update();
        }
        // Returning false lets the button process the hover event as well.
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (contextMenu) {
            // Connected at each press, so a newly assigned menu is covered; UniqueConnection keeps
            // repeated presses from stacking up calls.
            connect(contextMenu, &QMenu::aboutToHide, this, &ContextMenuButton::onHideMenu, Qt::UniqueConnection);
            contextMenu->popup(mapToGlobal(QPoint(0, height() - 1)));
        }
        // QToolButton's own press handling is skipped.
        return true;
    }
    return false;
}

void ContextMenuButton::paintEvent(QPaintEvent*)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    DropDownButtonLook::paint(this, option);
}
