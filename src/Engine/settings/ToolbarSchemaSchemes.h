#pragma once
// The global collection of toolbar layouts, toolbarSchemes (element
// "ToolbarSchemaTable", one "ToolbarSchema" per layout; every layout read is
// kept). Constructed empty at program start and filled from the settings
// files; the current scheme's rows are copied into the live toolbar table
// (ToolbarTable::copyToLiveTable) after the settings are read and when a
// profile carrying the toolbars is applied. GUI thread only.
#include "settings/SchemaManager.h"
#include "settings/SchemeCollectionTraits.h"
#include "settings/ToolbarSchema.h"
#include "settings/TranslateNames.h"

template <>
struct SchemeCollectionTraits<ToolbarSchema> : SchemeCollectionKeepAll
{
    static constexpr const char* tableElementName = "ToolbarSchemaTable";
    static constexpr const char* schemeElementName = "ToolbarSchema";
};

using ToolbarSchemaManager = SchemaManager<ToolbarSchema, IsNotCategorized, TranslateNames>;

extern ToolbarSchemaManager toolbarSchemes;
