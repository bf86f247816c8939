/*
 * Tests each visited command with a dynamic_cast and ends the walk at the first match.
 */
#include "edit/FindLastRecordCommand.h"

#include "edit/AudioFileRecordCommand.h"

namespace FileManagerCommands
{
bool FindLastRecordCommand::visit(Command& command)
{
    recordCommand = dynamic_cast<AudioFileRecordCommand*>(&command);
    return recordCommand == nullptr;
}
} // namespace FileManagerCommands
