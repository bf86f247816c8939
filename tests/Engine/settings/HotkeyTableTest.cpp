// The hot-key table: its rows and command ids, the profile slots, the XML
// form of keys and slots, and the live table's accessors.
#include "settings/HotkeyProfileLookup.h"
#include "settings/HotkeyTable.h"
#include "settings/HotkeyTableInstance.h"

#include "commands/CommandIds.h"
#include "xml/AdvXMLParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using HotkeyTable::HotkeyTableInstance;

namespace
{
const char* const hotkeyTableDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::unique_ptr<HotkeyTableInstance> newTable()
{
    return std::make_unique<HotkeyTableInstance>();
}

// Returns the whole saved text, declaration included, so comparisons also cover the order of rows
// and the indentation.
std::string written(const HotkeyTableInstance& table)
{
    std::string text;
    table.saveToString(text);
    return text;
}

// The portable form makes the key texts mean the same under any platform or interface language,
// which the comparisons with written XML rely on.
QKeySequence hotkeyTableKey(const char* portableText)
{
    return QKeySequence::fromString(QString::fromLatin1(portableText), QKeySequence::PortableText);
}

std::string slotName(int slot)
{
    // Two digits with a leading zero, so 3 gives "Profile 03". The longest int needs 11
    // characters, which with the 8 in front and the closing zero stays well below 32.
    char name[32];
    std::snprintf(name, sizeof name, "Profile %02d", slot);
    return name;
}

// A profile list holding exactly the given names.
class FakeProfileList : public HotkeyProfileLookup
{
public:
    // Creating the object is enough to make it the current list; there is no separate step. In the
    // initialiser, the inner names is the parameter, not the member.
    explicit FakeProfileList(std::set<std::string> names)
        : names(std::move(names))
    {
        // Keeps whatever list was registered before, which may be none, for the destructor to put
        // back.
        previous = HotkeyProfileLookup::setCurrent(this);
    }
    // Restores the former list, so nested lists must go in reverse order of creation, as local
    // objects do. Without this the global pointer would refer to a destroyed object.
    ~FakeProfileList() override { HotkeyProfileLookup::setCurrent(previous); }

    SettingsSchema* findProfile(const std::string& profileName) const override
    {
        // Any non-null address stands for "exists"; the table never
        // dereferences it.
        return names.count(profileName) ? reinterpret_cast<SettingsSchema*>(const_cast<FakeProfileList*>(this))
                                        : nullptr;
    }

    // Open to the tests, so that one can delete a profile while the list stays registered.
    std::set<std::string> names;
    // Not owned; it is only handed back to setCurrent.
    const HotkeyProfileLookup* previous = nullptr;
};
} // namespace

TEST(HotkeyTableRows, NamesCommandsAndGroupsFollowTheTable)
{
    auto table = newTable();
    struct Row
    {
        int row;
        const char* name;
        int command;
        bool group;
    };
    // Group headings, the first and last row of groups, the four rows
    // without a command, and the profile slots.
    const Row rows[] = {
        {0, "File", CommandIdCount, true},
        {1, "New", ID_FILE_NEW, false},
        {2, "Open", ID_FILE_OPEN, false},
        {13, "Exit", ID_APP_EXIT, false},
        {14, "Edit", CommandIdCount, true},
        {35, "Generate sound", ID_EDIT_GENERATESOUND, false},
        {50, "Waveform Time Scale", CommandIdCount, false},
        {58, "Full Screen", ID_VIEW_FULLSCREEN, false},
        {92, "Activate Marker 10", ID_MARKER_ACTIVATEMARKER10, false},
        {107, "Loop playback", CommandIdCount, false},
        {111, "ProfileManager", ID_TOOLS_MANAGEPROFILES, false},
        {128, "Rovarezi Sliders", CommandIdCount, true},
        {145, "Vertical Scale", CommandIdCount, false},
        {146, "Horizontal Scale", CommandIdCount, false},
        {175, "Scroll EGG Audio Right", ID_QN_SCROLL_EGGAUDIO_RIGHT, false},
        {185, "Save Copy As Mp3", ID_SAVE_COPY_AS_MP3, false},
        {186, "Profiles", CommandIdCount, true},
        {187, "SelectProfile00", ID_PROFILES_PROFILE00, false},
        {200, "SelectProfile13", ID_PROFILES_PROFILE00 + 13, false},
        {229, "SelectProfile42", ID_PROFILES_PROFILE42, false},
    };
    // Checks each row in both directions, index to name and name to index, because files refer to
    // rows by name while the code uses the index. Name ids follow the index too: row 2 has 299 + 2
    // = 301.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.row);
        EXPECT_STREQ(HotkeyTableInstance::rowName(row.row), row.name);
        EXPECT_EQ(HotkeyTableInstance::rowOfName(row.name), row.row);
        EXPECT_EQ(table->commandIds[row.row], row.command);
        EXPECT_EQ(table->isGroup[row.row], row.group);
        EXPECT_EQ(table->nameIds[row.row], 299 + row.row);
    }

    int groups = 0;
    int withoutCommand = 0;
    std::set<std::string> names;
    std::set<int> commands;
    for (int row = 0; row < HotkeyTableInstance::rowCount; ++row) {
        groups += table->isGroup[row];
        // CommandIdCount means "no command" for headings and for a few ordinary rows alike, so
        // only isGroup tells the two apart.
        if (!table->isGroup[row] && table->commandIds[row] == CommandIdCount) {
            ++withoutCommand;
        } else if (!table->isGroup[row]) {
            // insert reports false when the id is already in the set, which would mean two rows
            // start the same command.
            EXPECT_TRUE(commands.insert(table->commandIds[row]).second) << "row " << row << " repeats a command";
        }
        names.insert(HotkeyTableInstance::rowName(row));
        EXPECT_FALSE(table->slotUsed[row]);
        EXPECT_EQ(table->firstFreeKeyIndex(row), 0);
    }
    // With 4 rows lacking a command, 230 - 15 - 4 leaves 211 rows that each have a command id of
    // their own.
    EXPECT_EQ(groups, 15);
    EXPECT_EQ(withoutCommand, 4);
    EXPECT_EQ(names.size(), 230u) << "row names must be unique, files find rows by them";
    // The last row is 229. An index outside the table gives null, so a caller that does not check
    // the range must not use the result as text.
    EXPECT_EQ(HotkeyTableInstance::rowName(230), nullptr);
    EXPECT_EQ(HotkeyTableInstance::rowName(-1), nullptr);
    EXPECT_EQ(HotkeyTableInstance::rowOfName("open"), -1) << "names are case-sensitive";
}

TEST(HotkeyTableSlots, AssignReleaseAndReuseTheLowestFreeSlot)
{
    auto table = newTable();
    table->assignProfileSlot("A");
    table->assignProfileSlot("B");
    // Assigning a name that already has a slot changes nothing: A stays in 187, and the table
    // still counts two slots.
    table->assignProfileSlot("A");
    EXPECT_EQ(table->profileSlotOf("A"), 187);
    EXPECT_EQ(table->profileSlotOf("B"), 188);
    // 231 is the answer for a profile without a slot. It lies beyond the last row, 229, so it must
    // be ruled out before the result is used as a row index.
    EXPECT_EQ(table->profileSlotOf("C"), 231);
    EXPECT_EQ(table->profileSlots.size(), 2u);
    EXPECT_EQ(table->getProfileNameForSlot(188), "B");
    EXPECT_EQ(table->getProfileNameForSlot(189), "");

    // The key is stored on the row, not with the profile, which is what the check after reusing
    // the slot depends on.
    table->setKey(187, 0, hotkeyTableKey("Ctrl+1"));
    table->releaseProfileSlot("A");
    EXPECT_FALSE(table->slotUsed[187]);
    EXPECT_EQ(table->profileSlotOf("A"), 231);
    EXPECT_EQ(table->getProfileNameForSlot(187), "");
    // Row 187 is free again and 189 has not been used yet; the lowest free one is taken.
    table->assignProfileSlot("C");
    EXPECT_EQ(table->profileSlotOf("C"), 187);
    EXPECT_EQ(table->keyAt(187, 0), hotkeyTableKey("Ctrl+1")) << "a reused slot keeps the keys of its former profile";

    table->releaseProfileSlot("nobody");
    // The two are B in 188 and C in 187. Releasing an unknown name leaves them alone.
    EXPECT_EQ(table->profileSlots.size(), 2u);

    // Slots run from row 187 to row 229, which makes 43. The 44th name, number 43, gets none and
    // is dropped without an error, so callers have to ask profileSlotOf to find out.
    auto full = newTable();
    for (int slot = 0; slot < 44; ++slot)
        full->assignProfileSlot(slotName(slot));
    EXPECT_EQ(full->profileSlots.size(), 43u);
    EXPECT_EQ(full->profileSlotOf(slotName(42)), 229);
    EXPECT_EQ(full->profileSlotOf(slotName(43)), 231);
}

TEST(HotkeyTableSlots, ProfileForSlotNeedsTheProfileList)
{
    auto table = newTable();
    table->assignProfileSlot("Singing");
    // The checks need a start without any registered list, so a list left over from another test
    // ends this one here.
    ASSERT_EQ(HotkeyProfileLookup::current(), nullptr);
    EXPECT_EQ(table->getProfileForSlot(187), nullptr) << "no list, no profile";
    FakeProfileList list({"Singing"});
    // Compared with null only, since the fake list hands out an address that is no real profile.
    EXPECT_NE(table->getProfileForSlot(187), nullptr);
    EXPECT_EQ(table->getProfileForSlot(188), nullptr) << "unbound slot";
    // The slot still holds the name "Singing", but the profile is looked up anew at each call, so
    // the answer turns to null at once.
    list.names.clear();
    EXPECT_EQ(table->getProfileForSlot(187), nullptr) << "deleted profile";
}

TEST(HotkeyTableKeys, FreePlacesAndRemovingAKeyEverywhere)
{
    auto table = newTable();
    // Each row has ten places for keys, 0 to 9, and the same key may be set in several of them.
    for (int index = 0; index < 10; ++index)
        table->setKey(5, index, hotkeyTableKey("F5"));
    // -1 stands for a full row and, in the next check, for a row outside the table, so a caller
    // cannot tell the two apart by the result.
    EXPECT_EQ(table->firstFreeKeyIndex(5), -1);
    EXPECT_EQ(table->firstFreeKeyIndex(230), -1);
    table->setKey(2, 0, hotkeyTableKey("Ctrl+O"));
    table->setKey(2, 1, hotkeyTableKey("F3"));
    table->setKey(40, 4, hotkeyTableKey("F3"));
    // Place 9 in a profile slot row: removal must reach the last place and the slot rows, not only
    // the ordinary commands.
    table->setKey(200, 9, hotkeyTableKey("F3"));
    table->removeKeyEverywhere(hotkeyTableKey("F3"));
    EXPECT_TRUE(table->keyAt(2, 1).isEmpty());
    EXPECT_TRUE(table->keyAt(40, 4).isEmpty());
    EXPECT_TRUE(table->keyAt(200, 9).isEmpty());
    EXPECT_EQ(table->keyAt(2, 0), hotkeyTableKey("Ctrl+O"));
    // Place 1 held F3 and is empty again, while Ctrl+O in place 0 was not touched.
    EXPECT_EQ(table->firstFreeKeyIndex(2), 1);
    // An empty key equals every unused place, so this call matches nearly the whole table and must
    // still leave those places free.
    table->removeKeyEverywhere(QKeySequence());
    EXPECT_EQ(table->firstFreeKeyIndex(40), 0) << "removing the empty key must not count as setting one";

    // Gives clear a bound slot to undo, so that the lists in both directions and the used mark are
    // all seen to be emptied.
    table->assignProfileSlot("P");
    table->clear();
    EXPECT_TRUE(table->keyAt(2, 0).isEmpty());
    EXPECT_TRUE(table->profileSlots.empty());
    EXPECT_TRUE(table->slotProfiles.empty());
    EXPECT_FALSE(table->slotUsed[187]);
    EXPECT_EQ(table->commandIds[2], ID_FILE_OPEN) << "clear keeps the row definitions";
}

TEST(HotkeyTableXml, WritesOnlyRowsWithKeysAndCountsTheValueAttributes)
{
    auto table = newTable();
    table->setKey(2, 0, hotkeyTableKey("Ctrl+O"));
    EXPECT_EQ(written(*table), std::string(hotkeyTableDeclaration) +
                                   "<HotkeyTable2>\n"
                                   "  <Hotkey name=\"Open\" value=\"Ctrl+O\"/>\n"
                                   "</HotkeyTable2>");

    auto spread = newTable();
    // Uses places 0, 3 and 5 of one row to show how attributes are numbered. Place 0 is written as
    // "value"; the other keys are counted from 1 whatever their place, so 3 becomes "value1" and 5
    // becomes "value2".
    spread->setKey(15, 0, hotkeyTableKey("Ctrl+Z"));
    spread->setKey(15, 3, hotkeyTableKey("Alt+Backspace"));
    // One key made of two strokes, Ctrl+Shift+Z and then U. It fills a single place and a single
    // attribute.
    spread->setKey(15, 5, hotkeyTableKey("Ctrl+Shift+Z, U"));
    // Place 0 stays empty, so the row has no "value", and its only key is written as "value1".
    spread->setKey(16, 2, hotkeyTableKey("Ctrl+Y"));
    spread->setKey(0, 0, hotkeyTableKey("F1")); // a group heading is never written
    const std::string text = written(*spread);
    EXPECT_EQ(text, std::string(hotkeyTableDeclaration) +
                        "<HotkeyTable2>\n"
                        "  <Hotkey name=\"Undo\" value=\"Ctrl+Z\" value1=\"Alt+Backspace\" value2=\"Ctrl+Shift+Z, U\"/>\n"
                        "  <Hotkey name=\"Redo\" value1=\"Ctrl+Y\"/>\n"
                        "</HotkeyTable2>");

    auto back = newTable();
    ASSERT_TRUE(back->loadFromString(text.c_str()));
    EXPECT_EQ(back->keyAt(15, 0), hotkeyTableKey("Ctrl+Z"));
    // This key was set in place 3 and comes back in place 1: gaps between places are lost when a
    // table is saved and read.
    EXPECT_EQ(back->keyAt(15, 1), hotkeyTableKey("Alt+Backspace"));
    EXPECT_EQ(back->keyAt(15, 2), hotkeyTableKey("Ctrl+Shift+Z, U"));
    EXPECT_TRUE(back->keyAt(15, 3).isEmpty());
    EXPECT_EQ(back->keyAt(16, 0), hotkeyTableKey("Ctrl+Y"));
    // Read keys close up from place 0, so the row now starts with "value".
    std::string compacted = text;
    // Replaces the 6 characters of "value1" in the Redo row, the only difference between the first
    // text and the one written after reading.
    compacted.replace(compacted.find("value1=\"Ctrl+Y\""), 6, "value");
    EXPECT_EQ(written(*back), compacted);
}

TEST(HotkeyTableXml, ReadingDropsWhatItCannotPlace)
{
    std::string eleven = "<HotkeyTable2><Hotkey name=\"Save\"";
    const char* const keys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11"};
    // Builds eleven attributes, "value" and "value1" to "value10", one more than a row has places
    // for.
    for (int i = 0; i < 11; ++i)
        eleven += " value" + (i ? std::to_string(i) : std::string()) + "=\"" + keys[i] + "\"";
    eleven += "/>"
              "<Hotkey name=\"File\" value=\"Ctrl+F\"/>"
              "<Hotkey name=\"No such row\" value=\"Ctrl+N\"/>"
              "<Hotkey value=\"Ctrl+U\"/>"
              "<Other name=\"Open\" value=\"Ctrl+O\"/>"
              "<Hotkey name=\"Close\" value=\"  \" value1=\"Ctrl+W\" value2=\"Ctrl+NoSuchKey\" value3=\" F4 \"/>"
              "</HotkeyTable2>";
    auto table = newTable();
    // Set on a row that the text does not mention, so only the clearing before reading can remove
    // it.
    table->setKey(100, 0, hotkeyTableKey("R"));
    ASSERT_TRUE(table->loadFromString(eleven.c_str()));
    EXPECT_TRUE(table->keyAt(100, 0).isEmpty()) << "reading starts from a cleared table";
    EXPECT_EQ(table->firstFreeKeyIndex(5), -1);
    // Keys are taken in order until the ten places are full; F10 sits in the last one and F11
    // finds none.
    EXPECT_EQ(table->keyAt(5, 9), hotkeyTableKey("F10")) << "the eleventh key is dropped";
    EXPECT_EQ(table->keyAt(0, 0), hotkeyTableKey("Ctrl+F")) << "a heading row takes its keys";
    // The key for Open stood in an element called Other, which is ignored even though its name
    // attribute matches a row.
    EXPECT_TRUE(table->keyAt(2, 0).isEmpty());
    // Traces the Close row: the blank "value" is skipped, so Ctrl+W from "value1" goes to place 0.
    // Ctrl+NoSuchKey is skipped too, and " F4 " loses its blanks and goes to place 1.
    EXPECT_EQ(table->keyAt(3, 0), hotkeyTableKey("Ctrl+W"));
    EXPECT_EQ(table->keyAt(3, 1), hotkeyTableKey("F4")) << "blank and unparsable texts take no place";
    EXPECT_TRUE(table->keyAt(3, 2).isEmpty());
    // The heading accepted Ctrl+F when reading but is left out when writing, so such a key is gone
    // after one save.
    EXPECT_EQ(written(*table).find("\"File\""), std::string::npos);
}

TEST(HotkeyTableXml, ProfileSlotsBindInDocumentOrderAndDeletedProfilesAreNotWritten)
{
    std::string text = "<HotkeyTable2>";
    for (int slot = 0; slot < 44; ++slot)
        text += "<Profile name=\"" + slotName(slot) + "\" value=\"Ctrl+Alt+" + std::to_string(slot % 10) + "\"/>";
    text += "</HotkeyTable2>";
    auto table = newTable();
    ASSERT_TRUE(table->loadFromString(text.c_str()));
    EXPECT_EQ(table->profileSlots.size(), 43u);
    EXPECT_EQ(table->profileSlotOf(slotName(0)), 187);
    EXPECT_EQ(table->profileSlotOf(slotName(42)), 229);
    // With all 43 slots taken, the 44th profile is left out and the load still succeeds.
    EXPECT_EQ(table->profileSlotOf(slotName(43)), 231);
    EXPECT_EQ(table->keyAt(229, 0), hotkeyTableKey("Ctrl+Alt+2"));

    auto small = newTable();
    small->assignProfileSlot("Kept");
    small->assignProfileSlot("Deleted");
    small->setKey(187, 0, hotkeyTableKey("Ctrl+1"));
    small->setKey(188, 0, hotkeyTableKey("Ctrl+2"));
    small->setKey(189, 0, hotkeyTableKey("Ctrl+3")); // keys on a slot nobody holds
    const std::string withoutList = std::string(hotkeyTableDeclaration) +
                                    "<HotkeyTable2>\n"
                                    "  <Profile name=\"Kept\" value=\"Ctrl+1\"/>\n"
                                    "  <Profile name=\"Deleted\" value=\"Ctrl+2\"/>\n"
                                    "</HotkeyTable2>";
    // Without a registered list nobody can say which profiles exist, so each bound slot is
    // written, Deleted included.
    EXPECT_EQ(written(*small), withoutList);
    {
        // The block limits the list to this one check. Deleted keeps its slot and its key in the
        // table; it is only left out of the text.
        FakeProfileList list({"Kept"});
        EXPECT_EQ(written(*small), std::string(hotkeyTableDeclaration) +
                                       "<HotkeyTable2>\n"
                                       "  <Profile name=\"Kept\" value=\"Ctrl+1\"/>\n"
                                       "</HotkeyTable2>");
    }
}

TEST(HotkeyLiveTable, AccessorsAnswerForAnyRow)
{
    // One table shared by the whole process, so both calls must give the same address and other
    // tests see what is changed here.
    HotkeyTableInstance& live = HotkeyTable::instance();
    EXPECT_EQ(&live, &HotkeyTable::instance());
    // Taken before clear, and put back in the last line of the test. The checks in between are all
    // EXPECT, which do not leave the function, so the last line is reached after a failed check
    // too.
    const HotkeyTableInstance saved = live;
    live.clear();
    live.setKey(2, 0, hotkeyTableKey("Ctrl+O"));
    EXPECT_EQ(HotkeyTable::getFirstKey(2), hotkeyTableKey("Ctrl+O"));
    EXPECT_FALSE(HotkeyTable::getFirstKeyText(2).empty());
    // A row outside the table gives an empty key instead of reading past the array; getNameId
    // answers -1 and isGroup false in the same case.
    EXPECT_TRUE(HotkeyTable::getFirstKey(230).isEmpty());
    EXPECT_TRUE(HotkeyTable::getFirstKey(-1).isEmpty());
    EXPECT_EQ(HotkeyTable::getFirstKeyText(1), "");
    EXPECT_EQ(HotkeyTable::getNameId(2), 301);
    EXPECT_EQ(HotkeyTable::getNameId(230), -1);
    EXPECT_TRUE(HotkeyTable::isGroup(0));
    EXPECT_FALSE(HotkeyTable::isGroup(1));
    EXPECT_FALSE(HotkeyTable::isGroup(1000));

    HotkeyTableInstance copy;
    copy.assignProfileSlot("P");
    // Place 2 rather than 0, because assigning tables, unlike saving and reading, keeps each key
    // in its place.
    copy.setKey(187, 2, hotkeyTableKey("Ctrl+P"));
    live = copy;
    EXPECT_EQ(live.profileSlotOf("P"), 187);
    EXPECT_TRUE(live.slotUsed[187]);
    EXPECT_EQ(live.keyAt(187, 2), hotkeyTableKey("Ctrl+P"));
    // Assignment replaces the whole table: Ctrl+O was set on the live table alone and does not
    // survive it.
    EXPECT_TRUE(live.keyAt(2, 0).isEmpty());
    live = saved;
}
