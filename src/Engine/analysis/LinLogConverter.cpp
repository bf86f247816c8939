/*
 * Maps values to pixels and back through an intermediate axis unit, so that linear and logarithmic
 * scales share one pair of formulas. Range changes end in setRange, which cleans the bounds, keeps
 * them as the required range, derives the axis bounds and refreshes the scale factors. Scrolling
 * and zooming read values at shifted pixels with the current scale and pass them back to setRange.
 * The pixel setters change only the pixel side and divide by the existing axis range, so the
 * factors stay in step whichever side changes last.
 */
#include "analysis/LinLogConverter.h"

#include "analysis/FrequencyConverter.h"
#include "foundation/CNumericLocale.h"
#include "foundation/StringTable.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr double linLogRoundingBias = 1e-11;
// Keeps rounded pixels well inside int; nothing on screen is that far out.
constexpr double linLogPixelLimit = 1e9;
// 1200 / ln 2, so the natural logarithm of a ratio of 2 gives 1200 cents.
constexpr double linLogCentsPerNaturalLog = 1731.2340490667873;
// Frequencies whose notes the piano-key widening snaps to.
constexpr double pianoKeyLowest = 16.0;
constexpr double pianoKeyHighest = 18000.0;
// A diatonic step on the staff grid, and the highest grid position that may
// still be widened by one.
constexpr int gridPositionsPerStep = 4;
constexpr int highestWidenedGridPosition = 389;
constexpr int valueSummaryStringId = 64;

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

int linLogRoundPixel(double pixel)
{
    // NaN would pass through min and max unchanged, so it is caught before the clamp; the clamp in
    // turn keeps the conversion to int in range.
    if (std::isnan(pixel))
        return 0;
    pixel = std::min(std::max(pixel, -linLogPixelLimit), linLogPixelLimit);
    return static_cast<int>(std::lrint(pixel + linLogRoundingBias));
}

int roundValue(double value)
{
    if (std::isnan(value))
        return 0;
    value = std::min(std::max(value, -linLogPixelLimit), linLogPixelLimit);
    return static_cast<int>(std::lrint(value));
}
} // namespace

LinLogConverter::LinLogConverter()
{
    axisMax = std::log2(requiredMax / requiredMin);
    recomputeScale();
}

LinLogConverter::~LinLogConverter() = default;

// Must run after every change of the axis bounds, and needs a non-zero width, since pixelsPerAxis
// divides by it.
void LinLogConverter::recomputeScale()
{
    axisRange = axisMax - axisMin;
    axisCentre = (axisMin + axisMax) / 2.0;
    axisPerPixel = axisRange / pixelSize;
    pixelsPerAxis = pixelSize / axisRange;
}

void LinLogConverter::setScaleMode(int mode, bool recompute)
{
    // Folding every non-zero mode to 1 lets the comparison detect a real change; an unchanged mode
    // returns without reapplying the range, even with recompute.
    const int normalised = mode != 0 ? 1 : 0;
    if (normalised == scaleMode)
        return;
    scaleMode = normalised;
    dirty = true;
    // Without this call the axis bounds keep the units of the previous mode until the next
    // setRange. It also leaves adjustPianoKeys true.
    if (recompute)
        setRange(true, requiredMin, requiredMax);
}

void LinLogConverter::setRange(bool adjustToPianoKeys, double minimum, double maximum)
{
    minimum = finiteOrZero(minimum);
    maximum = finiteOrZero(maximum);
    if (isLogarithmic())
    {
        // Keeps the reference positive for the division and log2 below. An infinite maximum has
        // already become 0 and is lifted to 1 here, so 100 to infinity ends as 1 to 100 once
        // ordered.
        minimum = std::max(minimum, lowerLimit);
        maximum = std::max(maximum, lowerLimit);
    }
    if (orderRange && minimum > maximum)
        std::swap(minimum, maximum);
    // Stored before any snapping: the summary, the note rows and the XML see the bounds as
    // requested, while the axis shows the widened ones.
    requiredMin = minimum;
    requiredMax = maximum;
    adjustPianoKeys = adjustToPianoKeys;

    if (adjustToPianoKeys)
    {
        const FrequencyConverter& notes = frequencyConverter();
        if (minimum >= pianoKeyLowest && minimum <= pianoKeyHighest)
        {
            const int semitone = notes.noteIndex(minimum, false);
            minimum = notes.gridPositionFrequency(notes.getSemitoneGrid()[semitone]);
        }
        if (maximum >= pianoKeyLowest && maximum <= pianoKeyHighest)
        {
            const int gridPosition = notes.getSemitoneGrid()[notes.noteIndex(maximum, false)];
            if (gridPosition < highestWidenedGridPosition)
                maximum = notes.gridPositionFrequency(gridPosition + gridPositionsPerStep);
        }
        // Bounds outside the snapped band stay as given, and equal ones would
        // leave an empty axis that divides by zero.
        if (orderRange && maximum - minimum < linLogRoundingBias)
            maximum = minimum + 1.0;
    }
    else if (std::fabs(maximum - minimum) < linLogRoundingBias)
    {
        maximum = minimum + 1.0;
    }

    reference = minimum;
    // A linear axis may start at 0; its reference is never used as a divisor
    // there, but a later switch to logarithmic mode without recompute must not
    // turn every pixel into infinity.
    inverseReference = minimum > 0.0 ? 1.0 / minimum : 1.0;

    // Axis unit 0 stands for the minimum itself, so 100 to 800 Hz gives an axis from 0 to 3, one
    // unit per octave.
    if (isLogarithmic())
    {
        if (minimum > 0.0)
            axisMin = 0.0;
        axisMax = maximum > 0.0 ? std::log2(maximum / minimum) : 0.0;
    }
    else
    {
        axisMin = minimum;
        axisMax = maximum;
    }
    recomputeScale();
    dirty = true;
}

void LinLogConverter::setPixelSize(int n)
{
    // Guards the division below. Only the width is replaced; the axis bounds and centre stay as
    // they are.
    if (axisRange <= 0.0)
        axisRange = 1.0;
    pixelMin = 0.0;
    pixelSize = std::max(n, 1);
    pixelMax = pixelSize;
    pixelCentre = pixelSize / 2.0;
    axisPerPixel = axisRange / pixelSize;
    pixelsPerAxis = pixelSize / axisRange;
}

void LinLogConverter::setPixelRange(double a, double b)
{
    a = finiteOrZero(a);
    b = finiteOrZero(b);
    if (orderRange && a > b)
        std::swap(a, b);
    // Equal ends would give a width of 0 and an infinite axisPerPixel. With orderRange off, a > b
    // is kept and the negative width mirrors the axis.
    if (a == b)
        b = a + 1.0;
    if (axisRange <= 0.0)
        axisRange = 1.0;
    pixelMin = a;
    pixelMax = b;
    pixelSize = b - a;
    pixelCentre = a + (b - a) / 2.0;
    axisPerPixel = axisRange / pixelSize;
    pixelsPerAxis = pixelSize / axisRange;
}

double LinLogConverter::valueToAxis(double value) const
{
    if (!isLogarithmic())
        return value;
    // The comparison also sends NaN to 0, the axis unit of the reference.
    return value > 0.0 ? std::log2(value * inverseReference) : 0.0;
}

double LinLogConverter::axisToValue(double axisUnit) const
{
    return isLogarithmic() ? std::exp2(axisUnit) * reference : axisUnit;
}

double LinLogConverter::valueToPixelExact(double value) const
{
    // For 100 to 1600 Hz on 400 logarithmic pixels, the axis runs from 0 to 4 with centre 2 and
    // 100 pixels per unit; 200 Hz is unit 1 and lands on (1 - 2) × 100 + 200 = 100.
    return (valueToAxis(value) - axisCentre) * pixelsPerAxis + pixelCentre;
}

double LinLogConverter::pixelToValue(double pixel) const
{
    return axisToValue((pixel - pixelCentre) * axisPerPixel + axisCentre);
}

int LinLogConverter::valueToPixel(double value) const
{
    const double exact = valueToPixelExact(value);
    if (std::isnan(exact))
        return static_cast<int>(pixelMin);
    const int pixel = linLogRoundPixel(exact);
    // Mirrors within the pixel range: on 0 to 400, pixel 100 becomes 300.
    if (reversed)
        return static_cast<int>(pixelMax - pixel + pixelMin);
    return pixel;
}

void LinLogConverter::assignKeepingPixels(const LinLogConverter& other)
{
    if (this == &other)
        return;
    if (pixelSize == other.pixelSize && reversed == other.reversed)
    {
        *this = other;
        return;
    }
    // Saved first because the assignment overwrites them. setPixelSize has to follow the copy, as
    // it divides by the copied axis range, and it starts the pixels at 0.
    const int ownPixelSize = static_cast<int>(pixelSize);
    const bool ownReversed = reversed;
    *this = other;
    setPixelSize(ownPixelSize);
    reversed = ownReversed;
}

bool LinLogConverter::scrollByPixels(double dx)
{
    if (!std::isfinite(dx))
        return true;
    // The pixel ends rather than 0 and pixelSize, so that a pixel range that
    // does not start at 0 scrolls without changing its width.
    double lower = pixelToValue(pixelMin + dx);
    double upper = pixelToValue(pixelMax + dx);
    if (isLogarithmic())
    {
        // Equal width means an equal ratio here: with an axis range of 4, the lower stop gives 1
        // to 16 and the upper one 12500 to 200000.
        if (lower < lowerLimit)
        {
            lower = lowerLimit;
            upper = std::exp2(axisRange);
        }
        else if (upper > logUpperLimit)
        {
            lower = logUpperLimit * std::exp2(-axisRange);
            upper = logUpperLimit;
        }
    }
    else
    {
        // Equal width is a difference here: a range of 4000 stops at 1 to 4001 or at 16000 to
        // 20000.
        if (lower < lowerLimit)
        {
            lower = lowerLimit;
            upper = std::min(axisRange + 1.0, linearUpperLimit);
        }
        else if (upper > linearUpperLimit)
        {
            lower = std::max(linearUpperLimit - axisRange, lowerLimit);
            upper = linearUpperLimit;
        }
    }
    // Makes the scrolled bounds the new required range and turns piano-key widening off, which
    // would otherwise shift them.
    setRange(false, lower, upper);
    return true;
}

void LinLogConverter::centerOnValue(double value)
{
    scrollByPixels(valueToPixelExact(value) - pixelCentre);
}

bool LinLogConverter::zoomAtPixel(int pixel, bool allowClamping, double anchorValue, double factor)
{
    if (!std::isfinite(factor) || factor <= 0.0)
        return false;
    // Each side's distance from the pixel is divided by the factor, so the pixel keeps its
    // relative place. On 0 to 400, pixel 100 with factor 2 shows pixels 50 to 250, still a quarter
    // of the way in.
    const double fromStart = pixel - pixelMin;
    double lower = pixelToValue(pixel - fromStart / factor);
    double upper = pixelToValue(pixel + (pixelSize - fromStart) / factor);
    if (!std::isfinite(lower) || !std::isfinite(upper))
        return false;
    // Raises the upper bound by the amount the lower one is about to be lifted, so the difference
    // between them is kept.
    if (lower < lowerLimit)
        upper += lowerLimit - lower;
    if (upper > logUpperLimit && !allowClamping)
        return false;
    lower = std::max(lower, lowerLimit);
    upper = std::min(upper, logUpperLimit);
    if (lower >= upper)
        return false;
    // Only zooming in is limited: 400 to 450 Hz spans about 204 cents and is refused, while a
    // factor below 1 can always leave a narrow range.
    if (factor >= 1.0 && lower > 0.0 && upper > 0.0 &&
        linLogCentsPerNaturalLog * std::log(upper / lower) <= minimumZoomCents)
        return false;

    // Applied before the anchor step, which measures the anchor's pixel on the zoomed scale.
    setRange(false, lower, upper);
    if (anchorValue != 0.0 && std::isfinite(anchorValue))
    {
        // Moving the range rather than pixelCentre keeps the required range
        // equal to what is shown, so later scrolls and range changes start
        // from the visible range instead of jumping by the anchor's offset.
        const double shift = pixel - linLogRoundPixel(valueToPixelExact(anchorValue));
        // An anchor at pixel 90 with target 100 gives a shift of 10; the range then starts at the
        // value of pixel -10, which moves the anchor to 100.
        if (shift != 0.0)
            setRange(false, pixelToValue(pixelMin - shift), pixelToValue(pixelMax - shift));
    }
    return true;
}

int LinLogConverter::minNoteRow() const
{
    return frequencyConverter().namedNoteRow(requiredMin);
}

int LinLogConverter::maxNoteRow() const
{
    return frequencyConverter().namedNoteRow(requiredMax);
}

void LinLogConverter::readFromXML(const AdvXMLParser::Element& element)
{
    int mode = 0;
    readXMLAttribute(mode, element, "scaleMode");
    const int normalised = mode != 0 ? 1 : 0;
    if (normalised != scaleMode)
    {
        // Set directly, since setRange below applies the bounds once and needs the new mode for
        // its limits and axis units.
        scaleMode = normalised;
        dirty = true;
    }
    double minimum = requiredMin;
    double maximum = requiredMax;
    bool adjust = adjustPianoKeys;
    readXMLAttribute(minimum, element, "requiredMin");
    readXMLAttribute(maximum, element, "requiredMax");
    readXMLAttribute(adjust, element, "adjustPianoKeys");
    setRange(adjust, minimum, maximum);
}

void LinLogConverter::writeToXML(AdvXMLParser::Element& element) const
{
    // Saves the bounds before widening together with the flag, so reading them back repeats the
    // widening from the same start instead of adding to it.
    element.getOrAddAttribute("scaleMode")->setInt(scaleMode);
    element.getOrAddAttribute("requiredMin")->setDouble(requiredMin);
    element.getOrAddAttribute("requiredMax")->setDouble(requiredMax);
    element.getOrAddAttribute("adjustPianoKeys")->setBool(adjustPianoKeys);
}

std::string LinLogConverter::getRootElementName() const
{
    return "LinLog";
}

std::string LinLogConverter::getValueSummary() const
{
    const FrequencyConverter& notes = frequencyConverter();
    const std::string lowName = notes.noteName(notes.noteIndex(requiredMin, false));
    const std::string highName = notes.noteName(notes.noteIndex(requiredMax, false));
    const char* mode = isLogarithmic() ? "log" : "lin";
    std::string summary;
    // Without a table, or when it yields an empty text, the built-in format below takes the same
    // arguments in the same order.
    if (StringTable* table = StringTable::getInstance())
    {
        table->formatStdString(StringTable::StringID(valueSummaryStringId), summary, lowName.c_str(),
                               highName.c_str(), roundValue(requiredMin), roundValue(requiredMax), mode);
        if (!summary.empty())
            return summary;
    }
    return CNumeric::format("%s-%s / %i-%i Hz; %s", lowName.c_str(), highName.c_str(), roundValue(requiredMin),
                            roundValue(requiredMax), mode);
}
