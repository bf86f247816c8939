// The translator of user content: reading translation table files, lookups
// and their fallbacks, the record of queried texts, the bounds on what a file
// may hold, and the table files installed with the program.
#include "settings/UserContentTranslator.h"

#include "settings/StringTableQt.h"
#include "settings/SettingsGlobals.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <fstream>
#include <map>
#include <string>

namespace
{
using Table = std::map<std::string, std::string>;

class UserContentTranslatorTest : public ::testing::Test
{
protected:
    // Binary mode keeps CR, LF and NUL bytes exactly as given. The stream closes when the function
    // returns, so the content is complete before the caller loads the path. A second call with the
    // same name overwrites the first file.
    std::string writeFile(const std::string& bytes, const char* name = "TranslationsDE.sv")
    {
        const std::string path = dir.filePath(name).toStdString();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        return path;
    }

    // Binary mode again, so that comparisons see the exact bytes, the mark and line ends included.
    std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    QTemporaryDir dir;
    // One translator serves a whole test, so its table and its record of queries carry over from
    // step to step until the next load.
    UserContentTranslator translator;
};
}

TEST_F(UserContentTranslatorTest, LinesGiveAMappingOnlyWithExactlyTwoFields)
{
    struct Case
    {
        const char* line;
        Table expected;
        // This names the parsing mistake that a mismatch would point to, not the behaviour
        // expected.
        const char* fault;
    };
    // Empty unquoted fields are dropped before counting, so a,,b has two fields, while the quoted
    // empty one in a,"" does count but gives no mapping. The blank in "a" ,"b" makes a third
    // field, so that line gives nothing. Two quoted texts side by side are two fields; a doubled
    // quote is not an escape as in common CSV.
    const Case cases[] = {
        {"\"a, b\",\"c\"", {{"a, b", "c"}}, "a quoted comma splits the field"},
        {"a,b", {{"a", "b"}}, "unquoted fields not read"},
        {"\"a\" ,\"b\"", {}, "the blank after a closing quote is a field of its own"},
        {"single", {}, "a line of one field is taken"},
        {"a,b,c", {}, "a line of three fields is taken"},
        {"a,\"\"", {}, "a quoted empty translation counts as a field"},
        {"a,,b", {{"a", "b"}}, "empty fields between commas are not dropped"},
        {",a,b,", {{"a", "b"}}, "leading and trailing commas make fields"},
        {"a,\"b, c", {{"a", "b, c"}}, "a missing closing quote does not run to the line end"},
        {"\"x\"\"y\"", {{"x", "y"}}, "adjacent quoted fields are merged"},
        {" a , b ", {{" a ", " b "}}, "blanks around the texts are trimmed"},
    };
    for (const Case& c : cases) {
        // Each load replaces the table, so a case sees only its own line although all of them use
        // the same file name.
        ASSERT_TRUE(translator.loadFromFile(writeFile(std::string(c.line) + "\n")));
        EXPECT_EQ(translator.translationTable(), c.expected) << c.line << ": " << c.fault;
    }
}

TEST_F(UserContentTranslatorTest, LineBreaksOfEveryKindAndTheLastLineForATextWins)
{
    // The input mixes CRLF, a lone CR between Alt and Bass, LF, empty lines and a last line
    // without any line end. Standard appears first and last, so Zweite has to replace Erste.
    ASSERT_TRUE(translator.loadFromFile(
        writeFile("\"Standard\",\"Erste\"\r\n\r\nAlto,Alt\rBass,Bass\n\n\"Standard\",\"Zweite\"")));
    const Table expected = {{"Alto", "Alt"}, {"Bass", "Bass"}, {"Standard", "Zweite"}};
    EXPECT_EQ(translator.translationTable(), expected);
    EXPECT_EQ(translator.translate("Standard"), "Zweite");
}

TEST_F(UserContentTranslatorTest, LookupIsByExactBytesAndUnknownTextsComeBack)
{
    ASSERT_TRUE(translator.loadFromFile(writeFile("abc,xyz\n\"Obert\xC3\xB6ne\",ok\n")));
    EXPECT_EQ(translator.translate("abc"), "xyz");
    // A different case or a trailing blank is enough to miss the entry; the text then comes back
    // unchanged.
    EXPECT_EQ(translator.translate("Abc"), "Abc");
    EXPECT_EQ(translator.translate("abc "), "abc ");
    EXPECT_EQ(translator.translate(""), "");
    EXPECT_EQ(translator.translate("Obert\xC3\xB6ne"), "ok");
    // Each text looked up is recorded, the empty one included. Misses are stored with an empty
    // translation and hits with the translation found, so five lookups give five entries.
    const Table queried = {{"", ""}, {"Abc", ""}, {"Obert\xC3\xB6ne", "ok"}, {"abc", "xyz"},
                           {"abc ", ""}};
    EXPECT_EQ(translator.queriedTexts(), queried);
}

TEST_F(UserContentTranslatorTest, UserSettingsAreNeitherTranslatedNorRecorded)
{
    ASSERT_TRUE(translator.loadFromFile(writeFile("Alto,Alt\n")));
    // This lookup puts an entry in the record first, so the comparison below is not between two
    // empty tables.
    EXPECT_EQ(translator.translate("Bass"), "Bass");
    const Table before = translator.queriedTexts();
    {
        // While this object lives, even Alto, which the table holds, comes back as it is, and the
        // unknown Tenor must not appear in the record.
        LoadingUserSettingsScope userSettings;
        EXPECT_EQ(translator.translate("Alto"), "Alto");
        EXPECT_EQ(translator.translate("Tenor"), "Tenor");
    }
    EXPECT_EQ(translator.queriedTexts(), before);
    // Translation resumes once the scope has ended. This lookup is recorded again, so it has to
    // come after the comparison of the records.
    EXPECT_EQ(translator.translate("Alto"), "Alt");
}

TEST_F(UserContentTranslatorTest, LoadingEmptiesTheRecordAndAMissingFileLeavesNothing)
{
    ASSERT_TRUE(translator.loadFromFile(writeFile("Alto,Alt\n")));
    // These two lookups, a hit and a miss, fill the record that the next load must empty.
    translator.translate("Alto");
    translator.translate("Bass");
    ASSERT_TRUE(translator.loadFromFile(writeFile("Bass,Bas\n")));
    EXPECT_TRUE(translator.queriedTexts().empty());
    EXPECT_EQ(translator.translate("Alto"), "Alto"); // the old table is gone

    // The lookup of Alto and the table with Bass are in place at this point, so a failed load has
    // something to clear in both. It does not keep the former table.
    EXPECT_FALSE(translator.loadFromFile(dir.filePath("missing.sv").toStdString()));
    EXPECT_TRUE(translator.translationTable().empty());
    EXPECT_TRUE(translator.queriedTexts().empty());
    // The table loaded before gave Bas here, so getting Bass back shows that the old entry is
    // gone.
    EXPECT_EQ(translator.translate("Bass"), "Bass");

    EXPECT_FALSE(translator.loadFromFile(dir.path().toStdString())); // a folder
    EXPECT_FALSE(translator.loadFromFile(nullptr));
    EXPECT_TRUE(translator.translationTable().empty());
}

TEST_F(UserContentTranslatorTest, ByteOrderMarksAreNotPartOfTheFirstText)
{
    const Table expected = {{"Alto", "Alt"}, {"Soprano", "Sopran"}};
    // If the mark were kept, the first key would be its three bytes followed by Alto, and a lookup
    // of Alto would miss.
    ASSERT_TRUE(translator.loadFromFile(writeFile("\xEF\xBB\xBF" "Alto,Alt\nSoprano,Sopran\n")));
    EXPECT_EQ(translator.translationTable(), expected);

    // The same text in UTF-16 little-endian with its mark.
    std::string utf16 = "\xFF\xFE";
    // Adding a zero byte after each character gives valid UTF-16 only because the text is plain
    // ASCII. The 24 characters become 48 bytes, 50 with the mark.
    for (char c : std::string("Alto,Alt\nSoprano,Sopran\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    ASSERT_TRUE(translator.loadFromFile(writeFile(utf16)));
    EXPECT_EQ(translator.translationTable(), expected);
}

TEST_F(UserContentTranslatorTest, SaveQueriedWritesTheRecordInByteOrder)
{
    ASSERT_TRUE(translator.loadFromFile(writeFile("x,y\n")));
    // The query order z, x, Z differs from the expected file order. By bytes Z (5A) comes before x
    // (78) and z (7A), so upper case comes first.
    translator.translate("z");
    translator.translate("x");
    translator.translate("Z");
    const std::string path = dir.filePath("TranslationsDE.sv.queried.csv").toStdString();
    ASSERT_TRUE(translator.saveQueried(path.c_str()));
    EXPECT_EQ(readFile(path), "\xEF\xBB\xBF\"Z\",\"\"\n\"x\",\"y\"\n\"z\",\"\"\n");

    // Read back as a table it gives the entries that have a translation.
    UserContentTranslator reread;
    // The rows for Z and z have an empty second field and give no mapping on loading, which leaves
    // x alone.
    ASSERT_TRUE(reread.loadFromFile(path));
    EXPECT_EQ(reread.translationTable(), (Table{{"x", "y"}}));

    // A path that cannot be created is reported by the return value, not by an exception.
    EXPECT_FALSE(translator.saveQueried(dir.filePath("no/such/folder/q.csv").toUtf8().constData()));
}

TEST_F(UserContentTranslatorTest, WhatAFileMayHoldIsBounded)
{
    // Too large: refused whole.
    std::string large = "Alto,Alt\n";
    // The file is exactly one byte over the limit, and its first line is valid. An empty table
    // therefore shows that nothing was taken from it.
    large.resize(std::size_t(UserContentTranslator::kMaxTranslationFileBytes) + 1, '\n');
    EXPECT_FALSE(translator.loadFromFile(writeFile(large)));
    EXPECT_TRUE(translator.translationTable().empty());

    // Too many lines: the first kMaxTranslations texts are taken, and later
    // lines still replace the translation of a text already taken.
    std::string many;
    // Ten texts more than allowed are written, yet the load still succeeds: surplus texts are
    // passed over and are not an error.
    for (std::size_t i = 0; i < UserContentTranslator::kMaxTranslations + 10; ++i)
        many += "t" + std::to_string(i) + ",u\n";
    many += "t0,last\n";
    ASSERT_TRUE(translator.loadFromFile(writeFile(many)));
    EXPECT_EQ(translator.translationTable().size(), UserContentTranslator::kMaxTranslations);
    EXPECT_EQ(translator.translate("t0"), "last");
    // Numbering starts at t0, so the text with the number kMaxTranslations is the first one beyond
    // the limit and comes back untranslated.
    const std::string beyond = "t" + std::to_string(UserContentTranslator::kMaxTranslations);
    EXPECT_EQ(translator.translate(beyond), beyond);
}

TEST_F(UserContentTranslatorTest, LoadsAsASettingsObjectThroughTheBase)
{
    // The application hands the translator to its settings-file loader as a
    // LoadableFromXML and calls the std::string form.
    LoadableFromXML& object = translator;
    EXPECT_TRUE(object.loadFromFile(writeFile("Alto,Alt\n")));
    EXPECT_EQ(translator.translate("Alto"), "Alt");
    EXPECT_EQ(object.getRootElementName(), "Element");
    // XML content carries no translations.
    EXPECT_TRUE(object.loadFromString("<Element><Alto>Alt</Alto></Element>"));
    // The XML load reports success but leaves the table read from the file in place.
    EXPECT_EQ(translator.translationTable(), (Table{{"Alto", "Alt"}}));
}

TEST_F(UserContentTranslatorTest, TheStringTableTranslatesThroughItsTranslator)
{
    // Only this object's translator gets a table, so the "Alt" that StringTable::getInstance()
    // returns below shows that the shared instance is this object.
    StringTableQt table;
    EXPECT_EQ(table.translate("Alto"), "Alto");
    ASSERT_TRUE(table.userContentTranslator().loadFromFile(writeFile("Alto,Alt\n")));
    EXPECT_EQ(StringTable::getInstance()->translate("Alto"), "Alt");
    // The load emptied the record after the first lookup, so this entry comes from the lookup
    // through the shared instance.
    EXPECT_EQ(table.userContentTranslator().queriedTexts().count("Alto"), 1u);
}

TEST_F(UserContentTranslatorTest, InstalledTableFilesNameTheBuiltInSchemes)
{
    // The macro has to expand to a string literal, since the slash is joined to it when compiling.
    const QString resources = QStringLiteral(SONVELA_SOURCE_RESOURCES_DIR "/");
    struct Case
    {
        const char* file;
        const char* standard;
        const char* soprano;
        const char* overtones;
    };
    const Case cases[] = {
        {"TranslationsEN.sv", "Standard", "Soprano", "Overtones"},
        {"TranslationsDE.sv", "Standard", "Sopran", "Obert\xC3\xB6ne"},
        {"TranslationsPL.sv", "Standard", "Sopran", "Alikwoty"},
    };
    for (const Case& c : cases) {
        const std::string path = (resources + c.file).toStdString();
        ASSERT_TRUE(translator.loadFromFile(path)) << path;
        // In the English file the expected texts equal the queried ones, so the lookups below
        // would also succeed by fallback. The size check shows that entries were really read.
        EXPECT_GE(translator.translationTable().size(), 6u) << c.file;
        EXPECT_EQ(translator.translate("Standard"), c.standard) << c.file;
        EXPECT_EQ(translator.translate("Soprano"), c.soprano) << c.file;
        EXPECT_EQ(translator.translate("Overtones"), c.overtones) << c.file;
    }
}
