/*
 * Strokes a widget's outline, reading colour and width from the colour table at each paint.
 */
#include "MainWindow/BoundingRectWidget.h"

#include "settings/ColorTable.h"

#include <QPainter>

BoundingRectWidget::BoundingRectWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void BoundingRectWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(ColorTable::getQColor(ColorTable::ExportAreaFrameLine));
    pen.setWidth(std::max(1, ColorTable::getLineWidthPixels(ColorTable::ExportAreaFrameLine)));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen reaches one pixel past the given size: a 100 by 50 widget passes 99 by 49, so its
    // right and bottom edges stay visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
