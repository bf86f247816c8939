/*
 * Holds the loaders' shared values and the scope that switches loadingUserSettings on.
 */
#include "settings/SettingsGlobals.h"

int currentFileVersion = 2;
bool loadingUserSettings = false;

LoadingUserSettingsScope::LoadingUserSettingsScope()
    : m_previous(loadingUserSettings)
{
    loadingUserSettings = true;
}

LoadingUserSettingsScope::~LoadingUserSettingsScope()
{
    // Putting back the saved value instead of false keeps the flag set for an enclosing scope.
    loadingUserSettings = m_previous;
}
