// The exception family of the XML and settings layer: message texts, the
// quoted line of a parse error and the file context.
#include "XmlTestHelpers.h"

#include "foundation/DuplicateNameException.h"
#include "foundation/IOException.h"
#include "foundation/NotFoundException.h"
#include "settings/StringTableQt.h"
#include "sliders/SliderData.h"
#include "xml/InvalidXMLException.h"
#include "support/InstalledCatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace AdvXMLParser;

namespace
{
// Hands the exception back by value, so that callers can look at its code and position after the
// catch block has ended.
ParsingException parseFailure(const std::string& text)
{
    try {
        XmlTest::parse(text);
    } catch (const ParsingException& error) {
        return error;
    }
    // ADD_FAILURE records the failure and goes on, so a value still has to be returned. The fatal
    // macros cannot be used here, because they return from the function without one.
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

    // Thrown as derived types and caught by reference to a base, the exceptions keep their full
    // message; catching by value would slice them.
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

// The number picks the message template, and the element's name and the string fill its
// placeholders. With code 0 the string goes to the end of the sentence, which is why an empty one
// leaves no trace.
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
    // Filled in one after the other, the name "%2" would itself be taken for the second
    // placeholder and the message would begin with "<!>". Both have to be replaced in one pass.
    EXPECT_STREQ("<%2> is unexpected in this context!", InvalidXMLException(Element("%2"), 0, "!").what())
        << "a name that holds a placeholder stays as it is";
}

TEST(XmlExceptions, ParseErrorQuotesTheLine)
{
    // The column is not in the table: it is taken from the parser's own error, so the cases check
    // the line number, the quoted line and the frame around them.
    struct Case
    {
        std::string text;
        std::string quotedLine;
        int line;
    };
    const Case cases[] = {
        // A control byte is not quoted raw.
        {"<a>\x01</a>\nsecond", "<a>?</a>", 1},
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
        // For a parse error the line number is found in the message; getLine() answers 0.
        EXPECT_EQ(0, exception.getLine());
    }
    // A position that does not fit the text quotes nothing rather than reading outside it.
    EXPECT_EQ("", NMException::lineOfText("abc", 10, 0));
    EXPECT_EQ("", NMException::lineOfText("abc", 0, 5));
}

// A broken settings file may be one line of megabytes, or binary: the
// message quotes only its first 80 characters, counted in UTF-8 characters,
// and shows what is no printable character as "?".
TEST(XmlExceptions, ALongLineIsQuotedByAShortPrintableExcerpt)
{
    const std::string umlaut = "\xC3\xBC"; // one character, two bytes
    // 300 characters in 600 bytes. The excerpt of 80 characters is 160 bytes long; a cut after 80
    // bytes would quote just 40 of them.
    std::string many;
    for (int index = 0; index < 300; ++index)
        many += umlaut;
    // The "14 MB" line starts with six characters, so 74 of its x make up the 80. Bytes that
    // continue no character count as one "?" apiece, or a line made of them would never reach the
    // limit. In the binary line the tab becomes a space, while the other control bytes and the
    // invalid ones become "?".
    const struct
    {
        const char* what;
        std::string line;
        std::string quoted;
    } cases[] = {
        {"exactly 80", std::string(80, 'a'), std::string(80, 'a')},
        {"81", std::string(81, 'a'), std::string(80, 'a') + "..."},
        {"14 MB", "<a b=\"" + std::string(14 << 20, 'x'), "<a b=\"" + std::string(74, 'x') + "..."},
        {"two-byte characters", many, many.substr(0, 160) + "..."},
        {"continuation bytes only", std::string(1000, '\x80'), std::string(80, '?') + "..."},
        {"binary", std::string("<a\x01\x02\x1b[2J\xff\xfe\tb", 12), "<a???[2J?? b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The second line shows that the quote stops at the line feed: a line of exactly 80
        // characters gets neither "next" nor the dots.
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
    // Puts the file, the position and the quoted line in front of the message already there. The
    // text has to be the one the element was parsed from, since its position is looked up in it.
    exception.addFileContext("/p/UserSettings.sv", text);
    EXPECT_STREQ("Error in file '/p/UserSettings.sv' at line 2, position 0:\n"
                 "<Settings releaseVersion=\"8\">\n"
                 "The file you are trying to load was created with a version of the program that is more "
                 "recent than yours.",
                 exception.what());
}

// With the German catalogue installed, shown() is German and what() stays
// English for the log, down to the parser's text inside a file context.
TEST(XmlExceptions, ShownInTheInterfaceLanguageWhileWhatStaysEnglish)
{
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are declared before it and outlive it.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    // A process may have one application object at a time; the test makes its own only when the
    // program running it has none.
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argc, argv);
    // Declared after the application, so the catalogue is taken down before the application is
    // destroyed.
    const InstalledCatalogue german(QStringLiteral("de"));
    ASSERT_TRUE(german.isInstalled());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string markers = folder.filePath("markers.sv").toStdString();
    QFile file(QString::fromStdString(markers));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Well-formed XML with a different root element, so the refusal comes from the slider reader
    // and not from the parser.
    file.write("<?xml version=\"1.0\"?>\n<Markers/>\n");
    // Closing writes out what is buffered; the slider case reads this file by its name later.
    file.close();

    const std::string broken = "<a>\n<b></a>";
    // Positions count from 0: in "<b></a>" the error is at the last ">", which is position 6.
    InvalidXMLException parsed(parseFailure(broken), "/x/a.sv", broken);
    InvalidXMLException inFile(Element("Part"), InvalidXMLException::Unexpected, "");
    inFile.addFileContext("/x/b.sv", "<Root>\n<Part/>\n</Root>");
    struct Case
    {
        const char* what;
        std::function<void()> raise;
        // Null where the message contains the path of the temporary folder, which differs from run
        // to run; a fixed part of it is looked for instead.
        const char* english;
        // Compared with the end of the shown text, which leaves room for a changing path in front.
        const char* german;
    };
    // Some literals are split after a hexadecimal escape, because the escape would take in the
    // digits or letters a to f that follow: "\x9E" and "12" written together would be read as one
    // number.
    const Case cases[] = {
        {"duplicate name", [] { throw DuplicateNameException("FileSession", "12"); },
         "FileSession with the name '12' already exists.", "FileSession mit dem Namen \xE2\x80\x9E" "12\xE2\x80\x9C ist bereits vorhanden."},
        {"missing name", [] { throw NotFoundException("FileSession", "7"); },
         "FileSession with the name '7' could not be found.", "FileSession mit dem Namen \xE2\x80\x9E" "7\xE2\x80\x9C wurde nicht gefunden."},
        {"unreadable file", [] { throw IOException::cannotOpenForReading("/x/c.sv"); },
         "ERROR: Could not open file: /x/c.sv for reading.",
         "FEHLER: Die Datei /x/c.sv konnte nicht zum Lesen ge\xC3\xB6" "ffnet werden."},
        {"unwritable file", [] { throw IOException::cannotOpenForWriting("/x/c.sv"); },
         "ERROR: Could not open file: /x/c.sv for writing.",
         "FEHLER: Die Datei /x/c.sv konnte nicht zum Schreiben ge\xC3\xB6" "ffnet werden."},
        {"newer version", [] { throw InvalidXMLException(Element("Sonvela"), InvalidXMLException::NewerVersion, "8"); },
         "The file you are trying to load was created with a version of the program that is more recent than yours.",
         "Die Datei, die Sie laden m\xC3\xB6" "chten, wurde mit einer neueren Version des Programms erstellt als der, die Sie verwenden."},
        {"attribute not in the schema", [] { throw InvalidXMLException(Element("Options"), 8, "k"); },
         "XML Validation Error: The attribute with the name \"k\" is not defined as a child of <Options>.",
         "XML-Pr\xC3\xBC" "ffehler: Das Attribut mit dem Namen \xE2\x80\x9Ek\xE2\x80\x9C ist f\xC3\xBCr <Options> nicht definiert."},
        {"element not in the schema", [] { throw InvalidXMLException(Element("Options"), 7, "Blue"); },
         "XML Validation Error: The element <Blue> is not defined in the XML schema.",
         "XML-Pr\xC3\xBC" "ffehler: Das Element <Blue> ist im XML-Schema nicht definiert."},
        {"parse error", [&] { throw parsed; },
         "XML Parsing Error in file '/x/a.sv' at line 2, position 6:\n<b></a>\nThe end tag has not the same name as the start tag",
         "XML-Syntaxfehler in der Datei \xE2\x80\x9E/x/a.sv\xE2\x80\x9C in Zeile 2, Position 6:\n<b></a>\n"
         "Das End-Tag hat nicht denselben Namen wie das Start-Tag"},
        {"reader's refusal in a file", [&] { throw inFile; },
         "Error in file '/x/b.sv' at line 0, position 0:\n<Root>\n<Part> is unexpected in this context",
         "Fehler in der Datei \xE2\x80\x9E/x/b.sv\xE2\x80\x9C in Zeile 0, Position 0:\n<Root>\n<Part> ist an dieser Stelle nicht erwartet"},
        {"no slider layout", [&] { SliderData().loadLayoutFile(markers); },
         nullptr, "ist keine Reglerlayout-Datei."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Raised and caught through the common base, as a caller would do that does not know the
        // exact type.
        try {
            c.raise();
            ADD_FAILURE() << "nothing thrown";
        } catch (const NMException& error) {
            if (c.english) {
                EXPECT_EQ(std::string(c.english), error.what());
            }
            EXPECT_EQ(error.getMessage(), error.what());
            EXPECT_TRUE(error.shown().endsWith(QString::fromUtf8(c.german))) << error.shown().toStdString();
            // shownText() gets the exception by reference and must find the translated text there
            // too, not the English what().
            EXPECT_EQ(NMException::shownText(error), error.shown());
            if (!c.english) {
                EXPECT_TRUE(std::string(error.what()).find("is not a slider layout file.") != std::string::npos)
                    << error.what();
            }
        }
    }
    // Any other exception is shown as it says.
    EXPECT_EQ(NMException::shownText(std::runtime_error("Input/output error")), QStringLiteral("Input/output error"));
}
