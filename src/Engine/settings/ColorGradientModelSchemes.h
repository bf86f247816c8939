#pragma once
// The global collection of colour maps, colorMapSchemes (element
// "ColorGradientTable", one "ColorGradient" per map; every map read is
// kept). Constructed empty at program start and filled from the settings
// files; the default-named map it makes when the defaults hold none is the
// built-in map (ColorGradientModel::setDefaults). GUI thread only.
#include "settings/ColorGradientModel.h"
#include "settings/SchemaManager.h"
#include "settings/SchemeCollectionTraits.h"
#include "settings/TranslateNames.h"

template <>
struct SchemeCollectionTraits<ColorGradientModel> : SchemeCollectionKeepAll
{
    static constexpr const char* tableElementName = "ColorGradientTable";
    static constexpr const char* schemeElementName = "ColorGradient";
};

using ColorGradientModelSchemaManager = SchemaManager<ColorGradientModel, IsNotCategorized, TranslateNames>;

extern ColorGradientModelSchemaManager colorMapSchemes;
