/*
 * Writes zeros to the command's temporary file and inserts one block over it into the edit. Each
 * run, redo included, writes the file first and touches the blocks only when every frame is there.
 * After the block change come sliders, markers and waveform overview, and the session is told
 * last, when these agree. Undo follows the same order with the earlier states.
 */
#include "edit/AudioFileInsertSilenceCommand.h"

#include "audio/BlockList.h"
#include "audio/FileManager.h"
#include "audio/PeakData.h"
#include "audio/ProgressCounter.h"
#include "devices/WaveViewLoadListener.h"
#include "edit/EditSession.h"
#include "edit/MarkerTimeEdits.h"
#include "edit/SliderTimeEdits.h"

#include <QMutexLocker>

#include <algorithm>
#include <vector>

namespace FileManagerCommands
{

AudioFileInsertSilenceCommand::AudioFileInsertSilenceCommand(EditSession& editSession, int32_t length,
                                                             int32_t position, bool selectAfter)
    : DataInsertCommand(blockListOf(editSession), position, position + std::max(0, length),
                        fileManagerOf(editSession).addTempFile()),
      AudioFileModifyFileLengthCommand(editSession, InsertSilenceKind), select(selectAfter)
{
    // The block refers to own-file frames that do not exist until writeSilence has run, so it must
    // not enter the edit before that.
    BlockSequence& piece = getSaved();
    piece.blocks.assign(1, Block{0, ownFile, 0});
    piece.endFrame = range.length();
    piece.rebase(position);
    if (!range.isEmpty())
        if (SliderData* sliders = temporalSliderData())
            insertTimeIntoSliders(*sliders, range, secondsPerFrame());
    takeSlidersAfter();
    // Markers are shifted in markersAfter only; execute puts them into effect once the insert has
    // happened.
    insertTimeIntoMarkers(markersAfter, range);
    takeMarkersAfter();
}

bool AudioFileInsertSilenceCommand::execute()
{
    // The constructor moved the temporal sliders for the insert; an insert
    // that does not happen puts them back.
    if (!writeSilence()) {
        restoreSlidersBefore();
        return false;
    }
    {
        QMutexLocker lock(mutex());
        DataInsertCommand::apply();
    }
    restoreSlidersAfter();
    restoreMarkersAfter();
    // The overview grows by the same range that the block list gained; undo removes exactly this
    // range again.
    if (PeakData* peaks = session->getPeakData())
        peaks->insertRange(range);
    session->afterEdit(select ? &range : nullptr, false);
    return true;
}

bool AudioFileInsertSilenceCommand::writeSilence()
{
    if (ownFile < 0)
        return false;
    FileManager& model = *fileModel;
    SoundFile& file = model.getSoundFile(ownFile);
    const int channels = file.channels();
    // Emptying the file and seeking to its start keeps a redo from appending to the frames of the
    // previous run.
    if (!file.isOpen() || channels <= 0 || !model.setFileLength(ownFile, 0)
        || file.seek(0, SEEK_SET | SFM_WRITE) < 0)
        return false;
    // One chunk of zeros serves all writes, so memory use does not grow with the length of the
    // silence.
    const std::vector<short> zeros(static_cast<std::size_t>(chunkFrames) * static_cast<std::size_t>(channels), 0);
    const int32_t length = range.length();
    int32_t written = 0;
    chunks = 0;
    // Only the first run shows its progress; a redo runs unseen.
    WaveViewLoadListener* const window = progress;
    progress = nullptr;
    if (window)
        window->setAction(static_cast<StringTable::StringID>(ProgressCounter::writingTextId));
    bool cancelled = false;
    // 25000 frames go out as 10000, 10000 and 5000, three chunks. A length of 0 skips the loop and
    // counts as success.
    while (written < length) {
        const int32_t n = std::min(chunkFrames, length - written);
        const sf_count_t done = file.writef_short(zeros.data(), n);
        ++chunks;
        written += static_cast<int32_t>(std::max<sf_count_t>(0, done));
        // A short write ends the run without a retry; the count then differs from the length and
        // execute inserts nothing.
        if (done != n)
            break;
        // The report follows the write, so a cancel can come after the last chunk. The separate
        // flag makes that run fail although all frames are written.
        if (window && !window->reportProgress(100.0 * static_cast<double>(written) / length)) {
            cancelled = true;
            break;
        }
    }
    if (window)
        window->completed(!cancelled && written == length);
    file.info.frames = written;
    return !cancelled && written == length;
}

void AudioFileInsertSilenceCommand::undo()
{
    {
        QMutexLocker lock(mutex());
        DataInsertCommand::undo();
    }
    restoreSlidersBefore();
    restoreMarkersBefore();
    if (PeakData* peaks = session->getPeakData())
        peaks->removeRange(range);
    // The empty range clears the selection of the removed silence; without select the session's
    // selection is left as it is.
    const FrameRange none;
    session->afterEdit(select ? &none : nullptr, false);
}

std::string AudioFileInsertSilenceCommand::description() const
{
    return describe(range);
}

void AudioFileInsertSilenceCommand::updateMarkerReferences(const MarkerIdMap& idMap, void* owner)
{
    updateFileMarkerReferences(idMap, owner);
}

} // namespace FileManagerCommands
