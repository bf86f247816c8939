/*
 * Derives the lines of a slider from a fundamental and two counts: the multiples 2, 3, 4 … above
 * it and the fractions 1/2, 1/3, 1/4 … below it. The setters change only the numbers and raise
 * changed; the lines stay as they were until rebuildLines makes them anew, carries the selection
 * over and clears the flag. Hit testing relies on the pixel positions and rectangles already
 * stored in the slider and its lines. The horizontal span and the times are two forms of the same
 * range, converted through a RangeMapping.
 */
#include "sliders/OvertoneSlider.h"

#include "analysis/FrequencyConverter.h"
#include "display/RangeMapping.h"
#include "settings/AmbitusData.h"
#include "settings/ColorTable.h"
#include "settings/SettingsGlobals.h"
#include "settings/XMLAttributeReaders.h"
#include "sliders/SliderLineRef.h"
#include "sliders/SliderMetrics.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
bool isPowerOfTwo(int n)
{
    // n & (n - 1) removes the lowest set bit, so only a power of two leaves 0: 8 & 7 is 0, but 6 &
    // 5 is 4.
    return n > 0 && (n & (n - 1)) == 0;
}

int clampCount(int n)
{
    return std::max(0, std::min(n, OvertoneSlider::maxLineCount));
}

std::uint32_t colour(int entry)
{
    return static_cast<std::uint32_t>(ColorTable::getColor(static_cast<unsigned int>(entry)));
}

// The tone colour and nearest fundamental range of a frequency, when the
// range display asks for them.
void lookUpRange(float frequency, std::uint32_t& labelColour, int& rangeIndex, float& rangeCents)
{
    rangeIndex = -1;
    rangeCents = 0.0f;
    // With the range display off, the caller's label colour stays as it was passed in.
    if (currentAmbitusData.displayMode == 0)
        return;
    int toneColour = 0;
    currentAmbitusData.getColorForFrequency(frequency, rangeIndex, rangeCents, toneColour);
    labelColour = static_cast<std::uint32_t>(toneColour);
}

void insertSorted(std::vector<int>& numbers, int number)
{
    // Keeps the list ascending and free of duplicates, which the binary searches here and in
    // selectLine depend on.
    const auto at = std::lower_bound(numbers.begin(), numbers.end(), number);
    if (at == numbers.end() || *at != number)
        numbers.insert(at, number);
}
}

OvertoneSlider::OvertoneSlider()
{
    SliderMetrics::instance();
}

void OvertoneSlider::rebuildLines(bool showLabels, bool showNote, bool showFreq, bool hideMiddle, bool showNumber,
                                  bool octavesOnly)
{
    // Each switch owns two bits of the mask: the even one says that this slider overrides the
    // switch, the odd one above it gives the value. A mask of 0xC has bits 2 and 3 set and so
    // forces showNote on, leaving the other five as passed.
    bool* switches[6] = {&showLabels, &showNote, &showFreq, &hideMiddle, &showNumber, &octavesOnly};
    for (int s = 0; s < 6; ++s)
        if (labelOverrideMask & (1u << (2 * s)))
            *switches[s] = (labelOverrideMask & (1u << (2 * s + 1))) != 0;

    numOvertones = clampCount(numOvertones);
    numUndertones = clampCount(numUndertones);
    previousLines.clear();
    previousLines.reserve(static_cast<std::size_t>(numUndertones + numOvertones + 1));
    // Saves the old lines in ascending order of number, such as -3, -2, -1, 0, 1, so that
    // selectedLines comes out sorted when it is refilled from them below.
    for (auto it = undertoneLines.rbegin(); it != undertoneLines.rend(); ++it)
        previousLines.push_back(*it);
    for (const Line& line : overtoneLines)
        previousLines.push_back(line);
    // From here on, Line pointers obtained earlier from findLine, nearestLine or collectLines no
    // longer hold.
    undertoneLines.clear();
    overtoneLines.clear();

    for (int i = 0; i < numUndertones; ++i) {
        // Entry i divides by i + 2. Skipped lines leave a gap in the numbering: of six undertones,
        // octavesOnly keeps -1 (1/2) and -3 (1/4).
        const bool octave = isPowerOfTwo(i + 2);
        if (octavesOnly && !octave)
            continue;
        const float f = fundamental / static_cast<float>(i + 2);
        std::uint32_t labelColour = colour(ColorTable::LabelBackground);
        int rangeIndex = -1;
        float rangeCents = 0.0f;
        lookUpRange(f, labelColour, rangeIndex, rangeCents);
        const bool middle = hideMiddle && (octavesOnly ? 2 * i < numUndertones - 1 : i != numUndertones - 1);
        const std::uint32_t lineColour = colour(octave ? ColorTable::OctaveLine : ColorTable::NormalLine);
        if (middle) {
            undertoneLines.emplace_back(-(i + 1), f, showLabels, false, false, lineColour, labelColour,
                                        Line::overtoneStyle, rangeIndex, rangeCents, true);
            undertoneLines.back().fullLabel = false;
        } else {
            undertoneLines.emplace_back(-(i + 1), f, showLabels, showNote, showFreq, lineColour, labelColour,
                                        Line::overtoneStyle, rangeIndex, rangeCents, showNumber);
        }
    }

    {
        // The fundamental is added whatever the counts are, and it comes first. As the loop below
        // skips nothing, the index in overtoneLines equals the line number, which findLine relies
        // on.
        std::uint32_t labelColour = colour(ColorTable::FundamentalLabelBackground);
        int rangeIndex = -1;
        float rangeCents = 0.0f;
        lookUpRange(fundamental, labelColour, rangeIndex, rangeCents);
        overtoneLines.emplace_back(0, fundamental, showLabels, showNote, showFreq, colour(ColorTable::OctaveLine),
                                   labelColour, 0u, rangeIndex, rangeCents, showNumber);
    }

    for (int i = 0; i < numOvertones; ++i) {
        const bool octave = isPowerOfTwo(i + 2);
        // With a fundamental of 200 Hz, i = 1 makes line number 2 at 600 Hz.
        const float f = static_cast<float>(i + 2) * fundamental;
        std::uint32_t labelColour = colour(ColorTable::LabelBackground);
        int rangeIndex = -1;
        float rangeCents = 0.0f;
        lookUpRange(f, labelColour, rangeIndex, rangeCents);
        // The topmost overtone is not a middle line, so like the fundamental it keeps its note and
        // frequency.
        const bool middle = hideMiddle && i + 1 != numOvertones;
        const std::uint32_t lineColour = colour(octave ? ColorTable::OctaveLine : ColorTable::NormalLine);
        if (middle) {
            overtoneLines.emplace_back(i + 1, f, showLabels, false, false, lineColour, labelColour,
                                       Line::overtoneStyle, rangeIndex, rangeCents, showNumber);
            overtoneLines.back().fullLabel = false;
        } else {
            overtoneLines.emplace_back(i + 1, f, showLabels, showNote, showFreq, lineColour, labelColour,
                                       Line::overtoneStyle, rangeIndex, rangeCents, showNumber);
        }
    }

    // State is matched by number, not by place, and only after both vectors have stopped growing.
    // Numbers without a line drop out of the selection here; focus and playing stamps start
    // afresh.
    selectedLines.clear();
    for (const Line& old : previousLines) {
        Line* line = findLine(old.number);
        if (!line)
            continue;
        line->selected = old.selected;
        line->matching = old.matching;
        if (old.selected)
            selectedLines.push_back(old.number);
    }
    changed = false;
}

Line* OvertoneSlider::findLine(int number)
{
    // The cast only takes back the const added for the call; the object is not const in this
    // overload.
    return const_cast<Line*>(static_cast<const OvertoneSlider*>(this)->findLine(number));
}

const Line* OvertoneSlider::findLine(int number) const
{
    if (number >= 0)
        return static_cast<std::size_t>(number) < overtoneLines.size() ? &overtoneLines[static_cast<std::size_t>(number)]
                                                                       : nullptr;
    // Undertones are searched by number because octavesOnly leaves gaps: line -3 may sit at index
    // 1.
    for (auto it = undertoneLines.rbegin(); it != undertoneLines.rend(); ++it)
        if (it->number == number)
            return &*it;
    return nullptr;
}

// Sets the override bit of all six switches, also of those that are off, so that none follows the
// arguments of rebuildLines any more. All values on gives 0xFFF. The labels change at the next
// rebuildLines, which the caller has to bring about, as changed is left alone.
void OvertoneSlider::setLabelOverrides(bool showLabels, bool showNote, bool showFreq, bool hideMiddle,
                                       bool showNumber, bool octavesOnly)
{
    const bool values[6] = {showLabels, showNote, showFreq, hideMiddle, showNumber, octavesOnly};
    std::uint32_t mask = 0x555u;
    for (int s = 0; s < 6; ++s)
        if (values[s])
            mask |= 1u << (2 * s + 1);
    labelOverrideMask = mask;
}

void OvertoneSlider::setFundamental(bool snap, float f)
{
    // Snaps by the user's converter, whereas the cents stored in a line refer to the standard one;
    // with another concert pitch a snapped tone can still show a deviation there.
    if (snap)
        f = static_cast<float>(frequencyConverter().nearestNoteFrequency(f));
    fundamental = f;
    changed = true;
}

void OvertoneSlider::setNumOvertones(int n)
{
    numOvertones = clampCount(n);
    changed = true;
}

void OvertoneSlider::setNumUndertones(int n)
{
    numUndertones = clampCount(n);
    changed = true;
}

void OvertoneSlider::clearOvertones()
{
    numOvertones = 0;
    changed = true;
}

void OvertoneSlider::clearUndertones()
{
    numUndertones = 0;
    changed = true;
}

void OvertoneSlider::setTopOvertoneFrequency(float f)
{
    int count = 0;
    // The count is bounded: with a tiny f0 the float sum could stop growing.
    if (fundamental > 0.0f && std::isfinite(fundamental) && f >= 2.0f * fundamental) {
        // Counts the multiples from twice the fundamental up to f: with 100 Hz and f = 350 the
        // sums 200 and 300 pass and 400 does not, giving 2 overtones.
        float sum = 2.0f * fundamental;
        while (sum <= f && count < maxLineCount) {
            ++count;
            sum += fundamental;
        }
    }
    numOvertones = count;
    changed = true;
}

float OvertoneSlider::topOvertoneFrequency() const
{
    // With no overtones this is the fundamental itself.
    return static_cast<float>(numOvertones + 1) * fundamental;
}

void OvertoneSlider::setLowestUndertoneFrequency(float f)
{
    int count = 0;
    // Counts the fractions that are not below f: with a fundamental of 600 and f = 200, 300 and
    // 200 qualify and 150 does not, giving 2 undertones. Above half the fundamental the count is
    // 0.
    if (!(f > fundamental / 2.0f)) {
        count = 1;
        // Bounded: a frequency of 0 or below would satisfy the test forever.
        while (count < maxLineCount && f <= fundamental / static_cast<float>(count + 2))
            ++count;
    }
    numUndertones = count;
    changed = true;
}

float OvertoneSlider::lowestUndertoneFrequency() const
{
    return fundamental / static_cast<float>(numUndertones + 1);
}

float OvertoneSlider::lowestFrequency() const
{
    if (numUndertones <= 0)
        return fundamental;
    // The last line is preferred to the formula because octavesOnly may have dropped the lowest
    // ones: with six undertones it lies at 1/4 of the fundamental, not 1/7. The answer thus
    // belongs to the last rebuild.
    if (!undertoneLines.empty())
        return undertoneLines.back().frequency;
    return lowestUndertoneFrequency();
}

void OvertoneSlider::swapUndertoneWithFundamental()
{
    const float oldF0 = fundamental;
    if (numUndertones > 0) {
        // Undertones decide when the slider has both kinds. With 600 Hz and 2 undertones the new
        // fundamental is 200; the ratio 3 gives 2 overtones, whose top is the old 600. The former
        // overtone count is replaced.
        const float newF0 = lowestFrequency();
        if (!(newF0 > 0.0f))
            return;
        fundamental = newF0;
        numOvertones = clampCount(static_cast<int>(std::lrint(oldF0 / newF0 + 1e-11)) - 1);
        numUndertones = 0;
    } else if (numOvertones >= 2) {
        // The other direction: 100 Hz with 3 overtones moves to 400, and the ratio 4 gives 3
        // undertones that reach back down to 100.
        const float newF0 = topOvertoneFrequency();
        if (!(oldF0 > 0.0f))
            return;
        fundamental = newF0;
        numUndertones = clampCount(static_cast<int>(std::lrint(newF0 / oldF0 + 1e-11)) - 1);
        numOvertones = 0;
    } else {
        // Without undertones and with fewer than two overtones nothing happens, and changed keeps
        // its value.
        return;
    }
    changed = true;
}

void OvertoneSlider::setCentre(float x)
{
    const float w = right - left;
    left = x - w / 2.0f;
    right = x + w / 2.0f;
    changed = true;
}

void OvertoneSlider::moveStartTo(float x)
{
    // right comes first because it needs the old left to keep the width: 0.2 to 0.5 moved to 0.4
    // ends at 0.7.
    right = right - left + x;
    left = x;
    changed = true;
}

void OvertoneSlider::spanFromTime(const RangeMapping& mapping)
{
    left = static_cast<float>(mapping.toTarget(begin));
    right = static_cast<float>(mapping.toTarget(end));
}

// The counterpart of spanFromTime. setCentre and moveStartTo alter the span only, so the times
// follow once this is called; dragEdge calls it itself.
void OvertoneSlider::timeFromSpan(const RangeMapping& mapping)
{
    begin = static_cast<float>(mapping.toSource(left));
    end = static_cast<float>(mapping.toSource(right));
}

void OvertoneSlider::dragEdge(float x, const RangeMapping& mapping)
{
    // State 4 drags the left edge and 5 the right one, as hoverEdge sets them. When the pointer
    // passes the opposite edge the roles swap, which keeps left from exceeding right: pulling the
    // left edge of 0.2 to 0.5 over to 0.7 gives 0.5 to 0.7 in state 5. The fixed edge has to be
    // copied before it is overwritten.
    if (edgeDragState == 4) {
        if (x > right) {
            edgeDragState = 5;
            left = right;
            right = x;
        } else {
            left = x;
        }
    } else if (edgeDragState == 5) {
        if (x < left) {
            edgeDragState = 4;
            right = left;
            left = x;
        } else {
            right = x;
        }
    } else {
        return;
    }
    timeFromSpan(mapping);
    changed = true;
}

std::pair<Line*, int> OvertoneSlider::nearestLine(int axis, int pixel)
{
    // Both lists run outwards from the fundamental, so with positions in the same order the
    // distance first falls and then rises, and the first line farther off than the best ends the
    // walk. On a tie the later line wins. The start value is also a limit: lines more than 10000
    // pixels away are not found.
    int best = 10000;
    Line* nearest = nullptr;
    if (axis < 0 || axis > 1)
        return {nullptr, best};
    for (Line& line : overtoneLines) {
        const int distance = std::abs(line.positions[axis] - pixel);
        if (distance > best)
            break;
        best = distance;
        nearest = &line;
    }
    for (Line& line : undertoneLines) {
        const int distance = std::abs(line.positions[axis] - pixel);
        if (distance > best)
            break;
        best = distance;
        nearest = &line;
    }
    return {nearest, best};
}

int OvertoneSlider::HitContext::fractionToPixel(double fraction) const
{
    if (verticalFrequencyAxis)
        return static_cast<int>(std::lrint(fraction * width + 1e-11));
    // The reversal concerns the height only: 0.25 of 400 pixels lies at 300 instead of 100.
    if (reversed)
        return static_cast<int>(std::lrint((1.0 - fraction) * height + 1e-11));
    return static_cast<int>(std::lrint(fraction * height + 1e-11));
}

void OvertoneSlider::hoverEdge(const HitContext& context, int across)
{
    const double tolerance = SliderMetrics::instance().hitTolerance;
    // On a slider so narrow that both edges are within the tolerance, the left one wins. State 0
    // makes dragEdge do nothing.
    if (std::abs(across - context.fractionToPixel(left)) <= tolerance)
        edgeDragState = 4;
    else if (std::abs(across - context.fractionToPixel(right)) <= tolerance)
        edgeDragState = 5;
    else
        edgeDragState = 0;
}

// The order of the tests is the order of precedence: the span, the edges, the grip, the two
// handles, then the lines. across is measured against the edges, along against the line positions
// of the axis in use.
SliderLineRef OvertoneSlider::hitTest(const HitContext& context, double fraction, int x, int y, int along,
                                      int across, int sliderIndex)
{
    SliderLineRef result(sliderIndex, this, 0);
    result.line = nullptr;
    if (fraction < left || fraction > right) {
        result.part = HitOutside;
        return result;
    }
    const double tolerance = SliderMetrics::instance().hitTolerance;
    const int axis = context.axis == 1 ? 1 : 0;
    const int toLeft = std::abs(across - context.fractionToPixel(left));
    if (toLeft <= tolerance) {
        result.part = HitLeftEdge;
        result.distance = toLeft;
        return result;
    }
    const int toRight = std::abs(across - context.fractionToPixel(right));
    if (toRight <= tolerance) {
        result.part = HitRightEdge;
        result.distance = toRight;
        return result;
    }
    if (grip[axis].contains(x, y)) {
        // The grip reports the number -numUndertones, which is the fundamental's 0 when there are
        // no undertones.
        result = SliderLineRef(sliderIndex, this, -numUndertones);
        result.part = HitGrip;
        return result;
    }
    if (topHandle[axis].contains(x, y)) {
        result.part = HitTopHandle;
        return result;
    }
    if (bottomHandle[axis].contains(x, y)) {
        result.part = HitBottomHandle;
        return result;
    }
    const std::pair<Line*, int> nearest = nearestLine(axis, along);
    if (nearest.first) {
        result.line = nearest.first;
        result.number = nearest.first->number;
        result.distance = nearest.second;
        // The label is tried before the distance, so a point on it counts even when the line
        // itself is beyond the tolerance. Only the nearest line's label is looked at. With HitNone
        // the line and its distance are still filled in.
        if (nearest.first->labelRects[axis].contains(x, y))
            result.part = HitLabel;
        else if (nearest.second <= tolerance)
            result.part = HitLine;
        else
            result.part = HitNone;
    }
    return result;
}

void OvertoneSlider::clearSelection()
{
    // The list and the flags in the lines record the same selection and must be cleared together:
    // rebuildLines refills the list from the flags, so one left set would come back.
    selectedLines.clear();
    drawnSelection.clear();
    for (Line& line : overtoneLines)
        line.selected = false;
    for (Line& line : undertoneLines)
        line.selected = false;
}

// Appends to out without emptying it, which lets the lines of several sliders be gathered in one
// list. The pointers lead into this slider's vectors and hold until the next rebuildLines. The
// matching marks are reset on the way.
void OvertoneSlider::collectLines(std::vector<std::pair<float, Line*>>& out)
{
    for (Line& line : undertoneLines) {
        line.matching = false;
        out.emplace_back(line.frequency, &line);
    }
    for (Line& line : overtoneLines) {
        line.matching = false;
        out.emplace_back(line.frequency, &line);
    }
}

void OvertoneSlider::clearPlayingStamps()
{
    for (Line& line : overtoneLines)
        line.playingStamp = 0;
    for (Line& line : undertoneLines)
        line.playingStamp = 0;
}

void OvertoneSlider::clearMatching()
{
    for (Line& line : overtoneLines)
        line.matching = false;
    for (Line& line : undertoneLines)
        line.matching = false;
}

void OvertoneSlider::selectLine(int number, bool on)
{
    Line* line = findLine(number);
    // A number without a line is ignored, so it does not get into selectedLines.
    if (!line)
        return;
    line->selected = on;
    if (on) {
        insertSorted(selectedLines, number);
    } else {
        const auto at = std::lower_bound(selectedLines.begin(), selectedLines.end(), number);
        if (at != selectedLines.end() && *at == number)
            selectedLines.erase(at);
    }
}

// Tells how many lines an element stands for without building the slider: o = 5 and u = 2 give 8
// with the fundamental. The attribute names and the clamping must stay in step with readFrom.
int OvertoneSlider::lineCountIn(const AdvXMLParser::Element& element)
{
    int overtones = 0;
    int undertones = 0;
    if (currentFileVersion <= 2) {
        readXMLAttribute(overtones, element, "numOvertones");
        readXMLAttribute(undertones, element, "numUndertones");
    } else {
        readXMLAttribute(overtones, element, "o");
        readXMLAttribute(undertones, element, "u");
    }
    return 1 + clampCount(overtones) + clampCount(undertones);
}

void OvertoneSlider::readFrom(const AdvXMLParser::Element& element)
{
    *this = OvertoneSlider();
    // -1 marks a time as not given. Files up to version 2 have no times read here, so their
    // sliders keep it.
    begin = -1.0f;
    end = -1.0f;
    std::string selection;
    float f = fundamental;
    if (currentFileVersion <= 2) {
        readXMLAttribute(f, element, "fundamental");
        readXMLAttribute(numOvertones, element, "numOvertones");
        readXMLAttribute(numUndertones, element, "numUndertones");
        readXMLAttribute(selection, element, "selection");
    } else {
        readXMLAttribute(f, element, "f");
        readXMLAttribute(numOvertones, element, "o");
        readXMLAttribute(numUndertones, element, "u");
        float b = begin;
        float e = end;
        readXMLAttribute(b, element, "b");
        readXMLAttribute(e, element, "e");
        // A damaged time is treated as absent so the list rules give it a slot.
        if (std::isfinite(b))
            begin = b;
        if (std::isfinite(e))
            end = e;
        readXMLAttribute(labelOverrideMask, element, "r");
        readXMLAttribute(selection, element, "l");
    }
    // f was read into a local so that a value that is not finite leaves the default fundamental in
    // place.
    if (std::isfinite(f))
        fundamental = f;
    numOvertones = clampCount(numOvertones);
    numUndertones = clampCount(numUndertones);
    // The lines have to exist before the selection is read, because numbers that findLine does not
    // know are dropped.
    rebuildLines(false, false, false, false, true, false);
    selectedLines.clear();
    std::size_t start = 0;
    // Empty pieces are passed over, so the closing comma that writeTo leaves does no harm: "-1,2,"
    // gives -1 and 2.
    while (start <= selection.size()) {
        std::size_t comma = selection.find(',', start);
        if (comma == std::string::npos)
            comma = selection.size();
        if (comma > start) {
            const int number = xmlTextToInt(selection.substr(start, comma - start));
            if (Line* line = findLine(number)) {
                line->selected = true;
                insertSorted(selectedLines, number);
            }
        }
        start = comma + 1;
    }
    // rebuildLines has just cleared the flag; it is raised again because those lines were made
    // with fixed switches, not with the ones in use for display.
    changed = true;
}

// Uses the short attribute names that readFrom expects above version 2. Without writeEnd the e
// attribute is missing, and the slider read back has -1 as its end.
void OvertoneSlider::writeTo(AdvXMLParser::Element& element, bool writeEnd) const
{
    element.getOrAddAttribute("f")->setFloat(fundamental);
    if (numOvertones != 0)
        element.getOrAddAttribute("o")->setInt(numOvertones);
    if (numUndertones != 0)
        element.getOrAddAttribute("u")->setInt(numUndertones);
    element.getOrAddAttribute("b")->setFloat(begin);
    if (writeEnd)
        element.getOrAddAttribute("e")->setFloat(end);
    if (labelOverrideMask != 0)
        element.getOrAddAttribute("r")->setUInt(labelOverrideMask);
    if (!selectedLines.empty()) {
        std::string text;
        for (int number : selectedLines)
            text += std::to_string(number) + ",";
        AdvXMLParser::setNodeText(element.getOrAddAttribute("l"), text);
    }
}
