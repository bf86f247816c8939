#pragma once
// A walk over the commands of a history (CommandHistory::visitAll and
// visitDoneNewestFirst). The visitor sees each command on the GUI thread and
// must not keep the pointer past the history's next change.
class Command;

class CommandVisitor
{
public:
    virtual ~CommandVisitor() = default;
    // True to go on with the next command, false to stop.
    virtual bool visit(Command& command) = 0;
};
