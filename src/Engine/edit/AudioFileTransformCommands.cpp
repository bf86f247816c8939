/*
 * Rewrites a range of the edit by streaming it through a temporary file and swapping that file in
 * as the range's new block. The base class handles progress, the frame count check, the swap and
 * the undo; each derived class supplies writeTransformed, which calls streamRange with its sample
 * function or with none for silence. The source is read from the edit itself, so writing must
 * finish before the swap, and a redo relies on undo having put the old blocks back.
 */
#include "edit/AudioFileTransformCommands.h"

#include "audio/BlockList.h"
#include "audio/FileManager.h"
#include "audio/PeakData.h"
#include "devices/FadeRamp.h"
#include "edit/EditSession.h"
#include "devices/WaveViewLoadListener.h"

#include <QMutexLocker>

#include <cmath>
#include <vector>

namespace FileManagerCommands
{

AudioFileTransformCommand::AudioFileTransformCommand(EditSession& s, int32_t start, int32_t end, int32_t k)
    : DataTransformCommand(blockListOf(s), start, end, fileManagerOf(s).addTempFile()), AudioFileCommandBase(s, k)
{
}

bool AudioFileTransformCommand::execute()
{
    // The window belongs to the caller and goes with the first run.
    WaveViewLoadListener* const window = progress;
    progress = nullptr;
    // A waiting window must still be told that the run is over, even though nothing is written.
    if (ownFile < 0 || range.isEmpty()) {
        if (window)
            window->completed(false);
        return false;
    }
    // streamRange reports through the member, so it is set for the duration of the write only; a
    // redo then finds it null.
    progress = window;
    const bool written = writeTransformed();
    progress = nullptr;
    {
        QMutexLocker lock(mutex());
        // The frame count is checked as well as the result, so the new block cannot cover frames
        // that the file lacks.
        const bool ok = written && fileModel->getFileFrameCount(ownFile) == range.length();
        if (window)
            window->completed(ok);
        if (!ok) {
            // No block reads the own file yet (or any more): leaving it empty
            // loses nothing and the edit stays as it was.
            fileModel->setFileLength(ownFile, 0);
            return false;
        }
        // The own file was emptied and refilled, so the block list gets its current frame count
        // before the file's block goes in.
        blockList->reexpandFile(ownFile, fileModel->getFileFrameCount(ownFile));
        DataTransformCommand::apply();
    }
    // The length stays the same, so the overview is recomputed in place, with nothing inserted or
    // removed.
    if (PeakData* peaks = session->getPeakData())
        peaks->updateRange(range);
    session->afterEdit(&range, false);
    return true;
}

void AudioFileTransformCommand::apply()
{
    execute();
}

void AudioFileTransformCommand::undo()
{
    {
        QMutexLocker lock(mutex());
        DataTransformCommand::undo();
    }
    if (PeakData* peaks = session->getPeakData())
        peaks->updateRange(range);
    session->afterEdit(&range, false);
}

std::string AudioFileTransformCommand::description() const
{
    return describe(range);
}

bool AudioFileTransformCommand::streamRange(const ChunkTransform& transform)
{
    QMutexLocker lock(mutex());
    if (!fileModel->setFileLength(ownFile, 0))
        return false;
    SoundFile& out = fileModel->getSoundFile(ownFile);
    if (!out.isOpen() || out.seek(0, SEEK_SET | SFM_WRITE) < 0)
        return false;
    const int channels = static_cast<int>(fileModel->getChannelCount());
    // Chunks are interleaved with the model's channel count; a file with another count would split
    // them into wrong frames.
    if (channels <= 0 || out.channels() != channels)
        return false;
    lock.unlock();
    // Tells the code after the loop whether the mutex is still locked: a short write leaves with
    // it locked, a cancel or a normal end without it.
    bool held = false;
    std::vector<float> samples;
    std::vector<short> zeros;
    if (transform)
        samples.resize(static_cast<std::size_t>(chunkFrames) * channels);
    else
        zeros.assign(static_cast<std::size_t>(chunkFrames) * channels, 0);
    int32_t done = 0;
    bool complete = true;
    while (done < range.length()) {
        // A range of 40000 frames is handled as 16384, 16384 and 7232.
        const int count = std::min<int32_t>(chunkFrames, range.length() - done);
        sf_count_t written = 0;
        lock.relock();
        held = true;
        if (transform) {
            fileModel->readFloatFrames(samples.data(), range.start + done, count, false, false);
            // The offset counts from the start of the range, not of the edit, so a transform can
            // vary over the range whatever its position.
            transform(samples.data(), done, count, channels);
            written = out.writef_float(samples.data(), count);
        } else {
            written = out.writef_short(zeros.data(), count);
        }
        if (written > 0)
            done += static_cast<int32_t>(written);
        if (written != count) {
            complete = false;
            break;
        }
        lock.unlock();
        held = false;
        // The report may run the window's events; the model is free then.
        if (progress && !progress->reportProgress(100.0 * done / range.length())) {
            complete = false;
            break;
        }
    }
    if (!held)
        lock.relock();
    // Only frames really written are counted, also after a cancel or a short write.
    out.info.frames = done;
    out.updateHeaderNow();
    return complete;
}

AudioFileReplaceWithSilenceCommand::AudioFileReplaceWithSilenceCommand(EditSession& s, int32_t start, int32_t end)
    : AudioFileTransformCommand(s, start, end, SilenceKind)
{
}

bool AudioFileReplaceWithSilenceCommand::writeTransformed()
{
    // An empty function tests false, which makes streamRange write zeros and never read the edit.
    return streamRange({});
}

AudioFileNormalizeCommand::AudioFileNormalizeCommand(EditSession& s, int32_t start, int32_t end, float current,
                                                     float target)
    : AudioFileTransformCommand(s, start, end, NormalizeKind), currentPeak(current), targetPeak(target)
{
}

bool AudioFileNormalizeCommand::execute()
{
    // A silent or broken peak would make the gain infinite or meaningless.
    if (!(currentPeak > 0.0f) || !std::isfinite(currentPeak) || !std::isfinite(targetPeak))
        return false;
    return AudioFileTransformCommand::execute();
}

bool AudioFileNormalizeCommand::writeTransformed()
{
    // A current peak of 0.5 and a target of 1.0 give a gain of 2, so a sample of 0.25 becomes 0.5.
    const float gain = targetPeak / currentPeak;
    return streamRange([gain](float* samples, int32_t, int frames, int channels) {
        const std::size_t n = static_cast<std::size_t>(frames) * channels;
        for (std::size_t i = 0; i < n; ++i)
            samples[i] *= gain;
    });
}

AudioFileFadeInOutCommand::AudioFileFadeInOutCommand(EditSession& s, int32_t start, int32_t end, bool in)
    : AudioFileTransformCommand(s, start, end, in ? FadeInKind : FadeOutKind), fadeIn(in)
{
}

bool AudioFileFadeInOutCommand::writeTransformed()
{
    const int32_t length = range.length();
    // The fade in uses the rising second half of the ramp. Its factors are
    // computed chunk by chunk: a table of the whole range would grow with
    // the range (gigabytes for an hour).
    const long long first = fadeIn ? length : 0;
    // The buffer is refilled for each chunk, and no chunk exceeds chunkFrames. Capturing it by
    // reference works because streamRange returns before it goes out of scope.
    std::vector<float> factors(static_cast<std::size_t>(chunkFrames));
    return streamRange([&factors, length, first](float* samples, int32_t offset, int frames, int channels) {
        if (channels != 1 && channels != 2)
            return;
        FadeRamp::fillRaisedCosine(factors.data(), first + offset, frames, length);
        // All channels of a frame get the same factor, which keeps the stereo balance unchanged.
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c)
                samples[static_cast<std::size_t>(i) * channels + c] *= factors[static_cast<std::size_t>(i)];
    });
}

} // namespace FileManagerCommands
