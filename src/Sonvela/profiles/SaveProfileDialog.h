#pragma once
// The quick "Save Profile" dialog: stores the application's current settings
// as a settings profile. The user types a new profile name or picks an
// existing profile in the editable "schemeList", ticks the kinds of settings
// the profile is to hold and presses Save ("Write application settings to
// profile.."): the profile is created or overwritten in the dialog's private
// copy of the profile list, the current settings are written into it, the
// copy is published to the live list and the user settings file is saved.
// "Advanced Profile Settings..." stores the entry without writing the
// settings into it, sets advancedRequested and closes the dialog; the caller
// then opens the profile manager.
//
// The main window constructs it, runs it modally and reads advancedRequested
// afterwards. Nothing reaches the live list or the settings file before a
// store; closing the dialog any other way discards the private copy.
//
// Names: the name field is trimmed of white space at both ends when a name
// is entered or picked and when it is stored, and it never stays empty (a
// fresh "User Profile" name comes back). A read-only or built-in profile is
// never overwritten: picking one proposes a numbered variant of its name, and
// storing under its name stores a numbered copy and says so ("Profile Name
// Conflict"). A writable profile of the name is overwritten in place.
//
// Failures: when writing the settings into the profile throws or the user
// settings file cannot be written, the error is shown, no "Success" follows,
// the dialog stays open and both the live and the private profile list are
// as they were before the store. Profiles stored by this dialog never hold
// the toolbars, all user settings, the keyboard shortcuts or the auxiliary
// window layout: the part list has no row for them.
//
// Messages go through the given UserPrompter, the application's side through
// ProfileDialogServices; neither is owned, both must outlive the dialog. GUI
// thread only.
#include "widgets/SchemaEditorBase.h"

#include "settings/SettingsSchemaSchemes.h"

#include <QDialog>

#include <cstdint>
#include <string>

class ProfileDialogServices;
class QDialogButtonBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class UserPrompter;

class SaveProfileDialog : public QDialog,
                          public SchemaEditorBase<SettingsSchema, FontStyleComboBox, SettingsSchemaManager>
{
    Q_OBJECT

public:
    // The content bits of the part rows, in row order.
    static constexpr int partRowBits[] = {1, 3, 12, 2, 4, 0, 11, 9, 10, 13, 14, 7};

    SaveProfileDialog(QWidget* parent, ProfileDialogServices& services, UserPrompter& prompter);
    ~SaveProfileDialog() override;

    void schemeListChanged() override;
    // Copies the selected profile into `profile` and shows its parts.
    void loadScheme(SettingsSchema* selected) override;
    // Fills the list, proposes a fresh "User Profile" name, all parts ticked.
    virtual void initDialog();
    // The first line of the profile's description beside its row.
    void decorateItem(int row, const std::string& name, const SettingsSchema& entry) override;

    // One row per part of partRowBits: the part's name (and ": " with the
    // summary of what `profile` holds of it), ticked when `profile`'s mask
    // has the bit, the bit in Qt::UserRole.
    void fillPartList();
    // The bits of the ticked rows.
    std::int64_t collectPartMask() const;
    // Whether the private list has a profile of exactly that name; isProtected
    // tells whether it is read-only or built-in (never overwritten).
    bool findProfile(const std::string& name, bool& isProtected) const;
    // Stores `profile` under the name in the field (see the header comment),
    // with writeSettings also the current settings, then publishes the list
    // and saves the user settings file. False (reported, lists unchanged)
    // when anything failed.
    bool storeProfile(bool writeSettings);

    // The text of the name field.
    QString profileName() const;

    // The profile being prepared: a copy of the last profile picked in the
    // list with the content mask the user ticked.
    SettingsSchema profile;
    // Set when the dialog closed through "Advanced Profile Settings...".
    bool advancedRequested = false;

    // The form's widgets, by their object names.
    QLabel* label = nullptr;
    FontStyleComboBox* schemeList = nullptr;
    QFrame* frame = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label_6 = nullptr;
    QListWidget* m_properties = nullptr;
    QPushButton* m_advancedButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QWidget* helpButtonMacContainer = nullptr;
    QToolButton* helpButtonMac = nullptr;

public slots:
    // A row was picked in the list.
    void OnCbnSelchangeScheme();
    void OnNMClickProperties(QListWidgetItem* item);
    void ensureProfileNameNotEmpty(const QString& text);
    void OnBnClickedWriteSettingsToProfile();
    void OnBnClickedAdvanced();
    void OnShowHelp();
    void trimProfileName();
    // Publishes the private list without writing any file.
    void saveData();

private:
    void buildForm();
    void setProfileName(const QString& name);
    QString freshProfileName() const;

    ProfileDialogServices& services;
    UserPrompter& prompter;
};
