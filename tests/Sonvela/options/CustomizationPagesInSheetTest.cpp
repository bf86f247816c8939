// The application's page table brings the colour-map editor (page 5) and the
// fonts-and-colours page (page 9) in their list places, with their icons
// and help topics, and the sheet builds, tracks and applies them on closing.
#include "OptionsTestSupport.h"

#include "Engine/engine/EngineTestSupport.h"

#include "customize/ColorSchemeDialog.h"
#include "customize/CustomizeFontsAndColorsDialog.h"
#include "options/OSXHelpButton.h"
#include "options/OptionsSheet.h"
#include "settings/VarnikGraphOptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>

using namespace options_test;

namespace
{
// Page ids in the application's list order.
const std::vector<int> listOrder = {1, 2, 3, 4, 5, 6, 7, 10, 13, 8, 9, 11};

// Returns the position of a page id in listOrder, so page 13 gives 8 and page 9 gives 10. An id
// that is not listed gives 12, the length of the list, which ranks it behind every listed page.
int listPlace(int id)
{
    return static_cast<int>(std::find(listOrder.begin(), listOrder.end(), id) - listOrder.begin());
}
} // namespace

TEST(CustomizationPagesInSheet, TheStandardTableListsBothPagesInTheirPlaces)
{
    const OptionsPageTable table = OptionsSheet::standardPages();
    // Starting at -1 lets page 1, at place 0, pass as the first row. The comparison is strict, so
    // a repeated row fails as well as a misplaced one, while a page left out of the table is
    // accepted.
    int previous = -1;
    for (const OptionsPageRow& row : table.rows) {
        EXPECT_GT(listPlace(row.id), previous) << "row of page " << row.id << " out of list order";
        previous = listPlace(row.id);
    }
    struct Expected
    {
        int id;
        const char* icon;
        const char* topic;
    };
    for (const Expected& e : {Expected{5, "colorscheme", "main_colormap_editor"},
                              Expected{9, "fonts", "main_fonts_and_colors"}}) {
        const auto row = std::find_if(table.rows.begin(), table.rows.end(),
                                      [&](const OptionsPageRow& r) { return r.id == e.id; });
        // Must be fatal: the checks below dereference the iterator, which is not allowed at end().
        ASSERT_NE(row, table.rows.end()) << e.id;
        EXPECT_EQ(row->icon, QStringLiteral(":/res/icohd_%1_512@2x.png").arg(e.icon));
        EXPECT_EQ(row->highlightedIcon, QStringLiteral(":/res/icohd_%1_512_h@2x.png").arg(e.icon));
        EXPECT_EQ(row->helpTopic, QString::fromLatin1(e.topic));
    }
}

TEST(CustomizationPagesInSheet, TheSheetBuildsTheRealPagesAndAppliesThemOnClosing)
{
    // Emptied before the engine and the sheet are built, so that settings stored by an earlier run
    // cannot influence this one.
    QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName()).clear();
    engine_test::HeadlessEngine h;
    FakeServices services;
    OptionsPageTable table = OptionsSheet::standardPages();
    // Cuts the table down to the two pages under test; the erase keeps their order and stops the
    // sheet from having rows for the others.
    table.rows.erase(std::remove_if(table.rows.begin(), table.rows.end(),
                                    [](const OptionsPageRow& r) { return r.id != 5 && r.id != 9; }),
                     table.rows.end());
    ASSERT_EQ(table.rows.size(), 2u);
    // Starts on tab 0 so that the 1 expected after closing can only come from the tab chosen
    // below.
    h.engine.getOptions().activeColorSchemeTab = 0;
    {
        // The inner scope destroys the sheet while the engine, the services and the table still
        // exist. Page 5 is passed as the one to open on.
        OptionsSheet sheet(QStringLiteral("Preferences"), nullptr, 5, services, table);
        // The cast gives null when the page is of another class, so the two assertions below check
        // that the real dialogs were built.
        auto* colormap = dynamic_cast<ColorSchemeDialog*>(sheet.page(5));
        auto* fonts = dynamic_cast<CustomizeFontsAndColorsDialog*>(sheet.page(9));
        ASSERT_NE(colormap, nullptr);
        ASSERT_NE(fonts, nullptr);
        EXPECT_EQ(sheet.entries().at(sheet.rowOfPage(5)).title, "Colormap Editor");
        EXPECT_EQ(sheet.entries().at(sheet.rowOfPage(9)).title, "Fonts and Colors");
        EXPECT_EQ(sheet.currentRow(), sheet.rowOfPage(5));
        // Tracking is already on, yet neither page is modified: filling the controls while
        // building must not count as an edit.
        EXPECT_TRUE(colormap->isTrackingChanges());
        EXPECT_FALSE(colormap->isModified());
        EXPECT_FALSE(fonts->isModified());
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/res/hiresCalibration@2x.png")));
        // Clicked while page 5 is current, so the topic recorded must be that page's.
        sheet.findChild<OSXHelpButton*>()->click();
        // Closing applies every page: the colour-map page keeps its tab.
        colormap->tabs()->setCurrentIndex(1);
        sheet.close();
        EXPECT_EQ(h.engine.getOptions().activeColorSchemeTab, 1);
    }
    // The table holds the topic without a suffix; what reaches the services has ".html" appended,
    // and one click gives exactly one request.
    EXPECT_EQ(services.helpTopics, QStringList{"main_colormap_editor.html"});
}
