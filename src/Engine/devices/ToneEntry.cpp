/*
 * Builds tone values from a frequency or a note and keeps lists of them sorted by id. Frequencies
 * become a nearby note index plus a pitch bend, always against the standard converter, while a
 * tone made from a note alone gets its frequency in the user's concert pitch. The ToneLists
 * helpers all start from lowerBound, so they need a list already sorted by id.
 */
#include "devices/ToneEntry.h"

#include "analysis/FrequencyConverter.h"

#include <algorithm>
#include <cmath>

namespace {

// The twelfth root of 2, the step of one tempered semitone.
constexpr double toneSemitoneRatio = 1.0594630943592953;
// 1200 / ln 2, which turns the natural logarithm of a frequency ratio into cents.
constexpr double centsPerNeper = 1731.2340490667873;
constexpr int a1NoteIndex = 57;

double tableFrequency(const FrequencyConverter& converter, int noteIndex)
{
    if (noteIndex >= 0 && noteIndex < FrequencyConverter::semitoneCount)
        return converter.getSemitoneFrequencies()[static_cast<std::size_t>(noteIndex)];
    // Outside the table, below it too, the note is counted from a1: index -3 lies 60 semitones
    // down, which is a1 / 32.
    return std::pow(toneSemitoneRatio, noteIndex - a1NoteIndex) * converter.getA1Freq();
}

// The note index is kept as given, negative ones too (a MIDI note below C0):
// whoever maps it to keys or MIDI notes checks its own range. Only what does
// not fit the stored 16 bits is limited.
std::int16_t clampedNoteIndex(int n)
{
    return static_cast<std::int16_t>(std::clamp(n, -32768, 32767));
}

} // namespace

std::int16_t ToneEntry::pitchBendOfCents(float cents)
{
    // In single precision, as the stored cents are.
    const float scaled = cents / 200.0f * 8191.0f;
    // The tiny offset lifts exact halves, which lrint would otherwise round to even: 100 cents
    // give 4095.5 and so 4096, while -100 give -4095.
    const long bend = std::lrint(static_cast<double>(scaled) + 1e-11);
    // Deviations beyond the bend range stay at its ends: 300 cents give 8191, -300 give -8192.
    return static_cast<std::int16_t>(std::clamp(bend, -8192L, 8191L));
}

double ToneEntry::noteFrequency(int n, bool userConcertPitch)
{
    return tableFrequency(userConcertPitch ? frequencyConverter() : standardFrequencyConverter(), n);
}

ToneEntry::ToneEntry(int toneId, float f) : id(toneId)
{
    setFrequency(f);
}

ToneEntry::ToneEntry(int toneId, int n) : id(toneId), noteIndex(clampedNoteIndex(n))
{
    // Uses n as given, not the limited index. The bend keeps its default of 0.
    frequency = static_cast<float>(noteFrequency(n, true));
}

ToneEntry::ToneEntry(int toneId, int n, int toneValue, float f, float cents)
    : id(toneId), frequency(f), noteIndex(clampedNoteIndex(n)), pitchBend(pitchBendOfCents(cents)), value(toneValue)
{
}

void ToneEntry::setFrequency(float f)
{
    frequency = f;
    const FrequencyConverter& standard = standardFrequencyConverter();
    const int n = standard.noteIndex(f, false);
    noteIndex = clampedNoteIndex(n);
    // Taken from the unlimited n, so the deviation refers to the note the converter found. With f
    // at 445 and a reference of 440, the cents are about 19.56 and the bend is 801.
    const double reference = tableFrequency(standard, n);
    // A frequency that is not positive has no deviation from its note.
    const double cents = (f > 0.0f && reference > 0.0) ? std::log(f / reference) * centsPerNeper : 0.0;
    pitchBend = pitchBendOfCents(static_cast<float>(cents));
}

// The frequency is left as it was; a caller who needs it to match must set it too.
void ToneEntry::setNoteAndCents(int n, float cents)
{
    noteIndex = clampedNoteIndex(n);
    pitchBend = pitchBendOfCents(cents);
}

namespace ToneLists {

ToneList::iterator lowerBound(ToneList& tones, int id)
{
    return std::lower_bound(tones.begin(), tones.end(), id,
                            [](const ToneEntry& tone, int key) { return tone.id < key; });
}

ToneList::const_iterator lowerBound(const ToneList& tones, int id)
{
    return std::lower_bound(tones.begin(), tones.end(), id,
                            [](const ToneEntry& tone, int key) { return tone.id < key; });
}

bool contains(const ToneList& tones, int id)
{
    const auto position = lowerBound(tones, id);
    return position != tones.end() && position->id == id;
}

bool insert(ToneList& tones, const ToneEntry& tone)
{
    // The position found for the duplicate check is also where the new tone keeps the list sorted.
    const auto position = lowerBound(tones, tone.id);
    if (position != tones.end() && position->id == tone.id)
        return false;
    tones.insert(position, tone);
    return true;
}

bool remove(ToneList& tones, int id)
{
    auto first = lowerBound(tones, id);
    auto last = first;
    // Equal ids lie next to each other in a sorted list, so one run covers them all.
    while (last != tones.end() && last->id == id)
        ++last;
    if (first == last)
        return false;
    tones.erase(first, last);
    return true;
}

} // namespace ToneLists
