/*
 * Checks a converter between hertz, semitone numbers, note names, cents and grid positions against
 * hand-worked values. Semitone numbers run from 0 at C0 to 156 at C13 and index the frequency,
 * name and grid tables, so many expectations are stated in them. Concert pitch and notation go in
 * first, the tables are built from them, and the lookups must then agree with those tables. The
 * axis cases place grid positions on a LinLogConverter, and the XML cases check that loading
 * leaves the tables matching the values read.
 */
#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "settings/SettingsGlobals.h"

#include "../../support/TestLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace
{
// rebuildTables follows setNotation because the names looked up later depend on the notation. The
// converter is returned by value, so a caller may change it without touching another test's.
FrequencyConverter converterWith(int notation, double a1 = 440.0)
{
    FrequencyConverter converter(a1);
    converter.setNotation(notation);
    converter.rebuildTables();
    return converter;
}

// The mode goes in before the range because setRange applies the rules of the current mode: on a
// logarithmic axis, the default, a minimum of 0 is raised to 1.
LinLogConverter frequencyConverterMakeAxis(int scaleMode, double minimum, double maximum, int pixels)
{
    LinLogConverter axis;
    axis.setScaleMode(scaleMode, false);
    axis.setRange(false, minimum, maximum);
    axis.setPixelSize(pixels);
    return axis;
}
} // namespace

TEST(FrequencyConverter, SemitoneTableAtConcertPitch)
{
    const FrequencyConverter converter;
    const auto& hz = converter.getSemitoneFrequencies();
    EXPECT_NEAR(hz[0], 16.3516, 1e-4);
    EXPECT_NEAR(converter.getC0Frequency(), 16.3516, 1e-4);
    // Semitone 57 is A4, 4 octaves of 12 plus 9, and carries the concert pitch itself. C0 follows
    // as 440 / 2^(57/12) = 16.3516 Hz.
    EXPECT_NEAR(hz[57], 440.0, 1e-9);
    EXPECT_NEAR(hz[60], 523.2511, 1e-4);
    // 156 is 13 octaves of 12 above C0, and 2^13 = 8192.
    EXPECT_NEAR(hz[156] / converter.getC0Frequency(), 8192.0, 1e-6);
    // Grid frequencies are stored one place above their position: index 1 is position 0 at C0, and
    // index 29 is position 28, an octave higher. Index 392 lies past the last position, 390, and
    // holds 0.
    EXPECT_EQ(converter.getGridFrequencies()[392], 0.0);
    EXPECT_NEAR(converter.getGridFrequencies()[1], converter.getC0Frequency(), 1e-9);
    EXPECT_NEAR(converter.getGridFrequencies()[29], 2.0 * converter.getC0Frequency(), 1e-9);
}

TEST(FrequencyConverter, OtherConcertPitchesScaleEveryNoteButNotTheGrid)
{
    const FrequencyConverter reference;
    for (double a1 : {415.0, 432.0, 443.0, 466.16})
    {
        SCOPED_TRACE(a1);
        const FrequencyConverter converter(a1);
        for (int s = 0; s < FrequencyConverter::semitoneCount; ++s)
            EXPECT_NEAR(converter.getSemitoneFrequencies()[s] / reference.getSemitoneFrequencies()[s], a1 / 440.0,
                        1e-12);
        // Grid positions count steps from C0, not hertz, so they stay the same when the pitch
        // moves.
        EXPECT_EQ(converter.getSemitoneGrid(), reference.getSemitoneGrid());
        EXPECT_EQ(converter.noteIndex(a1, false), 57);
    }
    // The grid: 28 positions per octave, offsets C … B.
    const int offsets[12] = {-1, 2, 3, 6, 7, 11, 14, 15, 18, 19, 22, 23};
    // Semitone 57 is octave 4 with offset 19, so its position is 28 * 4 + 19 = 131. C0 gives -1,
    // so the grid has to start below 0.
    for (int s = 0; s < FrequencyConverter::semitoneCount; ++s)
        EXPECT_EQ(reference.getSemitoneGrid()[s], 28 * (s / 12) + offsets[s % 12]) << s;
}

TEST(FrequencyConverter, NoteNamesInEachNotation)
{
    struct Case
    {
        int notation;
        bool sharps;
        int semitone;
        const char* name;
    };
    // The numbers follow from the semitone. In notation 0 the lower-case names count octave - 3,
    // so 57 in octave 4 is "a1" and 156 in octave 13 is "c10". In notation 2 the number is the
    // semitone minus 8, so 57 gives 49 and 96 gives 88.
    const Case cases[] = {
        // Helmholtz: octave numbers below and above the unmarked octaves.
        {0, true, 0, "C2"},
        {0, true, 12, "C1"},
        {0, true, 24, "C"},
        {0, true, 25, "Cis"},
        {0, true, 35, "H"},
        {0, true, 36, "c"},
        {0, true, 46, "ais"},
        {0, true, 48, "c1"},
        {0, true, 57, "a1"},
        {0, true, 58, "ais1"},
        {0, true, 156, "c10"},
        {0, false, 1, "Des2"},
        {0, false, 27, "Es"},
        {0, false, 32, "As"},
        {0, false, 34, "B"},
        {0, false, 42, "ges"},
        {0, false, 58, "b1"},
        {0, false, 59, "h1"},
        // Scientific: the octave is always there.
        {1, true, 0, "C0"},
        {1, true, 57, "A4"},
        {1, true, 61, "C#5"},
        {1, false, 61, "Db5"},
        {1, false, 70, "Bb5"},
        {1, true, 71, "B5"},
        {1, true, 156, "C13"},
        // Piano keys: A0 is key 1; nothing below it has a number.
        {2, true, 0, "C"},
        {2, true, 8, "G#"},
        {2, false, 8, "Ab"},
        {2, true, 9, "A1"},
        {2, true, 57, "A49"},
        {2, true, 96, "C88"},
        {2, false, 58, "Bb50"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.notation) + (c.sharps ? " sharp " : " flat ") + std::to_string(c.semitone));
        FrequencyConverter converter = converterWith(c.notation);
        // The accidental is switched after the tables were built, so noteName has to follow it
        // without another rebuildTables call here.
        converter.setUseSharpAccidental(c.sharps);
        EXPECT_EQ(converter.noteName(c.semitone), c.name);
    }
}

TEST(FrequencyConverter, NamesAreUniqueAndFindTheirFrequencyBack)
{
    for (int notation : {0, 1, 2})
    {
        for (double a1 : {415.0, 440.0, 443.0})
        {
            SCOPED_TRACE(std::to_string(notation) + " at " + std::to_string(a1));
            const FrequencyConverter converter = converterWith(notation, a1);
            // Exact equality is asked for, so a name must lead back to the very table value. Two
            // semitones sharing a name would fail too, since one name can give back only one
            // frequency.
            for (int s = 0; s < FrequencyConverter::semitoneCount; ++s)
                EXPECT_EQ(converter.frequencyOfName(converter.getSharpNames()[s]),
                          converter.getSemitoneFrequencies()[s])
                    << converter.getSharpNames()[s];
            // 0.0 stands for a name that is not found; it cannot be mistaken for a note, as their
            // frequencies are above 0.
            EXPECT_EQ(converter.frequencyOfName("X9"), 0.0);
            EXPECT_EQ(converter.frequencyOfName(""), 0.0);
        }
    }
    const FrequencyConverter converter;
    // Valid numbers are 0 … 156, so these two are the nearest ones outside at either end.
    EXPECT_EQ(converter.noteName(-1), "");
    EXPECT_EQ(converter.noteName(157), "");
}

// The toolbar's note combo boxes list the natural notes from C10 down to C0;
// every frequency selects one of their rows, never -1.
TEST(FrequencyConverter, NoteComboIndexIsTheNearestNaturalNotesRow)
{
    const FrequencyConverter converter;
    const std::vector<int>& rows = converter.getNamedNoteRows();
    ASSERT_FALSE(rows.empty());
    // A semitone missing from the list gives rows.size(), one past the last row, and no error. The
    // last check of this test therefore makes sure that A4 is really listed.
    const auto rowOf = [&](int semitone) {
        return static_cast<int>(std::find(rows.begin(), rows.end(), semitone) - rows.begin());
    };
    const int lastRow = static_cast<int>(rows.size()) - 1;
    struct Case
    {
        double hz;
        int row;
    };
    // C#4, 277.18 Hz, has no row of its own. The midpoint in hertz between C4 at 261.63 and D4 at
    // 293.66 is 277.65, slightly above C#4, so 0.999 falls to C4 while it takes a factor like
    // 1.003, 278.01 Hz, to reach D4.
    const double cSharp4 = converter.getSemitoneFrequencies()[49];
    const Case cases[] = {
        {440.0, rowOf(57)},
        {450.0, rowOf(57)},
        {cSharp4 * 0.999, rowOf(48)},
        {cSharp4 * 1.003, rowOf(50)},
        {converter.getSemitoneFrequencies()[120], 0},
        {converter.getSemitoneFrequencies()[130], 0}, // above the list's top note
        {1e9, 0},
        {std::numeric_limits<double>::infinity(), 0},
        {converter.getC0Frequency(), lastRow},
        {0.0, lastRow},
        {-5.0, lastRow},
        {std::numeric_limits<double>::quiet_NaN(), lastRow},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hz);
        // Values above the list select row 0; zero, negative values and NaN select the last row.
        // namedNoteRow differs here and answers -1 for a note above C10.
        EXPECT_EQ(converter.noteComboIndex(c.hz), c.row);
    }
    EXPECT_EQ(rows[static_cast<size_t>(rowOf(57))], 57);
}

TEST(FrequencyConverter, SemitoneNumbersWithClampingAndSnapping)
{
    const FrequencyConverter converter;
    // With snap set the result is a natural note; without it a sharp such as 49 can be returned as
    // well.
    struct Case
    {
        double hz;
        bool snap;
        int semitone;
    };
    const double cSharp4 = converter.getSemitoneFrequencies()[49];
    // 450 Hz is 39 cents above A4, less than half a semitone, so it stays 57. NaN has no order
    // among numbers and is given the low end, 0, while infinity goes to 156.
    const Case cases[] = {
        {450.0, false, 57},
        {440.0, true, 57},
        {cSharp4, false, 49},
        {cSharp4 * 0.999, true, 48}, // nearer C4
        {cSharp4 * 1.003, true, 50}, // nearer D4 in hertz
        {0.0, false, 0},
        {-10.0, true, 0},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {1.0, false, 0},
        {1e9, false, 156},
        {std::numeric_limits<double>::infinity(), true, 156},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hz);
        EXPECT_EQ(converter.noteIndex(c.hz, c.snap), c.semitone);
    }
    // The result is the table value itself, so it is compared exactly. Input beyond the table
    // gives its first or last note, the last being about 133952 Hz.
    EXPECT_EQ(converter.nearestNoteFrequency(450.0), 440.0);
    EXPECT_EQ(converter.nearestNoteFrequency(0.0), converter.getC0Frequency());
    EXPECT_EQ(converter.nearestNoteFrequency(1e12), converter.getSemitoneFrequencies()[156]);
}

TEST(FrequencyConverter, CentsRoundTripAtSeveralConcertPitches)
{
    for (double a1 : {415.0, 432.0, 440.0, 442.0, 466.0})
    {
        SCOPED_TRACE(a1);
        const FrequencyConverter converter(a1);
        for (double hz : {27.5, 61.7, 100.0, 261.0, 446.0, 1000.0, 3999.0, 12345.0})
        {
            std::string name;
            int cents = 0;
            converter.noteNameAndCents(hz, name, cents);
            const int s = converter.noteIndex(hz, false);
            EXPECT_EQ(name, converter.noteName(s));
            // Semitones are 100 cents apart, so the nearest one is at most 50 away.
            EXPECT_LE(std::abs(cents), 50);
            // 2^(cents / 1200) turns the cents back into a ratio. As cents is a whole number, the
            // way back may miss hz by up to half a cent.
            const double back = converter.getSemitoneFrequencies()[s] * std::exp2(cents / 1200.0);
            EXPECT_NEAR(1200.0 * std::log2(back / hz), 0.0, 0.5) << hz;
            // The bracket restores the fraction lost in rounding. With A4 at 440, 446 Hz is
            // semitone 57 and 23 cents, the exact distance is 23.45, and the expected value is
            // 5700 + 23.45 = 5723.45.
            EXPECT_NEAR(converter.centsAboveC0(hz), 100.0 * s + (1200.0 * std::log2(hz / back) + cents), 1e-6);
        }
        for (int s : {0, 12, 57, 100, 156})
            EXPECT_NEAR(converter.centsAboveC0(converter.getSemitoneFrequencies()[s]), 100.0 * s, 1e-9);
    }
    const FrequencyConverter converter;
    std::string name;
    // Starting at 99 shows that the 0 checked below was written by the call.
    int cents = 99;
    converter.noteNameAndCents(0.0, name, cents);
    EXPECT_EQ(name, "C0");
    EXPECT_EQ(cents, 0);
    // Zero and negative frequencies have no logarithm; they get 0.0, the same as C0 itself.
    EXPECT_EQ(converter.centsAboveC0(0.0), 0.0);
    EXPECT_EQ(converter.centsAboveC0(-3.0), 0.0);
}

TEST(FrequencyConverter, FormatNoteAndCentsIgnoresTheLocaleAndBuffersSize)
{
    // The locale has to be in force before the first format call, and comma has to live until the
    // end of the test.
    ScopedProcessLocale comma(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(comma);
    const FrequencyConverter converter;
    char buffer[32];
    struct Case
    {
        double hz;
        const char* text;
    };
    // The text is the name, a sign, the cents padded to two places, "ct" and a space. Zero takes a
    // plus sign; 435 Hz is 19.8 cents below A4 and rounds to -20.
    const Case cases[] = {{446.0, "A4+23ct "},
                          {440.0, "A4+ 0ct "},
                          {435.0, "A4-20ct "},
                          {converter.getSemitoneFrequencies()[61] * std::exp2(-3.0 / 1200.0), "C#5- 3ct "}};
    for (const Case& c : cases)
    {
        const int written = converter.formatNoteAndCents(c.hz, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(written, int(std::strlen(c.text)));
    }
    char small[4];
    // Three characters fit beside the terminating null. The result is the count written, 3, not
    // the full length of 8 that snprintf would report.
    EXPECT_EQ(converter.formatNoteAndCents(446.0, small, sizeof small), 3);
    EXPECT_STREQ(small, "A4+");
    // With no buffer or no room even for the terminating null, the count is 0.
    EXPECT_EQ(converter.formatNoteAndCents(446.0, nullptr, 10), 0);
    EXPECT_EQ(converter.formatNoteAndCents(446.0, small, 0), 0);
}

TEST(FrequencyConverter, NoteRowsRunDownFromC10)
{
    const FrequencyConverter converter;
    // C10 down to C0 is 10 octaves of 12 plus one, 121 rows; the natural notes alone give 10 * 7 +
    // 1 = 71.
    ASSERT_EQ(converter.getNoteRows().size(), 121u);
    EXPECT_EQ(converter.getNoteRows().front(), 120);
    EXPECT_EQ(converter.getNoteRows().back(), 0);
    ASSERT_EQ(converter.getNamedNoteRows().size(), 71u);
    EXPECT_EQ(converter.getNamedNoteRows()[1], 119); // B9
    EXPECT_EQ(converter.getNamedNoteRows()[2], 117); // A9

    const auto& hz = converter.getSemitoneFrequencies();
    // The row is 120 minus the semitone; a note above C10 has no row and gives -1.
    EXPECT_EQ(converter.noteRowDescending(hz[120]), 0);
    EXPECT_EQ(converter.noteRowDescending(hz[0]), 120);
    EXPECT_EQ(converter.noteRowDescending(hz[121]), -1);
    EXPECT_EQ(converter.namedNoteRow(hz[120]), 0);
    EXPECT_EQ(converter.namedNoteRow(hz[0]), 70);
    EXPECT_EQ(converter.namedNoteRow(hz[118] * 1.003), 1); // A#9 snaps to B9
    EXPECT_EQ(converter.namedNoteRow(hz[118] * 0.999), 2); // … or to A9
    EXPECT_EQ(converter.namedNoteRow(hz[130]), -1);

    // Naturals: running numbers and their grid positions.
    EXPECT_EQ(converter.getNaturalIndex()[0], 0);
    // -1 marks a semitone that is not a natural note, here C#0.
    EXPECT_EQ(converter.getNaturalIndex()[1], -1);
    EXPECT_EQ(converter.getNaturalIndex()[57], 33); // A4: 4 octaves of 7, then C D E F G A
    EXPECT_EQ(converter.getNaturalIndex()[156], 91);
    // A natural note sits two grid positions above its semitone's entry: for A4 that is 131 + 2 =
    // 133.
    EXPECT_EQ(converter.getNaturalGrid()[33], converter.getSemitoneGrid()[57] + 2);
    EXPECT_EQ(converter.getNaturalGrid()[91], converter.getSemitoneGrid()[156] + 2);
}

TEST(FrequencyConverter, GridPositionsOnAxes)
{
    const FrequencyConverter converter;
    // Two octaves on 56 pixels make one pixel per grid position, and position 0 is C0 at the axis
    // minimum. So p is expected at pixel p, and at 56 - p when reversed.
    const LinLogConverter axis = frequencyConverterMakeAxis(1, converter.getC0Frequency(), converter.getC0Frequency() * 4.0, 56);
    // 28 grid positions per octave on 28 pixels per octave.
    for (int p : {0, 1, 14, 28, 55, 56})
    {
        EXPECT_NEAR(converter.gridToPixelExact(p, axis), p, 1e-9);
        EXPECT_EQ(converter.gridToPixel(p, axis), p);
        EXPECT_EQ(converter.gridToPixelReversed(p, axis), 56 - p);
        EXPECT_NEAR(converter.gridToPixelReversedExact(p, axis), 56.0 - p, 1e-9);
    }
    // Position -1 belongs to the table, so it falls one pixel before the axis and is not cut off
    // at 0.
    EXPECT_NEAR(converter.gridToPixelExact(-1, axis), -1.0, 1e-9);
    // Positions outside the table clamp to its ends instead of reading past it.
    EXPECT_EQ(converter.gridToPixel(-50, axis), converter.gridToPixel(-1, axis));
    EXPECT_EQ(converter.gridToPixel(5000, axis), converter.gridToPixel(390, axis));
    EXPECT_GT(converter.gridPositionFrequency(390), 0.0);
}

TEST(FrequencyConverter, CentsAcrossPixels)
{
    const FrequencyConverter converter;
    const LinLogConverter logAxis = frequencyConverterMakeAxis(1, 100.0, 1600.0, 400); // 100 pixels per octave
    EXPECT_NEAR(converter.centsAcrossPixels(100, logAxis), 1200.0, 1e-9);
    EXPECT_NEAR(converter.centsAcrossPixels(1, logAxis), 12.0, 1e-9);
    const LinLogConverter linear = frequencyConverterMakeAxis(0, 100.0, 200.0, 100); // 1 Hz per pixel
    // On a linear axis the interval depends on where it is measured. The expected ratio starts at
    // pixel 1, which is 101 Hz, and ends 100 pixels on, at 201 Hz.
    EXPECT_NEAR(converter.centsAcrossPixels(100, linear), 1200.0 * std::log2(201.0 / 101.0), 1e-9);
    // This axis begins at -100 Hz, so ten pixels near its start stay below 0 Hz, where no interval
    // exists, and the result is 0.
    const LinLogConverter fromZero = frequencyConverterMakeAxis(0, -100.0, 100.0, 200);
    EXPECT_EQ(converter.centsAcrossPixels(10, fromZero), 0.0);
}

TEST(FrequencyConverter, SettersIgnoreValuesOutOfRange)
{
    FrequencyConverter converter;
    // The valid value differs from the default of 1, so a rejected call is seen to keep it and not
    // to reset it.
    converter.setNotation(2);
    converter.setNotation(3);
    converter.setNotation(-1);
    EXPECT_EQ(converter.getNotation(), 2);
    for (double bad : {0.0, -440.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        converter.setA1Freq(bad);
    EXPECT_EQ(converter.getA1Freq(), 440.0);
    EXPECT_EQ(FrequencyConverter::notationNameStringId(0), 121);
    EXPECT_EQ(FrequencyConverter::notationNameStringId(2), 123);
    EXPECT_EQ(FrequencyConverter::notationNameStringId(3), -1);
}

TEST(FrequencyConverter, XmlRoundTripIgnoresTheProcessLocale)
{
    ScopedProcessLocale comma(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(comma);
    // Pitch, notation and accidental all differ from those of a new converter, so the copy can
    // only have them from the text. The pitch needs a fraction for a decimal comma to show.
    FrequencyConverter original = converterWith(0, 442.5);
    original.setUseSharpAccidental(false);
    std::string text;
    original.saveToString(text);
    EXPECT_NE(text.find("a1Freq=\"442.5\""), std::string::npos) << text;

    FrequencyConverter copy;
    ASSERT_TRUE(copy.loadFromString(text.c_str()));
    EXPECT_EQ(copy.getA1Freq(), 442.5);
    EXPECT_EQ(copy.getNotation(), 0);
    EXPECT_FALSE(copy.getUseSharpAccidental());
    // Reading rebuilds the tables at once.
    EXPECT_NEAR(copy.getSemitoneFrequencies()[57], 442.5, 1e-9);
    // "b1" needs both the notation and the flat setting to have arrived; with sharps it would be
    // "ais1".
    EXPECT_EQ(copy.noteName(58), "b1");
    EXPECT_EQ(copy.getRootElementName(), "Freq");
}

TEST(FrequencyConverter, XmlReadingRules)
{
    struct Case
    {
        const char* xml;
        double a1;
        int notation;
    };
    const Case cases[] = {
        {"<Freq notation=\"7\"/>", 440.0, 1},
        {"<Freq notation=\"2\" a1Freq=\"415\"/>", 415.0, 2},
        {"<Freq/>", 440.0, 1},
        {"<Freq a1Freq=\"0\" notation=\"0\"/>", 440.0, 0},
        {"<Freq a1Freq=\"-5\" notation=\"-1\"/>", 440.0, 1},
        {"<Freq a1Freq=\"nan\"/>", 440.0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.xml);
        // Starting at notation 2 tells a fall back to 1 from keeping the old value.
        FrequencyConverter converter = converterWith(2);
        ASSERT_TRUE(converter.loadFromString(c.xml));
        EXPECT_EQ(converter.getA1Freq(), c.a1);
        EXPECT_EQ(converter.getNotation(), c.notation);
        EXPECT_NEAR(converter.getSemitoneFrequencies()[57], c.a1, 1e-9);
    }
}

TEST(FrequencyConverter, UserSettingsKeepTheNotationTheyLack)
{
    FrequencyConverter converter = converterWith(2);
    {
        // The object works through its lifetime: while it exists a missing notation keeps the
        // current 2. After the closing brace the same text resets it to 1.
        LoadingUserSettingsScope userSettings;
        ASSERT_TRUE(converter.loadFromString("<Freq a1Freq=\"430\"/>"));
    }
    EXPECT_EQ(converter.getNotation(), 2);
    EXPECT_EQ(converter.getA1Freq(), 430.0);
    ASSERT_TRUE(converter.loadFromString("<Freq a1Freq=\"430\"/>"));
    EXPECT_EQ(converter.getNotation(), 1);
}

TEST(FrequencyConverter, ProgramWideInstancesStartAt440)
{
    // These values hold only while no earlier test in the same process has left another pitch in
    // the shared objects.
    EXPECT_EQ(standardFrequencyConverter().getA1Freq(), 440.0);
    EXPECT_EQ(frequencyConverter().getA1Freq(), 440.0);
    EXPECT_NE(&frequencyConverter(), &standardFrequencyConverter());
    EXPECT_EQ(&frequencyConverter(), &frequencyConverter());
}
