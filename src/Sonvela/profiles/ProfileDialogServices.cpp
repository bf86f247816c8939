/*
 * Supplies the default accessors, which return references to the shared collections rather than
 * copies, so changes made through them reach the live data directly.
 */
#include "profiles/ProfileDialogServices.h"

#include "settings/HotkeySchema.h"
#include "settings/HotkeyTable.h"
#include "settings/SettingsSchemaSchemes.h"

ProfileDialogServices::~ProfileDialogServices() = default;

SettingsSchemaManager& ProfileDialogServices::profiles()
{
    return settingsProfiles;
}

HotkeyTable::HotkeyTableInstance& ProfileDialogServices::liveHotkeys()
{
    return HotkeyTable::instance();
}

HotkeySchemaManager& ProfileDialogServices::hotkeySchemeCollection()
{
    return hotkeySchemes;
}
