/*
 * Turns a press into clicked() and replaces the whole style sheet on enter and leave, so the black
 * applies only after a leave.
 */
#include "widgets/ClickableLabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget* parent)
    : QLabel(parent)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit clicked();
}

void ClickableLabel::enterEvent(QEvent*)
{
    setStyleSheet(QStringLiteral("QLabel { text-decoration: underline; }"));
}

void ClickableLabel::leaveEvent(QEvent*)
{
    setStyleSheet(QStringLiteral("QLabel { color: black; }"));
}
