/*
 * Works on files and folders, with Qt calls where these suffice and POSIX calls where links, name
 * races or partial failure need exact handling. Overwriting copies and moves end in one rename, so
 * the target name never points to a half-written file. Folder removal checks the path once and
 * then descends through open folder descriptors instead of path texts. Failures come back as false
 * or an empty text, and nothing is kept between calls except two compiled patterns for numbered
 * names.
 */
#include "foundation/FileUtils.h"

#include "foundation/DateTimeTexts.h"
#include "foundation/RandomNumbers.h"
#include "platform/FileManagerReveal.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QUuid>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Each level of removeEntryAt keeps its folder open while it empties the subfolders, so this
// bounds open descriptors as well as stack use.
constexpr int kMaxRemovalDepth = 256;
constexpr int kUniqueFolderAttempts = 100;

QString fromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

std::string toUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// A dangling link still occupies its name.
bool somethingAt(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// moveFile reads errno after a failed call, so nothing that could change errno belongs between the
// rename and the return.
bool renameReplacing(const QString& source, const QString& target)
{
    return ::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData())
           == 0;
}

// Copies into a temporary file beside the target and renames it over the
// target, so the target is either the old file or the complete copy. rename(2)
// replaces a link at the target instead of writing through it.
bool replaceWithCopy(const QString& source, const QString& target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    const QFileInfo targetInfo(target);
    // The temporary file must lie in the target's own folder because rename works only within one
    // file system. For "/a/b.wav" the template is "/a/.b.wav.XXXXXX". Until auto-removal is
    // switched off below, each early return lets the destructor delete the partial file.
    QTemporaryFile temporary(targetInfo.absolutePath() + QLatin1String("/.")
                             + targetInfo.fileName() + QLatin1String(".XXXXXX"));
    if (!temporary.open())
        return false;

    std::vector<char> buffer(1 << 16);
    for (;;) {
        const qint64 got = input.read(buffer.data(), static_cast<qint64>(buffer.size()));
        // A negative count is a read error and zero is the end of the file; taking one for the
        // other would pass off a truncated copy as complete.
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (temporary.write(buffer.data(), got) != got)
            return false;
    }
    // flush hands Qt's buffer to the system and fsync then forces it to the disk, in that order.
    // Without this a crash soon after the rename could leave the target name on a file whose data
    // was never stored.
    if (!temporary.flush() || ::fsync(temporary.handle()) != 0)
        return false;
    // QTemporaryFile creates its file readable by the owner only. The source's permissions are set
    // before the rename, so the target does not first appear with the narrower ones.
    temporary.setPermissions(input.permissions());
    if (!renameReplacing(temporary.fileName(), target))
        return false;
    // The temporary name now belongs to the target, so the destructor has nothing left to delete.
    temporary.setAutoRemove(false);
    return true;
}

// Removes the entry `name` below the open folder `parentFd` without following
// links: a link is unlinked, a folder is opened with O_NOFOLLOW and emptied.
bool removeEntryAt(int parentFd, const char* name, int depth)
{
    struct stat status;
    // AT_SYMLINK_NOFOLLOW describes the link itself, so a link to a folder is not taken for a
    // folder and is unlinked below. An entry that has vanished in the meantime counts as removed.
    if (::fstatat(parentFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(status.st_mode))
        return ::unlinkat(parentFd, name, 0) == 0 || errno == ENOENT;
    // The folder passed by removeFolder has depth 0, so folders at depths 0 to 255 are emptied and
    // one at 256 fails. Files and links at depth 256 are still removed, as they are handled above.
    if (depth >= kMaxRemovalDepth)
        return false;

    // The name may have changed since fstatat; if it is a link by now, O_NOFOLLOW makes the open
    // fail instead of leading out of the tree. O_CLOEXEC keeps the descriptor from child programs.
    const int folderFd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0)
        return false;
    // On success the DIR owns folderFd and closedir closes it; only the failure branch has to
    // close it by hand.
    DIR* folder = ::fdopendir(folderFd);
    if (!folder) {
        ::close(folderFd);
        return false;
    }
    // Names are gathered first: removing entries while reading the folder
    // leaves it open whether the reader still sees them.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(folder)) {
        // Following ".." would carry the removal up into the parent folder, and "." would enter
        // the same folder again.
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    // The recursive call stands to the left of "&& ok", so it runs for the remaining children even
    // after one has failed. As much as possible is removed, and one failure still makes the result
    // false.
    bool ok = true;
    for (const std::string& child : names)
        ok = removeEntryAt(::dirfd(folder), child.c_str(), depth + 1) && ok;
    ::closedir(folder);
    // The folder itself goes last, since AT_REMOVEDIR works only on an empty folder; after a
    // failed child it is not even tried.
    return ok && (::unlinkat(parentFd, name, AT_REMOVEDIR) == 0 || errno == ENOENT);
}
}

// --- existence, removal, copying -------------------------------------------

bool fileExists(const char* path)
{
    return path && QFile::exists(QString::fromUtf8(path));
}

bool fileExists(const std::string& path)
{
    return QFile::exists(QString::fromStdString(path));
}

bool fileExists(const QString& path)
{
    return QFile::exists(path);
}

bool removeFile(const char* path)
{
    return path && QFile::remove(QString::fromUtf8(path));
}

bool removeFile(const QString& path)
{
    return QFile::remove(path);
}

bool copyFile(const std::string& source, const std::string& target, bool overwrite)
{
    const QString from = QString::fromStdString(source);
    const QString to = QString::fromStdString(target);
    // QFile::copy refuses an existing target by itself, so no check is needed beforehand.
    if (!overwrite)
        return QFile::copy(from, to);
    return replaceWithCopy(from, to);
}

namespace
{
// The process's umask, read without changing it (umask(2) can only be read
// by setting it, which would race with other threads creating files).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
    {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:"))
            {
                // For a line "Umask:", tab, "0022", mid(6) skips the label, trimmed drops the tab,
                // and base 8 reads the digits as octal 022, which is 18 in decimal.
                bool ok = false;
                const uint value = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(value & 0777);
            }
    }
    // Used when the file or the line cannot be read; savedFileMode then gives new files 0644.
    return 022;
}
} // namespace

unsigned savedFileMode(const std::string& target)
{
    // stat follows a link at the target, so the bits come from the file behind it. Anything but a
    // regular file counts as nothing to replace. With a umask of 027 a new file gets 0666 & ~027 =
    // 0640.
    struct stat info;
    if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return unsigned(info.st_mode & 07777);
    return unsigned(0666 & ~currentUmask());
}

bool setFileMode(const std::string& path, unsigned mode)
{
    // chmod sets the bits exactly as given; the umask applies only when files are created.
    return ::chmod(path.c_str(), mode_t(mode)) == 0;
}

bool moveFile(const std::string& source, const std::string& target, bool overwrite)
{
    const QString from = QString::fromStdString(source);
    const QString to = QString::fromStdString(target);
    if (!overwrite)
        return QFile::rename(from, to);
    if (renameReplacing(from, to))
        return true;
    // Only a rename across file systems (EXDEV) goes on to copying; other errors are final.
    // Folders stop here because replaceWithCopy reads a single file.
    if (errno != EXDEV || QFileInfo(from).isDir())
        return false;
    // The source is removed only once the copy is in place. If just that removal fails, the result
    // is false although the target already holds the new file.
    return replaceWithCopy(from, to) && QFile::remove(from);
}

// Copies the files of this level first and then recurses into the subfolders. The first failure
// ends the whole run, and what was copied by then stays.
bool copyFolder(const QString& source, const QString& target, bool overwrite)
{
    const QString sourceFolder = withTrailingSlash(source);
    const QString targetFolder = withTrailingSlash(target);
    const QDir sourceDir(sourceFolder);

    const QStringList files = sourceDir.entryList(QDir::Files, QDir::Unsorted);
    for (const QString& name : files) {
        const QString from = sourceFolder + name;
        const QString to = targetFolder + name;
        // A dangling link at the target counts as present too: it is kept without overwrite and
        // replaced by the copy with it.
        if (somethingAt(to)) {
            if (overwrite && !replaceWithCopy(from, to))
                return false;
        } else if (!QFile::copy(from, to)) {
            return false;
        }
    }

    const QStringList folders =
        sourceDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& name : folders) {
        const QString to = targetFolder + name;
        // mkpath also succeeds for a folder that already exists, so the source is merged into an
        // existing tree.
        if (!QDir().mkpath(to) || !copyFolder(sourceFolder + name, to, overwrite))
            return false;
    }
    return true;
}

bool removeFolder(const std::string& path)
{
    // A trailing '/' would make the system resolve a link at the path, so the
    // folder is named without it.
    std::string folder = path;
    // "/tmp/x//" becomes "/tmp/x". At least one character is kept, so "//" ends as "/" and is
    // caught by the root check below.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // An empty text would name the current folder; the root is never meant.
    if (folder.empty() || folder == "/")
        return false;
    struct stat status;
    if (::lstat(folder.c_str(), &status) != 0)
        return errno == ENOENT;
    // removeEntryAt would unlink a plain file or a link just as well; this test is what limits the
    // function to real folders.
    if (!S_ISDIR(status.st_mode))
        return false;
    // AT_FDCWD makes a relative path count from the current folder; an absolute path ignores it.
    return removeEntryAt(AT_FDCWD, folder.c_str(), 0);
}

bool createDirectoryForFile(const char* path)
{
    return path && createDirectoryForFile(QString::fromUtf8(path));
}

bool createDirectoryForFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    // For "a/b/" QFileInfo sees an empty file name in folder "a/b".
    const QString folder = QFileInfo(path).absolutePath();
    // The check below decides instead of mkpath's result, so a folder that another process creates
    // at the same moment counts as success.
    QDir().mkpath(folder);
    return QFileInfo(folder).isDir();
}

// --- temporary and unique names ----------------------------------------------

std::string getTempFolder()
{
    QString folder = QDir::toNativeSeparators(QDir::tempPath());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return toUtf8(folder);
}

std::string createTempFile(const char* nameTemplate)
{
    QTemporaryFile file(fromUtf8(nameTemplate));
    // With auto-removal on, the file would be deleted as soon as this function returns its name.
    file.setAutoRemove(false);
    if (!file.open())
        return std::string();
    return toUtf8(QDir::toNativeSeparators(file.fileName()));
}

std::string createTempFile()
{
    return createTempFile(getTempFolder().c_str());
}

std::string createUniqueFolder(const char* parentFolder)
{
    const std::string base = withTrailingSlash(std::string(parentFolder ? parentFolder : ""));
    QDir().mkpath(QString::fromStdString(base));
    for (int attempt = 0; attempt < kUniqueFolderAttempts; ++attempt) {
        const std::string candidate = base + randomString(10);
        // mkdir tests and takes the name in one step, so two processes cannot end up with the same
        // folder.
        if (::mkdir(candidate.c_str(), 0700) == 0)
            return candidate + '/';
        // Only a taken name is worth another draw; an error such as a missing permission would
        // come back with the next name.
        if (errno != EEXIST)
            return std::string();
    }
    return std::string();
}

QString nextNumberedFileName(const QString& path)
{
    if (!somethingAt(path))
        return path;
    // Group 1 is the stem with an optional date, 3 the counter with its '_', 4 the counter's
    // digits and 5 the extension. The stem matches lazily, so trailing digits fall to the counter:
    // "take_09.wav" splits into "take", "_09" and ".wav". The date is tried before the counter,
    // which keeps the day of "2024-01-31" out of group 3.
    static const QRegularExpression pattern(
        QStringLiteral("^(.*?(\\d{4}-\\d{2}-\\d{2})?)(_?(\\d+))?(\\.\\w+)$"));
    static const QRegularExpression innerExtensionTail(QStringLiteral("\\.\\w*$"));
    const QRegularExpressionMatch match = pattern.match(path);
    if (!match.hasMatch())
        return path;

    QString base = match.captured(1);
    const QString counterText = match.captured(3);
    const QString extension = match.captured(5);
    int counter = 0;
    if (!counterText.isEmpty()) {
        // "song.mp3": the digits close an inner extension and are no counter.
        if (!counterText.startsWith(QLatin1Char('_')) && innerExtensionTail.match(base).hasMatch()) {
            base += counterText;
        } else {
            bool valid = false;
            counter = match.captured(4).toInt(&valid);
            if (!valid)
                counter = 0;
        }
    }

    // Counting in long long lets a counter of 2147483647 go on to _2147483648 instead of
    // overflowing an int. The name found is not reserved: nothing is created here, so a caller
    // should use it soon.
    for (long long k = static_cast<long long>(counter) + 1;; ++k) {
        const QString candidate = base + QLatin1Char('_') + QString::number(k) + extension;
        if (!somethingAt(candidate))
            return candidate;
    }
}

std::string nextNumberedFileName(const std::string& path)
{
    return toUtf8(nextNumberedFileName(QString::fromStdString(path)));
}

std::string createUniqueId()
{
    return toUtf8(QUuid::createUuid().toString());
}

// The caller provides room for 16 bytes.
void newUuidBytes(unsigned char* bytes16)
{
    // RFC 4122 byte order is the order QDataStream writes a QUuid in.
    const QByteArray bytes = QUuid::createUuid().toRfc4122();
    std::memcpy(bytes16, bytes.constData(), 16);
}

std::string uuidBytesToString(const unsigned char* bytes16)
{
    // The length is passed explicitly because a UUID may contain zero bytes, which would end a C
    // string early.
    const QByteArray bytes(reinterpret_cast<const char*>(bytes16), 16);
    return toUtf8(QUuid::fromRfc4122(bytes).toString());
}

qint64 currentTimeMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString formatDate(int year, int month, int day)
{
    return dateText(QDate(year, month, day));
}

// --- digest, storage, processes ------------------------------------------------

QString fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The file's error state is checked as well, so a read that breaks off gives an empty text and
    // not the digest of a part.
    if (!hash.addData(&file) || file.error() != QFile::NoError)
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool fileMatchesDigest(const QString& path, int size, const char* expectedDigest)
{
    const QFileInfo info(path);
    // The size is compared first because it needs no reading, while the digest reads the whole
    // file. As `size` is an int, files above 2147483647 bytes never match.
    if (!expectedDigest || !info.exists() || info.size() != size)
        return false;
    return fileDigest(path) == QLatin1String(expectedDigest);
}

bool getFreeDiskSpace(const char* path, quint64& bytes)
{
    const QStorageInfo storage(fromUtf8(path));
    if (!storage.isValid()) {
        bytes = 0;
        return false;
    }
    const qint64 available = storage.bytesAvailable();
    // A negative count would turn into a huge number when cast to unsigned, so it is reported as
    // 0.
    bytes = available > 0 ? static_cast<quint64>(available) : 0;
    return true;
}

bool revealInFinder(const QString& path)
{
    // A relative path depends on this process's current folder, which another program need not
    // share.
    const QString absolute = absoluteFilePath(path);
    if (!QFileInfo::exists(absolute))
        return false;
    return FileManagerReveal::reveal(absolute);
}

bool revealInFinder(const char* path)
{
    return path && revealInFinder(QString::fromUtf8(path));
}

bool revealInFinder(const std::string& path)
{
    return revealInFinder(QString::fromStdString(path));
}

int runCommand(const QString& program, const QStringList& arguments, bool wait)
{
    // Zero differs in meaning between the two modes: here it is the program's own exit code,
    // usually success, while below it means the program did not start.
    if (wait)
        return QProcess::execute(program, arguments);
    return QProcess::startDetached(program, arguments) ? 1 : 0;
}
