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
    int looked = 0;
    for (const QFileInfo& entry : folders)
    {
        if (++looked > maximumFolders)
            break;
        if (entry.isSymLink())
            continue;
        const std::string folder = withSlash(entry.absoluteFilePath().toStdString());
        auto owner = std::make_unique<TempFolderOwner>();
        if (!owner->claimAbandoned(folder))
            continue;
        // The take with the most audio; a model has one recording file, an
        // older program may have left more than one.
        AbandonedRecording best;
        const QFileInfoList takes = QDir(entry.absoluteFilePath())
                                        .entryInfoList({QStringLiteral("recording_*.wav")},
                                                       QDir::Files | QDir::NoSymLinks, QDir::Name);
        for (const QFileInfo& take : takes)
        {
            if (take.isSymLink())
                continue;
            SoundFile probe;
            if (!probe.open(take.absoluteFilePath().toStdString(), SFM_READ) || probe.sampleRate() <= 0)
                continue;
            const double seconds = static_cast<double>(probe.frames()) / probe.sampleRate();
            if (probe.frames() > 0 && seconds > best.seconds)
            {
                best.folder = folder;
                best.recordingPath = take.absoluteFilePath().toStdString();
                best.lastWritten = take.lastModified();
                best.seconds = seconds;
            }
        }
        if (best.recordingPath.empty())
        {
            Logger::logMessage("Removing an abandoned temporary folder without a recording: " + folder);
            removeFolder(folder);
            continue;
        }
        Logger::logMessage("Found a recording left behind by a program that ended without closing it: " +
                           best.recordingPath);
        claims.push_back({folder, std::move(owner)});
        found.push_back(best);
    }
    std::sort(found.begin(), found.end(), [](const AbandonedRecording& a, const AbandonedRecording& b) {
        return a.lastWritten < b.lastWritten;
    });
    return found;
}

void AbandonedRecordings::discard(const AbandonedRecording& recording)
{
    const auto claim = std::find_if(claims.begin(), claims.end(),
                                    [&](const Claim& held) { return held.folder == recording.folder; });
    if (claim == claims.end())
        return;
    if (!removeFolder(recording.folder))
        Logger::logError("Could not remove the folder of a recording left behind: " + recording.folder);
    claims.erase(claim);
}
