// The writer: the layout of settings files, escaping, stable load + save, and
// the number setters under any process locale.
#include "XmlTestHelpers.h"

#include "foundation/CNumericLocale.h"
#include "support/TestLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace AdvXMLParser;
using XmlTest::declaration;
using XmlTest::parse;
using XmlTest::write;

namespace
{
// Taking a plain function pointer means only lambdas without captures fit. Each call starts from a
// new element, so no earlier value can leak into the result, and the text is read from the tree
// without going through the writer, so escaping plays no part.
std::string attributeText(void (*set)(Attribute*))
{
    Element element("e");
    Attribute* attribute = element.getOrAddAttribute("v");
    set(attribute);
    return attribute->getText();
}
} // namespace

TEST(XmlWriter, LayoutOfASettingsFile)
{
    // The stored value keeps the bare "<" and only the written form holds "&lt;". With no indent
    // given, the layout uses two spaces per level, and C, which has no children, closes as "<C
    // .../>".
    Document document("Root");
    Element* root = document.getRoot();
    root->getOrAddAttribute("a")->setInt(1);
    setNodeText(root->addElement("C")->getOrAddAttribute("b"), "x<y");
    EXPECT_EQ(std::string(declaration()) + "\n<Root a=\"1\">\n  <C b=\"x&lt;y\"/>\n</Root>", write(document));

    Document bare("R");
    EXPECT_EQ(std::string(declaration()) + "\n<R/>", write(bare)) << "no line feed at the end";
}

TEST(XmlWriter, NestedLayoutCompactAndTabIndent)
{
    // Leaf and Empty hold only text, so their tags stay on one line; breaking it would add white
    // space to their content. Empty has a text child and gets a start and an end tag, while B
    // further down has no child at all and is written as "<B/>".
    Document document("R");
    Element* root = document.getRoot();
    Element* group = root->addElement("G");
    group->addElement("Leaf")->addText("text");
    group->addElement("Empty")->addText("");
    group->appendChild(new Comment(group, " note "));
    root->appendChild(new Pi(root, "p", "data"));
    root->appendChild(new CData(root, "<raw>"));
    const std::string formatted = std::string(declaration()) +
                                  "\n<R>\n"
                                  "  <G>\n"
                                  "    <Leaf>text</Leaf>\n"
                                  "    <Empty></Empty>\n"
                                  "    <!-- note -->\n"
                                  "  </G>\n"
                                  "  <?p data?>\n"
                                  "  <![CDATA[<raw>]]>\n"
                                  "</R>";
    EXPECT_EQ(formatted, write(document));

    // Compact also drops the line feed after the declaration, not just the indentation between the
    // elements.
    EXPECT_EQ(std::string(declaration()) +
                  "<R><G><Leaf>text</Leaf><Empty></Empty><!-- note --></G><?p data?><![CDATA[<raw>]]></R>",
              write(document, WriteContext::Compact));

    // The given indent is repeated once per level: A gets one tab, B two.
    Document two("R");
    two.getRoot()->addElement("A")->addElement("B");
    EXPECT_EQ(std::string(declaration()) + "\n<R>\n\t<A>\n\t\t<B/>\n\t</A>\n</R>", write(two, 0, "\t"));
}

TEST(XmlWriter, EscapingAndReferencesReadBack)
{
    // The attribute covers both kinds of quote and the text covers "&". The two character
    // references show that numbers come out as upper-case hex without leading zeros, and the
    // entity reference is written by its name.
    Document document("R");
    Element* root = document.getRoot();
    setNodeText(root->getOrAddAttribute("q"), "say \"it's\" <&>");
    root->addText("a&b");
    root->appendChild(new CharRef(root, 0x41));
    root->appendChild(new CharRef(root, 0x1F600));
    root->appendChild(new EntityRef(root, "lt"));
    const std::string text = write(document);
    EXPECT_NE(std::string::npos, text.find("q=\"say &quot;it&apos;s&quot; &lt;&amp;&gt;\""));
    EXPECT_NE(std::string::npos, text.find(">a&amp;b&#x41;&#x1F600;&lt;</R>"));

    auto reread = parse(text);
    EXPECT_EQ("say \"it's\" <&>", reread->getRoot()->getAttribute("q")->getValue());

    // A parsed reference above one byte is written back as the same number.
    EXPECT_EQ(std::string(declaration()) + "\n<a v=\"&#xE9;\">&#x141;</a>", write(*parse("<a v='&#233;'>&#321;</a>")));
    // The root's value joins its text with the resolved references: "a&b", then "A" for 0x41, four
    // UTF-8 bytes for 0x1F600, and "<" for the entity.
    EXPECT_EQ("a&bA\xF0\x9F\x98\x80<", reread->getRoot()->getValue());
}

TEST(XmlWriter, ControlCharactersAndBrokenUtf8StillReadBack)
{
    // What goes into the tree, how it must look in the file, and what parsing gives back. The last
    // differs from the first where a byte cannot be kept.
    struct Case
    {
        std::string stored;
        std::string written;
        std::string readBack;
    };
    // "a\x01" and "b" are separate literals because the b would otherwise count as a hex digit of
    // the escape. The zero byte needs the length 9 (4 + 1 + 4), or the string would end at "zero".
    // A zero byte is dropped, and each broken UTF-8 byte becomes its own replacement character, so
    // the two bytes left of a cut sequence give two.
    const Case cases[] = {
        {std::string("a\x01" "b"), "a&#x1;b", std::string("a\x01" "b")},
        {"\x1B[0m", "&#x1B;[0m", "\x1B[0m"},
        {"\x7F", "&#x7F;", "\x7F"},
        {"tab\tlf\ncr\r", "tab\tlf\ncr\r", "tab\tlf\ncr\r"},
        {std::string("zero\0byte", 9), "zerobyte", "zerobyte"},
        {"bad\xFFutf", "bad\xEF\xBF\xBDutf", "bad\xEF\xBF\xBDutf"},
        {"cut\xE2\x82", "cut\xEF\xBF\xBD\xEF\xBF\xBD", "cut\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"ok \xC3\xA9\xE2\x82\xAC", "ok \xC3\xA9\xE2\x82\xAC", "ok \xC3\xA9\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        Document document("R");
        setNodeText(document.getRoot()->getOrAddAttribute("v"), c.stored);
        document.getRoot()->addText(c.stored);
        const std::string text = write(document);
        // This looks for the escaped form in the attribute only. The same string also went in as
        // element text, which is checked by reading it back below.
        EXPECT_NE(std::string::npos, text.find("v=\"" + c.written + "\"")) << text;
        std::unique_ptr<Document> reread;
        // An assertion and not an expectation, since the next lines use the parsed document and
        // would go through a null pointer if parsing had thrown.
        ASSERT_NO_THROW(reread = parse(text)) << "unreadable: " << text;
        EXPECT_EQ(c.readBack, reread->getRoot()->getAttribute("v")->getText());
        EXPECT_EQ(c.readBack, reread->getRoot()->getText());
    }
}

TEST(XmlWriter, LoadAndSaveIsStable)
{
    // Four-space indentation, blank lines and a final line feed must go, but the spaces around
    // "padded" are content of an element that holds only text and must stay.
    const std::string indentedFile = std::string(declaration()) +
                                     "\n<Settings>\n"
                                     "    <Scheme name=\"a\">\n"
                                     "        <Color value=\"1\"/>\n"
                                     "        <!-- c -->\n"
                                     "    </Scheme>\n"
                                     "\n\n"
                                     "    <Value>  padded  </Value>\n"
                                     "</Settings>\n";
    const std::string expected = std::string(declaration()) +
                                 "\n<Settings>\n"
                                 "  <Scheme name=\"a\">\n"
                                 "    <Color value=\"1\"/>\n"
                                 "    <!-- c -->\n"
                                 "  </Scheme>\n"
                                 "  <Value>  padded  </Value>\n"
                                 "</Settings>";
    std::string text = indentedFile;
    // Round 0 starts from the hand-indented file, later rounds from the writer's own output. White
    // space taken in as text on loading would pile up from round to round.
    for (int round = 0; round < 3; ++round) {
        text = write(*parse(text));
        EXPECT_EQ(expected, text) << "round " << round;
    }
}

TEST(XmlWriter, MixedContentAndPreservedSpaceAreWrittenAsTheyAre)
{
    // Here added white space would change the content: text beside elements, an explicit
    // xml:space, and mixed children nested in an element that is itself indented.
    const char* sources[] = {
        "<a>hello <b>bold</b> world<c/>\n</a>",
        "<a xml:space=\"preserve\">\n  <b/>\n</a>",
        "<r>\n  <a>x<!--c--></a>\n  <b>&#x41;<b/></b>\n</r>",
    };
    for (const char* source : sources) {
        auto document = parse(source);
        const std::string first = write(*document);
        // The first write may lay the source out differently, so the root's text is compared with
        // the source, and the exact bytes only between the first write and the next.
        EXPECT_EQ(document->getRoot()->getText(), parse(first)->getRoot()->getText()) << first;
        EXPECT_EQ(first, write(*parse(first)));
    }
    EXPECT_EQ(std::string(declaration()) + "\n<a>hello <b>bold</b> world<c/>\n</a>",
              write(*parse("<a>hello <b>bold</b> world<c/>\n</a>")));
}

TEST(XmlWriter, IntegerAndTruthSetters)
{
    EXPECT_EQ("-5", attributeText([](Attribute* a) { a->setInt(-5); }));
    EXPECT_EQ("-2147483648", attributeText([](Attribute* a) { a->setInt(std::numeric_limits<int>::min()); }));
    EXPECT_EQ("4294967295", attributeText([](Attribute* a) { a->setUInt(4294967295u); }));
    // The expected digits for setLong and setULong are those of a 64-bit long.
    EXPECT_EQ("-9223372036854775808", attributeText([](Attribute* a) { a->setLong(std::numeric_limits<long>::min()); }));
    EXPECT_EQ("18446744073709551615", attributeText([](Attribute* a) { a->setULong(~0ul); }));
    EXPECT_EQ("-7", attributeText([](Attribute* a) { a->setInt64(-7); }));
    EXPECT_EQ("18446744073709551615", attributeText([](Attribute* a) { a->setUInt64(~0ull); }));
    EXPECT_EQ("false", attributeText([](Attribute* a) { a->setBool(false); }));
    EXPECT_EQ("true", attributeText([](Attribute* a) { a->setBool(true); }));

    // A setter replaces the whole value.
    Element element("e");
    // The value starts as two children, a text and an entity reference. After setInt exactly one
    // child may be left, or old pieces would be joined to the number.
    Attribute* attribute = element.getOrAddAttribute("v");
    attribute->addText("old");
    attribute->appendChild(new EntityRef(attribute, "amp"));
    attribute->setInt(3);
    ASSERT_EQ(1u, attribute->children.size());
    EXPECT_EQ("3", attribute->getText());
}

TEST(XmlWriter, RealSettersUnderCommaDecimalLocale)
{
    // The locale object lives to the end of the test, so the setters below run with a decimal
    // comma in force. A setter that followed the locale would write "1,5".
    ScopedProcessLocale german(commaDecimalLocaleName());
    ASSERT_TRUE(german.active()) << "de_DE.UTF-8 must be installed (scripts/setup)";

    struct Case
    {
        double value;
        const char* text;
    };
    // Fixed form keeps at most 15 decimals and at least one: 1/3 ends after fifteen threes, 1e-16
    // falls below the last place and becomes "0.0", and 2 becomes "2.0". 123456789012345.678 shows
    // .671875 because that is the nearest value a double can hold.
    const Case doubles[] = {
        {1.5, "1.5"},
        {2.0, "2.0"},
        {100.0, "100.0"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {1e-16, "0.0"},
        {-0.0, "-0.0"},
        {-2.25, "-2.25"},
        {1e13, "10000000000000.0"},
        {123456789012345.678, "123456789012345.671875"},
        // The integer digits alone fill the kept width: exponent form that reads back.
        {1e27, "1e+27"},
        {1e28, "1e+28"},
        {-1e27, "-1e+27"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    for (const Case& c : doubles) {
        Element element("e");
        Attribute* attribute = element.getOrAddAttribute("v");
        attribute->setDouble(c.value);
        EXPECT_EQ(c.text, attribute->getText()) << c.value;
        // Only the exponent form is required to read back exactly. The fixed form may lose digits,
        // as 1/3 does. The absolute value brings in -1e27 too.
        if (std::fabs(c.value) >= 1e27) {
            EXPECT_EQ(c.value, CNumeric::parseDouble(c.text)) << "must read back exactly: " << c.text;
        }
    }

    // The values are narrowed to float first. 0.1f widened to double is about 0.10000000149, so
    // "0.1" shows that the setter rounds to the precision of a float.
    const Case floats[] = {{0.1, "0.1"}, {3.0, "3.0"}, {0.5, "0.5"}, {-1.25, "-1.25"}, {3.4e38, "3.4e+38"}};
    for (const Case& c : floats) {
        Element element("e");
        Attribute* attribute = element.getOrAddAttribute("v");
        attribute->setFloat(static_cast<float>(c.value));
        EXPECT_EQ(c.text, attribute->getText()) << c.value;
    }

    Element special("e");
    special.getOrAddAttribute("i")->setDouble(std::numeric_limits<double>::infinity());
    special.getOrAddAttribute("n")->setDouble(-std::numeric_limits<double>::infinity());
    EXPECT_EQ("inf", special.getAttribute("i")->getText());
    EXPECT_EQ("-inf", special.getAttribute("n")->getText());
}

TEST(XmlWriter, ToHex)
{
    char buffer[16];
    EXPECT_STREQ("41", toHex(0x41, buffer, sizeof buffer));
    EXPECT_STREQ("1F600", toHex(0x1F600, buffer, sizeof buffer));
    EXPECT_STREQ("0", toHex(0, buffer, sizeof buffer));
    EXPECT_STREQ("FFFFFFFF", toHex(0xFFFFFFFFul, buffer, sizeof buffer));
    // Room for two digits and the terminating zero, so 0xCAB keeps its low digits "AB".
    char small[3];
    EXPECT_STREQ("AB", toHex(0xCAB, small, sizeof small)) << "digits that do not fit are dropped from the front";
}

TEST(XmlWriter, ContextCopyAndAssignment)
{
    std::string first = "1";
    std::string second = "2";
    // Depth, indent and flags are all set to values unlike those b starts with, so the checks
    // after the assignment can tell whether each was carried over.
    WriteContext a(first, "\t", WriteContext::Compact);
    a.depth = 3;
    WriteContext copy(a);
    copy.append("x");
    EXPECT_EQ("1x", first) << "a copy writes to the same output";
    WriteContext b(second);
    b = a;
    // Assignment does not point b at the other string: b still writes to second, whose content is
    // replaced by the "1x" of first.
    EXPECT_EQ("1x", second);
    EXPECT_EQ(3, b.depth);
    EXPECT_TRUE(b.isCompact());
    EXPECT_STREQ("\t", b.indent);
}
