#pragma once
// The global list of stored settings profiles, settingsProfiles (element
// "SettingsSchemaTable", one "SettingsSchema" per profile, listed under
// categories; a profile read with "isVisible" false is dropped). Constructed
// empty at program start, filled from the settings files and saved with the
// user settings. GUI thread only.
#include "settings/SchemaManager.h"
#include "settings/SchemeCollectionTraits.h"
#include "settings/SettingsSchema.h"
#include "settings/TranslateNames.h"

template <>
struct SchemeCollectionTraits<SettingsSchema> : SchemeCollectionKeepVisible
{
    static constexpr const char* tableElementName = "SettingsSchemaTable";
    static constexpr const char* schemeElementName = "SettingsSchema";
    // A copy is another profile: import must not take one for the other.
    static void takeOwnIdentity(SettingsSchema& profile) { profile.renewTag(); }
};

using SettingsSchemaManager = SchemaManager<SettingsSchema, IsCategorized, TranslateNames>;

extern SettingsSchemaManager settingsProfiles;
