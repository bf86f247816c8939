#include "edit/AudioFileInsertSilenceCommand.h"

#include "audio/BlockList.h"
#include "audio/FileManager.h"
#include "audio/PeakData.h"

#include <QMutexLocker>

#include <algorithm>
#include <vector>

namespace FileManagerCommands
{

AudioFileInsertSilenceCommand::AudioFileInsertSilenceCommand(const AudioFileEditTarget& editTarget,
                                                             int32_t length, int32_t position, bool selectAfter)
    : DataInsertCommand(*editTarget.model->getBlockList(), position, position + std::max(0, length),
                        editTarget.model->addTempFile()),
      target(editTarget), select(selectAfter)
{
    BlockSequence& piece = getSaved();
    piece.blocks.assign(1, Block{0, ownFile, 0});
    piece.endFrame = range.length();
    piece.rebase(position);
}

bool AudioFileInsertSilenceCommand::execute()
{
    if (ownFile < 0)
        return false;
    FileManager& model = *target.model;
    SoundFile& file = model.getSoundFile(ownFile);
    const int channels = file.channels();
    if (!file.isOpen() || channels <= 0 || !model.setFileLength(ownFile, 0)
        || file.seek(0, SEEK_SET | SFM_WRITE) < 0)
        return false;
    const std::vector<short> zeros(static_cast<std::size_t>(chunkFrames) * static_cast<std::size_t>(channels), 0);
    const int32_t length = range.length();
    int32_t written = 0;
    chunks = 0;
    while (written < length) {
        const int32_t n = std::min(chunkFrames, length - written);
        const sf_count_t done = file.writef_short(zeros.data(), n);
        ++chunks;
        written += static_cast<int32_t>(std::max<sf_count_t>(0, done));
        if (done != n)
            break;
    }
    file.info.frames = written;
    if (written != length)
        return false;

    {
        QMutexLocker lock(model.getMutex());
        DataInsertCommand::apply();
    }
    if (target.peaks)
        target.peaks->insertRange(range);
    target.notify(select ? &range : nullptr, false);
    return true;
}

void AudioFileInsertSilenceCommand::undo()
{
    {
        QMutexLocker lock(target.model->getMutex());
        DataInsertCommand::undo();
    }
    if (target.peaks)
        target.peaks->removeRange(range);
    const FrameRange none;
    target.notify(select ? &none : nullptr, false);
}

std::string AudioFileInsertSilenceCommand::description() const
{
    return "Insert silence at " + target.timeText(range.start);
}

} // namespace FileManagerCommands
