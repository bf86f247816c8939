/*
 * Turns frequencies into semitones, note names, cents and staff grid pixels. rebuildTables derives
 * the tables from a1Freq and notation, while the semitone number is computed by logarithm from
 * a1Freq directly. After setA1Freq or setNotation, rebuildTables must therefore run before the
 * next lookup, or number and tables disagree. Lookups by nearest note go through clampedSemitone
 * or noteIndex, which keep the index inside the tables even for NaN or infinity. The two
 * program-wide instances at the end hold separate tables.
 */
#include "analysis/FrequencyConverter.h"

#include "analysis/LinLogConverter.h"
#include "foundation/CNumericLocale.h"
#include "settings/SettingsGlobals.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Added before lrint so that a value exactly halfway goes up: in the default rounding mode lrint
// takes 56.5 to the even 56, but 56.5 + 1e-11 to 57.
constexpr double converterRoundingBias = 1e-11;
constexpr double converterCentsPerNaturalLog = 1731.2340490667873;
constexpr double semitonesPerNaturalLog = 17.312340490667548;
// a1Freq / c0Frequency, so that 12 × log2(f / C0) needs no division by C0.
constexpr double a1OverC0 = 26.90868528811893;
constexpr double c0OverA1 = 0.03716272234383494;
constexpr double converterSemitoneRatio = 1.0594630943592953;
constexpr double gridStepRatio = 1.0250642119658746;
constexpr int gridPositionsPerOctave = 28;
// The highest grid entry that is filled; the one above stays 0.
constexpr int highestGridEntry = FrequencyConverter::gridEntryCount - 2;
// Grid offset of each pitch class C … B within its octave.
constexpr int gridOffsets[12] = {-1, 2, 3, 6, 7, 11, 14, 15, 18, 19, 22, 23};
// No two neighbouring entries are false, and B and C are both natural. noteIndex relies on this
// when it steps one semitone away from a sharp and expects to land on a natural note.
constexpr bool isNaturalPitchClass[12] = {true, false, true, false, true, true,
                                          false, true, false, true, false, true};

const char* const helmholtzUpperSharp[12] = {"C", "Cis", "D", "Dis", "E", "F", "Fis", "G", "Gis", "A", "Ais", "H"};
const char* const helmholtzLowerSharp[12] = {"c", "cis", "d", "dis", "e", "f", "fis", "g", "gis", "a", "ais", "h"};
const char* const helmholtzUpperFlat[12] = {"C", "Des", "D", "Es", "E", "F", "Ges", "G", "As", "A", "B", "H"};
const char* const helmholtzLowerFlat[12] = {"c", "des", "d", "es", "e", "f", "ges", "g", "as", "a", "b", "h"};
const char* const scientificSharp[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
const char* const scientificFlat[12] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};

constexpr int firstNotationStringId = 121;
// Semitone of the piano's lowest key minus one: A0 (9) is key 1.
constexpr int pianoKeyOffset = 8;

bool isUsableConcertPitch(double hz)
{
    return std::isfinite(hz) && hz > 0.0;
}

// Semitones above C0 of f, NaN when f has no semitone (not positive or NaN).
double semitonesAboveC0(double f, double a1Freq)
{
    // Written as a negation so that NaN, for which the comparison is false, is caught together
    // with zero and negative values.
    if (!(f > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    return semitonesPerNaturalLog * std::log(a1OverC0 * f / a1Freq);
}
} // namespace

FrequencyConverter::FrequencyConverter(double a1)
{
    setA1Freq(a1);
    rebuildTables();
}

FrequencyConverter::~FrequencyConverter() = default;

void FrequencyConverter::setA1Freq(double hz)
{
    if (isUsableConcertPitch(hz))
        a1Freq = hz;
}

void FrequencyConverter::setNotation(int n)
{
    if (n >= 0 && n <= 2)
        notation = n;
}

int FrequencyConverter::notationNameStringId(int n)
{
    return n >= 0 && n <= 2 ? firstNotationStringId + n : -1;
}

void FrequencyConverter::rebuildTables()
{
    c0Frequency = a1Freq * c0OverA1;
    semitoneFrequencies[0] = c0Frequency;
    // Anchored on concert A: the exponent is 0 at s = 57, so that entry equals a1Freq exactly, and
    // s = 48 gives 440 x 2^(-9/12) = 261.63 Hz.
    for (int s = 1; s < semitoneCount; ++s)
        semitoneFrequencies[s] = a1Freq * std::pow(converterSemitoneRatio, s - concertASemitone);

    for (int s = 0; s < semitoneCount; ++s)
        semitoneGrid[s] = gridPositionsPerOctave * (s / 12) + gridOffsets[s % 12];

    for (int k = 0; k <= highestGridEntry; ++k)
        gridFrequencies[k] = c0Frequency * std::pow(gridStepRatio, k - 1);
    gridFrequencies[gridEntryCount - 1] = 0.0;

    rebuildNames();

    naturalGrid.fill(0);
    int naturalCount = 0;
    for (int s = 0; s < semitoneCount; ++s)
    {
        if (isNaturalPitchClass[s % 12])
        {
            naturalIndex[s] = naturalCount;
            // A4 (s = 57) has grid position 28 x 4 + 19 = 131, so its entry here is 133, and 133 /
            // 28 = 4.75 octaves above C0 is again 440 Hz.
            naturalGrid[naturalCount] = semitoneGrid[s] + 2;
            ++naturalCount;
        }
        else
        {
            naturalIndex[s] = -1;
        }
    }

    noteRows.clear();
    namedNoteRows.clear();
    for (int s = highestRowSemitone; s >= 0; --s)
    {
        noteRows.push_back(s);
        if (naturalIndex[s] != -1)
            namedNoteRows.push_back(s);
    }
}

void FrequencyConverter::rebuildNames()
{
    for (int s = 0; s < semitoneCount; ++s)
    {
        const int pitchClass = s % 12;
        const int octave = s / 12;
        std::string sharp;
        std::string flat;
        int number = 0;
        switch (notation)
        {
        // Octaves 2 and 3 both get number 0 and so no digit; case alone separates C (semitone 24)
        // from c (semitone 36). Semitone 57 is in octave 4, number 1, hence a1.
        case 0:
            if (octave <= 2)
            {
                sharp = helmholtzUpperSharp[pitchClass];
                flat = helmholtzUpperFlat[pitchClass];
                number = 2 - octave;
            }
            else
            {
                sharp = helmholtzLowerSharp[pitchClass];
                flat = helmholtzLowerFlat[pitchClass];
                number = octave - 3;
            }
            break;
        case 2:
            sharp = scientificSharp[pitchClass];
            flat = scientificFlat[pitchClass];
            // Counts semitones rather than octaves: s = 57 gives 49. Semitones 0 to 8 give 0 or
            // less and so carry no number.
            number = s - pianoKeyOffset;
            break;
        default:
            sharp = scientificSharp[pitchClass];
            flat = scientificFlat[pitchClass];
            number = octave;
            break;
        }
        // Scientific names always carry their octave, even C0.
        if (number >= 1 || notation == 1)
        {
            const std::string digits = std::to_string(number);
            sharp += digits;
            flat += digits;
        }
        sharpNames[s] = sharp;
        flatNames[s] = flat;
    }
}

int FrequencyConverter::noteIndex(double f, bool snapToNatural) const
{
    const double c = semitonesAboveC0(f, a1Freq);
    if (std::isnan(c) || c < 0.0)
        return 0;
    int s = c >= highestSemitone ? highestSemitone : static_cast<int>(std::lrint(c + converterRoundingBias));
    s = std::min(s, highestSemitone);
    if (snapToNatural && naturalIndex[s] == -1)
    {
        // A sharp or flat is never C0 or C13, so both neighbours exist.
        const double below = std::fabs(f - semitoneFrequencies[s - 1]);
        const double above = std::fabs(semitoneFrequencies[s + 1] - f);
        // Distances are in Hz, not cents: for A#4 at 466.16 Hz, A4 is 26.16 below and B4 is 27.72
        // above, so semitone 57 wins.
        s = below < above ? s - 1 : s + 1;
    }
    return std::max(s, 0);
}

int FrequencyConverter::clampedSemitone(double f) const
{
    const double c = semitonesAboveC0(f, a1Freq);
    if (std::isnan(c) || c < 0.0)
        return 0;
    if (c > highestSemitone)
        return highestSemitone;
    const int s = static_cast<int>(std::lrint(c + converterRoundingBias));
    if (s > highestSemitone - 1)
        return highestSemitone;
    if (s < 1)
        return 0;
    return s;
}

double FrequencyConverter::nearestNoteFrequency(double f) const
{
    return semitoneFrequencies[clampedSemitone(f)];
}

std::string FrequencyConverter::noteName(int semitone) const
{
    if (semitone < 0 || semitone > highestSemitone)
        return std::string();
    return useSharpAccidental ? sharpNames[semitone] : flatNames[semitone];
}

void FrequencyConverter::noteNameAndCents(double f, std::string& name, int& cents) const
{
    const int s = clampedSemitone(f);
    name = noteName(s);
    // 450 Hz against A4 gives 1731.234 x ln(450 / 440) = 38.9, rounded to 39. Beyond the table the
    // note stays at the end and the deviation keeps growing, to about -1200 cents at 8.18 Hz.
    const double deviation = converterCentsPerNaturalLog * std::log(f / semitoneFrequencies[s]);
    // Zero, negative and NaN frequencies have no deviation to show.
    if (!std::isfinite(deviation))
    {
        cents = 0;
        return;
    }
    cents = static_cast<int>(std::lrint(double(static_cast<float>(deviation)) + converterRoundingBias));
}

int FrequencyConverter::formatNoteAndCents(double f, char* buffer, int size) const
{
    if (!buffer || size <= 0)
        return 0;
    std::string name;
    int cents = 0;
    noteNameAndCents(f, name, cents);
    // In scientific notation 450 Hz gives "A4+39ct ", and a deviation of 5 cents "A4+ 5ct ": the
    // sign is printed apart from the padded absolute value.
    const int written = CNumeric::formatTo(buffer, static_cast<std::size_t>(size), "%s%s%2ict ", name.c_str(),
                                           cents < 0 ? "-" : "+", std::abs(cents));
    if (written < 0)
    {
        buffer[0] = '\0';
        return 0;
    }
    return std::min(written, size - 1);
}

double FrequencyConverter::frequencyOfName(const std::string& name) const
{
    for (int s = 0; s < semitoneCount; ++s)
    {
        // Case matters and flat names are not searched: in Helmholtz notation C1 is semitone 12
        // but c1 is semitone 48, and Des finds nothing.
        if (sharpNames[s] == name)
            return semitoneFrequencies[s];
    }
    return 0.0;
}

double FrequencyConverter::centsAboveC0(double f) const
{
    if (!(f > 0.0))
        return 0.0;
    return converterCentsPerNaturalLog * std::log(f / c0Frequency);
}

double FrequencyConverter::centsAcrossPixels(int n, const LinLogConverter& axis) const
{
    const double first = (1.0 - axis.getPixelCentre()) * axis.getAxisPerPixel() + axis.getAxisCentre();
    const double last = (n + 1.0 - axis.getPixelCentre()) * axis.getAxisPerPixel() + axis.getAxisCentre();
    // A logarithmic axis counts in octaves, so 100 pixels of 0.01 span 1200 cents; a linear axis
    // needs the ratio, where 100 to 200 Hz gives the same 1200.
    if (axis.isLogarithmic())
        return 1200.0 * (last - first);
    if (!(first > 0.0) || !(last > 0.0))
        return 0.0;
    return converterCentsPerNaturalLog * std::log(last / first);
}

int FrequencyConverter::namedNoteRow(double f) const
{
    const int s = noteIndex(f, true);
    // The rows hold the 71 naturals from C10 down to C0, so 440 Hz, whose naturalIndex is 33, is
    // found at row 70 - 33 = 37.
    const auto found = std::find(namedNoteRows.begin(), namedNoteRows.end(), s);
    return found == namedNoteRows.end() ? -1 : static_cast<int>(found - namedNoteRows.begin());
}

int FrequencyConverter::noteComboIndex(double f) const
{
    if (namedNoteRows.empty())
        return -1;
    const int row = namedNoteRow(f);
    return row >= 0 ? row : 0;
}

int FrequencyConverter::noteRowDescending(double f) const
{
    const int s = clampedSemitone(f);
    // noteRows has no gaps, so the row follows by subtraction without a search: A4 is at 120 - 57
    // = 63.
    return s <= highestRowSemitone ? highestRowSemitone - s : -1;
}

double FrequencyConverter::gridPositionFrequency(int p) const
{
    // Position -1 is entry 0, hence the shift by one; the upper clamp stops at entry 391 because
    // entry 392 holds 0.
    const int entry = std::min(std::max(p, -1) + 1, highestGridEntry);
    return gridFrequencies[entry];
}

double FrequencyConverter::gridToPixelExact(int p, const LinLogConverter& axis) const
{
    return axis.valueToPixelExact(gridPositionFrequency(p));
}

int FrequencyConverter::gridToPixel(int p, const LinLogConverter& axis) const
{
    const double exact = gridToPixelExact(p, axis);
    if (!std::isfinite(exact))
        return static_cast<int>(axis.getPixelMin());
    // Limited to 1e9 either way before the conversion, because a larger value might not fit an
    // int.
    return static_cast<int>(std::lrint(std::min(std::max(exact, -1e9), 1e9) + converterRoundingBias));
}

int FrequencyConverter::gridToPixelReversed(int p, const LinLogConverter& axis) const
{
    // Rounds first and mirrors afterwards: with pixels 0 to 99, an exact 10.5 becomes 11 and then
    // 88, whereas rounding the mirrored 88.5 upwards would give 89.
    return static_cast<int>(axis.getPixelMax() - gridToPixel(p, axis) + axis.getPixelMin());
}

double FrequencyConverter::gridToPixelReversedExact(int p, const LinLogConverter& axis) const
{
    return axis.getPixelMax() - gridToPixelExact(p, axis) + axis.getPixelMin();
}

void FrequencyConverter::readFromXML(const AdvXMLParser::Element& element)
{
    double hz = a1Freq;
    readXMLAttribute(hz, element, "a1Freq");
    setA1Freq(hz);
    readXMLEnumAttribute(notation, element, "notation", 0, 2, 1);
    // The defaults file comes first: it says nothing of the user's choice.
    if (!loadingUserSettings)
        storedNotation = false;
    else if (!AdvXMLParser::isNull(element.getAttribute("notation")))
        storedNotation = true;
    readXMLAttribute(useSharpAccidental, element, "useSharpAccidental");
    // Follows the reads because pitch and notation feed the tables; the accidental style only
    // selects between two name lists that are both built.
    rebuildTables();
}

void FrequencyConverter::writeToXML(AdvXMLParser::Element& element) const
{
    // storedNotation is not written; a later load of user settings derives it from the presence of
    // the notation attribute.
    element.getOrAddAttribute("a1Freq")->setDouble(a1Freq);
    element.getOrAddAttribute("notation")->setInt(notation);
    element.getOrAddAttribute("useSharpAccidental")->setBool(useSharpAccidental);
}

std::string FrequencyConverter::getRootElementName() const
{
    return "Freq";
}

FrequencyConverter& frequencyConverter()
{
    static FrequencyConverter converter(FrequencyConverter::defaultA1Freq);
    return converter;
}

FrequencyConverter& standardFrequencyConverter()
{
    // A separate object from the one above, so a new concert pitch there does not reach it;
    // callers must leave its pitch alone for it to stay at 440 Hz.
    static FrequencyConverter converter(FrequencyConverter::defaultA1Freq);
    return converter;
}
