#pragma once
// The collection of tone-generator presets, toneGeneratorSchemes (element
// "ToneGeneratorOptionsTable", one "ToneGeneratorOptions" per preset, listed
// by category). Only presets without resonance nodes are kept when a file is
// read; the built-in default preset is a reset set marked read-only.
// Constructed empty before main; GUI thread only.
#include "generator/ToneGeneratorOptions.h"
#include "settings/SchemaManager.h"
#include "settings/SchemeCollectionTraits.h"
#include "settings/TranslateNames.h"

template <>
struct SchemeCollectionTraits<Options::ToneGeneratorOptions>
{
    static constexpr const char* tableElementName = "ToneGeneratorOptionsTable";
    static constexpr const char* schemeElementName = "ToneGeneratorOptions";
    static bool keepAfterLoad(const Options::ToneGeneratorOptions& preset) { return preset.isWithoutResonances(); }
};

using ToneGeneratorSchemaManager = SchemaManager<Options::ToneGeneratorOptions, IsCategorized, TranslateNames>;

extern ToneGeneratorSchemaManager toneGeneratorSchemes;
