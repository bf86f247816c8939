/*
 * Carries out edits by moving blocks between the current sequence and the saved one, so that undo
 * is the opposite block operation over the same range. Paste over is built from two such commands,
 * an inner delete and the inherited paste. A transform swaps the blocks of its range for those of
 * its own file.
 */
#include "edit/DataEditCommands.h"

#include "audio/BlockList.h"
#include "audio/BlockSequence.h"

namespace FileManagerCommands
{

DataDeleteCommand::DataDeleteCommand(BlockList& list, int32_t start, int32_t end) : DataCommand(list, start, end, -1)
{
}

void DataDeleteCommand::apply()
{
    if (range.isEmpty())
        return;
    // Undo leaves the blocks in saved, so a redo empties it before collecting them again.
    saved->clear();
    blockList->current.remove(range, saved, true);
}

void DataDeleteCommand::undo()
{
    if (range.isEmpty())
        return;
    blockList->current.insert(*saved, range, true);
}

DataCopyCommand::DataCopyCommand(BlockList& list, int32_t start, int32_t end, int32_t own)
    : DataCommand(list, start, end, own)
{
}

void DataCopyCommand::apply()
{
    if (range.isEmpty())
        return;
    saved->clear();
    blockList->current.copy(range, *saved);
}

void DataCopyCommand::undo()
{
}

DataPasteIntoCommand::DataPasteIntoCommand(BlockList& list, int32_t position, const BlockSequence& piece,
                                           int32_t own)
    : DataCommand(list, position, position, own)
{
    BlockSequence rebased = piece;
    // Measured before rebase moves the blocks. A piece from 300 to 500 pasted at 1000 gets the
    // range {1000, 1200}; an empty piece gets an empty range, which turns apply and undo into
    // no-ops.
    const int32_t pieceStart = rebased.blocks.empty() ? position : rebased.blocks.front().start;
    const int32_t length = rebased.blocks.empty() ? 0 : rebased.endFrame - pieceStart;
    rebased.rebase(position);
    *saved = rebased;
    range = FrameRange{position, position + length};
}

DataPasteIntoCommand::DataPasteIntoCommand(BlockList& list, int32_t start, int32_t end, int32_t own)
    : DataCommand(list, start, end, own)
{
}

void DataPasteIntoCommand::apply()
{
    if (range.isEmpty())
        return;
    blockList->current.insert(*saved, range, true);
}

void DataPasteIntoCommand::undo()
{
    if (range.isEmpty())
        return;
    blockList->current.remove(range, saved, true);
}

DataInsertCommand::DataInsertCommand(BlockList& list, int32_t start, int32_t end, int32_t own)
    : DataPasteIntoCommand(list, start, end, own)
{
}

// The base registers the paste before the inner delete registers itself, so each has its own id
// and saved sequence.
DataPasteOverCommand::DataPasteOverCommand(BlockList& list, int32_t start, int32_t end, const BlockSequence& piece)
    : DataPasteIntoCommand(list, start, piece, -1), replaced(std::make_unique<DataDeleteCommand>(list, start, end))
{
}

void DataPasteOverCommand::apply()
{
    // Both ranges begin at start, so the old blocks must leave first; otherwise the delete would
    // take out the new piece.
    replaced->apply();
    DataPasteIntoCommand::apply();
}

void DataPasteOverCommand::undo()
{
    // Reverse order of apply: the piece has to be gone before the old blocks return to the same
    // place.
    DataPasteIntoCommand::undo();
    replaced->undo();
}

DataTransformCommand::DataTransformCommand(BlockList& list, int32_t start, int32_t end, int32_t own)
    : DataCommand(list, start, end, own)
{
}

void DataTransformCommand::apply()
{
    std::vector<Block> replacedBlocks;
    blockList->replaceWithFile(range, ownFile, &replacedBlocks);
    saved->blocks = std::move(replacedBlocks);
}

void DataTransformCommand::undo()
{
    // The blocks taken out are not collected, since apply makes them again from ownFile.
    blockList->current.replace(saved->blocks, range, nullptr);
}

} // namespace FileManagerCommands
