/*
 * Defines the one global Profile object, which lives until the program ends.
 */
#include "CurrentSettings.h"

Profile currentSettings;
