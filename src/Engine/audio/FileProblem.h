#pragma once
// Why a file could not be read or written, in plain words: the one mapping
// from what the system, libsndfile and the converter program report (errno
// values, the library's error texts, the converter's diagnostic lines) to
// the reason the user is given. Opening and saving name the file and this
// cause in one sentence (cannotOpen, cannotSave); the log gets the same in
// English with the whole path, the interface a shortened path
// (UserReason::path).
//
// Values; any thread.
#include "foundation/UserReason.h"

#include <QString>

#include <cstdint>
#include <string>

class FileProblem
{
public:
    enum Kind
    {
        None,
        Missing,          // nothing at the path
        Folder,           // a folder, not a file
        Fifo,             // a named pipe
        Device,           // a character or block device
        Socket,           // a local socket
        Empty,            // a file of 0 bytes
        NoReadPermission, // the file may not be read
        NoWritePermission, // the file or its folder may not be written
        ChangedOrRemoved, // the file went away or changed while it was used
        NotSound,         // no sound format the library or the converter knows
        Unsupported,      // a known container whose sound coding no decoder reads
        DamagedHeader,    // the header of a known format is damaged
        BadChannels,      // the header states 0 or an impossible number of channels
        BadRate,          // the header states 0 or an impossible sample rate
        NoSpace,          // the disk is full (or the user's quota used up)
        NameTooLong,      // a name or the whole path is too long for the system
        ReadOnlyDisk,     // the file system is mounted read-only
        SizeLimit,        // the file would exceed the size the system allows
        InputOutput,      // the disk reported a read or write error
        NoSound,          // a media file without a sound stream
        TooLarge,         // more audio than the program can hold
        Other,            // a system or library text without a plain mapping
    };

    FileProblem() = default;
    FileProblem(Kind kind, const QString& detail = QString()) : kind(kind), detail(detail) {}

    Kind getKind() const { return kind; }
    bool isEmpty() const { return kind == None; }
    // The system's or library's own text (kept for the log and for Other).
    const QString& getDetail() const { return detail; }

    // The cause as the user is told it (a sentence, lower-case start, as it
    // follows "...: "); writing selects the words for a save.
    UserReason cause(bool writing = false) const;
    // How much a cause says about the file: a specific fault outweighs a
    // generic "not a sound file", and what stands in the way of any reading
    // outweighs both. Used to choose between the library's and the
    // converter's view of the same file.
    int weight() const;

    // errno after a failed open, read, write or rename; `writing` makes a
    // refused access a write permission.
    static FileProblem fromErrno(int error, bool writing = false);
    // What stands in the way of writing a file at `path` (and a hidden file
    // beside it): its folder gone, no write permission there or on the
    // file, a read-only disk, a name too long, a full disk. None when
    // nothing is seen to stand in the way.
    static FileProblem writeObstacle(const std::string& path);
    // What stands in the way of reading `path` as a sound file before any
    // library is asked: nothing there, a folder, a FIFO, device or socket
    // (opening one would block or read endlessly), an empty file, no read
    // permission. None when the path is a readable, non-empty regular file.
    static FileProblem readObstacle(const std::string& path);
    // libsndfile's error number and text after a failed sf_open (sf_error,
    // sf_strerror with a null handle).
    static FileProblem fromSoundFile(int code, const std::string& text, bool writing = false);
    // The converter program's diagnostic output (its last lines are enough).
    static FileProblem fromConverter(const QString& messages);
    // The heavier of two (a when equal).
    static FileProblem heavier(const FileProblem& a, const FileProblem& b);

    // "The file '%1' cannot be opened: %2" and "The file '%1' could not be
    // saved: %2" with the path as a shortened path argument.
    static UserReason cannotOpen(const std::string& path, const FileProblem& problem);
    static UserReason cannotSave(const std::string& path, const FileProblem& problem);

private:
    Kind kind = None;
    QString detail;
};
