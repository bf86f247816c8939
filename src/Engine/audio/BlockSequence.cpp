/*
 * Edits a timeline by rewriting block starts and offsets. Since a block reads file frame start +
 * offst and ends where its successor starts, moving one means changing both fields by opposite
 * amounts, and dropping one lets its predecessor run on. The range operations first locate the
 * affected indices with findPositions, split a block where a range edge falls inside it, and then
 * erase, insert or shift. Lookups and merging rely on the blocks being in timeline order.
 */
#include "audio/BlockSequence.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>

namespace
{
// k: the block that r.start falls into, or block i when r starts on it.
std::size_t firstBlockOf(const std::vector<Block>& blocks, int32_t endFrame, const FrameRange& r, std::size_t i)
{
    // Index i is the first block at or after r.start, so a range starting inside a block belongs
    // to i - 1. A range starting exactly at endFrame counts as on a boundary and gets no block.
    const bool onBoundary = i < blocks.size() ? blocks[i].start == r.start : r.start == endFrame;
    return onBoundary || i == 0 ? i : i - 1;
}
} // namespace

void BlockSequence::init(int32_t end)
{
    blocks.clear();
    endFrame = end;
}

void BlockSequence::clear()
{
    init(0);
}

BlockSequence BlockSequence::fromRanges(const Block& model, const FrameRange::List& fileRanges, int32_t end)
{
    BlockSequence sequence;
    sequence.endFrame = end;
    sequence.blocks.reserve(fileRanges.size());
    // With an offset of 100, file range 150 to 200 becomes a block starting at timeline frame 50,
    // which again reads file frame 150.
    for (const FrameRange& range : fileRanges)
        sequence.blocks.push_back(Block{range.start - model.offst, model.filen, model.offst});
    return sequence;
}

// Finds i, the first block starting at or after r.start, j, the first starting at or after r.end,
// and c, the end of block j - 1. For starts 0, 100, 200 and endFrame 300, the range 120 to 220
// gives i = 2, j = 3, c = 300, while 120 to 150 gives i = j = 2, c = 200.
BlockSequence::Positions BlockSequence::findPositions(const FrameRange& r) const
{
    Positions p{};
    p.i = 0;
    while (p.i < blocks.size() && blocks[p.i].start < r.start)
        ++p.i;
    p.j = p.i;
    while (p.j < blocks.size() && blocks[p.j].start < r.end)
        ++p.j;
    p.c = p.j < blocks.size() ? blocks[p.j].start : endFrame;
    return p;
}

std::vector<Block> BlockSequence::blocksOf(const FrameRange& r, const Positions& p) const
{
    const std::size_t k = firstBlockOf(blocks, endFrame, r, p.i);
    std::vector<Block> out;
    if (k < p.j)
        out.assign(blocks.begin() + static_cast<std::ptrdiff_t>(k), blocks.begin() + static_cast<std::ptrdiff_t>(p.j));
    // The offset needs no change when the start is clipped, because it is relative to the timeline
    // and not to the block's start.
    if (!out.empty())
        out.front().start = r.start;
    return out;
}

void BlockSequence::copy(const FrameRange& r, BlockSequence& out) const
{
    out.blocks = blocksOf(r, findPositions(r));
    out.endFrame = r.end;
}

void BlockSequence::remove(const FrameRange& r, BlockSequence* removed, bool merge)
{
    Positions p = findPositions(r);
    if (removed) {
        removed->blocks = blocksOf(r, p);
        removed->endFrame = r.end;
    }
    const int32_t d = r.end - r.start;
    endFrame -= d;
    // Block j - 1 reaches past the range, so its tail becomes a block of its own before the erase.
    // Cutting 120 to 150 out of a block from 100 to 200 adds a tail at 150, which the shift below
    // moves to 120, right behind the 20 frames that stay.
    if (p.j > 0 && r.end < p.c) {
        const Block& cut = blocks[p.j - 1];
        blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(p.j), Block{r.end, cut.filen, cut.offst});
    }
    blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(p.i), blocks.begin() + static_cast<std::ptrdiff_t>(p.j));
    for (std::size_t k = p.i; k < blocks.size(); ++k) {
        // Start and offset move in opposite directions, so start + offst, the file frame being
        // read, stays the same.
        blocks[k].start -= d;
        blocks[k].offst += d;
    }
    if (merge)
        mergeAdjacent();
}

void BlockSequence::insert(const BlockSequence& piece, const FrameRange& r, bool merge)
{
    // An empty timeline takes the piece over as it is, with its positions; r is not used.
    if (endFrame == 0) {
        blocks = piece.blocks;
        endFrame = piece.endFrame;
        return;
    }
    const int32_t d = r.end - r.start;
    const int32_t oldEnd = endFrame;
    endFrame += d;
    std::size_t i = 0;
    while (i < blocks.size() && blocks[i].start < r.start)
        ++i;
    const int32_t nextStart = i < blocks.size() ? blocks[i].start : oldEnd;
    // The insertion point lies inside block i - 1, so that block is split. Inserting 50 frames at
    // 100 into block {0, f, 0} first adds {100, f, 0}; the shift below turns it into {150, f,
    // -50}, which still reads file frame 100. At a boundary or at the old end no split is needed.
    if (i > 0 && r.start < nextStart) {
        const Block& cut = blocks[i - 1];
        blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(i), Block{r.start, cut.filen, cut.offst});
    }
    blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(i), piece.blocks.begin(), piece.blocks.end());
    for (std::size_t k = i + piece.blocks.size(); k < blocks.size(); ++k) {
        blocks[k].start += d;
        blocks[k].offst -= d;
    }
    if (merge)
        mergeAdjacent();
}

void BlockSequence::replace(const std::vector<Block>& replacement, const FrameRange& r, std::vector<Block>* replaced)
{
    Positions p = findPositions(r);
    if (replaced)
        *replaced = blocksOf(r, p);
    std::size_t i = p.i;
    std::size_t j = p.j;
    bool joinedBefore = false;
    int32_t joinedStart = 0;
    // The block in front reads the same stretch as the replacement's first block, so it is erased
    // with the range and its start is carried over to that first block.
    if (!replacement.empty() && i > 0 && blocks[i - 1].continues(replacement.front())) {
        joinedStart = blocks[i - 1].start;
        --i;
        joinedBefore = true;
    }
    // Either the range ends inside a block, whose tail must survive the erase, or it ends on a
    // boundary. In the second case a following block that continues the replacement is erased too,
    // because the replacement's last block then runs on over it. endFrame stays as it is, which is
    // why the replacement must have r's length.
    if (j > 0 && r.end < p.c) {
        const Block& cut = blocks[j - 1];
        blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(j), Block{r.end, cut.filen, cut.offst});
    } else if (!replacement.empty() && j < blocks.size() && blocks[j].continues(replacement.back())) {
        ++j;
    }
    blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(i), blocks.begin() + static_cast<std::ptrdiff_t>(j));
    blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(i), replacement.begin(), replacement.end());
    if (joinedBefore && i < blocks.size())
        blocks[i].start = joinedStart;
    mergeAdjacent();
}

int32_t BlockSequence::rebase(int32_t frame)
{
    if (blocks.empty())
        return 0;
    // Moving a piece from 200 to 0 gives s = -200, so a first offset of 50 becomes 250 and the
    // block still reads file frame 250.
    const int32_t s = frame - blocks.front().start;
    for (Block& block : blocks) {
        block.start += s;
        block.offst -= s;
    }
    endFrame += s;
    return s;
}

void BlockSequence::mergeAdjacent()
{
    if (blocks.size() < 2)
        return;
    // Compacts in place: `kept` is the write position, and each block is compared with the last
    // one kept, so a whole run of continuing blocks shrinks to its first. The survivor covers the
    // dropped frames because its end is the next start.
    std::size_t kept = 1;
    for (std::size_t k = 1; k < blocks.size(); ++k) {
        if (!blocks[k].continues(blocks[kept - 1]))
            blocks[kept++] = blocks[k];
    }
    blocks.resize(kept);
}

std::vector<int32_t> BlockSequence::fileNumbers() const
{
    std::vector<int32_t> numbers;
    numbers.reserve(blocks.size());
    for (const Block& block : blocks)
        numbers.push_back(block.filen);
    // Sorting has to come first, since std::unique drops only neighbouring duplicates.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

std::vector<BlockSequence::Piece> BlockSequence::piecesOfFile(int32_t filen) const
{
    std::vector<Piece> pieces;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        if (blocks[k].filen == filen)
            pieces.push_back(Piece{blocks[k], k + 1 < blocks.size() ? blocks[k + 1].start : endFrame});
    }
    return pieces;
}

bool BlockSequence::findBlock(int32_t frame, int32_t& blockStart, int32_t& blockEnd, int32_t& offst,
                              int32_t& filen) const
{
    if (blocks.empty() || frame >= endFrame || frame < blocks.front().start)
        return false;
    // Finds the first block starting after the frame. The check above ensures that the first block
    // starts at or before it, so stepping back one is valid.
    const auto next = std::upper_bound(blocks.begin(), blocks.end(), frame,
                                       [](int32_t f, const Block& block) { return f < block.start; });
    const Block& block = *(next - 1);
    blockStart = block.start;
    blockEnd = next == blocks.end() ? endFrame : next->start;
    offst = block.offst;
    filen = block.filen;
    return true;
}

bool BlockSequence::lastBlock(int32_t& blockStart, int32_t& end, int32_t& offst, int32_t& filen) const
{
    if (blocks.empty())
        return false;
    blockStart = blocks.back().start;
    end = endFrame;
    offst = blocks.back().offst;
    filen = blocks.back().filen;
    return true;
}

void BlockSequence::writeXML(AdvXMLParser::Element& element) const
{
    for (const Block& block : blocks) {
        AdvXMLParser::Element* child = element.addElement("Block");
        child->getOrAddAttribute("start")->setInt(block.start);
        child->getOrAddAttribute("filen")->setInt(block.filen);
        child->getOrAddAttribute("offst")->setInt(block.offst);
    }
    element.getOrAddAttribute("endFrame")->setInt(endFrame);
}

void BlockSequence::readXML(const AdvXMLParser::Element& element)
{
    clear();
    for (const AdvXMLParser::XMLNode* node : element.children) {
        // The node type is tested before the unchecked cast below; children that are not "Block"
        // elements are skipped.
        if (!node || !node->isType(AdvXMLParser::ELEMENT_NODE) || node->getName() != "Block")
            continue;
        const auto& child = static_cast<const AdvXMLParser::Element&>(*node);
        Block block;
        readXMLAttribute(block.start, child, "start");
        readXMLAttribute(block.filen, child, "filen");
        readXMLAttribute(block.offst, child, "offst");
        blocks.push_back(block);
    }
    readXMLAttribute(endFrame, element, "endFrame");
}
