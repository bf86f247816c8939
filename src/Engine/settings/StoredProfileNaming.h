#pragma once
// Where the quick save-profile dialog stores the profile it prepared, by the
// name the user typed or picked: the name is trimmed of white space at both
// ends (attribute values are trimmed when read, so a stored trailing blank
// would not survive a restart); a writable user profile of that name is
// overwritten in place; a read-only or built-in profile of that name is never
// overwritten: the profile is stored under the first free numbered variant
// of the name and the answer says so, so that the dialog can tell the user;
// an unknown name adds a new writable profile. The stored entry becomes
// current. A name that is empty after trimming stores nothing.
// Identity: a new entry (new name or numbered copy) gets a fresh tag, and so
// does an overwritten profile unless the stored profile carries its own tag
// (the same profile stored again), so no two entries share a tag. GUI thread
// only.
#include "settings/SettingsSchemaSchemes.h"

#include <string>

struct StoredProfileNaming
{
    enum Kind
    {
        Overwritten,  // the writable profile of that name now holds it
        Added,        // a new profile under the name
        StoredAsCopy, // the name was protected: stored under `name` instead
        Refused       // empty name: nothing stored
    };
    Kind kind = Refused;
    std::string requestedName; // the trimmed name asked for
    std::string name;          // the name the profile is stored under
};

StoredProfileNaming storeProfileUnderName(SettingsSchemaManager& profiles, const std::string& typedName,
                                          const SettingsSchema& profile);

// The text with white space (as Qt counts it, U+0085 and U+00A0 included)
// removed at both ends; UTF-8 in and out.
std::string trimmedProfileName(const std::string& name);
