// Font-and-colour schemes and the font table: the ten factory fonts, the
// XML form of fonts (with the "osx" size marker) and of whole schemes, the
// standard scheme that becomes the colour defaults, and the global
// collection.
#include "settings/FontAndColorSchema.h"

#include "settings/FontAndColorSchemaSchemes.h"
#include "settings/FontTable.h"
#include "settings/SettingsGlobals.h"
#include "support/TestLocale.h"
#include "xml/AdvXMLParser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// Ends in a line break, so the root element starts on its own line. Saved texts have no line break
// after the closing root tag, which is why the expected strings below end without one.
const std::string fontAndColorSchemaDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The default scheme as the collection writes it (two levels deep).
const std::string defaultSchemeColors =
    "    <Colors>\n"
"      <Color name=\"Selected\" value=\"060CEE\"/>\n"
"      <Color name=\"Playing\" value=\"EE0C06\"/>\n"
"      <Color name=\"PlaybackPositionLine\" value=\"40FF40\" width=\"1.0\"/>\n"
"      <Color name=\"TimeCursorLine\" value=\"707070\"/>\n"
"      <Color name=\"SelectionLine\" value=\"FAFAFF\" width=\"2.0\"/>\n"
"      <Color name=\"Background\" value=\"060606\"/>\n"
"      <Color name=\"EmptyBackground\" value=\"000000\"/>\n"
"      <Color name=\"SelectedBackground\" value=\"252525\"/>\n"
"      <Color name=\"SpectrumLine\" value=\"7979FF\" width=\"1.0\"/>\n"
"      <Color name=\"SpectrumFill\" value=\"8C8CBC\"/>\n"
"      <Color name=\"UnfilteredSpectrumLine\" value=\"C8C8C8\" width=\"1.0\"/>\n"
"      <Color name=\"AverageSpectrumLine\" value=\"FFFFFF\" width=\"1.65\"/>\n"
"      <Color name=\"PitchLine\" value=\"47B6F0\" width=\"3.0\"/>\n"
"      <Color name=\"PitchText\" value=\"D6EFFC\"/>\n"
"      <Color name=\"TemperedLine\" value=\"323232\" width=\"1.0\"/>\n"
"      <Color name=\"IntensityLine\" value=\"424242\" width=\"1.0\"/>\n"
"      <Color name=\"MeanPitchLine\" value=\"FF8000\" width=\"1.0\"/>\n"
"      <Color name=\"OszillogramLine\" value=\"4153FF\" width=\"1.0\"/>\n"
"      <Color name=\"TimeRulerMinMax\" value=\"0018DE\"/>\n"
"      <Color name=\"TimeRulerRMS\" value=\"534BE3\"/>\n"
"      <Color name=\"WaveViewMinMax\" value=\"4153FF\"/>\n"
"      <Color name=\"WaveViewRMS\" value=\"9894EE\"/>\n"
"      <Color name=\"TimeRulerBackground\" value=\"3D3C3F\"/>\n"
"      <Color name=\"WaveformBackground\" value=\"413C3D\"/>\n"
"      <Color name=\"Range Rovarezi\" value=\"727FF8\"/>\n"
"      <Color name=\"Range Voice\" value=\"FFC083\"/>\n"
"      <Color name=\"StaffViewBackground\" value=\"FAFAFA\"/>\n"
"      <Color name=\"StaffViewFont\" value=\"0A0A0A\"/>\n"
"      <Color name=\"StaffViewFont2\" value=\"FFFFFF\"/>\n"
"      <Color name=\"LabelBackground\" value=\"D1D1D1\"/>\n"
"      <Color name=\"FundamentalLabelBackground\" value=\"FFFFFF\"/>\n"
"      <Color name=\"LabelText\" value=\"010101\"/>\n"
"      <Color name=\"NormalLine\" value=\"FAFAFF\" width=\"1.0\"/>\n"
"      <Color name=\"OctaveLine\" value=\"FF0000\" width=\"1.0\"/>\n"
"      <Color name=\"MatchingLine\" value=\"00FF00\" width=\"1.0\"/>\n"
"      <Color name=\"SizerHandleFill\" value=\"FF0000\"/>\n"
"      <Color name=\"ActiveHandleFill\" value=\"161994\"/>\n"
"      <Color name=\"SizerHandleFrame\" value=\"FFFFFF\"/>\n"
"      <Color name=\"NoteBoundary\" value=\"88A8B0\"/>\n"
"      <Color name=\"HighlightedNoteBoundary\" value=\"C8C8C8\"/>\n"
"      <Color name=\"RulerLine\" value=\"E6FFE6\" width=\"3.6\"/>\n"
"      <Color name=\"FrequencyFilter\" value=\"DCDCFF\"/>\n"
"      <Color name=\"DisabledFrequencyFilter\" value=\"9C9C9C\"/>\n"
"      <Color name=\"FileMarkerText\" value=\"FFFFFF\"/>\n"
"      <Color name=\"Automatic Marker Colors\" value=\"010000\"/>\n"
"      <Color name=\"AutoMarker\" value=\"000000\"/>\n"
"      <Color name=\"AutoMarkerEdgeLine\" value=\"67652F\" width=\"1.0\"/>\n"
"      <Color name=\"PointMarker\" value=\"000000\"/>\n"
"      <Color name=\"PointMarkerEdgeLine\" value=\"8F8B29\" width=\"1.0\"/>\n"
"      <Color name=\"RangeMarker\" value=\"000000\"/>\n"
"      <Color name=\"RangeMarkerEdgeLine\" value=\"524D30\" width=\"1.0\"/>\n"
"      <Color name=\"SelectedMarkerEdgeLine\" value=\"F9AF21\" width=\"1.0\"/>\n"
"      <Color name=\"MarkerViewBackground\" value=\"FFFFFF\"/>\n"
"      <Color name=\"MarkerViewText\" value=\"060606\"/>\n"
"      <Color name=\"MarkerViewGroupText\" value=\"2A4E74\"/>\n"
"      <Color name=\"ScaleBackground\" value=\"464646\"/>\n"
"      <Color name=\"SelectedScaleBackground\" value=\"9E6262\"/>\n"
"      <Color name=\"ScaleFont\" value=\"F0F0F0\"/>\n"
"      <Color name=\"ScaleTicks\" value=\"E4E4E4\"/>\n"
"      <Color name=\"ScaleCenterLine\" value=\"505050\" width=\"1.0\"/>\n"
"      <Color name=\"TimeRangeSlider\" value=\"C8C8DC\"/>\n"
"      <Color name=\"WindowDivider\" value=\"0A0A0A\"/>\n"
"      <Color name=\"VowelChartBackground\" value=\"464646\"/>\n"
"      <Color name=\"VowelChartInvalidBackground\" value=\"3A3A3A\"/>\n"
"      <Color name=\"CursorLine\" value=\"F0ECEC\" width=\"1.0\"/>\n"
"      <Color name=\"BackgroundLine\" value=\"758379\" width=\"1.0\"/>\n"
"      <Color name=\"Aux Background\" value=\"FFFFFF\"/>\n"
"      <Color name=\"Aux Row Background\" value=\"000000\"/>\n"
"      <Color name=\"Aux Font\" value=\"000000\"/>\n"
"      <Color name=\"WhiteKeys\" value=\"FFFFFF\"/>\n"
"      <Color name=\"BlackKeys\" value=\"000000\"/>\n"
"      <Color name=\"KeyText\" value=\"010101\"/>\n"
"      <Color name=\"VibratoRateLine\" value=\"2EC433\" width=\"3.0\"/>\n"
"      <Color name=\"VibratoExtentLine\" value=\"C42E33\" width=\"3.0\"/>\n"
"      <Color name=\"ShortTermAudioEGG Background\" value=\"000000\"/>\n"
"      <Color name=\"EGGandAudioLine\" value=\"E4E4E4\" width=\"1.0\"/>\n"
"      <Color name=\"DerivativeLine\" value=\"009F00\" width=\"1.0\"/>\n"
"      <Color name=\"DEGGMinimumLine\" value=\"008080\" width=\"1.0\"/>\n"
"      <Color name=\"DEGGMaximumLine\" value=\"800080\" width=\"1.0\"/>\n"
"      <Color name=\"MeasurementLine\" value=\"D47400\" width=\"1.0\"/>\n"
"      <Color name=\"CriterionLevelLine\" value=\"D47400\" width=\"1.0\"/>\n"
"      <Color name=\"EGG History Background\" value=\"000000\"/>\n"
"      <Color name=\"CQHistoryLine\" value=\"E4E4E4\" width=\"1.0\"/>\n"
"      <Color name=\"DEGGMinimumHistoryLine\" value=\"008080\" width=\"1.0\"/>\n"
"      <Color name=\"DEGGMaximumHistoryLine\" value=\"800080\" width=\"1.0\"/>\n"
"      <Color name=\"ExportAreaFrameLine\" value=\"FFFF00\" width=\"3.0\"/>\n"
"      <Color name=\"WindowCornerBackground\" value=\"FFFFFF\"/>\n"
"      <Color name=\"Note Combo Low\" value=\"B9BBFF\"/>\n"
"      <Color name=\"Note Combo High\" value=\"FFBBB9\"/>\n"
    "    </Colors>\n";

// Fonts stand in table order, entry 0 first, because the writer goes by index and whole texts are
// compared. The sizes carry all the digits needed to read back the same double: 10.666666666666666
// is 8 times 4/3, and 26.666666666666664 is 20 times 4/3.
const std::string defaultFonts =
    "    <Fonts>\n"
    "      <Font name=\"SliderLabel\" face=\"AccidentSansSerif3\" size=\"12.0\" bold=\"false\" os=\"osx\"/>\n"
    "      <Font name=\"Scales\" face=\"Arial\" size=\"10.666666666666666\" bold=\"false\" os=\"osx\"/>\n"
    "      <Font name=\"Piano\" face=\"Arial\" size=\"10.666666666666666\" bold=\"false\" os=\"osx\"/>\n"
    "      <Font name=\"StaffView\" face=\"Verdana\" size=\"24.0\" bold=\"false\" os=\"osx\"/>\n"
    "      <Font name=\"Markers\" face=\"Arial\" size=\"10.666666666666666\" bold=\"false\" os=\"osx\"/>\n"
    "      <Font name=\"PitchDisplay\" face=\"AccidentSansSerif3\" size=\"26.666666666666664\" bold=\"true\""
    " os=\"osx\"/>\n"
    "      <Font name=\"Vowel Chart\" face=\"Doulos SIL\" size=\"21.333333333333332\" bold=\"false\" os=\"osx\"/>\n"
    "      <Font name=\"Harmonic Vowels\" face=\"Arial\" size=\"13.333333333333332\" bold=\"false\" os=\"osx\"/>\n"
    "      <Font name=\"Analysis View\" face=\"Tahoma\" size=\"12.0\" bold=\"false\" os=\"osx\"/>\n"
    "      <Font name=\"EGG Display\" face=\"Arial\" size=\"12.0\" bold=\"false\" os=\"osx\"/>\n"
    "    </Fonts>\n";

// Removes two levels of indentation from every line.
std::string outdented(const std::string& text, std::size_t blanks)
{
    // Lets one expected block serve at several nesting depths. With 4 blanks, "      <Font"
    // becomes "  <Font" and "    </Fonts>" becomes "</Fonts>".
    std::string result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // Moves end past the line break, so the break stays part of the line. A last line without
        // one ends at the end of the text, and the loop stops there.
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(start, end - start);
        // Strips only when the line really begins with that many blanks. A shorter or less
        // indented line fails the comparison and is kept whole, so substr is not called with a
        // position past the end of the line.
        result += line.compare(0, blanks, std::string(blanks, ' ')) == 0 ? line.substr(blanks) : line;
        start = end;
    }
    return result;
}

// Works for any type with a const saveToString that takes a string, here the font table and a
// single scheme. The collection tests call saveToString themselves.
template <typename T>
std::string written(const T& object)
{
    std::string text;
    object.saveToString(text);
    return text;
}

// Keeps the colour defaults as they were before the test.
class FontAndColorSchemaTest : public ::testing::Test
{
protected:
    // Copies the process-wide colour defaults before the test body runs. Reading a standard scheme
    // overwrites them, and newly built schemes start from them, so a change left behind would
    // reach later tests.
    FontAndColorSchemaTest()
        : savedDefaults(ColorTable::defaults())
    {
    }
    // Runs even when a failed ASSERT leaves the test body early, so the defaults are put back in
    // that case too.
    ~FontAndColorSchemaTest() override { ColorTable::defaults().copyBlockFrom(savedDefaults); }

    // Held by value, not by reference; otherwise it would change together with the defaults it has
    // to restore.
    ColorTable::ColorTableInstance savedDefaults;
};

TEST(FontTableTest, TenFactoryFonts)
{
    // The position in this list is the expected table index, so the order matters as much as the
    // contents.
    const struct
    {
        const char* name;
        const char* face;
        double size;
        bool bold;
    } expected[] = {
        {"SliderLabel", "AccidentSansSerif3", 12, false},
        {"Scales", "Arial", 10.666666666666666, false},
        {"Piano", "Arial", 10.666666666666666, false},
        {"StaffView", "Verdana", 24, false},
        {"Markers", "Arial", 10.666666666666666, false},
        {"PitchDisplay", "AccidentSansSerif3", 26.666666666666664, true},
        {"Vowel Chart", "Doulos SIL", 21.333333333333332, false},
        {"Harmonic Vowels", "Arial", 13.333333333333332, false},
        {"Analysis View", "Tahoma", 12, false},
        {"EGG Display", "Arial", 12, false},
    };
    const FontTable::FontTableInstance table;
    // Fatal on purpose: the loop below uses entryCount to index the ten expected rows, and a
    // larger count would read past them.
    ASSERT_EQ(FontTable::entryCount, 10);
    for (int i = 0; i < FontTable::entryCount; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(FontTable::getEntryName(unsigned(i)), expected[i].name);
        EXPECT_EQ(FontTable::findEntry(expected[i].name), i);
        EXPECT_EQ(table.fonts[i].face, expected[i].face);
        // An exact comparison of doubles works because the literals are spelled with enough digits
        // to give the very same value.
        EXPECT_EQ(table.fonts[i].size, expected[i].size);
        EXPECT_EQ(table.fonts[i].bold, expected[i].bold);
        // Name ids are consecutive in table order, from 183 for entry 0 to 192 for entry 9.
        // Inserting a font in the middle would shift the ids of those behind it.
        EXPECT_EQ(table.nameIds[i], 183 + i);
        EXPECT_EQ(FontTable::getNameId(unsigned(i)), 183 + i);
    }
    // The lookup is case-sensitive: "Vowel Chart" is entry 6, but the lower-case spelling is not
    // found and gives -1, as does an empty name.
    EXPECT_EQ(FontTable::findEntry("vowel chart"), -1);
    EXPECT_EQ(FontTable::findEntry(""), -1);
    // The constructor scales the size it is given: 9 is stored as 12, which is 9 times 4/3. Code
    // that already has a final size must set the field instead.
    EXPECT_EQ(FontTable::Font("Arial", false, 9).size, 12.0);
    EXPECT_EQ(table.getRootElementName(), "FontTable");
}

TEST(FontTableTest, FactoryFontsWriteAndReadBackTheirExactText)
{
    const FontTable::FontTableInstance table;
    const std::string text = written(table);
    // Reuses the font block for a table that is itself the root. The first line, the opening Fonts
    // tag, is cut off, and the rest moves left by 4 blanks, so each Font element ends up indented
    // by 2.
    const std::string expected =
        fontAndColorSchemaDeclaration + "<FontTable>\n" + outdented(defaultFonts.substr(defaultFonts.find('\n') + 1), 4);
    const std::string closing = "</Fonts>\n";
    // Swaps the closing Fonts line for the closing root tag. The line break goes with it, since a
    // saved text does not end in one.
    ASSERT_EQ(text, expected.substr(0, expected.size() - closing.size()) + "</FontTable>");

    FontTable::FontTableInstance reread;
    // Spoils one entry before reading. A read that changed nothing would leave the 5 in the
    // StaffView font and fail the text comparison.
    reread.fonts[3].size = 5;
    ASSERT_TRUE(reread.loadFromString(text.c_str()));
    EXPECT_EQ(written(reread), text);
}

TEST(FontTableTest, ReadingFontsConvertsSizesFromOtherPlatforms)
{
    FontTable::FontTableInstance table;
    // The root is called Fonts here, while the table writes itself as FontTable; both are
    // accepted. The unknown font and the nameless one are skipped, and the elements behind them
    // are still read.
    ASSERT_TRUE(table.loadFromString("<Fonts>"
                                     "<Font name=\"Scales\" size=\"8\"/>"
                                     "<Font name=\"Piano\" size=\"8\" os=\"osx\"/>"
                                     "<Font name=\"Markers\" size=\"8\" os=\"win\"/>"
                                     "<Font name=\"StaffView\" face=\"Liberation Serif\" bold=\"true\"/>"
                                     "<Font name=\"PitchDisplay\" face=\"\" size=\"\" bold=\"\"/>"
                                     "<Font name=\"Unknown\" face=\"X\" size=\"30\" os=\"osx\"/>"
                                     "<Font face=\"X\" size=\"30\" os=\"osx\"/>"
                                     "<Font name=\"EGG Display\" size=\"0\" os=\"osx\"/>"
                                     "<Font name=\"Analysis View\" size=\"nan\" os=\"osx\"/>"
                                     "<Font name=\"SliderLabel\" size=\"1e300\" os=\"osx\"/>"
                                     "<Font name=\"Harmonic Vowels\" size=\"-4\"/>"
                                     "</Fonts>"));
    // Without an os mark the size is converted by 4/3, so 8 becomes 10.666666666666666.
    EXPECT_EQ(table.fonts[1].size, 10.666666666666666);
    // The "osx" mark says the size is already in the stored unit, so 8 stays 8. The writer puts
    // this mark on each font, or a saved table would grow by a third at every reload.
    EXPECT_EQ(table.fonts[2].size, 8.0);
    // Any mark is not enough: "win" is converted just like a missing one.
    EXPECT_EQ(table.fonts[4].size, 10.666666666666666);
    EXPECT_EQ(table.fonts[3].face, "Liberation Serif");
    EXPECT_TRUE(table.fonts[3].bold);
    // The element gave face and bold but no size, so the factory size remains. Attributes are
    // taken one by one.
    EXPECT_EQ(table.fonts[3].size, 24.0);
    // Empty attributes count as missing: an empty face does not blank the name, and an empty bold
    // does not switch off the factory's bold.
    EXPECT_EQ(table.fonts[5].face, "AccidentSansSerif3");
    EXPECT_EQ(table.fonts[5].size, 26.666666666666664);
    EXPECT_TRUE(table.fonts[5].bold);
    // Sizes that are no size keep the factory value; huge ones are clamped.
    EXPECT_EQ(table.fonts[9].size, 12.0);
    EXPECT_EQ(table.fonts[8].size, 12.0);
    EXPECT_EQ(table.fonts[0].size, FontTable::maxFontSize);
    // This size has no os mark, so the rejection of negative sizes holds on the converting path as
    // well, not just for "osx" sizes.
    EXPECT_EQ(table.fonts[7].size, 13.333333333333332);

    // Reading starts from the factory fonts; a missing element ends there.
    table.fonts[3].face = "Changed";
    // Entry 3 was changed just before, which tells a reset to the factory fonts from a read that
    // does nothing.
    table.readFromXML(*AdvXMLParser::nullElement());
    EXPECT_EQ(table.fonts[3].face, "Verdana");
}

TEST(FontTableTest, SizesKeepTheDecimalPointUnderACommaLocale)
{
    // Has to be in force before the table reads or writes. The C library's number functions follow
    // the process locale: with a decimal comma, strtod stops at the point in "9.5" and gives 9,
    // and printf writes "9,5".
    ScopedProcessLocale locale(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(locale);
    FontTable::FontTableInstance table;
    ASSERT_TRUE(table.loadFromString("<Fonts><Font name=\"Scales\" size=\"9.5\" os=\"osx\"/></Fonts>"));
    // The "osx" mark leaves out the 4/3 conversion, so this checks the parsing alone.
    EXPECT_EQ(table.fonts[1].size, 9.5);
    EXPECT_NE(written(table).find("size=\"9.5\""), std::string::npos);
    // Entries the text did not mention keep their factory size and are written with a point as
    // well.
    EXPECT_NE(written(table).find("size=\"10.666666666666666\""), std::string::npos);
}

TEST_F(FontAndColorSchemaTest, DefaultSchemeWritesAndReadsBackItsExactText)
{
    FontAndColorSchemaManager schemes;
    // The name must be set before loading: it is what the collection calls the scheme it creates
    // when the text holds none.
    schemes.defaultName = "Standard";
    ASSERT_TRUE(schemes.loadFromString("<FontAndColorTable/>"));
    // Fatal, because the next checks dereference the pointer.
    ASSERT_NE(schemes.current, nullptr);
    EXPECT_EQ(schemes.currentName, "Standard");
    EXPECT_TRUE(schemes.current->readOnly);
    // The created scheme is read-only but not marked as default, and it appears in the saved text
    // below. The scheme read with isDefault "true" in the user-scheme test is left out when
    // saving.
    EXPECT_FALSE(schemes.current->isDefault);
    EXPECT_EQ(schemes.getRootElementName(), "FontAndColorTable");

    // The colour and font blocks are used with their own indentation of 4 blanks, since here they
    // sit two levels deep, inside a scheme inside the collection.
    const std::string expected = fontAndColorSchemaDeclaration +
                                 "<FontAndColorTable current=\"Standard\">\n"
                                 "  <FontAndColorSchema name=\"Standard\" readOnly=\"true\" isDefault=\"false\">\n" +
                                 defaultSchemeColors + defaultFonts +
                                 "  </FontAndColorSchema>\n"
                                 "</FontAndColorTable>";
    std::string text;
    schemes.saveToString(text);
    EXPECT_EQ(text, expected);

    // Gets no default name, so the scheme's name and the current one have to come from the text.
    FontAndColorSchemaManager reread;
    ASSERT_TRUE(reread.loadFromString(expected.c_str()));
    // Saves into the string that still holds the first result. The comparison with the whole text
    // passes only because saveToString replaces the contents rather than appending.
    reread.saveToString(text);
    EXPECT_EQ(text, expected);

    // The scheme on its own.
    const FontAndColorSchema scheme;
    EXPECT_EQ(written(scheme), fontAndColorSchemaDeclaration + "<FontAndColorSchema readOnly=\"false\" isDefault=\"false\">\n" +
                                   outdented(defaultSchemeColors + defaultFonts, 2) + "</FontAndColorSchema>");
    EXPECT_EQ(fontAndColorSchemes.getRootElementName(), "FontAndColorTable");
}

TEST_F(FontAndColorSchemaTest, MissingPartsKeepTheirStartingValues)
{
    // Changes the shared defaults before the scheme is built, so the value can be traced into it.
    // setColor stores the number as given, without filling the top byte; colours read from text do
    // get it, as the checks for 0xFF below show.
    ColorTable::defaults().setColor(7, 0x0A0B0C);
    FontAndColorSchema scheme;
    scheme.fontTable.fonts[1].face = "Changed";
    ASSERT_TRUE(scheme.loadFromString("<FontAndColorSchema readOnly=\"true\" isDefault=\"true\"/>"));
    EXPECT_EQ(scheme.colorTable.colors[7], 0x0A0B0C);
    // With no Fonts element the fonts still go back to the factory table, so a change made before
    // loading does not survive.
    EXPECT_EQ(scheme.fontTable.fonts[1].face, "Arial");
    EXPECT_TRUE(scheme.readOnly);
    EXPECT_TRUE(scheme.isDefault);
    EXPECT_FALSE(scheme.isStandard);

    // Loads into the same scheme again, so the flags from the first load are the starting values.
    ASSERT_TRUE(scheme.loadFromString("<FontAndColorSchema readOnly=\"yes\"><Colors>"
                                      "<Color name=\"Selected\" value=\"FFFFFF\"/></Colors></FontAndColorSchema>"));
    // Only "true" counts as true. An attribute that is present with another text, such as "yes",
    // switches the flag off.
    EXPECT_FALSE(scheme.readOnly);
    // This attribute is missing, not false, so the true from the first load stays.
    EXPECT_TRUE(scheme.isDefault);
    // A colour read from text gets 0xFF as its top byte. Colours are kept as signed int, hence the
    // cast from the unsigned literal.
    EXPECT_EQ(scheme.colorTable.colors[1], int(0xFFFFFFFFu));
    // The Colors element names only Selected, so Background keeps its old value. A partial list
    // changes just the colours it names.
    EXPECT_EQ(scheme.colorTable.colors[7], 0x0A0B0C);
    EXPECT_EQ(scheme.fontTable.fonts[1].size, 10.666666666666666);
}

TEST_F(FontAndColorSchemaTest, AStandardSchemeBecomesTheColourDefaults)
{
    FontAndColorSchema standard;
    ASSERT_TRUE(standard.loadFromString("<FontAndColorSchema isStandard=\"true\" readOnly=\"true\" isDefault=\"true\">"
                                        "<Colors><Color name=\"Background\" value=\"101010\"/>"
                                        "<Color name=\"PitchLine\" value=\"47B6F0\" width=\"2.5\"/></Colors>"
                                        "</FontAndColorSchema>"));
    EXPECT_TRUE(standard.isStandard);
    // The mark is read but not written back, so a scheme saved and loaded again does not replace
    // the defaults a second time.
    EXPECT_EQ(written(standard).find("isStandard"), std::string::npos);
    // Entry 7 is Background. Loading the scheme was enough to change the shared table; no further
    // call is needed.
    EXPECT_EQ(ColorTable::defaults().colors[7], int(0xFF101010u));

    // Built after the standard scheme was loaded, and its text names only Selected. What it holds
    // for Background and PitchLine must therefore come from the new defaults.
    FontAndColorSchema later;
    ASSERT_TRUE(later.loadFromString("<FontAndColorSchema><Colors>"
                                     "<Color name=\"Selected\" value=\"FFFFFF\"/></Colors></FontAndColorSchema>"));
    EXPECT_EQ(later.colorTable.colors[7], int(0xFF101010u));
    // Line widths travel with the colours: entry 14, PitchLine, has the 2.5 of the standard
    // scheme, not the factory's 3.0.
    EXPECT_EQ(later.colorTable.lineWidths[14], 2.5f);
    // No text is read here, so the constructor alone takes over the current defaults. Schemes
    // built before a standard scheme is loaded can thus start from other colours than those built
    // after it.
    const FontAndColorSchema fresh;
    EXPECT_EQ(fresh.colorTable.colors[7], int(0xFF101010u));
    EXPECT_EQ(fresh.colorTable.lineWidths[14], 2.5f);

    // A copy and resetToDefaults start from the standard colours too.
    FontAndColorSchema edited(later);
    edited.colorTable.setColor(7, 0);
    edited.fontTable.fonts[0].size = 99;
    // Both parts were changed first. The colours return to the shared defaults, now those of the
    // standard scheme, and the fonts to the factory table, so 99 becomes 12.
    edited.resetToDefaults();
    EXPECT_EQ(edited.colorTable.colors[7], int(0xFF101010u));
    EXPECT_EQ(edited.fontTable.fonts[0].size, 12.0);

    // "isStandard" "false" marks nothing.
    FontAndColorSchema plain;
    ASSERT_TRUE(plain.loadFromString("<FontAndColorSchema isStandard=\"false\"><Colors>"
                                     "<Color name=\"Background\" value=\"202020\"/></Colors></FontAndColorSchema>"));
    // The plain scheme set Background to 202020 for itself, yet the defaults still hold 101010
    // from the standard scheme loaded earlier.
    EXPECT_EQ(ColorTable::defaults().colors[7], int(0xFF101010u));
}

TEST_F(FontAndColorSchemaTest, UserSchemesReadBackFromTheUsersFile)
{
    FontAndColorSchemaManager schemes;
    schemes.defaultName = "Standard";
    ASSERT_TRUE(schemes.loadFromString("<FontAndColorTable current=\"Standard\">"
                                       "<FontAndColorSchema name=\"Standard\" readOnly=\"true\" isDefault=\"true\"/>"
                                       "</FontAndColorTable>"));
    // A copy, so the edits below leave the read-only Standard scheme in the collection as it is
    // until saveAs stores them under a new name.
    FontAndColorSchema mine(*schemes.current);
    // The low byte of a colour number is red, while the text starts with red. So 0x0000FF is
    // written as "FF0000" and comes back as 0xFF0000FF, with the top byte filled by reading.
    mine.colorTable.setColor(7, 0x0000FF);
    mine.fontTable.fonts[6].face = "Gentium";
    std::string name = "Mine";
    ASSERT_TRUE(schemes.saveAs(name, mine, true));

    std::string text;
    schemes.saveToString(text);
    // A scheme marked as default is not written, so the user's file holds only what the user
    // added.
    EXPECT_EQ(text.find("name=\"Standard\""), std::string::npos);
    EXPECT_NE(text.find("<Color name=\"Background\" value=\"FF0000\"/>"), std::string::npos);

    // Starts as a copy because the text lacks the Standard scheme; the user's file is meant to be
    // read on top of a collection that already has it.
    FontAndColorSchemaManager reread(schemes);
    {
        // The inner block ends the user-settings scope right after loading, so the lookups and the
        // second save run under the normal rules.
        LoadingUserSettingsScope userFile;
        ASSERT_TRUE(reread.loadFromString(text.c_str()));
    }
    ASSERT_NE(reread.find("Mine"), nullptr);
    // No line here picks Mine as current; saving it with saveAs did.
    EXPECT_EQ(reread.currentName, "Mine");
    EXPECT_EQ(reread.find("Mine")->fontTable.fonts[6].face, "Gentium");
    EXPECT_EQ(reread.find("Mine")->colorTable.colors[7], int(0xFF0000FFu));
    std::string again;
    reread.saveToString(again);
    // Saving again gives the same text, so a user's file does not drift when it is loaded and
    // stored repeatedly.
    EXPECT_EQ(again, text);
}
} // namespace
