// The quick save-profile dialog, driven through its widgets and slots with a
// recording prompter and fake application services: the part rows and the
// proposed name, picking a profile, storing new and overwritten profiles,
// numbered copies instead of protected ones, failed stores that change
// nothing and never say "Success", trimmed names, and the advanced button.
#include "profiles/ProfileDialogServices.h"
#include "RecordingPrompter.h"
#include "profiles/SaveProfileDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace
{
// Builds a content mask from bit numbers: bits({1, 4}) is 2 + 16 = 18, and an empty list gives 0.
// The 1 is widened before the shift, so bits above 30 would not overflow an int.
std::int64_t bits(std::initializer_list<int> set)
{
    std::int64_t mask = 0;
    for (const int bit : set)
        mask |= std::int64_t(1) << bit;
    return mask;
}

// Stands in for the application behind the dialog. `live` plays the application's profile list,
// the counters and vectors note what the dialog asked for, and `failStore` and `failFile` make the
// two stages of a save fail separately. Since both flags are read at call time, a test can clear
// them while the dialog is open and try again.
class SaveProfileDialogFakeServices : public ProfileDialogServices
{
public:
    SettingsSchemaManager& profiles() override { return live; }
    void applyProfile(const SettingsSchema&) override { ++applies; }
    void saveSettingsToProfile(SettingsSchema& profile) override
    {
        // Thrown before the profile is touched and before the mask is noted, so `writtenMasks`
        // lists successful writes only.
        if (failStore)
            throw std::runtime_error("disk full");
        // Must come before the loop, which indexes descriptions 0 to 15 without a bounds check.
        profile.ensureSixteenDescriptions();
        for (int bit = 0; bit < 16; ++bit)
            profile.contentDescription[static_cast<std::size_t>(bit)] = profile.isIncluded(bit) ? "now" : "";
        // Marks a profile that went through this write. The fixture's profiles start with "{old}",
        // so the tag tells a rewritten profile from an untouched one.
        profile.tag = "{written}";
        writtenMasks.push_back(profile.included);
    }
    bool saveUserSettings(QString& error) override
    {
        // What the file would hold: the live list at the time of the write.
        namesAtFileSave.clear();
        for (const auto& entry : live.schemes)
            namesAtFileSave.push_back(entry.first);
        // Counted before the failure check, so `fileSaves` is the number of attempts and not of
        // successes.
        ++fileSaves;
        if (failFile)
            error = "read-only disk";
        return !failFile;
    }
    void openHelpTopic(const QString& topic) override { helpTopics << topic; }
    void applyHotkeys() override {}
    void notifyOptionsChanged() override { ++optionNotices; }
    bool showExportedFilesInExplorer() const override { return false; }

    SettingsSchemaManager live;
    std::vector<std::int64_t> writtenMasks;
    std::vector<std::string> namesAtFileSave;
    QStringList helpTopics;
    bool failStore = false;
    bool failFile = false;
    int applies = 0;
    int fileSaves = 0;
    int optionNotices = 0;
};

// Builds a profile with the given mask and flags, tagged "{old}". The descriptions are brought to
// sixteen entries so that the fixture can assign to them by bit number.
SettingsSchema saveProfileDialogProfileWith(std::int64_t mask, bool readOnly = false, bool isDefault = false,
                           const std::string& description = {})
{
    SettingsSchema profile;
    profile.included = mask;
    profile.readOnly = readOnly;
    profile.isDefault = isDefault;
    profile.description = description;
    profile.tag = "{old}";
    profile.ensureSixteenDescriptions();
    return profile;
}

// Lists profile names in the container's own order. Comparing two such lists shows added, removed
// or renamed entries, but not changed contents; the tests check those separately.
std::vector<std::string> names(const SettingsSchemaManager& list)
{
    std::vector<std::string> found;
    for (const auto& entry : list.schemes)
        found.push_back(entry.first);
    return found;
}

std::vector<std::string> titlesOf(const RecordingPrompter& prompter, const QString& kind)
{
    std::vector<std::string> titles;
    for (const auto& call : prompter.callsOf(kind))
        titles.push_back(call.title.toStdString());
    return titles;
}

QStringList rowTexts(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

// The content bits of the ticked rows.
std::int64_t tickedMask(const QListWidget& list)
{
    std::int64_t mask = 0;
    for (int row = 0; row < list.count(); ++row) {
        // The bit comes from the row's user data and not from its position, because the rows are
        // in display order: row 0 carries bit 1, row 1 carries bit 3.
        if (list.item(row)->checkState() == Qt::Checked)
            mask |= std::int64_t(1) << list.item(row)->data(Qt::UserRole).toInt();
    }
    return mask;
}

void setTicks(QListWidget& list, std::int64_t mask)
{
    for (int row = 0; row < list.count(); ++row) {
        const int bit = list.item(row)->data(Qt::UserRole).toInt();
        // Rows outside the mask are unticked too, so the earlier state doesn't matter. With mask
        // 18, bit 4 gives (18 >> 4) & 1 = 1 and is ticked, while bit 3 gives 2 & 1 = 0 and is
        // unticked. Mask bits that have no row are dropped silently.
        list.item(row)->setCheckState((mask >> bit) & 1 ? Qt::Checked : Qt::Unchecked);
    }
}

// What the user does when typing a name: text in the field, then leaving it.
void typeName(SaveProfileDialog& dialog, const QString& name)
{
    QLineEdit* field = dialog.schemeList->lineEdit();
    field->setText(name);
    // setText() doesn't emit editingFinished, which Qt sends on Return or when the field loses
    // focus, so the signal is raised by hand to run the dialog's handling of an entered name.
    emit field->editingFinished();
}

// What the user does when picking a row of the list.
void pick(SaveProfileDialog& dialog, const std::string& name)
{
    const int row = dialog.rowOfScheme(name);
    // A failed ASSERT leaves this helper only; the calling test goes on with whatever row was
    // current before.
    ASSERT_GE(row, 0) << name;
    dialog.schemeList->setCurrentIndex(row);
    // QComboBox emits activated for user choices and not for setCurrentIndex(), so it is raised by
    // hand after the index has been set, the order a real pick has.
    emit dialog.schemeList->activated(row);
}

void pressSave(SaveProfileDialog& dialog)
{
    // Clicks the real button, so the test covers the dialog's signal connections as well as its
    // save code.
    dialog.buttonBox->button(QDialogButtonBox::Save)->click();
}

// Gives each test four profiles: "Mine" is writable and current, "Locked" is read-only, "Standard"
// is built in, and "Ghost" is hidden. The profile counts expected below start from these four, the
// hidden one included.
class SaveProfileDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The two-line description lets the form test check that only "My view" is shown. Just
        // bits 1 and 4 get a summary, so exactly two rows carry text after their part name.
        SettingsSchema mine = saveProfileDialogProfileWith(bits({1, 4}), false, false, "My view\nwith details");
        mine.contentDescription[1] = "2.5 s";
        mine.contentDescription[4] = "Rainbow";
        mine.category = "Mine";
        services.live.schemes["Mine"] = mine;
        services.live.schemes["Locked"] = saveProfileDialogProfileWith(bits({0, 2}), true);
        services.live.schemes["Standard"] = saveProfileDialogProfileWith(bits({7, 9}), false, true);
        SettingsSchema hidden = saveProfileDialogProfileWith(bits({3}));
        hidden.category = "Secret";
        services.live.schemes["Ghost"] = hidden;
        services.live.setVisible("Ghost", false);
        services.live.setCurrent("Mine");
    }

    SaveProfileDialogFakeServices services;
    RecordingPrompter prompter;
};
} // namespace

TEST_F(SaveProfileDialogTest, FormShowsTheCurrentProfilesPartsAllTickedUnderAFreshName)
{
    // The dialog is a local that uses the fixture's services and prompter, so it is destroyed
    // before them.
    SaveProfileDialog dialog(nullptr, services, prompter);

    EXPECT_EQ(dialog.objectName(), "SaveProfileDialog");
    EXPECT_EQ(dialog.windowTitle(), "Save Profile");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(dialog.layout()->objectName(), "verticalLayout_2");
    EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_EQ(dialog.label->text(), "Profile Name:");
    EXPECT_TRUE(dialog.schemeList->isEditable());
    EXPECT_EQ(dialog.schemeList->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(dialog.schemeList->objectName(), "schemeList");
    EXPECT_EQ(dialog.schemeList->toolTip(),
              "Enter a new profile name, or select an existing profile to overwrite it.");
    EXPECT_EQ(dialog.groupBox->title(), "Profile Settings");
    EXPECT_EQ(dialog.label_6->text(), "Types of settings to store in this profile:");
    EXPECT_TRUE(dialog.label_6->wordWrap());
    EXPECT_EQ(dialog.m_advancedButton->text(), "Advanced Profile Settings...");
    EXPECT_EQ(dialog.m_advancedButton->toolTip(), "Edit and save a profile with a more advanced interface");
    EXPECT_EQ(dialog.frame->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(dialog.frame->palette().color(QPalette::Active, QPalette::Window), QColor(240, 240, 240));
    EXPECT_EQ(dialog.palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::white));
    ASSERT_EQ(dialog.buttonBox->buttons().size(), 1);
    QPushButton* save = dialog.buttonBox->button(QDialogButtonBox::Save);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), "Write application settings to profile..");
    EXPECT_TRUE(save->toolTip().isEmpty());
    EXPECT_EQ(dialog.helpButtonMac->objectName(), "helpButtonMac");
    EXPECT_EQ(dialog.helpButtonMac->parentWidget(), dialog.helpButtonMacContainer);
    EXPECT_FALSE(dialog.helpButtonMac->icon().isNull());

    // The current profile "Mine" is the template, every part ticked; its
    // summaries follow the part names.
    EXPECT_EQ(dialog.profileName(), "User Profile");
    // A row is the part name, followed by ": " and the summary when the template has one. "Mine"
    // describes bits 1 and 4 only, which gives "Time Zoom: 2.5 s" and "Spectrum Colormap:
    // Rainbow"; the other ten rows show the bare name.
    EXPECT_EQ(rowTexts(*dialog.m_properties),
              QStringList({"Time Zoom: 2.5 s", "Inner Window Layout", "Analyzer Settings", "Analyzer View",
                           "Spectrum Colormap: Rainbow", "Frequency Scale", "Rulers and Filters",
                           "Slider Settings", "Slider Layout", "Fundamental Ranges", "Analysis View",
                           "Fonts and Colors"}));
    std::vector<int> rowBits;
    for (int row = 0; row < dialog.m_properties->count(); ++row) {
        // All rows start ticked although the mask of "Mine" holds only bits 1 and 4: a fresh form
        // takes the summaries from the current profile, not its selection.
        EXPECT_EQ(dialog.m_properties->item(row)->checkState(), Qt::Checked) << row;
        rowBits.push_back(dialog.m_properties->item(row)->data(Qt::UserRole).toInt());
    }
    // Pins which bit each row stands for. Swapping two entries would store the wrong part under a
    // correct label. Bits 5, 6, 8 and 15 have no row.
    EXPECT_EQ(rowBits, (std::vector<int>{1, 3, 12, 2, 4, 0, 11, 9, 10, 13, 14, 7}));

    // Hidden profiles are not offered; descriptions show their first line.
    EXPECT_LT(dialog.rowOfScheme("Ghost"), 0);
    const int mineRow = dialog.rowOfScheme("Mine");
    ASSERT_GE(mineRow, 0);
    // The two leading blanks indent a profile below its category heading. They must not become
    // part of the name when the row is picked.
    EXPECT_EQ(dialog.schemeList->itemText(mineRow), "  Mine");
    EXPECT_EQ(dialog.schemeList->itemData(mineRow, SchemeRowRoles::Description).toString(), "My view");

    // Nothing reaches the application before a store.
    EXPECT_EQ(services.fileSaves, 0);
    // The dialog's own list holds the same names as the live one, "Ghost" included, although that
    // profile has no row. Publishing a list without it would lose the hidden profile.
    EXPECT_EQ(names(services.live), names(dialog.manager));
}

// The first candidate has no number; after that numbers count up from 1. With "User Profile" taken
// the proposal is "User Profile1", and with both taken it is "User Profile2".
TEST_F(SaveProfileDialogTest, ProposedNameIsTheFirstFreeUserProfileName)
{
    {
        services.live.schemes["User Profile"] = saveProfileDialogProfileWith(0);
        SaveProfileDialog dialog(nullptr, services, prompter);
        EXPECT_EQ(dialog.profileName(), "User Profile1");
    }
    services.live.schemes["User Profile1"] = saveProfileDialogProfileWith(0);
    SaveProfileDialog dialog(nullptr, services, prompter);
    EXPECT_EQ(dialog.profileName(), "User Profile2");

    // Emptying the field (or leaving only blanks) brings a fresh name back.
    dialog.schemeList->lineEdit()->setText(QString());
    EXPECT_EQ(dialog.profileName(), "User Profile2");
    dialog.schemeList->lineEdit()->setText("   ");
    // Blanks are trimmed away before the check for an empty name, so three spaces act like an
    // empty field and can't be saved as a name.
    EXPECT_EQ(dialog.profileName(), "User Profile2");
}

TEST_F(SaveProfileDialogTest, PickingAProfileLoadsItsMaskAndProtectedNamesGetANumber)
{
    SaveProfileDialog dialog(nullptr, services, prompter);

    pick(dialog, "Mine");
    EXPECT_EQ(dialog.profileName(), "Mine"); // the row's indent is trimmed
    // The pick replaces the ticks the form opened with: from all twelve rows down to the two parts
    // that "Mine" contains.
    EXPECT_EQ(tickedMask(*dialog.m_properties), bits({1, 4}));
    EXPECT_EQ(dialog.profile.included, bits({1, 4}));
    EXPECT_EQ(dialog.m_properties->item(0)->text(), "Time Zoom: 2.5 s");

    // Read-only and built-in profiles are never proposed for overwriting.
    struct Case
    {
        const char* name;
        const char* proposed;
        std::int64_t mask;
    };
    // A picked protected profile still supplies its mask; only the name in the field changes. The
    // number is proposed at once here, whereas a typed protected name stays in the field until
    // Save.
    for (const Case& c : {Case{"Locked", "Locked1", bits({0, 2})}, Case{"Standard", "Standard1", bits({7, 9})}}) {
        pick(dialog, c.name);
        EXPECT_EQ(dialog.profileName(), c.proposed) << c.name;
        EXPECT_EQ(tickedMask(*dialog.m_properties), c.mask) << c.name;
    }

    // A category heading is skipped to the profile below it.
    pick(dialog, "Locked");
    // "Mine" is the first profile of its category, so the row directly above it is that category's
    // heading.
    const int heading = dialog.rowOfScheme("Mine") - 1;
    // Guards the setup: if the row above were an ordinary profile, the checks below would say
    // nothing about headings.
    ASSERT_TRUE(dialog.schemeList->itemData(heading, SchemeRowRoles::Heading).toBool());
    dialog.schemeList->setCurrentIndex(heading);
    emit dialog.schemeList->activated(heading);
    // The selection itself must move on, not just the name, or the list would show a heading as
    // the chosen profile.
    EXPECT_EQ(dialog.schemeList->currentIndex(), heading + 1);
    EXPECT_EQ(dialog.profileName(), "Mine");
    EXPECT_EQ(tickedMask(*dialog.m_properties), bits({1, 4}));

    // Picked again because the heading check left "Mine" selected.
    pick(dialog, "Standard");
    // Saving the proposed name makes a new profile, without the conflict box.
    pressSave(dialog);
    EXPECT_EQ(titlesOf(prompter, "inform"), (std::vector<std::string>{"Success"}));
    const SettingsSchema* copy = services.live.find("Standard1");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->included, bits({7, 9}));
    // The new profile takes the mask of "Standard" but not its built-in flag; otherwise the user's
    // own copy would count as protected and the next save would need yet another number.
    EXPECT_FALSE(copy->isDefault);
    EXPECT_TRUE(services.live.find("Standard")->isDefault);
}

TEST_F(SaveProfileDialogTest, SaveCreatesOrOverwritesAndPublishesTheList)
{
    struct Case
    {
        const char* typed;
        const char* stored;
        std::int64_t ticks;
        std::size_t profileCount;
    };
    // The count includes the hidden profile: a new name brings the fixture's 4 to 5, and
    // overwriting "Mine" leaves 4.
    const Case cases[] = {
        {"Fresh", "Fresh", bits({1, 3, 12}), 5},
        {"  Padded\t", "Padded", bits({0}), 5},        // trimmed when entered
        {"Nbsp\xc2\xa0", "Nbsp", bits({2}), 5},         // U+00A0 counts as white space
        {"Mine", "Mine", bits({9, 10}), 4},            // writable: overwritten in place
        {"Nothing", "Nothing", 0, 5},                  // no part ticked: an empty mask
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // These locals hide the fixture's members of the same names. Each case gets its own copy
        // of the list and empty counters, so one case's stored profile can't change the next
        // case's count.
        SaveProfileDialogFakeServices services;
        services.live = this->services.live;
        RecordingPrompter prompter;
        SaveProfileDialog dialog(nullptr, services, prompter);
        // fromUtf8() turns the two bytes C2 A0 into the single character U+00A0; read as Latin-1
        // they would be two characters.
        typeName(dialog, QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.profileName(), c.stored);
        setTicks(*dialog.m_properties, c.ticks);
        pressSave(dialog);

        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(services.live.schemes.size(), c.profileCount);
        const SettingsSchema* stored = services.live.find(c.stored);
        ASSERT_NE(stored, nullptr);
        // The stored profile also becomes the current one, whether it is new or overwritten.
        EXPECT_EQ(services.live.currentName, c.stored);
        EXPECT_EQ(stored->included, c.ticks);
        // Shows that the published entry is the one the services wrote into, and not a copy taken
        // before the write.
        EXPECT_EQ(stored->tag, "{written}");
        EXPECT_FALSE(stored->readOnly);
        // The fake notes the mask as it is during the write, so the ticks must be in the profile
        // before the settings are written. One entry also means one write per save.
        EXPECT_EQ(services.writtenMasks, (std::vector<std::int64_t>{c.ticks}));
        // The list was published before the file was written, once.
        EXPECT_EQ(services.fileSaves, 1);
        EXPECT_EQ(services.namesAtFileSave, names(services.live));
        EXPECT_EQ(services.optionNotices, 1);
        ASSERT_EQ(titlesOf(prompter, "inform"), (std::vector<std::string>{"Success"}));
        EXPECT_EQ(prompter.callsOf("inform")[0].text,
                  QString("The current application settings were saved into the profile\n\"%1\".").arg(c.stored));
        EXPECT_TRUE(prompter.callsOf("warn").empty());
        // The rows show the new summaries.
        if (c.ticks & bits({0})) {
            // Of the cases above only "Padded" ticks bit 0, so this runs once. The fake describes
            // each included part as "now", and the row must pick that text up after the save.
            EXPECT_TRUE(rowTexts(*dialog.m_properties).contains("Frequency Scale: now"));
        }
    }
}

TEST_F(SaveProfileDialogTest, ProtectedProfilesAreNeverOverwritten)
{
    struct Case
    {
        const char* typed;
        const char* copyName;
    };
    for (const Case& c : {Case{"Locked", "Locked1"}, Case{"Standard", "Standard1"}}) {
        SCOPED_TRACE(c.typed);
        SaveProfileDialogFakeServices services;
        services.live = this->services.live;
        RecordingPrompter prompter;
        // A copy by value, taken before the save: a pointer into the live list could dangle or
        // show the new contents once the dialog publishes its list.
        const SettingsSchema original = *services.live.find(c.typed);
        SaveProfileDialog dialog(nullptr, services, prompter);
        typeName(dialog, c.typed);
        setTicks(*dialog.m_properties, bits({1}));
        pressSave(dialog);

        // The order matters: the user hears about the new name before the success message that
        // uses it. The index 0 and index 1 lookups below rely on exactly these two boxes.
        ASSERT_EQ(titlesOf(prompter, "inform"), (std::vector<std::string>{"Profile Name Conflict", "Success"}));
        EXPECT_EQ(prompter.callsOf("inform")[0].text,
                  QString("A read-only profile already exists with the name '%1'. Your profile will be "
                          "automatically renamed to '%2'.")
                      .arg(c.typed, c.copyName));
        const SettingsSchema* kept = services.live.find(c.typed);
        ASSERT_NE(kept, nullptr);
        // Mask, tag and both flags are compared, because the number of profiles alone wouldn't
        // show an overwrite in place.
        EXPECT_EQ(kept->included, original.included);
        EXPECT_EQ(kept->tag, original.tag);
        EXPECT_EQ(kept->readOnly, original.readOnly);
        EXPECT_EQ(kept->isDefault, original.isDefault);
        const SettingsSchema* copy = services.live.find(c.copyName);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->included, bits({1}));
        // The copy must be writable, or the user could not save to it again.
        EXPECT_FALSE(copy->readOnly);
        EXPECT_FALSE(copy->isDefault);
        EXPECT_EQ(services.live.currentName, c.copyName);
        EXPECT_EQ(prompter.callsOf("inform")[1].text,
                  QString("The current application settings were saved into the profile\n\"%1\".").arg(c.copyName));
    }
}

// A save can fail in two places. When the settings write throws, the file is not reached. When the
// file write fails, the live list has already been published, so the dialog has to put the old one
// back. Both must end with the live list and the dialog's own list as they were.
TEST_F(SaveProfileDialogTest, AFailedStoreIsReportedAndChangesNoList)
{
    struct Case
    {
        const char* what;
        bool failStore;
        bool failFile;
        const char* typed;
    };
    const Case cases[] = {
        {"settings write, new name", true, false, "Fresh"},
        {"settings write, overwrite", true, false, "Mine"},
        {"settings file, new name", false, true, "Fresh"},
        {"settings file, overwrite", false, true, "Mine"},
        {"settings file, numbered copy", false, true, "Standard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveProfileDialogFakeServices services;
        services.live = this->services.live;
        services.failStore = c.failStore;
        services.failFile = c.failFile;
        RecordingPrompter prompter;
        const std::vector<std::string> liveBefore = names(services.live);
        SaveProfileDialog dialog(nullptr, services, prompter);
        // The private list is noted as well: an entry left behind there would be published by the
        // next successful save.
        const std::vector<std::string> privateBefore = names(dialog.manager);
        const std::string privateCurrent = dialog.manager.currentName;
        typeName(dialog, c.typed);
        // Bit 11 is in none of the fixture's masks, so finding it in "Mine" afterwards would
        // reveal a leftover of the failed save.
        setTicks(*dialog.m_properties, bits({11}));
        pressSave(dialog);

        EXPECT_EQ(titlesOf(prompter, "warn"), (std::vector<std::string>{"Error"}));
        const std::vector<std::string> informed = titlesOf(prompter, "inform");
        // Counted instead of compared with an empty list, because the numbered-copy case rightly
        // shows "Profile Name Conflict" before it fails.
        EXPECT_EQ(std::count(informed.begin(), informed.end(), "Success"), 0);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(names(services.live), liveBefore);
        EXPECT_EQ(services.live.currentName, "Mine");
        EXPECT_EQ(services.live.find("Mine")->included, bits({1, 4}));
        // Names alone would miss a failed overwrite, which changes no name, so the mask and tag of
        // "Mine" are checked too.
        EXPECT_EQ(services.live.find("Mine")->tag, "{old}");
        EXPECT_EQ(names(dialog.manager), privateBefore);
        EXPECT_EQ(dialog.manager.currentName, privateCurrent);
        EXPECT_EQ(dialog.manager.find("Mine")->included, bits({1, 4}));
        // The application is told about changed options only after a complete save; a notice here
        // would announce a list that was taken back.
        EXPECT_EQ(services.optionNotices, 0);
        // A throwing settings write must stop before the file, giving 0 attempts; the file failure
        // is the single attempt itself.
        EXPECT_EQ(services.fileSaves, c.failFile ? 1 : 0);
        // The dialog stays open with what the user entered; a retry works.
        EXPECT_EQ(dialog.profileName(), c.typed);
        // The retry uses the same dialog with nothing entered again. In the numbered-copy case the
        // field still reads "Standard", so the rename to "Standard1" is worked out anew.
        services.failStore = false;
        services.failFile = false;
        // Drops the first attempt's error box, so that the check for warnings below covers the
        // retry alone.
        prompter.calls.clear();
        pressSave(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(prompter.callsOf("warn").empty());
        // Looked up through currentName because the "Standard" case is stored as "Standard1", not
        // under the typed name.
        EXPECT_EQ(services.live.find(services.live.currentName)->included, bits({11}));
        // Overwriting "Mine" keeps 4 profiles; "Fresh" and "Standard1" are additions and make 5.
        EXPECT_EQ(services.live.schemes.size(), std::string(c.typed) == "Mine" ? 4u : 5u);
    }
}

TEST_F(SaveProfileDialogTest, AdvancedStoresTheEntryWithoutSettingsAndAsksForTheManager)
{
    SaveProfileDialog dialog(nullptr, services, prompter);
    typeName(dialog, "Later");
    setTicks(*dialog.m_properties, bits({3, 13}));
    dialog.m_advancedButton->click();

    // The flag is how the caller learns that the manager should open next; the result is Accepted
    // here just as after a normal save.
    EXPECT_TRUE(dialog.advancedRequested);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The advanced path skips the settings write, so the entry has the chosen mask but no newly
    // written settings. The list is still published and saved to the file.
    EXPECT_TRUE(services.writtenMasks.empty());
    const SettingsSchema* stored = services.live.find("Later");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->included, bits({3, 13}));
    EXPECT_EQ(services.fileSaves, 1);
    EXPECT_EQ(services.optionNotices, 1);
    // No success box, since no application settings were saved into the profile.
    EXPECT_TRUE(prompter.callsOf("inform").empty());

    // A failed file write keeps the dialog open and asks for nothing.
    SaveProfileDialogFakeServices failing;
    // Copies the list as the first dialog left it, with "Later" in it, while the counters and
    // failure flags stay separate.
    failing.live = services.live;
    failing.failFile = true;
    RecordingPrompter quiet;
    SaveProfileDialog second(nullptr, failing, quiet);
    typeName(second, "Later still");
    second.m_advancedButton->click();
    // The flag must stay false when the write fails, or the caller could open the manager for a
    // profile that was not stored.
    EXPECT_FALSE(second.advancedRequested);
    EXPECT_NE(second.result(), QDialog::Accepted);
    // The live list is put back on this path too, just as after a failed normal save.
    EXPECT_EQ(failing.live.find("Later still"), nullptr);
    EXPECT_EQ(titlesOf(quiet, "warn"), (std::vector<std::string>{"Error"}));
}

TEST_F(SaveProfileDialogTest, HelpOpensTheProfileManagerPage)
{
    SaveProfileDialog dialog(nullptr, services, prompter);
    dialog.helpButtonMac->click();
    // Compares the whole list, so a click that opened the page twice would fail as well.
    EXPECT_EQ(services.helpTopics, QStringList({"main_profile-manager.html"}));
}

// A profile stored under a new name is a new profile, also when it was
// prepared from another one and stored without the settings (Advanced).
TEST_F(SaveProfileDialogTest, AProfileStoredUnderANewNameGetsATagOfItsOwn)
{
    SaveProfileDialog dialog(nullptr, services, prompter);
    // Starts from "Mine", tagged "{old}", so a tag carried over into the new profile would be
    // noticed.
    pick(dialog, "Mine");
    typeName(dialog, "Mine again");
    // Advanced is used because it doesn't call saveSettingsToProfile. A normal save would have the
    // fake set "{written}", which differs from "{old}" and would hide a tag that was merely
    // copied.
    dialog.m_advancedButton->click();
    const SettingsSchema* stored = services.live.find("Mine again");
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->tag.empty());
    EXPECT_NE(stored->tag, services.live.find("Mine")->tag);
    // The source keeps its own tag: the new profile gets a fresh one, and the two are not swapped.
    EXPECT_EQ(services.live.find("Mine")->tag, "{old}");
}
