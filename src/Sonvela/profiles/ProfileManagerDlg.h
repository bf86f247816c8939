#pragma once
// The modal "Profile Settings" dialog in which the user manages the stored
// settings profiles: chooses one and applies it, creates, renames, copies and
// deletes profiles, marks them read-only, edits their category and
// description, picks which kinds of settings a profile stores and writes the
// current settings into it, gives a profile a keyboard shortcut, and imports
// and exports profile files.
//
// The main window opens it after the save-profile dialog's "Advanced"
// button. List changes (create, rename or copy, delete, read-only, category,
// description, import) are made on the mix-in's private copy and reach the
// live collection only when the dialog is accepted (OK) or when the current
// settings are written into a profile; Cancel and the window's close button
// discard them. Applying a profile, writing settings (which also saves the
// user settings file) and keyboard shortcuts act at once. Showing a profile
// binds nothing: a profile gets a shortcut slot when the user gives it a key,
// and the slots of profiles deleted or renamed in the dialog are freed when
// the dialog commits. A key takes effect at once, but Cancel gives back the
// live hot-key table and the keyboard-shortcut schemes as they were when the
// dialog opened, last committed (OK, writing settings) or applied a profile
// while no key of the dialog was pending. Deleting asks first. A built-in profile is never
// overwritten: writing into one stores a numbered copy. Failures are
// reported and never followed by "Success".
//
// Questions, messages and file choices go through the given UserPrompter;
// the application's side through ProfileDialogServices. GUI thread only.
#include "widgets/SchemaEditorBase.h"

#include "settings/HotkeySchema.h"
#include "settings/HotkeyTableInstance.h"
#include "settings/SettingsSchemaSchemes.h"

#include <QDialog>

#include <cstdint>
#include <set>
#include <string>

class ClickableLabel;
class ProfileDialogServices;
class QCheckBox;
class QDialogButtonBox;
class QKeySequenceEdit;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextEdit;
class QToolButton;
class UserPrompter;

namespace HotkeyTable
{
class HotkeyTableInstance;
}

class ProfileManagerDlg : public QDialog,
                          public SchemaEditorBase<SettingsSchema, FontStyleComboBox, SettingsSchemaManager>
{
    Q_OBJECT

public:
    ProfileManagerDlg(QWidget* parent, ProfileDialogServices& services, UserPrompter& prompter);
    ~ProfileManagerDlg() override;

    void schemeListChanged() override;
    void loadScheme(SettingsSchema* profile) override;
    virtual void OnInitDialog();
    void noSchemeSelected() override;
    void decorateItem(int row, const std::string& name, const SettingsSchema& profile) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The mask of the checked content rows.
    std::int64_t getCheckedContentMask() const;
    void fillContentList();

    // The form's widgets, by their object names.
    FontStyleComboBox* schemeList = nullptr;
    QPushButton* m_activateProfileButton = nullptr;
    QPushButton* createSchemeButton = nullptr;
    QPushButton* saveSchemeButton = nullptr;
    QPushButton* deleteSchemeButton = nullptr;
    QCheckBox* isReadOnlyCheckbox = nullptr;
    QLineEdit* m_profileName = nullptr;
    QLineEdit* m_categoryCtrl = nullptr;
    QTextEdit* m_descriptionCtrl = nullptr;
    QKeySequenceEdit* m_hotkey = nullptr;
    QPushButton* m_clearKeyButton = nullptr;
    QPushButton* m_importFromFileButton = nullptr;
    QPushButton* m_exportToFileButton = nullptr;
    QListWidget* m_properties = nullptr;
    ClickableLabel* m_checkTypesAll = nullptr;
    ClickableLabel* m_checkTypesNone = nullptr;
    QPushButton* m_writeSettingsToProfileButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QToolButton* helpButtonMac = nullptr;

    bool categoryEdited = false;

public slots:
    void OnBnClickedSaveScheme();
    void OnBnClickedDeleteScheme();
    void OnBnClickedReadOnly();
    void OnCbnSelchangeScheme();
    void OnBnClickedSelectall();
    void OnBnClickedSelectNone();
    // Commits the private list (the dialog was accepted).
    void OnOK();
    // Discards the private list's uncommitted changes.
    void OnCancel();
    void saveData();
    void OnShowHelp();
    void OnBnClickedActivateProfile();
    void OnBnClickedWriteSettingsToProfile();
    void OnBnClickedCreateNew();
    void OnEnKillfocusCategory();
    void OnEnKillfocusDescription();
    void OnNMClickProperties(QListWidgetItem* item);
    void OnBnClickedImportfromfile();
    void OnBnClickedExporttofile();
    void OnHotkeyChanged();
    void OnBnClickedClearhotkey();

private:
    void buildForm();
    void addContentItem(int bit);
    void updateAutomaticCategory();
    void setProfileFieldsEnabled();
    void commit();
    void storeHotkeysInCurrentScheme(const HotkeyTable::HotkeyTableInstance& table);
    void rememberCommittedHotkeys();

    // The live shortcuts as last committed or applied, for Cancel.
    HotkeyTable::HotkeyTableInstance committedHotkeys;
    HotkeySchemaManager committedHotkeySchemes;
    bool hotkeysChanged = false;

    ProfileDialogServices& services;
    UserPrompter& prompter;
};
