#pragma once
// Process-wide values of the settings loaders.
//
// currentFileVersion: the "releaseVersion" of the settings file read last
//   (7 when the file has none); set by LoadableFromXML::loadFromString before
//   any record is read and left in place afterwards. Scheme readers consult
//   it while they read (a value below 2 marks the old format). 2 until the
//   first load.
// loadingUserSettings: set only while the user's own settings file is read;
//   record readers then keep the value in memory for every attribute the file
//   lacks instead of putting their defaults back. Set it through
//   LoadingUserSettingsScope so that it is cleared on every way out.
//
// Both belong to the GUI thread, where all settings loads run; they are not
// locked.

// The file version this build writes, and the highest it accepts.
constexpr int kSettingsReleaseVersion = 7;

extern int currentFileVersion;
extern bool loadingUserSettings;

// Sets loadingUserSettings for its lifetime and puts the former value (false
// outside a nested use) back when it ends, also when it ends by an exception.
class LoadingUserSettingsScope
{
public:
    LoadingUserSettingsScope();
    ~LoadingUserSettingsScope();
    LoadingUserSettingsScope(const LoadingUserSettingsScope&) = delete;
    LoadingUserSettingsScope& operator=(const LoadingUserSettingsScope&) = delete;

private:
    bool m_previous;
};
