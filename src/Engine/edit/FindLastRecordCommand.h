#pragma once
// Finds the newest done take of a file: walk the history with
// CommandHistory::visitDoneNewestFirst and a fresh FindLastRecordCommand; the
// walk stops at the first record command. GUI thread; the pointer found is
// valid until the history next changes.
#include "undo/CommandVisitor.h"

namespace FileManagerCommands
{
class AudioFileRecordCommand;

class FindLastRecordCommand : public CommandVisitor
{
public:
    // Stores the command when it is a record command, else none; goes on
    // exactly while nothing was found.
    bool visit(Command& command) override;

    AudioFileRecordCommand* found() const { return recordCommand; }

private:
    AudioFileRecordCommand* recordCommand = nullptr;
};
} // namespace FileManagerCommands
