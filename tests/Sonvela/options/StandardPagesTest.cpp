// The program's page table: exactly its twelve rows in the sheet's list order, the
// customisation pages are built under their titles, and start code 12 opens
// the advanced settings as code 11 does (there is no vowel-chart group).
#include "OptionsTestSupport.h"

#include "Engine/engine/EngineTestSupport.h"

#include "customize/CustomizeOtherDialog.h"
#include "settings/StringTableQt.h"
#include "options/OptionsSheet.h"
#include "propertygrid/BrowserItem.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>

using namespace options_test;

namespace
{
const std::vector<int> standardPagesListOrder = {1, 2, 3, 4, 5, 6, 7, 10, 13, 8, 9, 11};

class StandardPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName()).clear();
    }
    // The standard rows of these ids only (the device pages need devices).
    static OptionsPageTable customisationPages()
    {
        OptionsPageTable table = OptionsSheet::standardPages();
        const std::vector<int> ids = {10, 8, 11};
        table.rows.erase(std::remove_if(table.rows.begin(), table.rows.end(),
                                        [&](const OptionsPageRow& row) {
                                            return std::find(ids.begin(), ids.end(), row.id) == ids.end();
                                        }),
                         table.rows.end());
        return table;
    }

    engine_test::HeadlessEngine h;
    StringTableQt strings;
    FakeServices services;
};

// The sheet lists exactly these twelve pages in this order, each with its
// maker, and the destructor deletes each of them once.
TEST_F(StandardPagesTest, TheTableHoldsExactlyTheTwelvePagesInListOrder)
{
    const OptionsPageTable table = OptionsSheet::standardPages();
    std::vector<int> ids;
    for (const OptionsPageRow& row : table.rows) {
        ids.push_back(row.id);
        EXPECT_TRUE(static_cast<bool>(row.make)) << "row " << row.id << " builds no page";
    }
    EXPECT_EQ(ids, standardPagesListOrder);
    std::vector<int> deleted = table.deletionOrder;
    std::sort(deleted.begin(), deleted.end());
    std::vector<int> sortedIds = standardPagesListOrder;
    std::sort(sortedIds.begin(), sortedIds.end());
    EXPECT_EQ(deleted, sortedIds) << "the deletion order names every page once";
}

TEST_F(StandardPagesTest, TheCustomisationPagesAreBuiltUnderTheirTitles)
{
    OptionsSheet sheet(QStringLiteral("Preferences"), nullptr, 8, services, customisationPages());
    ASSERT_EQ(sheet.pageCount(), 3);
    EXPECT_EQ(sheet.page(10)->windowTitle(), QStringLiteral("Fundamental Ranges"));
    EXPECT_EQ(sheet.page(8)->windowTitle(), QStringLiteral("Keyboard Shortcuts"));
    EXPECT_EQ(sheet.page(11)->windowTitle(), QStringLiteral("Advanced Settings"));
    EXPECT_EQ(sheet.currentRow(), sheet.rowOfPage(8));
    // Each page keeps its side panel at a fifth of its width.
    for (int id : {10, 8, 11}) {
        OptionsPage* page = sheet.page(id);
        page->setParent(nullptr);
        page->show();
        page->resize(1000, 500);
        QCoreApplication::processEvents();
        QWidget* panel = page->findChild<QWidget*>(QStringLiteral("profilePanel"));
        ASSERT_NE(panel, nullptr) << id;
        EXPECT_EQ(panel->width(), 200) << id;
    }
}

TEST_F(StandardPagesTest, StartCodesElevenAndTwelveOpenTheAdvancedSettingsWithNothingSelected)
{
    // The tree has no vowel-chart group: code 12 opens the page as 11 does.
    for (int code : {11, 12}) {
        OptionsSheet sheet(QStringLiteral("Preferences"), nullptr, code, services, customisationPages());
        auto* advanced = dynamic_cast<CustomizeOtherDialog*>(sheet.page(11));
        ASSERT_NE(advanced, nullptr);
        EXPECT_EQ(sheet.currentRow(), sheet.rowOfPage(11));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(advanced->tree()->currentItem(), nullptr) << code;
        EXPECT_EQ(advanced->tree()->properties().size(), 8) << code;
    }
}
} // namespace
