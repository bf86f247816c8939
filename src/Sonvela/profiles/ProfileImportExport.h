#pragma once
// The user-facing side of profile files: importing one into a collection with
// the message that says what happened, and opening one from the main window,
// which imports it into the live collection and applies it.
//
// importProfileFromFile: Added shows "Success" (with showMessage), an entry
// already in the collection (same tag) is selected and reported as such
// (with showMessage), an empty file and an unreadable or malformed one are
// always reported. Answers true when the file was taken in (added or
// selected).
//
// importAndApplyProfile: imports into services.profiles() without the import
// message, then (with apply) applies the current profile; a profile that
// holds all user settings is applied only when the user agrees, since it
// replaces every setting. Folder paths never come from the file (see
// settings/ProfileImport.h). Failures of the apply are shown, never followed
// by a success message. GUI thread only.
#include "settings/SettingsSchemaSchemes.h"

class ProfileDialogServices;
class QWidget;
class UserPrompter;

bool importProfileFromFile(const char* path, SettingsSchemaManager& collection, bool showMessage,
                           UserPrompter& prompter, QWidget* parent = nullptr);

bool importAndApplyProfile(const char* path, bool apply, ProfileDialogServices& services, UserPrompter& prompter,
                           QWidget* parent = nullptr);
