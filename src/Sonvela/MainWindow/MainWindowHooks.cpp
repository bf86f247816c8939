/*
 * Keeps one process-wide, unowned pointer to the registered hooks, null until set.
 */
#include "MainWindow/MainWindowHooks.h"

namespace
{
MainWindowHooks* registeredHooks = nullptr;
}

MainWindowHooks* MainWindowHooks::instance()
{
    return registeredHooks;
}

void MainWindowHooks::setInstance(MainWindowHooks* hooks)
{
    registeredHooks = hooks;
}
