#pragma once
// The global collection of font-and-colour schemes, fontAndColorSchemes
// (element "FontAndColorTable", one "FontAndColorSchema" per scheme; every
// scheme read is kept). Constructed empty at program start and filled from
// the settings files; the default-named scheme it makes when the defaults
// hold none has the defaults' colours and the factory fonts. GUI thread
// only.
#include "settings/FontAndColorSchema.h"
#include "settings/SchemaManager.h"
#include "settings/SchemeCollectionTraits.h"
#include "settings/TranslateNames.h"

template <>
struct SchemeCollectionTraits<FontAndColorSchema> : SchemeCollectionKeepAll
{
    static constexpr const char* tableElementName = "FontAndColorTable";
    static constexpr const char* schemeElementName = "FontAndColorSchema";
};

using FontAndColorSchemaManager = SchemaManager<FontAndColorSchema, IsNotCategorized, TranslateNames>;

extern FontAndColorSchemaManager fontAndColorSchemes;
