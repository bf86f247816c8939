// The toolbar profile list, the profile manager dialog and the opening of
// profile files, driven through their widgets and slots with a recording
// prompter and fake application services: commit on OK and discard on
// Cancel, the delete question, shortcut slots taken only when a key is given
// and freed for deleted and renamed profiles, built-in profiles never
// overwritten, failed saves never followed by "Success", truthful import
// messages, and the question before a profile replaces all user settings.
#include "profiles/ProfileDialogServices.h"
#include "profiles/ProfileImportExport.h"
#include "profiles/ProfileList.h"
#include "profiles/ProfileManagerDlg.h"
#include "RecordingPrompter.h"

#include "settings/HotkeySchema.h"
#include "settings/HotkeyTableInstance.h"

#include <QComboBox>
#include <QFile>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>

namespace
{
using Table = HotkeyTable::HotkeyTableInstance;

// Holds real managers and a real shortcut table and hands them out by reference, so a change the
// dialog makes to live data shows up here directly. Applying, storing, saving the settings file
// and the notices are replaced by counters, lists and failure switches that the tests read and
// set.
class FakeServices : public ProfileDialogServices
{
public:
    FakeServices()
    {
        // A scheme called "Standard" exists from the start, because the tests dereference
        // hotkeys.current without a check and expect numbered copies such as "Standard1" to be
        // derived from this name.
        std::string name = "Standard";
        hotkeys.saveAs(name, HotkeySchema(), false);
    }
    SettingsSchemaManager& profiles() override { return live; }
    Table& liveHotkeys() override { return table; }
    HotkeySchemaManager& hotkeySchemeCollection() override { return hotkeys; }
    void applyProfile(const SettingsSchema& profile) override
    {
        // The throw comes before anything is recorded, so a failed apply leaves the list of
        // applied profiles unchanged.
        if (failApply)
            throw std::runtime_error("apply failed");
        // Tags are recorded rather than names, which is why the tests compare this list with
        // values such as "{all}".
        applied.push_back(profile.tag);
        // The check is needed because calling an empty std::function throws
        // std::bad_function_call, and most tests set no hook.
        if (onApply)
            onApply();
    }
    void saveSettingsToProfile(SettingsSchema& profile) override
    {
        // Fails before the profile is touched, as a store that breaks off at once would; the
        // stores counter then stays as it was.
        if (failStore)
            throw std::runtime_error("disk full");
        // One text per content bit, 0 to 15. Only index 1 gets a text, so after a write the row of
        // bit 1 ("Time Zoom") can be told from the others by its ending ": 2 s".
        profile.contentDescription.assign(16, std::string());
        profile.contentDescription[1] = "2 s";
        profile.tag = "{stored}";
        ++stores;
    }
    bool saveUserSettings(QString& error) override
    {
        // Counted before the outcome is decided, so fileSaves is the number of attempts, failed
        // ones included. A count of 0 therefore proves that saving the file was not even tried.
        ++fileSaves;
        if (failFile)
            error = "read-only disk";
        // Failure is reported through the return value, with the reason in the error text; unlike
        // the two methods above, nothing is thrown.
        return !failFile;
    }
    void openHelpTopic(const QString& topic) override { helpTopics << topic; }
    void applyHotkeys() override { ++hotkeyApplies; }
    void notifyOptionsChanged() override { ++optionNotices; }
    bool showExportedFilesInExplorer() const override { return false; }

    // The committed profiles. The dialog edits its own copy, dialog.manager, so comparing the two
    // shows whether a change has been committed yet.
    SettingsSchemaManager live;
    // The shortcut table in use. A key given in the dialog lands here at once, before OK, so
    // Cancel has to restore it.
    Table table;
    HotkeySchemaManager hotkeys;
    std::vector<std::string> applied;
    std::function<void()> onApply; // what applying changes besides
    QStringList helpTopics;
    // The switches are read on each call, so a test can turn a failure on or off while the dialog
    // is open.
    bool failApply = false;
    bool failStore = false;
    bool failFile = false;
    int stores = 0;
    int fileSaves = 0;
    int hotkeyApplies = 0;
    int optionNotices = 0;
};

// The tag stays empty, so a test that depends on a profile's identity has to set one itself.
SettingsSchema profileWith(bool readOnly = false, bool isDefault = false, const std::string& description = {})
{
    SettingsSchema profile;
    profile.readOnly = readOnly;
    profile.isDefault = isDefault;
    profile.description = description;
    return profile;
}

void select(ProfileManagerDlg& dialog, const std::string& name)
{
    // The row is looked up by name because the list may hold rows that are not profiles. ASSERT_GE
    // needs a function returning void, and on failure it leaves only this helper; the calling test
    // goes on.
    const int row = dialog.rowOfScheme(name);
    ASSERT_GE(row, 0) << name;
    // Goes through the list widget, so the dialog reacts as it would to a user's choice instead of
    // having its state set behind its back.
    dialog.schemeList->setCurrentIndex(row);
}

std::vector<std::string> informTitles(const RecordingPrompter& prompter)
{
    // Keeps the titles in call order. Comparing the whole vector with {"Success"} thus also fails
    // when a second message was shown.
    std::vector<std::string> titles;
    for (const auto& call : prompter.callsOf("inform"))
        titles.push_back(call.title.toStdString());
    return titles;
}

std::string writeProfileFile(const QTemporaryDir& dir, const QString& file, const std::string& name,
                             const std::string& tag, std::int64_t included)
{
    SettingsSchema schema;
    // The fields are filled in first, since the next step copies them into schema.profile, and
    // that is the part written to disk. A field set after the copy would be missing from the file.
    schema.tag = tag;
    schema.included = included;
    schema.copyHeaderToProfile(name);
    const std::string path = dir.filePath(file).toStdString();
    schema.profile.saveToFile(path.c_str());
    return path;
}

class ProfileDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs before each test on a new fixture, so no test sees another's profiles. "Alpha" is
        // made current, which is what a dialog opened without a further selection starts from.
        services.live.schemes["Alpha"] = profileWith();
        services.live.schemes["Beta"] = profileWith();
        services.live.setCurrent("Alpha");
    }

    // The dialogs keep references to these two objects. They are created inside the test bodies
    // and so are destroyed before the fixture's members.
    FakeServices services;
    RecordingPrompter prompter;
};
} // namespace

TEST_F(ProfileDialogsTest, OkCommitsAndCancelDiscards)
{
    {
        ProfileManagerDlg dialog(nullptr, services, prompter);
        // The answer has to be queued before the click, because the name is asked for while
        // click() is still running. The blanks and the tab around "Fresh" are there to show the
        // trimming.
        prompter.names.push_back(RecordingPrompter::answer("  Fresh \t", SchemeNameAnswer::Copy, "About it"));
        dialog.createSchemeButton->click();
        ASSERT_EQ(prompter.requests.back().title, "Create New Profile");
        EXPECT_EQ(prompter.requests.back().name, "New profile");
        EXPECT_EQ(dialog.manager.currentName, "Fresh") << "a typed name is trimmed";
        EXPECT_EQ(dialog.m_profileName->text(), "Fresh");
        dialog.reject();
    }
    EXPECT_EQ(services.live.find("Fresh"), nullptr) << "Cancel must discard the dialog's changes";
    // No key was given in this dialog, so Cancel has nothing to give back and the main window is
    // not asked to take the shortcuts again.
    EXPECT_EQ(services.hotkeyApplies, 0);

    {
        ProfileManagerDlg dialog(nullptr, services, prompter);
        prompter.names.push_back(RecordingPrompter::answer("Fresh", SchemeNameAnswer::Copy, "About it"));
        dialog.createSchemeButton->click();
        dialog.accept();
    }
    ASSERT_NE(services.live.find("Fresh"), nullptr);
    EXPECT_EQ(services.live.find("Fresh")->description, "About it");
    // OK passes on the shortcuts and the changed options once each, although only a profile was
    // added and no key was touched.
    EXPECT_EQ(services.hotkeyApplies, 1);
    EXPECT_EQ(services.optionNotices, 1);
}

TEST_F(ProfileDialogsTest, DeleteAsksFirstAndFreesTheSlotOnCommit)
{
    services.table.assignProfileSlot("Alpha");
    // The slot is a row of the shortcut table, so profileSlotOf supplies the row that setKey
    // needs. Assigning the slot has to come first, or there would be no row to put the key in.
    services.table.setKey(services.table.profileSlotOf("Alpha"), 0, QKeySequence("Ctrl+1"));
    ProfileManagerDlg dialog(nullptr, services, prompter);
    select(dialog, "Alpha");

    prompter.yesNo.push_back(false);
    dialog.deleteSchemeButton->click();
    ASSERT_EQ(prompter.callsOf("ask").size(), 1u);
    EXPECT_NE(dialog.manager.find("Alpha"), nullptr) << "answered no";

    prompter.yesNo.push_back(true);
    dialog.deleteSchemeButton->click();
    EXPECT_EQ(dialog.manager.find("Alpha"), nullptr);
    // Deleting the current profile must not leave the dialog without one: of "Alpha" and "Beta",
    // the remaining "Beta" becomes current.
    EXPECT_EQ(dialog.manager.currentName, "Beta");
    // The profile is gone from the dialog's copy but still exists in the live collection, so its
    // slot must stay usable until OK.
    EXPECT_NE(services.table.profileSlotOf("Alpha"), Table::noProfileSlot) << "nothing live before the commit";
    dialog.accept();
    EXPECT_EQ(services.live.find("Alpha"), nullptr);
    EXPECT_EQ(services.table.profileSlotOf("Alpha"), Table::noProfileSlot);
    EXPECT_EQ(services.hotkeys.current->table.profileSlotOf("Alpha"), Table::noProfileSlot)
        << "the freed slot reaches the keyboard-shortcut scheme";
}

TEST_F(ProfileDialogsTest, ShowingBindsNothingAndAKeyTakesASlot)
{
    ProfileManagerDlg dialog(nullptr, services, prompter);
    // "Alpha" is already current, so "Beta" is chosen in between to make the dialog show both. A
    // slot taken merely by showing a profile would turn up in the two checks below.
    select(dialog, "Beta");
    select(dialog, "Alpha");
    EXPECT_EQ(services.table.profileSlotOf("Alpha"), Table::noProfileSlot);
    EXPECT_EQ(services.table.profileSlotOf("Beta"), Table::noProfileSlot);
    EXPECT_TRUE(dialog.m_hotkey->keySequence().isEmpty());

    // A key used by a command moves to the profile.
    services.table.setKey(3, 0, QKeySequence("Ctrl+7"));
    // Filling the field and then calling the slot stands for typing a key. The slot reads the
    // field and binds the key to the selected profile, here "Alpha".
    dialog.m_hotkey->setKeySequence(QKeySequence("Ctrl+7"));
    dialog.OnHotkeyChanged();
    const int slot = services.table.profileSlotOf("Alpha");
    ASSERT_NE(slot, Table::noProfileSlot);
    EXPECT_EQ(services.table.keyAt(slot, 0), QKeySequence("Ctrl+7"));
    // A key belongs to one row at a time. Giving Ctrl+7 to the profile therefore empties row 3, or
    // one key press would stand for two actions.
    EXPECT_TRUE(services.table.keyAt(3, 0).isEmpty());
    EXPECT_EQ(services.hotkeys.current->table.keyAt(slot, 0), QKeySequence("Ctrl+7"));

    // Clearing keeps other rows; a read-only shortcut scheme is kept and a
    // numbered copy takes the change.
    services.hotkeys.current->readOnly = true;
    dialog.m_clearKeyButton->click();
    // The live table loses the key at once. The current scheme is read-only, so the change goes
    // into the new copy "Standard1", which becomes current, while "Standard" still holds Ctrl+7.
    EXPECT_TRUE(services.table.keyAt(slot, 0).isEmpty());
    EXPECT_EQ(services.hotkeys.currentName, "Standard1");
    EXPECT_EQ(services.hotkeys.find("Standard")->table.keyAt(slot, 0), QKeySequence("Ctrl+7"));
}

TEST_F(ProfileDialogsTest, RenameFreesTheOldNamesSlot)
{
    // The slot is assigned without a key. This is enough to show that the slot goes with the old
    // name, whether or not a key sits in it.
    services.table.assignProfileSlot("Alpha");
    ProfileManagerDlg dialog(nullptr, services, prompter);
    select(dialog, "Alpha");
    // The save button serves both copying and renaming; the answer's second value decides which.
    // The trailing blank in "Gamma " must be trimmed as for a new profile.
    prompter.names.push_back(RecordingPrompter::answer("Gamma ", SchemeNameAnswer::Rename));
    dialog.saveSchemeButton->click();
    EXPECT_EQ(dialog.manager.currentName, "Gamma");
    dialog.accept();
    EXPECT_EQ(services.table.profileSlotOf("Alpha"), Table::noProfileSlot);
    // The slot is freed and not carried over: after a rename neither name has one until a key is
    // given again.
    EXPECT_EQ(services.table.profileSlotOf("Gamma"), Table::noProfileSlot);
    EXPECT_NE(services.live.find("Gamma"), nullptr);
}

TEST_F(ProfileDialogsTest, WritingIntoABuiltInProfileStoresANumberedCopy)
{
    // The second flag, isDefault, marks the profile as built-in; readOnly stays false, so the copy
    // must come from isDefault alone.
    services.live.schemes["Studio"] = profileWith(false, true);
    ProfileManagerDlg dialog(nullptr, services, prompter);
    select(dialog, "Studio");
    // Clearing the ticks first gives a known start. Ticking row 0, which stands for bit 1, then
    // makes the mask 1 << 1 = 2, the value expected in the copy.
    dialog.OnBnClickedSelectNone();
    dialog.m_properties->item(0)->setCheckState(Qt::Checked); // "Time Zoom", bit 1
    dialog.m_writeSettingsToProfileButton->click();

    // The copy is looked up in the live collection while the dialog is still open: writing
    // settings into a profile is not held back until OK.
    ASSERT_NE(services.live.find("Studio1"), nullptr);
    EXPECT_EQ(services.live.find("Studio1")->included, 2);
    EXPECT_FALSE(services.live.find("Studio1")->isDefault);
    EXPECT_TRUE(services.live.find("Studio")->isDefault);
    // The tick was made while "Studio" was selected, yet the mask goes to the copy and the
    // built-in profile keeps its 0.
    EXPECT_EQ(services.live.find("Studio")->included, 0);
    EXPECT_EQ(dialog.manager.currentName, "Studio1");
    EXPECT_EQ(services.fileSaves, 1);
    EXPECT_EQ(informTitles(prompter), std::vector<std::string>{"Success"});
    EXPECT_TRUE(dialog.m_properties->item(0)->text().endsWith(": 2 s")) << dialog.m_properties->item(0)->text().toStdString();
}

TEST_F(ProfileDialogsTest, AFailedSaveIsReportedWithoutSuccess)
{
    ProfileManagerDlg dialog(nullptr, services, prompter);
    select(dialog, "Beta");
    services.failStore = true;
    dialog.m_writeSettingsToProfileButton->click();
    EXPECT_EQ(prompter.callsOf("warn").size(), 1u);
    EXPECT_TRUE(informTitles(prompter).empty());
    // The store threw, so the profile holds nothing new and writing the settings file must not be
    // attempted.
    EXPECT_EQ(services.fileSaves, 0);

    // Now the store works and the file save fails, which is the later of the two steps. The reason
    // given by the service has to reach the user's message.
    services.failStore = false;
    services.failFile = true;
    dialog.m_writeSettingsToProfileButton->click();
    ASSERT_EQ(prompter.callsOf("warn").size(), 2u);
    EXPECT_TRUE(prompter.callsOf("warn")[1].text.contains("read-only disk"));
    EXPECT_TRUE(informTitles(prompter).empty()) << "a failed settings file must not be followed by Success";

    // Applying reports its failure by an exception. The dialog must catch it and turn it into the
    // third warning, or it would leave the click handler.
    services.failApply = true;
    dialog.m_activateProfileButton->click();
    EXPECT_EQ(prompter.callsOf("warn").size(), 3u);
    EXPECT_TRUE(informTitles(prompter).empty());
}

TEST_F(ProfileDialogsTest, ImportMessagesSayWhatHappened)
{
    QTemporaryDir dir;
    const std::string file = writeProfileFile(dir, "warm.svpr", "Warm", "{warm}", 2);
    const QString empty = dir.filePath("empty.svpr");
    // Opening for writing creates a file of zero bytes, and the temporary QFile closes it at the
    // end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);

    ProfileManagerDlg dialog(nullptr, services, prompter);
    // One answer per click: a new profile, the same file again, an empty file, and an empty path,
    // which stands for a cancelled file dialog.
    prompter.files = {QString::fromStdString(file), QString::fromStdString(file), empty, QString()};
    dialog.m_importFromFileButton->click();
    EXPECT_EQ(prompter.callsOf("open").back().title, "Import File");
    EXPECT_EQ(dialog.manager.currentName, "Warm");
    EXPECT_TRUE(dialog.manager.current->readOnly);
    EXPECT_FALSE(dialog.m_categoryCtrl->isEnabled()) << "an imported profile is read-only";
    // The second import meets the tag "{warm}" already in the collection, so it reports the
    // present profile and adds no other.
    dialog.m_importFromFileButton->click();
    dialog.m_importFromFileButton->click();
    dialog.m_importFromFileButton->click(); // cancelled: nothing

    const auto informs = prompter.callsOf("inform");
    ASSERT_EQ(informs.size(), 2u);
    EXPECT_EQ(informs[0].title, "Success");
    EXPECT_EQ(informs[1].title, "Profile already present");
    ASSERT_EQ(prompter.callsOf("warn").size(), 1u);
    EXPECT_TRUE(prompter.callsOf("warn")[0].text.contains("is empty"));
    // "Alpha", "Beta" and one "Warm": neither the repeated import nor the empty file left an entry
    // behind.
    EXPECT_EQ(dialog.manager.schemes.size(), 3u);
}

TEST_F(ProfileDialogsTest, OpeningAProfileFileAsksBeforeReplacingAllSettings)
{
    QTemporaryDir dir;
    // The mask has only bit 6 set, and that makes the import ask. Compare the mask 3 further down,
    // bits 0 and 1, which brings no question.
    const std::string all = writeProfileFile(dir, "all.svpr", "Everything", "{all}", 1 << 6);
    prompter.yesNo.push_back(false);
    // The result is true although the answer was no: it tells whether the file was imported, not
    // whether the profile was applied.
    EXPECT_TRUE(importAndApplyProfile(all.c_str(), true, services, prompter));
    EXPECT_EQ(prompter.callsOf("ask").size(), 1u);
    EXPECT_TRUE(services.applied.empty());
    EXPECT_NE(services.live.find("Everything"), nullptr) << "the profile is imported all the same";
    EXPECT_TRUE(prompter.callsOf("inform").empty());

    prompter.yesNo.push_back(true);
    // The profile is in the collection since the first call. Opening the file again must still ask
    // and apply, and not stop because the profile is known.
    EXPECT_TRUE(importAndApplyProfile(all.c_str(), true, services, prompter));
    EXPECT_EQ(services.applied, std::vector<std::string>{"{all}"});
    ASSERT_EQ(prompter.callsOf("inform").size(), 1u);
    EXPECT_EQ(prompter.callsOf("inform")[0].text, "The settings from the profile \"Everything\" were applied.");

    // A profile of some parts is applied without a question.
    const std::string some = writeProfileFile(dir, "some.svpr", "Some", "{some}", 3);
    EXPECT_TRUE(importAndApplyProfile(some.c_str(), true, services, prompter));
    // Still the two questions from before. No answer was queued for this file, so a third question
    // would show in the count.
    EXPECT_EQ(prompter.callsOf("ask").size(), 2u);
    EXPECT_EQ(services.applied.size(), 2u);

    // A file that cannot be read gives false and one warning, and the list of applied profiles
    // stays at two.
    EXPECT_FALSE(importAndApplyProfile(dir.filePath("missing.svpr").toUtf8().constData(), true, services, prompter));
    EXPECT_EQ(services.applied.size(), 2u);
    EXPECT_EQ(prompter.callsOf("warn").size(), 1u);
}

TEST_F(ProfileDialogsTest, ToolbarListRowsAndSelection)
{
    // The list shows a description up to its first tab or line break, so "First
    // line\tmore\nsecond" becomes "First line".
    services.live.schemes["Beta"].description = "First line\tmore\nsecond";
    // Cut at its leading break, this description is empty but still present. The row then holds an
    // empty text, whereas "Alpha", which has no description, holds an invalid value.
    services.live.schemes["Gamma"] = profileWith(false, false, "\nstarts with a break");
    QComboBox combo;
    ProfileList list(&combo, services.live);
    ASSERT_GE(combo.count(), 5);
    EXPECT_EQ(combo.itemText(0), "Settings Profiles");
    EXPECT_TRUE(combo.itemData(0, SchemeRowRoles::Heading).toBool());
    // Row 0 is the title and has no entry in rowNames, so rowNames[i] belongs to row i + 1 of the
    // combo box.
    EXPECT_EQ(list.rowNames.size(), static_cast<std::size_t>(combo.count() - 1));

    const int alpha = list.rowOfScheme("Alpha");
    const int beta = list.rowOfScheme("Beta");
    const int gamma = list.rowOfScheme("Gamma");
    EXPECT_FALSE(combo.itemData(alpha, SchemeRowRoles::Description).isValid());
    EXPECT_EQ(combo.itemData(beta, SchemeRowRoles::Description).toString(), "First line");
    EXPECT_TRUE(combo.itemData(gamma, SchemeRowRoles::Description).isValid());
    EXPECT_EQ(combo.itemData(gamma, SchemeRowRoles::Description).toString(), "");

    // Start values the calls are not expected to produce, so that it shows whether selectedProfile
    // wrote to them or left them alone.
    bool outOfRange = true;
    int row = -7;
    combo.setCurrentIndex(0);
    EXPECT_EQ(ProfileList::selectedProfile(list.rowNames, &combo, outOfRange, row, services.live), nullptr);
    EXPECT_EQ(row, -7) << "a heading leaves the row as it was";
    combo.setCurrentIndex(beta);
    EXPECT_EQ(ProfileList::selectedProfile(list.rowNames, &combo, outOfRange, row, services.live),
              services.live.find("Beta"));
    EXPECT_FALSE(outOfRange);
    EXPECT_EQ(row, beta);

    // Rows without a name role fall back to the row names; beyond them the
    // row is out of range.
    QComboBox plain;
    // These rows carry only text. Row 2 falls back to names[2 - 1], "Beta"; row 3 would need
    // names[2], which does not exist, so it gives null and sets outOfRange.
    plain.addItems({"title", "A", "B", "extra"});
    const std::vector<std::string> names{"Alpha", "Beta"};
    plain.setCurrentIndex(2);
    EXPECT_EQ(ProfileList::selectedProfile(names, &plain, outOfRange, row, services.live), services.live.find("Beta"));
    plain.setCurrentIndex(3);
    EXPECT_EQ(ProfileList::selectedProfile(names, &plain, outOfRange, row, services.live), nullptr);
    EXPECT_TRUE(outOfRange);

    // An empty collection: only the title row.
    QComboBox emptyCombo;
    SettingsSchemaManager none;
    ProfileList emptyList(&emptyCombo, none);
    EXPECT_EQ(emptyCombo.count(), 1);
    EXPECT_EQ(ProfileList::selectedProfile(emptyList.rowNames, &emptyCombo, outOfRange, row, none), nullptr);
}

TEST_F(ProfileDialogsTest, CategoryFieldAndContentRows)
{
    ProfileManagerDlg dialog(nullptr, services, prompter);
    select(dialog, "Alpha");
    // The rows are not in bit order: row 0 stands for bit 1 and row 12 for bit 15. Each of the
    // rows checked here keeps its bit number in Qt::UserRole, so code must read it there and not
    // use the row number.
    ASSERT_EQ(dialog.m_properties->count(), 13);
    EXPECT_EQ(dialog.m_properties->item(0)->data(Qt::UserRole).toInt(), 1);
    EXPECT_EQ(dialog.m_properties->item(12)->data(Qt::UserRole).toInt(), 15);
    // Ticking Time Zoom (bit 1) and Frequency Scale (bit 0) shows both in bit order.
    dialog.m_properties->item(0)->setCheckState(Qt::Checked);
    // Row 5 carries bit 0. With bit 1 from row 0 the mask is 1 + 2 = 3, and the automatic category
    // lists the parts by bit, not by row or by order of ticking.
    dialog.m_properties->item(5)->setCheckState(Qt::Checked);
    EXPECT_EQ(dialog.m_categoryCtrl->text(), "Frequency Scale+Time Zoom");
    EXPECT_EQ(dialog.getCheckedContentMask(), 3);
    // Typing the automatic category, or blanks, stores none.
    dialog.m_categoryCtrl->setText("  Frequency Scale+Time Zoom ");
    // Called directly because the field never gets the focus here. Storing the automatic text as a
    // category of its own would freeze it when the ticks change later.
    dialog.OnEnKillfocusCategory();
    EXPECT_TRUE(dialog.manager.current->category.empty());
    dialog.m_categoryCtrl->setText(" Voice ");
    dialog.OnEnKillfocusCategory();
    // The blanks are trimmed in the stored value only; the field keeps what was typed, as the
    // check after "All" shows.
    EXPECT_EQ(dialog.manager.current->category, "Voice");
    // "All" changes every tick but not the category field.
    dialog.OnBnClickedSelectall();
    // 0xFE9F has 13 bits set, one for each row: 0 to 4, 7 and 9 to 15. Bits 5, 6 and 8 have no
    // row, so "All" must not set them.
    EXPECT_EQ(dialog.getCheckedContentMask(), 0xFE9F);
    EXPECT_EQ(dialog.m_categoryCtrl->text(), " Voice ");

    dialog.helpButtonMac->click();
    EXPECT_EQ(services.helpTopics, QStringList{"main_profile-manager.html"});
}

TEST_F(ProfileDialogsTest, ExportWritesTheProfileOrReportsWhyNot)
{
    QTemporaryDir dir;
    // Set before the dialog is built, because the dialog takes its copy of the live profiles when
    // it is created.
    services.live.find("Alpha")->tag = "{alpha}";
    ProfileManagerDlg dialog(nullptr, services, prompter);
    select(dialog, "Alpha");

    // A missing folder is made; the file reads back as the same profile.
    const QString nested = dir.filePath("new/folder/alpha.svpr");
    prompter.files = {nested};
    dialog.m_exportToFileButton->click();
    EXPECT_EQ(prompter.callsOf("save").back().title, "Export File");
    ASSERT_TRUE(QFile::exists(nested));
    ASSERT_EQ(informTitles(prompter), std::vector<std::string>{"Success"});
    // Read into a separate collection, since in the dialog's own one the tag "{alpha}" is already
    // taken and the file would be reported as present.
    SettingsSchemaManager other;
    ASSERT_TRUE(importProfileFromFile(nested.toUtf8().constData(), other, false, prompter));
    EXPECT_EQ(other.currentName, "Alpha");
    EXPECT_EQ(other.current->tag, "{alpha}");

    // A folder that cannot be made: the error, no success.
    QFile blocker(dir.filePath("plainfile"));
    // A plain file now holds the name the export needs for a folder, so creating "plainfile/sub"
    // must fail on any platform.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    prompter.files = {dir.filePath("plainfile/sub/alpha.svpr")};
    dialog.m_exportToFileButton->click();
    EXPECT_EQ(prompter.callsOf("warn").size(), 1u);
    EXPECT_EQ(informTitles(prompter).size(), 1u) << "no second Success";

    // Cancelled: nothing.
    dialog.m_exportToFileButton->click();
    // The one queued path was used up by the click before, so this click gets none. The counts
    // stay at one warning and one success.
    EXPECT_EQ(prompter.callsOf("warn").size(), 1u);
    EXPECT_EQ(informTitles(prompter).size(), 1u);
}

// A key given in the dialog works at once; Cancel gives back the slot it
// bound, the key it took from a command, and the keyboard-shortcut schemes
// (also the numbered copy made of a read-only one). OK keeps them.
TEST_F(ProfileDialogsTest, CancelGivesBackTheShortcutSlotsBoundInTheDialog)
{
    services.table.setKey(3, 0, QKeySequence("Ctrl+7"));
    // The scheme starts with the same keys as the live table, so that after Cancel both can be
    // compared with one known state.
    services.hotkeys.current->table = services.table;
    // Being read-only, the scheme cannot take the new key. This forces the numbered copy, which
    // Cancel then has to remove as well.
    services.hotkeys.current->readOnly = true;
    {
        ProfileManagerDlg dialog(nullptr, services, prompter);
        select(dialog, "Alpha");
        dialog.m_hotkey->setKeySequence(QKeySequence("Ctrl+7"));
        dialog.OnHotkeyChanged();
        ASSERT_NE(services.table.profileSlotOf("Alpha"), Table::noProfileSlot) << "the key works at once";
        ASSERT_EQ(services.hotkeys.currentName, "Standard1");
        dialog.reject();
    }
    EXPECT_EQ(services.table.profileSlotOf("Alpha"), Table::noProfileSlot);
    EXPECT_EQ(services.table.keyAt(3, 0), QKeySequence("Ctrl+7")) << "the command has its key again";
    EXPECT_EQ(services.hotkeys.find("Standard1"), nullptr);
    EXPECT_EQ(services.hotkeys.currentName, "Standard");
    EXPECT_EQ(services.hotkeys.current->table.profileSlotOf("Alpha"), Table::noProfileSlot);
    EXPECT_EQ(services.hotkeyApplies, 1) << "the main window takes the given-back keys";

    {
        // The same steps start again from the restored state, this time ended with OK. "Standard1"
        // can be made anew because Cancel removed the first one.
        ProfileManagerDlg dialog(nullptr, services, prompter);
        select(dialog, "Alpha");
        dialog.m_hotkey->setKeySequence(QKeySequence("Ctrl+7"));
        dialog.OnHotkeyChanged();
        dialog.accept();
    }
    // Looked up again after OK, as the slot bound in the first dialog was given back and its
    // number no longer counts.
    const int slot = services.table.profileSlotOf("Alpha");
    ASSERT_NE(slot, Table::noProfileSlot);
    EXPECT_EQ(services.table.keyAt(slot, 0), QKeySequence("Ctrl+7"));
    EXPECT_NE(services.hotkeys.find("Standard1"), nullptr);
}

// New profiles, copies and copies of built-in profiles are profiles of their
// own: each gets a tag no other entry has, so importing the export of one of
// them finds that one and no other.
TEST_F(ProfileDialogsTest, NewProfilesAndCopiesHaveTagsOfTheirOwn)
{
    // "Alpha" and "Studio" get tags, while "Beta" keeps its empty one. That is why the loop below
    // lets "Beta", and no other entry, go without a tag.
    services.live.schemes["Alpha"].tag = "{alpha}";
    services.live.schemes["Studio"] = profileWith(false, true);
    services.live.schemes["Studio"].tag = "{studio}";
    ProfileManagerDlg dialog(nullptr, services, prompter);

    select(dialog, "Alpha");
    prompter.names.push_back(RecordingPrompter::answer("A copy", SchemeNameAnswer::Copy));
    dialog.saveSchemeButton->click();
    ASSERT_NE(dialog.manager.find("A copy"), nullptr);
    select(dialog, "Studio");
    prompter.names.push_back(RecordingPrompter::answer("Studio mine", SchemeNameAnswer::Copy));
    dialog.saveSchemeButton->click();
    ASSERT_NE(dialog.manager.find("Studio mine"), nullptr);
    prompter.names.push_back(RecordingPrompter::answer("Fresh", SchemeNameAnswer::Copy));
    dialog.createSchemeButton->click();
    ASSERT_NE(dialog.manager.find("Fresh"), nullptr);

    std::set<std::string> tags;
    for (const auto& entry : dialog.manager.schemes) {
        EXPECT_FALSE(entry.second.tag.empty() && entry.first != "Beta") << entry.first;
        if (!entry.second.tag.empty()) {
            // insert() returns false in its second part when the tag is already in the set, so two
            // profiles sharing a tag are found whatever their names are.
            EXPECT_TRUE(tags.insert(entry.second.tag).second) << entry.first << " shares its tag";
        }
    }
    EXPECT_EQ(dialog.manager.find("Alpha")->tag, "{alpha}");
    EXPECT_EQ(dialog.manager.find("Studio")->tag, "{studio}");

    QTemporaryDir dir;
    // The file carries Alpha's tag. Had "A copy" kept that tag, the import could have settled on
    // the copy instead of the original.
    const std::string file = writeProfileFile(dir, "alpha.svpr", "Alpha", "{alpha}", 2);
    prompter.files = {QString::fromStdString(file)};
    dialog.m_importFromFileButton->click();
    ASSERT_EQ(informTitles(prompter).back(), "Profile already present");
    // "Fresh" was current until now, so this also shows that an import of a present profile
    // selects it.
    EXPECT_EQ(dialog.manager.currentName, "Alpha") << "the copy is another profile";
}

// Applying a profile acts at once, its shortcuts too: a Cancel after a key
// given later goes back to the applied shortcuts, not to those before.
TEST_F(ProfileDialogsTest, CancelAfterApplyingKeepsTheAppliedShortcuts)
{
    // Plays a profile that brings its own shortcut: applying it puts Ctrl+8 on row 4 of the live
    // table, without the dialog having bound that key.
    services.onApply = [this] { services.table.setKey(4, 0, QKeySequence("Ctrl+8")); };
    {
        ProfileManagerDlg dialog(nullptr, services, prompter);
        select(dialog, "Alpha");
        // Applying moves the point Cancel goes back to. The state kept when the dialog opened has
        // no Ctrl+8, so restoring that one would undo part of the applied profile.
        dialog.m_activateProfileButton->click();
        ASSERT_EQ(services.applied.size(), 1u);
        dialog.m_hotkey->setKeySequence(QKeySequence("Ctrl+9"));
        dialog.OnHotkeyChanged();
        dialog.reject();
    }
    // Cancel takes back only what came after the apply, the slot bound for Ctrl+9; the key on row
    // 4 stays.
    EXPECT_EQ(services.table.profileSlotOf("Alpha"), Table::noProfileSlot);
    EXPECT_EQ(services.table.keyAt(4, 0), QKeySequence("Ctrl+8"));
}
