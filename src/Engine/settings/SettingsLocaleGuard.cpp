/*
 * Switches the calling thread's numeric locale once per nest of guards, using a per-thread depth
 * count and one optional scope.
 */
#include "settings/SettingsLocaleGuard.h"

#include "foundation/CNumericLocale.h"

#include <optional>

namespace
{
thread_local int guardDepth = 0;
// Engaged while the outermost guard of this thread is open.
thread_local std::optional<CNumericLocaleScope> outermostScope;
}

SettingsLocaleGuard::SettingsLocaleGuard()
{
    // Two nested guards take the depth through 0, 1, 2, 1, 0; only the first and last steps touch
    // the locale.
    if (guardDepth == 0)
        outermostScope.emplace();
    ++guardDepth;
}

SettingsLocaleGuard::~SettingsLocaleGuard()
{
    if (guardDepth <= 1) {
        outermostScope.reset();
        guardDepth = 0;
    } else {
        --guardDepth;
    }
}

int SettingsLocaleGuard::depth()
{
    return guardDepth;
}
