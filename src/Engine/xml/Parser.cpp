/*
 * Reads XML text byte by byte and appends nodes to their containers as it goes, so the tree grows
 * in document order. parse() sets the cursor, checks the encoding, then reads the optional
 * declaration, leading comments and processing instructions, the root element and whatever may
 * follow it. parseElement and parseContent call each other for nested elements and pass the depth
 * along. The reading functions share pos, line and column: getChar moves them forward, while peek
 * and lookingAt leave them alone. Errors found while reading leave through fail(), which reports
 * the cursor's current position.
 */
#include "xml/Parser.h"

#include "xml/ParsingException.h"

#include "foundation/CharacterCodes.h"

#include <cstring>
#include <memory>

namespace AdvXMLParser
{

namespace
{

// Names are ASCII only: a byte of 0x80 or above passes none of these range tests, so it ends a
// name or prevents one from starting.
bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

// Digits, '.' and '-' may continue a name but not start it. parseDeclaration also uses this test
// for the version value, where a leading digit as in 1.0 is accepted.
bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// '\r' has to be listed because peek() hands out raw bytes; only getChar turns a carriage return
// into '\n'.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Refused in element content and attribute values.
bool isContentControl(char ch)
{
    // Zero is outside these ranges because both callers test for it first and report it as
    // UnexpectedEnd.
    const unsigned char c = static_cast<unsigned char>(ch);
    return (c >= 0x01 && c <= 0x08) || c == 0x0B || c == 0x0C || (c >= 0x0E && c <= 0x1F) || c == 0x7F;
}

// Refused in comments, processing instructions and CDATA sections.
bool isMarkupControl(char ch)
{
    // The cast matters: where char is signed, the bytes of a multi-byte UTF-8 character are
    // negative, and a plain c < 0x20 would refuse them.
    const unsigned char c = static_cast<unsigned char>(ch);
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

} // namespace

Parser::Parser() = default;
Parser::~Parser() = default;

Document* Parser::parse(const char* text, int length)
{
    // A null text or a negative length is read as empty text, which then fails with NoRoot.
    if (!text || length < 0)
        length = 0;
    // Every cursor field is set again here, so a parser can be reused even after a parse that
    // threw.
    begin = pos = text;
    end = text ? text + length : text;
    line = 1;
    column = 0;
    prevColumn = 0;

    // Must come after begin and end are set and before any reading: the later steps copy bytes of
    // 0x80 and above into the tree without looking at them again.
    checkUtf8();

    // Holds the tree until the final release(), so an exception from any step below deletes the
    // document.
    std::unique_ptr<Document> document(new Document());
    if (lookingAt("<?xml"))
        parseDeclaration(*document);
    parseMisc(*document);
    // The character was only peeked at, so it is consumed before failing to place the error just
    // behind it; at the end of the text getChar does not move.
    if (peek() != '<') {
        getChar();
        fail(ParsingException::NoRoot);
    }
    Element* root = nullptr;
    parseElement(*document, 1, &root);
    document->root = root;
    parseMisc(*document);
    // A zero byte gives 0 just like the real end, so anything behind it is ignored here, as it is
    // in checkUtf8.
    if (getChar() != 0)
        fail(ParsingException::DataAfterRoot);
    return document.release();
}

// ------------------------------------------------------------ reading

char Parser::getChar()
{
    // The cursor stays put at the end, so further calls keep answering 0 and never run past the
    // text.
    if (pos >= end)
        return 0;
    const char c = *pos++;
    // CR LF, a lone CR and a lone LF each count as one line break and come back as '\n'. This
    // affects only the answer and the position; stored text is copied from the raw bytes between
    // two cursor positions.
    if (c == '\r' || c == '\n') {
        if (c == '\r' && pos < end && *pos == '\n')
            ++pos;
        prevColumn = column;
        ++line;
        column = 0;
        return '\n';
    }
    prevColumn = column;
    ++column;
    return c;
}

char Parser::getMarkupChar()
{
    const char c = getChar();
    if (c == 0 || isMarkupControl(c))
        fail(ParsingException::IllegalCharacter);
    return c;
}

// Answers the raw byte, or 0 when it would lie at or beyond the end, so callers may look ahead
// without checking the length.
char Parser::peek(std::ptrdiff_t ahead) const
{
    if (end - pos <= ahead)
        return 0;
    return pos[ahead];
}

// The remaining length is compared first, so memcmp never reads beyond the end.
bool Parser::lookingAt(const char* literal) const
{
    const std::size_t length = std::strlen(literal);
    return static_cast<std::size_t>(end - pos) >= length && std::memcmp(pos, literal, length) == 0;
}

// Counts getChar calls, not bytes. The callers pass the length of markup they have just matched,
// which holds no line break, so the two agree.
void Parser::consume(int count)
{
    while (count-- > 0)
        getChar();
}

Parser::Mark Parser::mark() const
{
    return Mark{pos, line, column, prevColumn};
}

void Parser::restore(const Mark& saved)
{
    pos = saved.pos;
    line = saved.line;
    column = saved.column;
    prevColumn = saved.prevColumn;
}

// The reported position is just behind the last character read. Callers that have only peeked at a
// bad character therefore call getChar first.
void Parser::fail(int code) const
{
    // At the end the offset stays at the text's length (not one beyond), so
    // that offset - column is still the start of the line to quote.
    throw ParsingException(code, line, column, static_cast<int>(pos - begin));
}

// The answer tells whether there was any whitespace, which callers use where a separator is
// mandatory, as before an attribute.
bool Parser::skipWhitespace()
{
    bool skipped = false;
    while (isSpace(peek())) {
        getChar();
        skipped = true;
    }
    return skipped;
}

// On failure neither the cursor nor name is changed, so the caller chooses the error and its
// position.
bool Parser::readName(std::string& name)
{
    if (!isNameStart(peek()))
        return false;
    const char* start = pos;
    while (isNameChar(peek()))
        getChar();
    name.assign(start, pos);
    return true;
}

void Parser::readEqualSign()
{
    skipWhitespace();
    if (getChar() != '=')
        fail(ParsingException::NoEqualSign);
    skipWhitespace();
}

// Checks the whole text up to the first zero byte in advance. Since no line has been counted yet,
// the error carries the start of the text as its position.
void Parser::checkUtf8() const
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(begin);
    const unsigned char* stop = reinterpret_cast<const unsigned char*>(end);
    while (p < stop && *p != 0) {
        const std::size_t length = CharacterCodes::utf8SequenceLength(p, static_cast<std::size_t>(stop - p));
        if (length == 0)
            throw ParsingException(ParsingException::InvalidUtf8, 1, 0, 0);
        p += length;
    }
}

// ----------------------------------------------------------- document

void Parser::parseDeclaration(Document& document)
{
    consume(5); // "<?xml"
    const auto versionFail = [this] { fail(ParsingException::InvalidDeclarationVersion); };

    // The version is mandatory and comes first; its value is stored without being compared with
    // any known version.
    if (!skipWhitespace() || !lookingAt("version"))
        versionFail();
    consume(7);
    readEqualSign();
    const char quote = getChar();
    if (quote != '"' && quote != '\'')
        versionFail();
    const char* start = pos;
    while (isNameChar(peek()))
        getChar();
    if (pos == start)
        versionFail();
    document.version.assign(start, pos);
    if (getChar() != quote)
        versionFail();

    // The whitespace may belong to the standalone part instead. It is given back if no encoding
    // follows, since the next test needs to skip whitespace again to succeed.
    Mark beforeEncoding = mark();
    if (skipWhitespace() && lookingAt("encoding")) {
        consume(8);
        readEqualSign();
        const char encodingQuote = getChar();
        if (encodingQuote != '"' && encodingQuote != '\'')
            fail(ParsingException::InvalidEncodingDeclaration);
        const char* nameStart = pos;
        if (!isLetter(peek()))
            fail(ParsingException::InvalidEncodingName);
        while (isLetter(peek()) || isDigit(peek()) || peek() == '.' || peek() == '-' || peek() == '_')
            getChar();
        // The name is only recorded; the text has already been checked as UTF-8, whatever is
        // declared here.
        document.encoding.assign(nameStart, pos);
        if (getChar() != encodingQuote)
            fail(ParsingException::InvalidEncodingName);
    } else {
        restore(beforeEncoding);
    }

    Mark beforeStandalone = mark();
    if (skipWhitespace() && lookingAt("standalone")) {
        consume(10);
        readEqualSign();
        const char standaloneQuote = getChar();
        if (standaloneQuote != '"' && standaloneQuote != '\'')
            fail(ParsingException::InvalidStandaloneDeclaration);
        bool value;
        if (lookingAt("yes")) {
            consume(3);
            value = true;
        } else if (lookingAt("no")) {
            consume(2);
            value = false;
        } else {
            getChar();
            // fail() does not return, so value is set whenever it is read below.
            fail(ParsingException::InvalidStandaloneValue);
        }
        if (getChar() != standaloneQuote)
            fail(ParsingException::InvalidStandaloneValue);
        document.standalone = value;
    } else {
        restore(beforeStandalone);
    }

    skipWhitespace();
    // The order of the parts is fixed: with standalone written before encoding, the encoding is
    // still unread here and gives InvalidDeclarationEnd.
    if (!lookingAt("?>")) {
        getChar();
        fail(ParsingException::InvalidDeclarationEnd);
    }
    consume(2);
}

// Serves both sides of the root element. Whitespace is dropped, while comments and processing
// instructions become children of the document; anything else is left unread for the caller.
void Parser::parseMisc(Document& document)
{
    for (;;) {
        if (skipWhitespace())
            continue;
        if (lookingAt("<!--"))
            parseComment(document);
        else if (lookingAt("<?"))
            parsePi(document);
        else
            return;
    }
}

// ------------------------------------------------------------ elements

void Parser::parseElement(NodeContainer& parent, int depth, Element** made)
{
    // Taken before '<' is consumed, so the element's position is that of its '<'.
    const int startLine = line;
    const int startColumn = column;
    const int startOffset = static_cast<int>(pos - begin);
    getChar(); // "<"
    // Bounds the recursion between parseElement and parseContent: the root has depth 1, depth 256
    // is accepted and 257 fails.
    if (depth > maxDepth)
        fail(ParsingException::NestingTooDeep);
    std::string name;
    if (!readName(name))
        fail(ParsingException::InvalidTagName);

    // Owned by the parent at once, so that an error deletes it with the tree.
    Element* element = new Element(&parent, name);
    parent.children.push_back(element);
    if (made)
        *made = element;
    element->line = startLine;
    element->column = startColumn;
    element->offset = startOffset;

    // Whitespace must precede each attribute. In a="1"b="2" the loop stops at b, which then fails
    // as InvalidEndTag.
    while (skipWhitespace() && isNameStart(peek()))
        parseAttribute(*element);

    const char c = getChar();
    if (c == '>') {
        parseContent(*element, depth);
    } else if (c == '/') {
        if (getChar() != '>')
            fail(ParsingException::InvalidEmptyTag);
        element->endLine = line;
        element->endOffset = static_cast<int>(pos - begin);
    } else {
        fail(ParsingException::InvalidEndTag);
    }
}

// The result of readName needs no test, because parseElement has already seen a name start.
void Parser::parseAttribute(Element& element)
{
    std::string name;
    readName(name);
    readEqualSign();
    const char quote = getChar();
    if (quote != '"' && quote != '\'')
        fail(ParsingException::InvalidAttributeValue);
    Attribute* attribute = new Attribute(&element, name);
    element.attributes.push_back(attribute);
    parseAttValue(*attribute, quote);
    // Applied only now because the value is complete only after parseAttValue.
    if (name == "xml:space")
        element.applySpaceAttribute(attribute);
}

// Splits the value at references: a&lt;b becomes Text "a", an EntityRef and Text "b". An empty
// value still gets one empty Text. The other kind of quote is ordinary text.
void Parser::parseAttValue(Attribute& attribute, char quote)
{
    const char* runStart = pos;
    for (;;) {
        const char* here = pos;
        const char c = getChar();
        if (c == 0)
            fail(ParsingException::UnexpectedEnd);
        if (c == quote) {
            addTextRun(attribute, runStart, here);
            return;
        }
        if (c == '<')
            fail(ParsingException::UnexpectedTag);
        if (c == '&') {
            addTextRun(attribute, runStart, here);
            parseReference(attribute);
            runStart = pos;
        } else if (isContentControl(c)) {
            fail(ParsingException::IllegalCharacter);
        }
    }
}

// Collects text from runStart until markup or a reference, stores that run, handles the item and
// restarts the run behind it. The run is stored even when empty, so <a><b/></a> gives a the
// children Text "", b and Text "".
void Parser::parseContent(Element& element, int depth)
{
    const char* runStart = pos;
    for (;;) {
        const char* here = pos;
        const char c = peek();
        if (c == '<') {
            addTextRun(element, runStart, here);
            if (lookingAt("</")) {
                parseEndTag(element);
                return;
            }
            if (lookingAt("<!--"))
                parseComment(element);
            else if (lookingAt("<![CDATA["))
                parseCData(element);
            else if (lookingAt("<?"))
                parsePi(element);
            else
                parseElement(element, depth + 1, nullptr);
            runStart = pos;
            continue;
        }
        getChar();
        if (c == 0)
            fail(ParsingException::UnexpectedEnd);
        if (c == '&') {
            addTextRun(element, runStart, here);
            parseReference(element);
            runStart = pos;
        } else if (c == ']') {
            if (peek() == ']' && peek(1) == '>') {
                consume(2);
                fail(ParsingException::CDataEndInContent);
            }
        } else if (isContentControl(c)) {
            fail(ParsingException::IllegalCharacter);
        }
    }
}

void Parser::parseEndTag(Element& element)
{
    consume(2); // "</"
    std::string name;
    if (!readName(name))
        fail(ParsingException::InvalidTagName);
    if (name != element.name)
        fail(ParsingException::EndTagMismatch);
    skipWhitespace();
    // Taken before '>' is read, so endOffset is the offset of that '>'.
    element.endLine = line;
    element.endOffset = static_cast<int>(pos - begin);
    if (getChar() != '>')
        fail(ParsingException::InvalidEndTag);
}

void Parser::parseComment(NodeContainer& parent)
{
    consume(4); // "<!--"
    const char* start = pos;
    for (;;) {
        const char* here = pos;
        const char c = getMarkupChar();
        // Two hyphens must be followed at once by '>', so "a-b" is a valid comment text, while
        // "a--b" and a comment ending in "--->" fail.
        if (c == '-' && peek() == '-') {
            getChar();
            if (getChar() != '>')
                fail(ParsingException::DoubleHyphenInComment);
            parent.children.push_back(new Comment(&parent, std::string(start, here)));
            return;
        }
    }
}

void Parser::parsePi(NodeContainer& parent)
{
    consume(2); // "<?"
    std::string target;
    if (!readName(target))
        fail(ParsingException::InvalidPiTarget);
    // Only parse() accepts an XML declaration, at the very first byte; one that follows whitespace
    // or a comment ends up here.
    if (target.size() == 3 && (target[0] == 'x' || target[0] == 'X') && (target[1] == 'm' || target[1] == 'M')
        && (target[2] == 'l' || target[2] == 'L'))
        fail(ParsingException::ReservedPiTarget);
    skipWhitespace();
    const char* start = pos;
    for (;;) {
        const char* here = pos;
        const char c = getMarkupChar();
        if (c == '?' && peek() == '>') {
            getChar();
            parent.children.push_back(new Pi(&parent, target, std::string(start, here)));
            return;
        }
    }
}

void Parser::parseCData(NodeContainer& parent)
{
    consume(9); // "<![CDATA["
    const char* start = pos;
    for (;;) {
        const char* here = pos;
        const char c = getMarkupChar();
        // Testing at each ']' handles extra brackets: for "x]]]>" the first ']' is content and the
        // stored text is "x]".
        if (c == ']' && peek() == ']' && peek(1) == '>') {
            consume(2);
            parent.children.push_back(new CData(&parent, std::string(start, here)));
            return;
        }
    }
}

void Parser::parseReference(NodeContainer& parent)
{
    if (peek() == '#') {
        getChar();
        std::uint32_t number = 0;
        bool tooLarge = false;
        if (peek() == 'x') {
            getChar();
            if (CharacterCodes::hexDigitValue(peek()) < 0) {
                getChar();
                fail(ParsingException::InvalidHexNumber);
            }
            while (CharacterCodes::hexDigitValue(peek()) >= 0) {
                // For &#x41; number goes 0, 4, 65. After saturation the next step is at most
                // 0x110000 * 16 + 15, which still fits 32 bits and saturates again.
                number = number * 16 + static_cast<std::uint32_t>(CharacterCodes::hexDigitValue(getChar()));
                // Saturate instead of wrapping: a huge number must not turn
                // into some other, acceptable character.
                if (number > 0x10FFFF) {
                    tooLarge = true;
                    number = 0x110000;
                }
            }
        } else {
            if (!isDigit(peek())) {
                getChar();
                fail(ParsingException::InvalidDecimalNumber);
            }
            while (isDigit(peek())) {
                number = number * 10 + static_cast<std::uint32_t>(getChar() - '0');
                if (number > 0x10FFFF) {
                    tooLarge = true;
                    number = 0x110000;
                }
            }
        }
        if (getChar() != ';')
            fail(ParsingException::InvalidReference);
        if (tooLarge || !isReferableCodePoint(number))
            fail(ParsingException::IllegalCharacter);
        parent.children.push_back(new CharRef(&parent, number));
        return;
    }

    std::string name;
    if (!readName(name)) {
        getChar();
        fail(ParsingException::InvalidReference);
    }
    if (getChar() != ';')
        fail(ParsingException::InvalidReference);
    // Looked up before the node is made, so that an unknown name is reported as a ParsingException
    // with a position; InvalidRefException carries only the name.
    if (!EntityRef::lookupEntity(name))
        fail(ParsingException::UnknownEntity);
    parent.children.push_back(new EntityRef(&parent, name));
}

// Copies the bytes in [from, to), so the tree does not depend on the caller's text buffer
// afterwards.
void Parser::addTextRun(NodeContainer& parent, const char* from, const char* to)
{
    parent.children.push_back(new Text(&parent, std::string(from, to)));
}

} // namespace AdvXMLParser
