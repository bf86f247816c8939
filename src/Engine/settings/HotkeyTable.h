#pragma once
// The live keyboard-shortcut table: the copy of the current hot-key scheme's
// table from which the main window sets the shortcuts of its actions.
//
// Start-up copies the current scheme's table into it after the settings are
// loaded, and so do the keyboard-shortcuts page when it is confirmed and a
// profile that carries a hot-key scheme when it is applied; the profile
// manager releases a deleted profile's slot here. Copying a table copies
// every field (keys, ids, flags, both slot maps and slotUsed).
//
// The table is created on first use, empty, and destroyed at exit. GUI
// thread only; no locking. The accessors take any row: rows outside 0..229
// answer an empty key, name id -1 and no group.
#include "settings/HotkeyTableInstance.h"

#include <QKeySequence>

#include <string>

namespace HotkeyTable
{

HotkeyTableInstance& instance();

// A copy of the row's first key (place 0), empty when there is none.
QKeySequence getFirstKey(int row);
// That key in the platform's native text, UTF-8.
std::string getFirstKeyText(int row);
// The string-table id of the row's display name.
int getNameId(int row);
bool isGroup(int row);

} // namespace HotkeyTable
