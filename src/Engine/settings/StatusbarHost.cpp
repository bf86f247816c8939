/*
 * Keeps the registered status bar host in one file-local, non-owning pointer.
 */
#include "settings/StatusbarHost.h"

namespace
{
StatusbarHost* registeredHost = nullptr;
}

StatusbarHost* StatusbarHost::instance()
{
    return registeredHost;
}

void StatusbarHost::setInstance(StatusbarHost* host)
{
    registeredHost = host;
}
