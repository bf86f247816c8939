// The hot-key table reaches stored profiles through the registered lookup:
// a bound slot resolves to the live entry while the registration lasts, a
// removed profile resolves to nothing, and the registration ends cleanly.
#include "settings/SettingsProfilesLookup.h"

#include "settings/HotkeyTableInstance.h"

#include <gtest/gtest.h>

TEST(SettingsProfilesLookupTest, SlotsResolveToTheLiveEntryWhileRegistered)
{
    SettingsSchemaManager profiles;
    profiles.schemes["Warm"] = SettingsSchema();
    HotkeyTable::HotkeyTableInstance table;
    table.assignProfileSlot("Warm");
    const int slot = table.profileSlotOf("Warm");
    ASSERT_NE(slot, HotkeyTable::HotkeyTableInstance::noProfileSlot);

    const HotkeyProfileLookup* before = HotkeyProfileLookup::current();
    {
        SettingsProfilesLookup lookup(profiles);
        SettingsProfilesLookupRegistration registration(lookup);
        EXPECT_EQ(HotkeyProfileLookup::current(), &lookup);
        EXPECT_EQ(table.getProfileForSlot(slot), profiles.find("Warm"));
        profiles.schemes.erase("Warm");
        EXPECT_EQ(table.getProfileForSlot(slot), nullptr);
    }
    EXPECT_EQ(HotkeyProfileLookup::current(), before);
    EXPECT_EQ(table.getProfileForSlot(slot), nullptr);
}
