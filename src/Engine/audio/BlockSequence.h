#pragma once
// An ordered list of blocks with its end frame: the whole edit of a file (the
// first block starts at 0, starts strictly increase, every start is below
// endFrame) or a piece of one that a command took out (it keeps the timeline
// positions of the place it came from).
//
// The edit operations do not check their arguments: a range must lie within
// 0 and endFrame with start < end (the commands test this before calling) and
// an inserted piece must have the range's length. They rewrite blocks only;
// no audio is touched. Callers hold the file model's mutex where the
// sequence is shared with reading threads; the sequence itself takes no lock.
#include "audio/Block.h"
#include "audio/FrameRange.h"

#include <cstdint>
#include <vector>

namespace AdvXMLParser
{
class Element;
}

struct BlockSequence
{
    // A block of one file with the frame at which it ends on the timeline.
    struct Piece
    {
        Block block;
        int32_t end = 0;
        bool operator==(const Piece& other) const { return block == other.block && end == other.end; }
    };

    std::vector<Block> blocks;
    int32_t endFrame = 0;

    bool operator==(const BlockSequence& other) const
    {
        return endFrame == other.endFrame && blocks == other.blocks;
    }
    bool operator!=(const BlockSequence& other) const { return !(*this == other); }
    bool isEmpty() const { return blocks.empty(); }

    void init(int32_t end);
    void clear();
    // One block per file range of `model`'s file (start = range start -
    // model.offst); endFrame = end.
    static BlockSequence fromRanges(const Block& model, const FrameRange::List& fileRanges, int32_t end);

    // Cuts r out; what was removed goes to `removed` (when given) at its old
    // timeline positions.
    void remove(const FrameRange& r, BlockSequence* removed, bool merge);
    // The blocks of r, at their timeline positions, without changing this.
    void copy(const FrameRange& r, BlockSequence& out) const;
    // Inserts the piece at r.start; r's length must be the piece's and the
    // piece's first start must be r.start.
    void insert(const BlockSequence& piece, const FrameRange& r, bool merge);
    // Replaces the blocks of r by `replacement` (of r's length, first start
    // r.start); `replaced` (when given) receives the blocks it replaced.
    void replace(const std::vector<Block>& replacement, const FrameRange& r, std::vector<Block>* replaced);
    // Moves a piece to start at frame f; returns the shift (0 for an empty
    // piece).
    int32_t rebase(int32_t frame);
    void mergeAdjacent();
    // Distinct file numbers, ascending.
    std::vector<int32_t> fileNumbers() const;
    std::vector<Piece> piecesOfFile(int32_t filen) const;
    // The block that holds the frame; false when empty, or the frame is
    // outside the sequence.
    bool findBlock(int32_t frame, int32_t& blockStart, int32_t& blockEnd, int32_t& offst, int32_t& filen) const;
    bool lastBlock(int32_t& blockStart, int32_t& end, int32_t& offst, int32_t& filen) const;

    // One child "Block" ("start", "filen", "offst") per block, then
    // "endFrame" on the element.
    void writeXML(AdvXMLParser::Element& element) const;
    // The inverse; a missing attribute of a block reads as 0, a missing
    // "endFrame" leaves 0.
    void readXML(const AdvXMLParser::Element& element);

private:
    struct Positions
    {
        std::size_t i;
        std::size_t j;
        int32_t c;
    };
    Positions findPositions(const FrameRange& r) const;
    // Blocks k to j - 1 with the first start set to r.start.
    std::vector<Block> blocksOf(const FrameRange& r, const Positions& p) const;
};
