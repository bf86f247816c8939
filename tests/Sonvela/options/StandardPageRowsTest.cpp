// The rows of the program's page table: icons and help topics of every row,
// what the start codes open, the analyzer view's help topic, and the link
// from the Acoustic tab's swatches to the fonts-and-colours page.
#include "OptionsTestSupport.h"

#include "Engine/engine/EngineTestSupport.h"

#include "customize/CustomizeFontsAndColorsCtrl.h"
#include "customize/CustomizeFontsAndColorsDialog.h"
#include "settings/StringTableQt.h"
#include "options/AnalyzerOutputOptionsDialog.h"
#include "options/AnalyzerViewSettingsParent.h"
#include "options/OSXHelpButton.h"
#include "options/OptionsSheet.h"
#include "propertygrid/Property.h"
#include "settings/ColorTable.h"
#include "settings/FontTable.h"
#include "widgets/ColorPanelButton2.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace options_test;

namespace
{
// Both members are bare names. The test adds the resource prefix and size to the icon, and the
// folder and ".html" to the help topic.
struct Expected
{
    const char* icon;
    const char* help;
};

// Keyed by page id, not by position in the table. Being a std::map it is walked in id order, so
// the order of the rows is not checked through it. Id 12 has no row, which is why start code 12 is
// looked at separately.
const std::map<int, Expected> expectedRows = {
    {1, {"record_opt", "main_recording_settings"}},   {2, {"playback_opt", "main_playback_settings"}},
    {3, {"analyzer_opt", "main_analyzer_settings"}},  {4, {"analyzer_view", "main_analyzer_output"}},
    {5, {"colorscheme", "main_colormap_editor"}},     {6, {"scale", "main_scale_settings"}},
    {7, {"notes", "main_note_sliders"}},              {10, {"ambitus", "main_ambitus"}},
    {13, {"navigation", "main_navigation"}},          {8, {"keyboard", "main_keyboard_shortcuts"}},
    {9, {"fonts", "main_fonts_and_colors"}},          {11, {"advanced_settings", "main_advanced_settings"}},
};

class StandardPageRowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Empties the settings kept under the test program's organisation and application name
        // before each test, so that nothing stored by an earlier test or run can influence a
        // sheet.
        QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName()).clear();
    }
    // Builds a smaller page table for a sheet by copying the standard one and erasing the rows
    // whose id is not listed. The remaining rows keep their table order, so the order of the ids
    // does not matter, and an id without a row simply adds nothing.
    static OptionsPageTable rowsOf(std::vector<int> ids)
    {
        OptionsPageTable table = OptionsSheet::standardPages();
        table.rows.erase(std::remove_if(table.rows.begin(), table.rows.end(),
                                        [&](const OptionsPageRow& row) {
                                            // True for a row to be dropped, that is, one whose id
                                            // was not found in the list.
                                            return std::find(ids.begin(), ids.end(), row.id) == ids.end();
                                        }),
                         table.rows.end());
        return table;
    }

    // Members are built in the order of declaration and destroyed in reverse, so the engine exists
    // before the string table and the services and outlasts both.
    engine_test::HeadlessEngine h;
    StringTableQt strings;
    FakeServices services;
};

TEST_F(StandardPageRowsTest, EveryRowHasItsIconsHelpTopicAndHelpPage)
{
    const OptionsPageTable table = OptionsSheet::standardPages();
    // Together with the loop below this makes the match exact: as many rows as expected ids, and
    // each expected id present, leaves no room for an extra or doubled row.
    EXPECT_EQ(table.rows.size(), expectedRows.size());
    for (const auto& expected : expectedRows)
        EXPECT_TRUE(std::any_of(table.rows.begin(), table.rows.end(),
                                [&](const OptionsPageRow& r) { return r.id == expected.first; }))
            << expected.first;
    for (const OptionsPageRow& row : table.rows) {
        // Must be an ASSERT, because at() on the next line throws for an id that is not in the
        // map.
        ASSERT_TRUE(expectedRows.count(row.id)) << row.id;
        const Expected& e = expectedRows.at(row.id);
        EXPECT_EQ(row.icon, QStringLiteral(":/res/icohd_%1_512@2x.png").arg(QLatin1String(e.icon))) << row.id;
        EXPECT_EQ(row.highlightedIcon, QStringLiteral(":/res/icohd_%1_512_h@2x.png").arg(QLatin1String(e.icon)));
        EXPECT_TRUE(QFile::exists(row.icon)) << row.icon.toStdString();
        EXPECT_TRUE(QFile::exists(row.highlightedIcon)) << row.highlightedIcon.toStdString();
        EXPECT_EQ(row.helpTopic, QLatin1String(e.help)) << row.id;
    }
    // One help page per topic in the folder the application opens.
    for (const auto& [id, e] : expectedRows)
        EXPECT_TRUE(QFile::exists(QStringLiteral(SONVELA_WEBHELP_DIR "/%1.html").arg(QLatin1String(e.help)))) << e.help;
    // This help page belongs to none of the rows above, so it has to be checked by name.
    EXPECT_TRUE(QFile::exists(QStringLiteral(SONVELA_WEBHELP_DIR "/main_egg_display.html")));
}

TEST_F(StandardPageRowsTest, StartCodesOpenTheirPagesNotTheirRows)
{
    const OptionsPageTable table = OptionsSheet::standardPages();
    // Maps page id to row index, which startRowFor() needs to turn a start code into a row. It is
    // filled from the table itself, so moving a row does not upset the test.
    QMap<int, int> pageRows;
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row)
        pageRows.insert(table.rows[static_cast<size_t>(row)].id, row);
    const int count = static_cast<int>(table.rows.size());
    // Turns the row found for a start code back into a page id. Comparing ids rather than row
    // numbers is what shows that a code names a page and not a position.
    auto idAt = [&](int startCode) {
        return table.rows[static_cast<size_t>(OptionsSheet::startRowFor(startCode, pageRows, count, 0))].id;
    };
    for (int id : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13})
        EXPECT_EQ(idAt(id), id);
    // Codes without a page of their own: 12 opens page 11 and 14 opens page 4, while an unknown
    // code such as 99 falls back to the first row of the table.
    EXPECT_EQ(idAt(12), 11);
    EXPECT_EQ(idAt(14), 4);
    EXPECT_EQ(idAt(99), table.rows.front().id);
}

TEST_F(StandardPageRowsTest, TheNewPagesAreBuiltUnderTheirTitlesAndTheAnalyzerViewOpensItsHelp)
{
    // Start code 14 has no page among the three built here, so the sheet has to come up on page 4
    // through the mapping tested above.
    OptionsSheet sheet(QStringLiteral("Preferences"), nullptr, 14, services, rowsOf({4, 6, 7}));
    ASSERT_EQ(sheet.pageCount(), 3);
    EXPECT_EQ(sheet.page(4)->windowTitle(), QStringLiteral("Analyzer View"));
    EXPECT_EQ(sheet.page(6)->windowTitle(), QStringLiteral("Frequency Scale"));
    EXPECT_EQ(sheet.page(7)->windowTitle(), QStringLiteral("Rovarezi Sliders"));
    EXPECT_EQ(sheet.currentRow(), sheet.rowOfPage(4));
    // The help button serves the page in view. With page 4 current, its topic
    // "main_analyzer_output" must reach the services with ".html" added.
    sheet.findChild<OSXHelpButton*>()->click();
    EXPECT_EQ(services.helpTopics, QStringList{QStringLiteral("main_analyzer_output.html")});
}

// The fonts-and-colours page edits its own copy of the schemes; the global
// collection and the live colours come back after each case.
class SwatchLinkTest : public StandardPageRowsTest
{
protected:
    void SetUp() override
    {
        // The override replaces the base version, so it has to be called explicitly or the stored
        // settings would not be cleared.
        StandardPageRowsTest::SetUp();
        savedSchemes = fontAndColorSchemes;
        savedColors = ColorTable::instance();
        savedFonts = FontTable::instance();
        // Leaves "Mine" as the sole scheme and makes it current, so the tests know which scheme
        // receives a pick. The scheme is added before setCurrent() so that the name can be found.
        fontAndColorSchemes.schemes.clear();
        fontAndColorSchemes.schemes.emplace("Mine", FontAndColorSchema());
        fontAndColorSchemes.setCurrent("Mine");
    }
    void TearDown() override
    {
        fontAndColorSchemes = savedSchemes;
        ColorTable::instance() = savedColors;
        FontTable::instance() = savedFonts;
    }
    // Puts red in the lowest byte and blue in bits 16 to 23, the layout the colour table entries
    // are compared in. Red 0x12, green 0x34 and blue 0x56 give 0x563412.
    static int packed(const QColor& c) { return c.red() | c.green() << 8 | c.blue() << 16; }

    FontAndColorSchemaManager savedSchemes;
    // The two arguments just get the object constructed; SetUp() overwrites it with the live
    // colours before a test body runs.
    ColorTable::ColorTableInstance savedColors{false, false};
    FontTable::FontTableInstance savedFonts;
};

TEST_F(SwatchLinkTest, AColourPickedOnAnAcousticSwatchLandsInTheFontsAndColoursScheme)
{
    // The swatch is stored as a pointer to member, because the loop makes a new sheet per case and
    // the actual button does not exist until then. Two of the five swatches share the PitchLine
    // entry.
    const struct
    {
        const char* name;
        ColorPanelButton2* AnalyzerOutputOptionsDialog::*swatch;
        unsigned int entry;
    } cases[] = {
        {"spectrum", &AnalyzerOutputOptionsDialog::m_spectrumLineColor, ColorTable::SpectrumLine},
        {"average spectrum", &AnalyzerOutputOptionsDialog::m_ltasColor, ColorTable::AverageSpectrumLine},
        {"pitch on the spectrogram", &AnalyzerOutputOptionsDialog::m_pitchOnSpectrogramColor, ColorTable::PitchLine},
        {"pitch on the spectrum", &AnalyzerOutputOptionsDialog::m_pitchOnSpectrumColor, ColorTable::PitchLine},
        {"mean pitch", &AnalyzerOutputOptionsDialog::m_meanPitchColor, ColorTable::MeanPitchLine},
    };
    // Four entries for five swatches, PitchLine being shared. They are the ones watched for side
    // effects when one of them is picked.
    const unsigned int swatchEntries[] = {ColorTable::SpectrumLine, ColorTable::AverageSpectrumLine,
                                          ColorTable::PitchLine, ColorTable::MeanPitchLine};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OptionsSheet sheet(QStringLiteral("Preferences"), nullptr, 4, services, rowsOf({4, 9}));
        // The page is fetched by id and cast to its real type; the cast gives null if the sheet
        // built something else, which the ASSERTs below catch before use.
        auto* view = dynamic_cast<AnalyzerViewSettingsParent*>(sheet.page(4));
        auto* fonts = dynamic_cast<CustomizeFontsAndColorsDialog*>(sheet.page(9));
        ASSERT_NE(view, nullptr);
        ASSERT_NE(fonts, nullptr);
        ColorPanelButton2* swatch = view->m_acousticSettings->*c.swatch;
        EXPECT_EQ(swatch->getColorIndex(), static_cast<int>(c.entry));
        const FontAndColorSchema* scheme = fonts->colorSchemeManager().current;
        ASSERT_NE(scheme, nullptr);
        std::map<unsigned int, int> before;
        // The mask drops the byte above blue, so just the three colour components are compared
        // here and below.
        for (unsigned int entry : swatchEntries)
            before[entry] = scheme->colorTable.colors[entry] & 0xFFFFFF;
        const QColor shown = ColorTable::getQColor(c.entry);
        // XOR with a non-zero value changes red and green whatever they were and stays within 0 to
        // 255: red 0x00 becomes 0x55, 0xFF becomes 0xAA. The pick therefore differs from the shown
        // colour in any case.
        const QColor picked(shown.red() ^ 0x55, shown.green() ^ 0x22, 9);

        ASSERT_TRUE(swatch->applyColor(picked));
        // Fetched again because a pick may change which scheme is current; the old pointer could
        // then refer to a scheme that did not take the colour.
        scheme = fonts->colorSchemeManager().current;
        ASSERT_NE(scheme, nullptr);
        EXPECT_EQ(fonts->colorSchemeManager().currentName, "Mine") << "a writable scheme takes the pick itself";
        EXPECT_EQ(scheme->colorTable.colors[c.entry] & 0xFFFFFF, packed(picked));
        for (unsigned int entry : swatchEntries)
            if (entry != c.entry) {
                EXPECT_EQ(scheme->colorTable.colors[entry] & 0xFFFFFF, before[entry]) << "entry " << entry;
            }
        // The tree keeps its own value for the entry, so it is checked apart from the scheme: a
        // pick that reached the scheme alone would leave the page showing the old colour.
        PropertyGrid::Property* row = fonts->tree()->colorProperty(c.entry);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(packed(row->value().value<QColor>()), packed(picked)) << "the page's tree shows the pick";
        EXPECT_TRUE(fonts->isModified()) << "the pick is the page's own edit";
        EXPECT_EQ(fontAndColorSchemes.schemes.at("Mine").colorTable.colors[c.entry] & 0xFFFFFF, before[c.entry])
            << "the stored schemes wait for the page's apply";
        // Moves the pick from the page's copy to the global collection, which held the old colour
        // until now.
        fonts->OnOK();
        EXPECT_EQ(fontAndColorSchemes.schemes.at("Mine").colorTable.colors[c.entry] & 0xFFFFFF, packed(picked));
        // The apply has changed global state, so the live colours and a fresh "Mine" are put back
        // inside the loop. Otherwise the next case would start from this pick, and TearDown() runs
        // only after the last one.
        ColorTable::instance() = savedColors;
        fontAndColorSchemes = FontAndColorSchemaManager();
        fontAndColorSchemes.schemes.emplace("Mine", FontAndColorSchema());
        fontAndColorSchemes.setCurrent("Mine");
    }

    // Without the fonts page the swatches still show their entries.
    OptionsSheet unlinked(QStringLiteral("Preferences"), nullptr, 4, services, rowsOf({4}));
    auto* lone = dynamic_cast<AnalyzerViewSettingsParent*>(unlinked.page(4));
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(lone->m_acousticSettings->m_pitchOnSpectrumColor->getColorIndex(), ColorTable::PitchLine);
}
} // namespace
