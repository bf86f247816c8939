/*
 * Keeps the installed link in a plain pointer, null until set.
 */
#include "widgets/WidgetEngineLink.h"

namespace
{
WidgetEngineLink* installedLink = nullptr;
}

WidgetEngineLink* WidgetEngineLink::get()
{
    return installedLink;
}

void WidgetEngineLink::set(WidgetEngineLink* link)
{
    installedLink = link;
}
