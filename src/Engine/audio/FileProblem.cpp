/*
 * Turns errno values, libsndfile's error texts and a converter's output into a Kind plus the raw
 * text, and that Kind into a translatable sentence for the user. The two obstacle checks ask the
 * system about a path before it is read or written and hand failing calls to fromErrno, while
 * fromSoundFile and fromConverter search message text for known English phrases, where the first
 * match wins. cannotOpen and cannotSave put the words from cause into a sentence that names the
 * path. When two sources judge the same file, heavier picks the finding with the larger weight.
 */
#include "audio/FileProblem.h"

#include <QCoreApplication>
#include <QStringList>

#include <sndfile.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <climits>
#include <unistd.h>

namespace
{
// The context given here has to equal the one in the QT_TRANSLATE_NOOP calls below: the macro only
// marks a literal for extraction and returns it unchanged, and a translation is looked up by
// context and source text together.
UserReason plainWords(const char* pattern)
{
    return UserReason("FileProblem", pattern);
}
} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators points out a new
// Kind that has no words yet. The writing flag changes the words of ChangedOrRemoved only.
UserReason FileProblem::cause(bool writing) const
{
    switch (kind) {
    case None: return {};
    case Missing: return plainWords(QT_TRANSLATE_NOOP("FileProblem", "it does not exist."));
    case Folder: return plainWords(QT_TRANSLATE_NOOP("FileProblem", "it is a folder, not a file."));
    case Fifo: return plainWords(QT_TRANSLATE_NOOP("FileProblem", "it is a named pipe (FIFO), not a file."));
    case Device: return plainWords(QT_TRANSLATE_NOOP("FileProblem", "it is a device, not a file."));
    case Socket: return plainWords(QT_TRANSLATE_NOOP("FileProblem", "it is a socket, not a file."));
    case Empty: return plainWords(QT_TRANSLATE_NOOP("FileProblem", "the file is empty."));
    case NoReadPermission:
        return plainWords(QT_TRANSLATE_NOOP("FileProblem", "you have no permission to read it."));
    case NoWritePermission:
        return plainWords(QT_TRANSLATE_NOOP("FileProblem", "you have no permission to write to this file or folder."));
    case ChangedOrRemoved:
        return writing ? plainWords(QT_TRANSLATE_NOOP("FileProblem",
                                                      "the file or its folder was changed or removed meanwhile."))
                       : plainWords(QT_TRANSLATE_NOOP("FileProblem", "it was changed or removed while it was read."));
    case NotSound:
        return plainWords(QT_TRANSLATE_NOOP("FileProblem", "it is not a sound file, or its format is unknown."));
    case Unsupported:
        return plainWords(QT_TRANSLATE_NOOP("FileProblem", "its sound format (codec) is not supported."));
    case DamagedHeader: return plainWords(QT_TRANSLATE_NOOP("FileProblem", "its header is damaged."));
    case BadChannels:
        return plainWords(QT_TRANSLATE_NOOP("FileProblem", "its header states an impossible number of channels."));
    case BadRate: return plainWords(QT_TRANSLATE_NOOP("FileProblem", "its header states an impossible sample rate."));
    case NoSpace: return plainWords(QT_TRANSLATE_NOOP("FileProblem", "there is no space left on the disk."));
    case NameTooLong: return plainWords(QT_TRANSLATE_NOOP("FileProblem", "the file name or the path is too long."));
    case ReadOnlyDisk: return plainWords(QT_TRANSLATE_NOOP("FileProblem", "the disk is read-only."));
    case SizeLimit:
        return plainWords(QT_TRANSLATE_NOOP("FileProblem", "the file would be larger than the system allows."));
    case InputOutput: return plainWords(QT_TRANSLATE_NOOP("FileProblem", "the disk reported a read or write error."));
    case NoSound: return plainWords(QT_TRANSLATE_NOOP("FileProblem", "it holds no sound."));
    case TooLarge: return plainWords(QT_TRANSLATE_NOOP("FileProblem", "it holds more audio than the program can hold."));
    case Other: break;
    }
    // Other ends here with the system's or library's own text, untranslated. The question mark
    // stands in when there is no text, so that the sentence does not stop after its colon.
    return UserReason(detail.isEmpty() ? QStringLiteral("?") : detail);
}

// Four ranks: a generic verdict is 1, a damaged header 2, a specific fault in the content 3, and
// whatever is not listed, such as Missing or NoSpace, 4. A new Kind therefore gets the highest
// rank unless it is added to a lower one.
int FileProblem::weight() const
{
    switch (kind) {
    case None: return 0;
    case NotSound:
    case Other: return 1;
    case DamagedHeader: return 2;
    case Unsupported:
    case BadChannels:
    case BadRate:
    case NoSound: return 3;
    default: return 4;
    }
}

FileProblem FileProblem::heavier(const FileProblem& a, const FileProblem& b)
{
    // The comparison is strict, so a tie keeps a and the order of the arguments matters. NotSound
    // (1) against DamagedHeader (2) gives DamagedHeader; BadRate against Unsupported, both 3,
    // gives whichever was passed first.
    return b.weight() > a.weight() ? b : a;
}

FileProblem FileProblem::fromErrno(int error, bool writing)
{
    // Copied into a QString at once because a later strerror call may overwrite its buffer. The
    // text is in the encoding of the locale, hence fromLocal8Bit.
    const QString text = QString::fromLocal8Bit(std::strerror(error));
    switch (error) {
    case 0: return {};
    // A file that does not exist yet is normal for a save, so while writing this error means that
    // something expected, such as the folder, has gone.
    case ENOENT: return {writing ? ChangedOrRemoved : Missing, text};
    case ENOTDIR: return {writing ? ChangedOrRemoved : Missing, text};
    case EISDIR: return {Folder, text};
    case EACCES:
    case EPERM: return {writing ? NoWritePermission : NoReadPermission, text};
    case ENOSPC:
    case EDQUOT: return {NoSpace, text};
    case ENAMETOOLONG: return {NameTooLong, text};
    case EROFS: return {ReadOnlyDisk, text};
    case EFBIG: return {SizeLimit, text};
    case EIO: return {InputOutput, text};
    case ESTALE:
    case ENXIO: return {ChangedOrRemoved, text};
    // An errno value without a case keeps its text, which cause then shows as it is.
    default: return {Other, text};
    }
}

// The type is taken from stat, which opens nothing; the file is opened only once it is known to be
// regular. As stat follows symbolic links, a link to a folder gives Folder and a dangling link
// gives Missing.
FileProblem FileProblem::readObstacle(const std::string& path)
{
    if (path.empty())
        return {Missing};
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return fromErrno(errno);
    if (S_ISDIR(status.st_mode))
        return {Folder};
    if (S_ISFIFO(status.st_mode))
        return {Fifo};
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return {Device};
    if (S_ISSOCK(status.st_mode))
        return {Socket};
    // What is left has no Kind of its own, so the detail supplies the words that cause shows for
    // Other.
    if (!S_ISREG(status.st_mode))
        return {Other, QStringLiteral("not a regular file")};
    // The regular file's own open says whether it may be read; it cannot
    // block, unlike a FIFO's.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // The open is only a test, and the descriptor is closed again straight away. O_CLOEXEC keeps
    // it out of a child process started in between.
    if (fd < 0)
        return fromErrno(errno);
    ::close(fd);
    // Tested after the open, so an empty file that may not be read is reported as a lack of
    // permission. The size is the one from the stat above.
    if (status.st_size == 0)
        return {Empty};
    return {};
}

// The first obstacle found is returned. Write access to the folder is needed even when the file
// exists, as a hidden file is written beside it first. A read-only file system shows up as EROFS
// from faccessat, which fromErrno turns into ReadOnlyDisk.
FileProblem FileProblem::writeObstacle(const std::string& path)
{
    if (path.empty())
        return {Missing};
    const std::size_t slash = path.rfind('/');
    // "a.wav" gives ".", "/a.wav" gives "/" and "/x/a.wav" gives "/x". Without the case for slash
    // 0 the folder of "/a.wav" would be an empty string, which stat cannot resolve.
    const std::string folder = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/")
                                                                                        : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // pathconf returns -1 when there is no limit or the folder cannot be queried; 255 is used
    // then, and a missing folder is left to the stat below. PATH_MAX counts the terminating null,
    // so a path of exactly that many bytes is already too long.
    const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    // The hidden file a save writes first carries a few more characters.
    if (name.size() > static_cast<std::size_t>(nameMax > 0 ? nameMax : 255)
        || path.size() >= static_cast<std::size_t>(PATH_MAX))
        return {NameTooLong};
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0)
        return fromErrno(errno, true);
    if (!S_ISDIR(status.st_mode))
        return {ChangedOrRemoved};
    // The effective ids and capabilities decide, as for the write itself.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0)
        return fromErrno(errno, true);
    // A failing stat is no obstacle here, because the file may simply not exist yet. Only an
    // existing file needs write permission of its own.
    if (::stat(path.c_str(), &status) == 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return fromErrno(errno, true);
    struct statvfs space {};
    // f_bavail counts the blocks open to unprivileged users. Only a completely full disk is
    // noticed, as the size of the coming file is not known here, and a failing statvfs is passed
    // over.
    if (::statvfs(folder.c_str(), &space) == 0 && space.f_bavail == 0)
        return {NoSpace};
    return {};
}

// Tests run from the specific to the general. The code and the text are both consulted, so a
// message can still be sorted by its wording when the code says little.
FileProblem FileProblem::fromSoundFile(int code, const std::string& text, bool writing)
{
    const QString message = QString::fromStdString(text);
    const auto has = [&message](const char* words) { return message.contains(QLatin1String(words), Qt::CaseInsensitive); };
    // The phrases are the English strerror wordings. In another language none of them matches and
    // the result is Other, which still shows the message.
    if (code == SF_ERR_SYSTEM || has("System error")) {
        if (has("Permission denied"))
            return {writing ? NoWritePermission : NoReadPermission, message};
        if (has("No space left") || has("quota"))
            return {NoSpace, message};
        if (has("File name too long"))
            return {NameTooLong, message};
        if (has("Read-only file system"))
            return {ReadOnlyDisk, message};
        if (has("File too large"))
            return {SizeLimit, message};
        // A file gone by the time the library opens it counts as changed or removed for reading
        // too, unlike in fromErrno, where reading gives Missing.
        if (has("No such file"))
            return {ChangedOrRemoved, message};
        if (has("Is a directory"))
            return {Folder, message};
        if (has("Input/output error"))
            return {InputOutput, message};
        return {Other, message};
    }
    // Has to come before the header test further down: a text that names both a channel and a
    // header should become BadChannels, not DamagedHeader.
    if (has("channel"))
        return {BadChannels, message};
    if (has("sample rate") || has("samplerate") || has("SF_INFO struct incomplete"))
        return {BadRate, message};
    if (code == SF_ERR_UNSUPPORTED_ENCODING || has("unsupported") || has("not supported")
        || has("unimplemented"))
        return {Unsupported, message};
    if (code == SF_ERR_UNRECOGNISED_FORMAT || has("not recognised") || has("File contains data in an unknown"))
        return {NotSound, message};
    if (code == SF_ERR_MALFORMED_FILE || has("chunk") || has("malformed") || has("header") || has("Error in"))
        return {DamagedHeader, message};
    // Unknown wording gets the lowest rank above None, so a more specific finding from elsewhere
    // replaces it in heavier.
    return {NotSound, message};
}

// Detail and Kind are found separately: the detail is one line near the end, while the Kind comes
// from a search of the whole output. The detail need not contain the phrase that decided the Kind.
FileProblem FileProblem::fromConverter(const QString& messages)
{
    const auto has = [&messages](const char* words) { return messages.contains(QLatin1String(words), Qt::CaseInsensitive); };
    // The last lines that tell of an error; the converter's own wording for
    // the log.
    QString detail;
    const QStringList lines = messages.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Walks backwards to the last line that still has text after trimming; a line of blanks leaves
    // detail empty and the search goes on. The cut at 300 characters keeps the reason and the log
    // short.
    for (auto line = lines.crbegin(); line != lines.crend() && detail.isEmpty(); ++line)
        if (!line->contains(QLatin1String("frame_pts_time:")))
            detail = line->trimmed().left(300);
    // System causes are tested before format causes, so output that mentions both a full disk and
    // a codec is reported as NoSpace.
    if (has("Permission denied"))
        return {NoReadPermission, detail};
    if (has("No space left on device") || has("Disk quota exceeded"))
        return {NoSpace, detail};
    if (has("File name too long"))
        return {NameTooLong, detail};
    if (has("No such file or directory"))
        return {ChangedOrRemoved, detail};
    if (has("Read-only file system"))
        return {ReadOnlyDisk, detail};
    if (has("Input/output error"))
        return {InputOutput, detail};
    if (has("Invalid sample rate") || has("sample rate") || has("sample_rate"))
        return {BadRate, detail};
    if (has("channel count") || has("Too many channels") || has("Invalid channel") || has("channels not set"))
        return {BadChannels, detail};
    if (has("Decoder (codec") || has("Unknown decoder") || has("Unsupported codec") || has("codec not currently supported")
        || has("Could not find codec parameters") || has("Failed to open codec"))
        return {Unsupported, detail};
    if (has("does not contain any stream") || has("Output file is empty") || has("matches no streams"))
        return {NoSound, detail};
    // Also the answer for empty output, with an empty detail.
    return {NotSound, detail};
}

// The sentence stands here as one literal so that it can be extracted for translation. The cause
// goes in as a nested UserReason, not as finished text, and the arguments follow the order of %1
// and %2.
UserReason FileProblem::cannotOpen(const std::string& path, const FileProblem& problem)
{
    return UserReason("FileProblem", QT_TRANSLATE_NOOP("FileProblem", "The file '%1' cannot be opened: %2"),
                      {UserReason::path(path), problem.cause(false)});
}

UserReason FileProblem::cannotSave(const std::string& path, const FileProblem& problem)
{
    return UserReason("FileProblem", QT_TRANSLATE_NOOP("FileProblem", "The file '%1' could not be saved: %2"),
                      {UserReason::path(path), problem.cause(true)});
}
