#pragma once
// The data layer of the commands that change the length of an edit or
// replace a stretch of it: each only moves blocks between the block list's
// current sequence and its own saved sequence (see DataCommand). They take
// no lock; the audio-file layer holds the file model's mutex around apply
// and undo. Every block operation merges touching blocks of one stretch.
//
// Ranges are not checked beyond emptiness: callers pass ranges inside the
// edit (BlockSequence does not validate either).
#include "audio/Block.h"
#include "edit/DataCommand.h"

#include <memory>
#include <vector>

namespace FileManagerCommands
{

// Takes `range` out of the edit into `saved`; undo puts it back. Both do
// nothing for an empty range.
class DataDeleteCommand : public DataCommand
{
public:
    DataDeleteCommand(BlockList& list, int32_t start, int32_t end);
    void apply() override;
    void undo() override;
};

// Holds a copy of `range` of the edit in `saved` (filled by apply); the
// pastes put rebased copies of it into the edit. Undo changes nothing.
class DataCopyCommand : public DataCommand
{
public:
    DataCopyCommand(BlockList& list, int32_t start, int32_t end, int32_t ownFile = -1);
    void apply() override;
    void undo() override;
};

// Puts `saved` (a piece rebased to start at range.start) into the edit at
// `range`; undo takes it out again.
class DataPasteIntoCommand : public DataCommand
{
public:
    // `piece` is copied and rebased to `position`; range = {position,
    // position + the piece's length}.
    DataPasteIntoCommand(BlockList& list, int32_t position, const BlockSequence& piece, int32_t ownFile = -1);
    void apply() override;
    void undo() override;

protected:
    // For the inserts, which fill `saved` themselves: range {start, end}.
    DataPasteIntoCommand(BlockList& list, int32_t start, int32_t end, int32_t ownFile);
};

// The data layer of the commands that bring new audio in (record, insert
// silence or generated sound): `saved` holds the new piece.
class DataInsertCommand : public DataPasteIntoCommand
{
public:
    DataInsertCommand(BlockList& list, int32_t start, int32_t end, int32_t ownFile);
};

// Replaces the selection {s, e} by a piece: the inner delete keeps the
// replaced blocks; the pasted piece lies at {s, s + its length}.
class DataPasteOverCommand : public DataPasteIntoCommand
{
public:
    DataPasteOverCommand(BlockList& list, int32_t start, int32_t end, const BlockSequence& piece);
    void apply() override;
    void undo() override;
    const FrameRange& getReplacedRange() const { return replaced->getRange(); }

protected:
    std::unique_ptr<DataDeleteCommand> replaced;
};

// Replaces `range` by frame 0 on of `ownFile` (written by the subclass);
// the replaced blocks go to `saved`, undo puts them back.
class DataTransformCommand : public DataCommand
{
public:
    DataTransformCommand(BlockList& list, int32_t start, int32_t end, int32_t ownFile);
    void apply() override;
    void undo() override;
};

} // namespace FileManagerCommands
