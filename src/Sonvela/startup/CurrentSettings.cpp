/*
 * Defines the one settings document that the whole program shares.
 */
#include "startup/CurrentSettings.h"

Profile currentSettings;
