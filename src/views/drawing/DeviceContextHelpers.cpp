/*
 * Converts between packed int colours and QColor, and builds the pens and the font for drawing.
 */
#include "drawing/DeviceContextHelpers.h"

#include <QBrush>

QColor deviceContextColor(int colour)
{
    // Unsigned, so that a colour with the top bit set shifts without sign.
    const unsigned int bits = static_cast<unsigned int>(colour);
    // The factor 257 repeats the byte in both halves, so 0x80 becomes 0x8080 and 0xFF reaches the
    // full 0xFFFF.
    const quint16 red = static_cast<quint16>((bits & 0xFFu) * 257u);
    const quint16 green = static_cast<quint16>(((bits >> 8) & 0xFFu) * 257u);
    const quint16 blue = static_cast<quint16>(((bits >> 16) & 0xFFu) * 257u);
    return QColor::fromRgba64(red, green, blue, 0xFFFF);
}

int deviceContextColorRef(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

void makeDeviceContextPen(QPen& pen, int colour, int width, int style)
{
    Qt::PenStyle penStyle;
    if (style == deviceContextPenSolid)
        penStyle = Qt::SolidLine;
    else if (style == deviceContextPenDotted)
        penStyle = Qt::DotLine;
    else
        return;
    pen = QPen(QBrush(deviceContextColor(colour), Qt::SolidPattern), width, penStyle, Qt::SquareCap,
               Qt::BevelJoin);
}

void setArialFont(QFont& font, int size)
{
    // Assigns a new font, so italic, underline or other attributes set before are lost.
    font = QFont(QStringLiteral("Arial"), size, QFont::Normal);
}
