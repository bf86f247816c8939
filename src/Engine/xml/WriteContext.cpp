#include "xml/WriteContext.h"

#include "xml/AdvXMLParser.h"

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

// Length of the valid UTF-8 sequence (lead byte >= 0x80) at text[i], or 0.
std::size_t validUtf8Length(const std::string& text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    std::uint32_t cp;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - i < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char c = byte(i + k);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    if ((length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000) || cp > 0x10FFFF
        || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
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
            const std::size_t length = validUtf8Length(text, i);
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
