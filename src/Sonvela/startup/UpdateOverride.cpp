/*
 * Defines the two process-wide update settings, unset until something writes them.
 */
#include "startup/UpdateOverride.h"

namespace UpdateOverride
{
bool forceUpdate = false;
QString forcedInstallerUrl;
} // namespace UpdateOverride
