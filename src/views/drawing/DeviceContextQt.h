#pragma once
// The drawing context that draws: labels, frames and lines with the QPainter
// of the current paint pass, ticks into an OpenGL line sink when one is set
// (without one, ticks are only measured). Markers are squares of half-size
// 8 pixels at 96 dpi, scaled by the display factor.
//
// Labels flow left to right in rows from the top left of the drawing area:
// resetLabelFlow starts a flow, each drawLabel takes the next place and
// labelsUnion collects the rectangles placed. A label that does not fit in
// the rest of a row starts the next row below the tallest label of the row
// before; a label wider than the whole area stays alone on its row.
//
// The users set painter and lineSink directly (neither owned; both must stay
// valid while they are set). Without a painter nothing is painted, but
// labels are still placed and measured. Colours are 0x00BBGGRR.
// GUI thread only, inside paint passes; text measuring needs a
// QGuiApplication. Nothing fails.
#include "drawing/DeviceContext.h"

#include <QFont>
#include <QPen>
#include <QRect>

class LineSink;

class DeviceContextQt : public DeviceContext
{
public:
    explicit DeviceContextQt(LinLogConverter* converter);
    ~DeviceContextQt() override;

    void drawCrossLine(float fraction) override;
    // Adds the tick as one quad to the line sink when one is set.
    int drawTick(int unused, int colour, float fraction, float length, float value) override;
    void clearLines() override;
    // Draws the rectangle's outline with the frame pen, clipped to the
    // rectangle (one pixel smaller on the right and bottom when the device has
    // a device pixel ratio of 1, so that the outline stays inside); leaves
    // the painter's pen set to the frame pen and clipping off.
    void drawFrame(QPainter* painter, const QRect& rect) override;
    // The square of half-size CDPI scaleX(8) around the point, moved
    // valueOffset pixels toward higher values (up on a vertical value axis,
    // right on a horizontal one).
    QRect markerRect(int valueOffset, float fraction, float value) override;
    QRect markerRectAt(int valueOffset, int unusedA, int unusedB, float fraction,
                       float value) override;
    // Width and height of the font metrics' bounding rectangle of the text in
    // boldFont or normalFont (UTF-8 for the char overload).
    QSize textExtent(const char* text, int unused, bool bold) override;
    QSize textExtent(const QString& text, bool bold) override;
    void resetLabelFlow() override;
    // size gives the label's extent as size.right() - size.left() by
    // size.bottom() - size.top() (pass QRect(QPoint(0, 0), QPoint(w, h)) for
    // a label w by h pixels). position receives the label's top left; the
    // label rectangle is (x, y)-(x + w - 1, y + h - 1). fill paints it in the
    // colour first; frame outlines it with the frame pen (the painter's brush
    // is the label colour by then, so a framed label is filled as well); the
    // text goes into it with the painter's pen, in boldFont when bold
    // (normalFont is set back afterwards), else in the painter's current
    // font; horizontally when the value axis is vertical, else turned to read
    // top to bottom.
    // Answers position.x when the value axis is vertical, else position.y.
    int drawLabel(const QRect& size, QPoint& position, const QString& text, int colour, bool frame,
                  bool fill, bool bold) override;
    void setClipRange(int from, int to) override;
    void clearClip() override;

    // normalFont and boldFont take face, size and weight of the first entry
    // of the live font table; boldFont's weight then becomes 75.
    void applyUIFont();

    // A full-length line across the cross axis at the value, with a pen made
    // by makeDeviceContextPen(colour, 1, style); the painter's pen is
    // restored afterwards.
    void drawValueLine(float value, int colour, int style);

    // The alpha (0..255) and the opacity (1 .. 0) of the overtone sliders for
    // the option "sliderTransparencyValue", a percentage; values outside
    // 0..100 (a hand-edited settings file) are clamped first, not-a-number
    // counts as 0.
    static int sliderAlphaFor(double percent);
    static float sliderOpacityFor(double percent);

    // What a frequency view sets in its context: its size; the orientation
    // of its frequency axis, which also picks the sliders' per-orientation
    // rectangles; whether it shows a spectrum; the sliders' alpha from the
    // option "sliderTransparencyValue" (a percentage, as sliderAlphaFor);
    // its view slot (anything but 1 is 0); the painter while it paints
    // (null afterwards); and both label fonts from the live font table
    // again after a customisation (applyUIFont).
    void setSize(int w, int h)
    {
        width = w;
        height = h;
    }
    void setFrequencyAxisVertical(bool vertical)
    {
        valueAxisVertical = vertical;
        sliderImageIndex = vertical ? 0 : 1;
    }
    void setSpectrumView(bool on) { spectrumView = on; }
    void setSliderTransparency(double percent) { sliderAlpha = sliderAlphaFor(percent); }
    void setViewSlot(int index) { viewSlot = index == 1 ? 1 : 0; }
    void setPainter(QPainter* current) { painter = current; }
    void refreshFonts() { applyUIFont(); }

    QPainter* painter = nullptr;
    // What the frequency view that owns the context shows: a spectrum (else
    // a spectrogram), the sliders' alpha, and the view slot (0 primary, 1 the
    // secondary spectrum) whose per-pane slider record it draws.
    bool spectrumView = false;
    int sliderAlpha = 255;
    int viewSlot = 0;
    // Which of a slider's per-orientation rectangles the slider layer uses
    // (0 vertical frequency axis, 1 horizontal), and the part of the slider
    // image repainted by the last paintSliderImage (logical pixels).
    int sliderImageIndex = 0;
    QRect sliderUpdateRect;
    QFont normalFont;
    QFont boldFont;
    LineSink* lineSink = nullptr;
    QPen pen;
    int flowX = 0;
    int rowY = 0;
    int rowHeight = 0;
    QRect labelsUnion;
};
