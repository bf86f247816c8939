/*
 * Keeps done and undone commands in one deque, split by position: undo moves the split down, redo
 * moves it up, and execute cuts off everything above it before appending. Each step is logged
 * before it runs, so the log shows a command even if its work then fails. The deque owns the
 * commands, so removing an entry deletes it.
 */
#include "undo/CommandHistory.h"

#include "undo/Command.h"
#include "undo/CommandVisitor.h"
#include "foundation/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

CommandHistory::CommandHistory(int32_t limit_)
{
    setLimit(limit_);
}

CommandHistory::~CommandHistory() = default;

void CommandHistory::setLimit(int32_t newLimit)
{
    limit = newLimit < 1 ? 1 : newLimit;
}

Command* CommandHistory::at(int32_t index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return commands[static_cast<std::size_t>(index)].get();
}

// Ownership passes at the call, so the caller must not delete the pointer, whatever the answer.
bool CommandHistory::execute(Command* command, bool alreadyDone)
{
    return execute(std::unique_ptr<Command>(command), alreadyDone);
}

bool CommandHistory::execute(std::unique_ptr<Command> owned, bool alreadyDone)
{
    if (!owned)
        return false;
    dropRedo();
    Command* command = owned.get();
    commands.push_back(std::move(owned));
    // Set before the command runs, so that during its work the history already counts it as done.
    position = count();
    Logger::logf(Logger::Message, "Executing command: %s %s", commandClassName(*command).c_str(),
                 command->parameterText().c_str());
    // With alreadyDone the command is not run and done stays false, yet it is kept; so false alone
    // does not mean that the command was deleted.
    const bool done = !alreadyDone && command->execute();
    if (!alreadyDone && !done) {
        commands.pop_back();
        position = count();
        return false;
    }
    // Only a command that stays evicts: a failed or cancelled one must not
    // cost the oldest step of a full history. limit >= 1, so the command
    // just appended is never among the evicted.
    while (limit < position) {
        // Position falls with each eviction to keep pointing past the last done command: with
        // limit 3 and a fourth command, position goes from 4 to 3 and the oldest is deleted.
        --position;
        commands.pop_front();
    }
    return done;
}

void CommandHistory::undo()
{
    if (position <= 0 || position > count())
        return;
    // Lowered first, because the last done command sits at position - 1; it stays in the deque for
    // redo.
    --position;
    Command& command = *commands[static_cast<std::size_t>(position)];
    Logger::logf(Logger::Message, "Undoing command: %s", command.parameterText().c_str());
    command.undo();
}

void CommandHistory::redo()
{
    if (position < 0 || position >= count())
        return;
    Command& command = *commands[static_cast<std::size_t>(position)];
    Logger::logf(Logger::Message, "Redoing command: %s", command.parameterText().c_str());
    // Position moves only on success. On failure it still points at the failed command, so
    // dropRedo deletes that one and all later ones, whose starting state was never reached.
    if (command.execute())
        ++position;
    else
        dropRedo();
}

void CommandHistory::dropRedo()
{
    // Newest first, so that a command that frees what an older one refers to
    // (temporary files, saved blocks) goes before the older one.
    while (count() > position)
        commands.pop_back();
}

void CommandHistory::clear()
{
    // With position 0 every command counts as redoable, so dropRedo deletes them all, newest
    // first.
    position = 0;
    dropRedo();
}

void CommandHistory::undoDescriptions(std::vector<std::string>& out) const
{
    out.resize(static_cast<std::size_t>(position));
    // With position 3 the entries describe commands 2, 1 and 0.
    for (int32_t i = 0; i < position; ++i)
        out[static_cast<std::size_t>(i)] = commands[static_cast<std::size_t>(position - 1 - i)]->description();
}

void CommandHistory::redoDescriptions(std::vector<std::string>& out) const
{
    const int32_t redoCount = count() - position;
    out.resize(static_cast<std::size_t>(redoCount));
    for (int32_t i = 0; i < redoCount; ++i)
        out[static_cast<std::size_t>(i)] = commands[static_cast<std::size_t>(position + i)]->description();
}

void CommandHistory::visitAll(CommandVisitor& visitor)
{
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (!visitor.visit(*commands[i]))
            return;
}

void CommandHistory::visitDoneNewestFirst(CommandVisitor& visitor)
{
    for (int32_t i = position - 1; i >= 0; --i)
        if (!visitor.visit(*commands[static_cast<std::size_t>(i)]))
            return;
}

// The dynamic type's name is demangled and cut after the last "::" outside angle brackets:
// "a::Box<b::Item>" gives "Box<b::Item>". If demangling fails, the mangled name is used.
std::string CommandHistory::commandClassName(const Command& command)
{
    const char* mangled = typeid(command).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    // The demangler allocates with malloc, so free is the match; it must come after the copy into
    // name.
    std::free(demangled);
    // Cut the qualifiers of the class itself, not those inside template
    // arguments.
    int depth = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            cut = i + 2;
            ++i;
        }
    }
    return name.substr(cut);
}
