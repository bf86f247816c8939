#pragma once
// File and folder utilities that every layer uses: existence, removal,
// copying and moving, temporary and uniquely numbered names, unique ids,
// digests, free disk space, showing a file in the file manager and starting
// child programs. This header also brings in the path texts, the text-file
// readers and writers and the zlib helpers, so that callers include one file.
//
// C-string and std::string paths are UTF-8. Functions that return a flag
// report failure only through it; nothing is logged here. No shared state:
// any thread, except `revealInFinder`, which belongs to the GUI thread.
#include "foundation/Compression.h"
#include "foundation/PathTexts.h"
#include "foundation/TextFiles.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>

// --- existence, removal, copying -------------------------------------------

bool fileExists(const char* path);
bool fileExists(const std::string& path);
bool fileExists(const QString& path);

// Removes one file; whether it was removed (a missing file fails).
bool removeFile(const char* path);
bool removeFile(const QString& path);

// Copies a file. Without overwrite an existing target is left alone and the
// copy fails. With overwrite the copy is written to a temporary file beside
// the target and renamed over it, so a failed copy never loses the old target
// (a link at the target is replaced, never written through). The copy gets
// the source's permissions. True when the target now holds the copy.
bool copyFile(const std::string& source, const std::string& target, bool overwrite);

// Renames source to target. With overwrite an existing target is replaced in
// one step (rename(2)); across file systems the file is copied as in
// `copyFile` and the source removed afterwards. The old target is never
// removed before the new one is in place. True when the move succeeded.
bool moveFile(const std::string& source, const std::string& target, bool overwrite);

// The permission bits a file saved to `target` gets: those of the file it
// replaces, else what a new file gets under the process's umask (0666 less
// the umask). Temporary files are made 0600; a saved file must not be.
unsigned savedFileMode(const std::string& target);
// Gives `path` the permission bits (chmod); true on success.
bool setFileMode(const std::string& path, unsigned mode);

// Copies the files of `source` into `target` (which must exist) and, creating
// them, its subfolders, recursively. Hidden entries are not copied, nor are
// linked subfolders (a link to a parent would never end). Existing target
// files are kept without overwrite and replaced as by `copyFile` with it.
// True when everything was copied (or kept).
bool copyFolder(const QString& source, const QString& target, bool overwrite);

// Removes a folder with everything in it. Links inside are removed as links,
// never followed, so nothing outside the folder is touched; a link at `path`
// itself is left alone (false), as is anything else that is not a folder. True
// when nothing is left at `path` (also when nothing was there). An empty text
// and the root folder are refused; trees deeper than 256 levels fail (the part
// already removed stays removed).
bool removeFolder(const std::string& path);

// Creates the folder that is to hold the file (with all missing parents): the
// folder part of the absolute path; a path ending in '/' names the folder
// itself. True when the folder exists afterwards.
bool createDirectoryForFile(const char* path);
bool createDirectoryForFile(const QString& path);

// --- temporary and unique names ----------------------------------------------

// The system's temporary folder, native separators, trailing '/'.
std::string getTempFolder();

// Creates a new empty file (mode 0600) with a free random name exclusively,
// so no other process can take the same name, and returns its path with
// native separators. The template is passed to QTemporaryFile ("XXXXXX"
// marks the random part; without it ".XXXXXX" is appended); with none, the
// file goes into `getTempFolder`. The file stays: the caller owns it and
// removes it. Empty when no file could be created.
std::string createTempFile(const char* nameTemplate);
std::string createTempFile();

// Creates a new folder named by ten random characters (A-Z, a-z, 0-9) inside
// `parentFolder` (created first when missing) and returns its path with a
// trailing '/'. The folder is made with mkdir (mode 0700: only its owner may
// look inside), which fails when the name is taken, and another name is drawn
// then (up to 100 times). Returns an empty
// text when no folder could be created.
std::string createUniqueFolder(const char* parentFolder);

// The path itself when nothing exists there, else the first free numbered
// variant: the counter "_<n>" goes between the stem and the extension (the
// last '.' and the word characters after it). An existing counter, with or
// without '_', is counted on, except that digits closing an inner extension
// of the stem stay part of it; a date yyyy-mm-dd at the stem's end is never
// taken for a counter:
//   take.wav -> take_1.wav, take3.wav -> take_4.wav, take_09.wav ->
//   take_10.wav, Recording 2024-01-31.wav -> Recording 2024-01-31_1.wav,
//   song.mp3.wav -> song.mp3_1.wav, x_.wav -> x__1.wav.
// A path without extension comes back unchanged; a counter too large for an
// int restarts at _1.
QString nextNumberedFileName(const QString& path);
std::string nextNumberedFileName(const std::string& path);

// A new random UUID in Qt's braced lower-case text form (38 characters).
std::string createUniqueId();
// A new random UUID as 16 bytes in QDataStream order (fields big-endian).
void newUuidBytes(unsigned char* bytes16);
// The braced text form of 16 bytes in that order.
std::string uuidBytesToString(const unsigned char* bytes16);

// Milliseconds since 1970-01-01 UTC.
qint64 currentTimeMs();

// The date text of that day in the user-interface locale (dateText).
QString formatDate(int year, int month, int day);

// --- digest, storage, processes ------------------------------------------------

// SHA-256 of the whole file as 64 lower-case hexadecimal digits; empty when
// the file cannot be opened or read. Reads in pieces, any size.
QString fileDigest(const QString& path);

// True when a file exists there with exactly `size` bytes and its digest
// equals `expectedDigest` (case-sensitive: upper-case hex never matches).
bool fileMatchesDigest(const QString& path, int size, const char* expectedDigest);

// Bytes available to the user on the volume of `path`; false and 0 when the
// volume cannot be found.
bool getFreeDiskSpace(const char* path, quint64& bytes);

// Shows the file or folder selected in the desktop's file manager (D-Bus
// org.freedesktop.FileManager1), or opens the folder that holds it when there
// is none. Does nothing when nothing exists at the path. GUI thread only; may
// wait up to about a second for the session bus. True when the request was
// handed to a file manager or desktop service.
bool revealInFinder(const QString& path);
bool revealInFinder(const char* path);
bool revealInFinder(const std::string& path);

// Starts `program` with `arguments` as they are (no shell, no word
// splitting). With wait: runs it to its end and returns its exit code (-2
// when it could not be started, -1 when it crashed). Without wait: starts it
// detached and returns 1 when it started, 0 when not.
int runCommand(const QString& program, const QStringList& arguments, bool wait);
