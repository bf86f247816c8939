#pragma once
// The process-wide table of command identifier names (see CommandIds.h):
// identifier -> name for log messages, name -> identifier for the toolbar
// schemes that store tools by name. Constant data with no lazy state, so it
// may be used from any thread, also for the first time from two at once.
// Nothing here fails.
#include <string>

class CommandIdTable
{
public:
    // Kept for callers that fill before looking; the table is always full.
    static void fill();

    // The name of the identifier; empty for a number below 0, above 342 or
    // reserved (123, 124).
    static std::string nameOf(int id);

    // The identifier whose name has exactly these bytes (case-sensitive,
    // nothing trimmed); CommandIdCount (343) when there is none, also for "".
    static int idOf(const std::string& name);
};
