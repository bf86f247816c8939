// The keyboard-shortcut tree and page: which rows a scheme shows, editing
// keys through the value editor and through the manager, the reassignment
// question over the whole table, Add Key and Clear Key, profile rows that
// bind nothing until they hold a key, and the page's copy-on-write of the
// built-in scheme, publishing and the queued refill.
#include "CustomizeTestSupport.h"

#include "customize/CustomizeHotkeysCtrl.h"
#include "customize/CustomizeHotkeysDialog.h"
#include "propertygrid/BrowserItem.h"

#include <QCheckBox>
#include <QKeySequenceEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <map>
#include <string>
#include <vector>

using namespace customize_test;
using Table = HotkeyTable::HotkeyTableInstance;
using PropertyGrid::Property;

namespace
{
// Exercises the shortcut tree alone first and then inside its page. The tree tests fill a
// HotkeySchema, load it, change rows through setValue or the tree's key actions, and read the
// result back through storeSchema. The page tests edit the page's own scheme collection and
// compare it with the global hotkeySchemes and the live table before and after OnOK. An edit on
// the page can queue a refill, so those tests call settle() before they look rows up again. A
// scripted prompter answers the reassignment questions and records them.
constexpr int rowNew = 1;
// These are rows of the key table, not positions in the tree. A row has several key places, and
// the flat index of a place is row * 10 + place, so the first key of row 2 sits at 20.
constexpr int rowOpen = 2;
constexpr int rowSave = 5;
constexpr int rowSaveAll = 7; // never shown
constexpr int rowUndo = 15;

// Keeps order and duplicates, because the tests compare whole lists and count how many rows a
// command has.
QStringList customizeHotkeysNamesOf(const QList<Property*>& properties)
{
    QStringList names;
    for (Property* property : properties)
        names.append(property->name());
    return names;
}

// Searches the top level only and gives nullptr for an unknown name. Several callers dereference
// the result at once, so a renamed group crashes those tests instead of failing an expectation.
Property* group(CustomizeHotkeysCtrl& tree, const QString& name)
{
    for (Property* property : tree.properties())
        if (property->name() == name)
            return property;
    return nullptr;
}

// The assertion leaves this helper only, so the calling test goes on after a null property. The
// property must also be shown in the tree, since first() needs a non-empty item list.
void select(CustomizeHotkeysCtrl& tree, Property* property)
{
    ASSERT_NE(property, nullptr);
    tree.setCurrentItem(tree.items(property).first());
}

QKeySequence key(const char* text)
{
    return QKeySequence(QString::fromLatin1(text));
}

// Indexing the map creates a default entry for each name. The numbers are padded to two digits so
// that alphabetical and numeric order agree: "Profile 04" comes before "Profile 10", which lets a
// test find profile 4 at row 4.
void addProfiles(int count)
{
    for (int i = 0; i < count; ++i)
        settingsProfiles.schemes[QStringLiteral("Profile %1").arg(i, 2, 10, QLatin1Char('0')).toStdString()];
}

// The tree is a member of this class, so it is destroyed before the inherited prompter it was
// given.
class HotkeysTreeTest : public PageFixture
{
protected:
    // The prompter goes in before the schema, so a question raised by a later edit is answered
    // from the script and recorded. A test may load again on the same tree, and then looks its
    // rows up afresh.
    void load(const HotkeySchema& schema)
    {
        tree.setPrompter(&prompter);
        tree.loadSchema(schema);
    }
    // Stores into a fresh schema on each call, so the answer is what the tree would write now and
    // not what the fixture's own schema was loaded with.
    QKeySequence stored(int row, int index)
    {
        HotkeySchema out;
        tree.storeSchema(out);
        return out.table.keyAt(row, index);
    }

    CustomizeHotkeysCtrl tree;
    HotkeySchema schema;
};

// An empty scheme still gives each shown command one empty row, so there is something to type a
// first key into. The row counts and the first and last names pin the command list, and adding or
// moving a shown command means updating the table here.
TEST_F(HotkeysTreeTest, AnEmptySchemeShowsTheShownCommandsOnceEachAndAnEmptyProfilesGroup)
{
    load(schema);
    EXPECT_EQ(customizeHotkeysNamesOf(tree.properties()),
              QStringList({"File", "Edit", "View", "Tools", "Volume", "Rovarezi Sliders", "Display", "Option Pages",
                           "File Export", "Profiles"}));
    struct Case
    {
        const char* group;
        int rows;
        const char* first;
        const char* last;
    };
    for (const Case& c : {Case{"File", 10, "New", "Exit"}, Case{"Edit", 19, "Undo", "Generate sound"},
                          Case{"View", 20, "Zoom in", "Full Screen"},
                          Case{"Tools", 17, "Rewind to start of file", "Options"},
                          Case{"Volume", 4, "Increase input volume", "Decrease output volume"},
                          Case{"Rovarezi Sliders", 4, "Show Sliders", "Fix Sliders on Screen"},
                          Case{"Display", 19, "Toggle Spectrum", "Draw tempered lines"},
                          Case{"Option Pages", 7, "Recording Settings", "Sliders"},
                          Case{"File Export", 6, "Save As Wav", "Save Copy As Mp3"}}) {
        // A missing group or a wrong row count stops the test here, before first() and last() are
        // called on a list that could be empty.
        Property* g = group(tree, QString::fromLatin1(c.group));
        ASSERT_NE(g, nullptr) << c.group;
        const QStringList rows = customizeHotkeysNamesOf(g->subProperties());
        ASSERT_EQ(rows.size(), c.rows) << c.group;
        EXPECT_EQ(rows.first(), QLatin1String(c.first)) << c.group;
        EXPECT_EQ(rows.last(), QLatin1String(c.last)) << c.group;
        for (Property* row : g->subProperties())
            EXPECT_TRUE(row->value().value<QKeySequence>().isEmpty());
    }
    const QStringList file = customizeHotkeysNamesOf(group(tree, "File")->subProperties());
    for (const char* hidden : {"Save All", "Export Data", "Export Data Hotkey"})
        EXPECT_FALSE(file.contains(QLatin1String(hidden))) << hidden;
    EXPECT_TRUE(group(tree, "Profiles")->subProperties().isEmpty());
    // A command that is not shown has no property at all, so code that asks for one must expect
    // nullptr even though the table has places for it.
    EXPECT_EQ(tree.keyProperty(rowSaveAll, 0), nullptr);
    EXPECT_EQ(tree.userData(tree.keyProperty(rowOpen, 0)).kind, CustomizeHotkeysCtrl::keyRowKind);
    // The user data carries the flat index, here 2 * 10 + 0 = 20.
    EXPECT_EQ(tree.userData(tree.keyProperty(rowOpen, 0)).index, rowOpen * 10);
}

// Places 0 and 3 hold keys, which makes two rows named "Open". The empty place 1 between them gets
// no row, so the place of a key cannot be told from its position under the group.
TEST_F(HotkeysTreeTest, FurtherKeysGetRowsOfTheirOwn)
{
    schema.table.setKey(rowOpen, 0, key("Ctrl+O"));
    schema.table.setKey(rowOpen, 3, key("F3"));
    load(schema);
    const QStringList file = customizeHotkeysNamesOf(group(tree, "File")->subProperties());
    EXPECT_EQ(file.count("Open"), 2);
    ASSERT_NE(tree.keyProperty(rowOpen, 3), nullptr);
    EXPECT_EQ(tree.keyProperty(rowOpen, 3)->value().value<QKeySequence>(), key("F3"));
    EXPECT_EQ(tree.keyProperty(rowOpen, 1), nullptr);
}

TEST_F(HotkeysTreeTest, ProfileRowsFollowTheListAndBindNoSlotUntilTheyHoldAKey)
{
    // Two profiles more than the group can show: the rows run from 00 to 42, and 43 and 44 are
    // left out.
    addProfiles(45);
    // A slot freed by a deleted profile still holds its key.
    schema.table.setKey(Table::firstProfileSlotRow, 0, key("Ctrl+F1"));
    load(schema);
    const QList<Property*> rows = group(tree, "Profiles")->subProperties();
    ASSERT_EQ(rows.size(), CustomizeHotkeysCtrl::maxProfileRows);
    EXPECT_EQ(rows.first()->name(), QStringLiteral("Profile 00"));
    EXPECT_EQ(rows.last()->name(), QStringLiteral("Profile 42"));
    EXPECT_TRUE(rows.first()->value().value<QKeySequence>().isEmpty()) << "a newly given slot starts without keys";

    // Rows without a key must not reserve slots on a store, or merely opening the tree would use
    // up the limited slots and alter the scheme.
    HotkeySchema out;
    tree.storeSchema(out);
    EXPECT_TRUE(out.table.profileSlots.empty()) << "showing the group binds nothing";
    EXPECT_TRUE(out.table.slotProfiles.empty());

    // The first key typed into a profile row is what binds a slot. The slot is then looked up by
    // profile name, because the test does not assume which one is given out.
    rows.at(4)->setValue(key("Ctrl+4"));
    tree.storeSchema(out);
    ASSERT_EQ(out.table.profileSlots.size(), 1u);
    const int slot = out.table.profileSlotOf("Profile 04");
    ASSERT_NE(slot, Table::noProfileSlot);
    EXPECT_EQ(out.table.keyAt(slot, 0), key("Ctrl+4"));

    // The schema still carries the binding from the previous store, so this also shows that
    // storing replaces old bindings and does not merely add to them.
    rows.at(4)->setValue(QKeySequence());
    tree.storeSchema(out);
    EXPECT_EQ(out.table.profileSlotOf("Profile 04"), Table::noProfileSlot) << "an emptied row gives its slot up";
}

// The binding is made before loading, so the tree has to go from slot to profile name. The row is
// found by its slot and must then carry the profile's name and keep the key through a store.
TEST_F(HotkeysTreeTest, AStoredProfileKeyIsShownUnderItsName)
{
    addProfiles(2);
    schema.table.assignProfileSlot("Profile 01");
    const int slot = schema.table.profileSlotOf("Profile 01");
    schema.table.setKey(slot, 0, key("Alt+1"));
    load(schema);
    Property* row = tree.keyProperty(slot, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name(), QStringLiteral("Profile 01"));
    EXPECT_EQ(row->value().value<QKeySequence>(), key("Alt+1"));
    EXPECT_EQ(stored(slot, 0), key("Alt+1"));
}

// Takes the way a user's typing takes, from the editor widget through the property to the stored
// table, where the other tests set the property directly.
TEST_F(HotkeysTreeTest, TheValueEditorsKeyReachesTheSlot)
{
    load(schema);
    tree.show();
    Property* open = tree.keyProperty(rowOpen, 0);
    QTreeWidget* widget = tree.treeWidget();
    // Column 1 holds the value, and its editor is the widget wanted here.
    widget->setCurrentItem(tree.items(open).first()->treeItem(), 1);
    const QModelIndex index = widget->currentIndex();
    // Making the item current may have opened the editor already, so edit() is called only when
    // there is none.
    if (!widget->indexWidget(index))
        widget->edit(index);
    auto* editor = qobject_cast<QKeySequenceEdit*>(widget->indexWidget(index));
    ASSERT_NE(editor, nullptr);
    editor->setKeySequence(key("Ctrl+Shift+O"));
    // setKeySequence does not emit editingFinished by itself, so the test sends the signal that
    // ends the entry.
    emit editor->editingFinished();
    EXPECT_EQ(open->value().value<QKeySequence>(), key("Ctrl+Shift+O"));
    EXPECT_EQ(stored(rowOpen, 0), key("Ctrl+Shift+O"));
    EXPECT_TRUE(prompter.calls.empty());
}

TEST_F(HotkeysTreeTest, AKeyHeldElsewhereIsReassignedOnYesAndTheOldKeyComesBackOnNo)
{
    addProfiles(1);
    struct Case
    {
        const char* what;
        // The profile's slot is not known until it is assigned inside the loop, so -1 stands in
        // for it.
        int holderRow; // -1: the profile's slot
        bool yes;
    };
    for (const Case& c : {Case{"shown row, yes", rowNew, true}, Case{"shown row, no", rowNew, false},
                          Case{"hidden row, yes", rowSaveAll, true}, Case{"hidden row, no", rowSaveAll, false},
                          Case{"profile slot, yes", -1, true}}) {
        SCOPED_TRACE(c.what);
        HotkeySchema start;
        start.table.assignProfileSlot("Profile 00");
        const int holder = c.holderRow >= 0 ? c.holderRow : start.table.profileSlotOf("Profile 00");
        start.table.setKey(holder, 0, key("Ctrl+N"));
        start.table.setKey(rowOpen, 0, key("Ctrl+O"));
        // One prompter serves all five cases, so its record is emptied and its answer set anew
        // before each load. Otherwise the count of one question would include those of earlier
        // cases.
        prompter.calls.clear();
        prompter.yesNo = {c.yes};
        load(start);

        tree.keyProperty(rowOpen, 0)->setValue(key("Ctrl+N"));

        ASSERT_EQ(prompter.callsOf("ask").size(), 1u);
        // The question names the holder even if the tree does not show it, as with "Save All", and
        // names a profile slot by its profile.
        const QString holderName = c.holderRow == rowNew       ? QStringLiteral("New")
                                   : c.holderRow == rowSaveAll ? QStringLiteral("Save All")
                                                               : QStringLiteral("Profile 00");
        EXPECT_EQ(prompter.callsOf("ask").front().text,
                  QStringLiteral("The hotkey 'Ctrl+N' is already used by the action '%1'.\nDo you want to reassign "
                                 "the hotkey to the action 'Open'?")
                      .arg(holderName));
        // With yes, the holder ends up empty and Open has Ctrl+N. With no, the holder keeps Ctrl+N
        // and Open goes back to Ctrl+O, in the table and in the row alike.
        EXPECT_EQ(stored(holder, 0), c.yes ? QKeySequence() : key("Ctrl+N"));
        EXPECT_EQ(stored(rowOpen, 0), c.yes ? key("Ctrl+N") : key("Ctrl+O"));
        EXPECT_EQ(tree.keyProperty(rowOpen, 0)->value().value<QKeySequence>(), c.yes ? key("Ctrl+N") : key("Ctrl+O"));
        // The hidden command has no row to compare, so for it the check of the stored table is the
        // whole proof.
        if (Property* shownHolder = tree.keyProperty(holder, 0)) {
            EXPECT_EQ(shownHolder->value().value<QKeySequence>(), c.yes ? QKeySequence() : key("Ctrl+N"));
        }
    }
}

// F5 sits in New at place 0 and in the hidden Save All at place 2. A single yes has to clear both,
// so the search for holders may not stop at the first one.
TEST_F(HotkeysTreeTest, YesEmptiesEveryOtherHolder)
{
    schema.table.setKey(rowNew, 0, key("F5"));
    schema.table.setKey(rowSaveAll, 2, key("F5"));
    prompter.yesNo = {true};
    load(schema);
    tree.keyProperty(rowSave, 0)->setValue(key("F5"));
    EXPECT_EQ(prompter.callsOf("ask").size(), 1u);
    HotkeySchema out;
    tree.storeSchema(out);
    int holders = 0;
    // Counts over the flat key array, so a copy left in a hidden row or a later place would show
    // up as a second holder.
    for (int slot = 0; slot < Table::keyCount; ++slot)
        holders += out.table.keys[slot] == key("F5") ? 1 : 0;
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(out.table.keyAt(rowSave, 0), key("F5"));
}

// New goes from Ctrl+N to Ctrl+M and back, which frees Ctrl+M for Open. A question here would mean
// that the conflict search looks at outdated keys or takes a row's own former key for a conflict.
TEST_F(HotkeysTreeTest, NoQuestionForTheRowsOwnKeyOrAKeyNobodyHoldsAnyMore)
{
    schema.table.setKey(rowNew, 0, key("Ctrl+N"));
    load(schema);
    tree.keyProperty(rowNew, 0)->setValue(key("Ctrl+M"));
    tree.keyProperty(rowNew, 0)->setValue(key("Ctrl+N"));
    tree.keyProperty(rowOpen, 0)->setValue(key("Ctrl+M"));
    EXPECT_TRUE(prompter.calls.empty());
    EXPECT_EQ(stored(rowOpen, 0), key("Ctrl+M"));
    EXPECT_EQ(stored(rowNew, 0), key("Ctrl+N"));
}

TEST_F(HotkeysTreeTest, AddKeyAddsTheFirstFreePlaceOnceAndClearKeyKeepsOneEmptyRow)
{
    schema.table.setKey(rowOpen, 0, key("Ctrl+O"));
    schema.table.setKey(rowOpen, 3, key("F3"));
    load(schema);
    Property* files = group(tree, "File");
    // A lambda and not a stored number, because the count is taken again after each add and clear.
    const auto openRows = [&] { return customizeHotkeysNamesOf(files->subProperties()).count("Open"); };

    // Places 0 and 3 are taken, so the new key goes to place 1, although its row appears below
    // that of place 3.
    select(tree, tree.keyProperty(rowOpen, 3));
    tree.addKeyForCurrent();
    ASSERT_NE(tree.keyProperty(rowOpen, 1), nullptr);
    EXPECT_EQ(files->subProperties().indexOf(tree.keyProperty(rowOpen, 1)),
              files->subProperties().indexOf(tree.keyProperty(rowOpen, 3)) + 1)
        << "after the current row";
    tree.addKeyForCurrent();
    EXPECT_EQ(openRows(), 3) << "an empty row is shown already";

    // Clearing the first row: two empty rows, the later one goes.
    select(tree, tree.keyProperty(rowOpen, 0));
    tree.clearCurrentKey();
    EXPECT_EQ(openRows(), 2);
    EXPECT_NE(tree.keyProperty(rowOpen, 0), nullptr);
    EXPECT_EQ(tree.keyProperty(rowOpen, 1), nullptr);
    // Clearing the last one: the first empty one stays.
    select(tree, tree.keyProperty(rowOpen, 3));
    tree.clearCurrentKey();
    EXPECT_EQ(openRows(), 1);
    EXPECT_NE(tree.keyProperty(rowOpen, 0), nullptr);
    EXPECT_TRUE(stored(rowOpen, 3).isEmpty());
    // The only row stays, empty.
    tree.clearCurrentKey();
    // The row that was current before has been removed, so the remaining one is selected
    // explicitly before the last clear.
    select(tree, tree.keyProperty(rowOpen, 0));
    tree.clearCurrentKey();
    EXPECT_EQ(openRows(), 1);
}

TEST_F(HotkeysTreeTest, AddKeyOnAFullCommandOrAGroupRowChangesNothing)
{
    // Fills each place with a different key, Ctrl+0 up to Ctrl+9, so that no free place is left
    // and no two places hold the same key.
    for (int index = 0; index < Table::keysPerRow; ++index)
        schema.table.setKey(rowUndo, index, QKeySequence(Qt::CTRL + Qt::Key_0 + index));
    load(schema);
    Property* edit = group(tree, "Edit");
    const int before = edit->subProperties().size();
    select(tree, tree.keyProperty(rowUndo, 9));
    tree.addKeyForCurrent();
    EXPECT_EQ(edit->subProperties().size(), before);
    // A group row stands for no command, so neither action has a key to work on, and the keys
    // below it must survive.
    select(tree, edit);
    tree.addKeyForCurrent();
    tree.clearCurrentKey();
    EXPECT_EQ(edit->subProperties().size(), before);
    EXPECT_EQ(stored(rowUndo, 9), QKeySequence(Qt::CTRL + Qt::Key_9));
}

// Starts from one scheme, "Standard", that is read-only and the default. It is inserted before
// setCurrent so that the name exists when it is chosen.
class HotkeysPageTest : public PageFixture
{
protected:
    HotkeysPageTest()
    {
        HotkeySchema standard;
        standard.readOnly = true;
        standard.isDefault = true;
        standard.table.setKey(rowOpen, 0, key("Ctrl+O"));
        hotkeySchemes.schemes["Standard"] = standard;
        hotkeySchemes.setCurrent("Standard");
    }
    // Works from the global schemes as they are now, so a test has to prepare them first. Change
    // tracking goes on last, after the constructor has filled the page, so that the page starts
    // unmodified.
    std::unique_ptr<CustomizeHotkeysDialog> makePage()
    {
        auto page = std::make_unique<CustomizeHotkeysDialog>(nullptr, services);
        page->tree()->setPrompter(&prompter);
        page->setTrackChanges(true);
        return page;
    }
    static QString comboText(CustomizeHotkeysDialog& page)
    {
        return page.form().schemeListCombo->currentText();
    }
};

// Follows one edit of a read-only scheme: the key change is accepted, a writable copy becomes
// current, and the queued refill shows that copy while the original keeps Ctrl+O.
TEST_F(HotkeysPageTest, TheFirstEditOfTheBuiltInSchemeForksACopyThatShowsIt)
{
    auto page = makePage();
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Keyboard Shortcuts"));
    EXPECT_FALSE(page->isModified());
    EXPECT_FALSE(page->form().deleteButton->isEnabled());
    EXPECT_TRUE(page->form().isReadOnlyCheckBox->isChecked());

    // This pointer is good until settle() only. The refill replaces the rows, which is why the
    // lines after it look the row up again.
    Property* open = page->tree()->keyProperty(rowOpen, 0);
    open->setValue(key("Ctrl+Shift+O"));
    // The refill waits until the change has returned: the edited row lives
    // on meanwhile.
    EXPECT_TRUE(page->tree()->manager()->owns(open));
    EXPECT_TRUE(page->isRefillPending());
    settle();
    EXPECT_FALSE(page->isRefillPending());

    // The copy takes the original's name with a number after it, and the combo box must follow the
    // new current name.
    EXPECT_EQ(page->manager.currentName, "Standard1");
    EXPECT_EQ(comboText(*page), QStringLiteral("Standard1"));
    EXPECT_EQ(page->tree()->keyProperty(rowOpen, 0)->value().value<QKeySequence>(), key("Ctrl+Shift+O"));
    EXPECT_EQ(page->manager.find("Standard")->table.keyAt(rowOpen, 0), key("Ctrl+O"));
    EXPECT_FALSE(page->manager.find("Standard1")->readOnly);
    EXPECT_TRUE(page->form().deleteButton->isEnabled());

    // The current scheme is writable by now, so this edit changes it in place and the count stays
    // at two schemes.
    page->tree()->keyProperty(rowNew, 0)->setValue(key("Ctrl+N"));
    settle();
    EXPECT_EQ(page->manager.schemes.size(), 2u) << "later edits go into the copy";
    EXPECT_EQ(page->manager.find("Standard1")->table.keyAt(rowNew, 0), key("Ctrl+N"));
    EXPECT_TRUE(page->isModified());
    // The global collection and the live table wait for OnOK.
    EXPECT_EQ(hotkeySchemes.schemes.size(), 1u);
    EXPECT_TRUE(HotkeyTable::instance().keyAt(rowNew, 0).isEmpty());
}

// One yes changes two places, as Open gains Ctrl+N and New loses it. The second change must land
// in the copy made for the first, so there are two schemes afterwards and not three.
TEST_F(HotkeysPageTest, AReassignmentInTheBuiltInSchemeForksOnceAndShowsBothChanges)
{
    hotkeySchemes.find("Standard")->table.setKey(rowNew, 0, key("Ctrl+N"));
    auto page = makePage();
    prompter.yesNo = {true};
    page->tree()->keyProperty(rowOpen, 0)->setValue(key("Ctrl+N"));
    settle();
    EXPECT_EQ(page->manager.schemes.size(), 2u);
    EXPECT_EQ(page->manager.currentName, "Standard1");
    EXPECT_EQ(page->tree()->keyProperty(rowOpen, 0)->value().value<QKeySequence>(), key("Ctrl+N"));
    EXPECT_TRUE(page->tree()->keyProperty(rowNew, 0)->value().value<QKeySequence>().isEmpty());
    EXPECT_TRUE(page->manager.find("Standard1")->table.keyAt(rowNew, 0).isEmpty());
}

// The question has to be settled before the copy is made. If the fork came first, a refusal would
// leave behind an unwanted "Standard1" and a modified page.
TEST_F(HotkeysPageTest, NoToAReassignmentInTheBuiltInSchemeChangesNothing)
{
    hotkeySchemes.find("Standard")->table.setKey(rowNew, 0, key("Ctrl+N"));
    auto page = makePage();
    prompter.yesNo = {false};
    page->tree()->keyProperty(rowOpen, 0)->setValue(key("Ctrl+N"));
    settle();
    EXPECT_EQ(prompter.callsOf("ask").size(), 1u);
    EXPECT_EQ(page->manager.schemes.size(), 1u) << "no copy of the read-only scheme";
    EXPECT_EQ(page->manager.currentName, "Standard");
    EXPECT_FALSE(page->isModified());
    EXPECT_EQ(page->tree()->keyProperty(rowOpen, 0)->value().value<QKeySequence>(), key("Ctrl+O"));
    EXPECT_EQ(page->tree()->keyProperty(rowNew, 0)->value().value<QKeySequence>(), key("Ctrl+N"));
    EXPECT_EQ(page->manager.find("Standard")->table.keyAt(rowOpen, 0), key("Ctrl+O"));
}

// OnOK is called three times: before an edit, after one, and again with nothing new. The keys are
// applied on the second call alone, as the modified flag is cleared there.
TEST_F(HotkeysPageTest, OnOKPublishesTheCopyAndAppliesTheKeysOnce)
{
    auto page = makePage();
    page->OnOK();
    EXPECT_EQ(services.count("hotkeys"), 0) << "nothing to publish";

    page->tree()->keyProperty(rowSave, 0)->setValue(key("Ctrl+S"));
    settle();
    page->OnOK();
    EXPECT_EQ(services.count("hotkeys"), 1);
    EXPECT_FALSE(page->isModified());
    EXPECT_EQ(hotkeySchemes.currentName, "Standard1");
    EXPECT_EQ(hotkeySchemes.find("Standard1")->table.keyAt(rowSave, 0), key("Ctrl+S"));
    EXPECT_EQ(HotkeyTable::instance().keyAt(rowSave, 0), key("Ctrl+S"));
    // Ctrl+O was never touched on the page. It reaches the live table because the copy took over
    // the keys of "Standard".
    EXPECT_EQ(HotkeyTable::instance().keyAt(rowOpen, 0), key("Ctrl+O"));
    page->OnOK();
    EXPECT_EQ(services.count("hotkeys"), 1);
}

// This scheme is not read-only, so no copy is made: the two schemes are "Standard" and "Mine".
// After an edit it no longer holds the default keys, and the flag has to go.
TEST_F(HotkeysPageTest, AWritableDefaultSchemeIsEditedInPlaceAndLosesItsDefaultFlag)
{
    HotkeySchema mine;
    mine.isDefault = true;
    hotkeySchemes.schemes["Mine"] = mine;
    hotkeySchemes.setCurrent("Mine");
    auto page = makePage();
    page->tree()->keyProperty(rowSave, 0)->setValue(key("F2"));
    settle();
    EXPECT_EQ(page->manager.schemes.size(), 2u);
    EXPECT_EQ(page->manager.currentName, "Mine");
    EXPECT_FALSE(page->manager.find("Mine")->isDefault);
    EXPECT_EQ(page->manager.find("Mine")->table.keyAt(rowSave, 0), key("F2"));
}

// "Mine" is added but not made current, so the page opens on "Standard" and the combo box does the
// switching. The new rows are read without settle(), so the load has to happen within the index
// change.
TEST_F(HotkeysPageTest, ChoosingAnotherSchemeLoadsItAndMarksThePage)
{
    HotkeySchema mine;
    mine.isDefault = false;
    mine.table.setKey(rowSave, 0, key("F2"));
    hotkeySchemes.schemes["Mine"] = mine;
    auto page = makePage();
    QComboBox* combo = page->form().schemeListCombo;
    combo->setCurrentIndex(combo->findText(QStringLiteral("Mine")));
    EXPECT_EQ(page->manager.currentName, "Mine");
    EXPECT_EQ(page->tree()->keyProperty(rowSave, 0)->value().value<QKeySequence>(), key("F2"));
    EXPECT_TRUE(page->isModified());
    EXPECT_TRUE(page->form().deleteButton->isEnabled());
    EXPECT_TRUE(page->form().isReadOnlyCheckBox->isEnabled());
}

// With no current row the click must do nothing, not fall back to some first row. Later the clear
// button empties the key of "Standard", which counts as an edit and therefore goes into a copy.
TEST_F(HotkeysPageTest, TheButtonsActOnTheCurrentRow)
{
    auto page = makePage();
    page->form().addKeyButton->click();
    EXPECT_EQ(page->tree()->keyProperty(rowOpen, 1), nullptr) << "no current row";
    select(*page->tree(), page->tree()->keyProperty(rowOpen, 0));
    page->form().addKeyButton->click();
    EXPECT_NE(page->tree()->keyProperty(rowOpen, 1), nullptr);
    select(*page->tree(), page->tree()->keyProperty(rowOpen, 0));
    page->form().clearKeyButton->click();
    settle();
    EXPECT_EQ(page->manager.currentName, "Standard1");
    EXPECT_TRUE(page->manager.find("Standard1")->table.keyAt(rowOpen, 0).isEmpty());
}
} // namespace
