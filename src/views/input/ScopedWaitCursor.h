#pragma once
// Shows the wait cursor for the lifetime of the object (nestable): put one
// around opening, saving, exporting and sending. GUI thread only.
#include "input/CursorManager.h"

class ScopedWaitCursor
{
public:
    ScopedWaitCursor() { CursorManager::beginWaitCursor(); }
    ~ScopedWaitCursor() { CursorManager::endWaitCursor(); }
    ScopedWaitCursor(const ScopedWaitCursor&) = delete;
    ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;
};
