// The undo and redo drop-down: hovering marks the steps a click would take
// and names their number, a click emits it, and every opening starts clean.
#include "editdialogs/UndoRedoMenu.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <vector>

TEST(UndoRedoMenu, HoverMarksTheStepsAndAClickTakesThem)
{
    struct Case
    {
        int mode;
        const char* verb;
    };
    // Each mode gets a fresh menu and a fresh record of emitted steps, so nothing carries over
    // from undo to redo.
    for (const Case& c : {Case{UndoRedoMenu::UndoMode, "Undo"}, Case{UndoRedoMenu::RedoMode, "Redo"}}) {
        UndoRedoMenu menu;
        menu.setMode(c.mode);
        std::vector<int> taken;
        QObject::connect(&menu, &UndoRedoMenu::doUndoRedo, [&taken](int steps) { taken.push_back(steps); });
        menu.setItems({"Cut 0:01 - 0:02", "Paste at 0:03", "Insert silence at 0:04", "Normalize"});
        menu.popup(QPoint(10, 10));
        ASSERT_TRUE(menu.isVisible());

        QListWidget* list = menu.stepList();
        // The signal is raised directly, so no real mouse movement is needed. Rows count from
        // zero: entering row 2 marks rows 0 to 2, which makes 3 steps.
        menu.itemEntered(list->item(2));
        std::vector<bool> marked;
        for (int row = 0; row < list->count(); ++row)
            marked.push_back(list->item(row)->isSelected());
        EXPECT_EQ((std::vector<bool>{true, true, true, false}), marked) << c.verb;
        EXPECT_EQ(QString("%1 3 action(s)").arg(c.verb), menu.countLine()->text());

        menu.itemEntered(list->item(0));
        EXPECT_EQ(1, list->selectedItems().size()) << "moving up unmarks the rest";

        // The last hover was on row 0, so the expected 3 has to come from the clicked row.
        // Comparing the whole vector also proves that hovering emitted nothing and that the click
        // emitted just once.
        menu.itemClicked(list->item(2));
        EXPECT_EQ(std::vector<int>{3}, taken);
        EXPECT_FALSE(menu.isVisible());

        // No setItems call comes between, so the popup itself has to clear the marks and the count
        // line while keeping the four rows.
        menu.popup(QPoint(10, 10));
        EXPECT_TRUE(list->selectedItems().isEmpty()) << "reopened clean";
        EXPECT_TRUE(menu.countLine()->text().isEmpty());
        EXPECT_EQ(4, list->count()) << "the texts stay";
        menu.hide();

        menu.setItems({});
        EXPECT_EQ(0, list->count());
    }
}

// A caption longer than the list's width, as German and Polish ones are,
// widens the list so that it shows whole; short captions keep the width.
TEST(UndoRedoMenu, TheListIsWideEnoughForItsLongestCaption)
{
    UndoRedoMenu menu;
    QListWidget* list = menu.stepList();
    // Taken before any captions are set, as the reference for every later width check.
    const int base = list->width();
    menu.setItems({"Cut", "Normalize"});
    EXPECT_EQ(base, list->width()) << "short captions keep the width";

    const QString longCaption = QString::fromUtf8("0,000 \xe2\x80\x93 5,000 normalisieren");
    // The Polish literal is split after \x82 because the next letter, a, is a hex digit and would
    // be read as part of the escape.
    const struct
    {
        const char* what;
        QStringList items;
    } cases[] = {
        {"German", {longCaption, "Einblenden"}},
        {"Polish", {QString::fromUtf8("Stopniowe zg\xc5\x82" "a\xc5\x9bnianie 0,000 \xe2\x80\x93 4,000"), "Wklej"}},
    };
    for (const auto& c : cases) {
        menu.setItems(c.items);
        menu.popup(QPoint(10, 10));
        ASSERT_TRUE(menu.isVisible());
        // Measured on row 0, so each case must list its longest caption first. The item's
        // rectangle is in viewport coordinates, hence the comparison with the viewport, which
        // leaves out the list's frame.
        const int needed = list->visualItemRect(list->item(0)).left()
                           + QFontMetrics(list->font()).horizontalAdvance(c.items.front());
        EXPECT_GE(list->viewport()->width(), needed) << c.what << ": the caption is cut off";
        EXPECT_GT(list->width(), base) << c.what;
        menu.hide();
    }

    menu.setItems({QString(400, QLatin1Char('x'))});
    EXPECT_LT(list->width(), 4 * base) << "a caption of any length does not make the menu as wide as the screen";
}
