#pragma once
// The state of one pass that writes a document tree as XML text.
//
// Made by the settings savers on an output string (appended to, not cleared),
// handed to Document::write, and dropped afterwards; it owns nothing. One
// thread writes one tree into one string at a time.
//
// Formatted output (flags 0, the form of every settings file) puts every
// element, comment, processing instruction and CDATA section on a line of its
// own, indented by `indent` once per level below the root; compact output
// (flag bit 0) has no line breaks and no indentation.
#include <cstddef>
#include <string>

namespace AdvXMLParser
{

class WriteContext
{
public:
    enum Flags
    {
        Compact = 1
    };

    // indent: the text written once per level; two blanks when null.
    explicit WriteContext(std::string& output, const char* indent = nullptr, int flags = 0);
    WriteContext(const WriteContext& other) = default;
    // Copies the state and assigns the source's output text to this output.
    WriteContext& operator=(const WriteContext& other);

    bool isCompact() const { return (flags & Compact) != 0; }

    void newLine();
    void writeIndent();
    void beginNode();
    void endNode();
    void endEmptyNode();
    // Appends the text with the five markup characters as entity references.
    // So that whatever is written reads back: control characters other than
    // tab, line feed and carriage return become numeric references, zero
    // bytes are left out, and bytes that are not valid UTF-8 become U+FFFD.
    void writeEscaped(const std::string& text);
    // Appends markup as it is.
    void append(const char* text);
    void append(const std::string& text);
    void append(char c);

    int flags;
    const char* indent;
    std::string& output;
    int depth = 0;
    bool lastWasMarkup = false;
    bool atLineStart = false;
};

// Writes the upper-case hexadecimal digits of the number, without leading
// zeros ("0" for zero), at the end of the buffer followed by a zero byte, and
// answers where the digits begin. size must be at least 2; digits that do
// not fit are dropped from the front.
char* toHex(unsigned long number, char* buffer, std::size_t size);

} // namespace AdvXMLParser
