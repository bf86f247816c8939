// Text and data files: byte-exact forms, error texts, replacement through a
// temporary file, bounded number lists.
#include "FileSizeLimit.h"
#include "foundation/IOException.h"
#include "foundation/TextFiles.h"
#include "support/TestFiles.h"
#include "support/TestLocale.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
// The message of the IOException that `write` throws, or "<no exception>".
template <typename Write>
std::string ioErrorOf(Write write)
{
    // Only an IOException is turned into text; another exception type escapes and fails the test.
    // A write that wrongly succeeds gives the placeholder, which differs from the messages the
    // callers expect.
    try {
        write();
    } catch (const IOException& error) {
        return error.what();
    }
    return "<no exception>";
}

// Each test gets its own fixture and so its own empty folder, which QTemporaryDir removes at the
// end. Tests can therefore reuse names such as settings.sv.
class TextFiles : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so no test works on an
    // invalid folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // This only joins the folder and the name and creates nothing, so it also serves for files
    // that must be missing.
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QStringList entries() const
    {
        // Hidden entries are listed too, so that a leftover temporary with a leading dot would
        // still show up.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
};
}

TEST_F(TextFiles, Utf16WriterGivesLittleEndianWithByteOrderMark)
{
    const QString file = path("settings.sv");
    // A, e acute, euro sign, and a character outside the BMP (surrogate pair).
    const QString text = QString::fromUtf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    writeTextFileUtf16(file, text);
    // The length of 12 is given because the zero bytes would otherwise end the array early. The
    // euro sign U+20AC becomes AC 20. U+1F600 less 0x10000 is 0xF600, which splits into D800 + 3D
    // = D83D and DC00 + 200 = DE00, stored as 3D D8 00 DE.
    const QByteArray expected("\xFF\xFE"
                              "A\x00"
                              "\xE9\x00"
                              "\xAC\x20"
                              "\x3D\xD8\x00\xDE",
                              12);
    EXPECT_EQ(expected.toHex(), readFileBytes(file).toHex());

    QString readBack;
    ASSERT_TRUE(readTextFile(file, readBack));
    EXPECT_EQ(text, readBack) << "the mark selects the encoding and is not part of the text";

    // The std::string forms carry UTF-8 into the same bytes.
    writeTextFileUtf16(utf8(file).c_str(), utf8(text));
    EXPECT_EQ(expected, readFileBytes(file));
    writeTextFileUtf16(utf8(file), std::string("A"));
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and A is one.
    EXPECT_EQ(QByteArray("\xFF\xFE" "A\x00", 4), readFileBytes(file));
}

TEST_F(TextFiles, WritersReplaceTheWholeFileAndLeaveNoTemporary)
{
    const QString file = path("settings.sv");
    // The old content is far longer than the new, so a writer that did not cut the file would
    // leave a tail of x after the 2 + 2 * 2 = 6 expected bytes.
    writeFileBytes(file, QByteArray(5000, 'x'));
    writeTextFileUtf16(file, QStringLiteral("ab"));
    EXPECT_EQ(QByteArray("\xFF\xFE" "a\x00" "b\x00", 6), readFileBytes(file));
    writeTextFileUtf8(utf8(file).c_str(), "z");
    EXPECT_EQ(QByteArray("\xEF\xBB\xBFz"), readFileBytes(file));
    EXPECT_EQ(QStringList{QStringLiteral("settings.sv")}, entries());
}

TEST_F(TextFiles, WritersThrowTheirOwnTextsWhenTheFileCannotBeOpened)
{
    // The parent folder does not exist, so neither the target nor a temporary beside it can be
    // created.
    const std::string missingFolder = utf8(path("no-such-folder/file.sv"));
    EXPECT_EQ("ERROR: Could not open file: " + missingFolder + " for writing.",
              ioErrorOf([&] { writeTextFileUtf16(QString::fromStdString(missingFolder), "x"); }));
    EXPECT_EQ("ERROR: Could not open file: " + missingFolder + " for writing.",
              ioErrorOf([&] { writeTextFileUtf8(missingFolder.c_str(), "x"); }));
    EXPECT_EQ("ERROR: Could not open file: " + missingFolder + " for writing.",
              ioErrorOf([&] { writeBinaryFile(missingFolder.c_str(), "x"); }));
    // Here readFileToString throws for a file it cannot open, whereas readTextFile reports a
    // missing file by returning false.
    std::string out;
    EXPECT_EQ("ERROR: Could not open file: " + missingFolder + " for reading.",
              ioErrorOf([&] { readFileToString(missingFolder.c_str(), out); }));
}

TEST_F(TextFiles, FailedWritesKeepTheOldFileAndAreReported)
{
    const QString file = path("settings.sv");
    writeFileBytes(file, "old settings");
    const std::string pathText = utf8(file);
    // This text differs from the "Could not open" one: the failure comes while the data is
    // written, after opening has worked.
    const std::string expected = "ERROR: Could not write file: " + pathText + ".";
    {
        // All three outputs exceed 1024: UTF-16 needs 2 + 2 * 4096 = 8194 bytes, UTF-8 with its
        // mark 4099 and the binary form 4096. The inner block ends the limit's life before the
        // file is checked.
        FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.active());
        EXPECT_EQ(expected, ioErrorOf([&] { writeTextFileUtf16(file, QString(4096, 'x')); }));
        EXPECT_EQ(expected,
                  ioErrorOf([&] { writeTextFileUtf8(pathText.c_str(), std::string(4096, 'x')); }));
        EXPECT_EQ(expected,
                  ioErrorOf([&] { writeBinaryFile(pathText.c_str(), std::string(4096, 'x')); }));
    }
    // The old bytes survive only if a writer leaves the target alone until its new content is
    // complete.
    EXPECT_EQ(QByteArray("old settings"), readFileBytes(file));
    EXPECT_EQ(QStringList{QStringLiteral("settings.sv")}, entries()) << "no temporary is left";
}

TEST_F(TextFiles, Utf8WriterStopsAtNulButBinaryWriterWritesEveryByte)
{
    // The explicit length keeps both NUL bytes in the string; built from the literal alone, it
    // would stop after "ab".
    const std::string data("ab\0cd\0", 6);
    const QString textFile = path("text.txt");
    writeTextFileUtf8(utf8(textFile).c_str(), data);
    EXPECT_EQ(QByteArray("\xEF\xBB\xBF" "ab"), readFileBytes(textFile));

    const QString binaryFile = path("data.bin");
    writeBinaryFile(utf8(binaryFile).c_str(), data);
    EXPECT_EQ(QByteArray(data.data(), 6), readFileBytes(binaryFile)) << "NUL bytes must not cut the data";

    // The old content shows whether the reader replaces the string or appends to it.
    std::string readBack = "stale";
    EXPECT_TRUE(readFileToString(utf8(binaryFile).c_str(), readBack));
    EXPECT_EQ(data, readBack);

    // Writing nothing must still replace the six bytes from before and leave an empty file.
    writeBinaryFile(utf8(binaryFile).c_str(), std::string());
    EXPECT_EQ(QByteArray(), readFileBytes(binaryFile));
}

TEST_F(TextFiles, ReaderDetectsByteOrderMarks)
{
    // Lengths are passed where the bytes contain NUL. The UTF-32 LE mark FF FE 00 00 begins with
    // the UTF-16 LE mark FF FE, so a reader has to rule out the longer one first, or it would take
    // this case for UTF-16 with a NUL character in front.
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // Each holds "Aé" in another encoding.
    const Case cases[] = {
        {"no mark, UTF-8", QByteArray("A\xC3\xA9")},
        {"UTF-8 mark", QByteArray("\xEF\xBB\xBF" "A\xC3\xA9")},
        {"UTF-16 LE", QByteArray("\xFF\xFE" "A\x00\xE9\x00", 6)},
        {"UTF-16 BE", QByteArray("\xFE\xFF\x00" "A\x00\xE9", 6)},
        {"UTF-32 LE", QByteArray("\xFF\xFE\x00\x00" "A\x00\x00\x00\xE9\x00\x00\x00", 12)},
        {"UTF-32 BE", QByteArray("\x00\x00\xFE\xFF\x00\x00\x00" "A\x00\x00\x00\xE9", 12)},
    };
    const QString file = path("in.txt");
    for (const Case& c : cases) {
        writeFileBytes(file, c.bytes);
        QString text;
        EXPECT_TRUE(readTextFile(file, text)) << c.name;
        EXPECT_EQ(QString::fromUtf8("A\xC3\xA9"), text) << c.name;
        std::string asUtf8;
        EXPECT_TRUE(readTextFile(utf8(file).c_str(), asUtf8)) << c.name;
        EXPECT_EQ("A\xC3\xA9", asUtf8) << c.name;
    }

    // The two forms differ on failure: the QString form leaves its output as it was, the
    // std::string form empties it. Callers may depend on either.
    QString untouched = QStringLiteral("keep");
    EXPECT_FALSE(readTextFile(path("missing.txt"), untouched));
    EXPECT_EQ(QStringLiteral("keep"), untouched);
    std::string cleared = "stale";
    EXPECT_FALSE(readTextFile(utf8(path("missing.txt")).c_str(), cleared));
    EXPECT_EQ("", cleared);
}

TEST_F(TextFiles, NumberListReadsCNumbersAndRefusesBadData)
{
    ScopedProcessLocale german(commaDecimalLocaleName());
    ASSERT_TRUE(german.active());

    const QString file = path("numbers.txt");
    // The value already in the list must be gone after the read, because the numbers replace the
    // list and are not added to it.
    std::vector<double> values{42.0};
    // The reader has to skip the mark, the empty line and the line of blanks, and accept CRLF, a
    // blank after 3e2 and a tab before 0.25. That leaves four numbers.
    writeFileBytes(file, "\xEF\xBB\xBF" "1.5\r\n-2\n\n  \n3e2 \r\n\t0.25\n");
    ASSERT_EQ(4, readNumberList(utf8(file).c_str(), values));
    EXPECT_EQ((std::vector<double>{1.5, -2.0, 300.0, 0.25}), values)
        << "the decimal point holds under a comma locale";

    // An empty file is valid and gives 0; -1 is kept for failures.
    writeFileBytes(file, "");
    EXPECT_EQ(0, readNumberList(utf8(file).c_str(), values));
    EXPECT_TRUE(values.empty());

    struct Bad
    {
        const char* why;
        QByteArray bytes;
    };
    // One bad line refuses the whole file: in the first case the 1 has been read before abc, yet
    // the list must end up empty. 1e999 lies beyond the largest double, about 1.8e308.
    const Bad badFiles[] = {
        {"not a number", "1\nabc\n"},
        {"trailing garbage", "1.5x\n"},
        {"comma decimal", "1,5\n"},
        {"beyond double", "1e999\n"},
    };
    for (const Bad& bad : badFiles) {
        writeFileBytes(file, bad.bytes);
        // The list is refilled for each case, since otherwise the check for an empty list would
        // hold without the reader doing anything.
        values = {1.0};
        EXPECT_EQ(-1, readNumberList(utf8(file).c_str(), values)) << bad.why;
        EXPECT_TRUE(values.empty()) << bad.why;
    }

    EXPECT_EQ(-1, readNumberList(utf8(path("missing.txt")).c_str(), values));
    EXPECT_EQ(-1, readNumberList(nullptr, values));

    // The file is one byte over the limit and otherwise valid, a single 1 followed by empty lines,
    // so only its size can cause the refusal.
    QByteArray huge(static_cast<int>(kMaxNumberListFileBytes) + 1, '\n');
    huge[0] = '1';
    writeFileBytes(file, huge);
    EXPECT_EQ(-1, readNumberList(utf8(file).c_str(), values)) << "oversized files are refused";
}

TEST(ReadConsoleLine, StopsAtLineFeedEndOfInputOrEightyCharacters)
{
    const std::string longLine(100, 'x');
    std::string input = "hello\n\r\n" + longLine + "\nlast";
    // The stream reads straight from the string's memory, so input must stay alive and unchanged
    // until fclose.
    std::FILE* stream = fmemopen(&input[0], input.size(), "r");
    ASSERT_NE(nullptr, stream);
    // The function is given no buffer size, so the caller must provide 80 characters plus the
    // closing NUL.
    char buffer[81];

    EXPECT_EQ(5, readConsoleLine(buffer, stream));
    EXPECT_STREQ("hello", buffer);
    EXPECT_EQ(0, readConsoleLine(buffer, stream)) << "a lone carriage return is an empty line";
    EXPECT_STREQ("", buffer);
    // Of the 100 characters, 80 are returned and the line feed stays unread. The next call gives
    // the other 20 and takes the line feed, so "last" follows directly.
    EXPECT_EQ(80, readConsoleLine(buffer, stream));
    EXPECT_EQ(std::string(80, 'x'), buffer);
    EXPECT_EQ(20, readConsoleLine(buffer, stream)) << "the rest of the long line comes next";
    EXPECT_EQ(4, readConsoleLine(buffer, stream));
    EXPECT_STREQ("last", buffer);
    // End of input gives 0, just as an empty line does, so the count alone does not tell them
    // apart.
    EXPECT_EQ(0, readConsoleLine(buffer, stream));
    std::fclose(stream);
}
