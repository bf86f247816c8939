#pragma once
// The hot-key tables' way to the stored profiles: answers from a profile
// collection (settingsProfiles unless another is given). The application
// registers one at start-up with a SettingsProfilesLookupRegistration, which
// clears the registration again when it ends (when it is still the one
// registered). GUI thread only, like the tables.
#include "settings/HotkeyProfileLookup.h"
#include "settings/SettingsSchemaSchemes.h"

class SettingsProfilesLookup : public HotkeyProfileLookup
{
public:
    SettingsProfilesLookup();
    explicit SettingsProfilesLookup(SettingsSchemaManager& profiles);
    ~SettingsProfilesLookup() override;

    SettingsSchema* findProfile(const std::string& profileName) const override;

private:
    SettingsSchemaManager& profiles;
};

// Registers the lookup for its lifetime and puts the former one back.
class SettingsProfilesLookupRegistration
{
public:
    explicit SettingsProfilesLookupRegistration(const SettingsProfilesLookup& lookup);
    ~SettingsProfilesLookupRegistration();
    SettingsProfilesLookupRegistration(const SettingsProfilesLookupRegistration&) = delete;
    SettingsProfilesLookupRegistration& operator=(const SettingsProfilesLookupRegistration&) = delete;

private:
    const HotkeyProfileLookup* registered;
    const HotkeyProfileLookup* previous;
};
