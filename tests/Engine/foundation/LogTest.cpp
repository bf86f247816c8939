// The process-wide log: exact bytes of the file, level tags, threshold,
// repeat suppression, echo at the debug threshold, error reports through the
// application object, and many threads writing at once.
#include "foundation/Log.h"
#include "foundation/LogAppBase.h"
#include "foundation/StringTable.h"
#include "support/TestLocale.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Logger::Log;

// Drives the process-wide log through its free functions and its single instance, then reads the
// file back and compares it line by line. The helpers here check and strip the time stamps, so
// tests can compare tag and text alone. Since the log outlives each test, the fixture opens it on
// a file in a temporary folder and closes it again in TearDown. Further tests replace the
// application object with a recording one and write from many threads at once.
const std::string byteOrderMark = "\xEF\xBB\xBF";
// "12/14:26 23:19:50: " is 19 bytes.
constexpr std::size_t stampLength = 19;

std::string readFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    // The returned marker is no valid log content: its first three bytes are not the byte-order
    // mark, so bodiesOf reports a failure instead of an empty log.
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The stamp of the current second, as the log writes it.
std::string stampNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%m/%d:%y %H:%M:%S: ", &local);
    return buffer;
}

// Splits the log text after the byte-order mark into lines, checks that each
// carries a well-formed stamp and returns the lines without it.
std::vector<std::string> bodiesOf(const std::string& content)
{
    // Static, so that the expression is compiled once and not for each file that is read.
    static const std::regex stamp(R"(^\d\d/\d\d:\d\d \d\d:\d\d:\d\d: )");
    std::vector<std::string> bodies;
    // Non-fatal checks are used because the fatal ones contain a plain return and cannot stand in
    // a function that returns a value.
    EXPECT_EQ(byteOrderMark, content.substr(0, 3));
    std::size_t from = 3;
    while (from < content.size()) {
        const std::size_t end = content.find('\n', from);
        EXPECT_NE(std::string::npos, end) << "the last line has no line feed";
        // Without a line feed the length is huge and substr stops at the end of the text, so the
        // unfinished line is still returned before the loop ends.
        const std::string line = content.substr(from, end - from);
        EXPECT_TRUE(std::regex_search(line, stamp)) << "malformed line: " << line;
        // A line shorter than the stamp is kept whole, because substr would throw on a start
        // beyond its end.
        bodies.push_back(line.size() >= stampLength ? line.substr(stampLength) : line);
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    return bodies;
}

// Stands in for the application and records each message with its caption id, so a test can see
// what the user would have been shown.
class RecordingAppBase : public Logger::AppBase
{
public:
    std::string loadString(int) override { return "caption"; }
    void showMessage(const char* text, int captionId) override
    {
        shown.push_back(text);
        captionIds.push_back(captionId);
    }
    std::vector<std::string> shown;
    std::vector<int> captionIds;
};

class NumberedStringTable : public StringTable
{
public:
    // The text carries its id, so 52 comes back as "Text 52" and a mixed-up id would show.
    void getStdString(StringID id, std::string& out) override { out = "Text " + std::to_string(id); }
    void formatStdString(StringID id, std::string& out, ...) override { getStdString(id, out); }
    std::string translate(const std::string& name) override { return name; }
    QString& getText(StringID, QString& out) override { return out; }
    QString getString(StringID) override { return QString(); }
    void retranslate() override {}
};

class LogTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // A test's application object is a local that is already gone here, so the log's pointer to it
    // is cleared. Opening without a path at level zero then lets go of the file before its folder
    // is deleted, and the next test starts with logging off.
    void TearDown() override
    {
        Logger::setAppBase(nullptr);
        Log::getInstance().open(nullptr, Logger::NoLogging, false);
    }

    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

    // Opens a new log file at the level and returns its path.
    std::string openLog(int level, const char* name = "Sonvela.log")
    {
        const std::string file = path(name);
        // The last argument truncates the file, so a reused name starts empty.
        Log::getInstance().open(file.c_str(), level, true);
        return file;
    }

    std::vector<std::string> bodies(const std::string& file) { return bodiesOf(readFile(file)); }

    QTemporaryDir dir;
};

TEST_F(LogTest, OpeningWritesByteOrderMarkAndProgramStarted)
{
    // Stamps have a resolution of one second and the clock may move on during open(), so the line
    // may carry either the stamp from before or the one from after.
    const std::string before = stampNow();
    // Neither folder exists; open() has to create both.
    const std::string file = path("sub/folder/Sonvela.log");
    Log::getInstance().open(file.c_str(), Logger::Message, true);
    const std::string after = stampNow();

    EXPECT_EQ(Logger::Message, Log::getInstance().getThreshold());
    EXPECT_EQ(file, Log::getInstance().getPath());
    const std::string content = readFile(file);
    const std::string tail = "(Message) Program started\n";
    EXPECT_TRUE(content == byteOrderMark + before + tail || content == byteOrderMark + after + tail)
        << content;
}

TEST_F(LogTest, OpeningAtLevelZeroMakesNoFileButSetsTheStartTime)
{
    // Cleared first, so that the bounds below show open() set it anew even though nothing is
    // logged.
    Logger::startTime = 0;
    const std::time_t before = std::time(nullptr);
    const std::string file = path("never/Sonvela.log");
    Log::getInstance().open(file.c_str(), Logger::NoLogging, true);
    Logger::logError("dropped");
    Logger::logf(Logger::Error, "%s", "dropped");
    EXPECT_EQ(0, Log::getInstance().getThreshold());
    // Not even the folder may be created.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("never")));
    EXPECT_GE(Logger::startTime.load(), before);
    EXPECT_LE(Logger::startTime.load(), std::time(nullptr));
}

TEST_F(LogTest, OpeningAtLevelOneWritesOnlyTheMarkAndErrors)
{
    // "Program started" is itself a Message line, so at the Error threshold it is left out and the
    // mark is all that open() writes.
    const std::string file = openLog(Logger::Error);
    Logger::logWarning("warning");
    Logger::logMessage("message");
    Logger::logError("error");
    const std::string content = readFile(file);
    EXPECT_EQ(byteOrderMark, content.substr(0, 3));
    // The tag is padded to ten characters, which lines its text up with that of "(Warning) " and
    // "(Message) ".
    EXPECT_EQ(std::vector<std::string>{"(Error)   error"}, bodiesOf(content));
}

TEST_F(LogTest, AppendingAddsAFurtherMarkAndProgramStarted)
{
    const std::string file = openLog(Logger::Message);
    Logger::logMessage("first run");
    Log::getInstance().open(file.c_str(), Logger::Message, false);
    const std::string content = readFile(file);
    // Searching from index 3 passes over the mark at the start and finds the one added by the
    // second open().
    const std::size_t second = content.find(byteOrderMark, 3);
    ASSERT_NE(std::string::npos, second);
    EXPECT_EQ((std::vector<std::string>{"(Message) Program started", "(Message) first run"}),
              bodiesOf(content.substr(0, second)));
    // Each part begins with its own mark, as bodiesOf requires.
    EXPECT_EQ(std::vector<std::string>{"(Message) Program started"}, bodiesOf(content.substr(second)));

    // Truncating starts from empty.
    Log::getInstance().open(file.c_str(), Logger::Message, true);
    EXPECT_EQ(std::vector<std::string>{"(Message) Program started"}, bodies(file));
}

TEST_F(LogTest, EveryLevelHasItsTag)
{
    // The Debug threshold echoes lines to standard output; capturing keeps them out of the test
    // report.
    testing::internal::CaptureStdout();
    const std::string file = openLog(Logger::Debug);
    // Each text is different, because an equal text following itself would be dropped as a repeat.
    for (int level = 0; level <= 5; ++level)
        Log::getInstance().write(level, ("t" + std::to_string(level)).c_str());
    // Levels outside 0 to 5 are ignored, so neither text appears in the expected list.
    Log::getInstance().write(6, "beyond");
    Log::getInstance().write(-1, "below");
    Logger::logf(Logger::Event, "abc");
    testing::internal::GetCapturedStdout();
    // Event lines have a comma-separated tag with no space after it, unlike the bracketed tags of
    // the other levels.
    EXPECT_EQ((std::vector<std::string>{"(Message) Program started", "(NoLogging) t0", "(Error)   t1",
                                        "(Warning) t2", "(Message) t3", ",Event,t4", "(Debug)   t5",
                                        ",Event,abc"}),
              bodies(file));
    EXPECT_STREQ("", Logger::levelTag(6));
}

TEST_F(LogTest, ThresholdDecidesWhichLevelsAreWritten)
{
    const std::string file = openLog(Logger::Message);
    Logger::logError("e");
    Logger::logWarning("w");
    Logger::logMessage("m");
    // Event is level 4, one above the Message threshold of 3, and is therefore left out.
    Logger::logf(Logger::Event, "%s", "event");
    Logger::logDebug("d");
    Log::getInstance().setThreshold(Logger::Warning);
    Logger::logMessage("m2");
    Logger::logWarning(std::string("w2"));
    // Values out of range are brought to the nearest end: 9 becomes Debug (5) and -3 becomes
    // NoLogging (0).
    Log::getInstance().setThreshold(9);
    EXPECT_EQ(Logger::Debug, Log::getInstance().getThreshold());
    Log::getInstance().setThreshold(-3);
    EXPECT_EQ(Logger::NoLogging, Log::getInstance().getThreshold());
    Logger::logError("after");
    EXPECT_EQ((std::vector<std::string>{"(Message) Program started", "(Error)   e", "(Warning) w",
                                        "(Message) m", "(Warning) w2"}),
              bodies(file));
}

TEST_F(LogTest, RepeatedTextsAreDropped)
{
    const std::string file = openLog(Logger::Message);
    // Only the last accepted text is remembered, so A, A, B, A gives A, B, A.
    Logger::logMessage("A");
    Logger::logMessage("A");
    Logger::logMessage("B");
    Logger::logMessage("A");
    Logger::logError("A"); // only the text counts, not the level
    Logger::logMessage("C");
    Logger::logDebug("D"); // above the threshold: does not become the last text
    Logger::logMessage("C");
    // Whole texts are compared: "AB" after "C" and "A" after "AB" are both new, although one
    // begins with the other.
    Logger::logMessage("AB");
    Logger::logMessage(std::string("A"));
    EXPECT_EQ((std::vector<std::string>{"(Message) Program started", "(Message) A", "(Message) B",
                                        "(Message) A", "(Message) C", "(Message) AB", "(Message) A"}),
              bodies(file));
}

TEST_F(LogTest, EchoToStandardOutputOnlyAtDebugThreshold)
{
    testing::internal::CaptureStdout();
    const std::string file = openLog(Logger::Debug);
    Logger::logMessage("echoed");
    Logger::logMessage("echoed"); // a dropped repeat is not echoed either
    // Ends the capture before the comparisons, so that only the log's own output is in it.
    const std::string echoed = testing::internal::GetCapturedStdout();
    // Every accepted line, byte for byte; the mark goes to the file only.
    EXPECT_EQ(readFile(file).substr(3), echoed);
    EXPECT_EQ((std::vector<std::string>{"(Message) Program started", "(Message) echoed"}), bodies(file));

    // Event is one step below Debug, so the echo has to stop at once without a new open().
    Log::getInstance().setThreshold(Logger::Event);
    testing::internal::CaptureStdout();
    Logger::logMessage("quiet");
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

TEST_F(LogTest, WithoutAFileTheEchoStillWorks)
{
    // A regular file stands where the log's folder should be, so the folder cannot be made and the
    // log file cannot be opened.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::string file = path("blocker/Sonvela.log");
    testing::internal::CaptureStdout();
    Log::getInstance().open(file.c_str(), Logger::Debug, true);
    Logger::logError("still shown");
    const std::string echoed = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, echoed.find("(Message) Program started\n"));
    EXPECT_NE(std::string::npos, echoed.find("(Error)   still shown\n"));
    EXPECT_FALSE(QFileInfo(QString::fromStdString(file)).exists());
}

TEST_F(LogTest, FileErrorAndTextForms)
{
    const std::string file = openLog(Logger::Message);
    Logger::logFileError("Could not open file for writing:", "/x/a b.wav", "Permission denied");
    // A null reason is written as nothing, and the line ends right after "Reason: ".
    Logger::logFileError("No reason:", "/x/c.wav", nullptr);
    Logger::logError(QString::fromUtf8("Grüße – 音"));
    Logger::logMessage(QStringLiteral("qt text"));
    // A null text gives a line with stamp and tag but no text.
    Logger::logError(static_cast<const char*>(nullptr));
    Logger::logMessage("line one\nline two");
    // Checked with find() and not bodiesOf, since the text with a line feed leaves a second line
    // without a stamp, which bodiesOf would report as malformed.
    const std::string content = readFile(file);
    EXPECT_NE(std::string::npos,
              content.find(": (Error)   Could not open file for writing: '/x/a b.wav'  Reason: "
                           "Permission denied\n"));
    EXPECT_NE(std::string::npos, content.find(": (Error)   No reason: '/x/c.wav'  Reason: \n"));
    EXPECT_NE(std::string::npos, content.find(": (Error)   Grüße – 音\n"));
    EXPECT_NE(std::string::npos, content.find(": (Message) qt text\n"));
    EXPECT_NE(std::string::npos, content.find(": (Error)   \n"));
    EXPECT_NE(std::string::npos, content.find(": (Message) line one\nline two\n"));
}

TEST_F(LogTest, FormattedLinesTakeOutsideTextAsArgumentsAndAreCut)
{
    // Under this locale a plain printf would give "2,5"; the log line must still say "2.5".
    ScopedProcessLocale german(commaDecimalLocaleName());
    ASSERT_TRUE(german.active());
    const std::string file = openLog(Logger::Message);
    // Passed as an argument, the percent signs are copied as they are; used as the format they
    // would be read as directives.
    const std::string outside = "100%s %n %d";
    Logger::logf(Logger::Message, "file '%s' at %.1f s", outside.c_str(), 2.5);
    Logger::logErrorf("%d of %d", 3, 4);
    Logger::logf(Logger::Debug, "%s", "above the threshold");
    Logger::logErrorf("%s", std::string(70000, 'x').c_str());
    const std::vector<std::string> lines = bodies(file);
    // Start line, file line, "3 of 4" and the long line; the Debug line is above the threshold.
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ("(Message) file '100%s %n %d' at 2.5 s", lines[1]);
    EXPECT_EQ("(Error)   3 of 4", lines[2]);
    // Of the 70000 characters the first 65534 remain, and the line still ends in a line feed.
    EXPECT_EQ("(Error)   " + std::string(65534, 'x'), lines[3]);
}

TEST_F(LogTest, ErrorReportsGoThroughTheApplicationObject)
{
    NumberedStringTable table;
    const std::string file = openLog(Logger::Message);
    // With no application object, reportError neither shows nor logs, although a string table is
    // present.
    Logger::reportError(StringTable::StringID(52));
    Logger::showErrorMessage("nobody to show it");
    EXPECT_EQ(std::vector<std::string>{"(Message) Program started"}, bodies(file))
        << "without an application object nothing is logged";

    RecordingAppBase app;
    // The log keeps the address of a local, which stays valid until the test ends; TearDown then
    // clears it.
    Logger::setAppBase(&app);
    EXPECT_EQ(&app, Logger::getAppBase());
    Logger::reportError(StringTable::StringID(52));
    Logger::showErrorMessage("direct");
    EXPECT_EQ((std::vector<std::string>{"Text 52", "direct"}), app.shown);
    EXPECT_EQ((std::vector<int>{0, 0}), app.captionIds);
    // showErrorMessage only shows its text, while reportError shows and logs, so "direct" is
    // missing here.
    EXPECT_EQ((std::vector<std::string>{"(Message) Program started", "(Error)   Text 52"}), bodies(file));
}

TEST_F(LogTest, ConcurrentWritersKeepEveryLineWhole)
{
    const std::string file = openLog(Logger::Message);
    constexpr int threadCount = 8;
    constexpr int linesPerThread = 400;
    std::vector<std::thread> writers;
    for (int t = 0; t < threadCount; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < linesPerThread; ++i) {
                // Odd and even lines take the two ways into the log but produce the same wording,
                // so one check at the end covers both.
                if (i % 2)
                    Logger::logMessage("thread " + std::to_string(t) + " line " + std::to_string(i));
                else
                    Logger::logf(Logger::Message, "thread %d line %d", t, i);
            }
        });
    }
    // The threshold is set on another thread while the writers run.
    for (int i = 0; i < 100; ++i)
        Log::getInstance().setThreshold(Logger::Message + (i % 2));
    for (std::thread& writer : writers)
        writer.join();

    const std::vector<std::string> lines = bodies(file);
    // 8 threads with 400 lines each give 3200, plus the start line. All texts differ, so repeat
    // suppression has nothing to drop.
    ASSERT_EQ(1u + threadCount * linesPerThread, lines.size());
    std::set<std::string> seen(lines.begin() + 1, lines.end());
    // Fewer different lines would mean that one was written twice; the loop below then looks for
    // each exact text, which a torn line would not match.
    EXPECT_EQ(static_cast<std::size_t>(threadCount * linesPerThread), seen.size());
    for (int t = 0; t < threadCount; ++t)
        for (int i = 0; i < linesPerThread; ++i)
            ASSERT_EQ(1u, seen.count("(Message) thread " + std::to_string(t) + " line " + std::to_string(i)));
}

TEST_F(LogTest, ConcurrentRepeatsAreNeverWrittenTwiceInARow)
{
    const std::string file = openLog(Logger::Message);
    std::vector<std::thread> writers;
    for (int t = 0; t < 8; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < 300; ++i) {
                // How many lines come out depends on timing: the second "own" text is dropped
                // unless another thread writes between the two calls. The test therefore compares
                // neighbouring lines and not a total.
                Logger::logMessage("same");
                Logger::logMessage("own " + std::to_string(t));
                Logger::logMessage("own " + std::to_string(t));
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    const std::vector<std::string> lines = bodies(file);
    ASSERT_GE(lines.size(), 2u);
    for (std::size_t i = 1; i < lines.size(); ++i)
        ASSERT_NE(lines[i - 1], lines[i]) << "line " << i;

    // One text from many threads at once gives one line.
    const std::string single = openLog(Logger::Message, "single.log");
    // The threads were joined above; destroying one that is still joinable would end the program.
    writers.clear();
    for (int t = 0; t < 8; ++t)
        writers.emplace_back([] {
            // 2400 calls with the same text must leave one line. A check for repeats made apart
            // from the write would let several threads through together.
            for (int i = 0; i < 300; ++i)
                Logger::logError("disk full");
        });
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ((std::vector<std::string>{"(Message) Program started", "(Error)   disk full"}),
              bodies(single));
}

} // namespace
