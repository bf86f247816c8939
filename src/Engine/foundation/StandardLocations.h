#pragma once
// The user's standard folders and the full path of a file that ships with the
// program. The export options take their default target folders from here,
// the recording's save dialog falls back to the documents folder, and
// start-up, the language manager, the help viewer, the updater and the sound
// test find their shipped files through `getResourcePath`.
//
// Nothing is created and nothing is cached: every call asks the platform
// again. std::string results are UTF-8 with '/' as the only separator.
// Stateless; any thread that may use QStandardPaths and
// QCoreApplication::applicationDirPath (the GUI thread in practice).
// No operation fails.
#include <QString>

#include <string>

// QStandardPaths' writable documents / pictures / movies location, backslashes
// turned into '/', nothing appended; empty when the platform knows no such
// folder.
std::string getDocumentsFolder();
std::string getPicturesFolder();
QString getMoviesFolder();

// The folder where a file dialog starts, where the user works: the first of
// the recording folder (the option "defaultRecordingFolder"), the last folder
// a dialog was left in, the documents folder and the home folder that is an
// existing folder; '/' separators. Never the program's own folder.
QString getUserWorkFolder(const QString& recordingFolder, const QString& lastFolder);

// The full path of a shipped file (the name may hold sub-folders, UTF-8), as
// `findApplicationResource` answers it: never empty, whether or not the file
// exists, so callers that need the file test for it.
std::string getResourcePath(const std::string& fileName);
