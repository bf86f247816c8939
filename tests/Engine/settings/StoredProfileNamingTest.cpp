// Storing a prepared profile by a typed name: trimmed names, writable
// profiles overwritten in place as one entry, read-only and built-in
// profiles never overwritten (a numbered copy instead), empty names refused.
#include "settings/StoredProfileNaming.h"

#include <gtest/gtest.h>

namespace
{
SettingsSchema withMask(std::int64_t included, bool readOnly = false, bool isDefault = false)
{
    SettingsSchema profile;
    profile.included = included;
    profile.readOnly = readOnly;
    profile.isDefault = isDefault;
    return profile;
}
} // namespace

TEST(StoredProfileNamingTest, NamesAndProtection)
{
    SettingsSchemaManager profiles;
    profiles.schemes["Mine"] = withMask(1);
    profiles.schemes["Locked"] = withMask(1, true);
    profiles.schemes["Studio"] = withMask(1, false, true); // built-in, writable flag clear

    const struct
    {
        const char* typed;
        StoredProfileNaming::Kind kind;
        const char* storedAs;
    } cases[] = {
        {"Mine", StoredProfileNaming::Overwritten, "Mine"},
        {" Mine \t", StoredProfileNaming::Overwritten, "Mine"},
        {"Locked", StoredProfileNaming::StoredAsCopy, "Locked1"},
        {"Studio ", StoredProfileNaming::StoredAsCopy, "Studio1"},
        {"User Profile  ", StoredProfileNaming::Added, "User Profile"},
        {"\xC2\xA0New\xC2\xA0", StoredProfileNaming::Added, "New"},
        {"   ", StoredProfileNaming::Refused, ""},
    };
    for (const auto& c : cases) {
        const StoredProfileNaming result = storeProfileUnderName(profiles, c.typed, withMask(6));
        EXPECT_EQ(result.kind, c.kind) << c.typed;
        EXPECT_EQ(result.name, c.storedAs) << c.typed;
        if (c.kind != StoredProfileNaming::Refused) {
            EXPECT_EQ(profiles.currentName, c.storedAs);
            EXPECT_EQ(profiles.find(c.storedAs)->included, 6);
            EXPECT_FALSE(profiles.find(c.storedAs)->readOnly || profiles.find(c.storedAs)->isDefault);
        }
    }
    EXPECT_EQ(profiles.find("Locked")->included, 1);
    EXPECT_TRUE(profiles.find("Locked")->readOnly);
    EXPECT_EQ(profiles.find("Studio")->included, 1);
    EXPECT_TRUE(profiles.find("Studio")->isDefault) << "a built-in profile stays built-in";
    EXPECT_EQ(profiles.find(" Mine \t"), nullptr);
    EXPECT_EQ(profiles.schemes.size(), 7u);
}
