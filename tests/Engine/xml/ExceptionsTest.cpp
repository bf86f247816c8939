// The exception family of the XML and settings layer: message texts, the
// quoted line of a parse error and the file context.
#include "XmlTestHelpers.h"

#include "foundation/DuplicateNameException.h"
#include "foundation/IOException.h"
#include "foundation/NotFoundException.h"
#include "xml/InvalidXMLException.h"

#include <gtest/gtest.h>

using namespace AdvXMLParser;

namespace
{
ParsingException parseFailure(const std::string& text)
{
    try {
        XmlTest::parse(text);
    } catch (const ParsingException& error) {
        return error;
    }
    ADD_FAILURE() << "parsed: " << text;
    return ParsingException(0, 0, 0, 0);
}
} // namespace

TEST(XmlExceptions, FamilyMessages)
{
    DuplicateNameException duplicate("FileSession", "12");
    EXPECT_STREQ("FileSession with the name '12' already exists.", duplicate.what());
    NotFoundException notFound("FileSession", "7");
    EXPECT_STREQ("FileSession with the name '7' could not be found.", notFound.what());
    EXPECT_EQ("7", notFound.getName());
    IOException io("ERROR: Could not open file: /x for reading.");
    EXPECT_STREQ("ERROR: Could not open file: /x for reading.", io.what());

    try {
        throw IOException("disk");
    } catch (const NMException& error) {
        EXPECT_STREQ("disk", error.what());
    }
    try {
        throw NotFoundException("T", "n");
    } catch (const std::exception& error) {
        EXPECT_STREQ("T with the name 'n' could not be found.", error.what());
    }
}

TEST(XmlExceptions, TemplatesFromAnElement)
{
    Element options("Options");
    EXPECT_STREQ("<Options> is unexpected in this context", InvalidXMLException(options, 0, "").what());
    EXPECT_STREQ("The file you are trying to load was created with a version of the program that is more "
                 "recent than yours.",
                 InvalidXMLException(options, 10, "8").what());
    EXPECT_STREQ("The Options type 'Blue' is unknown", InvalidXMLException(options, 4, "Blue").what());
    EXPECT_STREQ("XML Validation Error: The attribute with the name \"k\" is not defined as a child of <Options>.",
                 InvalidXMLException(&options, 8, "k").what());
    EXPECT_STREQ("<!> is unexpected in this context%s", InvalidXMLException(Element("%s"), 0, "!").what())
        << "the detail goes to the first %s of the result, and only there";
}

TEST(XmlExceptions, ParseErrorQuotesTheLine)
{
    struct Case
    {
        std::string text;
        std::string quotedLine;
        int line;
    };
    const Case cases[] = {
        {"<a>\x01</a>\nsecond", "<a>\x01</a>", 1},
        {"\n<a>\xFF</a>", "", 1},
        {"<a>\r\n  <b>\n</a>", "</a>", 3},
        {"<a>\n<b>\n  <c>&bad;</c>", "  <c>&bad;</c>", 3},
        {"<a>\n<b>", "<b>", 2}, // the text ends on its last line, without a line feed
    };
    for (const Case& c : cases) {
        const ParsingException error = parseFailure(c.text);
        InvalidXMLException exception(error, "/data/UserSettings.sv", c.text);
        const std::string expected = "XML Parsing Error in file '/data/UserSettings.sv' at line " +
                                     std::to_string(c.line) + ", position " + std::to_string(error.column) +
                                     ":\n" + c.quotedLine + "\n" + error.getErrorText();
        EXPECT_EQ(expected, exception.what());
        EXPECT_EQ(0, exception.getLine());
    }
    // A position that does not fit the text quotes nothing rather than reading outside it.
    EXPECT_EQ("", NMException::lineOfText("abc", 10, 0));
    EXPECT_EQ("", NMException::lineOfText("abc", 0, 5));
}

// A broken settings file may be one line of megabytes: the message quotes
// only its first 200 characters, counted in UTF-8 characters.
TEST(XmlExceptions, ALongLineIsQuotedByItsFirst200Characters)
{
    const std::string umlaut = "\xC3\xBC"; // one character, two bytes
    std::string many;
    for (int index = 0; index < 300; ++index)
        many += umlaut;
    const struct
    {
        const char* what;
        std::string line;
        std::string quoted;
    } cases[] = {
        {"exactly 200", std::string(200, 'a'), std::string(200, 'a')},
        {"201", std::string(201, 'a'), std::string(200, 'a') + "..."},
        {"14 MB", "<a b=\"" + std::string(14 << 20, 'x'), "<a b=\"" + std::string(194, 'x') + "..."},
        {"two-byte characters", many, many.substr(0, 400) + "..."},
        {"continuation bytes only", std::string(1000, '\x80'), std::string(800, '\x80') + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.quoted, NMException::lineOfText(c.line + "\nnext", 0, 0));
    }
    // Through the parse error: the whole message stays short.
    const std::string text = "<a b=\"" + std::string(1 << 20, 'x');
    const InvalidXMLException exception(parseFailure(text), "/data/UserSettings.sv", text);
    EXPECT_LT(std::string(exception.what()).size(), 400u);
}

TEST(XmlExceptions, FileContextNamesTheElementLine)
{
    const std::string text = "<?xml version=\"1.0\"?>\n<Settings releaseVersion=\"8\">\n</Settings>";
    auto document = XmlTest::parse(text);
    InvalidXMLException exception(document->getRoot(), 10, "8");
    EXPECT_EQ(2, exception.getLine());
    exception.addFileContext("/p/UserSettings.sv", text);
    EXPECT_STREQ("Error in file '/p/UserSettings.sv' at line 2, position 0:\n"
                 "<Settings releaseVersion=\"8\">\n"
                 "The file you are trying to load was created with a version of the program that is more "
                 "recent than yours.",
                 exception.what());
}
