/*
 * Goes through the subfolders of a base folder, claims those whose program has ended, and turns
 * each into an unsaved edit or a recorded take to offer back, or removes it when it holds neither.
 * The search takes two passes: the first claims folders and reads their notes, the second decides
 * what becomes of each, since a note may name files in another folder. Marks that must outlive the
 * search move into `claims`. Discarding and releasing then work by folder name on those claims, so
 * they have an effect only after a find.
 */
#include "audio/AbandonedRecordings.h"

#include "audio/RecordingFolder.h"
#include "audio/SoundFile.h"
#include "foundation/FileUtils.h"
#include "foundation/Log.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace
{
// The closing slash makes the prefix tests below stop at a folder boundary: "/t/a1/" does not
// match "/t/a10/x.wav", while "/t/a1" would.
std::string withSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}
} // namespace

std::vector<AbandonedRecording> AbandonedRecordings::find(const std::string& baseFolder)
{
    std::vector<AbandonedRecording> found;
    const QDir base(QString::fromStdString(baseFolder));
    // An empty name needs its own test, because QDir takes an empty path as the current directory,
    // which exists.
    if (baseFolder.empty() || !base.exists())
        return found;
    // Only the user's own base is looked into: what another user could
    // have put there is not ours to offer or to remove.
    if (RecordingFolder::prepare(baseFolder) != RecordingFolder::Usable) {
        Logger::logError("Not looking for recordings left behind in a folder that is not the user's own: " +
                         baseFolder);
        return found;
    }
    const QFileInfoList folders =
        base.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    // First every folder of an ended program, with its note when it has one:
    // a note may read files in another folder (the recording folder was
    // changed while the document was open), which must not be removed as
    // empty.
    struct Left
    {
        std::string folder;
        std::unique_ptr<TempFolderOwner> owner;
        bool hasEdit = false;
        UnsavedEdit edit;
    };
    std::vector<Left> left;
    int looked = 0;
    for (const QFileInfo& entry : folders)
    {
        // Counts every entry looked at, including those skipped below, so a crowded base folder
        // ends the loop after 200 entries.
        if (++looked > maximumFolders)
            break;
        if (entry.isSymLink())
            continue;
        Left one;
        one.folder = withSlash(entry.absoluteFilePath().toStdString());
        one.owner = std::make_unique<TempFolderOwner>();
        // The claim comes before any reading, so the note and recordings are read only while this
        // object holds the mark.
        if (!one.owner->claimAbandoned(one.folder))
            continue;
        std::string why;
        // False both for a missing note and for an unusable one; only the second is logged, and
        // that folder goes on to be searched for takes.
        one.hasEdit = UnsavedEdit::read(one.folder, one.edit, &why);
        if (!one.hasEdit && QFileInfo::exists(QString::fromStdString(one.folder + UnsavedEdit::noteName)))
            Logger::logError("The note of an unsaved edit left behind cannot be used (" + why + "): " + one.folder);
        left.push_back(std::move(one));
    }
    // True when the edit of another folder names a file below this one. Searching backwards from
    // position 0 is a plain "starts with" test.
    const auto readBy = [&](const std::string& folder) {
        for (const Left& other : left)
            if (other.hasEdit && other.folder != folder)
                for (const UnsavedEdit::File& f : other.edit.files)
                    if (f.path.rfind(folder, 0) == 0)
                        return true;
        return false;
    };
    for (Left& one : left)
    {
        const std::string& folder = one.folder;
        if (one.hasEdit)
        {
            AbandonedRecording edit;
            edit.folder = folder;
            edit.isEdit = true;
            // Copied, not moved: later rounds of this loop, and `readBy`, still go through the
            // file lists of all entries in `left`.
            edit.edit = one.edit;
            edit.seconds = one.edit.seconds();
            edit.lastWritten = UnsavedEdit::writtenAt(folder);
            edit.folders.push_back(folder);
            // Adds each other folder the edit reads once, however many files it has there: three
            // files in "/t/b/" add "/t/b/" a single time. Discarding or releasing the edit later
            // covers all of these.
            for (const Left& other : left)
                if (other.folder != folder)
                    for (const UnsavedEdit::File& f : one.edit.files)
                        if (f.path.rfind(other.folder, 0) == 0 &&
                            std::find(edit.folders.begin(), edit.folders.end(), other.folder) == edit.folders.end())
                            edit.folders.push_back(other.folder);
            // A take cut off after the note: the recording is newer.
            for (const UnsavedEdit::File& f : one.edit.files)
            {
                const QFileInfo file(QString::fromStdString(f.path));
                if (f.kind == "temp" && file.lastModified() > edit.lastWritten)
                    edit.lastWritten = file.lastModified();
            }
            Logger::logMessage("Found unsaved changes left behind by a program that ended without closing them: " +
                               folder);
            // `left` ends with this function; moving the owner into `claims` is what keeps the
            // folder marked while the user decides.
            claims.push_back({folder, std::move(one.owner)});
            found.push_back(edit);
            continue;
        }
        if (readBy(folder))
        {
            // Offered with the edit that reads it.
            claims.push_back({folder, std::move(one.owner)});
            continue;
        }
        // The take with the most audio; a model has one recording file, an
        // older program may have left more than one.
        AbandonedRecording best;
        const QFileInfoList takes = QDir(QString::fromStdString(folder))
                                        .entryInfoList({QStringLiteral("recording_*.wav")},
                                                       QDir::Files | QDir::NoSymLinks, QDir::Name);
        for (const QFileInfo& take : takes)
        {
            if (take.isSymLink())
                continue;
            SoundFile probe;
            // A file that cannot be opened or has no positive rate is passed over, which also
            // keeps the division below from dividing by zero.
            if (!probe.open(take.absoluteFilePath().toStdString(), SFM_READ) || probe.sampleRate() <= 0)
                continue;
            const double seconds = static_cast<double>(probe.frames()) / probe.sampleRate();
            // `best.seconds` starts at 0 and the test is strict, so of equally long takes the
            // first by name stays. 144000 frames at 48000 Hz count as 3 s and beat a take of 2.5
            // s.
            if (probe.frames() > 0 && seconds > best.seconds)
            {
                best.folder = folder;
                best.recordingPath = take.absoluteFilePath().toStdString();
                best.lastWritten = take.lastModified();
                best.seconds = seconds;
            }
        }
        // Reached only by folders with no edit of their own and not read by another one's, so no
        // offered edit loses files here.
        if (best.recordingPath.empty())
        {
            Logger::logMessage("Removing an abandoned temporary folder without a recording: " + folder);
            removeFolder(folder);
            continue;
        }
        Logger::logMessage("Found a recording left behind by a program that ended without closing it: " +
                           best.recordingPath);
        best.folders.push_back(folder);
        claims.push_back({folder, std::move(one.owner)});
        found.push_back(best);
    }
    std::sort(found.begin(), found.end(), [](const AbandonedRecording& a, const AbandonedRecording& b) {
        return a.lastWritten < b.lastWritten;
    });
    return found;
}

void AbandonedRecordings::discard(const AbandonedRecording& recording)
{
    // Without a folder list the recording's own folder stands in for it.
    std::vector<std::string> folders = recording.folders;
    if (folders.empty())
        folders.push_back(recording.folder);
    for (const std::string& folder : folders)
    {
        const auto claim =
            std::find_if(claims.begin(), claims.end(), [&](const Claim& held) { return held.folder == folder; });
        // Only folders still claimed here are removed; a second discard, or one after release,
        // leaves the disk alone.
        if (claim == claims.end())
            continue;
        if (!removeFolder(folder))
            Logger::logError("Could not remove the folder of a recording left behind: " + folder);
        // The mark is held until the removal has been tried, and let go even if that failed; the
        // folder may then remain on disk.
        claims.erase(claim);
    }
}

void AbandonedRecordings::release(const AbandonedRecording& recording)
{
    std::vector<std::string> folders = recording.folders;
    if (folders.empty())
        folders.push_back(recording.folder);
    // Erasing the claim destroys its owner object. Folders without a claim are passed over.
    for (const std::string& folder : folders)
        claims.erase(std::remove_if(claims.begin(), claims.end(), [&](const Claim& held) { return held.folder == folder; }),
                     claims.end());
}
