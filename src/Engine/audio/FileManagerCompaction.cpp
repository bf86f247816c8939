// Compaction of the file model's temporary files: the kept frames are copied
// into a new file beside the old one, which replaces the old file only once
// every frame is on disk, so that no failure can leave a half-moved file
// behind blocks that already point at the new positions.
#include "audio/FileManager.h"

#include "foundation/FileUtils.h"
#include "foundation/Log.h"

#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <vector>

namespace
{
constexpr sf_count_t compactChunkFrames = 65536;

// Samples move in the file's own kind, so that the copy is exact: integers
// for PCM (libsndfile scales every PCM width into int and back without
// loss), float for float data (whose values may lie beyond full scale).
bool isFloatData(const SoundFile& file)
{
    const int sub = file.subFormat();
    return sub == SF_FORMAT_FLOAT || sub == SF_FORMAT_DOUBLE;
}

bool copyRange(SoundFile& from, SoundFile& to, const FrameRange& range, std::vector<int>& ints,
               std::vector<float>& floats, bool useFloat)
{
    if (from.seek(range.start, SEEK_SET | SFM_READ) != range.start)
        return false;
    for (sf_count_t remaining = range.end - range.start; remaining > 0;) {
        const sf_count_t chunk = std::min(remaining, compactChunkFrames);
        if (useFloat) {
            if (from.readf_float(floats.data(), chunk) != chunk || to.writef_float(floats.data(), chunk) != chunk)
                return false;
        } else {
            if (from.readf_int(ints.data(), chunk) != chunk || to.writef_int(ints.data(), chunk) != chunk)
                return false;
        }
        remaining -= chunk;
    }
    return true;
}
} // namespace

bool FileManager::keepRanges(int32_t file, const FrameRange::List& kept, const std::function<void()>& commit)
{
    QMutexLocker lock(&mutex);
    const auto found = files.find(file);
    if (found == files.end() || !found->second)
        return false;
    SoundFileEntry& e = *found->second;
    if (e.readOnly || !e.deleteOnClose || !e.main.isOpen() || e.path.empty())
        return false;
    const int channels = e.main.channels();
    if (channels < 1 || channels > SoundFile::maxChannels)
        return false;

    // The library's count of the frames in the file, not the table's (which
    // writers through getSoundFile may not have updated), bounds what can be
    // kept: a block that reads past it refuses the compaction.
    const sf_count_t length = e.main.seek(0, SEEK_END | SFM_READ);
    int64_t total = 0;
    int64_t position = 0;
    for (const FrameRange& range : kept) {
        if (range.start < position || range.end <= range.start || range.end > length) {
            Logger::logError("Temporary file " + e.path + " not compacted: a block reads beyond its frames.");
            return false;
        }
        position = range.end;
        total += range.end - range.start;
    }
    if (kept.size() == 1 && kept.front().start == 0 && kept.front().end == length) {
        if (commit)
            commit();
        return true;
    }

    const std::string folder = QFileInfo(QString::fromStdString(e.path)).absolutePath().toStdString();
    const std::string name = createTempFile((folder + "/temp_XXXXXX.wav").c_str());
    if (name.empty()) {
        Logger::logError("Temporary file " + e.path + " not compacted: no new file could be made in " + folder);
        return false;
    }
    SoundFile target;
    target.info = e.main.info;
    target.info.frames = 0;
    bool copied = target.open(name, SFM_RDWR);
    if (copied) {
        const bool useFloat = isFloatData(e.main);
        std::vector<int> ints(useFloat ? 0 : static_cast<std::size_t>(compactChunkFrames * channels));
        std::vector<float> floats(useFloat ? static_cast<std::size_t>(compactChunkFrames * channels) : 0);
        for (const FrameRange& range : kept) {
            if (!copyRange(e.main, target, range, ints, floats, useFloat)) {
                copied = false;
                break;
            }
        }
        copied = copied && target.updateHeaderNow() && sf_error(target.getHandle()) == SF_ERR_NO_ERROR
                 && target.seek(0, SEEK_END | SFM_READ) == total;
    }
    if (!copied) {
        Logger::logFileError("Could not compact temporary file:", e.path.c_str(), target.getErrorText().c_str());
        target.close();
        removeFile(name.c_str());
        return false;
    }

    const std::string oldPath = e.path;
    e.playback.close(true);
    e.main.close(false);
    e.main = std::move(target);
    e.main.info.frames = total;
    e.main.seek(total, SEEK_SET | SFM_WRITE);
    e.path = name;
    if (!removeFile(oldPath.c_str()))
        Logger::logError("Could not delete the compacted temporary file " + oldPath);
    if (commit)
        commit();
    return true;
}

void FileManager::releaseFile(int32_t file)
{
    QMutexLocker lock(&mutex);
    const auto found = files.find(file);
    if (found == files.end() || !found->second)
        return;
    SoundFileEntry& e = *found->second;
    if (e.readOnly || !e.deleteOnClose)
        return;
    if (file == recordingFileNumber) {
        // Recording appends to this handle; it stays open, only empty.
        e.playback.close(true);
        e.main.truncate(0);
        e.main.seek(0, SEEK_SET | SFM_WRITE);
        return;
    }
    e.close();
}
