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

// Import tells profiles apart by their tags, so no two entries may share one:
// only the same profile stored again over itself keeps its tag.
TEST(StoredProfileNamingTest, EveryStoredEntryHasATagOfItsOwn)
{
    const struct
    {
        const char* typed;
        const char* preparedFrom; // the entry the prepared profile was copied from
        bool keepsTag;
    } cases[] = {
        {"Mine", "Mine", true},      // the same profile again
        {"Other", "Mine", false},    // another writable profile overwritten
        {"Fresh", "Mine", false},    // a new name
        {"Locked", "Locked", false}, // a numbered copy of a read-only profile
        {"Studio", "Studio", false}, // a numbered copy of a built-in one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SettingsSchemaManager profiles;
        profiles.schemes["Mine"] = withMask(1);
        profiles.schemes["Other"] = withMask(1);
        profiles.schemes["Locked"] = withMask(1, true);
        profiles.schemes["Studio"] = withMask(1, false, true);
        for (auto& entry : profiles.schemes)
            entry.second.tag = "{" + entry.first + "}";

        const SettingsSchema prepared = *profiles.find(c.preparedFrom);
        const StoredProfileNaming stored = storeProfileUnderName(profiles, c.typed, prepared);
        ASSERT_NE(stored.kind, StoredProfileNaming::Refused);
        const std::string tag = profiles.find(stored.name)->tag;
        if (c.keepsTag) {
            EXPECT_EQ(tag, prepared.tag);
        } else {
            EXPECT_FALSE(tag.empty());
            for (const auto& entry : profiles.schemes) {
                if (entry.first != stored.name) {
                    EXPECT_NE(entry.second.tag, tag) << "shared with " << entry.first;
                }
            }
        }
        if (stored.name != c.preparedFrom) {
            EXPECT_EQ(profiles.find(c.preparedFrom)->tag, prepared.tag) << "the original keeps its tag";
        }
    }
}
