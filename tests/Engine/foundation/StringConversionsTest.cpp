// Byte-string helpers: splitting, trimming, search and replace, and number
// texts that must stay in the C form under any locale.
#include "foundation/StringConversions.h"
#include "foundation/NullStringTable.h"
#include "support/TestLocale.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstring>

using Tokens = std::vector<std::string>;

namespace
{
// Pins down how the byte-string and number-text helpers treat edge cases such as empty input, NUL
// bytes, bytes above 127, extreme widths and a process locale with a decimal comma. Many tests
// walk a table of cases, so one loop applies the same checks to every row. Output arguments often
// start with stale content, which shows whether a helper clears, overwrites or keeps them. The
// byte-size test adds a small string table that records the ids it is asked for.
struct SplitCase
{
    const char* what;
    std::string text;
    std::string delimiters;
    Tokens expected;
};
}

TEST(StringConversions, SplitStringDropsEmptyPiecesAndClearsTheList)
{
    const SplitCase cases[] = {
        {"leading, doubled and trailing delimiters add nothing", ",a,,b,", ",", {"a", "b"}},
        {"several delimiters in one set", "x y\tz\r\n", " \t\r\n", {"x", "y", "z"}},
        {"empty set keeps a text whole", "a,b", "", {"a,b"}},
        {"only delimiters give no token", ",,,", ",", {}},
        {"empty text gives no token", "", ",", {}},
        {"a NUL byte in the text is an ordinary byte", std::string("a\0b,c", 5), ",",
         {std::string("a\0b", 3), "c"}},
    };
    for (const SplitCase& c : cases) {
        // The stale token would survive if splitString only appended, and the returned count must
        // match the list after clearing.
        Tokens tokens = {"left over"};
        EXPECT_EQ(static_cast<int>(c.expected.size()), splitString(c.text, c.delimiters, tokens))
            << c.what;
        EXPECT_EQ(c.expected, tokens) << c.what;
    }
}

TEST(StringConversions, AppendTokensKeepsWhatIsThere)
{
    Tokens tokens = {"first"};
    appendTokens("b;c", ";", tokens);
    EXPECT_EQ((Tokens{"first", "b", "c"}), tokens);
}

TEST(StringConversions, SplitQuotedHonoursDoubleQuotes)
{
    // A closing quote ends its token without needing a delimiter: in the first row "d" is closed
    // and e starts the next token, giving a,b then c, d and e.
    const SplitCase cases[] = {
        {"quoted delimiters stay in the token", "\"a,b\",c,,\"d\"e", ",", {"a,b", "c", "d", "e"}},
        {"a quote inside an unquoted token opens a quoted one", "ab\"c d\"e", " ", {"ab", "c d", "e"}},
        {"an unclosed quote takes the rest of the text", "a \"b c", " ", {"a", "b c"}},
        {"two adjacent quotes add no token", "a \"\" b", " ", {"a", "b"}},
        {"a quote at the very end adds nothing", "a \"", " ", {"a"}},
        {"a quote in the delimiter set is skipped as a delimiter", "\"a\"b", "\"", {"a", "b"}},
    };
    for (const SplitCase& c : cases) {
        Tokens tokens = {"left over"};
        EXPECT_EQ(static_cast<int>(c.expected.size()), splitQuoted(c.text, c.delimiters, tokens))
            << c.what;
        EXPECT_EQ(c.expected, tokens) << c.what;
    }

    // splitString clears the list for an empty text and also returns 0. Here a caller that reuses
    // a list must go by the count, since old tokens are still in it.
    Tokens kept = {"x", "y"};
    EXPECT_EQ(0, splitQuoted("", ",", kept));
    EXPECT_EQ((Tokens{"x", "y"}), kept) << "an empty text must leave the list untouched";
}

TEST(StringConversions, SplitFirst)
{
    struct Case
    {
        std::string text;
        std::string delimiters;
        std::string head;
        std::string tail;
    };
    // The head ends at the first delimiter, the run of delimiters there is skipped, and the tail
    // keeps later ones: "key = value one" loses " = " but not the space inside "value one". A
    // leading delimiter gives an empty head instead of being skipped first.
    const Case cases[] = {
        {"key = value one", " =", "key", "value one"},
        {"nodelimiter", " ", "nodelimiter", ""},
        {"a,,,", ",", "a", ""},
        {",a", ",", "", "a"},
        {"", ",", "", ""},
        {"a,b", "", "a,b", ""},
    };
    for (const Case& c : cases) {
        std::string head = "old head";
        std::string tail = "old tail";
        splitFirst(c.text, c.delimiters, head, tail);
        EXPECT_EQ(c.head, head) << c.text;
        EXPECT_EQ(c.tail, tail) << c.text;
    }

    // Here text is both input and head, so the tail must be found before the head overwrites it,
    // or "rest" would be gone.
    std::string text = "name:rest";
    std::string tail;
    splitFirst(text, ":", text, tail);
    EXPECT_EQ("name", text) << "head may be the text itself";
    EXPECT_EQ("rest", tail);
}

TEST(StringConversions, TrimmingAndRemoval)
{
    EXPECT_EQ("", trimString(" \t\r\n "));
    EXPECT_EQ("\va b", trimString("\va b\n")) << "vertical tab is not whitespace";
    EXPECT_EQ("a \t b", trimString("\t a \t b \r"));
    std::string inPlace = "  x  ";
    trimInPlace(inPlace);
    EXPECT_EQ("x", inPlace);

    std::string spaced = " a\tb\nc\rd \f";
    removeWhitespace(spaced);
    EXPECT_EQ("abcd\f", spaced);

    std::string chars = "a-b_c-";
    removeChars(chars, "-_");
    EXPECT_EQ("abc", chars);
    removeChars(chars, "");
    removeChars(chars, nullptr);
    EXPECT_EQ("abc", chars);
    removeChar(chars, 'b');
    EXPECT_EQ("ac", chars);

    // Only A to Z stay. The bytes of the umlaut lie outside that range and go, like the digit and
    // the hyphen.
    std::string mixed = "aBc-DÄ9Z";
    keepUpperCaseLetters(mixed);
    EXPECT_EQ("BDZ", mixed);
}

TEST(StringConversions, RemoveBlankLinesKeepsLinesByteForByte)
{
    struct Case
    {
        std::string text;
        std::string expected;
    };
    // A carriage return counts as whitespace, so "\r\n" is a blank line and goes. Kept lines
    // retain their outer spaces and "\r", and a last line without a line feed gains one, so a
    // result is either empty or ends in a line feed.
    const Case cases[] = {
        {"a\n\n  \t\n b \r\nlast", "a\n b \r\nlast\n"},
        {"\n\n", ""},
        {"one", "one\n"},
        {"\r\n", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        removeBlankLines(text);
        EXPECT_EQ(c.expected, text);
    }
}

TEST(StringConversions, RemoveUnquotedWhitespace)
{
    // The spaces around = and d disappear, while the space in "b c" and the quoted tab stay.
    EXPECT_EQ(QStringLiteral("a=\"b c\"d\"\t\""),
              removeUnquotedWhitespace(QStringLiteral(" a = \"b c\" d \"\t\"\n")));
    EXPECT_EQ(QStringLiteral("\u00e4\u00a0x"),
              removeUnquotedWhitespace(QStringLiteral("\u00e4 \u00a0x"))) << "only the four whitespace characters go";
}

TEST(StringConversions, CharacterTestsAndCase)
{
    EXPECT_TRUE(isWhitespace(' '));
    EXPECT_FALSE(isWhitespace('\v'));
    EXPECT_FALSE(isTabOrLineBreak(' '));
    EXPECT_TRUE(isTabOrLineBreak('\r'));
    EXPECT_TRUE(isNotUpperCase('a'));
    EXPECT_FALSE(isNotUpperCase('Q'));
    // Where char is signed this byte is negative. Only A to Z count as upper case, so it is
    // reported as not upper case.
    EXPECT_TRUE(isNotUpperCase('\xC4'));
    EXPECT_TRUE(isDigit('7'));
    EXPECT_FALSE(isDigit('a'));

    const std::string utf8 = "ab\xC3\xA4Z";
    EXPECT_EQ("AB\xC3\xA4Z", toUpper(utf8)) << "bytes above 127 pass through (no negative index)";
    EXPECT_EQ("ab\xC3\xA4z", toLower(utf8));
}

TEST(StringConversions, Padding)
{
    EXPECT_EQ("  abc", padLeft("abc", 5));
    EXPECT_EQ("abc  ", padRight("abc", 5));
    // Widths up to the text length add nothing. INT_MIN is included because subtracting the length
    // from it as an int would overflow.
    for (int width : {3, 2, 0, -4, INT_MIN}) {
        EXPECT_EQ("abc", padLeft("abc", width)) << width;
        EXPECT_EQ("abc", padRight("abc", width)) << width;
    }
}

TEST(StringConversions, ReplaceAll)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::string search;
        std::string replacement;
        bool all;
        std::string expected;
    };
    // Each search resumes behind the text just inserted. In the second row "aaaa" becomes "aaa" at
    // index 0, then the match at index 1 gives "aa"; starting over from the front would shrink it
    // to "a". The same rule stops a replacement that contains its search text from growing
    // forever.
    const Case cases[] = {
        {"only the first without the flag", "aaaa", "aa", "a", false, "aaa"},
        {"non-overlapping, going on after each insertion", "aaaa", "aa", "a", true, "aa"},
        {"replacement containing the search text ends", "x%a%y%a%", "%a%", "[%a%]", true,
         "x[%a%]y[%a%]"},
        {"placeholder by name", "Copy of %name%", "%name%", "Voice", true, "Copy of Voice"},
        {"name by placeholder", "Voice 2 of Voice", "Voice", "%name%", true, "%name% 2 of %name%"},
        {"replacement cut at its first NUL", "a-b", "-", std::string("+\0junk", 6), true, "a+b"},
        {"empty search changes nothing", "abc", "", "x", true, "abc"},
        {"deleting every match", "a,b,,c", ",", "", true, "abc"},
        {"no match", "abc", "z", "y", true, "abc"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        replaceAll(text, c.search, c.replacement, c.all);
        EXPECT_EQ(c.expected, text) << c.what;
    }
}

TEST(StringConversions, ContainsAndCount)
{
    // Matches do not overlap: "aaaa" holds "aa" at 0 and 2, not also at 1. An empty part counts 0
    // times, although containsText finds it.
    EXPECT_EQ(2, countOccurrences("aaaa", "aa"));
    EXPECT_EQ(0, countOccurrences("aaaa", ""));
    EXPECT_EQ(3, countOccurrences("abcabcab c", "ab"));
    EXPECT_TRUE(containsText("abc", ""));
    EXPECT_TRUE(containsText("abc", "bc"));
    EXPECT_FALSE(containsText(std::string("ab\0cd", 5), "cd")) << "the text ends at its first NUL";
    EXPECT_TRUE(containsText("abcd", std::string("cd\0zz", 5))) << "the part ends at its first NUL";
}

TEST(StringConversions, NumberTexts)
{
    struct Case
    {
        std::string actual;
        std::string expected;
    };
    // 1.25 and 2.5 are exact in binary, so they are true ties and round to the even digit, giving
    // 1.2 and 2. The trimmed forms strip trailing zeros but keep one decimal. As a double, 0.1f is
    // about 0.10000000149, so the float form must use fewer digits to give 0.1. Hex texts are
    // padded to eight digits but not cut; the nine-digit row needs a 64-bit unsigned long.
    const Case cases[] = {
        {intToString(0), "0"},
        {intToString(INT_MIN), "-2147483648"},
        {doubleToString(1.25, 1), "1.2"},
        {doubleToString(-2.0, 3), "-2.000"},
        {doubleToString(2.5, 0), "2"},
        {doubleToTrimmedString(3.0), "3.0"},
        {doubleToTrimmedString(-0.5), "-0.5"},
        {doubleToTrimmedString(0.0), "0.0"},
        {doubleToTrimmedString(2.25), "2.25"},
        {doubleToTrimmedString(100.0), "100.0"},
        {doubleToTrimmedString(INFINITY), "inf"},
        {floatToTrimmedString(0.1f), "0.1"},
        {floatToTrimmedString(1.0f), "1.0"},
        {floatToTrimmedString(-1234.5f), "-1234.5"},
        {toHexString(255), "000000ff"},
        {toHexString(0), "00000000"},
        {toHexString(0xFFFFFFFFul), "ffffffff"},
        {toHexString(0x123456789ul), "123456789"},
        {boolToString(true), "true"},
        {boolToString(false), "false"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.actual);

    // The minus sign counts. With a 64-bit long, LONG_MIN has 19 digits and a sign, hence 20, and
    // its absolute value does not fit in a long.
    EXPECT_EQ(1, decimalLength(0));
    EXPECT_EQ(2, decimalLength(-5));
    EXPECT_EQ(5, decimalLength(12345));
    EXPECT_EQ(20, decimalLength(LONG_MIN));
}

TEST(StringConversions, LongNumberTextsAreCutWithoutOverflow)
{
    // The full text would take 301 digits, a point and 10 decimals, 312 characters in all, so the
    // cut falls in the integer part.
    const std::string huge = doubleToString(1e300, 10);
    EXPECT_EQ(49u, huge.size()) << "documented cut at 49 characters";
    EXPECT_EQ("1000000000", huge.substr(0, 10));
    EXPECT_EQ(49u, doubleToString(-1e300, 40).size());

    // 2^103 has 32 integer digits; with the point and 18 decimals that is 51
    // characters: the cut falls in the fraction, which is then trimmed.
    EXPECT_EQ("10141204801825835211973625643008.0", doubleToTrimmedString(std::ldexp(1.0, 103)));
    // 2^163 has 50 digits, the 49th a zero: a cut in the integer part must not
    // also strip zeros from it.
    EXPECT_EQ("1169201309864722334562947866173026415724746034380",
              doubleToTrimmedString(std::ldexp(1.0, 163)));
}

TEST(StringConversions, NumberTextsIgnoreTheProcessLocale)
{
    ScopedProcessLocale german(commaDecimalLocaleName());
    ASSERT_TRUE(german.active());
    // Plain snprintf has to print the comma first, or the checks below could pass without proving
    // anything.
    char check[16];
    std::snprintf(check, sizeof check, "%.1f", 0.5);
    ASSERT_STREQ("0,5", check) << "the comma locale must really be in force";

    EXPECT_EQ("1.50", doubleToString(1.5, 2));
    EXPECT_EQ("-0.5", doubleToTrimmedString(-0.5));
    EXPECT_EQ("3.0", doubleToTrimmedString(3.0)) << "with a comma the trimming would eat the integer part";
    EXPECT_EQ("0.1", floatToTrimmedString(0.1f));
    EXPECT_EQ("1234567", intToString(1234567)) << "no grouping";
    EXPECT_EQ("1.5 GB", formatByteSize(nullptr, 3ull << 29));
}

namespace
{
// Gives "MB" for id 7 and "GB" for id 8, and records what was asked.
class UnitTable : public StringTable
{
public:
    // Ids in the order of the lookups, which lets the test see that only the chosen unit is
    // fetched.
    std::vector<int> asked;

    void getStdString(StringID id, std::string& out) override
    {
        asked.push_back(id);
        // These texts differ from the built-in "MB" and "GB", so a result shows where its unit
        // came from.
        out = id == 7 ? "MiB-text" : id == 8 ? "GiB-text" : "?";
    }
    void formatStdString(StringID, std::string&, ...) override {}
    std::string translate(const std::string& name) override { return name; }
    QString& getText(StringID, QString& out) override { return out; }
    QString getString(StringID) override { return QString(); }
    void retranslate() override {}
};
}

TEST(StringConversions, FormatByteSize)
{
    struct Case
    {
        std::uint64_t bytes;
        std::string expected;
    };
    // The larger unit starts only above 2^30 bytes. 1536 << 10 bytes is 1.5 times 2^20, and
    // UINT64_MAX divided by 2^30 is just under 2^34, which rounds to 17179869184.0.
    const Case cases[] = {
        {1ull << 30, "1024.0 MiB-text"}, // 1.0 GiB is not above 1.0
        {3ull << 29, "1.5 GiB-text"},
        {0, "0.0 MiB-text"},
        {1536ull << 10, "1.5 MiB-text"},
        {UINT64_MAX, "17179869184.0 GiB-text"},
    };
    UnitTable table;
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, formatByteSize(&table, c.bytes)) << c.bytes;
    EXPECT_EQ((std::vector<int>{7, 8, 7, 7, 8}), table.asked);

    // NullStringTable leaves the output of getStdString untouched, so the unit stays empty while
    // the separating space remains.
    NullStringTable nullTable;
    EXPECT_EQ("0.0 ", formatByteSize(&nullTable, 0)) << "a table without texts gives no unit";
    // nullTable is the current table here, yet the result has a unit: a null argument selects the
    // built-in texts, not the current table.
    EXPECT_EQ("1024.0 MB", formatByteSize(nullptr, 1ull << 30));
}

TEST(StringConversions, ConversionsAndLookups)
{
    EXPECT_EQ("", toStdString(nullptr));
    EXPECT_EQ("abc", toStdString("abc"));
    EXPECT_EQ("ab", cStringCopy(std::string("ab\0cd", 5)));
    EXPECT_TRUE(emptyStdString.empty());
    EXPECT_TRUE(emptyQString.isEmpty());

    // The fallback stands in for an absent key only, not for a value of the wrong type.
    QJsonObject object;
    object.insert(QStringLiteral("name"), QStringLiteral("Voice"));
    object.insert(QStringLiteral("count"), 3);
    const QString fallback = QStringLiteral("fallback");
    EXPECT_EQ(QStringLiteral("Voice"), jsonStringValue(object, QStringLiteral("name"), fallback));
    EXPECT_EQ(QString(), jsonStringValue(object, QStringLiteral("count"), fallback))
        << "a number member gives an empty text, not the fallback";
    EXPECT_EQ(fallback, jsonStringValue(object, QStringLiteral("absent"), fallback));

    QMap<QString, QVariant> map;
    map.insert(QStringLiteral("count"), 3);
    // Unlike the JSON lookup, this one converts the value, so the number 3 gives "3".
    EXPECT_EQ(QStringLiteral("3"), mapStringValue(map, QStringLiteral("count"), fallback));
    EXPECT_EQ(fallback, mapStringValue(map, QStringLiteral("absent"), fallback));
}
