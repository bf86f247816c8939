/*
 * Turns a frequency into a note index, a deviation in cents and a label text, and picks the
 * colours a line shows. The stored noteIndex and cents come from the standard converter, while
 * formatLabel asks the user's converter, so a label can name another note than the fields do. The
 * label is built once, in the constructor, and does not follow later changes to the fields. The
 * colours are worked out at each call from the line's flags and, for the label, the playing state
 * in SliderMetrics.
 */
#include "sliders/Line.h"

#include "analysis/FrequencyConverter.h"
#include "foundation/CNumericLocale.h"
#include "settings/AmbitusData.h"
#include "settings/ColorTable.h"
#include "sliders/SliderMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

namespace
{
// 1200 / ln 2, which turns the natural logarithm of a frequency ratio into cents: a ratio of 2
// gives 0.6931 × 1731.234 = 1200.
constexpr double centsPerLn = 1731.2340490667873;

double noteFrequency(const FrequencyConverter& converter, int index)
{
    // An index outside the table gives 0, which centsTo in turn answers with 0 cents.
    if (index < 0 || index >= FrequencyConverter::semitoneCount)
        return 0.0;
    return converter.getSemitoneFrequencies()[static_cast<std::size_t>(index)];
}

double centsTo(double frequency, double reference)
{
    if (!(frequency > 0.0) || !(reference > 0.0))
        return 0.0;
    return centsPerLn * std::log(frequency / reference);
}

// snprintf under the C locale that never moves past the buffer's end.
int append(char* buffer, int used, int size, const char* format, ...) __attribute__((format(printf, 4, 5)));
int append(char* buffer, int used, int size, const char* format, ...)
{
    // The last byte is kept for the NUL: once used is 149 of 150, nothing more is written.
    if (used >= size - 1)
        return used;
    va_list args;
    va_start(args, format);
    const int n = CNumeric::vformatTo(buffer + used, static_cast<std::size_t>(size - used), format, args);
    va_end(args);
    if (n < 0)
        return used;
    // A result larger than the room left, as snprintf reports for a cut text, is clamped so that
    // buffer[used] stays inside the buffer.
    return std::min(used + n, size - 1);
}
}

Line::Line(float frequency_) : frequency(frequency_)
{
    computeNote();
}

Line::Line(int number_, float frequency_, bool makeLabel, bool showNote, bool showFrequency, std::uint32_t lineColour_,
           std::uint32_t labelColour_, std::uint32_t style_, int rangeIndex_, float rangeCents_, bool showNumber)
    : number(number_), frequency(frequency_), lineColourValue(lineColour_), labelColourValue(labelColour_),
      rangeIndex(rangeIndex_), rangeCents(rangeCents_), fullLabel(true), style(style_)
{
    computeNote();
    if (makeLabel) {
        char buffer[labelBufferSize];
        const int length = formatLabel(showNumber, showNote, showFrequency, number, buffer, false, frequency,
                                       rangeCents, rangeIndex);
        label = QString::fromUtf8(buffer, length);
    }
}

// Runs in the constructors only. Assigning frequency later leaves noteIndex and cents at the old
// tone, so a new frequency calls for a new Line.
void Line::computeNote()
{
    const FrequencyConverter& converter = standardFrequencyConverter();
    noteIndex = converter.noteIndex(frequency, false);
    cents = static_cast<float>(centsTo(frequency, noteFrequency(converter, noteIndex)));
}

int Line::formatLabel(bool showNumber, bool showNote, bool showFrequency, int number, char* buffer, bool probe,
                      float frequency, float rangeCents, int rangeIndex)
{
    constexpr int size = labelBufferSize;
    buffer[0] = '\0';
    std::string note;
    double centsValue = 0.0;
    if (probe) {
        note = "G#3";
        centsValue = 99.0;
    } else {
        const FrequencyConverter& converter = frequencyConverter();
        const int index = converter.noteIndex(frequency, false);
        centsValue = centsTo(frequency, noteFrequency(converter, index));
        note = converter.noteName(index);
    }
    // Tested before rounding: 0.99 cents is left out although it would round to 1, while -1.4 is
    // shown as -1ct.
    const bool noCents = std::fabs(centsValue) < 1.0;
    const int c = static_cast<int>(std::lrint(centsValue + 1e-11));
    const double f = frequency;

    char numberText[16];
    // The fundamental counts as 1, so number 1 becomes "2" (twice the fundamental) and number -1
    // becomes "1/2".
    if (number >= 0)
        CNumeric::formatTo(numberText, 10, "%i", number + 1);
    else
        CNumeric::formatTo(numberText, 10, "1/%i", 1 - number);
    const char* n = numberText;
    const char* s = note.c_str();

    int used = 0;
    if (showNumber) {
        if (showNote && !showFrequency)
            used = noCents ? append(buffer, 0, size, " %s: %s ", n, s) : append(buffer, 0, size, " %s: %s%+ict ", n, s, c);
        else if (!showNote && showFrequency)
            used = append(buffer, 0, size, " %s: %.*lfHz ", n, 0, f);
        else if (showNote && showFrequency)
            used = noCents ? append(buffer, 0, size, " %s: %s (%.*lfHz) ", n, s, 0, f)
                           : append(buffer, 0, size, " %s: %s%+ict (%.*lfHz) ", n, s, c, 0, f);
        else
            used = append(buffer, 0, size, "%s", n);
        // The suffix belongs to the numbered forms only. An index of -1 means no range, and one
        // past the end of the current list leaves the suffix out instead of reading beyond it.
        if (rangeIndex != -1 && rangeIndex >= 0 &&
            static_cast<std::size_t>(rangeIndex) < currentAmbitusData.ranges.size()) {
            char suffix[100];
            CNumeric::formatTo(suffix, sizeof suffix, "- %s%+ict  ",
                               currentAmbitusData.ranges[static_cast<std::size_t>(rangeIndex)].translatedName.c_str(),
                               static_cast<int>(std::lrint(rangeCents + 1e-11)));
            used = append(buffer, used, size, "%s", suffix);
        }
    } else if (showNote && !showFrequency) {
        used = noCents ? append(buffer, 0, size, " %s ", s) : append(buffer, 0, size, " %s%+ict ", s, c);
    } else if (!showNote && showFrequency) {
        used = append(buffer, 0, size, " %.*lfHz ", 0, f);
    } else if (showNote && showFrequency) {
        used = noCents ? append(buffer, 0, size, " %s (%.*lfHz) ", s, 0, f)
                       : append(buffer, 0, size, " %s%+ict (%.*lfHz) ", s, c, 0, f);
    }
    buffer[used] = '\0';
    return used;
}

std::uint32_t Line::labelColour() const
{
    const SliderMetrics& state = SliderMetrics::instance();
    // Playing takes precedence over selected. A stamp counts only while it equals the shared
    // counter, so moving the counter on ends the stamps of all lines at once, without visiting
    // them.
    if ((state.selectedLinesPlaying && selected) || (state.focusedLinePlaying && focused) ||
        playingStamp == state.playingCounter)
        return static_cast<std::uint32_t>(ColorTable::getColor(ColorTable::Playing));
    if (selected)
        return static_cast<std::uint32_t>(ColorTable::getColor(ColorTable::Selected));
    return labelColourValue;
}

std::uint32_t Line::lineColour() const
{
    if (matching)
        return static_cast<std::uint32_t>(ColorTable::getColor(ColorTable::MatchingLine));
    return lineColourValue;
}

void Line::copyStateFrom(const Line& other)
{
    // State passes only between lines of the same number; focus and playing stamp are not carried
    // over.
    if (other.number == number) {
        selected = other.selected;
        matching = other.matching;
    }
}
