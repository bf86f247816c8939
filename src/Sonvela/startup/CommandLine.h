#pragma once
// The command line of the program: the options, their help texts and what
// the entry point does with them. Raw words ("/install", "/verify",
// "/safemode", "/legacyProfile", "/autostart", "/record") are positional for
// the parser and are tested where they are needed.
//
// interpretCommandLine runs only when arguments were given. It answers
// whether the start goes on; when not, exitCode holds the status (0 after
// the help text or the crash-report offer, 1 after a bad option, whose
// message goes to standard error). GUI thread, once.
#include <QStringList>

class CVarnikGraphApp;

namespace CommandLine
{
bool interpretCommandLine(CVarnikGraphApp& application, int& exitCode);

// Whether the words ask for something that needs no window (the help text,
// "/install", "/verify"); the entry point then lets Qt run without a display
// when none is there.
bool needsNoDisplay(int argc, char** argv);
} // namespace CommandLine
