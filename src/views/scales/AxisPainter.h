#pragma once
// One axis of a scale drawn into a QPainter: the axis line, minor, medium and
// labelled ticks, value labels and the title; and the sizes layouts ask for
// before painting. Every scale window owns one, the scale size calculators own
// one only to measure, and editors with an axis of their own own one each.
//
// Linear axes take their pixels from `mapping` (the owner maps min to the
// first pixel, left or top, and max to the last) and are labelled with plain
// numbers or, with `timeLabels`, with times through `timeFormatter`.
// Logarithmic (frequency) axes take their pixels from `frequencyAxis`
// without its mirroring and are labelled decade by decade. Labels that do not
// fit are left out and their ticks shortened; the line and the other ticks are
// always drawn. Numbers are always written in the C form (decimal point),
// whatever the locale, and never longer than the label buffer.
//
// Titles and width probes come from process-wide tables filled from the
// translated titles at the first construction and again, with force, when the
// interface language changes (`initAxisTitles`); the pixel metrics are scaled
// once per process. A title's unit is its parenthesised word ("Hz" for
// "Frequency (Hz)" and "Vibrato Rate (Hz)"), else its second word; with
// `unitsOnly` an axis shows that unit alone.
//
// The painters change the QPainter's pen and font and do not restore them.
// None of the pointed-to objects is owned. GUI thread only; the tables and
// metrics are unsynchronised.
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QString>

#include <vector>

class FrameNumberFormatter;
class LinLogConverter;
class QPainter;
class RangeMapping;
struct AxisPaintContext;

class AxisPainter
{
public:
    static constexpr int kindCount = 14;

    // The axis kinds, indices into the title tables.
    enum Kind
    {
        TimeSeconds = 0,
        TimeMinutes = 1,
        TimeHours = 2,
        Frequency = 3,
        Intensity = 4,
        Decibel = 5,
        Amplitude = 6,
        FirstResonance = 7,
        SecondResonance = 8,
        TimeMilliseconds = 9,
        ContactQuotient = 10,
        IntraCycleTime = 11,
        VibratoRate = 12,
        VibratoExtent = 13
    };

    // The process-wide pixel values, scaled once for the display.
    struct Metrics
    {
        int minorTickLength;
        int mediumTickLength;
        int majorTickLength;
        int shortLogTickLength;
        int titleGap;
        int labelGap;
        int logLabelGap;
        int bandMargin;
        int labelBandGap;
        int bottomInset;
    };

    AxisPainter(RangeMapping* mapping, LinLogConverter* frequencyAxis);
    // With time labels on.
    AxisPainter(RangeMapping* mapping, LinLogConverter* frequencyAxis,
                FrameNumberFormatter* timeFormatter);
    ~AxisPainter();
    AxisPainter(const AxisPainter&) = delete;
    AxisPainter& operator=(const AxisPainter&) = delete;

    // Fills the title tables from the current translation; without force
    // only when they are still empty. Every word of every kind is written on
    // a fill, so nothing of an earlier language stays behind.
    static void initAxisTitles(bool force);
    static const Metrics& metrics();

    // Table lookups; an empty text for a kind outside 0..13.
    static QString fullTitle(int kind);
    static QString firstWord(int kind);
    static QString secondWord(int kind);
    static QString thirdWord(int kind);
    static QString unit(int kind);
    static QString widthProbe(int kind);

    // Font "Scales", pen colour "ScaleTicks", and `textHeight`.
    void updateFontAndColor();
    int measureTextHeight() const;
    int textHeightAndHalf() const;
    int bandMargin() const;
    // Width a vertical axis with upright labels needs.
    int requiredWidth(bool unitsOnlyFlag) const;

    void paintHorizontal(QPainter* painter, int left, int right, int bottom, bool ticksDown, double min,
                         double max);
    void paintVertical(QPainter* painter, int left, int right, int top, int bottom, double min, double max,
                       bool downward, bool turnedLabels);
    // Upward, always with number labels and decimal spacing.
    void paintVerticalNumeric(QPainter* painter, int left, int right, int top, int bottom, double min,
                              double max, bool turnedLabels);
    // Logarithmic axes; min below 1 Hz (or not a number) is raised to 1 Hz.
    // Returns the y of the axis line.
    int paintHorizontalLog(QPainter* painter, int left, int right, int bottom, double min, double max);
    void paintVerticalLog(QPainter* painter, int left, int right, int top, int bottom, double min,
                          double max, bool turnedLabels);

    RangeMapping* mapping;
    FrameNumberFormatter* timeFormatter;
    LinLogConverter* frequencyAxis;
    QFont font;
    QPen pen;
    std::vector<QPointF> segments;
    // When set, receives the pixel of every labelled tick of a linear paint.
    std::vector<double>* majorTickPixels = nullptr;
    bool timeLabels;
    bool unitsOnly = false;
    int textHeight = 0;
    int kind = Frequency;

private:
    // In the order of TitleStyle: a layout draws the title of its position.
    enum class LinearLayout
    {
        HorizontalDown,
        HorizontalUp,
        VerticalTurned,
        VerticalTwoLines,
        VerticalThreeLines
    };
    enum class TitleStyle
    {
        HorizontalBelow,
        HorizontalAbove,
        Turned,
        TwoLines,
        ThreeLines
    };

    void paintLinear(AxisPaintContext& context, LinearLayout layout, bool numericOnly, bool downward, double min,
                     double max);
    // Draws the label of a labelled tick when it fits; false leaves it out.
    bool drawLinearLabel(AxisPaintContext& context, LinearLayout layout, double value, double position,
                         bool asTime);
    void beginPaint(AxisPaintContext& context);
    void drawTitle(AxisPaintContext& context, TitleStyle style);
    void formatLabel(AxisPaintContext& context, double value, bool asTime);
    void measureLabel(AxisPaintContext& context, int& width, int& height);
    void drawSegments(QPainter* painter);
    void logPass(AxisPaintContext& context, double from, double to, double base, bool skipLowest,
                 bool horizontal, bool turnedLabels, int minSpacing, int& lastLabel);
    void paintLog(AxisPaintContext& context, double min, double max, bool horizontal, bool turnedLabels);
};
