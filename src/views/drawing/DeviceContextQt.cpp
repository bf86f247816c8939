/*
 * Paints lines, frames and flowing labels through the painter and hands ticks to the line sink,
 * using the pixel mapping of the base class. The label flow is state carried from one drawLabel to
 * the next in flowX, rowY and rowHeight, so resetLabelFlow has to come before each new pass.
 * Labels are drawn with the fonts that textExtent measures only if the painter already holds
 * normalFont, since drawLabel sets a font just for bold ones.
 */
#include "drawing/DeviceContextQt.h"

#include "display/CDPI.h"
#include "drawing/DeviceContextHelpers.h"
#include "gl/LineSink.h"
#include "settings/FontTable.h"

#include <QBrush>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

#include <cmath>

#include <algorithm>

DeviceContextQt::DeviceContextQt(LinLogConverter* converterToUse) : DeviceContext(converterToUse)
{
    makeDeviceContextPen(pen, 0, 1, deviceContextPenDotted);
}

DeviceContextQt::~DeviceContextQt() = default;

namespace
{
double clampedPercent(double percent)
{
    // Written as a negation because a comparison with NaN is false, which sends NaN to 0 as well.
    if (!(percent >= 0.0))
        return 0.0;
    return percent > 100.0 ? 100.0 : percent;
}
} // namespace

int DeviceContextQt::sliderAlphaFor(double percent)
{
    // 30 percent gives 76.5, which the addend turns into 77 instead of the even 76.
    return static_cast<int>(std::lrint(clampedPercent(percent) / 100.0 * 255.0 + 1e-11));
}

float DeviceContextQt::sliderOpacityFor(double percent)
{
    // Runs against the alpha: 30 percent gives an opacity of 0.7, while the alpha grows with the
    // percentage.
    return static_cast<float>(1.0 - clampedPercent(percent) / 100.0);
}

void DeviceContextQt::drawCrossLine(float fraction)
{
    if (!painter)
        return;
    const int c = crossPixel(fraction);
    if (valueAxisVertical)
        painter->drawLine(c, 0, c, height);
    else
        painter->drawLine(0, c, width, c);
}

int DeviceContextQt::drawTick(int, int colour, float fraction, float length, float value)
{
    const QPoint p1 = valueToPoint(fraction, value);
    if (lineSink) {
        const QPoint p2 = valueToPoint(fraction + length, value);
        lineSink->addQuad(p1.x(), p1.y(), p2.x(), p2.y(), colour);
    }
    return valueAxisVertical ? p1.y() : p1.x();
}

void DeviceContextQt::clearLines()
{
    if (lineSink)
        lineSink->clear();
}

void DeviceContextQt::drawFrame(QPainter* target, const QRect& rect)
{
    if (!target)
        return;
    target->setPen(pen);
    // Replaces the clip the painter had; it is not brought back below, so a caller that needs its
    // own clip must set it again.
    target->setClipRect(rect);
    QRect outline = rect;
    const QPaintDevice* device = target->device();
    // drawRect with a one-pixel pen reaches one pixel past the rectangle: a width of 10 from x = 0
    // puts the right edge at x = 10, which the clip would cut off.
    if (device && device->devicePixelRatioF() == 1.0)
        outline.adjust(0, 0, -1, -1);
    target->drawRect(outline);
    target->setClipping(false);
}

QRect DeviceContextQt::markerRect(int valueOffset, float fraction, float value)
{
    const int h = CDPI::getInstance().scaleX(8);
    QPoint p = valueToPoint(fraction, value);
    if (valueAxisVertical)
        p.ry() -= valueOffset;
    else
        p.rx() += valueOffset;
    // Both corners belong to the rectangle, so h = 8 gives a square of 17 pixels.
    return QRect(QPoint(p.x() - h, p.y() - h), QPoint(p.x() + h, p.y() + h));
}

QRect DeviceContextQt::markerRectAt(int valueOffset, int, int, float fraction, float value)
{
    return markerRect(valueOffset, fraction, value);
}

QSize DeviceContextQt::textExtent(const char* text, int, bool bold)
{
    return textExtent(QString::fromUtf8(text ? text : ""), bold);
}

QSize DeviceContextQt::textExtent(const QString& text, bool bold)
{
    const QRect box = QFontMetrics(bold ? boldFont : normalFont).boundingRect(text);
    return QSize(box.width(), box.height());
}

void DeviceContextQt::resetLabelFlow()
{
    flowX = 0;
    rowY = 0;
    rowHeight = 0;
    labelsUnion = QRect();
}

// Placing comes first and does not depend on the painter, so a measuring pass and a painting pass
// over the same labels give equal positions if the flow is reset between them.
int DeviceContextQt::drawLabel(const QRect& size, QPoint& position, const QString& text,
                               int colour, bool frame, bool fill, bool bold)
{
    // Not QRect::width(), which is one larger: corners (0, 0) and (40, 10) give w = 40 and h = 10
    // here.
    const int w = size.right() - size.left();
    const int h = size.bottom() - size.top();

    // The row ends before a label that does not fit, and the next row starts
    // below the tallest label of the row that ended, so that labels of
    // different heights never overlap and a label wider than the area does
    // not leave an empty row above it.
    if (flowX > 0 && flowX + w > width) {
        // In an area 100 wide, two labels of 60 by 10 land at (0, 0) and (0, 10), because 60 + 60
        // exceeds 100.
        flowX = 0;
        rowY += rowHeight;
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, h);

    position = QPoint(flowX, rowY);
    const QRect labelRect(QPoint(flowX, rowY), QPoint(flowX + w - 1, rowY + h - 1));
    flowX += w;
    labelsUnion = labelsUnion.united(labelRect);

    if (painter) {
        const QColor colourValue = deviceContextColor(colour);
        if (fill)
            painter->fillRect(labelRect, colourValue);
        painter->setBrush(QBrush(colourValue, Qt::SolidPattern));
        painter->setBackgroundMode(Qt::TransparentMode);
        // drawFrame leaves the frame pen set, so the text of a framed label is drawn in that pen.
        if (frame)
            drawFrame(painter, labelRect);
        if (bold)
            painter->setFont(boldFont);
        if (valueAxisVertical) {
            painter->drawText(QRectF(labelRect), text);
        } else {
            painter->setClipRect(labelRect);
            painter->save();
            const int ascent = painter->fontMetrics().ascent();
            // After the quarter turn the letters' tops point right, so the baseline lies one
            // ascent left of right() + 2; with right() = 20 and an ascent of 12 it is at x = 10.
            painter->translate(labelRect.right() + 2 - ascent, labelRect.top() + 1);
            painter->rotate(90.0);
            painter->drawText(0, 0, text);
            painter->restore();
            // Still needed after restore(), because save() was called with the clip already set.
            painter->setClipping(false);
        }
        if (bold)
            painter->setFont(normalFont);
    }
    return valueAxisVertical ? position.x() : position.y();
}

void DeviceContextQt::setClipRange(int from, int to)
{
    if (painter)
        painter->setClipRect(QRect(QPoint(from, 0), QPoint(to, height)));
}

void DeviceContextQt::clearClip()
{
    if (painter)
        painter->setClipping(false);
}

void DeviceContextQt::applyUIFont()
{
    const FontTable::Font& entry = FontTable::getFont(0);
    entry.applyTo(normalFont, 1.0);
    entry.applyTo(boldFont, 1.0);
    // Has to follow applyTo, which would otherwise put the table's weight back.
    boldFont.setWeight(75);
}

void DeviceContextQt::drawValueLine(float value, int colour, int style)
{
    if (!painter)
        return;
    // Starts from the current pen, so a style that makeDeviceContextPen does not know draws the
    // line with that pen.
    QPen linePen = painter->pen();
    makeDeviceContextPen(linePen, colour, 1, style);
    const QPen previous = painter->pen();
    painter->setPen(linePen);
    const QPoint p = valueToPoint(0.0f, value);
    if (valueAxisVertical)
        painter->drawLine(0, p.y(), width, p.y());
    else
        painter->drawLine(p.x(), 0, p.x(), height);
    painter->setPen(previous);
}
