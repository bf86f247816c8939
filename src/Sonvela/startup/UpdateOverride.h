#pragma once
// What the command line says about updates ("--forceUpdate",
// "--forceUpdateURL"): the update notice then offers the latest release (or
// the installer at the forced address) as ready to install. Written once by
// the entry point before any window exists; read on the GUI thread.
#include <QString>

namespace UpdateOverride
{
extern bool forceUpdate;
extern QString forcedInstallerUrl;
} // namespace UpdateOverride
