/*
 * Paints the parts of a slider straight into a QPainter as they are requested, keeping no drawing
 * state of its own between calls but the icon edge. Positions come as a pair, along and across,
 * and verticalFrequencyAxis() decides which of them becomes x and which y. Pen, brush and font
 * changes are bracketed by save and restore, so the caller's painter state survives. Handles and
 * grips also return the rectangle they occupy, even when icons replace the painted square.
 */
#include "sliders/SliderPainterTarget.h"

#include "drawing/DeviceContext.h"
#include "sliders/SliderMetrics.h"

#include <QPainter>
#include <QPen>

#include <cmath>

SliderPainterTarget::SliderPainterTarget(DeviceContext& dc, QPainter& p, ColourOfEntry colourOfEntry)
    : SliderDrawTarget(dc), painter(p), colourOf(std::move(colourOfEntry))
{
}

QColor SliderPainterTarget::colourOfWord(std::uint32_t word)
{
    // The lowest byte is red: 0x000080FF gives red 255, green 128, blue 0. The top byte is
    // ignored.
    return QColor(static_cast<int>(word & 0xFF), static_cast<int>((word >> 8) & 0xFF),
                  static_cast<int>((word >> 16) & 0xFF));
}

QColor SliderPainterTarget::labelBacking(const QColor& ink, const QColor& background)
{
    const auto lightness = [](const QColor& c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); };
    QColor backing = background;
    // Yellow ink (255, 255, 0) has a lightness of about 226; on white (255) the gap is 29, below
    // 110, so the backing becomes the dark grey.
    if (std::abs(lightness(ink) - lightness(backing)) < 110.0)
        backing = lightness(ink) > 128.0 ? QColor(24, 24, 24) : QColor(235, 235, 235);
    backing.setAlpha(225);
    return backing;
}

void SliderPainterTarget::drawLabel(const Line::Rect& rect, const QString& text, std::uint32_t colour, bool bold,
                                    bool highlightFrame)
{
    // The rect's right and bottom lie just outside it, while a QRect built from two points
    // includes both, hence the -1.
    const QRect r(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
    painter.save();
    QFont font = painter.font();
    font.setBold(bold);
    painter.setFont(font);
    const QColor ink = colourOfWord(colour);
    // Labels stand over the spectrogram's colours: each gets a backing of
    // the label background (or, when the label's own colour is too close to
    // that, a backing of the opposite brightness), so that it reads over any
    // picture.
    const QRect textBox = painter.boundingRect(r, Qt::AlignCenter, text).adjusted(-2, 0, 2, 0).intersected(r.adjusted(-2, -1, 2, 1));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(Qt::NoPen);
    painter.setBrush(labelBacking(ink, painter.background().color()));
    painter.drawRoundedRect(textBox, 2.0, 2.0);
    painter.setPen(ink);
    painter.drawText(r, Qt::AlignCenter, text);
    if (highlightFrame) {
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    }
    painter.restore();
}

void SliderPainterTarget::drawLinePiece(int along, int across0, int across1, std::uint32_t colour)
{
    if (across1 <= across0)
        return;
    painter.save();
    painter.setPen(QPen(colourOfWord(colour), 1));
    if (verticalFrequencyAxis())
        painter.drawLine(across0, along, across1, along);
    else
        painter.drawLine(along, across0, along, across1);
    painter.restore();
}

Line::Rect SliderPainterTarget::square(int across, int along) const
{
    const int half = std::max(1, static_cast<int>(std::lrint(SliderMetrics::instance().labelMargin)));
    return rectOf(along - half, along + half, across - half, across + half);
}

Line::Rect SliderPainterTarget::drawHandle(int across, int along, int fillEntry, int frameEntry, int style)
{
    if (iconEdge > 0) {
        // The far edge is counted from the near one, so an odd edge keeps its size: 15 at position
        // 100 covers 93 up to 108.
        const int half = iconEdge / 2;
        return rectOf(along - half, along - half + iconEdge, across - half, across - half + iconEdge);
    }
    const Line::Rect r = square(across, along);
    painter.save();
    // An empty colour function is allowed: black and grey stand in for the table entries.
    painter.setPen(QPen(colourOf ? colourOf(frameEntry) : QColor(Qt::black), style >= 2 ? 2 : 1));
    painter.setBrush(colourOf ? colourOf(fillEntry) : QColor(Qt::gray));
    painter.drawRect(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
    painter.restore();
    return r;
}

Line::Rect SliderPainterTarget::drawGrip(int across, int along, int fillEntry, int style)
{
    return drawHandle(across, along, fillEntry, fillEntry, style);
}

void SliderPainterTarget::drawSeparator(int across, int colourEntry, std::uint32_t style)
{
    painter.save();
    QPen pen(colourOf ? colourOf(colourEntry) : QColor(Qt::gray), 1);
    // Only the top bit of the style is looked at here; it selects dots.
    if (style & 0x80000000u)
        pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    if (verticalFrequencyAxis())
        painter.drawLine(across, 0, across, context.height);
    else
        painter.drawLine(0, across, context.width, across);
    painter.restore();
}
