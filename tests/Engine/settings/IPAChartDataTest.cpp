// Vowel chart data: vowels from children of any name, missing values, the
// translated texts, the float form of the frequencies, and the round trip
// in a comma-decimal locale.
#include "foundation/NullStringTable.h"
#include "settings/IPAChartData.h"
#include "support/TestLocale.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// The local parser ends with this call, so the document it hands over must stand on its own.
// Callers dereference the returned temporary inside one expression, which keeps the tree alive
// until readFromXML has returned.
std::unique_ptr<AdvXMLParser::Document> parse(const std::string& text)
{
    AdvXMLParser::Parser parser;
    return std::unique_ptr<AdvXMLParser::Document>(parser.parse(text.c_str(), static_cast<int>(text.size())));
}

// Translates a single known text and returns the rest unchanged, so a missing text, read as empty,
// stays empty under this table.
class GermanTable : public NullStringTable
{
public:
    std::string translate(const std::string& text) override { return text == "Vowels" ? "Vokale" : text; }
};
} // namespace

TEST(IPAChartDataTest, EveryChildIsAVowelAndMissingValuesAreEmptyOrZero)
{
    IPAChartData data;
    // This stale vowel makes the count meaningful: three children must give 3 entries, whereas a
    // reader that appended would give 4.
    data.vowels.push_back({"old", 1.0f, 2.0f});
    // The bytes C9 91 are the UTF-8 form of U+0251, so the check on the first vowel also covers
    // decoding of a two-byte character.
    data.readFromXML(*parse("<IPAChart readOnly=\"true\">"
                            "<Vowel c=\"\xC9\x91\" f1=\"750\" f2=\"940\"/>"
                            "<Other c=\"i\" f1=\"270.5\"/>"
                            "<Vowel/>"
                            "</IPAChart>")
                          ->getRoot());
    ASSERT_EQ(data.vowels.size(), 3u);
    EXPECT_EQ(data.vowels[0].c, QString(QChar(0x0251)));
    EXPECT_FLOAT_EQ(data.vowels[0].f1, 750.0f);
    EXPECT_FLOAT_EQ(data.vowels[0].f2, 940.0f);
    EXPECT_EQ(data.vowels[1].c, "i") << "another element name is still a vowel";
    EXPECT_FLOAT_EQ(data.vowels[1].f1, 270.5f);
    EXPECT_EQ(data.vowels[1].f2, 0.0f);
    EXPECT_TRUE(data.vowels[2].c.isEmpty());
    EXPECT_TRUE(data.readOnly);
    EXPECT_FALSE(data.isDefault);

    // The same object is read again on purpose: the three vowels have to go, while readOnly still
    // holds the true from the first document.
    data.readFromXML(*parse("<IPAChart/>")->getRoot());
    EXPECT_TRUE(data.vowels.empty());
    EXPECT_TRUE(data.readOnly) << "a missing flag is kept";
}

TEST(IPAChartDataTest, TextsAreAlwaysReplacedAndTranslated)
{
    GermanTable table;
    IPAChartData data;
    // Set beforehand so that the empty result proves replacement; the document has no category
    // attribute at all.
    data.category = "old";
    data.readFromXML(*parse("<IPAChart description=\"Vowels\"/>")->getRoot());
    EXPECT_EQ(data.description, "Vokale");
    EXPECT_EQ(data.category, "");
}

TEST(IPAChartDataTest, FrequenciesKeepOneDecimalAndThePointInAnyLocale)
{
    // The locale has to change before saving and stay changed until the second read is done, since
    // both directions are checked.
    ScopedProcessLocale comma(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(comma);
    IPAChartData data;
    data.description = "Cardinal";
    data.isDefault = true;
    // 270.5 is exact in binary, so one decimal loses nothing, and 2290 shows that a whole number
    // still gets its ".0".
    data.vowels.push_back({QString(QChar(0x025B)), 270.5f, 2290.0f});
    std::string text;
    data.saveToString(text);
    EXPECT_NE(text.find("f1=\"270.5\""), std::string::npos) << text;
    EXPECT_NE(text.find("f2=\"2290.0\""), std::string::npos) << text;
    EXPECT_NE(text.find("readOnly=\"false\""), std::string::npos);

    IPAChartData back;
    // Reading happens under the comma locale too. A conversion that followed the locale would stop
    // at the point and give 270 instead of 270.5.
    back.readFromXML(*parse(text)->getRoot());
    ASSERT_EQ(back.vowels.size(), 1u);
    EXPECT_EQ(back.vowels[0].c, QString(QChar(0x025B)));
    EXPECT_FLOAT_EQ(back.vowels[0].f1, 270.5f);
    EXPECT_FLOAT_EQ(back.vowels[0].f2, 2290.0f);
    EXPECT_TRUE(back.isDefault);
    EXPECT_EQ(back.description, "Cardinal");
}
