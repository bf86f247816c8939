#include "xml/WriteContext.h"

#include "xml/AdvXMLParser.h"

#include "foundation/CharacterCodes.h"

namespace AdvXMLParser
{

namespace
{
const char* const defaultIndent = "  ";

// The escape table of the five markup characters; constant data, so there is
// nothing to fill at run time and first uses on two threads are safe.
const char* markupEntity(unsigned char c)
{
    switch (c) {
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    case '\'': return "&apos;";
    case '"': return "&quot;";
    default: return nullptr;
    }
}

// Bytes that are appended unchanged in runs: printable ASCII that is no
// markup character, and the three whitespace controls.
bool isPlainByte(unsigned char c)
{
    if (c >= 0x20 && c < 0x7F)
        return markupEntity(c) == nullptr;
    return c == '\t' || c == '\n' || c == '\r';
}

} // namespace

WriteContext::WriteContext(std::string& output, const char* indent, int flags)
    : flags(flags), indent(indent ? indent : defaultIndent), output(output)
{
}

WriteContext& WriteContext::operator=(const WriteContext& other)
{
    if (this == &other)
        return *this;
    flags = other.flags;
    indent = other.indent;
    depth = other.depth;
    lastWasMarkup = other.lastWasMarkup;
    atLineStart = other.atLineStart;
    if (&output != &other.output)
        output = other.output;
    return *this;
}

void WriteContext::newLine()
{
    if (isCompact() || atLineStart)
        return;
    output += '\n';
    atLineStart = true;
}

void WriteContext::writeIndent()
{
    atLineStart = false;
    for (int level = 1; level < depth; ++level)
        output += indent;
}

void WriteContext::beginNode()
{
    ++depth;
    if (isCompact())
        return;
    newLine();
    writeIndent();
    lastWasMarkup = false;
}

void WriteContext::endNode()
{
    if (isCompact())
        return;
    if (lastWasMarkup) {
        newLine();
        writeIndent();
    }
    --depth;
    lastWasMarkup = true;
}

void WriteContext::endEmptyNode()
{
    --depth;
    lastWasMarkup = true;
}

void WriteContext::append(const char* text)
{
    atLineStart = false;
    output += text;
}

void WriteContext::append(const std::string& text)
{
    atLineStart = false;
    output += text;
}

void WriteContext::append(char c)
{
    atLineStart = false;
    output += c;
}

void WriteContext::writeEscaped(const std::string& text)
{
    atLineStart = false;
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        std::size_t runEnd = i;
        while (runEnd < size && isPlainByte(static_cast<unsigned char>(text[runEnd])))
            ++runEnd;
        output.append(text, i, runEnd - i);
        i = runEnd;
        if (i >= size)
            break;

        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (const char* entity = markupEntity(c)) {
            output += entity;
            ++i;
        } else if (c >= 0x80) {
            const std::size_t length = CharacterCodes::utf8SequenceLength(
                reinterpret_cast<const unsigned char*>(text.data()) + i, text.size() - i);
            if (length) {
                output.append(text, i, length);
                i += length;
            } else {
                // The parser refuses invalid UTF-8; keep the file readable.
                output += "\xEF\xBF\xBD";
                ++i;
            }
        } else if (c == 0) {
            // No form of a zero byte reads back; it never carries meaning here.
            ++i;
        } else {
            // A raw control character would make the file unreadable.
            char digits[8];
            output += "&#x";
            output += toHex(c, digits, sizeof digits);
            output += ';';
            ++i;
        }
    }
}

char* toHex(unsigned long number, char* buffer, std::size_t size)
{
    if (!buffer || size == 0)
        return buffer;
    char* p = buffer + size - 1;
    *p = '\0';
    if (size < 2)
        return p;
    do {
        *--p = "0123456789ABCDEF"[number & 0xF];
        number >>= 4;
    } while (number != 0 && p > buffer);
    return p;
}

} // namespace AdvXMLParser
