/*
 * Holds the set-up, painting and hover test of the narrow drop-down buttons as free functions, so
 * the button classes need no common base.
 */
#include "widgets/DropDownButtonLook.h"

#include <QEvent>
#include <QHoverEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace DropDownButtonLook
{
void setUp(QToolButton* button)
{
    // The button receives its own events in eventFilter before its normal handlers, which is where
    // hoverPosition is meant to be called.
    button->installEventFilter(button);
    QStyleOptionToolButton option;
    option.initFrom(button);
    button->setFixedWidth(button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button) + 2);
    button->setArrowType(Qt::DownArrow);
    button->setFocusPolicy(Qt::ClickFocus);
}

void paint(QToolButton* button, QStyleOptionToolButton option)
{
    QPainter painter(button);
    const QRect r = option.rect;
    // Both corners are inclusive, hence 7 pixels each way: with right() = 19 and bottom() = 23 the
    // box covers x 10 to 16 and y 10 to 16.
    option.rect = QRect(QPoint(r.right() - 9, r.bottom() - 13), QPoint(r.right() - 3, r.bottom() - 7));
    button->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, button);
}

bool hoverPosition(QToolButton* button, QEvent* event, bool& inside)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        inside = button->rect().contains(static_cast<QHoverEvent*>(event)->posF().toPoint());
        return true;
    default:
        return false;
    }
}
} // namespace DropDownButtonLook
