/*
 * Draws a scale's axis line, title, ticks and labels for linear, time and logarithmic axes. Each
 * paint method places an AxisPaintContext and passes it to paintLinear or paintLog, which call
 * beginPaint, then drawTitle, then lay out ticks and labels. The order matters: beginPaint empties
 * the segments list, and drawTitle sets the limits that later keep labels off the title. Axis line
 * and ticks gather in segments as point pairs and are drawn together at the end. Titles and pixel
 * metrics are static tables shared by all painters and filled on first use.
 */
#include "scales/AxisPainter.h"

#include "analysis/LinLogConverter.h"
#include "display/CDPI.h"
#include "display/FrameNumberFormatter.h"
#include "display/RangeMapping.h"
#include "foundation/CNumericLocale.h"
#include "foundation/ReadoutText.h"
#include "foundation/StringConversions.h"
#include "settings/ColorTable.h"
#include "settings/FontTable.h"
#include "scales/AxisTickSpacing.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string>

// The state of one paint call, dropped at its end.
struct AxisPaintContext
{
    // QFontMetrics has no default constructor, so the metrics start from the axis font; beginPaint
    // replaces them with the painter's own.
    AxisPaintContext(AxisPainter& owner, QPainter* target) : axis(owner), painter(target), metrics(owner.font) {}
    void place(int left, int right, int top, int bottom)
    {
        x0 = left;
        x1 = right;
        y0 = top;
        y1 = bottom;
    }

    AxisPainter& axis;
    QPainter* painter;
    QFontMetrics metrics;
    int ascent = 0;
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    int height = 0;
    int width = 0;
    int baseLine = 0;
    int decimals = 0;
    // Its meaning depends on the layout: the right bound for labels on a horizontal axis, the y
    // that labels must stay below on a vertical one. In the log passes 0 means no limit.
    int labelLimit = 0;
    // Labels below the title start right of it (a title at the low end).
    int labelStart = 0;
    char text[64] = {};
    QString label;
    int cachedLength = 0;
    int cachedWidth = -1;
    int cachedHeight = -1;
    bool unitsOnly = false;
};

namespace
{
// The title index of the spectrum's level axis.
constexpr int intensityKind = AxisPainter::Intensity;

// Marked for translation here and translated in initAxisTitles. The order must match the kind
// values, since the kind is the index into this and the other tables.
const char* const sourceTitles[AxisPainter::kindCount] = {
    QT_TRANSLATE_NOOP("QObject", "Time (s)"),
    QT_TRANSLATE_NOOP("QObject", "Time (m:s)"),
    QT_TRANSLATE_NOOP("QObject", "Time (h:m:s)"),
    QT_TRANSLATE_NOOP("QObject", "Frequency (Hz)"),
    QT_TRANSLATE_NOOP("QObject", "Intensity (dB)"),
    QT_TRANSLATE_NOOP("QObject", "dB"),
    QT_TRANSLATE_NOOP("QObject", "Amplitude"),
    QT_TRANSLATE_NOOP("QObject", "First Resonance Frequency"),
    QT_TRANSLATE_NOOP("QObject", "Second Resonance Frequency"),
    QT_TRANSLATE_NOOP("QObject", "Time (ms)"),
    QT_TRANSLATE_NOOP("QObject", "Contact Quotient"),
    QT_TRANSLATE_NOOP("QObject", "intra-cycle time"),
    QT_TRANSLATE_NOOP("QObject", "Vibrato Rate (Hz)"),
    QT_TRANSLATE_NOOP("QObject", "Vibrato Extent (ct)"),
};

// Sample labels that set a minimum width in requiredWidth. The empty entries leave the width to
// the title words.
const char* const widthProbes[AxisPainter::kindCount] = {
    "00.000", "00:00.000", "10:00:00.000", "200000", "-144", "-144", "-1.00",
    "9999", "9999", "00000.00", "1.00", "1.00", "", ""};

struct TitleTables
{
    QString full[AxisPainter::kindCount];
    QString first[AxisPainter::kindCount];
    QString second[AxisPainter::kindCount];
    QString third[AxisPainter::kindCount];
    QString unit[AxisPainter::kindCount];
    QString probe[AxisPainter::kindCount];
};

TitleTables& titles()
{
    static TitleTables tables;
    return tables;
}

bool metricsReady = false;
AxisPainter::Metrics axisMetrics{};

// Runs its body once per process, so the scaled lengths stay those of the first call. The last
// three values are plain pixels and are not scaled.
void ensureMetrics()
{
    if (metricsReady)
        return;
    const CDPI& dpi = CDPI::getInstance();
    axisMetrics.minorTickLength = dpi.scaleX(1);
    axisMetrics.mediumTickLength = dpi.scaleX(2);
    axisMetrics.majorTickLength = dpi.scaleX(3);
    axisMetrics.shortLogTickLength = dpi.scaleX(2);
    axisMetrics.titleGap = dpi.scaleX(3);
    axisMetrics.labelGap = dpi.scaleX(4);
    axisMetrics.logLabelGap = dpi.scaleX(1);
    axisMetrics.bandMargin = 7;
    axisMetrics.labelBandGap = 3;
    axisMetrics.bottomInset = 2;
    metricsReady = true;
}

QString tableEntry(const QString* table, int kind)
{
    // An unknown kind yields an empty string, which the drawing code treats as no title.
    if (kind < 0 || kind >= AxisPainter::kindCount)
        return QString();
    return table[kind];
}

bool isParenthesised(const std::string& word)
{
    return word.size() >= 2 && word.front() == '(' && word.back() == ')';
}

// Labels never need more than an int; values beyond are clamped, not wrapped.
long clampedRound(double value)
{
    constexpr double limit = 2147483647.0;
    // A NaN has to be caught here: std::clamp would return it and lrint has no defined result for
    // it.
    if (std::isnan(value))
        return 0;
    // The addend lifts exact halves, which lrint would round to even: 2.5 gives 3. A value of 1e12
    // gives 2147483647.
    const double rounded = std::clamp(value + 1e-11, -limit, limit);
    return std::lrint(rounded);
}

// Bounds the tick loop whatever the range and mapping say.
constexpr int maxTicksPerPaint = 20000;

int boundingWidth(const QFontMetrics& metrics, const QString& text)
{
    return text.isEmpty() ? 0 : metrics.boundingRect(text).width();
}

// Quarter turn clockwise: reads top to bottom, letter tops toward the axis.
void drawTurned(QPainter* painter, int originX, int originY, int ascent, const QString& text)
{
    painter->save();
    painter->translate(originX, originY);
    // Turning by -270 degrees equals a quarter turn clockwise: the text runs down from originY,
    // and since the ascent offset now points left, originX is the right edge of the letters.
    painter->rotate(-270.0);
    painter->drawText(0, ascent, text);
    painter->restore();
}

void drawUpright(QPainter* painter, int left, int top, int ascent, const QString& text)
{
    // drawText takes the baseline, so the ascent is added to make top the upper edge of the text
    // line.
    painter->save();
    painter->translate(left, top);
    painter->drawText(0, ascent, text);
    painter->restore();
}
} // namespace

// Without a mapping a linear axis shows its line and title but no ticks; without frequencyAxis the
// same holds for a log axis. Time labels stay off, as there is no formatter.
AxisPainter::AxisPainter(RangeMapping* mapping, LinLogConverter* frequencyAxis)
    : mapping(mapping), timeFormatter(nullptr), frequencyAxis(frequencyAxis), timeLabels(false)
{
    initAxisTitles(false);
}

AxisPainter::AxisPainter(RangeMapping* mapping, LinLogConverter* frequencyAxis,
                         FrameNumberFormatter* timeFormatter)
    : mapping(mapping), timeFormatter(timeFormatter), frequencyAxis(frequencyAxis), timeLabels(true)
{
    initAxisTitles(false);
}

AxisPainter::~AxisPainter() = default;

void AxisPainter::initAxisTitles(bool force)
{
    ensureMetrics();
    TitleTables& tables = titles();
    // The first full title tells whether the tables are filled. With force they are rebuilt, so
    // the titles are translated anew.
    if (!force && !tables.full[0].isEmpty())
        return;
    std::vector<std::string> words;
    for (int kind = 0; kind < kindCount; ++kind)
    {
        const QString translated = QCoreApplication::translate("QObject", sourceTitles[kind]);
        tables.full[kind] = translated;
        tables.first[kind] = translated;
        tables.second[kind].clear();
        tables.third[kind].clear();
        tables.unit[kind].clear();
        // Title words can then stand on separate lines: untranslated, "Vibrato Rate (Hz)" gives
        // first Vibrato, second Rate, third (Hz) and unit Hz. A one-word title such as "dB" keeps
        // the whole text as first word and has no second word or unit.
        splitString(translated.toStdString(), " ", words);
        if (words.size() >= 2)
        {
            for (std::string& word : words)
                word = trimString(word);
            tables.first[kind] = QString::fromStdString(words[0]);
            tables.second[kind] = QString::fromStdString(words[1]);
            if (words.size() >= 3)
                tables.third[kind] = QString::fromStdString(words[2]);
            // The unit is the word in parentheses wherever it stands ("Vibrato
            // Rate (Hz)"); a title without one falls back to its second word.
            std::string unitWord = words[1];
            for (std::size_t i = 1; i < words.size(); ++i)
                if (isParenthesised(words[i]))
                {
                    unitWord = words[i];
                    break;
                }
            removeChars(unitWord, "()");
            tables.unit[kind] = QString::fromStdString(unitWord);
        }
        tables.probe[kind] = QString::fromLatin1(widthProbes[kind]);
    }
}

const AxisPainter::Metrics& AxisPainter::metrics()
{
    ensureMetrics();
    return axisMetrics;
}

// These lookups return empty strings until a first painter has been constructed or initAxisTitles
// has run.
QString AxisPainter::fullTitle(int kind) { return tableEntry(titles().full, kind); }
QString AxisPainter::firstWord(int kind) { return tableEntry(titles().first, kind); }
QString AxisPainter::secondWord(int kind) { return tableEntry(titles().second, kind); }
QString AxisPainter::thirdWord(int kind) { return tableEntry(titles().third, kind); }
QString AxisPainter::unit(int kind) { return tableEntry(titles().unit, kind); }
QString AxisPainter::widthProbe(int kind) { return tableEntry(titles().probe, kind); }

// Must run after a font change and before painting: the horizontal bands and textHeightAndHalf use
// the cached textHeight, not the font.
void AxisPainter::updateFontAndColor()
{
    ensureMetrics();
    FontTable::getFont(FontTable::Scales).applyTo(font, 1.0);
    pen.setColor(ColorTable::getQColor(ColorTable::ScaleTicks));
    textHeight = QFontMetrics(font).height();
}

int AxisPainter::measureTextHeight() const
{
    return QFontMetrics(font).height();
}

int AxisPainter::textHeightAndHalf() const
{
    return int(std::lrint(1.5 * textHeight + 1e-11));
}

int AxisPainter::bandMargin() const
{
    return 7;
}

int AxisPainter::requiredWidth(bool unitsOnlyFlag) const
{
    const QFontMetrics fontMetrics(font);
    int w = unitsOnlyFlag ? boundingWidth(fontMetrics, unit(kind))
                          : std::max(boundingWidth(fontMetrics, firstWord(kind)),
                                     boundingWidth(fontMetrics, secondWord(kind)));
    w = std::max(w, boundingWidth(fontMetrics, widthProbe(kind)));
        // The 4-pixel margin is scaled as a real number and rounded up (7 pixels
    // in all at 96 dpi).
    return int(metrics().majorTickLength + std::ceil(4.0 * CDPI::getInstance().getFactorX()) + w);
}

// Needs place to have run, since height and width come from its coordinates. Callers add the axis
// line afterwards, because the segment list is emptied here.
void AxisPainter::beginPaint(AxisPaintContext& context)
{
    ensureMetrics();
    segments.clear();
    QPen axisPen(ColorTable::getQColor(ColorTable::ScaleFont));
    axisPen.setWidth(1);
    axisPen.setStyle(Qt::SolidLine);
    context.painter->setPen(axisPen);
    context.painter->setFont(font);
    // Read after setFont, so that labels are measured with the metrics of the font the painter
    // draws with.
    context.metrics = context.painter->fontMetrics();
    context.ascent = context.metrics.ascent();
    context.height = context.y1 - context.y0;
    context.width = context.x1 - context.x0;
    context.unitsOnly = unitsOnly;
}

// Picks one of three formats: time text, a fixed number of decimals, or a rounded whole number. At
// 2 decimals 0.5 becomes 0.50, at 0 decimals 2.5 becomes 3.
void AxisPainter::formatLabel(AxisPaintContext& context, double value, bool asTime)
{
    const int decimals = std::clamp(context.decimals, 0, AxisTickSpacing::maxDecimals);
    if (asTime && timeFormatter)
        timeFormatter->format(context.text, int(sizeof context.text), decimals, false, value);
    else if (decimals > 0)
        CNumeric::formatTo(context.text, sizeof context.text, "%.*f", decimals, value);
    else
        CNumeric::formatTo(context.text, sizeof context.text, "%ld", clampedRound(value));
    // Read by the user: the interface locale's decimal point ("0,5").
    context.label = withInterfaceDecimalPoint(QString::fromUtf8(context.text));
}

void AxisPainter::measureLabel(AxisPaintContext& context, int& width, int& height)
{
    // The box is reused while the character count is unchanged, so 1.25 and 0.75 share one
    // measurement; going from 9.5 to 10.0 measures again. The font must not change within one
    // context.
    if (context.label.size() != context.cachedLength || context.cachedWidth < 0)
    {
        const QRect box = context.metrics.boundingRect(context.label);
        context.cachedLength = context.label.size();
        context.cachedWidth = box.width();
        context.cachedHeight = box.height();
    }
    width = context.cachedWidth;
    height = context.cachedHeight;
}

// Besides drawing, sets labelLimit and sometimes labelStart from the space the title takes, so it
// has to run before the labels are placed. With an empty title the drawing is skipped but the
// limit is still set.
void AxisPainter::drawTitle(AxisPaintContext& context, TitleStyle style)
{
    const Metrics& m = metrics();
    QPainter* painter = context.painter;
    const QString title = context.unitsOnly ? unit(kind) : fullTitle(kind);
    const int w = boundingWidth(context.metrics, title);
    switch (style)
    {
    case TitleStyle::HorizontalBelow:
    {
        // The level axis of the spectrum keeps its top labels: the strongest
        // peaks are read there, so its title goes to the low end.
        if (kind == intensityKind)
        {
            const int x = context.x0 + m.minorTickLength + 1;
            if (!title.isEmpty())
                painter->drawText(x, context.y0 + m.majorTickLength + context.ascent, title);
            context.labelStart = title.isEmpty() ? 0 : x + w + m.titleGap;
            // The gap is added because drawLinearLabel adds the same gap to a label's right edge;
            // the two cancel and labels may reach up to x1.
            context.labelLimit = context.x1 + m.titleGap;
            break;
        }
        // With x1 at 500, a title 80 wide, a minor tick of 1 and a gap of 3, the title starts at
        // 418 and the limit is 415.
        const int x = context.x1 - m.minorTickLength - w - 1;
        if (!title.isEmpty())
            painter->drawText(x, context.y0 + m.majorTickLength + context.ascent, title);
        context.labelLimit = x - m.titleGap;
        break;
    }
    case TitleStyle::HorizontalAbove:
    {
        const int x = context.x1 - w - 1;
        if (!title.isEmpty())
            painter->drawText(x, context.y0 + context.ascent + 2, title);
        context.labelLimit = x + m.titleGap;
        break;
    }
    case TitleStyle::Turned:
        if (!title.isEmpty())
            drawTurned(painter, context.x1 - m.majorTickLength, 2, context.ascent, title);
        context.labelLimit = context.y0 + w + m.titleGap;
        break;
    case TitleStyle::TwoLines:
    case TitleStyle::ThreeLines:
    {
        QString lines[3];
        int lineCount = 0;
        if (context.unitsOnly)
            lines[lineCount++] = unit(kind);
        else
        {
            lines[lineCount++] = firstWord(kind);
            lines[lineCount++] = secondWord(kind);
            if (style == TitleStyle::ThreeLines && !thirdWord(kind).isEmpty())
                lines[lineCount++] = thirdWord(kind);
        }
        const int rightEnd = style == TitleStyle::TwoLines ? context.x1 - m.majorTickLength
                                                           : context.x1 - m.mediumTickLength - 2;
        int top = context.y0;
        for (int i = 0; i < lineCount; ++i)
        {
            if (lines[i].isEmpty())
                continue;
            const QRect box = context.metrics.boundingRect(lines[i]);
            painter->drawText(rightEnd - box.width(), top + context.ascent, lines[i]);
            top += box.height();
        }
        // top has moved below the last non-empty line, and labels must start under it.
        context.labelLimit = top;
        break;
    }
    }
}

void AxisPainter::drawSegments(QPainter* painter)
{
    for (std::size_t i = 0; i + 1 < segments.size(); i += 2)
    {
        if (segments[i] == segments[i + 1])
            painter->drawPoint(segments[i]);
        else
            painter->drawLine(segments[i], segments[i + 1]);
    }
}

void AxisPainter::paintHorizontal(QPainter* painter, int left, int right, int bottom, bool ticksDown, double min,
                                  double max)
{
    ensureMetrics();
    AxisPaintContext context(*this, painter);
    // The band is one text line high plus margins: bottom 100 and a text height of 15 give y0 82
    // and y1 98.
    context.place(left, right, bottom - textHeight - axisMetrics.labelBandGap, bottom - axisMetrics.bottomInset);
    paintLinear(context, ticksDown ? LinearLayout::HorizontalDown : LinearLayout::HorizontalUp, false, false, min,
                max);
}

void AxisPainter::paintVertical(QPainter* painter, int left, int right, int top, int bottom, double min,
                                double max, bool downward, bool turnedLabels)
{
    AxisPaintContext context(*this, painter);
    context.place(left, right, top, bottom);
    // turnedLabels wins over downward for the layout, but downward still decides which way the
    // values run.
    const LinearLayout layout = turnedLabels ? LinearLayout::VerticalTurned
                                : downward   ? LinearLayout::VerticalTwoLines
                                             : LinearLayout::VerticalThreeLines;
    paintLinear(context, layout, false, downward, min, max);
}

void AxisPainter::paintVerticalNumeric(QPainter* painter, int left, int right, int top, int bottom, double min,
                                       double max, bool turnedLabels)
{
    AxisPaintContext context(*this, painter);
    context.place(left, right, top, bottom);
    paintLinear(context, turnedLabels ? LinearLayout::VerticalTurned : LinearLayout::VerticalThreeLines, true,
                false, min, max);
}

void AxisPainter::paintLinear(AxisPaintContext& context, LinearLayout layout, bool numericOnly, bool downward,
                              double min, double max)
{
    const Metrics& m = metrics();
    if (majorTickPixels)
        majorTickPixels->clear();
    const bool horizontal = layout == LinearLayout::HorizontalDown || layout == LinearLayout::HorizontalUp;
    beginPaint(context);
    if (layout == LinearLayout::HorizontalDown)
        segments.assign({QPointF(context.x0, context.y0), QPointF(context.x1, context.y0)});
    else if (layout == LinearLayout::HorizontalUp)
        segments.assign({QPointF(context.x0, context.y1), QPointF(context.x1, context.y1)});
    else
        segments.assign({QPointF(context.x1, context.y0), QPointF(context.x1, context.y1)});

    // Tick layout with a probe label formatted as the labels will be.
    const bool asTime = timeLabels && !numericOnly && timeFormatter;
    // Upright labels on a vertical axis stack by height; in the other layouts labels follow one
    // another by width.
    const bool labelAlongAxisIsWidth = horizontal || layout == LinearLayout::VerticalTurned;
    AxisTickSpacing spacing;
    if (asTime)
    {
        spacing.setRange(min / 60.0, max / 60.0);
        spacing.setDecimalsForSpan(max - min);
    }
    else
        spacing.setRange(min, max);
    // A negative minimum is chosen because its sign lengthens the label. The last digit is then
    // moved on: 0 to 120 gives 121, -60 to -5 gives -59.
    long probe = clampedRound(min < 0.0 ? min : max);
    if (probe % 10 != 1)
        probe += 1;
    const double axisLength = horizontal ? context.x1 - context.x0 : context.y1 - context.y0;
    // The probe is measured again each round with the spacing's current decimals, since the
    // decimals set the label size and the label size sets the spacing. Four rounds bound the loop.
    for (int attempt = 0; attempt < 4; ++attempt)
    {
        context.decimals = spacing.decimals;
        formatLabel(context, double(probe), asTime);
        int lw = 0;
        int lh = 0;
        measureLabel(context, lw, lh);
        const int slot = (labelAlongAxisIsWidth ? lw : lh) + m.labelGap;
        const bool done = asTime ? spacing.fitTime(slot, axisLength) : spacing.fit(slot, axisLength);
        if (done)
            break;
    }
    // The formatter's type picks the time title, so kind has to be updated before drawTitle reads
    // it.
    if (asTime)
        kind = timeFormatter->getTypeIndex();

    // Each linear layout has the title of the same name.
    drawTitle(context, static_cast<TitleStyle>(static_cast<int>(layout)));
    context.decimals = spacing.decimals;
    context.baseLine = horizontal ? context.y1 - 1 : context.x1 - 1;

    if (spacing.hasTicks && mapping)
    {
        double v = spacing.firstTick;
        // Counts minor steps since the last major tick. If minorPerMajor were 10, mediumTickIndex
        // 5 and the first index 8, the third tick would be major and the fifth after it medium.
        int counter = spacing.firstTickIndex;
        // The tick cap ends the loop even if minorStep is too small to change v.
        for (int ticks = 0; v <= max && ticks < maxTicksPerPaint; ++ticks)
        {
            const double pixel = (v - mapping->sourceCentre) * mapping->scale + mapping->targetCentre;
            // The mapping counts upward, so a vertical axis is mirrored: with y0 0 and y1 200,
            // pixel 50 is drawn at 150. A downward axis keeps the pixel as it is.
            const double position = horizontal || downward ? pixel : context.y0 + context.y1 - pixel;
            int length = m.minorTickLength;
            if (counter == spacing.mediumTickIndex)
                length = m.mediumTickLength;
            else if (counter == spacing.minorPerMajor)
            {
                if (majorTickPixels)
                    majorTickPixels->push_back(pixel);
                // Repeated addition can leave a tiny negative remainder near zero, which would be
                // labelled -0.0.
                if (std::fabs(v) < 1e-11)
                    v = 0.0;
                // A major tick whose label does not fit is drawn at medium length.
                length = drawLinearLabel(context, layout, v, position, asTime) ? m.majorTickLength
                                                                                : m.mediumTickLength;
                counter = 0;
            }
            switch (layout)
            {
            case LinearLayout::HorizontalDown:
                segments.emplace_back(position, context.y0 + 1);
                segments.emplace_back(position, context.y0 + 1 + length);
                break;
            case LinearLayout::HorizontalUp:
                segments.emplace_back(position, context.baseLine);
                segments.emplace_back(position, context.baseLine - length);
                break;
            default:
                segments.emplace_back(context.baseLine, position);
                segments.emplace_back(context.baseLine - length, position);
                break;
            }
            v += spacing.minorStep;
            ++counter;
        }
    }
    drawSegments(context.painter);
}

// Centres the label on the tick and returns false without drawing when it would run into the
// title, which tells paintLinear to shorten the tick.
bool AxisPainter::drawLinearLabel(AxisPaintContext& context, LinearLayout layout, double value, double position,
                                  bool asTime)
{
    const Metrics& m = metrics();
    formatLabel(context, value, asTime);
    int lw = 0;
    int lh = 0;
    measureLabel(context, lw, lh);
    const int at = int(std::lrint(position));
    switch (layout)
    {
    case LinearLayout::HorizontalDown:
    {
        const int left = at - lw / 2;
        // With a limit of 415 and a gap of 3, a label 30 wide at 400 starts at 385 and would need
        // 418, so it is left out.
        if (!(left >= context.labelStart && left + lw + m.titleGap < context.labelLimit))
            return false;
        drawUpright(context.painter, left, context.y0 + m.majorTickLength, context.ascent, context.label);
        return true;
    }
    case LinearLayout::HorizontalUp:
    {
        const int left = at - lw / 2;
        if (!(left + lw + m.titleGap < context.labelLimit))
            return false;
        drawUpright(context.painter, left, context.y0 + 2, context.ascent, context.label);
        return true;
    }
    case LinearLayout::VerticalTurned:
    {
        const int start = at - lw / 2;
        if (!(start > context.labelLimit))
            return false;
        drawTurned(context.painter, context.x1 - m.majorTickLength, start, context.ascent, context.label);
        return true;
    }
    case LinearLayout::VerticalTwoLines:
    case LinearLayout::VerticalThreeLines:
    {
        const int top = at - lh / 2;
        if (!(top > context.labelLimit))
            return false;
        // Subtracting lw lines up the right edges of the labels, 2 pixels left of the major ticks.
        drawUpright(context.painter, context.baseLine - m.majorTickLength - lw - 2, top, context.ascent,
                    context.label);
        return true;
    }
    }
    return false;
}

int AxisPainter::paintHorizontalLog(QPainter* painter, int left, int right, int bottom, double min, double max)
{
    ensureMetrics();
    AxisPaintContext context(*this, painter);
    context.place(left, right, bottom - textHeight - axisMetrics.labelBandGap, bottom - axisMetrics.bottomInset);
    paintLog(context, min, max, true, false);
    return context.y0;
}

void AxisPainter::paintVerticalLog(QPainter* painter, int left, int right, int top, int bottom, double min,
                                   double max, bool turnedLabels)
{
    AxisPaintContext context(*this, painter);
    context.place(left, right, top, bottom);
    paintLog(context, min, max, false, turnedLabels);
}

void AxisPainter::paintLog(AxisPaintContext& context, double min, double max, bool horizontal, bool turnedLabels)
{
    beginPaint(context);
    if (horizontal)
        segments.assign({QPointF(context.x0, context.y0), QPointF(context.x1, context.y0)});
    else
        segments.assign({QPointF(context.x1, context.y0), QPointF(context.x1, context.y1)});
    drawTitle(context, horizontal ? TitleStyle::HorizontalBelow
                                  : (turnedLabels ? TitleStyle::Turned : TitleStyle::ThreeLines));
    context.decimals = 0;

    // A logarithm needs a positive minimum: anything below 1 Hz starts the
    // decades at 1 Hz; labels are ints, so the top is bounded as well.
    if (!(min >= 1.0) || !std::isfinite(min))
        min = 1.0;
    // Without a usable maximum or converter the axis line and title are still drawn.
    if (std::isnan(max) || !frequencyAxis)
    {
        drawSegments(context.painter);
        return;
    }
    max = std::min(max, 1e9);
    formatLabel(context, max, false);
    // Twice the width of the label for max is the room asked for each label; at least 1, as
    // logPass divides by it.
    const int minSpacing = std::max(1, 2 * context.metrics.horizontalAdvance(context.label));

    int e = int(std::floor(std::log10(min)));
    int lastLabel = 0;
    // One decade needs a single pass. Otherwise 20 to 20000 runs as 20 to 100 with base 10, 100 to
    // 1000 with base 100, 1000 to 10000 with base 1000 and 10000 to 20000 with base 10000. A max
    // below min draws no ticks.
    if (std::pow(10.0, e) == std::pow(10.0, std::floor(std::log10(max))))
        logPass(context, min, max, std::pow(10.0, e), false, horizontal, turnedLabels, minSpacing, lastLabel);
    else if (max > min)
    {
        double end = std::min(max, std::pow(10.0, e + 1));
        logPass(context, min, end, std::pow(10.0, e), false, horizontal, turnedLabels, minSpacing, lastLabel);
        while (end < max)
        {
            ++e;
            const double from = end;
            end = std::min(max, std::pow(10.0, e + 1));
            // The decade's lowest tick was the top tick of the pass before, so it is skipped.
            logPass(context, from, end, std::pow(10.0, e), true, horizontal, turnedLabels, minSpacing, lastLabel);
        }
    }
    drawSegments(context.painter);
}

// Labels one decade from its top down, so the highest label is placed first and lower ones give
// way. The step starts at base and gets finer by tens while the pixels allow it.
void AxisPainter::logPass(AxisPaintContext& context, double from, double to, double base, bool skipLowest,
                          bool horizontal, bool turnedLabels, int minSpacing, int& lastLabel)
{
    const Metrics& m = metrics();
    const auto pixelOf = [this](double value) { return frequencyAxis->valueToPixelExact(value); };
    const long pixelSpan = std::labs(clampedRound(pixelOf(to)) - clampedRound(pixelOf(from)));
    const long slotCount = pixelSpan / minSpacing;
    double chosen = base;
    double t = base;
    // From 100 to 1000 with room for 100 labels, 9 steps of 100 and 90 steps of 10 are fewer than
    // 100 but 900 steps of 1 are not, so chosen ends at 10. With room for 5 it stays at base.
    for (int refinements = 0; refinements < 12 && slotCount > (to - from) / t; ++refinements)
    {
        chosen = t;
        t /= 10.0;
    }
    // Ticks are whole numbers, and a step of 0 would keep n from moving.
    const long s = std::max(1L, clampedRound(chosen));
    long lowest = clampedRound(std::ceil(from / chosen) * chosen);
    if (skipLowest)
        lowest += s;
    const long highest = clampedRound(std::floor(to / chosen) * chosen);
    bool firstOfPass = true;
    int ticks = 0;
    for (long n = highest; n >= lowest && ticks < maxTicksPerPaint; n -= s, ++ticks)
    {
        const double pixel = pixelOf(double(n));
        const double position = horizontal ? context.x0 + pixel : context.y0 + context.y1 - pixel;
        const int at = int(std::lrint(position));
        CNumeric::formatTo(context.text, sizeof context.text, "%ld", n);
        context.label = QString::fromUtf8(context.text);
        const QRect box = context.metrics.boundingRect(context.label);
        const int lw = box.width();
        const int lh = box.height();
        bool drawn = false;
        if (horizontal)
        {
            const int left = at - lw / 2;
            // Near the title the label is left out but its place is recorded, so the next label
            // also keeps clear of it.
            if (context.labelLimit != 0 && left + lw >= context.labelLimit)
                lastLabel = left - m.titleGap;
            else if (firstOfPass || left + lw < lastLabel)
            {
                drawUpright(context.painter, left, context.y0 + m.majorTickLength, context.ascent, context.label);
                // With a gap of 3, a label starting at 285 sets 282; the next, 30 wide, fits at
                // 245, where it ends at 275, but not at 255, where it ends at 285.
                lastLabel = left - m.titleGap;
                drawn = true;
            }
        }
        else if (turnedLabels)
        {
            const int start = at - lw / 2;
            if (context.labelLimit != 0 && context.labelLimit >= start - lw)
                lastLabel = start + m.titleGap;
            else if (firstOfPass || start - lw > lastLabel)
            {
                drawTurned(context.painter, context.x1 - m.majorTickLength, start, context.ascent, context.label);
                // Here and in the upright case the start is stored and the next test subtracts the
                // new label's own length, which is taken as the length of the one before.
                lastLabel = start + m.titleGap;
                drawn = true;
            }
        }
        else
        {
            const int top = at - lh / 2;
            if (context.labelLimit != 0 && top <= context.labelLimit)
                lastLabel = top + m.logLabelGap;
            else if (firstOfPass || top - lh > lastLabel)
            {
                drawUpright(context.painter, context.x1 - m.majorTickLength - lw - 2, top, context.ascent,
                            context.label);
                lastLabel = top + m.logLabelGap;
                drawn = true;
            }
        }
        // Cleared even when no label was drawn, so the later ticks of the pass must meet the
        // spacing test.
        firstOfPass = false;
        const int length = drawn ? m.majorTickLength : m.shortLogTickLength;
        if (horizontal)
        {
            segments.emplace_back(position, context.y0 + 1);
            segments.emplace_back(position, context.y0 + 1 + length);
        }
        else
        {
            segments.emplace_back(context.x1, position);
            segments.emplace_back(context.x1 - length, position);
        }
    }
}
