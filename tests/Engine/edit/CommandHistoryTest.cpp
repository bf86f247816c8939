/*
 * Pins down how CommandHistory owns, runs, undoes, redoes and discards commands. Fake commands
 * write each apply, undo and destruction into a Journal, so comparing one string checks both what
 * happened and in which order. The list helpers and a recording visitor look at the same history
 * from the reading side, and the last test follows its lines into a log file. A Journal has to
 * outlive the commands that refer to it, so the tests declare it ahead of the history.
 */
#include "undo/Command.h"
#include "undo/CommandHistory.h"
#include "undo/CommandVisitor.h"
#include "foundation/Log.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// What the fake commands did, in order: "+name" apply, "-name" undo,
// "~name" destroyed.
struct Journal
{
    std::vector<std::string> events;
    std::string joined() const
    {
        std::string text;
        for (const std::string& event : events)
            text += event + " ";
        return text;
    }
};

namespace FakeCommands
{
class TestCommand : public Command
{
public:
    TestCommand(Journal& journal_, std::string name_) : journal(journal_), name(std::move(name_)) {}
    ~TestCommand() override { journal.events.push_back("~" + name); }
    // Counts the run before testing it, so runs is at least 1 here and the default failOnRun of 0
    // never matches. A failing run returns before Command::execute, which is what leads to apply,
    // and so leaves no "+name" in the journal.
    bool execute() override
    {
        ++runs;
        if (failOnRun == runs)
            return false;
        return Command::execute();
    }
    void apply() override { journal.events.push_back("+" + name); }
    void undo() override { journal.events.push_back("-" + name); }
    std::string description() const override { return name; }

    Journal& journal;
    std::string name;
    int runs = 0;
    int failOnRun = 0; // the run (1 = first) that reports failure
};
} // namespace FakeCommands

using FakeCommands::TestCommand;

// Overrides only apply and undo, so description and parameterText show the base class defaults in
// BaseContract.
class PlainCommand : public Command
{
public:
    void apply() override {}
    void undo() override {}
};

std::vector<std::string> undoList(const CommandHistory& history)
{
    // The leftover entry proves that undoDescriptions replaces the vector's contents: if it
    // appended, "stale" would turn up in the lists the tests compare.
    std::vector<std::string> out{"stale"};
    history.undoDescriptions(out);
    return out;
}

std::vector<std::string> redoList(const CommandHistory& history)
{
    std::vector<std::string> out{"stale"};
    history.redoDescriptions(out);
    return out;
}

using Texts = std::vector<std::string>;

} // namespace

TEST(CommandHistoryTest, UndoRedoOrderAndDescriptions)
{
    Journal journal;
    CommandHistory history(50);
    EXPECT_TRUE(history.execute(std::make_unique<TestCommand>(journal, "a")));
    EXPECT_TRUE(history.execute(std::make_unique<TestCommand>(journal, "b")));
    EXPECT_TRUE(history.execute(std::make_unique<TestCommand>(journal, "c")));
    history.undo();
    // Position counts the commands that are done: three runs less one undo give 2. The undo list
    // starts with the newest done command, the redo list with the one that redo would run next.
    EXPECT_EQ(history.getPosition(), 2);
    EXPECT_EQ(undoList(history), (Texts{"b", "a"}));
    EXPECT_EQ(redoList(history), (Texts{"c"}));
    history.undo();
    history.undo();
    EXPECT_EQ(undoList(history), Texts{});
    EXPECT_EQ(redoList(history), (Texts{"a", "b", "c"}));
    history.redo();
    history.redo();
    EXPECT_EQ(history.getPosition(), 2);
    EXPECT_EQ(journal.joined(), "+a +b +c -c -b -a +a +b ");
}

TEST(CommandHistoryTest, ExecuteDropsTheRedoPartNewestFirst)
{
    Journal journal;
    CommandHistory history(50);
    for (const char* name : {"a", "b", "c"})
        history.execute(std::make_unique<TestCommand>(journal, name));
    history.undo();
    history.undo();
    // Two undos leave only a done. Clearing the journal keeps the earlier runs out of the string,
    // which then shows c and b destroyed from the end before d is applied.
    journal.events.clear();
    history.execute(std::make_unique<TestCommand>(journal, "d"));
    EXPECT_EQ(journal.joined(), "~c ~b +d ");
    EXPECT_EQ(redoList(history), Texts{});
    EXPECT_EQ(undoList(history), (Texts{"d", "a"}));
}

TEST(CommandHistoryTest, LimitEvictsTheOldest)
{
    Journal journal;
    CommandHistory history(3);
    for (const char* name : {"a", "b", "c", "d"})
        history.execute(std::make_unique<TestCommand>(journal, name));
    EXPECT_EQ(history.getPosition(), 3);
    EXPECT_EQ(history.count(), 3);
    // The oldest goes once the new one has run.
    EXPECT_EQ(journal.joined(), "+a +b +c +d ~a ");
    EXPECT_EQ(undoList(history), (Texts{"d", "c", "b"}));

    // A lowered limit takes effect at the next execute.
    history.setLimit(2);
    EXPECT_EQ(history.count(), 3);
    // Running e makes four commands for a limit of 2, so this one call evicts two, b and c.
    history.execute(std::make_unique<TestCommand>(journal, "e"));
    EXPECT_EQ(undoList(history), (Texts{"e", "d"}));
}

TEST(CommandHistoryTest, LimitBelowOneKeepsAndRunsTheNewCommand)
{
    for (int limit : {0, -5}) {
        Journal journal;
        CommandHistory history(limit);
        // A limit below 1 is raised to 1, which leaves room for the command just run: b evicts a
        // and can still be undone.
        EXPECT_EQ(history.getLimit(), 1);
        EXPECT_TRUE(history.execute(std::make_unique<TestCommand>(journal, "a")));
        EXPECT_TRUE(history.execute(std::make_unique<TestCommand>(journal, "b")));
        EXPECT_EQ(journal.joined(), "+a +b ~a ");
        history.undo();
        EXPECT_EQ(journal.joined(), "+a +b ~a -b ");
        history.setLimit(0);
        EXPECT_EQ(history.getLimit(), 1);
    }
}

TEST(CommandHistoryTest, UndoAndRedoOutsideTheValidPositionsDoNothing)
{
    Journal journal;
    CommandHistory history(10);
    // Position 0 of an empty history has nothing to undo or redo. The later redo at 1 and second
    // undo at 0 try the same edges with one command in place.
    history.undo();
    history.redo();
    EXPECT_EQ(history.getPosition(), 0);
    history.execute(std::make_unique<TestCommand>(journal, "a"));
    history.redo();
    EXPECT_EQ(history.getPosition(), 1);
    history.undo();
    history.undo();
    EXPECT_EQ(history.getPosition(), 0);
    EXPECT_EQ(journal.joined(), "+a -a ");
}

TEST(CommandHistoryTest, AlreadyDoneIsKeptButNotRun)
{
    Journal journal;
    CommandHistory history(10);
    // The second argument marks the command as already carried out. execute then returns false
    // although the command is kept, so false alone does not mean it was rejected; the position
    // tells the two cases apart.
    EXPECT_FALSE(history.execute(std::make_unique<TestCommand>(journal, "slider"), true));
    EXPECT_EQ(history.getPosition(), 1);
    EXPECT_EQ(journal.joined(), "");
    history.undo();
    history.redo();
    EXPECT_EQ(journal.joined(), "-slider +slider ");
}

TEST(CommandHistoryTest, FailedFirstRunNeverEntersTheHistory)
{
    Journal journal;
    CommandHistory history(10);
    history.execute(std::make_unique<TestCommand>(journal, "a"));
    auto failing = std::make_unique<TestCommand>(journal, "bad");
    failing->failOnRun = 1;
    EXPECT_FALSE(history.execute(std::move(failing)));
    EXPECT_EQ(history.count(), 1);
    EXPECT_EQ(history.getPosition(), 1);
    EXPECT_EQ(journal.joined(), "+a ~bad ");
}

TEST(CommandHistoryTest, AFailedCommandInAFullHistoryCostsNoStep)
{
    // A cancelled Generate, for one, with the history at its limit.
    Journal journal;
    CommandHistory history(3);
    for (const char* name : {"a", "b", "c"})
        history.execute(std::make_unique<TestCommand>(journal, name));
    auto cancelled = std::make_unique<TestCommand>(journal, "generate");
    cancelled->failOnRun = 1;
    EXPECT_FALSE(history.execute(std::move(cancelled)));
    // Eviction waits for a successful run. If room were made first, a would be lost to a command
    // that never entered the history.
    EXPECT_EQ(history.count(), 3);
    EXPECT_EQ(undoList(history), (Texts{"c", "b", "a"}));
    EXPECT_EQ(journal.joined(), "+a +b +c ~generate ");
}

TEST(CommandHistoryTest, FailedRedoDeletesItAndEverythingAfter)
{
    Journal journal;
    CommandHistory history(10);
    history.execute(std::make_unique<TestCommand>(journal, "a"));
    auto second = std::make_unique<TestCommand>(journal, "b");
    // Run 1 is the execute below and succeeds; run 2 is the redo and fails. Only a is done by
    // then, so the redo drops c and then b, because c was made on top of a step that can no longer
    // be repeated.
    second->failOnRun = 2;
    history.execute(std::move(second));
    history.execute(std::make_unique<TestCommand>(journal, "c"));
    history.undo();
    history.undo();
    journal.events.clear();
    history.redo();
    EXPECT_EQ(history.getPosition(), 1);
    EXPECT_EQ(history.count(), 1);
    EXPECT_EQ(journal.joined(), "~c ~b ");
    EXPECT_EQ(redoList(history), Texts{});
}

TEST(CommandHistoryTest, ClearAndDestructionDeleteEveryCommand)
{
    Journal journal;
    {
        CommandHistory history(10);
        history.execute(std::make_unique<TestCommand>(journal, "a"));
        history.execute(std::make_unique<TestCommand>(journal, "b"));
        history.undo();
        // Here a is done and b undone; clear destroys both parts, newest first.
        history.clear();
        EXPECT_EQ(history.getPosition(), 0);
        EXPECT_EQ(history.count(), 0);
        EXPECT_EQ(journal.joined(), "+a +b -b ~b ~a ");
        history.execute(std::make_unique<TestCommand>(journal, "c"));
    }
    // The inner scope has ended, so this last entry comes from the history's destructor.
    EXPECT_EQ(journal.events.back(), "~c");
    CommandHistory history(10);
    // A null command is refused with false and leaves the history empty.
    EXPECT_FALSE(history.execute(std::unique_ptr<Command>()));
    EXPECT_EQ(history.count(), 0);
}

namespace
{
// Records each visited command and returns false once stopAfter of them have been seen. With 2,
// the first visit gives 1 < 2 and goes on, the second 2 < 2 and stops, so the command that ends
// the walk is recorded too.
class RecordingVisitor : public CommandVisitor
{
public:
    explicit RecordingVisitor(int stopAfter_) : stopAfter(stopAfter_) {}
    bool visit(Command& command) override
    {
        seen.push_back(command.description());
        return static_cast<int>(seen.size()) < stopAfter;
    }
    int stopAfter;
    Texts seen;
};
} // namespace

TEST(CommandHistoryTest, VisitorsWalkInTheirOrderAndStop)
{
    Journal journal;
    CommandHistory history(10);
    for (const char* name : {"a", "b", "c", "d"})
        history.execute(std::make_unique<TestCommand>(journal, name));
    history.undo();

    // d is undone at this point: visitAll still reaches it, while visitDoneNewestFirst starts at
    // c. The bound of 100 is out of reach for four commands.
    RecordingVisitor all(100);
    history.visitAll(all);
    EXPECT_EQ(all.seen, (Texts{"a", "b", "c", "d"}));
    RecordingVisitor done(100);
    history.visitDoneNewestFirst(done);
    EXPECT_EQ(done.seen, (Texts{"c", "b", "a"}));
    RecordingVisitor first(2);
    history.visitDoneNewestFirst(first);
    EXPECT_EQ(first.seen, (Texts{"c", "b"}));
}

TEST(CommandTest, BaseContract)
{
    PlainCommand command;
    EXPECT_TRUE(command.execute());
    EXPECT_EQ(command.description(), "");
    EXPECT_EQ(command.parameterText(), "");
    Journal journal;
    TestCommand named(journal, "Delete");
    // TestCommand overrides description but not parameterText, so the base version must fall back
    // on the description.
    EXPECT_EQ(named.parameterText(), "Delete");
    command.updateMarkerReferences({{-1, 7}}, nullptr);
}

TEST(CommandHistoryTest, ClassNameWithoutQualifiers)
{
    Journal journal;
    TestCommand command(journal, "x");
    EXPECT_EQ(CommandHistory::commandClassName(command), "TestCommand");
    PlainCommand plain;
    EXPECT_EQ(CommandHistory::commandClassName(plain), "PlainCommand");
}

TEST(CommandHistoryTest, LogLines)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = (dir.path() + "/log.txt").toStdString();
    Logger::Log& log = Logger::Log::getInstance();
    log.open(path.c_str(), Logger::Message, true);
    {
        Journal journal;
        CommandHistory history(10);
        history.undo(); // nothing to undo: no line
        history.execute(std::make_unique<TestCommand>(journal, "Delete"));
        history.undo();
        history.redo();
        history.redo(); // at the end: no line
    }
    // Flush before the file is read back. The log comes from getInstance and stays in use after
    // this test, so NoLogging keeps later commands from writing to a file whose folder is about to
    // go.
    log.flush();
    log.setThreshold(Logger::NoLogging);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("(Message) Executing command: TestCommand Delete\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Undoing command: Delete\n"));
    EXPECT_TRUE(text.contains("Redoing command: Delete\n"));
    // Five calls were made on the history, but the undo at the start and the redo at the end had
    // nothing to do, which leaves three lines.
    EXPECT_EQ(text.count("command:"), 3);
}
