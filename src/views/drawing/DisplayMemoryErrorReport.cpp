/*
 * Latches before it calls the logger, so a nested report() returns at once.
 */
#include "drawing/DisplayMemoryErrorReport.h"

#include "foundation/Log.h"

void DisplayMemoryErrorReport::report()
{
    if (reported)
        return;
    reported = true;
    Logger::reportError(static_cast<StringTable::StringID>(messageId));
}
