/*
 * Answers hot-key profile lookups from a profile collection held by reference, which must outlive
 * the lookup, and installs such a lookup as the current one for the length of a scope.
 */
#include "settings/SettingsProfilesLookup.h"

SettingsProfilesLookup::SettingsProfilesLookup()
    : profiles(settingsProfiles)
{
}

SettingsProfilesLookup::SettingsProfilesLookup(SettingsSchemaManager& profiles)
    : profiles(profiles)
{
}

SettingsProfilesLookup::~SettingsProfilesLookup() = default;

SettingsSchema* SettingsProfilesLookup::findProfile(const std::string& profileName) const
{
    return profiles.find(profileName);
}

SettingsProfilesLookupRegistration::SettingsProfilesLookupRegistration(const SettingsProfilesLookup& lookup)
    : registered(&lookup), previous(HotkeyProfileLookup::setCurrent(&lookup))
{
}

SettingsProfilesLookupRegistration::~SettingsProfilesLookupRegistration()
{
    // When another lookup has been set since, it stays in place and the previous one is not
    // restored.
    if (HotkeyProfileLookup::current() == registered)
        HotkeyProfileLookup::setCurrent(previous);
}
