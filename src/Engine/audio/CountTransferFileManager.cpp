/*
 * Mirrors file lengths in a map and turns copyFrames calls into a running sum, with no sound data
 * involved.
 */
#include "audio/CountTransferFileManager.h"

#include <algorithm>

CountTransferFileManager::CountTransferFileManager(const FileManagerBase* source)
{
    if (source)
        source->getFileLengths(lengths, nextFileNumber);
}

bool CountTransferFileManager::removeRanges(int32_t file, const FrameRange::List& ranges)
{
    int64_t removed = 0;
    for (const FrameRange& r : ranges)
        removed += std::max(0, r.length());
    // Floored at zero: a file of 100 frames that loses ranges of 30 and 80 ends at 0, not at -10.
    lengths[file] = static_cast<int32_t>(std::max<int64_t>(0, getFileFrameCount(file) - removed));
    return true;
}

int32_t CountTransferFileManager::addTempFile()
{
    return nextFileNumber++;
}

bool CountTransferFileManager::copyFrames(int32_t, int32_t, int32_t, int32_t, int32_t count, CopyProgress*)
{
    total += std::max(0, count);
    return true;
}

int32_t CountTransferFileManager::getFileFrameCount(int32_t file) const
{
    // An unknown number counts as an empty file, and find adds no entry.
    const auto found = lengths.find(file);
    return found == lengths.end() ? 0 : found->second;
}

bool CountTransferFileManager::setFileLength(int32_t file, int32_t count)
{
    lengths[file] = count;
    return true;
}
