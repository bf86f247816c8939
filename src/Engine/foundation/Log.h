#pragma once
// The process-wide log: a UTF-8 text file into which every subsystem, from
// any thread, writes time-stamped lines at one of six levels.
//
// Line format, byte for byte: date ("%m/%d:%y"), blank, local time
// ("%H:%M:%S"), ": ", the level's tag, the text unchanged, line feed, e.g.
//   12/14:26 23:19:50: (Message) Program started
// A line is written when its level is at most the threshold (0 until the log
// is opened, so nothing reaches a file before that). A text equal to the last
// accepted one is dropped, whatever its level. At threshold 5 every accepted
// line is also echoed to standard output. Each line is flushed as it is
// written, so the file is complete after a crash.
//
// Threads: any thread may write. One mutex serialises the repeat test, the
// echo and the file output; the threshold test, the time stamps and printf
// formatting happen outside it. The threshold is set on the GUI thread
// (open, options, settings page). reportError and showErrorMessage show a
// modal message and belong to the GUI thread.
//
// Failures are never reported: a folder that cannot be made or a file that
// cannot be opened leaves the log without file output (the echo still works).
// Texts are UTF-8; printf-style texts are cut to 65534 bytes. Formats must be
// literals written in code: outside text goes in as an argument ("%s").
#include "foundation/StringTable.h"

#include <QString>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace Logger
{

enum LogLevel
{
    NoLogging = 0,
    Error = 1,
    Warning = 2,
    Message = 3,
    Event = 4,
    Debug = 5
};

// The tag written before the text of a line of that level; "" outside 0..5.
const char* levelTag(int level);

// The calendar time of the last open (whatever its level); the program's
// start time for other parts. 0 before the log is opened.
extern std::atomic<std::time_t> startTime;

class Log
{
public:
    // The one log, made on first use and never destroyed, so that code
    // running during process exit may still log.
    static Log& getInstance();

    // Stores the path and sets the threshold to the level. With a level above
    // 0: creates the folder of the file, closes the file of an earlier open,
    // opens the file (from empty with truncate, else for appending; created
    // when missing), writes EF BB BF and then "Program started" at level 3.
    // The repeat test starts afresh with the new file. Always sets startTime.
    void open(const char* path, int level, bool truncate);

    // Writes one line when the threshold and the repeat test let it. A level
    // outside 0..5 writes nothing; a null text counts as empty.
    void write(int level, const char* text);

    int getThreshold() const { return threshold.load(std::memory_order_relaxed); }
    // Values outside 0..5 are clamped.
    void setThreshold(int level);

    // The path given to the last open.
    std::string getPath() const;

    // Flushes the file when one is open.
    void flush();

    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

private:
    Log();
    ~Log();

    std::atomic<int> threshold{NoLogging};
    // std::mutex rather than QMutex so that the thread sanitizer sees every
    // hand-over between writers.
    mutable std::mutex mutex;
    std::string path;
    std::string lastText;
    std::FILE* file = nullptr;
};

void logError(const char* text);
void logError(const std::string& text);
void logError(const QString& text);
void logWarning(const char* text);
void logWarning(const std::string& text);
void logMessage(const char* text);
void logMessage(const std::string& text);
void logMessage(const QString& text);
void logDebug(const char* text);
void logDebug(const std::string& text);

// printf-style lines; numbers in the C form. logf returns at once when the
// level is above the threshold.
void logf(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logErrorf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Level 1: message, " '", path, "'  Reason: ", reason (null texts count as
// empty).
void logFileError(const char* message, const char* path, const char* reason);

// The error report to the user: without a registered AppBase (or without a
// current string table) does nothing at all; else writes text `id` of the
// string table at level 1 and shows it through showErrorMessage.
void reportError(StringTable::StringID id);
// The same, shown once the event loop runs again (AppBase::showMessageLater):
// for reports from device and engine steps, which must not run a modal
// box's event loop in their middle.
void reportErrorLater(StringTable::StringID id);

// Hands the text to the registered AppBase's showMessage with caption id 0;
// nothing when none is registered.
void showErrorMessage(const char* text);

// Flushes the log file when one is open.
void flush();

} // namespace Logger
