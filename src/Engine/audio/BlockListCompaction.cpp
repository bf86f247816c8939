// Release and compaction of temporary files: when a command dies, the frames
// of its files that no block of the edit or of another live command reads
// are cut away, and the holes are remembered so that a command that writes
// its file afresh can map the blocks back onto the full file.
#include "audio/BlockList.h"

#include "audio/FileManagerBase.h"
#include "foundation/Log.h"

#include <algorithm>
#include <limits>

namespace
{
void collectUses(int32_t filen, BlockSequence& sequence, std::vector<BlockList::FileUse>& uses)
{
    const std::size_t count = sequence.blocks.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Block& b = sequence.blocks[i];
        if (b.filen != filen)
            continue;
        const int64_t end = i + 1 < count ? sequence.blocks[i + 1].start : sequence.endFrame;
        if (end <= b.start)
            continue;
        uses.push_back(BlockList::FileUse{&sequence, i, int64_t{b.start} + b.offst, end + b.offst});
    }
}
} // namespace

bool BlockList::trimFile(int32_t filen)
{
    if (!manager || manager->isFileReadOnly(filen))
        return true;
    std::vector<FileUse> uses;
    usesOfFile(filen, uses, false);
    return compactFile(filen, uses);
}

void BlockList::usesOfFile(int32_t filen, std::vector<FileUse>& uses, bool withoutCurrent)
{
    uses.clear();
    if (!withoutCurrent)
        collectUses(filen, current, uses);
    for (auto& entry : saved)
        collectUses(filen, entry.second, uses);
    std::stable_sort(uses.begin(), uses.end(), [](const FileUse& a, const FileUse& b) {
        return a.fileStart != b.fileStart ? a.fileStart < b.fileStart : a.fileEnd < b.fileEnd;
    });
}

bool BlockList::compactFile(int32_t filen, const std::vector<FileUse>& uses)
{
    if (!manager)
        return false;
    if (uses.empty()) {
        manager->releaseFile(filen);
        return true;
    }
    // A block that reads before frame 0 or past what a file can hold is not
    // an edit this code made; cutting around it could only lose audio.
    for (const FileUse& use : uses) {
        if (use.fileStart < 0 || use.fileEnd > std::numeric_limits<int32_t>::max()) {
            Logger::logError("Temporary file " + std::to_string(filen)
                             + " not compacted: a block reads outside the file.");
            return false;
        }
    }

    FrameRange::List kept;
    FrameRange::List newHoles;
    // removedFor[k]: frames cut in front of use k's group.
    std::vector<int32_t> removedFor(uses.size(), 0);
    int32_t removed = 0;
    int32_t prevEnd = 0;
    for (std::size_t k = 0; k < uses.size();) {
        const int32_t gs = static_cast<int32_t>(uses[k].fileStart);
        int32_t ge = static_cast<int32_t>(uses[k].fileEnd);
        std::size_t last = k + 1;
        while (last < uses.size() && uses[last].fileStart <= ge) {
            ge = std::max(ge, static_cast<int32_t>(uses[last].fileEnd));
            ++last;
        }
        const int32_t gap = (gs - removed) - prevEnd;
        if (gap > 0) {
            newHoles.push_back(FrameRange{prevEnd, gs - removed});
            removed += gap;
        }
        for (std::size_t u = k; u < last; ++u)
            removedFor[u] = removed;
        kept.push_back(FrameRange{gs, ge});
        prevEnd = ge - removed;
        k = last;
    }

    // The blocks move only once the file holds the kept frames at their new
    // places; when the file cannot be changed they keep reading the old one.
    auto commit = [&]() {
        for (std::size_t u = 0; u < uses.size(); ++u)
            uses[u].sequence->blocks[uses[u].index].offst -= removedFor[u];
        FrameRange::List& list = holes[filen];
        list.insert(list.end(), newHoles.begin(), newHoles.end());
    };
    if (!manager->keepRanges(filen, kept, commit)) {
        Logger::logError("Temporary file " + std::to_string(filen) + " kept whole: it could not be compacted.");
        return false;
    }
    return true;
}

void BlockList::reexpandFile(int32_t filen, int32_t length)
{
    const auto found = holes.find(filen);
    if (found == holes.end())
        return;
    FrameRange::List fileHoles;
    fileHoles.swap(found->second);
    holes.erase(found);
    if (fileHoles.empty())
        return;

    FrameRange::ShiftMap map;
    int32_t running = std::max(0, length);
    for (auto hole = fileHoles.rbegin(); hole != fileHoles.rend(); ++hole)
        FrameRange::addHoleToOffsetMap(running, *hole, map);
    if (map.empty())
        return;

    FrameRange::List segments;
    std::vector<int32_t> shifts;
    if (map.front().position >= 1) {
        segments.push_back(FrameRange{0, map.front().position});
        shifts.push_back(0);
    }
    for (std::size_t k = 0; k + 1 < map.size(); ++k) {
        segments.push_back(FrameRange{map[k].position, map[k + 1].position});
        shifts.push_back(map[k].shift);
    }
    const int32_t fileEnd = manager ? manager->getFileFrameCount(filen) : running;
    segments.push_back(FrameRange{map.back().position, std::max(map.back().position, fileEnd)});
    shifts.push_back(map.back().shift);

    remapSequence(filen, current, segments, shifts);
    for (auto& entry : saved)
        remapSequence(filen, entry.second, segments, shifts);
}

void BlockList::remapSequence(int32_t filen, BlockSequence& sequence, const FrameRange::List& segments,
                              const std::vector<int32_t>& shifts)
{
    if (segments.empty() || shifts.size() != segments.size())
        return;
    // The shift of the last segment that starts at or before the position;
    // positions in front of every segment keep their place.
    auto shiftAt = [&](int32_t position) {
        const auto p = std::upper_bound(segments.begin(), segments.end(), position,
                                        [](int32_t value, const FrameRange& s) { return value < s.start; });
        return p == segments.begin() ? 0 : shifts[static_cast<std::size_t>(p - segments.begin()) - 1];
    };
    FrameRange::List inside;
    FrameRange::List outside;
    for (std::size_t i = 0; i < sequence.blocks.size();) {
        const Block b = sequence.blocks[i];
        const int32_t end = i + 1 < sequence.blocks.size() ? sequence.blocks[i + 1].start : sequence.endFrame;
        if (b.filen != filen || end <= b.start) {
            ++i;
            continue;
        }
        const FrameRange r{b.start + b.offst, end + b.offst};
        FrameRange::subtractList(segments, FrameRange::List{r}, inside, outside, false);
        // Frames outside every segment (past the file's end) stay in the
        // block too, so that the timeline keeps its length.
        FrameRange::List pieces = inside;
        pieces.insert(pieces.end(), outside.begin(), outside.end());
        std::sort(pieces.begin(), pieces.end(),
                  [](const FrameRange& x, const FrameRange& y) { return x.start < y.start; });
        if (pieces.size() <= 1) {
            sequence.blocks[i].offst += shiftAt(r.start);
            ++i;
            continue;
        }
        BlockSequence rebuilt = BlockSequence::fromRanges(b, pieces, end);
        for (std::size_t k = 0; k < pieces.size(); ++k)
            rebuilt.blocks[k].offst += shiftAt(pieces[k].start);
        const std::size_t before = sequence.blocks.size();
        const FrameRange timeline{b.start, end};
        sequence.remove(timeline, nullptr, true);
        sequence.insert(rebuilt, timeline, true);
        const std::ptrdiff_t grown =
            static_cast<std::ptrdiff_t>(sequence.blocks.size()) - static_cast<std::ptrdiff_t>(before);
        i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(i) + grown + 1));
    }
}
