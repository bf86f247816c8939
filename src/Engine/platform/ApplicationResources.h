#pragma once
// Finds the files that ship with the program (settings, translations, help
// pages, sample sounds). Candidates, each the folder followed by the name:
//   1. the folder of the program's executable,
//   2. that folder's "../Resources/" (the build tree and a bundle-like tree),
//   3. the installed data folder, <install prefix>/share/sonvela/.
// The first candidate that exists as a file wins; when none does, the
// answer is the "../Resources/" candidate, so the answer is never empty and
// callers that need the file test for it. The name may hold sub-folders and
// is appended unchanged.
//
// Stateless; any thread that may call QCoreApplication::applicationDirPath.
// Nothing fails: without an application object the executable's folder comes
// from the running process itself.
#include <QString>

QString findApplicationResource(const QString& name);

// The lookup above with its folders given (each with or without a trailing
// '/'), for tests and tools that run from another tree.
QString findApplicationResourceIn(const QString& executableFolder,
                                  const QString& installedDataFolder, const QString& name);

// The executable's folder: absolute, native separators, trailing '/'.
QString applicationExecutableFolder();

// <install prefix>/share/sonvela/ as configured at build time.
QString installedDataFolder();
