#pragma once
// The recordings that a program left in its temporary folder when it ended
// without closing them (a crash, kill -9, a power cut): found at start-up in
// the recording folder's "talvik-svl-Temp/" so that each can be offered back.
//
// A model's folder counts as abandoned only when its in-use mark
// (TempFolderOwner) exists and no running process holds it; folders of
// running programs, and folders without a mark, are never read, changed or
// removed. While the finder lives it holds the marks of the folders it
// found, so a second program starting at the same moment leaves them alone.
// An abandoned folder without a recording that holds audio (nothing could be
// put together from it) is removed by `find` itself.
//
// GUI thread. Outside input: names and sizes on disk are not trusted
// (symbolic links are not followed, at most `maximumFolders` are looked at).
#include "audio/TempFolderOwner.h"

#include <QDateTime>

#include <memory>
#include <string>
#include <vector>

struct AbandonedRecording
{
    std::string folder;        // the model's folder, trailing '/'
    std::string recordingPath; // its recording file, a WAV
    QDateTime lastWritten;     // when audio last reached the file
    double seconds = 0.0;      // the audio the file holds
};

class AbandonedRecordings
{
public:
    static constexpr int maximumFolders = 200;

    AbandonedRecordings() = default;
    AbandonedRecordings(const AbandonedRecordings&) = delete;
    AbandonedRecordings& operator=(const AbandonedRecordings&) = delete;

    // The abandoned recordings below `baseFolder`, oldest first.
    std::vector<AbandonedRecording> find(const std::string& baseFolder);
    // Removes the recording's folder with everything in it and lets go of
    // its mark.
    void discard(const AbandonedRecording& recording);

private:
    struct Claim
    {
        std::string folder;
        std::unique_ptr<TempFolderOwner> owner;
    };
    std::vector<Claim> claims;
};
