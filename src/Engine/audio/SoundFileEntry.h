#pragma once
// One numbered sound file of the file model's table: its path, the GUI
// thread's handle with the format description, a second read-only handle for
// the playback reader on the audio thread, and what may be done with it.
//
// Owned by FileManager. Closing an entry (also when it is erased or the
// table cleared) closes both handles and, for a temporary file, deletes the
// file from disk.
#include "audio/SoundFile.h"

#include <string>

struct SoundFileEntry
{
    std::string path;
    SoundFile main;
    SoundFile playback;
    // The main handle was opened for reading only.
    bool readOnly = false;
    // A temporary file: closing the entry deletes it.
    bool deleteOnClose = false;
    // A converted copy made by the conversion cache.
    bool converted = false;

    SoundFileEntry() = default;
    SoundFileEntry(const SoundFileEntry&) = delete;
    SoundFileEntry& operator=(const SoundFileEntry&) = delete;
    ~SoundFileEntry() { close(); }

    void close();
};
