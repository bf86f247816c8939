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
// A folder whose note describes an unsaved edit (UnsavedEdit) is offered as
// that edit, together with the other left-behind folders whose files the
// edit reads; else a folder's recording is offered as a take. An abandoned
// folder with neither (no audio that anyone made: a file opened and left
// unchanged) is removed by `find` itself.
//
// GUI thread. Outside input: names and sizes on disk are not trusted
// (symbolic links are not followed, at most `maximumFolders` are looked at).
#include "audio/TempFolderOwner.h"
#include "audio/UnsavedEdit.h"

#include <QDateTime>

#include <memory>
#include <string>
#include <vector>

struct AbandonedRecording
{
    std::string folder;        // the model's folder, trailing '/'
    std::string recordingPath; // its recording file, a WAV (a take)
    QDateTime lastWritten;     // when audio last reached the file
    double seconds = 0.0;      // the audio the file holds
    // An unsaved edit (the folder held a note of one): what the note says,
    // and every folder left behind whose files it reads (its own first).
    bool isEdit = false;
    UnsavedEdit edit;
    std::vector<std::string> folders;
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
    // Removes the recording's folder (an edit's folders) with everything in
    // it and lets go of its mark.
    void discard(const AbandonedRecording& recording);
    // Lets go of the marks without removing anything: a document takes the
    // folders over (FileSession::recoverUnsavedEdit marks them its own).
    void release(const AbandonedRecording& recording);

private:
    struct Claim
    {
        std::string folder;
        std::unique_ptr<TempFolderOwner> owner;
    };
    std::vector<Claim> claims;
};
