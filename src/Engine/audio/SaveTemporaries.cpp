/*
 * Notes each temporary file of a save in a locked list and, from those lists, removes files whose
 * program has ended. create makes a file and appends its path to this process's list, which
 * openOwnList makes on first use and keeps open, since the lock lasts only as long as the
 * descriptor. removeStale tries the lock of each other list it looks at: a refused lock marks the
 * names as in use, a granted one makes them candidates for removal. Both find the lists through
 * registryFolder, so an override has to be set before either is called.
 */
#include "audio/SaveTemporaries.h"

#include "foundation/FileUtils.h"
#include "foundation/Log.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// A list names a few hundred files at most; more is not ours to read.
constexpr off_t maximumListBytes = 1 << 20;
// removeStale keeps a descriptor open for each ended list until its second pass, so this also
// bounds how many it holds at once.
constexpr int maximumLists = 200;

// An empty string means no override, and registryFolder then uses the data folder.
std::string& folderOverride()
{
    static std::string folder;
    return folder;
}

// This process's list: opened and locked on first use, held until exit.
struct OwnList
{
    // The registry folder the list was made in; a different one makes openOwnList start a new
    // list.
    std::string folder;
    std::string path;
    // Carries the lock, so closing it gives the list up; -1 while there is no list.
    int descriptor = -1;
};

OwnList& ownList()
{
    static OwnList list;
    return list;
}

// Returns true with a locked list for the current registry folder. A failure leaves the descriptor
// at -1, so the next call tries again from the start.
bool openOwnList()
{
    OwnList& list = ownList();
    const std::string folder = SaveTemporaries::registryFolder();
    if (list.descriptor >= 0 && list.folder == folder)
        return true;
    if (list.descriptor >= 0)
        ::close(list.descriptor);
    list = OwnList();
    if (folder.empty() || !QDir().mkpath(QString::fromStdString(folder)))
        return false;
    // The pid for a person who looks; the random part keeps the list of an
    // ended program with the same pid from being taken over.
    const std::string path =
        createTempFile((folder + std::to_string(static_cast<long>(::getpid())) + "-XXXXXX.list").c_str());
    if (path.empty())
        return false;
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    // Does not wait: the lock can be held for a moment by another program's removeStale that found
    // the new file.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    list.folder = folder;
    list.path = path;
    list.descriptor = fd;
    return true;
}

// Reads from offset 0 whatever the descriptor's position. "/a\n\n/b\n/c" gives "/a" and "/b": the
// blank line is skipped and the unfinished last one dropped. An empty or oversized list gives no
// names.
std::vector<std::string> readLines(int fd)
{
    std::vector<std::string> lines;
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || status.st_size <= 0 || status.st_size > maximumListBytes)
        return lines;
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    const ssize_t got = ::pread(fd, &text[0], text.size(), 0);
    if (got <= 0)
        return lines;
    text.resize(static_cast<std::size_t>(got));
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        if (end == std::string::npos)
            break; // a line cut off by the end of its writer is no name
        if (end > from)
            lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// A plain file of this user with a save temporary's name.
bool removable(const std::string& path)
{
    // A relative name would be looked up in whatever the current folder is now, not where the save
    // ran.
    if (path.empty() || path.front() != '/')
        return false;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (!SaveTemporaries::isTemporaryName(name))
        return false;
    struct stat status
    {
    };
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}
} // namespace

std::string SaveTemporaries::registryFolder()
{
    if (!folderOverride().empty())
        return folderOverride();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        return std::string();
    return withTrailingSlash(data.toStdString()) + "SaveTemporaries/";
}

void SaveTemporaries::setRegistryFolder(const std::string& folder)
{
    folderOverride() = folder.empty() ? folder : withTrailingSlash(folder);
}

bool SaveTemporaries::isTemporaryName(const std::string& name)
{
    // Nine is the shortest form: '.', one character, '.', six more. In ".a.wav.Ab12Cd" (13
    // characters) the second dot is at index 6 and the random part fills 7 to 12.
    if (name.size() < 9 || name.front() != '.' || name[name.size() - 7] != '.')
        return false;
    for (std::size_t i = name.size() - 6; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

std::string SaveTemporaries::create(const std::string& nameTemplate)
{
    const std::string path = createTempFile(nameTemplate.c_str());
    if (path.empty())
        return path;
    // Noted before any audio goes in, so that a kill at any later moment
    // leaves a list that names it.
    const std::string line = path + "\n";
    // A partial write counts as a failure too, as a line without its end is ignored when read. The
    // path is returned either way.
    if (!openOwnList() || ::write(ownList().descriptor, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        Logger::logError("Could not note the save's temporary file for a clean-up after a crash: " + path);
    return path;
}

// Works in two passes, because a list later in the order may show that a file named by an earlier
// one is in use. Deleting starts only once the names from the locked lists are collected.
int SaveTemporaries::removeStale()
{
    const std::string folder = registryFolder();
    if (folder.empty())
        return 0;
    const QDir registry(QString::fromStdString(folder));
    if (!registry.exists())
        return 0;
    const QStringList names =
        registry.entryList({QStringLiteral("*.list")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    struct Ended
    {
        std::string path;
        int descriptor;
    };
    std::vector<Ended> ended;
    std::set<std::string> live;
    int looked = 0;
    for (const QString& name : names) {
        if (++looked > maximumLists)
            break;
        const std::string path = folder + name.toStdString();
        // The lock belongs to the open file description, so a second open of our own list would be
        // refused even within this process.
        if (path == ownList().path)
            continue;
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // A running program: what it names is in use.
            for (const std::string& line : readLines(fd))
                live.insert(line);
            ::close(fd);
            continue;
        }
        // The descriptor stays open to keep the lock, so that another program starting meanwhile
        // takes this list for one in use and leaves it alone.
        ended.push_back({path, fd});
    }
    int removed = 0;
    for (const Ended& list : ended) {
        for (const std::string& file : readLines(list.descriptor)) {
            // A name listed twice is removed and counted once, since removable no longer finds it
            // the second time.
            if (live.count(file) || !removable(file))
                continue;
            if (::unlink(file.c_str()) == 0) {
                ++removed;
                Logger::logMessage("Removed a save's temporary file left by a program that ended during the save: " +
                                   file);
            }
        }
        ::unlink(list.path.c_str());
        ::close(list.descriptor);
    }
    return removed;
}
