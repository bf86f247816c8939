// The persistence base: exact saved text and file bytes, the file-version
// rule, error texts with file context, the fallback of tryLoadFromFile, and
// numbers that keep their decimal point under a comma locale.
#include "foundation/IOException.h"
#include "foundation/TextFiles.h"
#include "settings/LoadableFromXML.h"
#include "settings/SettingsGlobals.h"
#include "settings/SettingsLocaleGuard.h"
#include "settings/XMLAttributeReaders.h"
#include "support/TestFiles.h"
#include "support/TestLocale.h"
#include "xml/AdvXMLParser.h"
#include "xml/InvalidXMLException.h"
#include "xml/Parser.h"
#include "xml/ParsingException.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace
{
using AdvXMLParser::Element;

// A record with one field of each kind a settings record holds.
class SampleRecord : public LoadableFromXML
{
public:
    // The tests use 5 as the sign of an untouched record: no sample document contains it, so a
    // count of 5 after a load means that nothing was read.
    int count = 5;
    double ratio = 0.5;
    bool enabled = false;
    std::string label = "default";
    // Equal to the fallback that readFromXML passes for this attribute. A test that wants to see
    // the fallback at work must first set another value.
    int mode = 1;

    // Tells a load that never reached the record apart from one that reached it and changed
    // nothing.
    int readCalls = 0;
    std::string readElementName;
    // What snprintf makes of 2.5 on this thread while the record is read.
    std::string formattedWhileReading;
    // Starts at -1, which no real depth can be, so a record that was never read cannot be mistaken
    // for one read without a guard.
    int guardDepthWhileReading = -1;

    // Notes the surroundings of the call first (element name, guard depth, number format) and then
    // reads the fields, so a test can examine conditions that exist only while a load is running.
    void readFromXML(const Element& element) override
    {
        ++readCalls;
        readElementName = element.getName();
        guardDepthWhileReading = SettingsLocaleGuard::depth();
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
        formattedWhileReading = buffer;
        readXMLAttribute(count, element, "count");
        readXMLAttribute(ratio, element, "ratio");
        readXMLAttribute(enabled, element, "enabled");
        readXMLAttribute(label, element, "label");
        // Accepts 0 to 2 and falls back to 1. A missing attribute also gives 1, unless the
        // user-settings flag is on, in which case the present value stays.
        readXMLEnumAttribute(mode, element, "mode", 0, 2, 1);
    }

    // The order of these calls is the order of the attributes in the saved text. The exact-text
    // tests depend on it, so a new field changes their expected strings.
    void writeToXML(Element& element) const override
    {
        element.getOrAddAttribute("count")->setInt(count);
        element.getOrAddAttribute("ratio")->setDouble(ratio);
        element.getOrAddAttribute("enabled")->setBool(enabled);
        AdvXMLParser::setNodeText(element.getOrAddAttribute("label"), label);
        element.getOrAddAttribute("mode")->setInt(mode);
    }

    std::string getRootElementName() const override { return "Sample"; }
};

// A record that saves another one while it is being read.
class NestingRecord : public LoadableFromXML
{
public:
    // Both depths start at -1 so that a nested save that never ran shows up as a failure and not
    // as a plausible depth.
    int depthInNestedSave = -1;
    int depthAfterNestedSave = -1;

    void readFromXML(const Element&) override
    {
        SampleRecord inner;
        std::string text;
        // Overriding writeToXML is the way to look inside the nested save, because the deeper
        // guard exists only while the writer is running.
        struct Probe : SampleRecord
        {
            // Must point at a living int before the save starts, as the writer stores through it
            // without a check. The const writer may do so because its constness covers the
            // pointer, not the int behind it.
            int* depth;
            void writeToXML(Element& element) const override
            {
                *depth = SettingsLocaleGuard::depth();
                SampleRecord::writeToXML(element);
            }
        } probe;
        probe.depth = &depthInNestedSave;
        probe.saveToString(text);
        depthAfterNestedSave = SettingsLocaleGuard::depth();
    }
};

// A record with nothing but the base's behaviour.
class BareRecord : public LoadableFromXML
{
public:
    // Reads nothing and overrides nothing else, so it shows the base's defaults. Several tests
    // derive from it to replace just the one method they are about.
    void readFromXML(const Element&) override {}
};

const char* const xmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The message of the exception of type E that `call` throws, or a marker.
template <typename E, typename Call>
std::string messageOf(Call call)
{
    // A wrong exception type or no exception comes back as text, so a mismatch appears as an
    // ordinary failed comparison that shows what happened. Classes derived from E land in the
    // first handler too, and their message is returned.
    try {
        call();
    } catch (const E& error) {
        return error.what();
    } catch (...) {
        return "<other exception>";
    }
    return "<no exception>";
}

// Gives each test its own temporary folder, removed afterwards. If it cannot be created, the fatal
// assertion in SetUp keeps the test body from running.
class LoadableFromXMLTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Runs after every test of this fixture, so a guard left behind by a load or save is reported
    // in the test that caused it.
    void TearDown() override { EXPECT_EQ(0, SettingsLocaleGuard::depth()); }

    // Only builds the UTF-8 name inside the temporary folder. The file need not exist, which the
    // tests for missing files rely on.
    std::string path(const char* name) const { return utf8(dir.filePath(name)); }

    QTemporaryDir dir;
};

// --- saving ------------------------------------------------------------------

TEST_F(LoadableFromXMLTest, SaveToStringWritesTheExactText)
{
    SampleRecord record;
    record.count = -60;
    record.ratio = 0.1;
    record.enabled = true;
    record.label = "a<b & \"c\"";

    // The old text must be replaced, not appended to; the comparison covers the whole string.
    std::string out = "former content";
    record.saveToString(out, true);
    EXPECT_EQ(std::string(xmlDeclaration)
                  + "<Sample count=\"-60\" ratio=\"0.1\" enabled=\"true\" label=\"a&lt;b &amp; "
                    "&quot;c&quot;\" mode=\"1\" releaseVersion=\"7\"/>",
              out);

    // With a ratio of 2 the text must read "2.0", so a whole number keeps its decimal. This call
    // also passes false for the version and names both the root and the object, whose name comes
    // before the record's own attributes.
    record.ratio = 2;
    record.saveToString(out, false, "Sonvela", "Standard");
    EXPECT_EQ(std::string(xmlDeclaration)
                  + "<Sonvela>\n"
                    "  <Sample name=\"Standard\" count=\"-60\" ratio=\"2.0\" enabled=\"true\" "
                    "label=\"a&lt;b &amp; &quot;c&quot;\" mode=\"1\"/>\n"
                    "</Sonvela>",
              out);

    // The version goes on the root, not on the object's element.
    record.saveToString(out, true, "Sonvela");
    EXPECT_NE(std::string::npos, out.find("<Sonvela releaseVersion=\"7\">\n  <Sample count"));
}

TEST_F(LoadableFromXMLTest, BaseDefaults)
{
    BareRecord bare;
    EXPECT_TRUE(bare.canSave());
    EXPECT_EQ("Element", bare.getRootElementName());
    EXPECT_EQ("", bare.getValueSummary());
    std::string out;
    // With no writer of its own, the record yields an element that carries just the version.
    bare.saveToString(out, true);
    EXPECT_EQ(std::string(xmlDeclaration) + "<Element releaseVersion=\"7\"/>", out);
}

TEST_F(LoadableFromXMLTest, SaveToStringLeavesTheTextAloneWhenTheWriterThrows)
{
    // Fails in the middle of saving. The caller's string may therefore be assigned only once the
    // writer has finished, and the guard has to be released during unwinding.
    struct ThrowingRecord : BareRecord
    {
        void writeToXML(Element&) const override { throw IOException("writer failed"); }
    } record;
    std::string out = "kept";
    EXPECT_THROW(record.saveToString(out, true), IOException);
    EXPECT_EQ("kept", out);
    EXPECT_EQ(0, SettingsLocaleGuard::depth());
}

TEST_F(LoadableFromXMLTest, SaveToFileWritesUtf16WithByteOrderMarkAndCreatesTheFolder)
{
    SampleRecord record;
    // Goes beyond Latin-1 on purpose: the last character is U+97F3, so its two bytes differ and a
    // swapped byte order would be seen.
    record.label = "Grüße – 音";
    // None of the three folders exists yet; saving has to create the whole chain.
    const std::string file = path("new/sub/folder/Sample.sv");
    record.saveToFile(file.c_str());

    std::string expectedText;
    record.saveToString(expectedText, true);
    const QString expected = QString::fromStdString(expectedText);
    // FF FE is the byte order mark of little-endian UTF-16. The expected bytes are built by hand
    // so that the check does not rely on the encoder it is testing.
    QByteArray expectedBytes("\xFF\xFE", 2);
    for (const QChar c : expected) {
        // The low byte goes first: U+97F3 becomes F3 97.
        expectedBytes += char(c.unicode() & 0xFF);
        expectedBytes += char(c.unicode() >> 8);
    }
    EXPECT_EQ(expectedBytes, readFileBytes(QString::fromStdString(file)));
    EXPECT_NE(std::string::npos, expectedText.find("releaseVersion=\"7\""));

    SampleRecord loaded;
    // Neither the default nor the saved label, so equality afterwards can only come from the file.
    loaded.label = "other";
    EXPECT_TRUE(loaded.loadFromFile(file));
    EXPECT_EQ(record.label, loaded.label);
    EXPECT_EQ(record.ratio, loaded.ratio);
    // Loading leaves the version of the file just read in this global, here the 7 that saveToFile
    // wrote.
    EXPECT_EQ(7, currentFileVersion);
}

TEST_F(LoadableFromXMLTest, SaveToFileThatCannotBeOpenedThrowsAndKeepsNothingHalfWritten)
{
    // A plain file stands where the path needs a folder, so neither the folder nor the file can be
    // created. This fails for any user, unlike a test that relies on access rights.
    writeFileBytes(dir.filePath("plain"), "not a folder");
    const std::string file = path("plain/Sample.sv");
    SampleRecord record;
    EXPECT_EQ("ERROR: Could not open file: " + file + " for writing.",
              messageOf<IOException>([&] { record.saveToFile(file.c_str()); }));
    EXPECT_EQ(QByteArray("not a folder"), readFileBytes(dir.filePath("plain")));

    // Replacing a file goes through a temporary: no stray files remain.
    const std::string target = path("Sample.sv");
    writeFileBytes(QString::fromStdString(target), "old");
    record.saveToFile(target.c_str());
    // The list must match exactly, so a leftover temporary file would fail it. The sort is
    // case-sensitive, which puts the capital S before "plain".
    EXPECT_EQ(QStringList({"Sample.sv", "plain"}),
              QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name));
}

// --- loading from text --------------------------------------------------------

TEST_F(LoadableFromXMLTest, LoadFromStringReadsTheRootOrTheNamedChild)
{
    // Each element has a different count, so the number alone tells which one was read. The two
    // Sample children show that the first one wins.
    const char* const text = "<Sonvela count=\"1\"><Other count=\"2\"/><Sample count=\"3\"/>"
                             "<Sample count=\"4\"/></Sonvela>";
    SampleRecord root;
    EXPECT_TRUE(root.loadFromString(text));
    EXPECT_EQ("Sonvela", root.readElementName);
    EXPECT_EQ(1, root.count);

    SampleRecord child;
    EXPECT_TRUE(child.loadFromString(text, "Sample"));
    EXPECT_EQ(3, child.count);
    EXPECT_EQ(1, child.readCalls);

    // A missing child is no error: the result is still true because the text was parsed, but the
    // record is never called. True therefore does not promise that any field was set.
    SampleRecord absent;
    EXPECT_TRUE(absent.loadFromString(text, "Missing"));
    EXPECT_EQ(0, absent.readCalls);
    EXPECT_EQ(5, absent.count);

    // Only `length` bytes are parsed.
    const std::string withTrailer = "<Sample count=\"9\"/>trailing garbage";
    SampleRecord cut;
    // 19 is the exact length of the Sample element; one more byte would bring the trailer into the
    // parse. The null name selects the root.
    EXPECT_TRUE(cut.loadFromString(withTrailer.c_str(), nullptr, 19));
    EXPECT_EQ(9, cut.count);
}

TEST_F(LoadableFromXMLTest, EmptyTextReadsNothing)
{
    SampleRecord record;
    // Empty and null texts return false without an exception, in contrast to text that is present
    // but malformed.
    EXPECT_FALSE(record.loadFromString(""));
    EXPECT_FALSE(record.loadFromString(nullptr));
    EXPECT_EQ(0, record.readCalls);
    EXPECT_EQ(5, record.count);
}

TEST_F(LoadableFromXMLTest, FileVersionRule)
{
    struct Case
    {
        const char* text;
        int expectedVersion;
        bool refused;
    };
    // A missing or empty version counts as the current 7, and lower ones pass. 8 is refused, and
    // 99999999999, too large for an int, ends up as 2147483647 and is refused as well instead of
    // wrapping to a small number.
    const Case cases[] = {
        {"<Sample count=\"3\"/>", 7, false},
        {"<Sample releaseVersion=\"7\" count=\"3\"/>", 7, false},
        {"<Sample releaseVersion=\"\" count=\"3\"/>", 7, false},
        {"<Sample releaseVersion=\"3\" count=\"3\"/>", 3, false}, // older files are read
        {"<Sample releaseVersion=\"8\" count=\"3\"/>", 8, true},
        {"<Sample releaseVersion=\"99999999999\" count=\"3\"/>", 2147483647, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No case expects 2, so finding the expected number afterwards proves that this load set
        // it.
        currentFileVersion = 2;
        SampleRecord record;
        if (c.refused) {
            // Text has no file name, so the message is the bare template without line or position.
            EXPECT_EQ(InvalidXMLException::templateText(InvalidXMLException::NewerVersion),
                      messageOf<InvalidXMLException>([&] { record.loadFromString(c.text); }));
            // The version is checked before the record is called, so a refused document cannot
            // leave it half filled.
            EXPECT_EQ(0, record.readCalls);
        } else {
            EXPECT_TRUE(record.loadFromString(c.text));
            EXPECT_EQ(3, record.count);
        }
        // Checked for refused loads too: the global then holds the version that was refused.
        EXPECT_EQ(c.expectedVersion, currentFileVersion);
        EXPECT_EQ(0, SettingsLocaleGuard::depth());
    }
}

TEST_F(LoadableFromXMLTest, ParseErrorOfTextPassesUnchanged)
{
    SampleRecord record;
    // A try block instead of EXPECT_THROW, because the error's code and line are examined as well.
    // FAIL covers the case where nothing is thrown.
    try {
        record.loadFromString("<Sample>\n  <Child></Wrong>\n</Sample>");
        FAIL() << "no exception";
    } catch (const AdvXMLParser::ParsingException& error) {
        EXPECT_EQ(AdvXMLParser::ParsingException::EndTagMismatch, error.code);
        // Lines count from 1, and the wrong end tag stands after the first line break.
        EXPECT_EQ(2, error.line);
    }
    EXPECT_EQ(0, record.readCalls);
    EXPECT_EQ(0, SettingsLocaleGuard::depth());
}

TEST_F(LoadableFromXMLTest, TryLoadFromStringAndReadReleaseVersion)
{
    SampleRecord record;
    EXPECT_TRUE(tryLoadFromString(record, "<Sample count=\"8\"/>"));
    EXPECT_EQ(8, record.count);
    // What loadFromString reports by throwing, a missing end tag here and a newer version below,
    // becomes a plain false. The empty text is false in both forms.
    EXPECT_FALSE(tryLoadFromString(record, "<Sample count=\"9\">"));
    EXPECT_FALSE(tryLoadFromString(record, std::string("<Sample releaseVersion=\"8\"/>")));
    EXPECT_FALSE(tryLoadFromString(record, ""));

    AdvXMLParser::Parser parser;
    const struct
    {
        const char* text;
        // Unlike the rule for loading, which takes a missing or empty version as 7,
        // readReleaseVersion reports 0, so a caller can see that none was given.
        int version;
    } cases[] = {{"<a releaseVersion=\"6\"/>", 6}, {"<a releaseVersion=\"\"/>", 0}, {"<a/>", 0}};
    for (const auto& c : cases) {
        std::unique_ptr<AdvXMLParser::Document> document(
            parser.parse(c.text, static_cast<int>(std::strlen(c.text))));
        EXPECT_EQ(c.version, readReleaseVersion(*document)) << c.text;
    }
}

// --- locale --------------------------------------------------------------------

TEST_F(LoadableFromXMLTest, NestedSaveInsideALoadSwitchesOnce)
{
    // Guards count their nesting: the load raises the depth to 1, the save inside it to 2, and the
    // end of the save brings it back to 1. If the inner save released everything, the rest of the
    // load would run under the user's locale.
    NestingRecord record;
    EXPECT_TRUE(record.loadFromString("<Element/>"));
    EXPECT_EQ(2, record.depthInNestedSave);
    EXPECT_EQ(1, record.depthAfterNestedSave);
    EXPECT_EQ(0, SettingsLocaleGuard::depth());
}

TEST_F(LoadableFromXMLTest, DoubleRoundTripUnderCommaLocale)
{
    ScopedProcessLocale german(commaDecimalLocaleName());
    // Fatal, because without the comma locale the remaining checks would pass and prove nothing.
    // The probe below then confirms that numbers really are printed with a comma.
    ASSERT_TRUE(german.active()) << commaDecimalLocaleName() << " is not installed";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    ASSERT_EQ(std::string("2,5"), buffer) << "the locale does not use a decimal comma";

    SampleRecord record;
    // Exact in binary, so the comparison after the round trip can ask for equality.
    record.ratio = 1234.5;
    const std::string file = path("Comma.sv");
    record.saveToFile(file.c_str());
    std::string text;
    // Reads the file back as text, since its bytes are UTF-16 and could not be searched directly.
    ASSERT_TRUE(readTextFile(file.c_str(), text));
    EXPECT_NE(std::string::npos, text.find("ratio=\"1234.5\"")) << text;

    SampleRecord loaded;
    EXPECT_TRUE(loaded.loadFromFile(file));
    EXPECT_EQ(1234.5, loaded.ratio);
    // While reading, the thread formats with a point; afterwards the user's
    // locale is back.
    EXPECT_EQ("2.5", loaded.formattedWhileReading);
    EXPECT_EQ(1, loaded.guardDepthWhileReading);
    // The same probe as at the start: "2,5" shows that the thread's own locale returned once
    // saving and loading were over.
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    EXPECT_EQ(std::string("2,5"), buffer);
}

TEST_F(LoadableFromXMLTest, GuardIsRestoredAfterAnException)
{
    ScopedProcessLocale german(commaDecimalLocaleName());
    ASSERT_TRUE(german.active());
    SampleRecord record;
    // A version of 8 makes the load throw, so this checks the way out through unwinding and not
    // the normal return.
    EXPECT_THROW(record.loadFromString("<Sample releaseVersion=\"8\"/>"), InvalidXMLException);
    EXPECT_EQ(0, SettingsLocaleGuard::depth());
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    EXPECT_EQ(std::string("2,5"), buffer);
}

// --- loading from files ------------------------------------------------------------

TEST_F(LoadableFromXMLTest, MissingOrUnreadableFileThrowsIOException)
{
    SampleRecord record;
    const std::string missing = path("missing.sv");
    EXPECT_EQ("ERROR: Could not open file: " + missing + " for reading.",
              messageOf<IOException>([&] { record.loadFromFile(missing.c_str()); }));
    // A folder exists but cannot be read as a file; it must give the same message as a missing
    // path.
    const std::string folder = utf8(dir.path());
    EXPECT_EQ("ERROR: Could not open file: " + folder + " for reading.",
              messageOf<IOException>([&] { record.loadFromFile(folder); }));
    EXPECT_EQ(0, record.readCalls);
}

TEST_F(LoadableFromXMLTest, EmptyFileLoadsNothing)
{
    writeFileBytes(dir.filePath("empty.sv"), QByteArray());
    SampleRecord record;
    // An existing file without content is not an error: loadFromFile returns false where a missing
    // file would throw.
    EXPECT_FALSE(record.loadFromFile(path("empty.sv")));
    EXPECT_FALSE(record.tryLoadFromFile(path("empty.sv").c_str()));
    EXPECT_EQ(0, record.readCalls);
}

TEST_F(LoadableFromXMLTest, ParseErrorInFileNamesFileLineAndText)
{
    // The faulty tag is on the third line, after the declaration and the opening tag. Sixteen
    // characters precede its closing bracket: two spaces, seven for the start tag and seven of the
    // end tag, hence position 16.
    const QByteArray content = "<?xml version=\"1.0\"?>\n<Sample count=\"3\">\n  <Child></Wrong>\n"
                               "</Sample>\n";
    writeFileBytes(dir.filePath("broken.sv"), content);
    const std::string file = path("broken.sv");
    SampleRecord record;
    EXPECT_EQ("XML Parsing Error in file '" + file + "' at line 3, position 16:\n"
                  "  <Child></Wrong>\n"
                  "The end tag has not the same name as the start tag",
              messageOf<InvalidXMLException>([&] { record.loadFromFile(file.c_str()); }));
    // A failed load never touches the file.
    EXPECT_EQ(content, readFileBytes(dir.filePath("broken.sv")));
}

TEST_F(LoadableFromXMLTest, NewerVersionInFileGetsFileContext)
{
    const QByteArray content = "<?xml version=\"1.0\"?>\n\n  <Sample releaseVersion=\"8\">\n</Sample>\n";
    writeFileBytes(dir.filePath("newer.sv"), content);
    const std::string file = path("newer.sv");
    SampleRecord record;
    EXPECT_EQ("Error in file '" + file + "' at line 3, position 2:\n"
                  "  <Sample releaseVersion=\"8\">\n"
                  "The file you are trying to load was created with a version of the program that "
                  "is more recent than yours.",
              messageOf<InvalidXMLException>([&] { record.loadFromFile(file.c_str()); }));
    EXPECT_EQ(content, readFileBytes(dir.filePath("newer.sv")));
}

TEST_F(LoadableFromXMLTest, ReaderRejectionGetsFileContextOtherErrorsPassUnchanged)
{
    struct RejectingRecord : BareRecord
    {
        void readFromXML(const Element& element) override
        {
            throw InvalidXMLException(element, InvalidXMLException::Unexpected, " here");
        }
    } rejecting;
    writeFileBytes(dir.filePath("r.sv"), "<Root>\n <Part/>\n</Root>");
    const std::string file = path("r.sv");
    EXPECT_EQ("Error in file '" + file + "' at line 2, position 1:\n <Part/>\n<Part> is unexpected in this context here",
              messageOf<InvalidXMLException>([&] { rejecting.loadFromFile(file.c_str(), "Part"); }));

    // Throws a general exception instead of an XML one. Such an error has no place in the
    // document, so it must arrive with its message unaltered.
    struct FailingRecord : BareRecord
    {
        void readFromXML(const Element&) override { throw NMException("plain failure"); }
    } failing;
    EXPECT_EQ("plain failure", messageOf<NMException>([&] { failing.loadFromFile(file.c_str()); }));
}

TEST_F(LoadableFromXMLTest, StdStringFormReachesAnOverriddenCStringForm)
{
    // Overriding the C-string form hides the base's other overloads, so the using declaration is
    // needed for the std::string call to compile. The override opens no file, which is why a
    // made-up name can succeed.
    struct CountingRecord : BareRecord
    {
        using LoadableFromXML::loadFromFile;
        int calls = 0;
        bool loadFromFile(const char*, const char*) override
        {
            ++calls;
            return true;
        }
    } record;
    EXPECT_TRUE(record.loadFromFile(std::string("anything")));
    EXPECT_TRUE(record.tryLoadFromFile("anything"));
    EXPECT_EQ(2, record.calls);
}

TEST_F(LoadableFromXMLTest, TryLoadFromFileFallsBackOnlyForMissingFiles)
{
    // Counts 1, 2 and 3 identify the file that was loaded, and 5 again means none. The third file
    // lacks its end tag.
    writeFileBytes(dir.filePath("first.sv"), "<Sample count=\"1\"/>");
    writeFileBytes(dir.filePath("fallback.sv"), "<Sample count=\"2\"/>");
    writeFileBytes(dir.filePath("broken.sv"), "<Sample count=\"3\">");
    const std::string first = path("first.sv"), fallback = path("fallback.sv"),
                      broken = path("broken.sv"), missing = path("missing.sv");

    const std::string cannotOpenMissing = "ERROR: Could not open file: " + missing + " for reading.\n";
    const std::string parseErrorOfBroken = "XML Parsing Error in file '" + broken + "' at line 1";
    struct Case
    {
        std::string path;
        const char* fallback;
        bool result;
        int count;
        std::string printedStart; // empty: nothing printed
    };
    // The fallback pointers refer to the strings declared above, which must stay alive and
    // unchanged while the table is in use. Note the quiet case: a missing file without a fallback
    // prints nothing, but a fallback that is missing too is reported under its own name.
    const Case cases[] = {
        {first, fallback.c_str(), true, 1, ""}, // the first file wins
        {first, nullptr, true, 1, ""},
        {missing, fallback.c_str(), true, 2, ""},
        {missing, nullptr, false, 5, ""},
        {missing, missing.c_str(), false, 5, cannotOpenMissing},
        {broken, fallback.c_str(), false, 5, parseErrorOfBroken}, // broken: no fallback
        {missing, broken.c_str(), false, 5, parseErrorOfBroken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " / " + (c.fallback ? c.fallback : "none"));
        SampleRecord record;
        // Errors go to standard output. GoogleTest allows one capture at a time, so it is ended in
        // the same round before the next case starts.
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.result, record.tryLoadFromFile(c.path.c_str(), c.fallback));
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.count, record.count);
        if (c.printedStart.empty()) {
            EXPECT_EQ("", printed);
        } else {
            // Only the start is compared, which leaves the position and the parser's text out of
            // this test; the exact wording is checked elsewhere in this fixture.
            EXPECT_EQ(c.printedStart, printed.substr(0, c.printedStart.size()));
            EXPECT_EQ('\n', printed.back());
        }
    }
}

// --- flags ----------------------------------------------------------------------------

TEST_F(LoadableFromXMLTest, LoadingUserSettingsScopeClearsOnEveryWayOut)
{
    // The flag is global, so a value left on by an earlier test would make the checks below
    // meaningless.
    ASSERT_FALSE(loadingUserSettings);
    {
        LoadingUserSettingsScope scope;
        EXPECT_TRUE(loadingUserSettings);
    }
    EXPECT_FALSE(loadingUserSettings);
    try {
        // Declared inside the try block so that unwinding destroys it before the handler runs. The
        // newer version is simply a dependable way to make the load throw.
        LoadingUserSettingsScope scope;
        SampleRecord record;
        record.loadFromString("<Sample releaseVersion=\"8\"/>");
    } catch (const InvalidXMLException&) {
    }
    EXPECT_FALSE(loadingUserSettings);
}

TEST_F(LoadableFromXMLTest, UserSettingsKeepEnumeratedValuesTheFileLacks)
{
    SampleRecord record;
    // Must differ from the fallback of 1, or keeping the value and resetting it would look the
    // same.
    record.mode = 2;
    EXPECT_TRUE(record.loadFromString("<Sample/>"));
    EXPECT_EQ(1, record.mode); // the default comes back
    // Set again because the first load has just put the mode back to 1.
    record.mode = 2;
    {
        // Limited to this block so that the flag is off again when the test ends.
        LoadingUserSettingsScope scope;
        EXPECT_TRUE(record.loadFromString("<Sample/>"));
    }
    EXPECT_EQ(2, record.mode);
}

} // namespace
