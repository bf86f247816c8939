#pragma once
// The current settings document: every settings part of the running program
// is registered with it at start-up, "DefaultSettings.sv" and then
// "UserSettings.sv" are read into it, and the user settings file is written
// from a copy of it at exit. Constructed empty before main, lives until the
// process ends. GUI thread only.
#include "settings/Profile.h"

extern Profile currentSettings;
