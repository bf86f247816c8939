#pragma once
// The note by which a file model's temporary folder says what its unsaved
// edit is, so that a program that ended without closing the file (a crash,
// kill -9, a power cut) can put the edit together again at the next start:
// the file opened (with its size and modification time, to see that it is
// still the same), the audio format, the edit's blocks and every sound file
// they read with its frame count. The audio itself stays in the folder's
// temporary files (and in the opened file); the note is a few hundred bytes.
//
// The file model writes it as "unsaved.edit" in its folder after every audio
// edit of a file with unsaved changes (by a safe write, so that a crash
// leaves the old note or the new one) and removes it when the file is saved
// or closed. Reading checks everything: a note that is cut off, too large or
// names impossible values is refused.
//
// Text form, one item a line, numbers in the C form, paths to the line's end:
//   SonvelaUnsavedEdit 1
//   name <text>            the document's name
//   source <path>          the opened file (absent for a new document)
//   stamp <size> <mtime ns>
//   format <rate> <channels> <bit-depth type> <channel view>
//   frames <edit length>
//   file <number> <frames> main|temp|outside <path>
//   block <start> <file number> <offset>
//   end
#include "audio/Block.h"

#include <QDateTime>

#include <cstdint>
#include <string>
#include <vector>

struct UnsavedEdit
{
    static constexpr const char* noteName = "unsaved.edit";

    struct File
    {
        int32_t number = 0;
        int64_t frames = 0;
        // main: the opened file; temp: a temporary file of the model;
        // outside: another file the edit reads in place.
        std::string kind;
        std::string path;
    };

    std::string name;
    std::string source;
    int64_t sourceSize = -1;
    int64_t sourceModifiedNs = 0;
    int sampleRate = 0;
    int channels = 0;
    int bitDepthType = 0;
    int channelView = 0;
    int32_t endFrame = 0;
    std::vector<File> files;
    std::vector<Block> blocks;

    std::string toText() const;
    // False (with the reason) for a note that is not whole and sound.
    bool fromText(const std::string& text, std::string* why = nullptr);
    // The note in a folder (trailing '/'), read with the checks above.
    static bool read(const std::string& folder, UnsavedEdit& out, std::string* why = nullptr);
    // When it was last written; invalid without a note.
    static QDateTime writtenAt(const std::string& folder);

    const File* file(int32_t number) const;
    double seconds() const { return sampleRate > 0 ? static_cast<double>(endFrame) / sampleRate : 0.0; }
};

// Size and modification time (ns) of a regular file; size -1 when there is
// none.
void fileStamp(const std::string& path, int64_t& size, int64_t& modifiedNs);
