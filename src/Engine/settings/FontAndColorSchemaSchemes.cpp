/*
 * Defines the one global scheme collection, constructed before main runs.
 */
#include "settings/FontAndColorSchemaSchemes.h"

FontAndColorSchemaManager fontAndColorSchemes;
