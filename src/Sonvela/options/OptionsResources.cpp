#include "options/OptionsResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initOptionsResources()
{
    Q_INIT_RESOURCE(options);
}

void registerOptionsResources()
{
    static const bool done = [] {
        initOptionsResources();
        return true;
    }();
    (void)done;
}
