// Vocal-range schemes: the built-in scheme's exact XML and its way back,
// reading from defaults and user files, the derived values of the display
// modes (periodic ranges included), the colour and nearest range of a
// frequency, the tone-to-light colour, and the scheme table (what it keeps
// when read, its copy-on-write of the built-in scheme, what it writes).
#include "settings/AmbitusData.h"
#include "settings/AmbitusDataSchemaManager.h"
#include "settings/ToneToLightColor.h"

#include "foundation/NullStringTable.h"
#include "settings/ColorTable.h"
#include "settings/SettingsGlobals.h"
#include "support/TestLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using Options::AmbitusData;

namespace
{
// Common start of the exact texts expected below, including the line break after it.
const char* const declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string written(const AmbitusData& scheme)
{
    std::string text;
    scheme.saveToString(text);
    return text;
}

// Doubles take the writer's fixed form with 15 decimals, trailing zeros cut.
const std::string builtInText =
    std::string(declaration) +
    "<AmbitusData category=\"\" description=\"\" rangeBorder=\"3\" readOnly=\"true\" isDefault=\"true\""
    " isVisible=\"true\" displayVoiceRanges=\"true\" displayNoteLines=\"true\" showCentDistOnLabels=\"true\""
    " displayMode=\"0\" centRadius=\"20.0\" repeatAllOctaves=\"false\" numTracks=\"-1\">\n"
    "  <Range name=\"Bass\" center=\"0.0\" period=\"0.0\" octave=\"0\" customColor=\"16750220\" endColor=\"0\""
    " outerStart=\"73.400000000000006\" innerStart=\"87.299999999999997\" innerEnd=\"294.0\" outerEnd=\"330.0\" color=\"2\" track=\"-1\"/>\n"
    "  <Range name=\"Tenor\" center=\"0.0\" period=\"0.0\" octave=\"0\" customColor=\"16750220\" endColor=\"0\""
    " outerStart=\"124.0\" innerStart=\"131.0\" innerEnd=\"494.0\" outerEnd=\"587.0\" color=\"2\" track=\"-1\"/>\n"
    "  <Range name=\"Alto\" center=\"0.0\" period=\"0.0\" octave=\"0\" customColor=\"16750220\" endColor=\"0\""
    " outerStart=\"147.0\" innerStart=\"165.0\" innerEnd=\"784.0\" outerEnd=\"880.0\" color=\"2\" track=\"-1\"/>\n"
    "  <Range name=\"Soprano\" center=\"0.0\" period=\"0.0\" octave=\"0\" customColor=\"16750220\" endColor=\"0\""
    " outerStart=\"220.0\" innerStart=\"260.0\" innerEnd=\"1047.0\" outerEnd=\"1319.0\" color=\"2\" track=\"-1\"/>\n"
    "  <Range name=\"Overtones\" center=\"0.0\" period=\"0.0\" octave=\"0\" customColor=\"33023\" endColor=\"0\""
    " outerStart=\"330.0\" innerStart=\"392.0\" innerEnd=\"2349.0\" outerEnd=\"3520.0\" color=\"2\" track=\"-1\"/>\n"
    "</AmbitusData>";

// Translates user content into German for the few names the tests use.
class GermanNames : public NullStringTable
{
public:
    // Names not listed come back unchanged, so a test can tell translated text from stored text.
    std::string translate(const std::string& name) override
    {
        if (name == "Bass")
            return "Bass (de)";
        if (name == "uncategorized")
            return "ohne Kategorie";
        return name;
    }
};

// Only the centre gets a real value, so nothing else can decide which range lies nearest to a
// frequency.
AmbitusData::Range centred(const char* name, double center)
{
    AmbitusData::Range range(name, 0, -1, 0, 0, 0, 0);
    range.center = center;
    return range;
}
} // namespace

TEST(AmbitusDataXml, BuiltInSchemeWritesAndReadsBackItsExactText)
{
    // A default-constructed scheme is the built-in one, with its five ranges and both the readOnly
    // and isDefault flags set.
    AmbitusData scheme;
    EXPECT_EQ(written(scheme), builtInText);
    EXPECT_FALSE(scheme.canSave()) << "built-in schemes are never saved";

    AmbitusData back;
    // Ranges and flag are changed first, so a match afterwards proves that they came from the text
    // and not from the constructor.
    back.ranges.clear();
    back.readOnly = false;
    ASSERT_TRUE(back.loadFromString(builtInText.c_str()));
    ASSERT_EQ(back.ranges.size(), 5u);
    EXPECT_EQ(back.ranges[4].name, "Overtones");
    EXPECT_EQ(back.ranges[4].displayName, QStringLiteral("Overtones"));
    EXPECT_EQ(written(back), builtInText);

    // Under a comma-decimal process locale the text is the same.
    ScopedProcessLocale comma(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(comma);
    AmbitusData underComma;
    ASSERT_TRUE(underComma.loadFromString(builtInText.c_str()));
    // Number parsing that followed the locale would stop at the point and give 73. The long form
    // 73.400000000000006 in the text is the same double as 73.4.
    EXPECT_DOUBLE_EQ(underComma.ranges[0].outerStart, 73.4);
    EXPECT_EQ(written(underComma), builtInText);
}

TEST(AmbitusDataXml, AbsentAttributesKeepTheSchemeAndRangesAreReplaced)
{
    // Reading starts from the constructed scheme: attributes missing in the text keep their
    // values, while the range list is always replaced, even by an empty one.
    AmbitusData scheme;
    ASSERT_TRUE(scheme.loadFromString("<AmbitusData rangeBorder=\"5\"/>"));
    EXPECT_TRUE(scheme.readOnly);
    EXPECT_TRUE(scheme.isDefault);
    EXPECT_FALSE(scheme.canSave());
    EXPECT_TRUE(scheme.ranges.empty()) << "the constructor's ranges are discarded";
    EXPECT_EQ(scheme.rangeBorder, 5);

    AmbitusData user;
    // Both flags are switched off here, which makes the scheme one that can be saved. The range
    // names just two borders, so the others show the values a range has before its attributes are
    // read.
    ASSERT_TRUE(user.loadFromString("<AmbitusData isDefault=\"false\" readOnly=\"false\" category=\"Mine\">"
                                    "<Range name=\"Low\" outerStart=\"50\" innerEnd=\"abc\"/></AmbitusData>"));
    EXPECT_TRUE(user.canSave());
    EXPECT_EQ(user.category, "Mine");
    EXPECT_EQ(user.getCategory(), "Mine");
    ASSERT_EQ(user.ranges.size(), 1u);
    const AmbitusData::Range& low = user.ranges[0];
    EXPECT_DOUBLE_EQ(low.outerStart, 50.0);
    EXPECT_DOUBLE_EQ(low.innerStart, 0.1) << "a range starts from the reading defaults";
    EXPECT_DOUBLE_EQ(low.innerEnd, 0.0) << "non-numeric text reads as 0";
    EXPECT_DOUBLE_EQ(low.outerEnd, 1.0);
    EXPECT_EQ(low.track, -1);
    EXPECT_EQ(low.customColor, 0);
}

TEST(AmbitusDataXml, EnumeratedValuesFallBackAndUserFilesKeepAnAbsentColourMode)
{
    struct Case
    {
        const char* attribute;
        int displayMode;
    };
    const Case modes[] = {{" displayMode=\"5\"", 0}, {" displayMode=\"-1\"", 0}, {" displayMode=\"2\"", 2},
                          {" displayMode=\"1\"", 1}, {"", 0}};
    for (const Case& c : modes) {
        AmbitusData scheme;
        // Starts at 1 so that a fallback to 0 differs from a value left alone. Outside a user file
        // an absent attribute also gives 0, and so do 5 and -1, which lie outside the modes.
        scheme.displayMode = 1;
        const std::string text = std::string("<AmbitusData") + c.attribute + "/>";
        ASSERT_TRUE(scheme.loadFromString(text.c_str()));
        EXPECT_EQ(scheme.displayMode, c.displayMode) << text;
    }

    // Three kinds of colour mode: 7 is out of range and falls back to 0, 4 is kept, and the third
    // is absent.
    const char* ranges = "<AmbitusData><Range name=\"A\" color=\"7\"/><Range name=\"B\" color=\"4\"/>"
                         "<Range name=\"C\"/></AmbitusData>";
    AmbitusData fromDefaults;
    ASSERT_TRUE(fromDefaults.loadFromString(ranges));
    EXPECT_EQ(fromDefaults.ranges[0].color, 0);
    EXPECT_EQ(fromDefaults.ranges[1].color, 4);
    EXPECT_EQ(fromDefaults.ranges[2].color, 0);

    AmbitusData fromUser;
    fromUser.displayMode = 1;
    {
        // While this object lives, reading counts as reading the user's file, which changes what
        // an absent attribute means. The block ends the scope before the checks.
        LoadingUserSettingsScope userFile;
        ASSERT_TRUE(fromUser.loadFromString(ranges));
    }
    EXPECT_EQ(fromUser.ranges[2].color, 2) << "a user file without \"color\" keeps the custom colour";
    EXPECT_EQ(fromUser.displayMode, 1) << "and without \"displayMode\" the mode in memory";
}

TEST(AmbitusDataModes, SingleFrequencyDerivesTheBordersAndHidesTheScheme)
{
    // The text gives a centre and a radius in cents but no borders. With 440 Hz and 20 cents the
    // outer borders are 440 * 2^(-20/1200) = 434.95 and 440 * 2^(20/1200) = 445.11, and both inner
    // borders fall on the centre.
    AmbitusData scheme;
    ASSERT_TRUE(scheme.loadFromString(
        "<AmbitusData displayMode=\"1\" centRadius=\"20\"><Range name=\"A4\" center=\"440\"/></AmbitusData>"));
    const AmbitusData::Range& a = scheme.ranges[0];
    EXPECT_NEAR(a.outerStart, 440.0 * std::pow(2.0, -20.0 / 1200), 1e-9);
    EXPECT_NEAR(a.outerStart, 434.95, 0.005);
    EXPECT_NEAR(a.outerEnd, 445.11, 0.005);
    EXPECT_DOUBLE_EQ(a.innerStart, 440.0);
    EXPECT_DOUBLE_EQ(a.innerEnd, 440.0);
    // The text has no isVisible attribute; the display mode alone hides the scheme.
    EXPECT_FALSE(scheme.isVisible);

    EXPECT_EQ(ambitusSchemes.getRootElementName(), "AmbitusDataTable");
}

// A higher octave must give a higher tone whatever the sign of the octave:
// the centre is 2^octave / period throughout.
TEST(AmbitusDataModes, PeriodAndOctaveGiveTheCentreAndOrderTheRanges)
{
    struct Case
    {
        double period;
        int octave;
        double center;
    };
    // Worked values of 2^octave / period: 2^3 / 2 = 4, 2^-1 / 0.5 = 1, 2^-2 / 4 = 0.0625. A zero
    // or negative period has no frequency and gives a centre of 0.
    const Case cases[] = {
        {2.0, 3, 4.0}, {0.5, -1, 1.0}, {0.5, 0, 2.0}, {0.5, 1, 4.0}, {4.0, -2, 0.0625}, {0.0, 3, 0.0}, {-1.0, 1, 0.0},
    };
    for (const Case& c : cases) {
        AmbitusData::Range range;
        range.period = c.period;
        range.octave = c.octave;
        range.updateFromPeriod(20.0);
        EXPECT_DOUBLE_EQ(range.center, c.center) << c.period << " " << c.octave;
        if (c.center > 0.0) {
            // The band from 3.8e14 up to but not including 7.6e14 spans exactly one octave, so a
            // tone moved by whole octaves has one place in it.
            EXPECT_GE(range.lightFrequency, 3.8e14);
            EXPECT_LT(range.lightFrequency, 7.6e14);
            EXPECT_EQ(range.customColor, toneToLightColorValue(range.lightFrequency));
            EXPECT_LT(range.outerStart, range.center);
            EXPECT_GT(range.outerEnd, range.center);
        } else {
            EXPECT_EQ(range.lightFrequency, 0.0);
            EXPECT_EQ(range.customColor, 0) << "no period, black";
            EXPECT_EQ(range.outerStart, 0.0);
            EXPECT_EQ(range.outerEnd, 0.0);
        }
    }
    // Runs across zero, where a rule that treats negative octaves differently would break. With
    // period 0.01, octave -1 gives 50 Hz and octave 0 gives 100 Hz.
    for (int octave = -4; octave < 4; ++octave) {
        AmbitusData::Range lower;
        AmbitusData::Range higher;
        lower.period = higher.period = 0.01;
        lower.octave = octave;
        higher.octave = octave + 1;
        lower.updateFromPeriod(20.0);
        higher.updateFromPeriod(20.0);
        EXPECT_DOUBLE_EQ(higher.center, 2.0 * lower.center) << "octave " << octave;
    }

    AmbitusData scheme;
    // In this mode the ranges are ordered by light frequency, not by pitch or place in the text.
    // The centres are 333.3, 500 and 400 Hz; doubled into the light band they reach about 7.33e14,
    // 5.50e14 and 4.40e14, so the order becomes z, y, x.
    ASSERT_TRUE(scheme.loadFromString("<AmbitusData displayMode=\"2\">"
                                      "<Range name=\"x\" period=\"0.003\"/><Range name=\"y\" period=\"0.002\"/>"
                                      "<Range name=\"z\" period=\"0.0025\"/></AmbitusData>"));
    ASSERT_EQ(scheme.ranges.size(), 3u);
    EXPECT_LE(scheme.ranges[0].lightFrequency, scheme.ranges[1].lightFrequency);
    EXPECT_LE(scheme.ranges[1].lightFrequency, scheme.ranges[2].lightFrequency);
    EXPECT_FALSE(scheme.isVisible);
}

TEST(AmbitusDataColours, NearestRangeAndCentOffsetOfAFrequency)
{
    AmbitusData scheme;
    scheme.ranges = {centred("A4", 440.0), centred("A4 again", 440.0), centred("C5", 523.25)};
    scheme.displayMode = 1;
    // Start values that no correct result has, so an output left unwritten is noticed.
    int index = 99;
    float cents = 99.0f;
    int colour = -1;

    // The colour comes from the sounding frequency, not from the range found, so it is that of 442
    // Hz and not of 440 Hz.
    EXPECT_EQ(scheme.getColorForFrequency(442.0f, index, cents, colour), toneToLightColorValue(442.0f));
    EXPECT_EQ(colour, toneToLightColorValue(442.0f));
    EXPECT_EQ(index, 0) << "the earlier of two equally near ranges wins";
    // About 7.85 cents, inside the default radius of 20. The offset is signed: the 436 Hz below
    // lies about 15.8 cents under the centre and gives a negative value.
    EXPECT_NEAR(cents, 1200.0 * std::log2(442.0 / 440.0), 1e-3);

    scheme.getColorForFrequency(436.0f, index, cents, colour);
    EXPECT_EQ(index, 0);
    EXPECT_LT(cents, 0.0f);

    scheme.getColorForFrequency(880.0f, index, cents, colour);
    EXPECT_EQ(index, -1) << "1200 cents away without repeated octaves";
    // Whole octaves are now ignored, so 880 Hz is at distance 0 from the 440 Hz centre.
    scheme.repeatAllOctaves = true;
    scheme.getColorForFrequency(880.0f, index, cents, colour);
    EXPECT_EQ(index, 0);
    EXPECT_NEAR(cents, 0.0f, 1e-3);

    // Without cent labels no range is reported, even for an exact hit.
    scheme.showCentDistOnLabels = false;
    scheme.getColorForFrequency(440.0f, index, cents, colour);
    EXPECT_EQ(index, -1);

    scheme.displayMode = 0;
    // Neither a valid index here nor the -1 for "none", so the check can tell that mode 0 did not
    // write it.
    index = 7;
    scheme.getColorForFrequency(440.0f, index, cents, colour);
    EXPECT_EQ(index, 7) << "mode 0 leaves the range index alone";

    scheme.displayMode = 1;
    scheme.showCentDistOnLabels = true;
    // Zero has no logarithm and so no distance in cents; the call must still set both outputs, to
    // no range and black.
    scheme.getColorForFrequency(0.0f, index, cents, colour);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(colour, 0);
}

TEST(AmbitusDataColours, RangeColourByMode)
{
    // A newly constructed range uses its custom colour, so getColor returns the second argument as
    // it was given.
    AmbitusData::Range range("R", 0x123456, -1, 1, 2, 3, 4);
    EXPECT_EQ(range.getColor(), 0x123456);
    // Expected colours are looked up by entry name, so the test holds when the palette changes.
    const int rovarezi = ColorTable::getColor(static_cast<unsigned int>(ColorTable::findEntry("Range Rovarezi")));
    const int voice = ColorTable::getColor(static_cast<unsigned int>(ColorTable::findEntry("Range Voice")));
    range.color = AmbitusData::Range::RovareziColor;
    EXPECT_EQ(range.getColor(), rovarezi);
    // These modes have no colour of their own and share the voice colour.
    for (int mode : {1, 3, 4}) {
        range.color = mode;
        EXPECT_EQ(range.getColor(), voice) << mode;
    }
}

TEST(ToneToLightColor, WavelengthBands)
{
    // No number of octave steps brings zero, a negative number, NaN or infinity into the light
    // band, so each has to be caught and give black.
    EXPECT_EQ(toneToLightColor(0.0), QColor(0, 0, 0));
    EXPECT_EQ(toneToLightColor(-5.0), QColor(0, 0, 0));
    EXPECT_EQ(toneToLightColor(std::nan("")), QColor(0, 0, 0));
    EXPECT_EQ(toneToLightColor(INFINITY), QColor(0, 0, 0));

    // Light frequencies that give the band edges' wavelengths exactly.
    const double c = 2.99792458e17;
    // Wavelengths are in nanometres, since c is the speed of light in nanometres per second.
    struct Case
    {
        double wavelength;
        int red;
        int green;
        int blue;
    };
    // Between band edges one channel fades with exponent 0.8. At 600 the green share is (645 -
    // 600) / 65 = 0.692, raised to 0.8 it is 0.745, and times 255 it gives 190.
    const Case cases[] = {
        {600.0, 255, std::lround(255 * std::pow(45.0 / 65.0, 0.8)), 0}, // red with some green
        {550.0, std::lround(255 * std::pow(40.0 / 70.0, 0.8)), 255, 0},
        {500.0, 0, 255, std::lround(255 * std::pow(0.5, 0.8))},
        {460.0, 0, std::lround(255 * std::pow(0.4, 0.8)), 255},
        {650.0, 255, 0, 0},
    };
    for (const Case& k : cases) {
        const QColor colour = toneToLightColor(c / k.wavelength);
        // One step of tolerance allows for rounding in the colour conversion.
        EXPECT_NEAR(colour.red(), k.red, 1) << k.wavelength;
        EXPECT_NEAR(colour.green(), k.green, 1) << k.wavelength;
        EXPECT_NEAR(colour.blue(), k.blue, 1) << k.wavelength;
        EXPECT_EQ(colour.alpha(), 255);
    }
    // An octave lower is the same colour; 440 Hz lands in the visible band.
    EXPECT_EQ(toneToLightColor(440.0), toneToLightColor(880.0));
    // Settings values hold red in the lowest byte, so pure red is 0x0000FF and not 0xFF0000.
    EXPECT_EQ(toneToLightColorValue(c / 650.0), 0x0000FF);
    const QColor mixed(10, 20, 30);
    // 10 + 20 * 256 + 30 * 65536 = 1971210. Swapping red and blue would change the result, because
    // the three channels differ.
    EXPECT_EQ(colorToSettingsValue(mixed), 10 | (20 << 8) | (30 << 16));
}

TEST(AmbitusDataNames, TranslationKeepsTheStoredNameUntilEditsAreCopied)
{
    GermanNames german;
    AmbitusData scheme;
    // With no category set, the scheme reports the translated form of "uncategorized".
    EXPECT_EQ(scheme.getCategory(), "ohne Kategorie");
    EXPECT_EQ(scheme.ranges[0].translatedName, "Bass") << "built-in ranges start untranslated";
    // Refreshes the translated and the displayed name but leaves the stored one, so a file does
    // not depend on the language in use when it was written.
    scheme.retranslate();
    EXPECT_EQ(scheme.ranges[0].name, "Bass");
    EXPECT_EQ(scheme.ranges[0].translatedName, "Bass (de)");
    EXPECT_EQ(scheme.ranges[0].displayName, QStringLiteral("Bass (de)"));
    EXPECT_NE(written(scheme).find("name=\"Bass\""), std::string::npos) << "files keep the stored name";

    AmbitusData read;
    // Unlike construction, reading translates the range names at once.
    ASSERT_TRUE(read.loadFromString("<AmbitusData><Range name=\"Bass\" center=\"100\"/></AmbitusData>"));
    EXPECT_EQ(read.ranges[0].translatedName, "Bass (de)");
    read.displayMode = AmbitusData::SingleFrequency;
    // With false the borders are derived from the centre, here 100 Hz, and the stored name stays.
    // With true, below, the translated name also replaces the stored one, for names the user has
    // edited.
    read.updateRanges(false);
    EXPECT_EQ(read.ranges[0].name, "Bass");
    EXPECT_DOUBLE_EQ(read.ranges[0].innerStart, 100.0);
    read.updateRanges(true);
    EXPECT_EQ(read.ranges[0].name, "Bass (de)");
}

// The scheme table of vocal ranges: what it keeps when the defaults and the
// user's file are read, its copy-on-write of the built-in scheme and what it
// writes back.
namespace
{
// Lists the names in the table's own order, which the comparisons below rely on.
std::vector<std::string> keysOf(const AmbitusDataSchemaManager& table)
{
    std::vector<std::string> keys;
    for (const auto& entry : table.schemes)
        keys.push_back(entry.first);
    return keys;
}

// Wraps a table in a settings root that carries the release version, since the merge rules depend
// on that version. The reader then needs the table's element name to find it inside.
std::string userSettings(const std::string& table, int version)
{
    return "<Sonvela releaseVersion=\"" + std::to_string(version) + "\">" + table + "</Sonvela>";
}

std::string writtenTable(const AmbitusDataSchemaManager& table)
{
    std::string text;
    table.saveToString(text);
    return text;
}
} // namespace

// A scheme whose display mode hides it from the view's list is still the
// user's scheme: neither the defaults nor the user's file may drop it.
TEST(AmbitusDataTable, SchemesOfEveryDisplayModeAreKeptWhenRead)
{
    struct Case
    {
        const char* mode;
        // Expected isVisible after reading. It follows from the mode, as the text itself does not
        // set it.
        bool listed;
    };
    const Case cases[] = {{"0", true}, {"1", false}, {"2", false}};
    for (const Case& c : cases) {
        const std::string scheme = std::string("<AmbitusData name=\"Choir\" isDefault=\"false\" displayMode=\"") +
                                   c.mode + "\"><Range name=\"A\" center=\"440\"/></AmbitusData>";
        AmbitusDataSchemaManager fromDefaults;
        fromDefaults.defaultName = "Standard";
        ASSERT_TRUE(fromDefaults.loadFromString(("<AmbitusDataTable>" + scheme + "</AmbitusDataTable>").c_str()));
        // The one scheme read is enough: the built-in "Standard" is not added beside it, unlike
        // with an empty table.
        EXPECT_EQ(std::vector<std::string>{"Choir"}, keysOf(fromDefaults)) << "defaults, mode " << c.mode;
        EXPECT_EQ(c.listed, fromDefaults.schemes["Choir"].isVisible) << c.mode;

        AmbitusDataSchemaManager fromUser;
        {
            LoadingUserSettingsScope user;
            ASSERT_TRUE(fromUser.loadFromString(
                userSettings("<AmbitusDataTable current=\"Choir\">" + scheme + "</AmbitusDataTable>", 7).c_str(),
                "AmbitusDataTable"));
        }
        // Counted before operator[] is used, which would insert a missing scheme and so hide its
        // loss.
        ASSERT_EQ(1u, fromUser.schemes.count("Choir")) << "user file, mode " << c.mode;
        EXPECT_EQ(std::atoi(c.mode), fromUser.schemes["Choir"].displayMode);
        ASSERT_EQ(1u, fromUser.schemes["Choir"].ranges.size());
        // Compares addresses: current must point at the entry in the table's own map, not at a
        // copy.
        EXPECT_EQ(&fromUser.schemes["Choir"], fromUser.current) << "the stored current scheme is found again";
    }
}

TEST(AmbitusDataTable, ReadingDefaultsThenTheUserFile)
{
    AmbitusDataSchemaManager table;
    table.defaultName = "Standard";
    ASSERT_TRUE(table.loadFromString("<AmbitusDataTable/>"));
    ASSERT_EQ(std::vector<std::string>{"Standard"}, keysOf(table)) << "an empty defaults table gives the built-in";
    ASSERT_EQ(&table.schemes["Standard"], table.current);
    EXPECT_TRUE(table.current->readOnly);
    EXPECT_TRUE(table.current->isDefault);
    ASSERT_EQ(5u, table.current->ranges.size()) << "the built-in ranges";
    EXPECT_EQ("Bass", table.current->ranges[0].name);

    // A second reading of defaults sets up the merge: "Standard" now has one range, "Choir" joins
    // it, and both the category "Choirs" and the scheme "Choir" are hidden.
    ASSERT_TRUE(table.loadFromString("<AmbitusDataTable>"
                                     "<AmbitusData name=\"Standard\" readOnly=\"true\" isDefault=\"true\">"
                                     "<Range name=\"Bass\" outerStart=\"70\"/></AmbitusData>"
                                     "<AmbitusData name=\"Choir\" isDefault=\"true\" category=\"Choirs\"/>"
                                     "<Hidden h0=\"Choirs\" h1=\"Choir\"/>"
                                     "</AmbitusDataTable>"));
    struct Case
    {
        int version;
        const char* what;
    };
    const Case cases[] = {
        {2, "from version 2 a scheme marked isDefault is a built-in and is skipped"},
        {1, "before version 2 a name the table holds already is skipped"},
    };
    for (const Case& c : cases) {
        // Each case merges into a fresh copy, so the first cannot affect the second. The copy's
        // current must point into its own schemes, which the last check of the loop confirms.
        AmbitusDataSchemaManager merged(table);
        LoadingUserSettingsScope user;
        // The user's "Standard" carries a range "Mine", so taking it over would show in the name.
        // Its Unhidden entry removes "Choirs" from the hidden names but leaves "Choir", and
        // therefore the stored current name "Choir" is refused and "Standard" stays.
        ASSERT_TRUE(merged.loadFromString(
            userSettings("<AmbitusDataTable current=\"Choir\">"
                         "<AmbitusData name=\"Standard\" isDefault=\"true\"><Range name=\"Mine\"/></AmbitusData>"
                         "<AmbitusData name=\"New\" isDefault=\"false\"/>"
                         "<Unhidden h0=\"Choirs\"/>"
                         "</AmbitusDataTable>",
                         c.version)
                .c_str(),
            "AmbitusDataTable"));
        ASSERT_EQ(1u, merged.schemes["Standard"].ranges.size()) << c.what;
        EXPECT_EQ("Bass", merged.schemes["Standard"].ranges[0].name) << c.what;
        EXPECT_EQ(1u, merged.schemes.count("New")) << c.what;
        EXPECT_EQ(std::set<std::string>{"Choir"}, merged.hiddenNames) << "the user's Unhidden wins, " << c.what;
        EXPECT_EQ(std::set<std::string>{"Choirs"}, merged.unhiddenNames);
        EXPECT_EQ("Standard", merged.currentName) << "a hidden current name is not taken; " << c.what;
        EXPECT_EQ(&merged.schemes["Standard"], merged.current);
    }
}

TEST(AmbitusDataTable, EditingTheBuiltInForksANumberedCopy)
{
    AmbitusDataSchemaManager table;
    table.defaultName = "Standard";
    ASSERT_TRUE(table.loadFromString("<AmbitusDataTable/>"));
    // A copy, because committing moves table.current to another entry.
    AmbitusData edited = *table.current;
    // Two ranges instead of five show which entry received the edit.
    edited.ranges.resize(2);
    EXPECT_TRUE(table.commitCurrent(edited)) << "the caller refills its list";
    EXPECT_EQ("Standard1", table.currentName);
    // The edited data still carried the built-in's flag, so the commit itself has to make the new
    // scheme writable.
    EXPECT_FALSE(table.current->readOnly);
    EXPECT_EQ(2u, table.current->ranges.size());
    EXPECT_EQ(5u, table.schemes["Standard"].ranges.size()) << "the built-in is untouched";

    // Back to the read-only scheme, so that the next commit must find a free name again.
    table.setCurrent("Standard");
    EXPECT_TRUE(table.commitCurrent(edited));
    EXPECT_EQ("Standard2", table.currentName) << "Standard1 is taken";

    // A writable scheme marked as a default is overwritten in place.
    table.schemes["Shipped"].isDefault = true;
    // operator[] has just created this entry as a built-in scheme, so readOnly must be cleared or
    // the commit would fork a copy.
    table.schemes["Shipped"].readOnly = false;
    table.setCurrent("Shipped");
    // False, since no name was added and the caller's list still fits. The isDefault mark is
    // dropped, because the scheme now holds the user's data.
    EXPECT_FALSE(table.commitCurrent(edited));
    EXPECT_EQ("Shipped", table.currentName);
    EXPECT_FALSE(table.current->isDefault);
    EXPECT_EQ(2u, table.current->ranges.size());
}

TEST(AmbitusDataTable, WritesUserSchemesAndListsButNoCategoryOrder)
{
    AmbitusDataSchemaManager table;
    table.defaultName = "Standard";
    // The category order is read from the defaults, so that its absence from the written text
    // means something.
    ASSERT_TRUE(table.loadFromString("<AmbitusDataTable><CategoryOrder a=\"Choirs\"/></AmbitusDataTable>"));
    // Hiding and showing each go into a list of their own, which is how a user's choice can
    // override a default in either direction.
    table.setVisible("Choirs", false);
    table.setVisible("Solo", true);
    EXPECT_EQ(std::string(declaration) +
                  "<AmbitusDataTable current=\"Standard\">\n"
                  "  <Hidden h0=\"Choirs\"/>\n"
                  "  <Unhidden h0=\"Solo\"/>\n"
                  "</AmbitusDataTable>",
              writtenTable(table))
        << "only built-ins: the current name and the lists";

    AmbitusData mine;
    mine.ranges.clear();
    mine.displayMode = AmbitusData::SingleFrequency;
    // Set by hand because assigning displayMode does not hide the scheme; in the tests above that
    // follows from reading it.
    mine.isVisible = false;
    std::string name = "Mine";
    // The scheme was constructed with the built-in flags, yet the text below contains it, so
    // saving under a name makes it a user scheme.
    ASSERT_TRUE(table.saveAs(name, mine, true));
    const std::string text = writtenTable(table);
    EXPECT_NE(std::string::npos, text.find("<AmbitusData name=\"Mine\"")) << text;
    // Searches for the name attribute, so a "current" attribute with the same value would not
    // match.
    EXPECT_EQ(std::string::npos, text.find("name=\"Standard\"")) << text;
    EXPECT_EQ(std::string::npos, text.find("CategoryOrder")) << text;

    AmbitusDataSchemaManager reread;
    reread.defaultName = "Standard";
    // Defaults come first and the user's text is merged over them; the built-in must come from
    // here, as the written text leaves it out.
    ASSERT_TRUE(reread.loadFromString("<AmbitusDataTable/>"));
    {
        LoadingUserSettingsScope user;
        // No element name is passed, since the table is the root of this text.
        ASSERT_TRUE(reread.loadFromString(text.c_str()));
    }
    EXPECT_EQ((std::vector<std::string>{"Mine", "Standard"}), keysOf(reread)) << "a single-frequency scheme comes back";
    // The current name survives the round trip, although this scheme's mode keeps it out of the
    // view's list.
    EXPECT_EQ("Mine", reread.currentName);
    EXPECT_EQ(AmbitusData::SingleFrequency, reread.schemes["Mine"].displayMode);
}
