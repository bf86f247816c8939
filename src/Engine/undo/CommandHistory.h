#pragma once
// The undoable changes of one open file, oldest first, with the number of
// those that are done and a bound on how many are kept.
//
// Owned by the shared state of its file and used on the GUI thread only; it
// owns every command handed to it and deletes the dropped, evicted, failed
// and cleared ones. Commands below `position` are done; those from
// `position` on can be redone. Executing a command drops the redo part
// first, so the done commands always form a prefix.
//
// The limit (the option "numUndoSteps", lowered to 5 while loop recording is
// on) is held at 1 or more: a smaller value would evict the very command
// that is being executed and then run it after it was deleted. A lowered
// limit takes effect at the next execute.
//
// Undo and redo outside the valid positions do nothing. A command whose
// first execute fails never enters the history; one that fails on redo is
// deleted with every command after it. Nothing here throws apart from
// allocation failure.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class Command;
class CommandVisitor;

class CommandHistory
{
public:
    explicit CommandHistory(int32_t limit);
    ~CommandHistory();
    CommandHistory(const CommandHistory&) = delete;
    CommandHistory& operator=(const CommandHistory&) = delete;

    // Takes the command over, drops the redo part, appends it, logs it; then
    // runs it unless `alreadyDone` says the change is in effect already (the
    // answer is then false and the command is kept). A failed run takes the
    // command out again and evicts nothing; a kept command evicts the oldest
    // commands beyond the limit. Answers what Command::execute answered. A
    // null command is ignored (false).
    bool execute(std::unique_ptr<Command> command, bool alreadyDone = false);
    bool execute(Command* command, bool alreadyDone = false);
    void undo();
    void redo();
    // Deletes every command from `position` on.
    void dropRedo();
    // Deletes every command; position 0.
    void clear();

    // Resized to the done count; entry i describes the command at
    // position - 1 - i (the next to undo first).
    void undoDescriptions(std::vector<std::string>& out) const;
    // Resized to the redo count; entry i describes the command at
    // position + i (the next to redo first).
    void redoDescriptions(std::vector<std::string>& out) const;

    // From the oldest on, until the visitor answers false.
    void visitAll(CommandVisitor& visitor);
    // The done commands from the newest back, until the visitor answers false.
    void visitDoneNewestFirst(CommandVisitor& visitor);

    // The class name of the command's dynamic type without namespace
    // qualifiers, e.g. "AudioFileDeleteCommand".
    static std::string commandClassName(const Command& command);

    bool canUndo() const { return position > 0; }
    bool canRedo() const { return position < count(); }
    int32_t getPosition() const { return position; }
    int32_t count() const { return static_cast<int32_t>(commands.size()); }
    int32_t getLimit() const { return limit; }
    // Values below 1 are taken as 1.
    void setLimit(int32_t newLimit);
    // The command at the index (0 = oldest), or none.
    Command* at(int32_t index) const;

private:
    std::deque<std::unique_ptr<Command>> commands;
    int32_t position = 0;
    int32_t limit = 1;
};
