#include "about/DialogResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initDialogResources()
{
    Q_INIT_RESOURCE(dialogs);
}

void registerDialogResources()
{
    static const bool done = [] {
        initDialogResources();
        return true;
    }();
    (void)done;
}
