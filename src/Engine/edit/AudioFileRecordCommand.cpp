#include "edit/AudioFileRecordCommand.h"

#include "audio/BlockList.h"
#include "audio/FileManager.h"
#include "audio/PeakData.h"

#include <QMutexLocker>

namespace FileManagerCommands
{

AudioFileRecordCommand::AudioFileRecordCommand(const AudioFileEditTarget& editTarget, int32_t recordingFile,
                                               int32_t takeStart, int32_t takeEnd, int32_t position,
                                               int32_t take, bool inPlace)
    : DataInsertCommand(*editTarget.model->getBlockList(), position, position + (takeEnd - takeStart),
                        recordingFile),
      target(editTarget), takeNumber(take), alreadyInPlace(inPlace)
{
    BlockSequence& piece = getSaved();
    piece.blocks.assign(1, Block{takeStart, recordingFile, 0});
    piece.endFrame = takeEnd;
    piece.rebase(position);
}

void AudioFileRecordCommand::apply()
{
    if (alreadyInPlace) {
        // The take reached the edit while it was recorded.
        alreadyInPlace = false;
        target.notify(nullptr, true);
        return;
    }
    {
        QMutexLocker lock(target.model->getMutex());
        DataInsertCommand::apply();
    }
    if (target.peaks)
        target.peaks->insertRange(range);
    target.notify(&range, true);
}

void AudioFileRecordCommand::undo()
{
    {
        QMutexLocker lock(target.model->getMutex());
        DataInsertCommand::undo();
    }
    if (target.peaks)
        target.peaks->removeRange(range);
    const FrameRange none;
    target.notify(&none, false);
}

std::string AudioFileRecordCommand::description() const
{
    return "Record " + target.timeText(range.start) + " - " + target.timeText(range.end);
}

void AudioFileRecordCommand::updateMarkerReferences(const MarkerIdMap& idMap, void* owner)
{
    marker.rebind(idMap, owner);
}

} // namespace FileManagerCommands
