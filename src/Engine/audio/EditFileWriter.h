#pragma once
// Writes the current edit of a file model, block by block in timeline order,
// into one plain WAV file: the file the user opened or a new one.
//
// Called by the file model's save with playback and recording stopped, on
// the GUI thread or on a save's own thread, while the analysis threads (and
// the GUI thread) may read the model: the block list and the file table are
// read under the model's mutex, and each chunk of a source is sought and
// read under it (the threads read the same handles under it); the writing
// goes on without it. The frames go into a new file beside the target first; only when every frame was written and the file was closed
// cleanly does it replace the target in one rename. A failure at any step
// (no room beside the target, a refused write, a short read of a source, a
// cancel from the listener) removes the new file, leaves the target and every
// file of the model exactly as they were and answers false with a reason.
// Because the target is replaced by rename, handles the model holds on the
// old target keep reading the old audio, so every undo step stays playable.
// The block list is not changed here.
#include <QString>

#include <cstdint>
#include <string>

#include "audio/FileProblem.h"

class FileManager;
class WaveViewLoadListener;

class EditFileWriter
{
public:
    // Frames moved per read and write.
    static constexpr int32_t chunkFrames = 65536;

    // The format of the opened file (else of the recording file) as WAV, with
    // its sample format (8, 16, 24 and 32-bit integer, 32 and 64-bit float);
    // only encodings such as A-law or ADPCM become 16-bit. With a
    // listener the progress is shown (string-table text 61) and a cancel
    // stops the write. `error` (when given) receives the reason of a failure.
    // `comment` (when given, also empty) becomes the file's comment string
    // (the settings profile of the file).
    // `cause` (when given) receives the failure's cause in plain words (None
    // for a cancel, which is no error and is logged as a message).
    static bool write(FileManager& model, const std::string& path, WaveViewLoadListener* listener,
                      std::string* error = nullptr, const QString* comment = nullptr, FileProblem* cause = nullptr);
    // The hidden file beside `path` that a save writes first: "." + the
    // name + ".XXXXXX", the name cut (at a character) so that the whole
    // stays within the system's limit for a name.
    static std::string partialTemplate(const std::string& path);
};
