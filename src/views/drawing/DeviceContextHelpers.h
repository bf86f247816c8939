#pragma once
// Pens, fonts and colours of the drawing contexts. Colours are ints
// 0x00BBGGRR (red in the lowest byte); the top byte is ignored here, so a
// colour-table value and a blended colour give the same opaque QColor.
// GUI thread only (QFont); nothing fails.
#include <QColor>
#include <QFont>
#include <QPen>

#include <limits>

// Style values of makeDeviceContextPen.
constexpr int deviceContextPenSolid = 0;
constexpr int deviceContextPenDotted = std::numeric_limits<int>::min(); // 0x80000000

// Each 8-bit channel widened to 16 bits (times 257); opaque.
QColor deviceContextColor(int colour);
// Back: red | green << 8 | blue << 16 of the colour; alpha is dropped.
int deviceContextColorRef(const QColor& colour);

// Solid (style 0) or dotted (style 0x80000000) pen with square caps, bevel
// joins, the given width and a solid brush of the colour; any other style
// leaves the pen as it is.
void makeDeviceContextPen(QPen& pen, int colour, int width, int style);

// The font becomes "Arial" at that point size, normal weight.
void setArialFont(QFont& font, int size);
