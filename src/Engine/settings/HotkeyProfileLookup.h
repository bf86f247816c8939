#pragma once
// How the hot-key tables reach the list of stored settings profiles without
// depending on it: the profile list registers one lookup at start-up (and
// clears it before it goes away); while none is registered the list counts
// as not available.
//
// A table asks the lookup when it writes its profile slots (a slot whose
// profile no longer exists is not written) and when `getProfileForSlot`
// resolves a slot. GUI thread only, like the tables; not locked. The lookup
// is not owned: whoever registers it keeps it alive until it clears it.
#include <string>

class SettingsSchema;

class HotkeyProfileLookup
{
public:
    virtual ~HotkeyProfileLookup();

    // The stored profile of that name, or null when there is none.
    virtual SettingsSchema* findProfile(const std::string& profileName) const = 0;

    // The registered lookup, or null when the profile list is not available.
    static const HotkeyProfileLookup* current();
    // Registers the lookup (null clears it); answers the one it replaced.
    static const HotkeyProfileLookup* setCurrent(const HotkeyProfileLookup* lookup);
};
