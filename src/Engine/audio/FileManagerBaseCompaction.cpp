// The counting model's (and any table's without audio) answers to compaction:
// in-place cuts are all it needs, since it holds lengths only.
#include "audio/FileManagerBase.h"

bool FileManagerBase::keepRanges(int32_t file, const FrameRange::List& kept, const std::function<void()>& commit)
{
    FrameRange::List cuts;
    int64_t position = 0;
    int64_t total = 0;
    for (const FrameRange& range : kept) {
        if (range.start > position)
            cuts.push_back(FrameRange{static_cast<int32_t>(position), range.start});
        position = range.end;
        total += range.end - range.start;
    }
    if (commit)
        commit();
    if (!cuts.empty())
        removeRanges(file, cuts);
    setFileLength(file, static_cast<int32_t>(total));
    return true;
}

void FileManagerBase::releaseFile(int32_t file)
{
    setFileLength(file, 0);
}
