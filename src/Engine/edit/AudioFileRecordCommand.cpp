/*
 * Wraps a recorded take as an insert whose audio already lies in the recording file. If the take
 * was built up in the edit during recording, the first apply only notifies the session; undo and
 * later applies move the block and patch the waveform overview.
 */
#include "edit/AudioFileRecordCommand.h"

#include "audio/BlockList.h"
#include "audio/FileManager.h"
#include "audio/PeakData.h"
#include "edit/EditSession.h"

#include <QMutexLocker>

namespace FileManagerCommands
{

AudioFileRecordCommand::AudioFileRecordCommand(EditSession& editSession, int32_t recordingFile,
                                               int32_t takeStart, int32_t takeEnd, int32_t position,
                                               int32_t take, bool inPlace)
    : DataInsertCommand(blockListOf(editSession), position, position + (takeEnd - takeStart), recordingFile),
      AudioFileCommandBase(editSession, RecordKind), takeNumber(take), alreadyInPlace(inPlace)
{
    BlockSequence& piece = getSaved();
    // Frames 1000 to 5000 recorded at position 200 give a block starting at file frame 1000, an
    // end of 5000 and an edit range of 200 to 5200.
    piece.blocks.assign(1, Block{takeStart, recordingFile, 0});
    piece.endFrame = takeEnd;
    piece.rebase(position);
}

void AudioFileRecordCommand::apply()
{
    // The flag works once. Inserting here as well would put the take into the edit twice; after an
    // undo the next apply must insert.
    if (alreadyInPlace) {
        // The take reached the edit while it was recorded.
        alreadyInPlace = false;
        session->afterEdit(nullptr, true);
        return;
    }
    {
        QMutexLocker lock(mutex());
        DataInsertCommand::apply();
    }
    if (PeakData* peaks = session->getPeakData())
        peaks->insertRange(range);
    session->afterEdit(&range, true);
}

void AudioFileRecordCommand::undo()
{
    {
        QMutexLocker lock(mutex());
        DataInsertCommand::undo();
    }
    if (PeakData* peaks = session->getPeakData())
        peaks->removeRange(range);
    // The selected take no longer exists after the undo, so an empty range clears the selection.
    const FrameRange none;
    session->afterEdit(&none, false);
}

std::string AudioFileRecordCommand::description() const
{
    return describe(range);
}

void AudioFileRecordCommand::updateMarkerReferences(const MarkerIdMap& idMap, void* owner)
{
    marker.rebind(idMap, owner);
}

} // namespace FileManagerCommands
