/*
 * Works out which folder recordings go below, makes it private to the user and words any refusal.
 * A stored setting goes through forSetting, which hands over to personalDefault when nothing was
 * chosen; the resulting path goes to prepare, and the Problem it returns can be turned into a
 * message by problemText. Working out the path touches nothing on disk, so a path from forSetting
 * says nothing about the folder until prepare has returned Usable.
 */
#include "audio/RecordingFolder.h"

#include "foundation/FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr const char* subfolderName = "talvik-svl-Temp";

// An empty string stays empty: adding a slash would turn "no folder" into the root folder "/".
std::string slashed(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// A path with a trailing slash makes lstat follow a symbolic link at its end, so prepare needs the
// bare name to see the link itself. "/a/b//" becomes "/a/b", while "/" keeps its only character.
std::string unslashed(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}
} // namespace

std::string RecordingFolder::personalDefault()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty() && QDir::isAbsolutePath(cache))
        return slashed(QDir::cleanPath(cache).toStdString()) + subfolderName + "/";
    // The temporary folder can be shared by several users, so the user id keeps their folders
    // apart. The name is appended directly, which relies on getTempFolder ending in '/'.
    return getTempFolder() + subfolderName + "-" + std::to_string(static_cast<unsigned long>(::geteuid())) + "/";
}

// With "/data/audio" chosen the result is "/data/audio/talvik-svl-Temp/", the same as for
// "/data/audio/".
std::string RecordingFolder::forSetting(const std::string& chosen)
{
    std::string folder = slashed(chosen);
    std::string system = getTempFolder();
    if (chosen.empty() || pathsEqual(folder, system))
        return personalDefault();
    return slashed(chosen) + subfolderName + "/";
}

RecordingFolder::Problem RecordingFolder::prepare(const std::string& folder)
{
    const std::string path = unslashed(folder);
    if (path.empty())
        return CannotCreate;
    struct stat status
    {
    };
    // The checks below judge this status, so it must describe the entry itself and not the target
    // of a link.
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno != ENOENT)
            return CannotCreate;
        // The parents are ordinary folders (the user's cache, a folder the
        // user named); only the base itself is private.
        const std::string parent = path.substr(0, path.find_last_of('/') + 1);
        // For "/a/b/c" the parent is "/a/b/"; a bare name without a slash gives an empty parent
        // and needs no mkpath.
        if (!parent.empty() && !QDir().mkpath(QString::fromStdString(parent)))
            return CannotCreate;
        // EEXIST means that something appeared since the first lstat. It is not trusted as ours:
        // the second lstat fetches its status for the same checks.
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
            return CannotCreate;
        if (::lstat(path.c_str(), &status) != 0)
            return CannotCreate;
    }
    if (S_ISLNK(status.st_mode))
        return SymbolicLink;
    if (!S_ISDIR(status.st_mode))
        return NotAFolder;
    if (status.st_uid != ::geteuid())
        return OtherOwner;
    // The mask includes the set-id and sticky bits, so 02700 is reset as well as 0755. The owner
    // check comes first, so the mode of another user's folder is left alone.
    if ((status.st_mode & 07777) != 0700 && ::chmod(path.c_str(), 0700) != 0)
        return NotWritable;
    // Mode bits alone do not settle this: a read-only file system still refuses writing.
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        return NotWritable;
    return Usable;
}

QString RecordingFolder::problemText(Problem problem, const std::string& folder)
{
    const QString name = QString::fromStdString(folder);
    switch (problem) {
    case Usable:
        return QString();
    case CannotCreate:
        return QCoreApplication::translate("RecordingFolder",
                                           "Sonvela cannot record or edit: the folder for recordings, %1, cannot "
                                           "be created. Choose another folder for recordings in the recording "
                                           "settings.")
            .arg(name);
    case NotAFolder:
        return QCoreApplication::translate("RecordingFolder",
                                           "Sonvela cannot record or edit: %1 should be the folder for "
                                           "recordings, but something that is not a folder is in its place. "
                                           "Remove it, or choose another folder for recordings in the recording "
                                           "settings.")
            .arg(name);
    case SymbolicLink:
        return QCoreApplication::translate("RecordingFolder",
                                           "Sonvela cannot record or edit: the folder for recordings, %1, is a "
                                           "link to another place, which could belong to someone else. Remove "
                                           "the link, or choose another folder for recordings in the recording "
                                           "settings.")
            .arg(name);
    case OtherOwner:
        return QCoreApplication::translate("RecordingFolder",
                                           "Sonvela cannot record or edit: the folder for recordings, %1, belongs "
                                           "to another user, who could read or remove your recordings. Choose "
                                           "another folder for recordings in the recording settings.")
            .arg(name);
    case NotWritable:
        return QCoreApplication::translate("RecordingFolder",
                                           "Sonvela cannot record or edit: the folder for recordings, %1, cannot "
                                           "be written to. Choose another folder for recordings in the recording "
                                           "settings.")
            .arg(name);
    }
    return QString();
}
