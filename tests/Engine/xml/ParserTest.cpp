// The parser: the accepted subset, the error codes and positions, character
// references as full code points, and the nesting bound.
#include "XmlTestHelpers.h"

#include <gtest/gtest.h>

using namespace AdvXMLParser;
using XmlTest::parse;
using XmlTest::parseError;

// Most texts differ from an accepted one in a single detail, so that the expected code can come
// from that fault alone.
TEST(XmlParser, ErrorCodesOfBrokenTexts)
{
    struct Case
    {
        const char* text;
        // One code can cover several faults: 2 stands for a raw control character, a reference to
        // no character and a text that ends inside a comment, PI or CDATA section. A text that
        // ends in content or in an attribute value gives 1 instead.
        int code;
        const char* fault;
    };
    // Both huge references are 2 to the power of 32 plus 65, so a 32-bit sum that wraps would
    // leave 65, the letter A. The number must be checked while it is being read and not just at
    // the end. The bytes F4 90 80 80 would be U+110000, the first code point past the Unicode
    // range.
    const Case cases[] = {
        {"", 16, "empty text"},
        {" \n\t ", 16, "whitespace only"},
        {"\xEF\xBB\xBF<a/>", 16, "a byte order mark is not skipped"},
        {"<?xml version='1.0' standalone='no' encoding='UTF-8'?><a/>", 18, "declaration out of order"},
        {"<?XML version='1.0'?><a/>", 25, "xml in capitals is a reserved PI target"},
        {"<?xml version=1.0?><a/>", 17, "unquoted version"},
        {"<?xml version='1.0\"?><a/>", 17, "mismatched version quotes"},
        {"<?xml version '1.0'?><a/>", 3, "no equal sign in declaration"},
        {"<?xml version='1.0' encoding=UTF-8?><a/>", 19, "unquoted encoding"},
        {"<?xml version='1.0' encoding='8bit'?><a/>", 20, "encoding name starts with a digit"},
        {"<?xml version='1.0' standalone=yes?><a/>", 21, "unquoted standalone"},
        {"<?xml version='1.0' standalone='maybe'?><a/>", 22, "bad standalone value"},
        {"<?xml version='1.0'><a/>", 18, "declaration not closed"},
        {"<a b='1'c='2'/>", 12, "attributes without whitespace between"},
        {"<a b/>", 3, "attribute without value"},
        {"<a b=1/>", 4, "unquoted attribute value"},
        {"<a b='<'/>", 5, "< in attribute value"},
        {"<a b='x", 1, "text ends in attribute value"},
        {"<a>x &nbsp; y</a>", 9, "unknown entity"},
        {"<a>&amp</a>", 6, "reference without ;"},
        {"<a>& x</a>", 6, "& alone"},
        {"<a>&#xZ;</a>", 7, "bad hexadecimal reference"},
        {"<a>&#X41;</a>", 8, "upper-case X is not hexadecimal"},
        {"<a>&#;</a>", 8, "empty decimal reference"},
        {"<a>&#x41</a>", 6, "character reference without ;"},
        {"<a>&#0;</a>", 2, "reference to character 0"},
        {"<a>&#xD800;</a>", 2, "reference to a surrogate"},
        {"<a>&#x110000;</a>", 2, "reference beyond Unicode"},
        {"<a>&#x100000041;</a>", 2, "a huge number must not wrap to A"},
        {"<a>&#4294967361;</a>", 2, "a huge decimal number must not wrap to A"},
        {"<1/>", 10, "tag name starts with a digit"},
        {"<a></1>", 10, "end tag without a name"},
        {"<a/ >", 11, "bad empty-element tag"},
        {"<a x='1' !>", 12, "junk in start tag"},
        {"<a></a x>", 12, "junk in end tag"},
        {"<a><b></a></b>", 13, "crossed end tags"},
        {"<a>", 1, "no end tag"},
        {"<a>x]]>y</a>", 15, "CDATA end in content"},
        {"<a><!-- x -- y --></a>", 23, "double hyphen in comment"},
        {"<a><!-- x ", 2, "text ends in comment"},
        {"<a><? x?></a>", 24, "PI without target"},
        {"<a><?xMl x?></a>", 25, "PI target xml in mixed case"},
        {"<a><?p x", 2, "text ends in PI"},
        {"<a><![CDATA[x</a>", 2, "text ends in CDATA"},
        {"<a>\x01</a>", 2, "control character in content"},
        {"<a b='\x1F'/>", 2, "control character in attribute"},
        {"<a>\x7F</a>", 2, "DEL in content"},
        {"<a><!--\x02--></a>", 2, "control character in comment"},
        {"<a/>x", 44, "text after the root"},
        {"<a/><b/>", 44, "second root"},
        {"<a>\xC3</a>", 43, "truncated UTF-8"},
        {"<a>\xC0\xAF</a>", 43, "overlong UTF-8"},
        {"<a>\xED\xA0\x80</a>", 43, "UTF-8 surrogate"},
        {"<a>\xF4\x90\x80\x80</a>", 43, "UTF-8 beyond U+10FFFF"},
        {"<a>\x80</a>", 43, "continuation byte as lead"},
        {"<!DOCTYPE a><a/>", 10, "no document type declarations"},
    };
    // The table goes through one helper that turns the exception into its code, and the fault is
    // printed to tell the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(c.code, parseError(c.text)) << c.fault << ": " << c.text;
}

TEST(XmlParser, AcceptedForms)
{
    // Some forms are accepted here that are refused elsewhere: &#x1; passes as a reference,
    // whereas the raw byte 0x01 is an error, and a raw DEL passes inside a comment but not in
    // content.
    const char* accepted[] = {
        "<a/>",
        "<?xml version=\"1.0\"?>\n<a/>",
        "<a>]] ></a>",
        "<a>]]</a>",
        "<a>\xC3\xA9<!--\xC3\xA9\x7F--></a>",
        "<a b='\"' c=\"'\"/>",
        "<a/><!-- after -->\n  <?p x?>\n",
        "<a>&#x9;&#xA;&#xD;&#x7F;&#x1;&#x1F600;&#x10FFFF;</a>",
        "<a/>\0 anything after a zero byte",
        "<_x:y.z-1 a:b='1'/>",
    };
    // -1 is the helper's answer for a text that was parsed without an error; 0 would be the
    // table's "No error".
    for (const char* text : accepted)
        EXPECT_EQ(-1, parseError(text)) << text;
}

TEST(XmlParser, DeclarationValues)
{
    // An encoding that is left out reads as UTF-8.
    auto document = parse("<?xml version='1.0' standalone='no'?><a/>");
    EXPECT_EQ("1.0", document->version);
    EXPECT_EQ("UTF-8", document->encoding);
    EXPECT_FALSE(document->standalone);

    // The version is taken as it is written, so "2.x" is no error. Either kind of quote and spaces
    // around the equal sign are allowed, but the order of version, encoding and standalone is
    // fixed.
    document = parse("<?xml version=\"2.x\" encoding = 'ISO-8859-1' standalone=\"yes\" ?><a/>");
    EXPECT_EQ("2.x", document->version);
    EXPECT_EQ("ISO-8859-1", document->encoding);
    EXPECT_TRUE(document->standalone);
}

TEST(XmlParser, ContentNodesAndValues)
{
    auto document = parse("<a>x &amp; y</a>");
    Element* a = document->getRoot();
    // A reference splits the text around it: "x ", the reference, " y". The value puts the three
    // together again.
    ASSERT_EQ(3u, a->children.size());
    EXPECT_TRUE(a->children[0]->isType(TEXT_NODE));
    EXPECT_TRUE(a->children[1]->isType(ENTITY_REFERENCE_NODE));
    EXPECT_EQ("amp", a->children[1]->name);
    EXPECT_EQ("x & y", a->getValue());

    EXPECT_EQ("AB", parse("<a>&#x41;&#66;</a>")->getRoot()->getValue());

    // An end tag right after the start tag gives one empty text; <a/> none.
    EXPECT_EQ(1u, parse("<a></a>")->getRoot()->children.size());
    EXPECT_EQ(0u, parse("<a/>")->getRoot()->children.size());

    // Indentation between child elements stays as whitespace texts.
    document = parse("<a>\n  <b/>\n</a>");
    // Code that walks the children by index has to expect these texts: the element b is child 1
    // here, not child 0.
    ASSERT_EQ(3u, document->getRoot()->children.size());
    EXPECT_EQ("\n  ", document->getRoot()->children[0]->getText());

    // A comment after the root becomes the document's last child.
    document = parse("<!--first--><a/> <!--last-->");
    EXPECT_EQ("last", static_cast<Comment*>(document->children.back())->content);
    EXPECT_EQ("first", document->getComment(0)->content);
    // The root is the first element and not the first child; here the leading comment has index 0.
    EXPECT_EQ(document->children[1], document->getRoot());

    document = parse("<a><?t  data here?><?e?><![CDATA[<&>]]></a>");
    // The white space between the target and the data belongs to neither, so both blanks are gone.
    EXPECT_EQ("data here", document->getRoot()->getPi("t")->content);
    // The index counts the processing instructions, and one without data has an empty content.
    EXPECT_EQ("", document->getRoot()->getPiAt(1)->content);
    // Nothing is interpreted inside a CDATA section, so "<" and "&" stand for themselves.
    EXPECT_EQ("<&>", document->getRoot()->getCData(0)->content);
}

TEST(XmlParser, CharacterReferencesKeepTheirFullCodePoint)
{
    // E9 in hexadecimal and 233 in decimal are the same character, so the value begins with the
    // same two bytes twice.
    auto document = parse("<a v='&#xE9;&#233;&#x20AC;&#x1F600;'>&#x141;</a>");
    Element* a = document->getRoot();
    EXPECT_EQ("\xC3\xA9\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", a->getAttribute("v")->getValue());
    // The reference stands between two texts that are empty here, so it is child 1 even though
    // nothing else was written.
    ASSERT_EQ(3u, a->children.size());
    // The cast relies on the child being a character reference. isType(ENTITY_REFERENCE_NODE)
    // would not prove it, because a named entity answers to that type as well.
    const CharRef* reference = static_cast<const CharRef*>(a->children[1]);
    EXPECT_EQ(0x141u, reference->code) << "must not keep only the low byte (which would be A)";
    EXPECT_EQ("\xC5\x81", a->getValue());
}

TEST(XmlParser, AttributesInOrderWithDuplicatesAndSpacePreservation)
{
    auto document = parse("<a k='first' k='second' e='' xml:space='preserve'> x <b xml:space='default'> y </b></a>");
    Element* a = document->getRoot();
    // Both k attributes are kept, and xml:space stays in the list as an ordinary attribute besides
    // setting preserveSpace.
    ASSERT_EQ(4u, a->attributes.size());
    // A lookup by name stops at the first of two equal names, and the second can be reached by its
    // index. A copy made with clone() keeps the last value instead.
    EXPECT_EQ("first", a->getAttribute("k")->getValue());
    EXPECT_EQ("second", a->getAttributeAt(1)->getValue());
    Attribute* empty = a->getAttribute("e");
    EXPECT_FALSE(empty->isEmpty());
    ASSERT_EQ(1u, empty->children.size());
    EXPECT_TRUE(a->preserveSpace);
    // The outer text " x " is kept whole and the child adds its own trimmed value "y", which
    // together make " x y".
    EXPECT_EQ(" x y", a->getValue()) << "the child without preserve trims its own value";
    EXPECT_FALSE(static_cast<Element*>(a->getElement("b"))->preserveSpace);

    // Attribute values are kept byte for byte, line ends included, and trimmed on reading.
    document = parse("<a v=' one\r\n two '/>");
    EXPECT_EQ(" one\r\n two ", document->getRoot()->getAttribute("v")->getText());
    // Trimming touches the two ends; the CR LF in the middle stays in the value.
    EXPECT_EQ("one\r\n two", document->getRoot()->getAttribute("v")->getValue());
}

TEST(XmlParser, ErrorPositionsPointAtTheLine)
{
    try {
        parse("<a>\x01</a>");
        // Reached if nothing was thrown. FAIL() records the failure and returns from the test, so
        // it is not caught below.
        FAIL();
    } catch (const ParsingException& error) {
        EXPECT_EQ(1, error.line);
        // The offset less the column is the offset at which the line starts, 0 for the first line.
        // A message can find the line to quote this way.
        EXPECT_EQ(0, error.offset - error.column);
        EXPECT_STREQ("Unlegal character", error.getErrorText());
    }
    const std::string text = "<a>\r\n  <b>\n    <c x='1'y='2'/>\n</a>";
    try {
        parse(text);
        FAIL();
    } catch (const ParsingException& error) {
        EXPECT_EQ(12, error.code);
        EXPECT_EQ(3, error.line) << "CR LF counts as one line end";
        // The third line starts at offset 11: five bytes for the first line with its CR LF and six
        // for the second.
        EXPECT_EQ(static_cast<int>(text.find("    <c")), error.offset - error.column);
    }
    try {
        parse("<a>\xFF</a>");
        FAIL();
    } catch (const ParsingException& error) {
        // Invalid UTF-8 is reported at the start of the text and not at the bad byte, which is at
        // offset 3. The position therefore says nothing about where the fault is.
        EXPECT_EQ(43, error.code);
        EXPECT_EQ(1, error.line);
        EXPECT_EQ(0, error.column);
        EXPECT_EQ(0, error.offset);
    }
}

TEST(XmlParser, SourcePositionsOfElements)
{
    const std::string text = "<r>\n  <e a='1'>x</e>\n  <f/>\n</r>";
    auto document = parse(text);
    Element* e = static_cast<Element*>(document->getRoot()->getElement("e"));
    // Lines count from 1 and columns from 0: the two blanks before "<e" give column 2.
    EXPECT_EQ(2, e->line);
    EXPECT_EQ(2, e->column);
    EXPECT_EQ(static_cast<int>(text.find("<e")), e->offset);
    // An element with an end tag ends on the ">" of that tag, here offset 19, so the character at
    // endOffset still belongs to it.
    EXPECT_EQ(static_cast<int>(text.find("</e>") + 3), e->endOffset);
    Element* f = static_cast<Element*>(document->getRoot()->getElement("f"));
    // An empty-element tag ends one past its ">": "<f/>" takes up the offsets 23 to 26 and
    // endOffset is 27. Code that cuts an element out of its text has to tell the two forms apart.
    EXPECT_EQ(static_cast<int>(text.find("<f/>") + 4), f->endOffset);
    EXPECT_EQ(3, f->endLine);
}

TEST(XmlParser, CarriageReturnLineFeedStaysInText)
{
    // The text keeps all four characters; line ends are not turned into a single LF.
    auto document = parse("<a>x\r\ny</a>");
    EXPECT_EQ("x\r\ny", document->getRoot()->getText());
}

TEST(XmlParser, NestingDepthIsBounded)
{
    // nested(2) gives "<e><e></e></e>", a well-formed text, so depth is the one thing that can be
    // wrong with it.
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "<e>";
        for (int i = 0; i < depth; ++i)
            text += "</e>";
        return text;
    };
    // The bound itself is still allowed; one level more is refused.
    EXPECT_EQ(-1, parseError(nested(Parser::maxDepth)));
    EXPECT_EQ(ParsingException::NestingTooDeep, parseError(nested(Parser::maxDepth + 1)));
    // Far deeper than any stack would take if the depth were not bounded.
    std::string deep;
    // There are no end tags, so a parser that read on to the end would report a missing one.
    // Getting NestingTooDeep shows that it stops at the first start tag past the bound.
    for (int i = 0; i < 500000; ++i)
        deep += "<e>";
    EXPECT_EQ(ParsingException::NestingTooDeep, parseError(deep));
    EXPECT_STREQ("Elements are nested too deeply", ParsingException::errorText(ParsingException::NestingTooDeep));
}

TEST(XmlParser, OneParserParsesSeveralTexts)
{
    Parser parser;
    const std::string broken = "<a>\n<b></a>";
    EXPECT_THROW(parser.parse(broken.c_str(), static_cast<int>(broken.size())), ParsingException);
    const std::string good = "<a/>";
    // parse() returns a plain pointer that the caller has to delete.
    std::unique_ptr<Document> document(parser.parse(good.c_str(), static_cast<int>(good.size())));
    EXPECT_EQ("a", document->getRoot()->name);
}

TEST(XmlParser, ErrorTable)
{
    EXPECT_STREQ("No error", ParsingException::errorText(0));
    EXPECT_STREQ("'|' is expected here", ParsingException::errorText(30));
    EXPECT_STREQ("Invalid ENTITY declatation", ParsingException::errorText(38));
    EXPECT_STREQ("Unexpected data after the root element", ParsingException::errorText(44));
    // -1 and CodeCount lie just outside the table at either end; both get the fallback text and no
    // entry is read out of range.
    EXPECT_STREQ("Unknown error", ParsingException::errorText(-1));
    EXPECT_STREQ("Unknown error", ParsingException::errorText(ParsingException::CodeCount));
}
