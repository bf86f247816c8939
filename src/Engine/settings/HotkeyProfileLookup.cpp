/*
 * Keeps one program-wide pointer to a lookup it does not own; setCurrent returns the previous one
 * so a caller can restore it.
 */
#include "settings/HotkeyProfileLookup.h"

namespace
{
const HotkeyProfileLookup* registeredLookup = nullptr;
}

HotkeyProfileLookup::~HotkeyProfileLookup() = default;

const HotkeyProfileLookup* HotkeyProfileLookup::current()
{
    return registeredLookup;
}

const HotkeyProfileLookup* HotkeyProfileLookup::setCurrent(const HotkeyProfileLookup* lookup)
{
    const HotkeyProfileLookup* previous = registeredLookup;
    registeredLookup = lookup;
    return previous;
}
