#pragma once
// The part of crash catching that runs inside a crashed process. Handlers for
// SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT run on their own stack
// (sigaltstack), so a stack overflow is caught too: the installing thread
// gets one at install(), and every thread started after it, by the program
// or a library, gets its own at its start (this file defines the process's
// pthread_create, which hands on to the C library's; not in sanitizer
// builds, whose own interceptor must see the start). A handler makes only
// async-signal-safe calls: it writes the signal number and a backtrace
// (backtrace_symbols_fd, loaded at set-up) into a report file opened with
// O_EXCL | O_NOFOLLOW, writes the signal number into a slot of the restart
// vector prebuilt at set-up, and replaces the process with execv of that
// vector. Without a restart vector, or when execv fails, the process ends at
// once with 128 + signal. Everything the handler touches is allocated here,
// at set-up, on the GUI thread.
#include <string>
#include <vector>

namespace CrashCatcher
{
// The first line of every report the handler writes; a file not starting
// with it is no report of ours.
extern const char reportHeader[];

// Makes `folder` a private folder: created with mode 0700 when missing; an
// existing one must be a real folder (not a link) owned by the effective
// user, and loses any group or other access. False with the reason in `why`.
bool preparePrivateFolder(const std::string& folder, std::string& why);

// Installs the handlers. The report goes to `reportPath` (a file inside a
// private folder; the handler never replaces an existing file). `restart`
// is the program and its arguments, to which "--crash" and
// "--crash-signal=NNN" are appended; empty for no restart. May be called
// again to change both. False with the reason in `why`.
bool install(const std::string& reportPath, const std::vector<std::string>& restart, std::string& why);

// Unblocks the crash signals. A handler runs with its signal blocked and
// execv keeps the mask, so the restarted run calls this first; otherwise a
// second crash there would end it without a report.
void unblockCrashSignals();

// The signal number of an argument "--crash-signal=NNN", or 0.
int signalOfArgument(const char* argument);
} // namespace CrashCatcher
