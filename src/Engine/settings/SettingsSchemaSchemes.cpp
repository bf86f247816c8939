/*
 * Gives the program-wide profile list its single definition, during static initialization.
 */
#include "settings/SettingsSchemaSchemes.h"

SettingsSchemaManager settingsProfiles;
