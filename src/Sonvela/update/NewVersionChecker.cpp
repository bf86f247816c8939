/*
 * Decides which of two dotted versions is the newer one. handleResult() cuts the version text out
 * of a tagged reply and passes it to compareVersions(), which splits both versions into pieces,
 * reads each as a number and lets the first difference decide. Nothing is kept between calls.
 */
#include "NewVersionChecker.h"

#include "foundation/Log.h"

#include <cstdlib>
#include <vector>

namespace NewVersionChecker
{
namespace
{
constexpr size_t loggedReplyLength = 200;

std::vector<std::string> piecesOf(const std::string& version)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= version.size()) {
        const size_t dot = version.find('.', start);
        const std::string piece = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Empty pieces are dropped, so "5.4.2.7." still has four, while an empty text has none and
        // fails the count in compareVersions().
        if (!piece.empty())
            pieces.push_back(piece);
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return pieces;
}

// Leading decimal digits; none read as 0. Bounded, so a long run of digits
// cannot overflow.
long long numberOf(const std::string& piece)
{
    long long value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9')
            break;
        // The test comes before the multiplication, so the value stays below 10000000000000;
        // significant digits past the thirteenth are ignored.
        if (value < 1000000000000LL)
            value = value * 10 + (c - '0');
    }
    return value;
}

void warnAbout(const char* what, const std::string& reply)
{
    std::string shown = reply.substr(0, loggedReplyLength);
    if (reply.size() > loggedReplyLength)
        shown += "...";
    Logger::logf(Logger::Warning, "NewVersionChecker::handleResult(): %s, content was:\n%s", what, shown.c_str());
}
} // namespace

int compareVersions(const std::string& installedVersion, const std::string& offeredVersion)
{
    const std::vector<std::string> installed = piecesOf(installedVersion);
    const std::vector<std::string> latest = piecesOf(offeredVersion);
    if (installed.size() != 4 || latest.size() != 4)
        return ReplyUnusable;
    for (size_t index = 0; index < 4; ++index) {
        const long long mine = numberOf(installed[index]);
        const long long offered = numberOf(latest[index]);
        if (mine != offered)
            return mine > offered ? InstalledIsLatest : OfferedIsNewer;
    }
    return InstalledIsLatest;
}

int handleResult(const std::string& installedVersion, std::string& reply, std::string& latestVersion)
{
    const size_t open = reply.find("<version>");
    const size_t close = reply.find("</version>");
    if (open == std::string::npos || close == std::string::npos || close < open + 9) {
        warnAbout("No version tags in reply", reply);
        return ReplyUnusable;
    }
    reply = reply.substr(open + 9, close - open - 9);
    latestVersion = reply;
    const int result = compareVersions(installedVersion, latestVersion);
    if (result == ReplyUnusable)
        warnAbout("invalid segments in reply", reply);
    return result;
}
} // namespace NewVersionChecker
