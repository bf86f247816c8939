// Saving and export of the file model: WAV directly, MP3, Ogg Vorbis and
// FLAC through the cache's working WAV.
#include "audio/EditFileWriter.h"
#include "audio/FileConversionProvider.h"
#include "audio/FileConverterCache.h"
#include "audio/FileManager.h"
#include "audio/LameLibrary.h"
#include "audio/Mp3Writer.h"
#include "audio/SaveTemporaries.h"
#include "audio/SoundFile.h"
#include "devices/WaveViewLoadListener.h"
#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "settings/Profile.h"
#include "settings/VarnikGraphOptions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace
{

// Frames per pass of the MP3 loop, which is also how often progress is reported and a cancel is
// noticed. At 44100 Hz one pass covers about 3.7 seconds of audio.
constexpr int mp3ChunkFrames = 163840;
constexpr int oggChunkFrames = 16384;
constexpr int oggFormat = 0x200060;  // Ogg, Vorbis
constexpr int flacFormat = 0x170002; // FLAC, 16-bit PCM

// FLAC takes integer samples of at most 24 bits: a 16-bit (or narrower)
// source stays 16-bit, every wider one, float included, is kept in 24 bits.
int flacFormatFor(const SoundFile& source)
{
    int bits = 16;
    bool isFloat = false;
    // A source that cannot tell its sample width falls back to 16-bit. Otherwise 8 and 16 bits
    // give 16-bit FLAC, while 24-bit integers and 32-bit floats give 24-bit.
    if (!source.getBitsPerSample(bits, isFloat))
        return flacFormat;
    return bits > 16 || isFloat ? (SF_FORMAT_FLAC | SF_FORMAT_PCM_24) : flacFormat;
}

std::string absolutePath(const std::string& path)
{
    // Works on the text of the path, so the file need not exist yet; "." and ".." are folded away,
    // but symbolic links are not followed.
    return QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath()).toStdString();
}

// A name beside the target for the file that will replace it, the one a
// WAV save makes (within the name limit beside a long name).
std::string partialNameFor(const std::string& target)
{
    return SaveTemporaries::create(EditFileWriter::partialTemplate(target));
}

bool reportPercent(WaveViewLoadListener* listener, int64_t done, int64_t total)
{
    // Without a listener nobody can cancel, so the answer is to go on. With one, its answer
    // decides: false stops the encoding loop that called.
    if (!listener)
        return true;
    // An empty total counts as finished, which also avoids dividing by zero. 163840 of 655360
    // frames reports 25.0.
    return listener->reportProgress(total > 0 ? static_cast<double>(done) * 100.0 / static_cast<double>(total) : 100.0);
}

} // namespace

void FileManager::retainCacheFile(const std::string& path)
{
    // The set lets each path be retained once per model, however often it is saved, so that the
    // single release in releaseCacheFiles balances it.
    if (!path.empty() && retainedCacheFiles.insert(path).second)
        FileConverterCache::retainFile(path);
}

void FileManager::releaseCacheFiles()
{
    for (const std::string& path : retainedCacheFiles)
        FileConverterCache::releaseFile(path);
    // Cleared so that a second call releases nothing twice and a later save can retain the same
    // path again.
    retainedCacheFiles.clear();
}

// Runs the three stages in their required order: prepareSave decides names and settings, writeSave
// produces the files, finishSave moves the model over to them. The plan carries all results
// between the stages, which is why the answer of writeSave is not looked at here.
bool FileManager::save(const std::string& path, FileConversionProvider* cache, WaveViewLoadListener* listener,
                       Profile* profile)
{
    SavePlan plan;
    if (!prepareSave(path, cache, profile, plan))
        return false;
    // A compressed target whose working WAV was written but not encoded still
    // leaves the model over that WAV, as finishSave does for every writer.
    writeSave(plan, listener);
    return finishSave(plan);
}

bool FileManager::prepareSave(const std::string& path, FileConversionProvider* cache, Profile* profile,
                              SavePlan& plan)
{
    plan = SavePlan();
    lastSaveError.clear();
    // A refusal ends the save before finishSave, which otherwise sets lastSaveError, so the text
    // has to go to both places here.
    const auto refuse = [&](const std::string& text) {
        plan.error = text;
        lastSaveError = text;
        return false;
    };
    // Saving with nothing open is a success without a file: the two flags make writeSave and
    // finishSave return true before they touch anything.
    if (!hasOpenedFile() && !hasRecordingFile()) {
        plan.nothingOpen = true;
        plan.prepared = true;
        return true;
    }
    // An empty path means saving over the current name. A model that has no name yet is refused
    // just below.
    plan.target = path.empty() ? filePath : path;
    if (plan.target.empty())
        return refuse("There is no file name to save to.");
    if (profile) {
        // The profile is turned into text now, so the writing stage needs only the string in the
        // plan and not the profile itself.
        profile->collectParts(true, true);
        std::string text;
        profile->saveDocumentToString(text, true);
        plan.comment = QString::fromStdString(text);
    }
    plan.extension = SoundFile::lowerExtension(plan.target);
    // planFiles leaves its reason in plan.error; passing that through refuse copies it to
    // lastSaveError as well.
    return planFiles(cache, plan) || refuse(plan.error);
}

// Chooses the WAV to write and fixes the settings for the encoders. No audio is written here, but
// the old file may get a new name in the table, so this has to run before writeSave.
bool FileManager::planFiles(FileConversionProvider* cache, SavePlan& plan)
{
    const std::string& extension = plan.extension;
    if (extension == "wav") {
        // A WAV target is written directly and never asks the cache, which is why saveWav can pass
        // a null one.
        plan.wav = plan.target;
    } else {
        if (extension != "mp3" && extension != "ogg" && extension != "oga" && extension != "flac") {
            plan.error = "Files of type '" + extension + "' cannot be saved.";
            return false;
        }
        // For a compressed target the cache names the working WAV. That WAV is what the model
        // reads after the save, not the compressed file.
        if (!cache || !cache->getCacheFileForTarget(plan.target, plan.wav) || plan.wav.empty()) {
            plan.error = "Could not save " + plan.target + ": no working file for the compressed format.";
            return false;
        }
        // The encoder is loaded here, once, so that the writing thread only
        // uses it.
        if (extension == "mp3")
            LameLibrary::loadLameLibrary();
    }
    // Checks the WAV about to be replaced, not the compressed target, because table entries read
    // WAV files. This must happen before the first byte is written.
    if (!preserveReplacedFile(plan.wav)) {
        plan.error = "Could not save " + plan.target + ": the audio it holds could not be kept for undo.";
        Logger::logError(plan.error);
        return false;
    }
    // The encoder settings are copied into the plan, so a change of the options during a long
    // encoding does not affect it.
    const Options::VarnikGraphOptions& settings = options ? *options : Options::VarnikGraphOptions::getGlobal();
    plan.mp3Mode = settings.mp3PresetMode;
    plan.oggQuality = settings.oggQuality;
    plan.prepared = true;
    return true;
}

// Writes the WAV and then, for the other formats, encodes from it. The outcome goes into the plan
// alone; the model's error fields and block list are left to finishSave.
bool FileManager::writeSave(SavePlan& plan, WaveViewLoadListener* listener)
{
    if (!plan.prepared)
        return false;
    if (plan.nothingOpen) {
        plan.written = true;
        return true;
    }
    std::string error;
    if (!EditFileWriter::write(*this, plan.wav, listener, &error, &plan.comment, &plan.cause)) {
        plan.error = error.empty() ? "Could not save " + plan.target + "." : error;
        plan.cancelled = listener && listener->isCancelled();
        return false;
    }
    // Kept apart from written: when encoding fails after this point, wavWritten is true and
    // written false, and finishSave acts on each separately.
    plan.wavWritten = true;
    if (plan.extension == "wav") {
        plan.written = true;
        return true;
    }
    // The encoders read the finished WAV back, so they see the edited audio as one plain sequence
    // and need to know nothing of blocks.
    SoundFile reader;
    if (!reader.open(plan.wav, SFM_READ)) {
        plan.error = "Could not read " + plan.wav + ": " + reader.getErrorText();
        plan.cause = FileProblem::fromSoundFile(SF_ERR_SYSTEM, reader.getErrorText());
        return false;
    }
    const int64_t frames = reader.frames();
    const bool ok = plan.extension == "mp3"
                        ? encodeMp3(plan.target, reader, frames, plan.mp3Mode, listener)
                        : writeOggOrFlac(plan.target, reader, frames, plan.extension != "flac", listener,
                                         plan.comment, plan.extension == "flac" ? 0.0 : plan.oggQuality);
    if (!ok) {
        // The encoders answer only true or false, so the listener is asked whether a false came
        // from a cancel or a real failure.
        plan.cancelled = listener && listener->isCancelled();
        plan.error = plan.cancelled ? "Encoding " + plan.target + " was cancelled." : "Could not encode " + plan.target + ".";
        if (!plan.cancelled) {
            // Looks for a concrete obstacle at the target first; if none is found, the cause
            // becomes a general input/output problem so that it is never left empty.
            plan.cause = FileProblem::writeObstacle(plan.target);
            if (plan.cause.isEmpty())
                plan.cause = FileProblem(FileProblem::InputOutput);
        }
        return false;
    }
    plan.written = true;
    return true;
}

// Applies the outcome of writeSave to the model. It clears the error fields first, so they
// describe this save and not an earlier one.
bool FileManager::finishSave(SavePlan& plan)
{
    lastSaveError.clear();
    lastSaveReason.clear();
    saveCancelled = false;
    if (plan.prepared && plan.nothingOpen)
        return true;
    bool ok = plan.prepared && plan.written;
    // Adoption depends on the WAV alone, not on the encoding. Its error is moved into the plan
    // because the failure branch below builds lastSaveError from plan.error.
    if (plan.wavWritten && !adoptSavedFile(plan.wav, plan.extension != "wav")) {
        ok = false;
        plan.error = lastSaveError;
        plan.cause = FileProblem(FileProblem::ChangedOrRemoved);
    }
    if (ok) {
        // The name changes only after complete success. After a failed MP3 encoding the model
        // reads the new WAV but keeps its former file name.
        filePath = plan.target;
    } else {
        lastSaveError = plan.error.empty() ? "Could not save " + plan.target + "." : plan.error;
        saveCancelled = plan.cancelled;
        // A cancel is the user's choice: nothing to tell.
        if (!plan.cancelled)
            lastSaveReason = plan.cause.isEmpty() ? UserReason(lastSaveError)
                                                  : FileProblem::cannotSave(plan.target, plan.cause);
    }
    return ok;
}

// Finds table entries that read the file about to be replaced and points them to a private name
// for the same audio. With no such entry it changes nothing and succeeds. On false the caller must
// not write, or the undo steps would read the new audio.
bool FileManager::preserveReplacedFile(const std::string& target)
{
    // Held for the whole loop because entry paths are changed in a table that other threads read.
    QMutexLocker lock(&mutex);
    const std::string absoluteTarget = absolutePath(target);
    for (auto& item : files) {
        SoundFileEntry& e = *item.second;
        if (e.path.empty() || absolutePath(e.path) != absoluteTarget || !e.main.isOpen())
            continue;
        // The undo steps read this file's frames by path as well (playback
        // reopens by path): give the old audio a private name before the
        // target is replaced.
        const std::string folder = !tempFolder.empty() ? tempFolder : QFileInfo(QString::fromStdString(target))
                                                                           .absolutePath()
                                                                           .toStdString();
        std::string nameTemplate = folder;
        if (!nameTemplate.empty() && nameTemplate.back() != '/')
            nameTemplate += '/';
        nameTemplate += ".kept.XXXXXX";
        const std::string kept = createTempFile(nameTemplate.c_str());
        if (kept.empty())
            return false;
        // link() refuses a name that exists, so the placeholder has to go before the link is made.
        removeFile(kept.c_str());
        // A hard link costs no copying and keeps the old audio reachable after another file is
        // renamed over the target. It works only within one file system, hence the full copy as
        // the second way.
        if (::link(e.path.c_str(), kept.c_str()) != 0 && !copyFile(e.path, kept, true)) {
            removeFile(kept.c_str());
            return false;
        }
        // Changed only once the kept file exists, so a failure above leaves this entry with its
        // old path.
        e.path = kept;
        e.deleteOnClose = true;
    }
    return true;
}

// Makes the saved WAV the model's main file under a new number. Earlier entries are not reused, as
// the undo steps refer to them by number.
bool FileManager::adoptSavedFile(const std::string& wavPath, bool converted)
{
    const int32_t number = nextFileNumber++;
    SoundFileEntry& e = entry(number);
    e.readOnly = true;
    e.deleteOnClose = false;
    e.converted = converted;
    std::string problem;
    // The block list is not touched until the file has opened. On failure the new entry is taken
    // out again and the model keeps reading what it read before.
    if (!e.main.openForReading(wavPath, &problem)) {
        lastSaveError = "The saved file could not be opened again: " + problem;
        Logger::logFileError("Could not open file for reading:", wavPath.c_str(), problem.c_str());
        QMutexLocker lock(&mutex);
        files.erase(number);
        return false;
    }
    {
        // The analysis threads read the table, the block list and the format
        // under the mutex.
        QMutexLocker lock(&mutex);
        e.path = wavPath;
        const int32_t length = static_cast<int32_t>(e.main.frames());
        // Only the current sequence changes: the commands' saved blocks keep
        // reading the files they read, which all stay in the table.
        blockList.current.blocks.assign(1, Block{0, number, 0});
        blockList.current.endFrame = length;
        mainFileNumber = number;
        mainEntry = &e;
        storedChannels = static_cast<unsigned>(e.main.channels());
        // The chosen channel view is remembered across updateAudioFormat and put back, so that a
        // save does not change what the user has selected.
        const int view = audioFormat.channelView;
        updateAudioFormat();
        setChannelView(view);
    }
    writable = true;
    // The copy the model read before stays retained too: the undo steps
    // still read it until the model is closed.
    if (converted)
        retainCacheFile(wavPath);
    return true;
}

// Shorter way for WAV alone: it skips prepareSave, so the caller supplies the comment text and
// nothing checks here that a file is open. The extension is set to "wav" whatever the path ends
// in.
bool FileManager::saveWav(const std::string& path, WaveViewLoadListener* listener, const QString& comment)
{
    SavePlan plan;
    plan.target = path;
    plan.extension = "wav";
    plan.comment = comment;
    lastSaveError.clear();
    if (!planFiles(nullptr, plan)) {
        lastSaveError = plan.error;
        return false;
    }
    writeSave(plan, listener);
    return finishSave(plan);
}

// Feeds the working WAV to the MP3 writer in 16-bit chunks. Each way out before finish either has
// no writer yet or discards what was written.
bool FileManager::encodeMp3(const std::string& target, SoundFile& reader, int64_t frames, int qualityType,
                            WaveViewLoadListener* listener)
{
    Logger::logf(Logger::Message, "Starting mp3 encoding of file %s", target.c_str());
    Logger::logf(Logger::Message, "Mp3 Preset: %d  SampleRate: %d  NumChannels: %d", qualityType, reader.sampleRate(),
                 reader.channels());
    QElapsedTimer clock;
    clock.start();
    const int channels = std::max(1, reader.channels());
    // Taken before the writer replaces the target.
    const unsigned mode = savedFileMode(target);
    std::unique_ptr<Mp3Writer> writer;
    // The writer reports a failed creation by throwing; it is turned into false here, as callers
    // check only the result.
    try {
        writer = std::make_unique<Mp3Writer>(QString::fromStdString(target), qualityType, reader.sampleRate(),
                                             channels);
    } catch (const Mp3Writer::Error& error) {
        Logger::logFileError("Could not create MP3 file:", target.c_str(), error.what());
        return false;
    }
    std::vector<short> buffer(static_cast<std::size_t>(mp3ChunkFrames) * channels, 0);
    if (listener)
        listener->setAction(static_cast<StringTable::StringID>(57));
    // Makes libsndfile scale float samples to the 16-bit range. Without it, values between -1.0
    // and 1.0 would come out as almost silence.
    reader.setFloatIntReadScaling(true);
    reader.seek(0, SEEK_SET);
    int64_t remaining = frames;
    bool cancelled = false;
    bool failed = false;
    while (remaining > 0) {
        const int64_t chunk = std::min<int64_t>(remaining, mp3ChunkFrames);
        const sf_count_t got = reader.readf_short(buffer.data(), chunk);
        // Reading nothing while frames remain means the source is shorter than it announced, which
        // counts as a failure and not as an early end.
        if (got <= 0) {
            failed = true;
            break;
        }
        // The writer takes bytes: frames times channels times 2 bytes per sample. A full stereo
        // chunk is 163840 * 2 * 2 = 655360 bytes.
        if (!writer->write(buffer.data(), static_cast<int>(got * channels * 2))) {
            failed = true;
            break;
        }
        remaining -= got;
        if (!reportPercent(listener, frames - remaining, frames)) {
            Logger::logMessage("Mp3 encoding cancelled by user.");
            cancelled = true;
            break;
        }
    }
    // A cancelled or failed export drops its file: the target the user had
    // stays as it was.
    if (cancelled || failed) {
        writer->discard();
        return false;
    }
    if (!writer->finish())
        return false;
    // The encoder's save file keeps its own idea of the mode; a saved file
    // gets the same as every other format.
    setFileMode(target, mode);
    const double seconds = clock.elapsed() / 1000.0;
    // Minutes and the remaining seconds are split by hand: 125.5 seconds is logged as 2:05.50.
    Logger::logf(Logger::Message, "Mp3 encoding completed after %.2f seconds (%d:%05.2f).", seconds,
                 static_cast<int>(seconds / 60), seconds - 60 * static_cast<int>(seconds / 60));
    Logger::flush();
    return true;
}

// Encodes into a partial file beside the target, checks it, and only then moves it into place.
// Each earlier return leaves the user's old target untouched and removes the partial file if one
// was made.
bool FileManager::writeOggOrFlac(const std::string& target, SoundFile& reader, int64_t frames, bool isOgg,
                                 WaveViewLoadListener* listener, const QString& comment, double quality)
{
    createDirectoryForFile(target.c_str());
    const std::string partial = partialNameFor(target);
    if (partial.empty()) {
        Logger::logFileError("Could not open ogg file for writing:", target.c_str(), "no file can be made beside it");
        return false;
    }
    const int channels = std::max(1, reader.channels());
    {
        SoundFile out;
        out.info.samplerate = reader.sampleRate();
        out.info.channels = channels;
        out.info.format = isOgg ? oggFormat : flacFormatFor(reader);
        if (!out.open(partial, SFM_WRITE)) {
            Logger::logFileError("Could not open ogg file for writing:", target.c_str(), out.getErrorText().c_str());
            removeFile(partial.c_str());
            return false;
        }
        if (isOgg) {
            // The option value is limited to the 0 to 1 range that libsndfile takes. FLAC skips
            // this, so the quality passed for it has no effect.
            double vbrQuality = std::clamp(quality, 0.0, 1.0);
            sf_command(out.getHandle(), SFC_SET_VBR_ENCODING_QUALITY, &vbrQuality, sizeof vbrQuality);
        }
        std::vector<float> buffer(static_cast<std::size_t>(oggChunkFrames) * channels);
        if (listener)
            listener->setAction(static_cast<StringTable::StringID>(57));
        // Set before the first samples, because both formats keep their comments in the headers
        // ahead of the audio.
        if (!comment.isEmpty())
            out.setComment(comment);
        reader.seek(0, SEEK_SET);
        int64_t remaining = frames;
        while (remaining > 0) {
            const sf_count_t got = reader.readf_float(buffer.data(), std::min<int64_t>(remaining, oggChunkFrames));
            // An early end only leaves the loop; the frame count check after closing turns it into
            // a failure.
            if (got <= 0)
                break;
            if (out.writef_float(buffer.data(), got) != got) {
                Logger::logFileError("Could not write encoded file:", target.c_str(), out.getErrorText().c_str());
                out.close();
                removeFile(partial.c_str());
                return false;
            }
            remaining -= got;
            if (!reportPercent(listener, frames - remaining, frames)) {
                Logger::logMessage("File encoding cancelled by user.");
                out.close();
                removeFile(partial.c_str());
                return false;
            }
        }
        out.close();
    }
    // A refused last write or close, or a source that ended before the frames
    // asked for, must never be renamed over the target.
    SoundFile check;
    // Reopening tests what really reached the disk: with 100000 frames asked for and 99000 found,
    // the partial file is dropped.
    if (!check.open(partial, SFM_READ) || check.frames() != frames) {
        Logger::logFileError("Could not write encoded file:", target.c_str(), "the written file is incomplete");
        check.close();
        removeFile(partial.c_str());
        return false;
    }
    check.close();
    // Taken from the target while the old file is still there, and set before the move so that the
    // new file appears with the right mode at once.
    setFileMode(partial, savedFileMode(target));
    if (!moveFile(partial, target, true)) {
        removeFile(partial.c_str());
        return false;
    }
    return true;
}
