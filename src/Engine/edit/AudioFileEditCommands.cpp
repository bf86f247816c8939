/*
 * Implements delete, cut, crop, copy and the two pastes as undoable commands on an audio file. The
 * commands that change the length work out their slider and marker results when constructed; apply
 * and undo then edit the blocks under the file manager's mutex, release it, restore the matching
 * snapshots, bring the peak data in line and tell the session. Copy leaves the edit as it is and
 * keeps a block sequence and sliders, which the pastes take as their source. Audio from the
 * clipboard or another session is first written to a temporary file of this session's file
 * manager, so that blocks can refer to it.
 */
#include "edit/AudioFileEditCommands.h"

#include "audio/BlockList.h"
#include "audio/ClipboardManager.h"
#include "audio/FileManager.h"
#include "audio/PeakData.h"
#include "edit/EditSession.h"
#include "edit/MarkerTimeEdits.h"
#include "edit/SliderTimeEdits.h"
#include "settings/Profile.h"
#include "sliders/OvertoneSlider.h"
#include "sliders/SliderData.h"

#include <QMutexLocker>
#include <QString>

#include <algorithm>
#include <vector>

namespace FileManagerCommands
{

namespace
{
// Empty range for afterEdit when the edited audio is no longer there to select.
const FrameRange noSelection{0, 0};

// Opens a gap of r's length at r.start in the file's temporal sliders and
// puts the copied sliders (which start at 0) into it.
void pasteSliders(SliderData& file, const SliderState& copied, const FrameRange& r, double secondsPerFrame)
{
    // Stays empty if the copy has no temporal sliders; the gap in the file's sliders is opened all
    // the same.
    std::vector<OvertoneSlider> moved;
    if (copied.temporal) {
        SliderData piece;
        piece.restoreState(copied);
        // Opening time in front moves the piece to its target: a slider at 0.5 s, pasted at 2 s,
        // lands at 2.5 s. At position 0 there is nothing to shift.
        if (r.start > 0)
            insertTimeIntoSliders(piece, FrameRange{0, r.start}, secondsPerFrame);
        moved = temporalSliders(piece);
    }
    insertTimeIntoSliders(file, r, secondsPerFrame);
    std::vector<OvertoneSlider>& list = temporalSliders(file);
    list.insert(list.end(), moved.begin(), moved.end());
    // The pasted sliders were appended at the end, behind ones that may lie later in time, so the
    // order has to be restored.
    if (file.temporal)
        file.resort();
}
}

// --- delete and cut ------------------------------------------------------------

AudioFileDeleteCommand::AudioFileDeleteCommand(EditSession& s, int32_t start, int32_t end)
    : AudioFileDeleteCommand(s, start, end, DeleteKind)
{
}

AudioFileDeleteCommand::AudioFileDeleteCommand(EditSession& s, int32_t start, int32_t end, int32_t k)
    : DataDeleteCommand(blockListOf(s), start, end), AudioFileModifyFileLengthCommand(s, k)
{
    // The live sliders are changed here so that takeSlidersAfter can capture the result. The
    // markers are changed only in the command's own copy, and the session's list waits for apply.
    if (SliderData* sliders = temporalSliderData())
        removeTimeFromSliders(*sliders, range, secondsPerFrame());
    takeSlidersAfter();
    removeTimeFromMarkers(markersAfter, range);
    takeMarkersAfter();
}

void AudioFileDeleteCommand::apply()
{
    {
        // The lock covers the block edit alone. Its scope closes before sliders, markers, peaks
        // and session are touched.
        QMutexLocker lock(mutex());
        DataDeleteCommand::apply();
    }
    restoreSlidersAfter();
    restoreMarkersAfter();
    if (PeakData* peaks = session->getPeakData())
        peaks->removeRange(range);
    // Comes last, when blocks, sliders, markers and peaks all describe the shortened file.
    session->afterEdit(&noSelection, false);
}

void AudioFileDeleteCommand::undo()
{
    {
        QMutexLocker lock(mutex());
        DataDeleteCommand::undo();
    }
    restoreSlidersBefore();
    restoreMarkersBefore();
    if (PeakData* peaks = session->getPeakData()) {
        peaks->insertRange(range);
        // Shows the whole file. The length is read after insertRange, so it includes the frames
        // that came back.
        session->setVisibleRange(FrameRange{0, peaks->getFrames()});
    }
    session->afterEdit(&range, false);
}

std::string AudioFileDeleteCommand::description() const
{
    return describe(range);
}

void AudioFileDeleteCommand::updateMarkerReferences(const MarkerIdMap& idMap, void* owner)
{
    updateFileMarkerReferences(idMap, owner);
}

// The same edit as a delete under another caption; it puts nothing on the clipboard itself.
AudioFileCutCommand::AudioFileCutCommand(EditSession& s, int32_t start, int32_t end)
    : AudioFileDeleteCommand(s, start, end, CutKind)
{
}

// --- crop ----------------------------------------------------------------------

AudioFileCropToRangeCommand::AudioFileCropToRangeCommand(EditSession& s, int32_t start, int32_t end)
    : AudioFileModifyFileLengthCommand(s, CropKind), range{start, end}
{
    // Both deletions are built from the uncropped list, so their ranges are positions in the full
    // file. Cropping 1000 frames to 200..600 gives the tail 600..1000 and the head 0..200;
    // removing them in that order leaves 400 frames starting at 0.
    BlockList& list = blockListOf(s);
    tail = std::make_unique<DataDeleteCommand>(list, end, list.current.endFrame);
    head = std::make_unique<DataDeleteCommand>(list, 0, start);
    if (SliderData* sliders = temporalSliderData()) {
        // Tail before head, as in apply: removing the head first would shift the audio and make
        // the tail's range wrong.
        removeTimeFromSliders(*sliders, tail->getRange(), secondsPerFrame());
        removeTimeFromSliders(*sliders, head->getRange(), secondsPerFrame());
    }
    takeSlidersAfter();
    removeTimeFromMarkers(markersAfter, tail->getRange());
    removeTimeFromMarkers(markersAfter, head->getRange());
    takeMarkersAfter();
}

void AudioFileCropToRangeCommand::apply()
{
    {
        QMutexLocker lock(mutex());
        // The tail first, so that the head's range is still where it was.
        tail->apply();
        head->apply();
    }
    restoreSlidersAfter();
    restoreMarkersAfter();
    if (PeakData* peaks = session->getPeakData())
        peaks->cropToRange(range);
    session->scrollFrequencyViewToStart();
    session->afterEdit(&noSelection, false);
}

void AudioFileCropToRangeCommand::undo()
{
    {
        QMutexLocker lock(mutex());
        // The reverse of apply. The tail was removed while the head was still in place, so the
        // head has to be back before the tail's positions fit again.
        head->undo();
        tail->undo();
    }
    restoreSlidersBefore();
    restoreMarkersBefore();
    // The peaks outside the range were dropped by the crop, so they are computed again from the
    // audio, which needs the blocks restored first.
    if (PeakData* peaks = session->getPeakData())
        peaks->computeFromSource();
    session->afterEdit(&range, false);
}

std::string AudioFileCropToRangeCommand::description() const
{
    return describe(range);
}

// Adds the range itself to the caption, which gives it only as times.
std::string AudioFileCropToRangeCommand::parameterText() const
{
    return description() + " " + range.toString();
}

void AudioFileCropToRangeCommand::updateMarkerReferences(const MarkerIdMap& idMap, void* owner)
{
    updateFileMarkerReferences(idMap, owner);
}

// --- copy ----------------------------------------------------------------------

AudioFileCopyCommand::AudioFileCopyCommand(EditSession& s, int32_t start, int32_t end,
                                           const AudioFileCopyCommand* from)
    : DataCopyCommand(blockListOf(s), start, end), AudioFileCommandBase(s, CopyKind)
{
    // Takes over the sliders and settings of an earlier copy, if one is given, but not its
    // clipboard id.
    if (from) {
        sliders = from->sliders;
        settingsXml = from->settingsXml;
    }
}

AudioFileCopyCommand::AudioFileCopyCommand(EditSession& s, int32_t file, int32_t frames, Imported)
    : DataCopyCommand(blockListOf(s), 0, frames, file), AudioFileCommandBase(s, CopyKind), imported(true)
{
    // One block covers the whole piece with position and offset 0, so frame k of the piece is
    // frame k of the file.
    saved->blocks.assign(1, Block{0, file, 0});
    saved->endFrame = frames;
}

// Writes the clipboard's audio to a new temporary file and wraps it as a copy that can be pasted.
// Gives null if there is no audio, if the frame count does not fit the int32_t positions, or if
// the file cannot be made or filled.
std::unique_ptr<AudioFileCopyCommand> AudioFileCopyCommand::fromClipboard(EditSession& s, ClipboardManager& clip)
{
    FileManager& model = fileManagerOf(s);
    SoundFile& source = clip.getSoundFile();
    if (!source.isOpen() || source.frames() <= 0 || source.frames() > INT32_MAX)
        return nullptr;
    QMutexLocker lock(model.getMutex());
    const int32_t file = model.addTempFile();
    if (file < 0)
        return nullptr;
    SoundFile& target = model.getSoundFile(file);
    const sf_count_t frames = source.frames();
    // Evaluated left to right: frames are copied only into an open file with the same number of
    // channels.
    const bool copied = target.isOpen() && target.channels() == source.channels() && clip.copyFramesTo(target);
    if (!copied) {
        // Nothing reads the half-written file: give its space back.
        model.releaseFile(file);
        return nullptr;
    }
    target.info.frames = frames;
    auto command = std::unique_ptr<AudioFileCopyCommand>(
        new AudioFileCopyCommand(s, file, static_cast<int32_t>(frames), Imported{}));
    command->clipboardId = clip.getClipId();
    return command;
}

// Copies the samples themselves, because the blocks of the other session name files by numbers
// that mean something only in its own file manager. Gives null for an empty piece and when
// opening, seeking, reading or writing fails.
std::unique_ptr<AudioFileCopyCommand> AudioFileCopyCommand::fromOtherFile(EditSession& s, EditSession& sourceSession,
                                                                         const AudioFileCopyCommand& copy)
{
    FileManager& model = fileManagerOf(s);
    FileManager& sourceModel = fileManagerOf(sourceSession);
    // Past this point the two mutexes are different ones; locking the same non-recursive mutex
    // twice would deadlock.
    if (&model == &sourceModel)
        return nullptr;
    const BlockSequence& piece = copy.getSaved();
    const FrameRange range = copy.getRange();
    if (range.isEmpty() || piece.blocks.empty())
        return nullptr;
    QMutexLocker sourceLock(sourceModel.getMutex());
    QMutexLocker lock(model.getMutex());
    const int32_t file = model.addTempFile();
    if (file < 0)
        return nullptr;
    SoundFile& target = model.getSoundFile(file);
    bool complete = target.isOpen();
    std::vector<float> samples;
    for (std::size_t i = 0; complete && i < piece.blocks.size(); ++i) {
        const Block& block = piece.blocks[i];
        // A block ends where the next one starts, the last one at endFrame, and is clipped to the
        // copied range. With blocks at 0, 1000 and 2500, endFrame 4000 and range 1500..3000, the
        // first gives nothing, the second 1500..2500 and the third 2500..3000.
        const int32_t from = std::max(block.start, range.start);
        const int32_t to = std::min(i + 1 < piece.blocks.size() ? piece.blocks[i + 1].start : piece.endFrame, range.end);
        if (from >= to)
            continue;
        SoundFile& source = sourceModel.getSoundFile(block.filen);
        // The offset is added to a position in the edit, not in the block: with offst -1000,
        // position 1500 reads file frame 500. The cast comes before the addition, so the sum is
        // not limited to 32 bits.
        if (!source.isOpen() || source.channels() != target.channels()
            || source.seek(static_cast<sf_count_t>(block.offst) + from, SEEK_SET) < 0) {
            complete = false;
            break;
        }
        const int channels = source.channels();
        for (int32_t at = from; at < to;) {
            // Works in pieces to bound the buffer: 40000 frames go as 16384, 16384 and 7232.
            const int32_t wanted = std::min<int32_t>(to - at, 16384);
            samples.resize(static_cast<std::size_t>(wanted) * static_cast<std::size_t>(channels));
            if (source.readf_float(samples.data(), wanted) != wanted
                || target.writef_float(samples.data(), wanted) != wanted) {
                // The break leaves only the inner loop; the cleared flag ends the outer one
                // through its condition.
                complete = false;
                break;
            }
            at += wanted;
        }
    }
    if (!complete) {
        // Nothing reads the half-written file: give its space back.
        model.releaseFile(file);
        return nullptr;
    }
    // Brings the header in line with the frames written while the file stays open.
    target.updateHeaderNow();
    target.info.frames = range.length();
    auto command =
        std::unique_ptr<AudioFileCopyCommand>(new AudioFileCopyCommand(s, file, range.length(), Imported{}));
    command->sliders = copy.sliders;
    command->settingsXml = copy.settingsXml;
    command->clipboardId = copy.clipboardId;
    return command;
}

// Saves the blocks, then exports audio and slider layout unless the clipboard already holds this
// very copy. An imported copy has had its audio since construction and returns at once, leaving
// the clipboard alone.
void AudioFileCopyCommand::apply()
{
    if (imported)
        return;
    {
        QMutexLocker lock(mutex());
        DataCopyCommand::apply();
    }
    uint64_t current = 0;
    ClipboardManager::hasAudio(&current);
    // An id of 0 never counts as a match. A failed export below stores 0, so the next apply tries
    // again.
    if (current != 0 && current == clipboardId)
        return;
    if (SliderData* data = session->getSliderData()) {
        // A local copy, so that trimming and cutting leave the session's own sliders as they are.
        SliderData copied = *data;
        copied.trimToNumSliders();
        if (copied.temporal) {
            const double spf = fileModel->getSampleRate() > 0 ? 1.0 / fileModel->getSampleRate() : 0.0;
            // The part behind the range goes first, while range.start is still valid. For a copy
            // of 4..6 s, a slider at 5 s ends up at 1 s, the zero-based form that pasteSliders
            // expects.
            removeTimeFromSliders(copied, FrameRange{range.end, blockList->current.endFrame}, spf);
            removeTimeFromSliders(copied, FrameRange{0, range.start}, spf);
        }
        copied.saveState(sliders);
        // The layout travels with the audio on the clipboard, for pasting
        // into another file or program instance.
        Profile profile;
        profile.addPart(&copied);
        profile.collectParts(true, true);
        settingsXml.clear();
        profile.saveDocumentToString(settingsXml, true);
        // The profile was given the address of a local object, so it is taken out again before
        // both go out of scope.
        profile.removePart(&copied);
    }
    uint64_t id = 0;
    clipboardId = ClipboardManager::copy(*fileModel, range, &id, QString::fromStdString(settingsXml)) ? id : 0;
}

// There is no edit to take back, and the saved blocks and the clipboard are kept. It only waits
// for the mutex and releases it.
void AudioFileCopyCommand::undo()
{
    QMutexLocker lock(mutex());
}

std::string AudioFileCopyCommand::description() const
{
    return describe(range);
}

// --- paste into ----------------------------------------------------------------

AudioFilePasteIntoCommand::AudioFilePasteIntoCommand(EditSession& s, int32_t position,
                                                     const AudioFileCopyCommand& source)
    : DataPasteIntoCommand(blockListOf(s), position, source.getSaved()), AudioFilePasteMarkersCommand(s, PasteIntoKind)
{
    // Sliders on either side are enough. temporalSliderData looks at the file's alone and would
    // miss copied ones pasted into a file without any.
    SliderData* sliders = session->getSliderData();
    if (sliders && (slidersBefore.temporal || source.sliders.temporal))
        pasteSliders(*sliders, source.sliders, range, secondsPerFrame());
    takeSlidersAfter();
    insertTimeIntoMarkers(markersAfter, range);
    takeMarkersAfter();
}

void AudioFilePasteIntoCommand::apply()
{
    {
        QMutexLocker lock(mutex());
        DataPasteIntoCommand::apply();
    }
    restoreSlidersAfter();
    restoreMarkersAfter();
    if (PeakData* peaks = session->getPeakData())
        peaks->insertRange(range);
    // Selects the pasted audio; undo passes the empty range, since that audio is gone again.
    session->afterEdit(&range, true);
}

void AudioFilePasteIntoCommand::undo()
{
    {
        QMutexLocker lock(mutex());
        DataPasteIntoCommand::undo();
    }
    restoreSlidersBefore();
    restoreMarkersBefore();
    // The block edit is already undone here, so the peaks lose the same range that apply inserted.
    if (PeakData* peaks = session->getPeakData())
        peaks->removeRange(range);
    session->afterEdit(&noSelection, false);
}

std::string AudioFilePasteIntoCommand::description() const
{
    return describe(range);
}

void AudioFilePasteIntoCommand::updateMarkerReferences(const MarkerIdMap& idMap, void* owner)
{
    updateFileMarkerReferences(idMap, owner);
}

// --- paste over ----------------------------------------------------------------

AudioFilePasteOverCommand::AudioFilePasteOverCommand(EditSession& s, int32_t start, int32_t end,
                                                     const AudioFileCopyCommand& source)
    : DataPasteOverCommand(blockListOf(s), start, end, source.getSaved()), AudioFilePasteMarkersCommand(s, PasteOverKind)
{
    // Sliders go the other way round from the markers below: the replaced time is removed first,
    // then pasteSliders opens a gap for the piece.
    if (SliderData* sliders = temporalSliderData())
        removeTimeFromSliders(*sliders, getReplacedRange(), secondsPerFrame());
    SliderData* sliders = session->getSliderData();
    if (sliders && (slidersBefore.temporal || source.sliders.temporal))
        pasteSliders(*sliders, source.sliders, range, secondsPerFrame());
    takeSlidersAfter();
    // The piece goes in behind the replaced audio before that goes, so that
    // a marker at the end of the selection stays on the audio that follows
    // and the markers inside it end up at the start of the piece.
    const FrameRange& over = getReplacedRange();
    // Replacing 100..200 by 50 frames opens 200..250 and then removes 100..200. A marker at 200
    // moves to 250 and back to 150, right behind the piece; one at 150 ends at 100.
    insertTimeIntoMarkers(markersAfter, FrameRange{over.end, over.end + range.length()});
    removeTimeFromMarkers(markersAfter, over);
    takeMarkersAfter();
}

void AudioFilePasteOverCommand::apply()
{
    {
        QMutexLocker lock(mutex());
        DataPasteOverCommand::apply();
    }
    restoreSlidersAfter();
    restoreMarkersAfter();
    const FrameRange& over = getReplacedRange();
    // Takes the old range and the new length, which undo swaps: with 100..200 replaced by 50
    // frames, apply turns 100 frames of peaks into 50 and undo turns 100..150 back into 100.
    if (PeakData* peaks = session->getPeakData())
        peaks->replaceRange(over, range.length());
    session->afterEdit(&range, true);
}

void AudioFilePasteOverCommand::undo()
{
    {
        QMutexLocker lock(mutex());
        DataPasteOverCommand::undo();
    }
    restoreSlidersBefore();
    restoreMarkersBefore();
    const FrameRange& over = getReplacedRange();
    if (PeakData* peaks = session->getPeakData())
        peaks->replaceRange(range, over.length());
    // Selects the audio that was replaced, now back in its place, not the range of the piece.
    session->afterEdit(&over, false);
}

// Names the selection that was overwritten; the piece may be longer or shorter.
std::string AudioFilePasteOverCommand::description() const
{
    return describe(getReplacedRange());
}

void AudioFilePasteOverCommand::updateMarkerReferences(const MarkerIdMap& idMap, void* owner)
{
    updateFileMarkerReferences(idMap, owner);
}

} // namespace FileManagerCommands
