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
// The two versions "a.b.c.d" compared piece by piece (leading digits of each
// piece; none read as 0): OfferedIsNewer or InstalledIsLatest (also when
// equal); ReplyUnusable unless both have exactly four pieces. The live update
// check and the notice's reply parser both decide with it.
int compareVersions(const std::string& installedVersion, const std::string& offeredVersion);
// `reply` becomes the text between the tags, `latestVersion` a copy of it.
// A reply that cannot be used is logged, cut to 200 characters.
int handleResult(const std::string& installedVersion, std::string& reply, std::string& latestVersion);
} // namespace NewVersionChecker
