#pragma once
// Conversion between frequencies, semitone numbers (0 = C0 … 156 = C13,
// 57 = the concert A "a1"), note names, cents and the positions of a uniform
// staff grid (28 positions per octave: 4 per diatonic step, a sharp 3 above
// its natural), for one concert pitch and one note-naming notation:
//   0 Helmholtz (C2 … C, c, c1 … c10; H for B, "is"/"es" accidentals),
//   1 scientific (C0 … C13; a1 is A4),
//   2 piano keys (A0 is A1, a1 is A49, C8 is C88; no number below A0).
//
// Two program-wide instances live until process exit: frequencyConverter()
// (follows the user's concert pitch and notation; frequency axes, keyboard and
// staff views, slider labels) and standardFrequencyConverter() (always 440 Hz;
// the reference for detuning MIDI output). Both are made on first use.
//
// Changing the concert pitch or the notation takes effect at the next
// rebuildTables(); reading XML rebuilds at once. Persisted as the element
// "Freq" ("a1Freq", "notation", "useSharpAccidental").
//
// Failures never throw: frequencies outside the table clamp to semitone 0 or
// 156 (zero, negative and NaN frequencies count as semitone 0), an unknown
// name has frequency 0, a semitone outside 0 … 156 has an empty name, grid
// positions outside the table clamp to its ends, and a concert pitch that is
// not a positive finite number is ignored.
//
// Threads: used on the GUI thread. rebuildTables() rewrites the tables in
// place; other threads must not read during a rebuild.
#include "settings/LoadableFromXML.h"

#include <array>
#include <string>
#include <vector>

class LinLogConverter;

class FrequencyConverter : public LoadableFromXML
{
public:
    static constexpr int semitoneCount = 157;      // C0 … C13
    static constexpr int highestSemitone = 156;
    static constexpr int concertASemitone = 57;
    static constexpr int gridEntryCount = 393;     // entry k = grid position k - 1
    static constexpr int highestRowSemitone = 120; // top of the note rows (C10)
    static constexpr double defaultA1Freq = 440.0;

    explicit FrequencyConverter(double a1Freq = defaultA1Freq);
    ~FrequencyConverter() override;
    FrequencyConverter(const FrequencyConverter&) = default;
    FrequencyConverter& operator=(const FrequencyConverter&) = default;

    // Rebuilds every table from the concert pitch and the notation.
    void rebuildTables();

    double getA1Freq() const { return a1Freq; }
    // Ignores values that are not positive finite numbers; does not rebuild.
    void setA1Freq(double hz);
    int getNotation() const { return notation; }
    // Takes 0 … 2 and ignores other values; does not rebuild.
    void setNotation(int n);
    // Whether a notation came from the user's own settings (a choice kept
    // from the last run, which the language's default must not replace).
    bool hasStoredNotation() const { return storedNotation; }
    bool getUseSharpAccidental() const { return useSharpAccidental; }
    void setUseSharpAccidental(bool sharps) { useSharpAccidental = sharps; }
    // The string-table id of a notation's name (121 … 123), -1 for others.
    static int notationNameStringId(int n);

    // Semitone number of f rounded to the nearest note; with snapToNatural a
    // sharp or flat moves to the natural neighbour nearer in frequency (the
    // upper one on a tie).
    int noteIndex(double f, bool snapToNatural) const;
    double nearestNoteFrequency(double f) const;
    // The name in the current accidental style; empty outside 0 … 156.
    std::string noteName(int semitone) const;
    // Name of the nearest note and the deviation from it in whole cents
    // (0 for a frequency that is not positive).
    void noteNameAndCents(double f, std::string& name, int& cents) const;
    // Writes "<name><sign><cents>ct " (sign "-" or "+", cents at least two
    // wide) and answers the characters written (0 without room).
    int formatNoteAndCents(double f, char* buffer, int size) const;
    // The frequency of the first semitone whose sharp name equals the name;
    // 0 when none does.
    double frequencyOfName(const std::string& name) const;
    // 1200 × log2(f / C0); 0 for a frequency that is not positive.
    double centsAboveC0(double f) const;
    // The cents between the axis values at pixel 1 and pixel n + 1; 0 when a
    // linear axis has a non-positive value there.
    double centsAcrossPixels(int n, const LinLogConverter& axis) const;
    // Index in namedNoteRows() of f snapped to a natural note, or -1.
    int namedNoteRow(double f) const;
    // Row, in the note list of the toolbar's note-min and note-max combo
    // boxes (namedNoteRows(), highest first), of the natural note nearest to
    // f. Unlike namedNoteRow never -1: a frequency that is not positive gives
    // C0's row, one above the list's top note its first row.
    int noteComboIndex(double f) const;
    // Index in noteRows() of f's nearest note, or -1.
    int noteRowDescending(double f) const;

    // Pixel of grid position p on the axis (unreversed; rounded or exact),
    // and measured from the far end of the pixel range (vertical axes).
    int gridToPixel(int p, const LinLogConverter& axis) const;
    double gridToPixelExact(int p, const LinLogConverter& axis) const;
    int gridToPixelReversed(int p, const LinLogConverter& axis) const;
    double gridToPixelReversedExact(int p, const LinLogConverter& axis) const;
    // c0Frequency × 2^(p / 28), clamped to the table.
    double gridPositionFrequency(int p) const;

    // The tables (indices as documented at the members below).
    double getC0Frequency() const { return c0Frequency; }
    const std::array<double, semitoneCount>& getSemitoneFrequencies() const { return semitoneFrequencies; }
    const std::array<std::string, semitoneCount>& getSharpNames() const { return sharpNames; }
    const std::array<std::string, semitoneCount>& getFlatNames() const { return flatNames; }
    const std::array<int, semitoneCount>& getSemitoneGrid() const { return semitoneGrid; }
    const std::array<double, gridEntryCount>& getGridFrequencies() const { return gridFrequencies; }
    const std::array<int, semitoneCount>& getNaturalGrid() const { return naturalGrid; }
    const std::array<int, semitoneCount>& getNaturalIndex() const { return naturalIndex; }
    const std::vector<int>& getNamedNoteRows() const { return namedNoteRows; }
    const std::vector<int>& getNoteRows() const { return noteRows; }

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

private:
    bool storedNotation = false;
    // Nearest semitone of f, clamped to 0 … 156.
    int clampedSemitone(double f) const;
    void rebuildNames();

    // Entry 0 = c0Frequency, entry s = a1Freq × 2^((s - 57) / 12).
    std::array<double, semitoneCount> semitoneFrequencies{};
    std::array<std::string, semitoneCount> sharpNames;
    std::array<std::string, semitoneCount> flatNames;
    // Grid position of every semitone.
    std::array<int, semitoneCount> semitoneGrid{};
    // Entry k = c0Frequency × 2^((k - 1) / 28) for k ≤ 391; entry 392 stays 0.
    std::array<double, gridEntryCount> gridFrequencies{};
    // Entry n = grid position + 2 of the n-th natural note from C0 (92 used).
    std::array<int, semitoneCount> naturalGrid{};
    // Running number of a natural note, -1 for a sharp or flat.
    std::array<int, semitoneCount> naturalIndex{};
    // Natural semitones from 120 down to 0.
    std::vector<int> namedNoteRows;
    // Semitones 120, 119, …, 0.
    std::vector<int> noteRows;
    double c0Frequency = 0.0;
    double a1Freq = defaultA1Freq;
    int notation = 1;
    bool useSharpAccidental = true;
};

// The user's program-wide converter (made on first call at 440 Hz).
FrequencyConverter& frequencyConverter();
// The fixed 440 Hz converter.
FrequencyConverter& standardFrequencyConverter();
