// Stored profiles: the content mask and its descriptions, reading and
// writing the record with its embedded profile, the identity tag that
// changes only with the stored content, and the profile list's load filter.
#include "foundation/NullStringTable.h"
#include "settings/SettingsGlobals.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsSchemaSchemes.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using AdvXMLParser::Element;

// A part with one number and a name chosen by the test, so a single class can stand for several
// parts: the profile files parts under getRootElementName(), as the look-ups in getParts() show.
class SettingsSchemaNumberPart : public LoadableFromXML
{
public:
    SettingsSchemaNumberPart(std::string elementName, int value)
        : elementName(std::move(elementName))
        , value(value)
    {
    }
    void readFromXML(const Element& element) override { readXMLAttribute(value, element, "value"); }
    void writeToXML(Element& element) const override { element.getOrAddAttribute("value")->setInt(value); }
    std::string getRootElementName() const override { return elementName; }
    std::string getValueSummary() const override { return "value " + std::to_string(value); }

    std::string elementName;
    int value;
};

std::unique_ptr<AdvXMLParser::Document> settingsSchemaParse(const std::string& text)
{
    AdvXMLParser::Parser parser;
    return std::unique_ptr<AdvXMLParser::Document>(parser.parse(text.c_str(), static_cast<int>(text.size())));
}

std::int64_t bit(int n)
{
    return std::int64_t(1) << n;
}

// Only "Voice" has a translation; other texts come back unchanged. Creating an object is all that
// a test does to put the table in force.
class SettingsSchemaGermanTable : public NullStringTable
{
public:
    std::string translate(const std::string& text) override { return text == "Voice" ? "Stimme" : text; }
};
} // namespace

TEST(SettingsSchemaTest, DescribeContentMaskJoinsUpToThreeTextsElseManyComponents)
{
    struct Case
    {
        std::int64_t mask;
        const char* expected;
    };
    // Texts follow ascending bit order, not the order in which the mask was put together: bits 15,
    // 4 and 6 give the text of 4, then 6, then 15. Three known bits are still listed, a fourth
    // gives "many components". 36 is 4 + 32, thus bits 2 and 5.
    const Case cases[] = {
        {0, ""},
        {bit(0), "Frequency Scale"},
        {bit(0) | bit(1), "Frequency Scale+Time Zoom"},
        {36, "Analyzer View+Toolbars"},
        {bit(15) | bit(4) | bit(6), "Spectrum Colormap+All user settings+Aux Window Layout"},
        {bit(0) | bit(1) | bit(2) | bit(5), "many components"},
        // Bits above 15 mean nothing and are not listed.
        {bit(20) | bit(3), "Inner Window Layout"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsSchema::describeContentMask(c.mask), c.expected) << c.mask;
}

TEST(SettingsSchemaTest, ContentBitKeysAndTextIds)
{
    EXPECT_EQ(SettingsSchema::getContentBitKey(0), "frequencyScale");
    EXPECT_EQ(SettingsSchema::getContentBitKey(6), "allUserSettings");
    EXPECT_EQ(SettingsSchema::getContentBitKey(15), "auxWindowLayout");
    EXPECT_EQ(SettingsSchema::getContentBitKey(16), "");
    EXPECT_EQ(SettingsSchema::getContentBitKey(-1), "");
    // The ids cannot be computed as 67 + n: bit 4 has 73, while bits 5 and 6 have 71 and 72. From
    // bit 7 on the sum holds again, 67 + 7 being 74.
    const int ids[16] = {67, 68, 69, 70, 73, 71, 72, 74, 75, 76, 77, 78, 79, 80, 81, 82};
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(SettingsSchema::getContentBitTextId(n), ids[n]) << n;
    EXPECT_EQ(SettingsSchema::getContentBitTextId(16), -1);
}

TEST(SettingsSchemaTest, DescriptionsCategoriesAndFirstLine)
{
    SettingsSchema schema;
    schema.included = bit(1) | bit(9);
    EXPECT_EQ(schema.getDisplayDescription(), "Time Zoom+Slider Settings");
    EXPECT_EQ(schema.getCategory(), "Time Zoom+Slider Settings");
    // The first line ends at a tab as well as at a line break, and of "\r\n" not even the carriage
    // return is kept.
    schema.description = "Warm-up\tline two";
    schema.category = "Voice";
    EXPECT_EQ(schema.getDisplayDescription(), "Warm-up\tline two");
    EXPECT_EQ(schema.getCategory(), "Voice");
    EXPECT_EQ(schema.getDescriptionFirstLine(), "Warm-up");
    schema.description = "one\r\ntwo";
    EXPECT_EQ(schema.getDescriptionFirstLine(), "one");
    schema.description = "single";
    EXPECT_EQ(schema.getDescriptionFirstLine(), "single");

    schema.contentDescription[9] = "shown";
    // A text stored for a bit outside the mask is held back by getContentDescription(): bits 1 and
    // 9 are set, so slot 2 gives an empty string. 40 lies beyond the 16 slots and does the same.
    schema.contentDescription[2] = "bit not set";
    EXPECT_EQ(schema.getContentDescription(9), "shown");
    EXPECT_EQ(schema.getContentDescription(2), "");
    EXPECT_EQ(schema.getContentDescription(40), "");
    schema.clearContent();
    EXPECT_EQ(schema.included, 0);
    ASSERT_EQ(schema.contentDescription.size(), 16u);
    EXPECT_EQ(schema.contentDescription[9], "");
}

TEST(SettingsSchemaTest, IncludedThirtySixSelectsBitsTwoAndFive)
{
    const auto document = settingsSchemaParse("<SettingsSchema included=\"36\"/>");
    SettingsSchema schema;
    schema.readFromXML(*document->getRoot());
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(schema.isIncluded(n), n == 2 || n == 5) << n;
}

TEST(SettingsSchemaTest, AddPartIfIncludedRecordsTheSummaryAndRegistersOnlySelectedParts)
{
    SettingsSchema schema;
    // Only bit 3 is selected, so adding under bit 2 must return false and leave that part
    // unregistered. A successful add does two things: it stores the part's summary in slot 3 and
    // registers the part with the schema's own profile.
    schema.included = bit(3);
    SettingsSchemaNumberPart selected("Selected", 4);
    SettingsSchemaNumberPart other("Other", 5);
    EXPECT_TRUE(schema.addPartIfIncluded(3, &selected));
    EXPECT_FALSE(schema.addPartIfIncluded(2, &other));
    EXPECT_EQ(schema.contentDescription[3], "value 4");
    EXPECT_EQ(schema.profile.getParts().count("Selected"), 1u);
    EXPECT_EQ(schema.profile.getParts().count("Other"), 0u);

    Profile target;
    EXPECT_TRUE(schema.registerPartIfIncluded(3, &other, &target));
    EXPECT_FALSE(schema.registerPartIfIncluded(3, &other, nullptr));
    EXPECT_FALSE(schema.registerPartIfIncluded(4, &other, &target));
    EXPECT_EQ(target.getParts().count("Other"), 1u);
}

TEST(SettingsSchemaTest, WriteAndReadBackKeepsFlagsTextsDescriptionsAndStoredParts)
{
    SettingsSchema schema;
    schema.readOnly = true;
    schema.isVisible = false;
    schema.included = bit(12) | bit(9);
    schema.category = "Voice & Speech";
    schema.description = "Line \"one\"";
    schema.tag = "{tag}";
    SettingsSchemaNumberPart part("AnalyzerData", 17);
    schema.addPartIfIncluded(12, &part);
    schema.contentDescription[9] = "labels";
    // The tag may be replaced by this call, so the check after reading back compares with
    // schema.tag and not with the literal "{tag}".
    schema.updateTagIfChanged(&schema.tag); // collects the part

    std::string text;
    schema.saveToString(text);
    const auto document = settingsSchemaParse(text);
    const Element& root = *document->getRoot();
    EXPECT_EQ(root.getAttribute("included")->getValue(), std::to_string(bit(12) | bit(9)));
    EXPECT_EQ(root.getAttribute("isDefault")->getValue(), "false");
    const Element& profileElement = *static_cast<const Element*>(root.getElement("Profile"));
    ASSERT_FALSE(AdvXMLParser::isNull(&profileElement));
    EXPECT_EQ(static_cast<const Element*>(profileElement.getElement("AnalyzerData"))->getAttribute("value")->getValue(),
              "17");
    const Element& descriptions = *static_cast<const Element*>(root.getElement("ContentDescription"));
    EXPECT_EQ(descriptions.getAttribute("analyzerSettings")->getValue(), "value 17");
    EXPECT_EQ(descriptions.getAttribute("sliderSettings")->getValue(), "labels");
    EXPECT_TRUE(AdvXMLParser::isNull(descriptions.getAttribute("timeZoom")));

    SettingsSchema back;
    back.readFromXML(root);
    EXPECT_TRUE(back.readOnly);
    EXPECT_FALSE(back.isDefault);
    EXPECT_FALSE(back.isVisible);
    EXPECT_EQ(back.included, schema.included);
    EXPECT_EQ(back.category, "Voice & Speech");
    EXPECT_EQ(back.description, "Line \"one\"");
    EXPECT_EQ(back.tag, schema.tag);
    EXPECT_EQ(back.contentDescription, schema.contentDescription);
    EXPECT_TRUE(back.profile.isPartIncluded("AnalyzerData"));

    // The live part starts at 0, so 17 can come only from the stored document. The profile is
    // copied first, so that registering the part leaves back.profile as it was.
    SettingsSchemaNumberPart live("AnalyzerData", 0);
    Profile copy(back.profile);
    copy.addPart(&live);
    copy.applyToParts(true);
    EXPECT_EQ(live.value, 17);
}

TEST(SettingsSchemaTest, MissingAttributesKeepFlagsAndTagButCategoryIsAlwaysAssigned)
{
    SettingsSchema schema;
    schema.readOnly = true;
    schema.isDefault = true;
    schema.tag = "{old}";
    schema.category = "old";
    schema.included = 5;
    schema.contentDescription[0] = "kept";
    // readOnly and tag are present but empty and keep their old values, as does the missing
    // included, which stays 5. "yes" is not empty and not "true", so isDefault becomes false. The
    // missing category is the exception and becomes empty. Content descriptions follow the first
    // rule: the empty frequencyScale leaves slot 0 at "kept", while timeZoom fills slot 1.
    const auto document = settingsSchemaParse("<SettingsSchema readOnly=\"\" isDefault=\"yes\" tag=\"\">"
                                "<ContentDescription timeZoom=\"2.0s\" frequencyScale=\"\"/></SettingsSchema>");
    schema.readFromXML(*document->getRoot());
    EXPECT_TRUE(schema.readOnly);
    EXPECT_FALSE(schema.isDefault);
    EXPECT_EQ(schema.tag, "{old}");
    EXPECT_EQ(schema.category, "");
    EXPECT_EQ(schema.included, 5);
    EXPECT_EQ(schema.contentDescription[0], "kept");
    EXPECT_EQ(schema.contentDescription[1], "2.0s");
}

TEST(SettingsSchemaTest, TranslatedCategoryIsShownTranslatedButStoredAsWritten)
{
    // The table must exist before readFromXML(), which is where the translation takes place.
    SettingsSchemaGermanTable table;
    const auto document = settingsSchemaParse("<SettingsSchema category=\"Voice\" description=\"Voice\"/>");
    SettingsSchema schema;
    schema.readFromXML(*document->getRoot());
    EXPECT_EQ(schema.category, "Stimme");
    EXPECT_EQ(schema.description, "Stimme");
    std::string text;
    // category still holds the translated text as read, so the original word is written back.
    // After the change to "Neu" the original no longer applies and the new text is written.
    schema.saveToString(text);
    EXPECT_NE(text.find("category=\"Voice\""), std::string::npos) << text;
    schema.category = "Neu";
    schema.saveToString(text);
    EXPECT_NE(text.find("category=\"Neu\""), std::string::npos) << text;
}

TEST(SettingsSchemaTest, TagStaysWhileTheStoredContentIsUnchangedAndIsRenewedOtherwise)
{
    SettingsSchemaNumberPart part("AnalyzerData", 1);
    SettingsSchema schema;
    schema.included = bit(12);

    // The previous text must be taken before resetProfile() and the new part, since it describes
    // the content as last stored. updateTagIfChanged() sets it against the new content and renews
    // the tag if they differ; a null pointer renews it in any case.
    const auto save = [&](bool withPrevious) {
        const std::string previous = schema.comparisonText();
        schema.resetProfile();
        schema.addPartIfIncluded(12, &part);
        schema.updateTagIfChanged(withPrevious ? &previous : nullptr);
    };
    save(true);
    const std::string first = schema.tag;
    EXPECT_EQ(first.size(), 38u);
    EXPECT_EQ(first.front(), '{');

    save(true);
    EXPECT_EQ(schema.tag, first) << "nothing changed";

    part.value = 2;
    save(true);
    const std::string second = schema.tag;
    EXPECT_NE(second, first);

    // The content is the same as in the save before, so only the missing previous text can explain
    // a new tag.
    save(false);
    EXPECT_NE(schema.tag, second) << "a save without a previous text always renews the tag";
}

TEST(SettingsSchemaTest, OnlyKeyboardShortcutsSavesAnEmptyProfileElement)
{
    SettingsSchema schema;
    // With only bit 8 set, the part offered under bit 12 is refused and nothing is left to store;
    // the Profile element must still be written, without children.
    schema.included = bit(8);
    SettingsSchemaNumberPart part("Anything", 1);
    EXPECT_FALSE(schema.addPartIfIncluded(12, &part));
    schema.updateTagIfChanged(nullptr);
    std::string text;
    schema.saveToString(text);
    const auto document = settingsSchemaParse(text);
    const Element& profileElement = *static_cast<const Element*>(document->getRoot()->getElement("Profile"));
    ASSERT_FALSE(AdvXMLParser::isNull(&profileElement));
    EXPECT_TRUE(profileElement.children.empty()) << text;
}

TEST(SettingsSchemaTest, ConstructedFromAnImportedProfileTakesItsHeaderAndDocument)
{
    Profile imported;
    // 4097 is 4096 + 1, thus bits 12 and 0. The header stands in attributes of the root element
    // itself, which also holds the parts.
    ASSERT_TRUE(imported.loadFromString("<Sonvela name=\"Mine\" category=\"Voice\" description=\"d\" "
                                        "included=\"4097\" tag=\"{t}\"><ContentDescription timeZoom=\"3.0s\"/>"
                                        "<AnalyzerData value=\"9\"/></Sonvela>"));
    SettingsSchema schema(imported);
    EXPECT_EQ(schema.included, 4097);
    EXPECT_EQ(schema.category, "Voice");
    EXPECT_EQ(schema.description, "d");
    EXPECT_EQ(schema.tag, "{t}");
    ASSERT_EQ(schema.contentDescription.size(), 16u);
    EXPECT_EQ(schema.contentDescription[1], "3.0s");
    EXPECT_FALSE(schema.readOnly);
    EXPECT_TRUE(schema.isVisible);
    ASSERT_NE(schema.profile.getDocument(), nullptr);
    EXPECT_TRUE(schema.profile.isPartIncluded("AnalyzerData"));

    // The name comes from the argument, not from the imported "Mine"; the mask is carried over
    // from the schema.
    schema.copyHeaderToProfile("Exported");
    EXPECT_EQ(schema.profile.name, "Exported");
    EXPECT_EQ(schema.profile.included, 4097);
}

TEST(SettingsSchemaTest, ProfileListDropsInvisibleProfilesAndCategorisesByMask)
{
    const auto document = settingsSchemaParse("<SettingsSchemaTable current=\"B\">"
                                "<SettingsSchema name=\"A\" isVisible=\"false\"/>"
                                "<SettingsSchema name=\"B\" included=\"2\"/>"
                                "</SettingsSchemaTable>");
    SettingsSchemaManager list;
    // B has mask 2, thus bit 1, so its category is the text of that bit and this default is not
    // used.
    list.defaultCategory = "Uncategorized";
    list.readFromXML(*document->getRoot());
    EXPECT_EQ(list.schemes.count("A"), 0u);
    // Asserting first matters because schemes["B"] below would otherwise insert an empty entry.
    ASSERT_EQ(list.schemes.count("B"), 1u);
    EXPECT_EQ(list.currentName, "B");
    EXPECT_EQ(list.getCategory(list.schemes["B"]), "Time Zoom");
    EXPECT_EQ(SettingsSchemaManager::tableElementName(), std::string("SettingsSchemaTable"));
}
