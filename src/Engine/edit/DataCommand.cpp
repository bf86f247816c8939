/*
 * Ties the life of a command's saved sequence to the command itself: the constructor obtains it
 * and the destructor gives it up.
 */
#include "edit/DataCommand.h"

#include "audio/BlockList.h"
#include "audio/BlockSequence.h"

#include <vector>

namespace FileManagerCommands
{

DataCommand::DataCommand(BlockList& list, int32_t start, int32_t end, int32_t own)
    : blockList(&list), range{start, end}, ownFile(own)
{
    id = list.registerCommand(this, end);
    saved = &list.savedSequence(id);
}

DataCommand::~DataCommand()
{
    if (blockList->closing)
        return;
    // The file numbers are copied out first, because unregistering ends this command's hold on the
    // saved sequence that lists them.
    std::vector<int32_t> files;
    if (ownFile >= 0)
        files.push_back(ownFile);
    for (int32_t f : saved->fileNumbers())
        files.push_back(f);
    saved = nullptr;
    blockList->unregisterCommand(id);
    for (int32_t f : files)
        blockList->trimFile(f);
}

std::string DataCommand::parameterText() const
{
    return description() + " " + range.toString();
}

} // namespace FileManagerCommands
