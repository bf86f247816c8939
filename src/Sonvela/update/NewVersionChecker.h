#pragma once
// Reads the offered version out of a reply "...<version>a.b.c.d</version>..."
// and compares it with the installed one, all four pieces in order (so an
// older release with a higher build number is never offered).
#include <string>

namespace NewVersionChecker
{
enum
{
    OfferedIsNewer = 0,
    InstalledIsLatest = 1,
    ReplyUnusable = 2
};
// `reply` becomes the text between the tags, `latestVersion` a copy of it.
// A reply that cannot be used is logged, cut to 200 characters.
int handleResult(const std::string& installedVersion, std::string& reply, std::string& latestVersion);
} // namespace NewVersionChecker
