#pragma once
// What the profile manager and the profile import need of the running
// application: the live profile collection, the live hot-key table and the
// keyboard-shortcut schemes, applying a profile, writing the current settings
// into one, saving the user settings file, the help pages, the main window's
// shortcuts and the options-changed notice.
//
// The application implements it (over its StoredProfileHost and the
// StoredProfileSequences); tests give a fake. The collection accessors
// answer the globals settingsProfiles, HotkeyTable::instance() and
// hotkeySchemes unless overridden. GUI thread only; not owned by the dialogs.
#include <QString>

class SettingsSchema;
class HotkeySchema;
template <typename T, typename C, typename N>
class SchemaManager;
struct IsCategorized;
struct IsNotCategorized;
struct TranslateNames;
using SettingsSchemaManager = SchemaManager<SettingsSchema, IsCategorized, TranslateNames>;
using HotkeySchemaManager = SchemaManager<HotkeySchema, IsNotCategorized, TranslateNames>;

namespace HotkeyTable
{
class HotkeyTableInstance;
}

class ProfileDialogServices
{
public:
    virtual ~ProfileDialogServices();

    virtual SettingsSchemaManager& profiles();
    virtual HotkeyTable::HotkeyTableInstance& liveHotkeys();
    virtual HotkeySchemaManager& hotkeySchemeCollection();

    // Applies the stored profile to the running application; may throw.
    virtual void applyProfile(const SettingsSchema& profile) = 0;
    // Replaces the profile's stored parts by the current settings its mask
    // selects (renewing its tag when they changed); may throw.
    virtual void saveSettingsToProfile(SettingsSchema& profile) = 0;
    // Writes the user settings file; false with a reason when it failed.
    virtual bool saveUserSettings(QString& error) = 0;
    virtual void openHelpTopic(const QString& topicFile) = 0;
    // The main window takes the live hot-key table's keys.
    virtual void applyHotkeys() = 0;
    virtual void notifyOptionsChanged() = 0;
    // The option "showExportedFilesInExplorer".
    virtual bool showExportedFilesInExplorer() const = 0;
};
