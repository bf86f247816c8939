// The marker search history: how terms are merged, moved and bounded, the
// kind switches of the marker menu, the match-mode bits, and the XML form
// (including a file that holds far more terms than the box keeps).
#include "settings/SearchHistoryData.h"
#include "xml/AdvXMLParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Keeps the stored order, oldest term first, so a comparison checks the order as well as the
// texts.
std::vector<std::string> termTexts(const SearchHistoryData& history)
{
    std::vector<std::string> texts;
    for (const auto& entry : history.terms)
        texts.push_back(entry.term);
    return texts;
}
}

TEST(SearchHistoryTest, AddTermMergesTypingMovesRepeatsAndKeepsTheNewestFifty)
{
    struct Case
    {
        std::vector<std::string> added;
        std::vector<std::string> expected;
    };
    // A term that extends the one before replaces it, and so does one that shortens it: "vib"
    // after "vibrato" leaves only "vib". A repeated term moves to the end without a second entry,
    // so "bass" leaves the middle of the fourth list.
    const Case cases[] = {
        {{"vib", "vibr", "vibrato"}, {"vibrato"}},
        {{"vibrato", "vib"}, {"vib"}},
        {{"a", "b", "a"}, {"b", "a"}},
        {{"alto", "bass", "cello", "bass"}, {"alto", "cello", "bass"}},
    };
    for (const Case& c : cases) {
        SearchHistoryData history;
        for (const auto& term : c.added)
            history.addTerm(term, 1);
        EXPECT_EQ(termTexts(history), c.expected);
    }

    SearchHistoryData history;
    // The closing "x" keeps any term from being the start of another: "t1" begins "t10", but "t1x"
    // does not begin "t10x". Nothing merges, so 60 additions drop exactly t0x to t9x.
    for (int i = 0; i < 60; ++i)
        history.addTerm("t" + std::to_string(i) + "x", 1);
    ASSERT_EQ(history.terms.size(), 50u);
    EXPECT_EQ(history.terms.front().term, "t10x");
    EXPECT_EQ(history.terms.back().term, "t59x");
}

TEST(SearchHistoryTest, AddedTermsGetMatchModeZeroButReadTermsKeepTheirFlags)
{
    SearchHistoryData history;
    history.addTerm("alto", 1);
    EXPECT_EQ(history.terms.back().flags, 5u);
    // The mode bit 8 is cleared and bit 4, which stands for mode 0, is set, while the low bit 2
    // stays: 10 becomes 6.
    history.addTerm("bass", 2 | 8);
    EXPECT_EQ(history.terms.back().flags, 6u);

    AdvXMLParser::Element element("SearchTerms");
    AdvXMLParser::Element* term = element.addElement("Term");
    AdvXMLParser::setNodeText(term->getOrAddAttribute("term"), "alto");
    // No mode bit is set here, and the value must come back as 1; adding the same term through
    // addTerm gave 5 above.
    term->getOrAddAttribute("flags")->setUInt(1);
    element.addElement("Term"); // nothing present: empty term, flags 4
    history.readFromXML(element);
    ASSERT_EQ(history.terms.size(), 2u);
    EXPECT_EQ(history.terms[0].flags, 1u);
    EXPECT_EQ(history.terms[1].term, "");
    EXPECT_EQ(history.terms[1].flags, 4u);
}

TEST(SearchHistoryTest, KindSwitches)
{
    SearchHistoryData history;
    EXPECT_EQ(history.types, 7u);
    // Indexed by kind: only kinds 0, 1 and 5 have a switch, and their bits do not follow the order
    // of the kinds.
    const std::uint64_t expectedFlags[] = {1, 4, 0, 0, 0, 2, 0};
    for (int kind = 0; kind <= 6; ++kind)
        EXPECT_EQ(SearchHistoryData::typeFlagOf(kind), expectedFlags[kind]) << kind;
    EXPECT_EQ(SearchHistoryData::typeFlagOf(-1), 0u);

    history.types = 2;
    EXPECT_FALSE(history.isTypeEnabled(0));
    EXPECT_FALSE(history.isTypeEnabled(1));
    EXPECT_TRUE(history.isTypeEnabled(5));
    EXPECT_TRUE(history.isTypeEnabled(3)); // no switch: always shown
    // With at least one switch on, toggling turns all off; only when none is on does it turn all
    // three on.
    history.toggleAllTypes();
    EXPECT_EQ(history.types, 0u);
    EXPECT_FALSE(history.hasAnyTypeEnabled());
    EXPECT_FALSE(history.isTypeEnabled(5));
    history.toggleAllTypes();
    EXPECT_EQ(history.types, 7u);

    // The bits 0x30 belong to none of the three switches and must survive. They also must not
    // count as switched on, or the second toggle would clear again instead of giving 0x37.
    history.types = 0x30 | 4;
    history.toggleAllTypes();
    EXPECT_EQ(history.types, 0x30u);
    history.toggleAllTypes();
    EXPECT_EQ(history.types, 0x37u);
    // The first argument is the switch bit, not the kind: 0x37 without bit 2 is 0x35. Kind 2 has
    // no switch at all.
    history.setTypeEnabled(2, false);
    EXPECT_EQ(history.types, 0x35u);
    history.setTypeEnabled(2, true);
    EXPECT_EQ(history.types, 0x37u);
}

TEST(SearchHistoryTest, MatchModeAndScope)
{
    EXPECT_EQ(SearchHistoryData::matchModeBits(0), 4u);
    EXPECT_EQ(SearchHistoryData::matchModeBits(1), 8u);
    EXPECT_EQ(SearchHistoryData::matchModeBits(2), 0u);

    SearchHistoryData history;
    history.flags = 1 | 4;
    history.setMatchMode(1);
    EXPECT_EQ(history.flags, 9u);
    // A mode other than 0 and 1 has no bit of its own, so setting it clears both mode bits and 9
    // becomes 1.
    history.setMatchMode(7);
    EXPECT_EQ(history.flags, 1u);
    SearchHistoryData::SearchTerm term("x", 2 | 8);
    EXPECT_EQ(term.flags, 6u);
    term.setMatchMode(1);
    EXPECT_EQ(term.flags, 10u);

    // An empty search text gives scope 0 whatever the flags; otherwise the scope is the low two
    // bits, so 10 gives 2 and 4 gives 0.
    EXPECT_EQ(SearchHistoryData::searchScope(3, ""), 0);
    EXPECT_EQ(SearchHistoryData::searchScope(3, "a"), 3);
    EXPECT_EQ(SearchHistoryData::searchScope(1 | 4, "a"), 1);
    EXPECT_EQ(SearchHistoryData::searchScope(2 | 8, "a"), 2);
    EXPECT_EQ(SearchHistoryData::searchScope(4, "a"), 0);
}

TEST(SearchHistoryTest, XmlRoundTripKeepsTermsFlagsAndWideSwitches)
{
    SearchHistoryData history;
    // Building a term sets mode 0, so the flags 1, 2 and 3 are held as 5, 6 and 7. The ampersand
    // and quotes need escaping in XML.
    history.terms = {{"alto", 1}, {"", 2}, {"bass & \"tenor\"", 3}};
    history.flags = 9;
    // Bit 40 does not fit in 32 bits, so a narrower type anywhere on the way would lose it:
    // 1099511627776 + 5 is the number expected in the text.
    history.types = (std::uint64_t(1) << 40) | 5;
    history.extraText = "not stored";
    std::string text;
    history.saveToString(text);
    EXPECT_NE(text.find("<SearchTerms flags=\"9\" types=\"1099511627781\">"), std::string::npos) << text;

    SearchHistoryData reread;
    reread.extraText = "mine";
    ASSERT_TRUE(reread.loadFromString(text.c_str()));
    EXPECT_EQ(reread.flags, 9u);
    EXPECT_EQ(reread.types, history.types);
    EXPECT_EQ(reread.extraText, "mine");
    ASSERT_EQ(reread.terms.size(), 3u);
    EXPECT_EQ(reread.terms[2].term, "bass & \"tenor\"");
    EXPECT_EQ(reread.terms[2].flags, 7u);
    EXPECT_EQ(reread.terms[1].term, ""); // an empty term is written and read back
    std::string again;
    reread.saveToString(again);
    EXPECT_EQ(again, text);

    // Missing attributes keep the values in memory.
    ASSERT_TRUE(reread.loadFromString("<SearchTerms/>"));
    EXPECT_EQ(reread.flags, 9u);
    EXPECT_EQ(reread.types, history.types);
    // Unlike the attributes, the terms are replaced even when the element holds none.
    EXPECT_TRUE(reread.terms.empty());
}

TEST(SearchHistoryTest, FileWithThousandsOfTermsKeepsTheNewestFifty)
{
    std::string text = "<SearchTerms>";
    for (int i = 0; i < 5000; ++i)
        text += "<Term term=\"t" + std::to_string(i) + "\" flags=\"5\"/>";
    text += "</SearchTerms>";
    SearchHistoryData history;
    ASSERT_TRUE(history.loadFromString(text.c_str()));
    ASSERT_EQ(history.terms.size(), SearchHistoryData::kMaxTerms);
    // Of t0 to t4999 the last 50 stay, so the first one kept is 5000 - 50 = 4950.
    EXPECT_EQ(history.terms.front().term, "t4950");
    EXPECT_EQ(history.terms.back().term, "t4999");
    history.addTerm("new", 1);
    EXPECT_EQ(history.terms.size(), 50u);
}
