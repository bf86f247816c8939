#pragma once
// The drawing interface of scale windows, frequency views, waveform and time
// ruler views and the vocal-range view: a value axis (frequency, time or
// amplitude) mapped to pixels by a LinLogConverter, and a cross axis given as
// a fraction 0..1 of the drawing area. valueToPoint turns a pair (fraction,
// value) into a pixel point, honouring whether the value axis runs vertically
// (values grow upward) or horizontally (values grow to the right, the cross
// fraction from the top or, with crossReversed, from the bottom).
//
// This base class measures only and draws nothing; DeviceContextQt draws with
// a QPainter and can send ticks to an OpenGL line sink. The users set width,
// height, valueAxisVertical and crossReversed directly before drawing.
//
// The converter is not owned and must outlive the context; without one every
// value maps to pixel 0 of the value axis. Rounding is lrint(x + 1e-11), so
// that exact halves round up. GUI thread only, inside paint passes; nothing
// fails or throws.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class LinLogConverter;
class FilterDrawContext;
class QPainter;

class DeviceContext
{
public:
    // valueAxisVertical starts true: the converter keeps no orientation of
    // its own, and the frequency axes that most users draw run vertically.
    explicit DeviceContext(LinLogConverter* converter);
    virtual ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // A full-length line parallel to the value axis at the cross fraction.
    virtual void drawCrossLine(float fraction);
    // A tick from (fraction, value) to (fraction + length, value) in the
    // colour; answers the value-axis coordinate of its start. The first
    // argument is unused.
    virtual int drawTick(int unused, int colour, float fraction, float length, float value);
    // The value-axis coordinate of a value (y when vertical, else x).
    virtual int valuePixel(float value);
    // Drops the ticks collected so far.
    virtual void clearLines();
    virtual void drawFrame(QPainter* painter, const QRect& rect);
    // The square a marker at (fraction, value) covers; valueOffset moves it
    // toward higher values. Here: the 3 x 3 square around the point, without
    // the offset.
    virtual QRect markerRect(int valueOffset, float fraction, float value);
    // Here: the rectangle (0, 0)-(0, 0); the two middle arguments are unused.
    virtual QRect markerRectAt(int valueOffset, int unusedA, int unusedB, float fraction,
                               float value);
    // Size of a text in the label font; here (40, 10) for a UTF-8 text and
    // (-1, -1) for a QString. The int argument is unused.
    virtual QSize textExtent(const char* text, int unused, bool bold);
    virtual QSize textExtent(const QString& text, bool bold);
    // Starts a new flow of labels at the top left.
    virtual void resetLabelFlow();
    // Places the next label of the flow and draws it; answers the label's
    // position along the value axis' cross direction (see DeviceContextQt).
    // Here: position untouched, answers 0.
    virtual int drawLabel(const QRect& size, QPoint& position, const QString& text, int colour,
                          bool frame, bool fill, bool bold);
    // Clips drawing to x from..to, y 0..height; clearClip switches it off.
    virtual void setClipRange(int from, int to);
    virtual void clearClip();

    // pair[0] is the cross fraction, pair[1] the value.
    QPoint valueToPoint(const float pair[2]) const;
    QPoint valueToPoint(float fraction, float value) const;

    // The converter's pixel of a value, rounded, clamped and never mirrored,
    // whatever the converter's own reversed flag says; pixelMin for values
    // that give no number.
    int plainValuePixel(float value) const;

    LinLogConverter* converter;
    int width = 0;
    int height = 0;
    bool valueAxisVertical = true;
    bool crossReversed = false;
    // Set and read only by the users of the context.
    int userValueA = 127;
    int userValueB = 0;
    // Attachments of the users, not owned: the waveform views put their
    // filter drawing context here for one filter-drawing pass; the other two
    // carry what the views that set them define.
    FilterDrawContext* filterDrawContext = nullptr;
    void* attachmentB = nullptr;
    void* attachmentC = nullptr;

protected:
    // The cross-axis pixel of a fraction: x of a vertical value axis, y of a
    // horizontal one.
    int crossPixel(float fraction) const;
};
