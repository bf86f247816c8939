// Profiles: the part registry, the header, collecting and applying part by
// part in name order, refused files that leave the profile as it was, the
// element-tree copy and copying by dotted path, and the file round trip.
#include "foundation/NullStringTable.h"
#include "foundation/TextFiles.h"
#include "settings/Profile.h"
#include "settings/SettingsGlobals.h"
#include "settings/SettingsLocaleGuard.h"
#include "settings/StringSaver.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"
#include "xml/InvalidXMLException.h"
#include "xml/ParsingException.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using AdvXMLParser::Element;

// A part with one number, which records how it was read.
class CountingPart : public LoadableFromXML
{
public:
    // The value starts at 0 unless a test sets it, so a 5 seen later in
    // ReadHeaderOfDocumentWithoutNameAddsEmptyNameAndCanApplyParts can come from nothing but the
    // document.
    explicit CountingPart(std::string elementName, int value = 0)
        : elementName(std::move(elementName))
        , value(value)
    {
    }

    void readFromXML(const Element& element) override
    {
        // Counting the calls tells a part that was not read from one that was read and ended up
        // with the value it already had.
        ++readCalls;
        // The null element is a real object that a reference can bind to, so it is recognised by
        // its address through isNull, not by a comparison with nullptr.
        readFromNull = AdvXMLParser::isNull(&element);
        // The depth is taken during the call because the guard is gone again once the profile has
        // finished applying its parts.
        guardDepth = SettingsLocaleGuard::depth();
        readXMLAttribute(value, element, "value");
    }
    void writeToXML(Element& element) const override
    {
        // The throw comes before the element is touched, so any trace of a failed write found in
        // the profile would come from the profile's own handling.
        if (throwOnWrite)
            throw std::runtime_error("write failed");
        element.getOrAddAttribute("value")->setInt(value);
    }
    bool canSave() const override { return saveable; }
    // This name is the key of the part in the profile's registry as well as the name of its XML
    // element.
    std::string getRootElementName() const override { return elementName; }

    std::string elementName;
    int value;
    int readCalls = 0;
    bool readFromNull = false;
    // A value of -1 means that the part has not been read yet; a read under one guard stores 1.
    int guardDepth = -1;
    bool saveable = true;
    bool throwOnWrite = false;
};

// Gives the names in document order, which lets tests check where collectParts puts an element.
// The profile must hold a document, because getDocument() is dereferenced without a check.
std::vector<std::string> childNames(const Profile& profile)
{
    std::vector<std::string> names;
    for (const AdvXMLParser::XMLNode* child : profile.getDocument()->getRoot()->children) {
        // The child list can hold nodes other than elements, such as comments, and these must not
        // count in the order.
        if (child->isType(AdvXMLParser::ELEMENT_NODE))
            names.push_back(child->getName());
    }
    return names;
}

// A missing name yields the null element, not a null pointer. Tests rely on this when they pass
// the address of the result to isNull.
const Element& child(const Element& parent, const std::string& name)
{
    return *static_cast<const Element*>(parent.getElement(name));
}

// Looks at direct children of the root only, and needs a profile that holds a document.
std::string attributeOf(const Profile& profile, const std::string& partName, const std::string& attribute)
{
    return child(*profile.getDocument()->getRoot(), partName).getAttribute(attribute)->getValue();
}

// Beta stands before Alpha, there is no Gamma, and the tests register no part for Unknown. The
// included value 4100 is 4096 + 4, so bits 12 and 2 are set; the two description attributes sit in
// slots 4 and 12.
const char* const sampleText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<Sonvela releaseVersion=\"7\" name=\"Voice\" tag=\"{t}\" included=\"4100\">\n"
                               "  <ContentDescription colorMap=\"Fire\" analyzerSettings=\"8192\"/>\n"
                               "  <Beta value=\"2\"/>\n"
                               "  <Alpha value=\"1\"/>\n"
                               "  <Unknown/>\n"
                               "</Sonvela>\n";

// Translates one text, as the user-content table of a language does.
class ProfileGermanTable : public NullStringTable
{
public:
    // Texts outside the table come back unchanged. The test hands the object to nobody:
    // constructing it is enough for a profile to translate through it.
    std::string translate(const std::string& text) override
    {
        if (text == "Voice")
            return "Stimme";
        if (text == "Speech")
            return "Sprache";
        return text;
    }
};
} // namespace

// The registry holds one entry per element name. A second Alpha replaces the first, a part with an
// empty name is not entered, and removal compares the part's address and not just its name.
TEST(ProfileTest, RegistryKeysPartsByElementNameAndIgnoresForeignRemovals)
{
    Profile profile;
    CountingPart alpha("Alpha"), otherAlpha("Alpha"), nameless("");
    profile.addPart(&alpha);
    profile.addPart(&nameless);
    ASSERT_EQ(profile.getParts().size(), 1u);
    profile.addPart(&otherAlpha);
    EXPECT_EQ(profile.getParts().at("Alpha").part, &otherAlpha);
    // If the name alone decided, this call would throw out otherAlpha, which now owns the key.
    profile.removePart(&alpha); // no longer the registered one
    EXPECT_EQ(profile.getParts().size(), 1u);
    profile.removePart(&otherAlpha);
    EXPECT_TRUE(profile.getParts().empty());
    EXPECT_EQ(profile.getRootElementName(), "Sonvela");
}

TEST(ProfileTest, LoadReadsHeaderMarksIncludedPartsAndAppliesInNameOrder)
{
    Profile profile;
    CountingPart alpha("Alpha"), beta("Beta"), gamma("Gamma", 9);
    // Parts are registered in reverse name order, so the order of registration cannot pass for the
    // name order.
    profile.addPart(&gamma);
    profile.addPart(&beta);
    profile.addPart(&alpha);
    ASSERT_TRUE(profile.loadFromString(sampleText));

    EXPECT_EQ(profile.name, "Voice");
    EXPECT_EQ(profile.displayName, "Voice");
    EXPECT_EQ(profile.tag, "{t}");
    EXPECT_EQ(profile.included, 4100);
    // There is one slot for each content bit key from 0 to 15. The attribute colorMap lands in
    // slot 4 and analyzerSettings in slot 12; a slot without an attribute stays empty.
    ASSERT_EQ(profile.contentDescription.size(), 16u);
    EXPECT_EQ(profile.contentDescription[4], "Fire");
    EXPECT_EQ(profile.contentDescription[12], "8192");
    EXPECT_EQ(profile.contentDescription[0], "");
    // Missing header attributes are added, empty.
    const Element& root = *profile.getDocument()->getRoot();
    EXPECT_FALSE(AdvXMLParser::isNull(root.getAttribute("category")));
    EXPECT_EQ(root.getAttribute("description")->getValue(), "");

    EXPECT_TRUE(profile.isPartIncluded("Alpha"));
    EXPECT_TRUE(profile.isPartIncluded("Beta"));
    EXPECT_FALSE(profile.isPartIncluded("Gamma"));
    EXPECT_TRUE(profile.isPartIncluded("Unknown")); // an entry without a part
    EXPECT_EQ(profile.getParts().at("Unknown").part, nullptr);
    EXPECT_EQ(alpha.readCalls, 0); // loading reads only the header

    // With false, just the parts marked as included by the load are read. The values 1 and 2 come
    // from the elements of the sample.
    profile.applyToParts(false);
    EXPECT_EQ(alpha.value, 1);
    EXPECT_EQ(beta.value, 2);
    EXPECT_EQ(gamma.readCalls, 0); // not included
    // The part was read while one locale guard was active, so number parsing inside readFromXML
    // runs under it.
    EXPECT_EQ(alpha.guardDepth, 1);
    // With true, the included marks no longer limit the choice, yet a part still needs an element
    // in the document to be read.
    profile.applyToParts(true);
    EXPECT_EQ(gamma.readCalls, 0); // no element: untouched even with all
    EXPECT_EQ(gamma.value, 9);
    // Applying leaves the document's releaseVersion in this global, where reading code can look up
    // the format it is dealing with.
    EXPECT_EQ(currentFileVersion, 7);
}

TEST(ProfileTest, ReadHeaderOfDocumentWithoutNameAddsEmptyNameAndCanApplyParts)
{
    Profile source;
    // Profile is accepted as a root name beside Sonvela.
    ASSERT_TRUE(source.loadFromString("<Profile><Alpha value=\"5\"/></Profile>"));
    EXPECT_FALSE(AdvXMLParser::isNull(source.getDocument()->getRoot()->getAttribute("name")));
    EXPECT_EQ(source.name, "");

    Profile copy;
    CountingPart alpha("Alpha");
    copy.addPart(&alpha);
    // The second argument makes readHeader go on to the parts at once, so alpha has its 5 without
    // a call of applyToParts.
    copy.readHeader(*source.getDocument()->getRoot(), true);
    EXPECT_EQ(alpha.value, 5);
    EXPECT_EQ(copy.getDocument()->getRoot()->getName(), "Profile");
    // The copy owns a document of its own, so a later change in one profile does not show in the
    // other.
    EXPECT_NE(copy.getDocument(), source.getDocument());
}

TEST(ProfileTest, VersionOnLoadAndOnApply)
{
    Profile profile;
    // A stale 2 is planted in the global, so the 7 below must have been set by the load, even
    // though the text has no releaseVersion.
    currentFileVersion = 2;
    ASSERT_TRUE(profile.loadFromString("<Sonvela><Alpha value=\"1\"/></Sonvela>"));
    EXPECT_EQ(currentFileVersion, 7);
    profile.applyToParts(true);
    EXPECT_EQ(currentFileVersion, 0); // the document itself has none
}

// Each text is loaded over a profile that already holds the sample. The Alpha elements in the
// refused texts carry 3 and the sample carries 1, so the value applied at the end shows which
// document survived.
TEST(ProfileTest, RefusedTextsLeaveTheProfileAsItWas)
{
    struct Case
    {
        const char* text;
        const char* expectedMessage; // empty: a parse error
    };
    // The cases are a foreign root, a version one above the accepted 7, an Alpha element that is
    // not closed, and an empty text.
    const Case cases[] = {
        {"<Settings><Alpha value=\"3\"/></Settings>", "<Settings> is unexpected in this context"},
        {"<Sonvela releaseVersion=\"8\"><Alpha value=\"3\"/></Sonvela>",
         "The file you are trying to load was created with a version of the program that is more recent "
         "than yours."},
        {"<Sonvela><Alpha value=\"3\"></Sonvela>", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Profile profile;
        CountingPart alpha("Alpha");
        profile.addPart(&alpha);
        ASSERT_TRUE(profile.loadFromString(sampleText));
        // The address is kept because the old document has to stay in place; an equal document
        // built anew would fail the comparison.
        const AdvXMLParser::Document* before = profile.getDocument();
        // The first character decides the branch: a message means an InvalidXMLException with
        // exactly that text, an empty one means a ParsingException.
        if (*c.expectedMessage) {
            try {
                profile.loadFromString(c.text);
                FAIL() << "not refused";
            } catch (const InvalidXMLException& error) {
                EXPECT_EQ(std::string(error.what()), c.expectedMessage);
            }
        } else {
            EXPECT_THROW(profile.loadFromString(c.text), AdvXMLParser::ParsingException);
        }
        EXPECT_EQ(profile.getDocument(), before);
        EXPECT_EQ(profile.name, "Voice");
        EXPECT_TRUE(profile.isPartIncluded("Alpha"));
        // Applying checks the marks and the document together: alpha gets 1, not the 3 of the
        // refused text.
        profile.applyToParts(false);
        EXPECT_EQ(alpha.value, 1);
        // The guard depth must return to 0 even when loading ends in an exception, or later code
        // would run under a leftover guard.
        EXPECT_EQ(SettingsLocaleGuard::depth(), 0);
    }
}

TEST(ProfileTest, CollectOrdersNewDocumentsByNameAndMovesRecollectedPartsToTheEnd)
{
    Profile profile;
    CountingPart gamma("Gamma", 3), alpha("Alpha", 1), beta("Beta", 2);
    profile.addPart(&gamma);
    profile.addPart(&alpha);
    profile.addPart(&beta);
    // The first argument takes in parts without an included mark, and this profile has loaded
    // nothing that could have set one.
    profile.collectParts(true, true);
    EXPECT_EQ(childNames(profile), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(profile.getDocument()->getRoot()->getName(), "Sonvela");

    alpha.value = 10;
    // Removing a part does not remove its element, so Beta remains in the document as data without
    // an owner.
    profile.removePart(&beta);
    profile.collectParts(true, false);
    // The start is Alpha, Beta, Gamma. Collecting Alpha moves it to the end, giving Beta, Gamma,
    // Alpha; collecting Gamma then gives Beta, Alpha, Gamma.
    EXPECT_EQ(childNames(profile), (std::vector<std::string>{"Beta", "Alpha", "Gamma"}));
    EXPECT_EQ(attributeOf(profile, "Alpha", "value"), "10");
}

TEST(ProfileTest, CollectSkipsUnsaveableAndNotIncludedPartsAndSurvivesAFailingWriter)
{
    Profile profile;
    // The values 7 and 8 differ from the 1 and 2 of the sample, which shows for each element
    // whether it was rewritten.
    CountingPart alpha("Alpha", 7), beta("Beta", 8), gamma("Gamma", 9);
    profile.addPart(&alpha);
    profile.addPart(&beta);
    profile.addPart(&gamma);
    ASSERT_TRUE(profile.loadFromString(sampleText)); // holds Alpha and Beta, not Gamma

    beta.saveable = false;
    // With false as first argument, parts without an included mark are passed over, so Gamma gets
    // no element.
    profile.collectParts(false, false);
    EXPECT_EQ(attributeOf(profile, "Alpha", "value"), "7");
    EXPECT_EQ(attributeOf(profile, "Beta", "value"), "2"); // its old element stays
    EXPECT_TRUE(AdvXMLParser::isNull(&child(*profile.getDocument()->getRoot(), "Gamma")));

    alpha.value = 70;
    alpha.throwOnWrite = true;
    EXPECT_THROW(profile.collectParts(false, false), std::runtime_error);
    // The 7 of the earlier collect is still there, neither 70 nor gone: a writer that throws must
    // not cost the profile the element it had.
    EXPECT_EQ(attributeOf(profile, "Alpha", "value"), "7");
    EXPECT_EQ(SettingsLocaleGuard::depth(), 0);
}

TEST(ProfileTest, ApplyPartsFromHandsTheNullElementForAnIncludedButMissingPart)
{
    Profile other;
    ASSERT_TRUE(other.loadFromString(sampleText));
    // The document changes after its header was read: Alpha is still marked.
    other.getDocument()->getRoot()->removeElement("Alpha", 0);

    Profile mine;
    CountingPart alpha("Alpha", 4), beta("Beta"), gamma("Gamma", 6);
    mine.addPart(&alpha);
    mine.addPart(&beta);
    mine.addPart(&gamma);
    // The marks and elements come from other, the parts from mine. A marked part is called even
    // without an element, whereas Gamma has no mark and is left alone.
    mine.applyPartsFrom(other);
    EXPECT_EQ(alpha.readCalls, 1);
    EXPECT_TRUE(alpha.readFromNull);
    EXPECT_EQ(beta.value, 2);
    EXPECT_EQ(gamma.readCalls, 0);

    Profile empty;
    // A source without a document calls no part, so beta stays at one read.
    mine.applyPartsFrom(empty);
    EXPECT_EQ(beta.readCalls, 1);
}

TEST(ProfileTest, CopyElementTreeTrimsTextRunsAndKeepsReferencesWhole)
{
    Profile source;
    ASSERT_TRUE(source.loadFromString("<Sonvela a=\"1\"><Item>  value \n</Item><Note>a &amp; b</Note>"
                                      "<Deep><Inner x=\" y \">t</Inner><!-- kept --></Deep></Sonvela>"));
    Element target("Target");
    // The target already has this attribute with 5; the copy must overwrite it with the source's
    // 1.
    target.getOrAddAttribute("a")->setInt(5);
    // With false, the attributes and children of the source go into the target, which keeps its
    // own name.
    Profile::copyElementTree(*source.getDocument()->getRoot(), target, false);

    EXPECT_EQ(target.getName(), "Target");
    EXPECT_EQ(target.getAttribute("a")->getValue(), "1");
    EXPECT_EQ(child(target, "Item").getText(), "value");
    // The reference splits the text into pieces. Trimming each piece by itself would give a&b, so
    // the blanks beside the reference have to stay.
    EXPECT_EQ(child(target, "Note").getText(), "a & b");
    const Element& deep = child(target, "Deep");
    // Trimming applies to element text; blanks inside an attribute value are data and are kept.
    EXPECT_EQ(child(deep, "Inner").getAttribute("x")->getText(), " y ");
    EXPECT_FALSE(AdvXMLParser::isNull(deep.getComment(0)));

    Element parent("Parent");
    // With true, the source element itself becomes a child of the target, not just its contents.
    Profile::copyElementTree(child(target, "Item"), parent, true);
    EXPECT_EQ(child(parent, "Item").getText(), "value");
}

TEST(ProfileTest, CopyPathFromReplacesTheElementAndCreatesItsParents)
{
    Profile other;
    ASSERT_TRUE(other.loadFromString("<Sonvela><Options><AnalyzerInput gain=\"3\"/></Options></Sonvela>"));

    Profile mine;
    ASSERT_TRUE(mine.loadFromString("<Sonvela><Other/></Sonvela>"));
    EXPECT_TRUE(mine.copyPathFrom(other, "Options.AnalyzerInput"));
    // This reference is used again after the second copy, which works because that copy replaces
    // AnalyzerInput and leaves its parent Options in place.
    const Element& options = child(*mine.getDocument()->getRoot(), "Options");
    EXPECT_EQ(child(options, "AnalyzerInput").getAttribute("gain")->getValue(), "3");

    // A second copy replaces, never duplicates.
    EXPECT_TRUE(mine.copyPathFrom(other, "Options.AnalyzerInput"));
    EXPECT_TRUE(AdvXMLParser::isNull(options.getElement("AnalyzerInput", 1)));

    // A path that is empty or made of dots names no element and is refused.
    EXPECT_FALSE(mine.copyPathFrom(other, ""));
    EXPECT_FALSE(mine.copyPathFrom(other, ".."));
    EXPECT_FALSE(mine.copyPathFrom(other, "Options.Missing"));
    EXPECT_FALSE(mine.copyPathFrom(other, "Missing.AnalyzerInput"));
    // The source is looked up before parents are created, so a failed copy leaves no empty Missing
    // element behind.
    EXPECT_TRUE(AdvXMLParser::isNull(&child(*mine.getDocument()->getRoot(), "Missing")));

    Profile fresh;
    // A profile without a document gets one with the usual root name before the element is copied
    // in.
    EXPECT_TRUE(fresh.copyPathFrom(other, "Options"));
    EXPECT_EQ(fresh.getDocument()->getRoot()->getName(), "Sonvela");
}

TEST(ProfileTest, CopiesAndAssignment)
{
    Profile original;
    CountingPart alpha("Alpha");
    original.addPart(&alpha);
    ASSERT_TRUE(original.loadFromString(sampleText));

    // With false, the header fields and the registry are copied but the document is not.
    const Profile headerOnly(original, false);
    EXPECT_EQ(headerOnly.getDocument(), nullptr);
    EXPECT_EQ(headerOnly.name, "Voice");
    EXPECT_EQ(headerOnly.included, 4100);
    EXPECT_EQ(headerOnly.contentDescription[4], "Fire");
    // The registry holds plain pointers. Both profiles refer to the same alpha, which neither owns
    // and which must outlive its use by both.
    EXPECT_EQ(headerOnly.getParts().at("Alpha").part, &alpha);
    EXPECT_EQ(headerOnly.displayName, "");

    Profile assigned;
    assigned = original;
    ASSERT_NE(assigned.getDocument(), nullptr);
    EXPECT_NE(assigned.getDocument(), original.getDocument());
    // Removing Alpha from the original and finding it in the other profile proves that assignment
    // made a deep copy.
    original.getDocument()->getRoot()->removeElement("Alpha", 0);
    EXPECT_FALSE(AdvXMLParser::isNull(&child(*assigned.getDocument()->getRoot(), "Alpha")));

    // Assigning from a profile without a document drops the one held so far.
    assigned = headerOnly;
    EXPECT_EQ(assigned.getDocument(), nullptr);
}

TEST(ProfileTest, SaveDocumentWritesHeaderVersionAndBuildCompactWhenAsked)
{
    Profile profile;
    ASSERT_TRUE(profile.loadFromString("<Profile><Alpha value=\"1\"/></Profile>"));
    profile.name = "Mine";
    profile.description = "Line one";
    // Bit 40 and bit 0 give 1099511627776 + 1 = 1099511627777, which is lost if the value passes
    // through 32 bits anywhere on the way.
    profile.included = (std::int64_t(1) << 40) | 1;
    profile.contentDescription[15] = "Docked";
    profile.compactOutput = true;
    std::string text = "old";
    profile.saveDocumentToString(text, true);
    // The first and last line break are the same one, so the elements themselves are written
    // without breaks.
    EXPECT_EQ(text.find('\n'), text.rfind('\n')); // only after the declaration
    EXPECT_NE(text.find("releaseVersion=\"7\""), std::string::npos);
    EXPECT_NE(text.find("build=\"5.4.2.5435\""), std::string::npos);
    EXPECT_NE(text.find("included=\"1099511627777\""), std::string::npos);
    // Slot 15 is written under its key auxWindowLayout, and the empty slots produce no attribute.
    EXPECT_NE(text.find("<ContentDescription auxWindowLayout=\"Docked\"/>"), std::string::npos);

    Profile reread;
    ASSERT_TRUE(reread.loadFromString(text.c_str()));
    EXPECT_EQ(reread.name, "Mine");
    EXPECT_EQ(reread.description, "Line one");
    EXPECT_EQ(reread.included, profile.included);
    EXPECT_EQ(reread.contentDescription[15], "Docked");

    Profile none;
    text = "kept";
    // Without a document there is nothing to save, and the caller's string is left as it was.
    none.saveDocumentToString(text, true);
    EXPECT_EQ(text, "kept");
}

TEST(ProfileTest, TranslatedHeaderTextsAreWrittenBackAsStored)
{
    // The table must exist before the load, since the header texts are translated while they are
    // read.
    ProfileGermanTable table;
    Profile profile;
    ASSERT_TRUE(profile.loadFromString("<Sonvela name=\"Voice\" category=\"Voice\" description=\"Speech\"/>"));
    EXPECT_EQ(profile.displayName, "Stimme");
    // The name keeps its stored text and the translation goes to displayName, while category and
    // description are translated in place.
    EXPECT_EQ(profile.name, "Voice");
    EXPECT_EQ(profile.category, "Stimme");
    EXPECT_EQ(profile.description, "Sprache");

    std::string text;
    profile.saveToString(text, true);
    // The category still equals the translation of its stored text, so the stored Voice is
    // written, not Stimme; otherwise a file would take on the language of whoever saved it.
    EXPECT_NE(text.find("category=\"Voice\""), std::string::npos);
    EXPECT_NE(text.find("description=\"Speech\""), std::string::npos);

    profile.category = "Chor"; // set by the user: written as it is
    profile.saveToString(text, true);
    EXPECT_NE(text.find("category=\"Chor\""), std::string::npos);
}

TEST(ProfileTest, FileRoundTripIsUtf16WithHeaderAndParts)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The folders sub and dir do not exist yet; saving has to create them.
    const std::string path = folder.filePath("sub/dir/Exported.svpr").toStdString();

    Profile profile;
    CountingPart alpha("Alpha", 42);
    profile.addPart(&alpha);
    profile.collectParts(true, true);
    profile.name = "Exported";
    profile.tag = "{abc}";
    profile.included = 4096;
    profile.saveToFile(path.c_str());

    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 4);
    // The first two bytes are the UTF-16 little-endian byte order mark, then < as 3C 00. The
    // length 4 is given because the literal contains a zero byte.
    EXPECT_EQ(bytes.left(4), QByteArray("\xFF\xFE<\0", 4));

    Profile reread;
    CountingPart readAlpha("Alpha");
    reread.addPart(&readAlpha);
    ASSERT_TRUE(reread.loadFromFile(path));
    reread.applyToParts(false);
    EXPECT_EQ(readAlpha.value, 42);
    EXPECT_EQ(reread.name, "Exported");
    EXPECT_EQ(reread.tag, "{abc}");
    EXPECT_EQ(reread.included, 4096);
    EXPECT_EQ(reread.getDocument()->getRoot()->getAttribute("releaseVersion")->getValue(), "7");
}

TEST(ProfileTest, BrokenFileGivesFileContextAndKeepsTheProfile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("Broken.sv").toStdString();
    // Alpha is opened but not closed, so the parser fails at the end tag of the root.
    writeTextFileUtf16(path.c_str(), "<Sonvela>\n<Alpha value=\"1\">\n</Sonvela>\n");

    Profile profile;
    ASSERT_TRUE(profile.loadFromString(sampleText));
    try {
        profile.loadFromFile(path);
        FAIL() << "not refused";
    } catch (const InvalidXMLException& error) {
        const std::string message = error.what();
        // Searching backwards from position 0 can match at the start alone, so a result of 0 means
        // that the message begins with this text.
        EXPECT_EQ(message.rfind("XML Parsing Error in file '" + path + "' at line ", 0), 0u) << message;
    }
    EXPECT_EQ(profile.name, "Voice");

    // This text is well formed but has the wrong root, so the message starts with Error in file,
    // not with the parsing error prefix.
    writeTextFileUtf16(path.c_str(), "<Settings/>");
    try {
        profile.loadFromFile(path);
        FAIL() << "not refused";
    } catch (const InvalidXMLException& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind("Error in file '" + path + "' at line 1", 0), 0u) << message;
        EXPECT_NE(message.find("<Settings> is unexpected in this context"), std::string::npos);
    }
    EXPECT_EQ(profile.name, "Voice");
}

TEST(ProfileTest, ContentBitKeys)
{
    EXPECT_EQ(Profile::getContentBitKey(0), "frequencyScale");
    EXPECT_EQ(Profile::getContentBitKey(6), "allUserSettings");
    EXPECT_EQ(Profile::getContentBitKey(15), "auxWindowLayout");
    // Valid indexes run from 0 to 15; a number on either side gives an empty key.
    EXPECT_EQ(Profile::getContentBitKey(16), "");
    EXPECT_EQ(Profile::getContentBitKey(-1), "");
}

TEST(ProfileTest, StringSaverCarriesItsTextThroughAProfile)
{
    // The characters & and < have to be escaped on writing and restored on reading for the text to
    // come back equal.
    StringSaver saved("Comment", "line one & <two>");
    Profile profile;
    profile.addPart(&saved);
    profile.collectParts(true, true);
    std::string text;
    profile.saveToString(text, true);

    Profile reread;
    StringSaver loaded("Comment", "old");
    reread.addPart(&loaded);
    ASSERT_TRUE(reread.loadFromString(text.c_str()));
    reread.applyToParts(false);
    EXPECT_EQ(loaded.text, "line one & <two>");

    loaded.readFromXML(*AdvXMLParser::nullElement()); // nothing there: kept
    EXPECT_EQ(loaded.text, "line one & <two>");
}
