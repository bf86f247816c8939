#pragma once
// One selected tone, as the tone selection, the tone players and the views
// pass it around: a plain value, stored in vectors sorted by id.
//
// The note index counts semitones above C0 (0 … 156, 57 = a1); the MIDI note
// is noteIndex + 12. pitchBend is the MIDI pitch-bend value that moves the
// tempered note to the exact frequency for a bend range of ±200 cents mapped
// to ±8191. channel is -1 in a fresh tone and left to the tone players; value
// carries what the tone's maker needs (the overtone sliders put the side of
// the slider band there: 1 left, 2 right).
#include <cstdint>
#include <vector>

struct ToneEntry
{
    ToneEntry() = default;
    // Note index and bend from the frequency on the fixed 440 Hz converter.
    ToneEntry(int id, float frequency);
    // The note's frequency in the user's concert pitch; no bend.
    ToneEntry(int id, int noteIndex);
    // As given; the bend from the cents.
    ToneEntry(int id, int noteIndex, int value, float frequency, float cents);

    // Note index and bend as the (id, frequency) constructor makes them; id,
    // channel and value stay.
    void setFrequency(float f);
    void setNoteAndCents(int noteIndex, float cents);

    // The bend value of a deviation in cents (±200 cents = ±8191).
    static std::int16_t pitchBendOfCents(float cents);
    // Frequency of a note index on a converter's table; above the table the
    // tempered scale goes on from a1.
    static double noteFrequency(int noteIndex, bool userConcertPitch);

    bool operator==(const ToneEntry& other) const
    {
        return id == other.id && frequency == other.frequency && noteIndex == other.noteIndex
               && pitchBend == other.pitchBend && channel == other.channel && value == other.value;
    }
    bool operator!=(const ToneEntry& other) const { return !(*this == other); }

    int id = 0;
    float frequency = 0.0f;
    std::int16_t noteIndex = 0;
    std::int16_t pitchBend = 0;
    int channel = -1;
    int value = 0;
};

// A tone group: sorted by id, ascending, ids unique.
using ToneList = std::vector<ToneEntry>;

// Binary search helpers on a sorted tone list.
namespace ToneLists {
// Position of the first entry whose id is not below id.
ToneList::iterator lowerBound(ToneList& tones, int id);
ToneList::const_iterator lowerBound(const ToneList& tones, int id);
bool contains(const ToneList& tones, int id);
// Inserts in order; false (list unchanged) when the id is present.
bool insert(ToneList& tones, const ToneEntry& tone);
// Removes every entry with the id; false when there was none.
bool remove(ToneList& tones, int id);
} // namespace ToneLists
