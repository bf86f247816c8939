// Saving a file session: save, save as and export all go through the file
// model's save, which writes beside the target and renames over it, leaves
// the edit as one block of the written file and keeps every undo step
// playable. The file's settings profile (its overtone-slider layout) goes
// into the comment of the written file, where opening finds it again.
#include "engine/FileSession.h"

#include "audio/FileManager.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/FileSaveJob.h"
#include "engine/FileSessionImplementation.h"
#include "foundation/Log.h"
#include "settings/Profile.h"
#include "sliders/SliderData.h"

#include <QDateTime>
#include <QString>

bool FileSession::saveFile(const std::string& path, WaveViewLoadListener* progress)
{
    const std::unique_ptr<FileSaveJob> job = prepareSave(path);
    job->write(progress);
    return finishSave(*job);
}

std::unique_ptr<FileSaveJob> FileSession::prepareSave(const std::string& path)
{
    auto job = std::make_unique<FileSaveJob>();
    job->path = path;
    AppEngine* engine = file->engine;
    engine->stopAudio(false, false);
    RecordingDestination* model = file->fileModel.get();
    if (!model)
        return job;
    SliderData& sliders = file->sliderData;
    sliders.timestamp = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    if (const AudioFormat* format = model->getAudioFormat())
        sliders.fileFormat.setChannelType(format->channelFormat);
    // An explicit save writes whenever there are unsaved changes: the
    // no-save-question flag only spares the user the question on close.
    if (file->saved && !model->getFilePath().empty() && !model->isOtherFile(path)) {
        job->nothingToWrite = true;
        return job;
    }
    // Audio the edit reads from a file another program shortened is gone:
    // nothing is written rather than silence in its place.
    const QString refusal = sourceSaveRefusal();
    if (!refusal.isEmpty()) {
        Logger::logError("Not saving " + path + ": " + refusal.toStdString());
        return job;
    }
    job->model = file->getFileManager();
    if (!job->model)
        return job;
    Profile profile;
    profile.addPart(&sliders);
    if (!file->markerData.getMarkers().empty())
        profile.addPart(&file->markerData);
    AppEngineImplementation* implementation = engine->getImplementation();
    FileConversionProvider* cache = implementation ? &implementation->converterCache : nullptr;
    // A refused plan makes the write fail; finishSave reports it.
    job->model->prepareSave(path, cache, &profile, job->plan);
    return job;
}

bool FileSession::finishSave(FileSaveJob& job)
{
    if (job.nothingToWrite)
        return true;
    if (!job.model || !job.model->finishSave(job.plan))
    {
        const std::string reason = job.model ? job.model->getLastSaveError() : std::string();
        if (job.model && job.model->lastSaveCancelled())
            Logger::logMessage("Saving " + job.path + " was cancelled.");
        else
            Logger::logError("Could not save " + job.path + (reason.empty() ? std::string(".") : ": " + reason));
        return false;
    }
    file->syncedForPlayback = false;
    file->saved = true;
    rememberDiskFile(job.path);
    file->noteUnsavedEdit();
    return true;
}
