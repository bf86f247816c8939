// The save-profile dialog, driven through its widgets and slots: which parts
// are shown for which options, the save action and the refusal without one,
// the titles and the file filter, and the export button's file, messages
// and failures. The dialog is never run modally; its messages and the file
// choice are answered by the test.
#include "profiles/SaveSchemaDialog.h"

#include "settings/Profile.h"
#include "settings/SettingsSchema.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace
{

// Stands in for the user: the overrides answer at once instead of opening a window. Set exportPath
// before an export is triggered, then read the recorded strings afterwards.
class AnsweredDialog : public SaveSchemaDialog
{
public:
    using SaveSchemaDialog::SaveSchemaDialog;

    // The path askExportPath hands back. Left unset it is an empty string, which the dialog takes
    // as a cancelled choice.
    QString exportPath;
    QStringList warnings;
    QStringList informations;
    QStringList revealed;
    QString proposedName;
    QString askedFilter;

protected:
    // Keeps what the dialog asked for, so an empty proposedName afterwards shows that no file was
    // asked for at all, provided the dialog holds a name.
    QString askExportPath(const QString&, const QString& proposed, const QString& filter) override
    {
        proposedName = proposed;
        askedFilter = filter;
        return exportPath;
    }
    // Title and text are joined into one string, so a warning titled Error is compared as "Error:
    // " followed by its text.
    void showWarning(const QString& title, const QString& text) override { warnings << title + ": " + text; }
    void showInformation(const QString& title, const QString& text) override
    {
        informations << title + ": " + text;
    }
    void revealExportedFile(const QString& path) override { revealed << path; }
};

// Looks a widget up by object name and type, which ties these tests to the names set in the
// dialog. A miss is recorded as a failure with the name in the message, and null is still
// returned, because a fatal assertion cannot be used in a function that returns a value.
template <typename W>
W* child(const QDialog& dialog, const char* name)
{
    W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The text has one part, AnalyzerData, and no name. A name found in an exported file must
// therefore have come from the dialog.
Profile exportedProfile()
{
    Profile profile;
    profile.loadFromString("<Sonvela><AnalyzerData numPointsPerTransform=\"4096\"/></Sonvela>");
    return profile;
}

} // namespace

TEST(SaveSchemaDialogTest, WithoutRenameTheChoiceIsHiddenAndSaveCopiesAtOnce)
{
    // The first three arguments are name, description and category. The flags then offer
    // overwriting, offer renaming and show the description rows, in that order.
    AnsweredDialog dialog("Mine", "", "", false, false, true);
    // The dialog is not shown here, so isVisible would be false for its children whatever the
    // options are. isHidden tells whether the widget itself was hidden.
    EXPECT_TRUE(child<QGroupBox>(dialog, "m_groupBox")->isHidden());
    // With the choice hidden the user could not pick an action, so copying has to be set already
    // or saving would be refused.
    EXPECT_EQ(dialog.getSaveAction(), SaveSchemaDialog::CopyAction);
    EXPECT_TRUE(child<QRadioButton>(dialog, "m_copyAction")->isChecked());
    dialog.tryToSave();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.warnings.isEmpty());
}

TEST(SaveSchemaDialogTest, RenameIsPreselectedAndTheRadioButtonsSetTheAction)
{
    AnsweredDialog dialog("Mine", "", "", false, true, true);
    EXPECT_FALSE(child<QGroupBox>(dialog, "m_groupBox")->isHidden());
    EXPECT_EQ(dialog.getSaveAction(), SaveSchemaDialog::RenameAction);
    // click sends the clicked signal as a user's press does, while setChecked would send toggled
    // alone.
    child<QRadioButton>(dialog, "m_copyAction")->click();
    EXPECT_EQ(dialog.getSaveAction(), SaveSchemaDialog::CopyAction);
    child<QRadioButton>(dialog, "m_renameAction")->click();
    EXPECT_EQ(dialog.getSaveAction(), SaveSchemaDialog::RenameAction);
    // Overrides the rename picked just before and hides the choice, although this dialog was
    // created with renaming offered.
    dialog.forceCopy();
    EXPECT_EQ(dialog.getSaveAction(), SaveSchemaDialog::CopyAction);
    EXPECT_TRUE(child<QGroupBox>(dialog, "m_groupBox")->isHidden());
}

TEST(SaveSchemaDialogTest, SaveWithoutAnActionWarnsAndStaysOpen)
{
    AnsweredDialog dialog("Mine", "", "", false, true, true);
    // Qt does not let the checked button of an exclusive group be unchecked. Exclusivity is
    // switched off first, which gives the state with no action chosen.
    for (const char* name : {"m_renameAction", "m_copyAction"}) {
        QRadioButton* button = child<QRadioButton>(dialog, name);
        button->setAutoExclusive(false);
        button->setChecked(false);
    }
    // Pressing the real button also covers its connection to the save check, which a direct call
    // of tryToSave would skip.
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Save)->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // Fatal on a mismatch, because the next line reads the first entry.
    ASSERT_EQ(dialog.warnings.size(), 1);
    EXPECT_EQ(dialog.warnings[0], "Error: Please select a Save Action before trying to save the new profile.");
}

TEST(SaveSchemaDialogTest, OverwriteBoxIsOfferedCheckedOrHiddenAndUnchecked)
{
    AnsweredDialog offered("Mine", "", "", true, true, true);
    EXPECT_FALSE(child<QWidget>(offered, "overwritePanel")->isHidden());
    EXPECT_TRUE(offered.isOverwriteChecked());

    AnsweredDialog hidden("Mine", "", "", false, true, true);
    QCheckBox* box = child<QCheckBox>(hidden, "m_overwriteExistingControl");
    EXPECT_TRUE(child<QWidget>(hidden, "overwritePanel")->isHidden());
    // Hiding a panel does not set isHidden on its children, so this holds just because the box is
    // hidden in its own right as well.
    EXPECT_TRUE(box->isHidden());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(hidden.isOverwriteChecked());
}

TEST(SaveSchemaDialogTest, NameIsSelectedAndDescriptionRowsFollowShowDescription)
{
    // The two escaped bytes are the UTF-8 form of one letter, u with diaeresis. Read as Latin-1
    // they would become two characters and the comparison of the text below would fail.
    AnsweredDialog shown("Stimme \xC3\xBC", "about", "Voice", false, true, true);
    QLineEdit* name = child<QLineEdit>(shown, "m_schemaName");
    EXPECT_EQ(name->text(), QString::fromUtf8("Stimme \xC3\xBC"));
    // The whole name starts out selected, so typing replaces it.
    EXPECT_EQ(name->selectedText(), name->text());
    EXPECT_EQ(shown.getDescription(), "about");
    EXPECT_EQ(shown.getCategory(), "Voice");
    EXPECT_FALSE(child<QLabel>(shown, "m_descriptionLabel")->isHidden());

    AnsweredDialog hidden("Mine", "about", "Voice", false, true, false);
    for (const char* widget : {"m_descriptionLabel", "m_schemaDescription", "m_categoryLabel", "m_category"})
        EXPECT_TRUE(child<QWidget>(hidden, widget)->isHidden()) << widget;
    // The constructor was given "about" and "Voice", yet with the rows hidden both getters answer
    // empty. The name is not affected.
    EXPECT_EQ(hidden.getDescription(), "");
    EXPECT_EQ(hidden.getCategory(), "");
    EXPECT_EQ(hidden.getName(), "Mine");
}

TEST(SaveSchemaDialogTest, TitlesAndFileFilter)
{
    AnsweredDialog dialog("Mine", "", "", false, true, true);
    EXPECT_EQ(dialog.windowTitle(), "Save Profile");
    // Either call replaces the initial title: true gives the title for a new profile, false the
    // one for renaming or copying. The static form takes the dialog as an argument.
    dialog.setDialogTitle(true);
    EXPECT_EQ(dialog.windowTitle(), "Create New Profile");
    SaveSchemaDialog::setDialogTitle(&dialog, false);
    EXPECT_EQ(dialog.windowTitle(), "Rename / Copy Profile");
    EXPECT_EQ(SaveSchemaDialog::fileFilter(), "Sonvela Settings (*.svpr *.sv);;All Files (*.*)");
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
}

TEST(SaveSchemaDialogTest, ExportButtonOnlyWithAnItem)
{
    AnsweredDialog without("Mine", "", "", false, true, true);
    EXPECT_TRUE(child<QPushButton>(without, "m_exportToFileButton")->isHidden());
    // A usable path is set so that an absent item, and not a cancelled choice, is what stops the
    // export.
    without.exportPath = "/never/used.svpr";
    without.OnBnClickedExportToFile();
    EXPECT_TRUE(without.proposedName.isEmpty()) << "no file dialog without an item";

    const Profile profile = exportedProfile();
    // The last two arguments are the parent and the item to export. The item is passed by address
    // and is declared first, so it outlives the dialog.
    AnsweredDialog with("Mine", "", "", false, true, true, nullptr, &profile);
    EXPECT_FALSE(child<QPushButton>(with, "m_exportToFileButton")->isHidden());
}

TEST(SaveSchemaDialogTest, ExportWritesTheItemUnderTheTypedNameAndReportsIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const Profile profile = exportedProfile();
    AnsweredDialog dialog("Mine", "", "", false, true, true, nullptr, &profile);
    // Typed after construction, so the proposed name and the name in the file must be read when
    // the button is pressed; "Mine" would show a value kept from the constructor.
    child<QLineEdit>(dialog, "m_schemaName")->setText("Renamed");
    dialog.exportPath = folder.filePath("out.svpr");
    child<QPushButton>(dialog, "m_exportToFileButton")->click();

    EXPECT_EQ(dialog.proposedName, "Renamed");
    EXPECT_EQ(dialog.askedFilter, SaveSchemaDialog::fileFilter());
    EXPECT_TRUE(dialog.warnings.isEmpty()) << dialog.warnings.join("\n").toStdString();
    ASSERT_EQ(dialog.informations.size(), 1);
    // The message quotes the path just as askExportPath returned it.
    EXPECT_EQ(dialog.informations[0],
              "Success: The profile was written to the file\n\"" + dialog.exportPath + "\".");
    EXPECT_EQ(dialog.revealed, QStringList{dialog.exportPath});
    EXPECT_NE(dialog.result(), QDialog::Accepted) << "exporting does not close the dialog";

    Profile back;
    // Loading the file again checks its contents and not merely that it exists.
    ASSERT_TRUE(back.loadFromFile(dialog.exportPath.toStdString()));
    EXPECT_EQ(back.name, "Renamed");
    EXPECT_TRUE(back.isPartIncluded("AnalyzerData"));
}

TEST(SaveSchemaDialogTest, AStoredProfileIsExportedAsAProfileFileThatImportsBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The stored form has an included value and a description of its own beside the wrapped
    // profile. The export has to bring both into the file, together with the name typed in the
    // dialog.
    SettingsSchema schema(exportedProfile());
    schema.included = 4096;
    schema.description = "my settings";
    AnsweredDialog dialog("Stored", "", "", false, true, true, nullptr, &schema);
    dialog.exportPath = folder.filePath("stored.svpr");
    dialog.OnBnClickedExportToFile();
    ASSERT_TRUE(dialog.warnings.isEmpty()) << dialog.warnings.join("\n").toStdString();

    Profile back;
    ASSERT_TRUE(back.loadFromFile(dialog.exportPath.toStdString()));
    EXPECT_EQ(back.name, "Stored");
    EXPECT_EQ(back.included, 4096);
    EXPECT_EQ(back.description, "my settings");
    EXPECT_TRUE(back.isPartIncluded("AnalyzerData"));
    // The file carries the name "Stored" while the profile inside the schema keeps the empty name
    // it got from exportedProfile.
    EXPECT_TRUE(schema.getProfile().name.empty()) << "the dialog's item is not changed";
}

TEST(SaveSchemaDialogTest, CancelledOrFailedExportWritesAndReportsNoSuccess)
{
    const Profile profile = exportedProfile();
    // exportPath stays empty here, which plays the part of a cancelled file choice.
    AnsweredDialog cancelled("Mine", "", "", false, true, true, nullptr, &profile);
    cancelled.OnBnClickedExportToFile();
    EXPECT_TRUE(cancelled.warnings.isEmpty());
    EXPECT_TRUE(cancelled.informations.isEmpty());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Opening and closing creates an empty plain file. The failing path then uses that file as if
    // it were a folder.
    QFile blocker(folder.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AnsweredDialog failing("Mine", "", "", false, true, true, nullptr, &profile);
    // A path below a plain file can never be written.
    failing.exportPath = folder.filePath("file/out.svpr");
    failing.OnBnClickedExportToFile();
    ASSERT_EQ(failing.warnings.size(), 1);
    EXPECT_TRUE(failing.warnings[0].startsWith("Error: ")) << failing.warnings[0].toStdString();
    // The prefix "Error: " takes 7 characters, so a length above 8 asks for at least two
    // characters of actual message.
    EXPECT_GT(failing.warnings[0].size(), 8);
    EXPECT_TRUE(failing.informations.isEmpty());
    EXPECT_TRUE(failing.revealed.isEmpty());
    EXPECT_NE(failing.result(), QDialog::Accepted);
}
