// Attribute readers: a missing or empty attribute never changes the variable;
// present texts convert as the C library does, in the C numeric form.
#include "settings/SettingsGlobals.h"
#include "settings/SettingsLocaleGuard.h"
#include "settings/XMLAttributeReaders.h"
#include "support/TestLocale.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"

#include <QString>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <thread>

namespace
{
using AdvXMLParser::Element;

// One element whose attribute "v" holds the text, or no attribute for null.
class OneAttribute
{
public:
    // The value is pasted in unescaped, so a caller must write & and < as entities. Null gives an
    // element without the attribute, which differs from an empty one.
    explicit OneAttribute(const char* value)
    {
        const std::string text = value ? std::string("<e v=\"") + value + "\"/>" : std::string("<e/>");
        AdvXMLParser::Parser parser;
        // The parser and the text end with this constructor, while the document is used
        // afterwards.
        document.reset(parser.parse(text.c_str(), static_cast<int>(text.size())));
    }
    // The reference points into the owned document, so it is valid only while this object lives.
    const Element& element() const { return *document->getRoot(); }

private:
    std::unique_ptr<AdvXMLParser::Document> document;
};

// The type of the initial value selects the reader overload. The value comes back unchanged if the
// reader does not write to it, so tests pass an initial value that differs from the expected
// result when a write must show.
template <typename T>
T readFrom(const char* value, T initial)
{
    OneAttribute xml(value);
    readXMLAttribute(initial, xml.element(), "v");
    return initial;
}

TEST(XMLAttributeReaders, MissingOrEmptyLeavesEveryTypeUnchanged)
{
    // A text of blanks alone counts as empty, so it must leave the variable as it was, just like a
    // missing attribute.
    for (const char* value : {static_cast<const char*>(nullptr), "", "   "}) {
        SCOPED_TRACE(value ? std::string("\"") + value + "\"" : std::string("missing"));
        EXPECT_EQ(17, readFrom(value, 17));
        EXPECT_EQ(17u, readFrom(value, 17u));
        EXPECT_EQ(17ul, readFrom(value, 17ul));
        EXPECT_TRUE(readFrom(value, true));
        EXPECT_EQ(1.5, readFrom(value, 1.5));
        EXPECT_EQ(1.5f, readFrom(value, 1.5f));
        EXPECT_EQ("kept", readFrom(value, std::string("kept")));
        EXPECT_EQ(QString("kept"), readFrom(value, QString("kept")));
    }
}

TEST(XMLAttributeReaders, IntegersReadAsAtoi)
{
    // 17 is the starting value and appears in no row, so an unwritten result would fail. Numbers
    // beyond int saturate at INT_MAX or INT_MIN and do not wrap.
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {
        {"42", 42}, {"-60", -60}, {" 7 ", 7},   {"12abc", 12},
        {"abc", 0}, // no number at all gives 0, as atoi does
        {"3.9", 3}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, readFrom(c.text, 17)) << c.text;
}

TEST(XMLAttributeReaders, UnsignedReadAsStrtoul)
{
    EXPECT_EQ(4294967295u, readFrom("4294967295", 0u));
    // 4294967296 is 2 to the power 32, so its low 32 bits are 0; unlike the int reader, this one
    // does not saturate here.
    EXPECT_EQ(0u, readFrom("4294967296", 7u)) << "kept to the low 32 bits";
    EXPECT_EQ(16777216u, readFrom("16777216", 0u));
    // Needs an unsigned long wider than 32 bits, as the number is above 4294967295.
    EXPECT_EQ(12345678901ul, readFrom("12345678901", 0ul));
    EXPECT_EQ(0ul, readFrom("x", 5ul));
}

TEST(XMLAttributeReaders, OnlyTrueReadsAsTrue)
{
    const struct
    {
        const char* text;
        bool expected;
    } cases[] = {{"true", true}, {" true ", true}, {"True", false}, {"TRUE", false},
                 {"1", false},   {"yes", false},   {"false", false}};
    for (const auto& c : cases) {
        // Starting from the opposite of the expected value proves that the reader wrote a result.
        // Any present text other than a lower-case true, blanks around it aside, gives false.
        EXPECT_EQ(c.expected, readFrom(c.text, !c.expected)) << c.text;
    }
}

TEST(XMLAttributeReaders, FloatingPointReadAsStrtodInTheCForm)
{
    // The comma locale must stay active for the whole test: under its rules "0.35" would read as 0
    // and "2,5" as 2.5.
    ScopedProcessLocale german(commaDecimalLocaleName());
    ASSERT_TRUE(german.active());
    EXPECT_EQ(0.35, readFrom("0.35", 9.0));
    EXPECT_EQ(-20.0, readFrom("-20", 9.0));
    EXPECT_EQ(1e-3, readFrom("1e-3", 9.0));
    EXPECT_EQ(2.0, readFrom("2,5", 9.0)) << "a comma ends the number";
    EXPECT_EQ(0.0, readFrom("abc", 9.0));
    EXPECT_EQ(0.65f, readFrom("0.65", 9.0f));
    // 1e300 fits a double but is far above the largest float, about 3.4e38.
    EXPECT_TRUE(std::isinf(readFrom("1e300", 9.0f))) << "narrowing overflows to infinity";
}

TEST(XMLAttributeReaders, TextsReadWholeAndAsUtf8)
{
    // The entities are decoded by the time the reader returns the text, and the bytes stay UTF-8.
    EXPECT_EQ("Grüße & <Co>", readFrom("Grüße &amp; &lt;Co&gt;", std::string("kept")));
    EXPECT_EQ(QString::fromUtf8("Grüße – 音"), readFrom("Grüße – 音", QString("kept")));
}

TEST(XMLAttributeReaders, NullElementAndNullPointerReadAsAbsent)
{
    int value = 3;
    // Absence comes in two forms, the parser's null element object and a plain null pointer. Both
    // must leave the 3 in place.
    readXMLAttribute(value, *AdvXMLParser::nullElement(), "v");
    readXMLAttribute(value, static_cast<const Element*>(nullptr), "v");
    EXPECT_EQ(3, value);

    OneAttribute xml("8");
    readXMLAttribute(value, &xml.element(), "v");
    EXPECT_EQ(8, value);
    readXMLAttribute(value, xml.element().getAttribute("v"));
    EXPECT_EQ(8, value);
}

// The last three arguments are minimum, maximum and default. The user settings scope matters only
// for a missing attribute; an empty one gives the default, whereas the plain readers keep the
// current value.
TEST(XMLAttributeReaders, EnumeratedValues)
{
    const struct
    {
        const char* text;
        bool userSettings;
        int expected;
    } cases[] = {
        // range 0..2, default 1, current value 2
        {nullptr, false, 1}, // missing: default
        {nullptr, true, 2},  // missing while reading the user's file: kept
        {"0", false, 0},     {"2", true, 2},
        {"3", false, 1},     {"-1", true, 1}, // out of range: default
        {"", false, 1},      {"", true, 1},   // empty counts as out of range
        {"x", false, 0},                      // atoi of "x" is 0, in range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text ? c.text : "missing") + (c.userSettings ? " user" : ""));
        OneAttribute xml(c.text);
        // Starts at 2, in range but not the default 1, so a kept value and a default can be told
        // apart.
        int value = 2;
        if (c.userSettings) {
            LoadingUserSettingsScope scope;
            readXMLEnumAttribute(value, xml.element(), "v", 0, 2, 1);
        } else {
            readXMLEnumAttribute(value, xml.element(), "v", 0, 2, 1);
        }
        EXPECT_EQ(c.expected, value);
    }
}

TEST(SettingsLocaleGuard, NestsPerThreadAndRestoresTheThreadsLocale)
{
    ScopedProcessLocale german(commaDecimalLocaleName());
    ASSERT_TRUE(german.active());
    // Formats with whatever locale is in force on the thread that calls it, so the decimal sign
    // shows whether a guard is active there.
    auto formatted = [] {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
        return std::string(buffer);
    };
    EXPECT_EQ(0, SettingsLocaleGuard::depth());
    {
        SettingsLocaleGuard outer;
        EXPECT_EQ("0.5", formatted());
        {
            SettingsLocaleGuard inner;
            EXPECT_EQ(2, SettingsLocaleGuard::depth());
        }
        EXPECT_EQ(1, SettingsLocaleGuard::depth());
        EXPECT_EQ("0.5", formatted()) << "an inner guard must not restore the locale";
        std::string onOtherThread;
        // The new thread has its own depth of 0 and still uses the process locale, so it yields
        // "0,5" followed by "0".
        std::thread other([&] { onOtherThread = formatted() + std::to_string(SettingsLocaleGuard::depth()); });
        // The join must come before the string is read, since the other thread writes to it.
        other.join();
        EXPECT_EQ("0,50", onOtherThread) << "the guard switches the calling thread only";
    }
    // Only the end of the outermost guard brings the depth to 0 and the comma back.
    EXPECT_EQ(0, SettingsLocaleGuard::depth());
    EXPECT_EQ("0,5", formatted());
}

} // namespace
