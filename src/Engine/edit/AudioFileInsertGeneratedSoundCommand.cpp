/*
 * Renders a generated sound into the command's temporary file once, then moves a single block over
 * that file in and out of the edit. The first execute drives the generator, which hands its
 * samples back through consumeBlock; the insert follows only when the exact frame count arrived.
 * Undo and redo reuse the rendered file. Sliders and markers are worked out at construction and
 * switched between their before and after states along with the blocks.
 */
#include "edit/AudioFileInsertGeneratedSoundCommand.h"

#include "audio/BlockList.h"
#include "audio/FileManager.h"
#include "audio/PeakData.h"
#include "devices/WaveViewLoadListener.h"
#include "edit/EditSession.h"
#include "edit/MarkerTimeEdits.h"
#include "edit/SliderTimeEdits.h"
#include "generator/GenerationProgressReporter.h"
#include "generator/SoundGenerator.h"

#include <QMutexLocker>

#include <algorithm>

namespace FileManagerCommands
{

namespace
{

// The generator's progress as the progress task's percentage; its cancel
// becomes the generator's.
class ListenerReporter : public GenerationProgressReporter
{
public:
    explicit ListenerReporter(WaveViewLoadListener* progressListener) : listener(progressListener) {}
    bool reportProgress(double percentDone, double, double) override
    {
        // Either answer stops the generator: a false report, or a listener that was cancelled.
        return listener->reportProgress(percentDone) && !listener->isCancelled();
    }

private:
    WaveViewLoadListener* listener;
};

} // namespace

AudioFileInsertGeneratedSoundCommand::AudioFileInsertGeneratedSoundCommand(
    EditSession& editSession, SoundGenerator& soundGenerator, int32_t position, int32_t number,
    bool selectAfter, WaveViewLoadListener* progressListener)
    : DataInsertCommand(blockListOf(editSession), position, position + std::max(0, soundGenerator.totalSamples()),
                        fileManagerOf(editSession).addTempFile()),
      AudioFileModifyFileLengthCommand(editSession, InsertGeneratedKind), generator(&soundGenerator), progress(progressListener), soundNumber(number),
      select(selectAfter)
{
    // The saved sequence starts out as the piece to insert: one block from frame 0 of the own
    // file, as long as the range, moved to the insert position.
    BlockSequence& piece = getSaved();
    piece.blocks.assign(1, Block{0, ownFile, 0});
    piece.endFrame = range.length();
    piece.rebase(position);
    // The sliders are changed in place here, while the markers are changed in markersAfter, so a
    // failed first run has only the sliders to put back.
    if (!range.isEmpty())
        if (SliderData* sliders = temporalSliderData())
            insertTimeIntoSliders(*sliders, range, secondsPerFrame());
    takeSlidersAfter();
    insertTimeIntoMarkers(markersAfter, range);
    takeMarkersAfter();
}

bool AudioFileInsertGeneratedSoundCommand::execute()
{
    // The flag is set only after a complete render, so a redo goes straight to the insert and
    // needs no generator.
    if (!generated) {
        if (!generateIntoOwnFile()) {
            // The constructor moved the temporal sliders for the insert.
            restoreSlidersBefore();
            return false;
        }
        generated = true;
        // The generator and the progress window belong to the caller and are
        // gone after the first run.
        generator = nullptr;
        progress = nullptr;
    }
    insertIntoEdit();
    return true;
}

bool AudioFileInsertGeneratedSoundCommand::generateIntoOwnFile()
{
    // The range is empty when the generator announced no samples, because the constructor clamps
    // its length to 0 or more.
    if (ownFile < 0 || !generator || range.isEmpty())
        return false;
    FileManager& model = *fileModel;
    SoundFile& file = model.getSoundFile(ownFile);
    if (!file.isOpen() || file.channels() <= 0 || !model.setFileLength(ownFile, 0)
        || file.seek(0, SEEK_SET | SFM_WRITE) < 0)
        return false;
    // consumeBlock adds to these during the run, so they have to be reset before generate is
    // called.
    written = 0;
    writeFailed = false;

    if (progress)
        progress->setAction(static_cast<StringTable::StringID>(progressTextId));
    // The reporter uses its listener without a null check, so it is handed on only when there is a
    // progress task.
    ListenerReporter reporter(progress);
    const bool complete = generator->generate(*this, progress ? &reporter : nullptr);
    // All three must hold: with a range of 48000 frames, 47000 written frames are refused even if
    // the generator reports success.
    const bool ok = complete && !writeFailed && written == range.length();
    if (progress)
        progress->completed(ok);
    file.info.frames = written;
    if (!ok) {
        // A cancelled or short sound is never inserted; its frames go.
        model.setFileLength(ownFile, 0);
        return false;
    }
    return true;
}

void AudioFileInsertGeneratedSoundCommand::consumeBlock(const float* samples, int count)
{
    // A failed write cannot stop the generator from here, so later blocks are dropped and the flag
    // makes the run fail at its end.
    if (writeFailed || count <= 0)
        return;
    SoundFile& file = fileModel->getSoundFile(ownFile);
    const std::size_t channels = static_cast<std::size_t>(file.channels());
    const float* frames = samples;
    if (channels > 1) {
        // Each mono sample is repeated for every channel: with two channels, a, b becomes a, a, b,
        // b.
        interleaved.resize(static_cast<std::size_t>(count) * channels);
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
            std::fill_n(interleaved.begin() + static_cast<std::ptrdiff_t>(i * channels), channels, samples[i]);
        frames = interleaved.data();
    }
    // The count is in frames, not single samples, so it is compared with count whatever the
    // channel number.
    const sf_count_t done = file.writef_float(frames, count);
    written += static_cast<int32_t>(std::max<sf_count_t>(0, done));
    writeFailed = done != count;
}

void AudioFileInsertGeneratedSoundCommand::insertIntoEdit()
{
    {
        QMutexLocker lock(mutex());
        DataInsertCommand::apply();
    }
    // The first run finds the sliders already moved by the constructor; a redo needs this to
    // reverse what undo restored.
    restoreSlidersAfter();
    restoreMarkersAfter();
    if (PeakData* peaks = session->getPeakData())
        peaks->insertRange(range);
    session->afterEdit(select ? &range : nullptr, true);
}

void AudioFileInsertGeneratedSoundCommand::undo()
{
    {
        QMutexLocker lock(mutex());
        DataInsertCommand::undo();
    }
    restoreSlidersBefore();
    restoreMarkersBefore();
    if (PeakData* peaks = session->getPeakData())
        peaks->removeRange(range);
    // An empty range clears the selection, since the selected audio is gone; null leaves the
    // selection alone when the command never set one.
    const FrameRange none;
    session->afterEdit(select ? &none : nullptr, true);
}

std::string AudioFileInsertGeneratedSoundCommand::description() const
{
    return describe(range);
}

void AudioFileInsertGeneratedSoundCommand::updateMarkerReferences(const MarkerIdMap& idMap, void* owner)
{
    // The command's own marker is rebound separately from the file markers.
    marker.rebind(idMap, owner);
    updateFileMarkerReferences(idMap, owner);
}

} // namespace FileManagerCommands
