// The undo and redo drop-down: hovering marks the steps a click would take
// and names their number, a click emits it, and every opening starts clean.
#include "editdialogs/UndoRedoMenu.h"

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
    for (const Case& c : {Case{UndoRedoMenu::UndoMode, "Undo"}, Case{UndoRedoMenu::RedoMode, "Redo"}}) {
        UndoRedoMenu menu;
        menu.setMode(c.mode);
        std::vector<int> taken;
        QObject::connect(&menu, &UndoRedoMenu::doUndoRedo, [&taken](int steps) { taken.push_back(steps); });
        menu.setItems({"Cut 0:01 - 0:02", "Paste at 0:03", "Insert silence at 0:04", "Normalize"});
        menu.popup(QPoint(10, 10));
        ASSERT_TRUE(menu.isVisible());

        QListWidget* list = menu.stepList();
        menu.itemEntered(list->item(2));
        std::vector<bool> marked;
        for (int row = 0; row < list->count(); ++row)
            marked.push_back(list->item(row)->isSelected());
        EXPECT_EQ((std::vector<bool>{true, true, true, false}), marked) << c.verb;
        EXPECT_EQ(QString("%1 3 action(s)").arg(c.verb), menu.countLine()->text());

        menu.itemEntered(list->item(0));
        EXPECT_EQ(1, list->selectedItems().size()) << "moving up unmarks the rest";

        menu.itemClicked(list->item(2));
        EXPECT_EQ(std::vector<int>{3}, taken);
        EXPECT_FALSE(menu.isVisible());

        menu.popup(QPoint(10, 10));
        EXPECT_TRUE(list->selectedItems().isEmpty()) << "reopened clean";
        EXPECT_TRUE(menu.countLine()->text().isEmpty());
        EXPECT_EQ(4, list->count()) << "the texts stay";
        menu.hide();

        menu.setItems({});
        EXPECT_EQ(0, list->count());
    }
}
