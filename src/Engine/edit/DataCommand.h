#pragma once
// The base of every command that edits a file's block list: it registers
// itself with the block list when made (getting its id and its saved
// sequence, which the block list owns and keeps for this id) and, when
// destroyed, unregisters and lets the block list compact the temporary files
// that only it kept alive.
//
// Made and destroyed on the GUI thread. The block list is not owned and must
// outlive the command; when the block list is closing (the whole edit is
// being thrown away) destruction touches nothing. `ownFile` is a temporary
// file that belongs to this command alone (-1 for none); it is trimmed
// (released when no block reads it any more) with the files of `saved`.
#include "audio/FrameRange.h"
#include "undo/Command.h"

#include <cstdint>
#include <string>

class BlockList;
class BlockSequence;

namespace FileManagerCommands
{

class DataCommand : public Command
{
public:
    DataCommand(BlockList& list, int32_t start, int32_t end, int32_t ownFile);
    ~DataCommand() override;

    // description, a blank, then the range as "[start,end]".
    std::string parameterText() const override;

    int32_t getId() const { return id; }
    const FrameRange& getRange() const { return range; }
    BlockList& getBlockList() const { return *blockList; }
    BlockSequence& getSaved() const { return *saved; }
    int32_t getOwnFile() const { return ownFile; }

protected:
    int32_t id = -1;
    BlockList* blockList = nullptr;
    FrameRange range;
    BlockSequence* saved = nullptr;
    int32_t ownFile = -1;
};

} // namespace FileManagerCommands
