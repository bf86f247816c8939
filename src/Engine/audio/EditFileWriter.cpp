#include "audio/EditFileWriter.h"

#include "audio/FileManager.h"
#include "audio/ProgressCounter.h"
#include "audio/SaveTemporaries.h"
#include "audio/SoundFile.h"
#include "devices/WaveViewLoadListener.h"
#include "foundation/FileUtils.h"
#include "foundation/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace
{

bool fail(std::string* error, const std::string& text, const std::string& partial)
{
    if (!partial.empty())
        removeFile(partial.c_str());
    if (error)
        *error = text;
    Logger::logError(text);
    return false;
}

// The cause of a failed step: the library's or the system's words when they
// say something plain, else what is seen at the target (its folder gone, no
// permission, a full disk), else a read or write error of the disk.
FileProblem writeCause(const FileProblem& said, const std::string& path)
{
    if (said.weight() > 1 && said.getKind() != FileProblem::NotSound)
        return said;
    const FileProblem seen = FileProblem::writeObstacle(path);
    if (!seen.isEmpty())
        return seen;
    return said.getKind() == FileProblem::Other && !said.getDetail().isEmpty()
               ? said
               : FileProblem(FileProblem::InputOutput, said.getDetail());
}

// The source's sample format as it came: a 32-bit or 64-bit file saved as 16
// bits would lose what the user recorded. Only encodings that WAV cannot
// hold as plain PCM (A-law, ADPCM and the like) become 16-bit PCM.
int wavSubFormat(int format)
{
    const int sub = format & SF_FORMAT_SUBMASK;
    switch (sub) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        return sub;
    default:
        return SF_FORMAT_PCM_16;
    }
}

bool isFloatFormat(int format)
{
    const int sub = format & SF_FORMAT_SUBMASK;
    return sub == SF_FORMAT_FLOAT || sub == SF_FORMAT_DOUBLE;
}

} // namespace

std::string EditFileWriter::partialTemplate(const std::string& path)
{
    const QFileInfo target(QString::fromStdString(path));
    QString name = target.fileName();
    // "." and ".XXXXXX" around the name, within the usual 255 bytes.
    constexpr int room = 255 - 8;
    while (name.toUtf8().size() > room)
        name.chop(name.size() > 1 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    return (target.absolutePath() + "/." + name + ".XXXXXX").toStdString();
}

bool EditFileWriter::write(FileManager& model, const std::string& path, WaveViewLoadListener* listener,
                           std::string* error, const QString* comment, FileProblem* cause)
{
    if (cause)
        *cause = FileProblem();
    const auto failWith = [&](const FileProblem& said, const std::string& text, const std::string& partial) {
        if (cause)
            *cause = writeCause(said, path);
        return fail(error, text, partial);
    };
    // What the write needs of the model, read under its mutex: the GUI
    // thread changes the table and the block list under it, and the save may
    // run on a thread of its own.
    struct Source
    {
        SoundFile* file;
        int32_t start;
        int32_t end;
        int32_t offset;
    };
    std::vector<Source> sources;
    int rate = 0;
    int channelCount = 0;
    int sourceFormat = 0;
    bool anyFloat = false;
    bool mixedChannels = false;
    {
        QMutexLocker lock(model.getMutex());
        SoundFile* opened = model.getOpenedSoundFile();
        SoundFile* formatSource = opened && opened->isOpen() ? opened : model.getRecordingSoundFile();
        if (!formatSource || !formatSource->isOpen())
            return fail(error, "Could not save: the file has no audio format.", std::string());
        rate = formatSource->sampleRate();
        channelCount = formatSource->channels();
        sourceFormat = formatSource->format();

        const BlockSequence edit = model.getBlockList()->current;
        // Every block must read frames that its file holds: a short source
        // would otherwise write silence or garbage where the user's audio was.
        for (std::size_t i = 0; i < edit.blocks.size(); ++i) {
            const Block& b = edit.blocks[i];
            const int32_t end = i + 1 < edit.blocks.size() ? edit.blocks[i + 1].start : edit.endFrame;
            const int64_t from = static_cast<int64_t>(b.start) + b.offst;
            if (!model.findEntry(b.filen) || from < 0 || int64_t(end) + b.offst > model.getFileFrameCount(b.filen))
                return fail(error, "Could not save " + path + ": the edit reads frames that are missing.",
                            std::string());
            SoundFile& file = model.getSoundFile(b.filen);
            anyFloat = anyFloat || isFloatFormat(file.format());
            mixedChannels = mixedChannels || file.channels() != channelCount;
            sources.push_back(Source{&file, b.start, end, b.offst});
        }
    }

    const std::string nameTemplate = partialTemplate(path);
    errno = 0;
    const std::string partial = SaveTemporaries::create(nameTemplate);
    if (partial.empty())
        return failWith(FileProblem::fromErrno(errno, true),
                        "Could not save " + path + ": no file can be written in its folder.", std::string());

    SoundFile out;
    out.info.samplerate = rate;
    out.info.channels = channelCount;
    out.info.format = SF_FORMAT_WAV | wavSubFormat(sourceFormat);
    const auto libraryCause = [&out] { return FileProblem::fromSoundFile(SF_ERR_SYSTEM, out.getErrorText(), true); };
    if (!out.open(partial, SFM_WRITE))
        return failWith(libraryCause(), "Could not save " + path + ": " + out.getErrorText(), partial);
    if (comment && !comment->isEmpty() && !out.setComment(*comment))
        return failWith(libraryCause(), "Could not save " + path + ": the settings text could not be stored.", partial);
    if (mixedChannels)
        return fail(error, "Could not save " + path + ": the edit mixes channel counts.", partial);

    int64_t total = 0;
    for (const Source& source : sources)
        total += source.end - source.start;
    anyFloat = anyFloat || isFloatFormat(out.format());
    ProgressCounter progress(listener, static_cast<int32_t>(total));
    progress.start();

    // Integer transfers keep PCM samples bit for bit (32-bit ones too); float
    // data (in a source or the target) goes through double, which holds both
    // 32-bit integers and 64-bit floats exactly.
    const std::size_t channels = static_cast<std::size_t>(std::max(1, out.channels()));
    std::vector<int> ints;
    std::vector<double> floats;
    if (anyFloat)
        floats.resize(static_cast<std::size_t>(chunkFrames) * channels);
    else
        ints.resize(static_cast<std::size_t>(chunkFrames) * channels);

    for (const Source& source : sources) {
        for (int32_t at = source.start; at < source.end;) {
            const int32_t n = std::min(chunkFrames, source.end - at);
            sf_count_t read = 0;
            {
                // The analysis threads seek and read the same handles under
                // the model's mutex: each chunk is sought and read under it.
                QMutexLocker lock(model.getMutex());
                if (source.file->seek(static_cast<sf_count_t>(at) + source.offset, SEEK_SET | SFM_READ) < 0)
                    return failWith(FileProblem(FileProblem::ChangedOrRemoved),
                                    "Could not save " + path + ": " + source.file->getErrorText(), partial);
                read = anyFloat ? source.file->readf_double(floats.data(), n) : source.file->readf_int(ints.data(), n);
            }
            if (read != n)
                return failWith(FileProblem(FileProblem::ChangedOrRemoved),
                                "Could not save " + path + ": a source file ended early.", partial);
            const sf_count_t written = anyFloat ? out.writef_double(floats.data(), n) : out.writef_int(ints.data(), n);
            if (written != n)
                return failWith(FileProblem::fromSoundFile(sf_error(out.getHandle()), out.getErrorText(), true),
                                "Could not save " + path + ": " + out.getErrorText(), partial);
            at += n;
            progress.add(n);
            if (listener && listener->isCancelled()) {
                // The user's choice, not a failure.
                removeFile(partial.c_str());
                if (error)
                    *error = "Saving " + path + " was cancelled.";
                Logger::logMessage("Saving " + path + " was cancelled.");
                return false;
            }
        }
    }
    if (!out.updateHeaderNow())
        return failWith(FileProblem::fromSoundFile(sf_error(out.getHandle()), out.getErrorText(), true),
                        "Could not save " + path + ": " + out.getErrorText(), partial);
    out.close();

    // The header is rewritten on close; read the file back so that a refused
    // last write (a full disk, a size limit) is never renamed over the target.
    SoundFile check;
    if (!check.open(partial, SFM_READ) || check.frames() != total)
        return failWith(FileProblem(FileProblem::Other), "Could not save " + path + ": the written file is incomplete.",
                        partial);
    check.close();

    // The new file gets the old target's permissions, or those of a new
    // file under the user's umask, never the 0600 of a temporary file.
    setFileMode(partial, savedFileMode(path));
    errno = 0;
    if (!moveFile(partial, path, true))
        return failWith(FileProblem::fromErrno(errno, true),
                        "Could not save " + path + ": the new file could not replace it.", partial);
    return true;
}
