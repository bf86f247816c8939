#pragma once
// Turns the UTF-8 text of a settings, scheme, profile or marker file into a
// document tree.
//
// A recursive-descent parser for the XML subset the system's files use: the
// XML declaration, elements with attributes, character data, the five
// predefined entities, character references, comments, processing
// instructions and CDATA sections (no document type declarations).
//
// parse() answers a new document that the caller owns, or throws
// ParsingException at the first error, after deleting everything built so
// far. Outside input is bounded: elements nest at most maxDepth deep, so a
// hostile file cannot exhaust the stack. A Parser is used by one thread at a
// time and may parse several texts in turn.
#include "xml/AdvXMLParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace AdvXMLParser
{

class Parser
{
public:
    // Deepest element nesting accepted (the root is at depth 1).
    static constexpr int maxDepth = 256;

    Parser();
    virtual ~Parser();

    // Parses length bytes of text (which must be valid UTF-8; a zero byte
    // ends the text). Throws ParsingException.
    Document* parse(const char* text, int length);

protected:
    // The reading state of one parse; after an error it keeps the error
    // position until the next parse.
    const char* begin = nullptr;
    const char* pos = nullptr;
    const char* end = nullptr;
    int line = 1;
    int column = 0;
    int prevColumn = 0;

private:
    struct Mark
    {
        const char* pos;
        int line;
        int column;
        int prevColumn;
    };

    char getChar();
    // getChar inside a comment, processing instruction or CDATA section:
    // fails (IllegalCharacter) at the end of the text or on a refused control.
    char getMarkupChar();
    char peek(std::ptrdiff_t ahead = 0) const;
    bool lookingAt(const char* literal) const;
    void consume(int count);
    Mark mark() const;
    void restore(const Mark& saved);
    [[noreturn]] void fail(int code) const;

    bool skipWhitespace();
    bool readName(std::string& name);
    void readEqualSign();

    void checkUtf8() const;
    void parseDeclaration(Document& document);
    void parseMisc(Document& document);
    void parseElement(NodeContainer& parent, int depth, Element** made);
    void parseAttribute(Element& element);
    void parseAttValue(Attribute& attribute, char quote);
    void parseContent(Element& element, int depth);
    void parseEndTag(Element& element);
    void parseComment(NodeContainer& parent);
    void parsePi(NodeContainer& parent);
    void parseCData(NodeContainer& parent);
    void parseReference(NodeContainer& parent);
    void addTextRun(NodeContainer& parent, const char* from, const char* to);

};

} // namespace AdvXMLParser
