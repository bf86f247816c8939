/*
 * Holds the single definition of the global collection declared in the header.
 */
#include "settings/ToolbarSchemaSchemes.h"

ToolbarSchemaManager toolbarSchemes;
