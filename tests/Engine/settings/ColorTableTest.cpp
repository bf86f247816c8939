// The colour table: the 106 entries with their names, kinds, factory colours
// and widths; the XML form (six hex digits, red first); reading into
// linked-colours and scheme tables; the live table and applyLinkedColors.
#include "settings/ColorTable.h"

#include "settings/SettingsGlobals.h"
#include "support/TestLocale.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace
{
using Table = ColorTable::ColorTableInstance;

// Exact text comparisons need this prefix, newline included. LinkedTables puts it before the root
// element it expects; the factory test searches for fragments and so doesn't need it.
const std::string colorTableDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string written(const Table& table)
{
    std::string text;
    table.saveToString(text);
    return text;
}

// Keeps the process-wide tables as they were before the test.
class ColorTableTest : public ::testing::Test
{
protected:
    // Both tables are copied before the test body runs, so a test may overwrite the live table
    // through applyLinkedColors without affecting later ones.
    ColorTableTest()
        : savedDefaults(ColorTable::defaults())
        , savedLive(ColorTable::instance())
    {
    }
    // Runs even when an ASSERT ends the test body early, so the restore can't be skipped.
    // currentFileVersion has no saved copy here; it goes back to the release constant, whatever it
    // held before the test.
    ~ColorTableTest() override
    {
        ColorTable::defaults().copyBlockFrom(savedDefaults);
        ColorTable::instance().copyBlockFrom(savedLive);
        currentFileVersion = kSettingsReleaseVersion;
    }

    Table savedDefaults;
    Table savedLive;
};

TEST_F(ColorTableTest, EntryTableHas106EntriesOfTheRightKinds)
{
    int groups = 0, widths = 0, truths = 0, plain = 0;
    std::set<std::string> names;
    // Each index lands in exactly one bucket, with headings tested first, then widths, then truth
    // values. The expected counts therefore add up to the table size: 17 + 33 + 1 + 55 = 106.
    for (unsigned int i = 0; i < ColorTable::entryCount; ++i) {
        const int flags = ColorTable::getFactoryFlags(i);
        if (flags & ColorTable::GroupHeading)
            ++groups;
        else if (flags & ColorTable::HasLineWidth)
            ++widths;
        else if (flags & ColorTable::TruthValue)
            ++truths;
        else
            ++plain;
        names.insert(ColorTable::getEntryName(i));
        // Name and index must map back to each other. Two entries sharing a name would break this
        // for one of them, and would also leave the set below 106 names.
        EXPECT_EQ(ColorTable::findEntry(ColorTable::getEntryName(i)), int(i));
    }
    EXPECT_EQ(groups, 17);
    EXPECT_EQ(widths, 33);
    EXPECT_EQ(truths, 1);
    EXPECT_EQ(plain, 55);
    EXPECT_EQ(names.size(), 106u);

    // The flags are compared as whole values, so an entry that gained a second flag would fail
    // here even though the bucket counts above might still match.
    const struct
    {
        unsigned int index;
        const char* name;
        int flags;
    } samples[] = {
        {0, "General", ColorTable::GroupHeading},
        {3, "PlaybackPositionLine", ColorTable::HasLineWidth},
        {7, "Background", 0},
        {9, "SelectedBackground", 0},
        {14, "PitchLine", ColorTable::HasLineWidth},
        {51, "Automatic Marker Colors", ColorTable::TruthValue},
        {87, "Shortterm Audio EGG", ColorTable::GroupHeading},
        {103, "Toolbar", ColorTable::GroupHeading},
        {105, "Note Combo High", 0},
    };
    for (const auto& sample : samples) {
        EXPECT_STREQ(ColorTable::getEntryName(sample.index), sample.name);
        EXPECT_EQ(ColorTable::getFactoryFlags(sample.index), sample.flags) << sample.name;
    }
    // Lookup is case-sensitive: "Background" is entry 7, while "background" isn't found. Index 106
    // is one past the end and must yield an empty string, not null, because EXPECT_STREQ tells the
    // two apart.
    EXPECT_EQ(ColorTable::findEntry("background"), -1);
    EXPECT_EQ(ColorTable::findEntry(""), -1);
    EXPECT_STREQ(ColorTable::getEntryName(106), "");
}

TEST_F(ColorTableTest, FactoryColoursAndWidths)
{
    const Table table(false, false);
    EXPECT_FALSE(table.isLinkedTable);
    const struct
    {
        unsigned int index;
        // Red sits in the low byte, so the hex text reads in reverse byte order: 060CEE has red
        // 06, green 0C, blue EE and is stored as 0xEE0C06.
        int color; // 0x00BBGGRR
        float width;
    } samples[] = {
        {0, 0, 1.0f},
        {1, 0xEE0C06, 1.0f},         // 060CEE
        {5, 0xFFFAFA, 2.0f},         // FAFAFF
        {7, 0x060606, 1.0f},
        {13, 0xFFFFFF, 1.65f},
        {14, 0xF0B647, 3.0f},        // 47B6F0
        {38, 0x0000FF, 1.0f},        // FF0000: pure red
        {46, 0xE6FFE6, 3.6f},
        {51, 1, 1.0f},               // true
        {85, 0x33C42E, 3.0f},        // 2EC433
        {101, 0x00FFFF, 3.0f},       // FFFF00
        {105, 0xB9BBFF, 1.0f},       // FFBBB9
    };
    for (const auto& sample : samples) {
        EXPECT_EQ(table.colors[sample.index], sample.color) << ColorTable::getEntryName(sample.index);
        EXPECT_EQ(table.lineWidths[sample.index], sample.width) << ColorTable::getEntryName(sample.index);
    }
    // Name ids run without gaps in entry order, from 193 for entry 0 to 298 for entry 105.
    // Inserting an entry shifts the id of every later one.
    for (int i = 0; i < ColorTable::entryCount; ++i) {
        EXPECT_EQ(table.nameIds[i], 193 + i);
        EXPECT_EQ(table.flags[i], ColorTable::getFactoryFlags(unsigned(i)));
    }
}

TEST_F(ColorTableTest, FactoryTableWritesEveryColourEntryAndReadsBackTheSameText)
{
    const Table table(false, false);
    const std::string text = written(table);
    // The first fragment joins the root tag to "Selected", which is entry 1, so it also proves
    // that heading 0 is left out. The last one joins the final entry to the closing tag. Width
    // appears only on entries that have one, and whole numbers keep one decimal, as in "1.0".
    const char* const lines[] = {
        "<ColorTable>\n  <Color name=\"Selected\" value=\"060CEE\"/>\n",
        "  <Color name=\"PlaybackPositionLine\" value=\"40FF40\" width=\"1.0\"/>\n",
        "  <Color name=\"SelectionLine\" value=\"FAFAFF\" width=\"2.0\"/>\n",
        "  <Color name=\"AverageSpectrumLine\" value=\"FFFFFF\" width=\"1.65\"/>\n",
        "  <Color name=\"RulerLine\" value=\"E6FFE6\" width=\"3.6\"/>\n",
        "  <Color name=\"Automatic Marker Colors\" value=\"010000\"/>\n",
        "  <Color name=\"Note Combo High\" value=\"FFBBB9\"/>\n</ColorTable>",
    };
    for (const char* line : lines)
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
    EXPECT_EQ(text.find("\"General\""), std::string::npos);
    EXPECT_EQ(text.find("\"Toolbar\""), std::string::npos);

    std::size_t count = 0;
    // The trailing space in the search text keeps the root tag "<ColorTable>" from being counted.
    // The result is the 106 entries less the 17 headings.
    for (std::size_t at = text.find("<Color "); at != std::string::npos; at = text.find("<Color ", at + 1))
        ++count;
    EXPECT_EQ(count, 89u);

    Table reread(false, false);
    ASSERT_TRUE(reread.loadFromString(text.c_str()));
    // The texts are compared rather than the arrays, since the numbers differ after reading: entry
    // 1 goes from 0x00EE0C06 to 0xFFEE0C06, and both are written as 060CEE.
    EXPECT_EQ(written(reread), text);
    // Colours from a file carry 0xFF in the top byte; truth values do not.
    EXPECT_EQ(reread.colors[1], int(0xFFEE0C06u));
    EXPECT_EQ(reread.colors[51], 1);
}

TEST_F(ColorTableTest, ReadingColours)
{
    Table table(false, true);
    // Unknown names, missing attributes, short or unparsable values and a wrong tag name are all
    // mixed into one document. None of them may make the load fail or stop the entries after them
    // from being read.
    ASSERT_TRUE(table.loadFromString("<ColorTable>"
                                     "<Color name=\"Background\" value=\"FF0000\"/>"
                                     "<Color name=\"Automatic Marker Colors\" value=\"000000\"/>"
                                     "<Color name=\"General\" value=\"123456\"/>"
                                     "<Color name=\"NoSuchEntry\" value=\"FFFFFF\"/>"
                                     "<Color name=\"Selected\"/>"
                                     "<Color value=\"FFFFFF\"/>"
                                     "<Color name=\"Playing\" value=\"A\"/>"
                                     "<Color name=\"TimeCursorLine\" value=\"zz0102\"/>"
                                     "<Color name=\"EmptyBackground\" value=\"a1b2c3\"/>"
                                     "<Colour name=\"SpectrumFill\" value=\"FFFFFF\"/>"
                                     "</ColorTable>"));
    EXPECT_EQ(table.colors[7], int(0xFF0000FFu));
    // Zero must stay zero: a truth value doesn't get the 0xFF top byte that a colour such as entry
    // 7 gets.
    EXPECT_EQ(table.colors[51], 0);
    EXPECT_EQ(table.colors[0], int(0xFF563412u));     // read into the group's slot
    EXPECT_EQ(table.colors[1], ColorTable::defaults().colors[1]); // no value: skipped
    EXPECT_EQ(table.colors[2], int(0xFF00000Au));     // "A": one digit, the rest 0
    EXPECT_EQ(table.colors[4], int(0xFF000000u));     // nothing parses after "zz"
    EXPECT_EQ(table.colors[8], int(0xFFC3B2A1u));
    EXPECT_EQ(table.colors[11], ColorTable::defaults().colors[11]);

    // The group colour is never written.
    EXPECT_EQ(written(table).find("123456"), std::string::npos);

    // On the live table: getQColor takes the low bytes, getBool the low byte.
    ColorTable::applyLinkedColors(table, Table(true, true));
    // The static getters read the live table. The linked table applied above has every entry at
    // notSet, so it overrides nothing and the live colours equal those of the table just read.
    EXPECT_EQ(ColorTable::getColor(7), int(0xFF0000FFu));
    EXPECT_EQ(ColorTable::getQColor(7), QColor(255, 0, 0));
    EXPECT_EQ(ColorTable::getQColor(7).alpha(), 255);
    EXPECT_FALSE(ColorTable::getBool(51));
    EXPECT_TRUE(ColorTable::isGroup(0));
    EXPECT_TRUE(ColorTable::hasLineWidth(14));
    EXPECT_FALSE(ColorTable::hasLineWidth(15));
    EXPECT_EQ(ColorTable::getNameId(7), 200);
}

TEST_F(ColorTableTest, AnElementThatIsMissingGivesTheDefaults)
{
    Table table(false, true);
    // A value that differs from the default is planted first; otherwise a read that did nothing
    // would pass as well.
    table.colors[7] = 0x123456;
    table.readFromXML(*AdvXMLParser::nullElement());
    EXPECT_EQ(std::memcmp(table.colors, ColorTable::defaults().colors, sizeof table.colors), 0);

    // For a linked table the reset state is notSet in every entry, not the default colours.
    Table linked(true, true);
    linked.colors[7] = 0x123456;
    linked.readFromXML(*AdvXMLParser::nullElement());
    for (int color : linked.colors)
        EXPECT_EQ(color, ColorTable::notSet);
}

TEST_F(ColorTableTest, PitchLineWidthOfOldFilesBecomesThree)
{
    // The replacement applies up to version 5 and stops at 6. A root element with no version
    // attribute keeps the width from the file, like a newer one.
    const struct
    {
        const char* version;
        float width;
    } cases[] = {{"4", 3.0f}, {"5", 3.0f}, {"6", 1.0f}, {"7", 1.0f}, {nullptr, 1.0f}};
    for (const auto& c : cases) {
        std::string text = "<ColorTable";
        if (c.version)
            text += std::string(" releaseVersion=\"") + c.version + "\"";
        text += "><Color name=\"PitchLine\" value=\"47B6F0\" width=\"1\"/>"
                "<Color name=\"SpectrumLine\" value=\"7979FF\" width=\"2.5\"/></ColorTable>";
        Table table(false, true);
        ASSERT_TRUE(table.loadFromString(text.c_str()));
        EXPECT_EQ(table.lineWidths[14], c.width) << text;
        // SpectrumLine keeps its 2.5 in every case, which shows that only the PitchLine width is
        // replaced.
        EXPECT_EQ(table.lineWidths[10], 2.5f) << text;
    }
}

TEST_F(ColorTableTest, WidthsFromAFileAreKeptDrawable)
{
    // Finite widths are clamped to the range 0 to 100, so 1e30 becomes 100 and -3 becomes 0.
    // Infinity isn't clamped: like "nan" and empty text, it gives 1.0.
    const struct
    {
        const char* text;
        float width;
    } cases[] = {{"nan", 1.0f}, {"inf", 1.0f}, {"1e30", 100.0f}, {"-3", 0.0f}, {"", 1.0f}, {"0.5", 0.5f}};
    for (const auto& c : cases) {
        const std::string text = std::string("<ColorTable><Color name=\"SpectrumLine\" value=\"7979FF\" width=\"") +
                                 c.text + "\"/></ColorTable>";
        Table table(false, true);
        ASSERT_TRUE(table.loadFromString(text.c_str()));
        EXPECT_EQ(table.lineWidths[10], c.width) << c.text;
    }
}

TEST_F(ColorTableTest, LinkedTables)
{
    Table linked(true, true);
    EXPECT_TRUE(linked.isLinkedTable);
    for (int color : linked.colors)
        EXPECT_EQ(color, ColorTable::notSet);
    // With every entry at notSet nothing is written, and the root collapses to a self-closing tag.
    EXPECT_EQ(written(linked), colorTableDeclaration + "<ColorTable/>");

    linked.setColor(7, 0x0000FF);
    // A linked table has no widths of its own: they stay 1.0.
    linked.setColor(14, 0xFF0000);
    EXPECT_EQ(written(linked), colorTableDeclaration +
                                   "<ColorTable>\n"
                                   "  <Color name=\"Background\" value=\"FF0000\"/>\n"
                                   "  <Color name=\"PitchLine\" value=\"0000FF\" width=\"1.0\"/>\n"
                                   "</ColorTable>");
    Table reread(true, true);
    ASSERT_TRUE(reread.loadFromString(written(linked).c_str()));
    EXPECT_EQ(reread.colors[7], int(0xFF0000FFu));
    // Entry 8 isn't in the text, so it must come back as notSet; a default colour here would turn
    // into an override when the table is applied.
    EXPECT_EQ(reread.colors[8], ColorTable::notSet);
    EXPECT_EQ(written(reread), written(linked));
}

TEST_F(ColorTableTest, ApplyLinkedColorsChangesOnlyTheLinkedEntries)
{
    Table base(false, true);
    // The base is changed at entries 9 and 14 so that the checks can tell its values from what the
    // live table held before.
    base.setColor(9, 0x111111);
    base.setLineWidth(14, 2.0f);
    Table linked(true, true);
    linked.setColor(7, int(0xFF0000FFu));
    ColorTable::applyLinkedColors(base, linked);
    for (unsigned int i = 0; i < ColorTable::entryCount; ++i) {
        if (i == 7)
            EXPECT_EQ(ColorTable::getColor(i), int(0xFF0000FFu));
        else
            EXPECT_EQ(ColorTable::getColor(i), base.colors[i]) << i;
    }
    // The width comes from the base. The linked table's own 1.0 for this entry must not replace
    // it.
    EXPECT_EQ(ColorTable::getLineWidth(14), 2.0f);
    EXPECT_FALSE(ColorTable::instance().isLinkedTable);

    // The base may be the live table itself.
    Table other(true, true);
    other.setColor(8, 0x222222);
    ColorTable::applyLinkedColors(ColorTable::instance(), other);
    // Entry 7 was set by the first call and is unset in the second linked table, so it survives
    // only if using the live table as both source and target loses nothing.
    EXPECT_EQ(ColorTable::getColor(7), int(0xFF0000FFu));
    EXPECT_EQ(ColorTable::getColor(8), 0x222222);
}

TEST_F(ColorTableTest, LineWidthInPixelsWithoutAScreenIsTheRoundedWidth)
{
    Table base(false, false);
    // 1.5 and 1.49 lie on either side of the rounding step and give 2 and 1 pixels. Entries 5 and
    // 46 use their factory widths: 2.0 stays 2 and 3.6 becomes 4.
    base.setLineWidth(10, 1.5f);
    base.setLineWidth(12, 1.49f);
    ColorTable::applyLinkedColors(base, Table(true, true));
    EXPECT_EQ(ColorTable::getLineWidthPixels(5), 2);
    EXPECT_EQ(ColorTable::getLineWidthPixels(10), 2);
    EXPECT_EQ(ColorTable::getLineWidthPixels(12), 1);
    EXPECT_EQ(ColorTable::getLineWidthPixels(46), 4);
}

TEST_F(ColorTableTest, HexForms)
{
    EXPECT_EQ(ColorTable::colorToHex(0x0000FF), "FF0000");
    // The top byte is dropped when writing. hexToColor doesn't put it back: its results below have
    // a zero top byte, even for eight digits.
    EXPECT_EQ(ColorTable::colorToHex(int(0xFF0C0B0Au)), "0A0B0C");
    EXPECT_EQ(ColorTable::colorToHex(1), "010000");
    EXPECT_EQ(ColorTable::hexToColor("FF0000"), 0x0000FF);
    EXPECT_EQ(ColorTable::hexToColor(" 0a0B0c"), 0x0C0B0A);
    EXPECT_EQ(ColorTable::hexToColor(""), 0);
    EXPECT_EQ(ColorTable::hexToColor("FFFFFFFF"), 0xFFFFFF);
}

TEST_F(ColorTableTest, WidthsKeepTheDecimalPointUnderACommaLocale)
{
    ScopedProcessLocale locale(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(locale);
    Table table(false, false);
    ASSERT_TRUE(table.loadFromString("<ColorTable><Color name=\"SpectrumLine\" value=\"7979FF\" width=\"2.25\"/>"
                                     "</ColorTable>"));
    // Parsing that followed the locale would stop at the point and give 2.0; writing that followed
    // it would produce "2,25". The 1.65 checked below is a factory width that the file doesn't
    // mention.
    EXPECT_EQ(table.lineWidths[10], 2.25f);
    EXPECT_NE(written(table).find("width=\"2.25\""), std::string::npos);
    EXPECT_NE(written(table).find("width=\"1.65\""), std::string::npos);
}
} // namespace
