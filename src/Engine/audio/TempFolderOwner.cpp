/*
 * Marks a temporary folder by opening a file inside it and keeping that file locked through the
 * open descriptor. claim writes the process number and the owner identity into the mark;
 * claimAbandoned compares that identity with its own before it keeps the lock. Both give up an
 * earlier mark first, and the lock then lasts until release or the destructor closes the
 * descriptor.
 */
#include "audio/TempFolderOwner.h"

#include "foundation/Log.h"

#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
std::string& identityOverride()
{
    static std::string identity;
    return identity;
}

std::string markPath(const std::string& folder)
{
    std::string path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path + TempFolderOwner::markName;
}
} // namespace

std::string TempFolderOwner::ownerIdentity()
{
    // An empty override counts as none, so setting an empty identity brings the default back.
    if (!identityOverride().empty())
        return identityOverride();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

void TempFolderOwner::setOwnerIdentity(const std::string& identity)
{
    identityOverride() = identity;
}

TempFolderOwner::~TempFolderOwner()
{
    release();
}

void TempFolderOwner::release()
{
    // Closing the descriptor gives up the lock; the mark file itself stays in the folder.
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

bool TempFolderOwner::claim(const std::string& folder)
{
    release();
    const std::string path = markPath(folder);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
    {
        Logger::logFileError("Could not mark the temporary folder as in use:", path.c_str(), std::strerror(errno));
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        Logger::logFileError("Could not lock the temporary folder's mark:", path.c_str(), std::strerror(errno));
        ::close(fd);
        return false;
    }
    // For a person who looks into the folder: which process owns it.
    const std::string owner = std::to_string(static_cast<long>(::getpid())) + "\n" + ownerIdentity() + "\n";
    // Emptied only once the lock is held, so a running owner's text is not wiped. A failed write
    // still leaves the folder claimed.
    if (::ftruncate(fd, 0) == 0)
        (void)!::write(fd, owner.data(), owner.size());
    descriptor = fd;
    return true;
}

bool TempFolderOwner::claimAbandoned(const std::string& folder)
{
    release();
    const std::string path = markPath(folder);
    // No O_CREAT: a folder without a mark stays untouched.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        ::close(fd);
        return false;
    }
    // The second line names the owner; a mark is a few hundred bytes.
    char text[4096];
    const ssize_t length = ::pread(fd, text, sizeof text - 1, 0);
    const std::string content(text, length > 0 ? static_cast<std::size_t>(length) : 0);
    const std::size_t first = content.find('\n');
    // For "4711\n/data/app\n" first is 4 and second is 14, and the nine characters between them
    // are the identity.
    const std::size_t second = first == std::string::npos ? std::string::npos : content.find('\n', first + 1);
    if (second == std::string::npos || content.substr(first + 1, second - first - 1) != ownerIdentity())
    {
        ::close(fd);
        return false;
    }
    descriptor = fd;
    return true;
}
