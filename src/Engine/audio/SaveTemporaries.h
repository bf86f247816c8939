#pragma once
// The hidden files that a save writes beside its target (".name.wav.XXXXXX")
// before it renames them over the target. A program killed during a save
// leaves such a file behind, as large as the audio; the next start removes it.
//
// Only files provably made by a program of this user that no longer runs are
// removed: each running program notes every such file it makes in a list of
// its own in the registry folder ("SaveTemporaries/" in the data folder),
// and holds an exclusive advisory lock (flock) on that list for as long as it
// runs. The kernel drops the lock when the process ends in any way, so a list
// whose lock can be taken belongs to a program that ended; its files are
// removed when they are still there, are plain files (not links) of this
// user and carry the hidden name of a save temporary, and the list goes too.
// Lists of running programs, and files they name, are never touched.
//
// GUI thread (saves and the start-up); the list's descriptor is closed on
// exec. Failures to note a file are logged; the save goes on.
#include <string>

class SaveTemporaries
{
public:
    // Makes the file as createTempFile does (the template's "XXXXXX" is the
    // random part) and notes it; empty when no file could be made.
    static std::string create(const std::string& nameTemplate);
    // Removes what programs that ended left behind; the number of files
    // removed.
    static int removeStale();
    // The registry folder (trailing '/'); by default "SaveTemporaries/" in
    // the application's data folder. Tests set their own.
    static std::string registryFolder();
    static void setRegistryFolder(const std::string& folder);
    // Whether a file name is that of a save temporary: a leading '.', the
    // target's name, '.', six letters or digits.
    static bool isTemporaryName(const std::string& fileName);
};
