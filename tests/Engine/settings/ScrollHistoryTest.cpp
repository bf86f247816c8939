// The scroll history: the text export (exact bytes, also under a comma
// locale), its XML form, the bound on ticks read from a file, and a failed
// export that leaves the old file as it was.
#include "settings/ScrollHistory.h"
#include "support/TestLocale.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace
{
// A file that cannot be opened gives the same empty array as an empty one. The texts compared
// below are all non-empty, so a missing file still fails the test.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

TEST(ScrollHistoryTest, TextExportHasHeaderAndSevenDecimalsInAnyLocale)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ScrollHistory history;
    history.addTick(3, 0.25);
    history.addTick(10, 1.5);
    history.addTick(-4, 12345.123456789);

    // Neither "new" nor "folder" exists in the fresh temporary folder, so the export has to create
    // both before it can write.
    const QString path = folder.filePath("new/folder/scroll.csv");
    {
        ScopedProcessLocale comma(commaDecimalLocaleName());
        ASSERT_TRUE(comma.active());
        ASSERT_TRUE(history.writeTextFile(path.toStdString()));
    }
    // Rows keep the order of adding, and the last time is rounded, not cut: 12345.123456789
    // becomes 12345.1234568.
    EXPECT_EQ(readAll(path), QByteArray("pos;time\n3;0.2500000\n10;1.5000000\n-4;12345.1234568\n"));

    history.clear();
    // The shorter export goes over the longer file, so rows left behind or appended would show up
    // after the header.
    ASSERT_TRUE(history.writeTextFile(path.toStdString()));
    EXPECT_EQ(readAll(path), QByteArray("pos;time\n"));
}

TEST(ScrollHistoryTest, FailedExportReportsFalseAndKeepsTheOldFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ScrollHistory history;
    history.addTick(1, 2.0);
    EXPECT_FALSE(history.writeTextFile(folder.path().toStdString())); // a folder
    EXPECT_FALSE(history.writeTextFile(""));

    const QString path = folder.filePath("locked/scroll.csv");
    // The first export must run while the folder is still writable; it leaves the one-row file
    // that the later check expects.
    ASSERT_TRUE(history.writeTextFile(path.toStdString()));
    // On POSIX systems a folder without write permission refuses new, renamed and removed entries,
    // while the permissions of the file inside stay as they were.
    QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    history.addTick(2, 3.0);
    const bool written = history.writeTextFile(path.toStdString());
    // Write permission comes back before the check, since the temporary folder could not otherwise
    // be removed with its contents.
    QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Root may write anyway; whoever cannot must find the old file whole.
    if (!written) {
        EXPECT_EQ(readAll(path), QByteArray("pos;time\n1;2.0000000\n"));
    }
}

TEST(ScrollHistoryTest, XmlRoundTripUnderCommaLocale)
{
    ScrollHistory history;
    history.addTick(3, 0.25);
    history.addTick(-7, 2.0);
    // One third has no finite decimal form, so it is compared with a tolerance of 1e-14 after
    // reading.
    history.addTick(10, 1.0 / 3.0);
    std::string text;
    {
        ScopedProcessLocale comma(commaDecimalLocaleName());
        ASSERT_TRUE(comma.active());
        history.saveToString(text);
        EXPECT_NE(text.find("<Tick pos=\"3\" time=\"0.25\"/>"), std::string::npos) << text;
        EXPECT_NE(text.find("<Tick pos=\"-7\" time=\"2.0\"/>"), std::string::npos) << text;

        ScrollHistory reread;
        // This tick must be gone after loading: a size of 3 instead of 4 shows that reading
        // replaces the list.
        reread.addTick(99, 9.0);
        ASSERT_TRUE(reread.loadFromString(text.c_str()));
        ASSERT_EQ(reread.ticks.size(), 3u);
        EXPECT_EQ(reread.ticks[0].pos, 3);
        EXPECT_DOUBLE_EQ(reread.ticks[0].time, 0.25);
        EXPECT_EQ(reread.ticks[1].pos, -7);
        EXPECT_NEAR(reread.ticks[2].time, 1.0 / 3.0, 1e-14);
    }

    ScrollHistory partial;
    // An absent attribute reads as zero, and an element with another name is skipped even though
    // it has a pos.
    ASSERT_TRUE(partial.loadFromString("<ScrollHistory><Tick/><Other pos=\"5\"/><Tick time=\"1.5\"/></ScrollHistory>"));
    ASSERT_EQ(partial.ticks.size(), 2u);
    EXPECT_EQ(partial.ticks[0].pos, 0);
    EXPECT_EQ(partial.ticks[0].time, 0.0);
    EXPECT_EQ(partial.ticks[1].time, 1.5);
}

TEST(ScrollHistoryTest, TicksReadFromAFileAreBounded)
{
    std::string text = "<ScrollHistory>";
    const std::size_t count = ScrollHistory::kMaxTicks + 10;
    // Each "<Tick/>" takes 7 characters and the two enclosing tags 31 together, so this reserve
    // covers the whole text.
    text.reserve(count * 8 + 40);
    for (std::size_t i = 0; i < count; ++i)
        text += "<Tick/>";
    text += "</ScrollHistory>";
    ScrollHistory history;
    // Too many ticks do not make loading fail; the list just stops at the bound.
    ASSERT_TRUE(history.loadFromString(text.c_str()));
    EXPECT_EQ(history.ticks.size(), ScrollHistory::kMaxTicks);
}
