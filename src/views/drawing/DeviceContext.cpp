/*
 * Maps a cross fraction and an axis value to integer pixels, and gives the drawing calls empty
 * bodies or fixed answers that a subclass can replace. plainValuePixel and crossPixel handle one
 * axis each; valueToPoint joins them by orientation, and drawTick, valuePixel and markerRect
 * measure through it. Size and orientation are read afresh on each call, so changing them between
 * two calls moves the later result.
 */
#include "drawing/DeviceContext.h"

#include "analysis/LinLogConverter.h"

#include <algorithm>
#include <cmath>

namespace
{

// Keeps lrint inside the int range for huge or infinite pixels.
constexpr double pixelLimit = 1.0e9;

int roundHalfUp(double value)
{
    // Tested first because a NaN passes through clamp unchanged and lrint has no defined answer
    // for it.
    if (std::isnan(value))
        return 0;
    value = std::clamp(value, -pixelLimit, pixelLimit);
    // lrint alone rounds halves to even in the default mode, so 2.5 would become 2; the addend
    // makes it 3.
    return static_cast<int>(std::lrint(value + 1e-11));
}

} // namespace

DeviceContext::DeviceContext(LinLogConverter* converterToUse) : converter(converterToUse) {}

DeviceContext::~DeviceContext() = default;

int DeviceContext::plainValuePixel(float value) const
{
    if (!converter)
        return 0;
    const double exact = converter->valueToPixelExact(value);
    if (std::isnan(exact))
        return static_cast<int>(converter->getPixelMin());
    return roundHalfUp(exact);
}

int DeviceContext::crossPixel(float fraction) const
{
    if (valueAxisVertical) {
        // The product in single precision, as the cross positions were always
        // computed, so that tick columns do not shift by a pixel.
        const float product = static_cast<float>(width) * fraction;
        return roundHalfUp(product);
    }
    // With height 200 a fraction of 0.25 gives row 50, or row 150 when reversed.
    const float t = crossReversed ? 1.0f - fraction : fraction;
    const float product = static_cast<float>(height) * t;
    return roundHalfUp(product);
}

QPoint DeviceContext::valueToPoint(float fraction, float value) const
{
    const int p = plainValuePixel(value);
    if (valueAxisVertical) {
        // Mirrored so that higher values lie higher on the screen.
        int y = p;
        // With pixels 0 to 99, p = 10 becomes 99 - 10 + 0 = 89, so the two ends swap and stay in
        // range.
        if (converter)
            y = static_cast<int>(
                std::clamp(converter->getPixelMax() - p + converter->getPixelMin(), -pixelLimit,
                           pixelLimit));
        return QPoint(crossPixel(fraction), y);
    }
    return QPoint(p, crossPixel(fraction));
}

QPoint DeviceContext::valueToPoint(const float pair[2]) const
{
    return valueToPoint(pair[0], pair[1]);
}

void DeviceContext::drawCrossLine(float) {}

int DeviceContext::drawTick(int, int, float fraction, float, float value)
{
    const QPoint p = valueToPoint(fraction, value);
    return valueAxisVertical ? p.y() : p.x();
}

// Unlike plainValuePixel, this is mirrored on a vertical axis; the fraction 0 does not affect the
// answer.
int DeviceContext::valuePixel(float value)
{
    const QPoint p = valueToPoint(0.0f, value);
    return valueAxisVertical ? p.y() : p.x();
}

void DeviceContext::clearLines() {}

void DeviceContext::drawFrame(QPainter*, const QRect&) {}

QRect DeviceContext::markerRect(int, float fraction, float value)
{
    const QPoint p = valueToPoint(fraction, value);
    return QRect(QPoint(p.x() - 1, p.y() - 1), QPoint(p.x() + 1, p.y() + 1));
}

QRect DeviceContext::markerRectAt(int, int, int, float, float)
{
    // A QRect contains both corners, so this covers one pixel and is not empty.
    return QRect(QPoint(0, 0), QPoint(0, 0));
}

QSize DeviceContext::textExtent(const char*, int, bool)
{
    return QSize(40, 10);
}

QSize DeviceContext::textExtent(const QString&, bool)
{
    return QSize(-1, -1);
}

void DeviceContext::resetLabelFlow() {}

int DeviceContext::drawLabel(const QRect&, QPoint&, const QString&, int, bool, bool, bool)
{
    return 0;
}

void DeviceContext::setClipRange(int, int) {}

void DeviceContext::clearClip() {}
