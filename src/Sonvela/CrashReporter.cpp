/*
 * Leaves crash catching off: each call answers false and changes nothing.
 */
#include "CrashReporter.h"

bool setUpCrashReporter(bool pendingReportOnly)
{
    (void)pendingReportOnly;
    return false;
}
