// The XML form of each node kind and the setters that store numbers and
// truth values as node text.
#include "xml/AdvXMLParser.h"

#include "foundation/CNumericLocale.h"
#include "xml/WriteContext.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace AdvXMLParser
{

namespace
{

bool isMarkupNode(const XMLNode* node)
{
    return node->isType(ELEMENT_NODE) || node->isType(COMMENT_NODE)
           || node->isType(PROCESSING_INSTRUCTION_NODE) || node->isType(CDATA_SECTION_NODE);
}

bool isSpaceText(const XMLNode* node)
{
    return node->isType(TEXT_NODE) && isSpaceOnly(static_cast<const Text*>(node)->content);
}

bool asksToPreserveSpace(const Element& element)
{
    if (element.preserveSpace)
        return true;
    bool preserve = false;
    for (const Attribute* attribute : element.attributes) {
        if (attribute->name == "xml:space")
            preserve = attribute->getValue() == "preserve";
    }
    return preserve;
}

template <typename Number>
void setIntegerText(NodeContainer* node, Number value)
{
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    setNodeText(node, std::string(buffer, result.ptr));
}

// "%.15f" (or "%.6f") cut to 29 characters, trailing zeros trimmed to one
// decimal. When the sign and integer digits alone fill the 29 characters the
// cut would leave no decimal (or drop the point and so divide the number by
// powers of ten on reading); such magnitudes are written in the shortest
// exponent form that reads back exactly.
template <typename Real>
std::string formatReal(Real value, const char* format)
{
    constexpr std::size_t kept = 29;
    char buffer[kept + 1];
    CNumeric::formatTo(buffer, sizeof buffer, format, static_cast<double>(value));
    char* dot = std::strchr(buffer, '.');
    if (!dot || dot[1] == '\0') {
        if (std::isfinite(value)) {
            char exact[64];
            const std::to_chars_result result = std::to_chars(exact, exact + sizeof exact, value);
            return std::string(exact, result.ptr);
        }
        return buffer; // inf, nan as the C library prints them
    }
    std::size_t length = std::strlen(buffer);
    const std::size_t dotIndex = static_cast<std::size_t>(dot - buffer);
    while (length > dotIndex + 2 && buffer[length - 1] == '0')
        --length;
    return std::string(buffer, length);
}

} // namespace

// ------------------------------------------------------------------ write

void NodeContainer::write(WriteContext& context) const
{
    for (const XMLNode* child : children)
        child->write(context);
}

void Document::write(WriteContext& context) const
{
    context.append("<?xml version=\"");
    context.append(version);
    context.append("\" encoding=\"");
    context.append(encoding);
    context.append("\"?>");
    context.newLine();
    for (const XMLNode* child : children)
        child->write(context);
}

void Element::write(WriteContext& context) const
{
    context.beginNode();
    context.append('<');
    context.append(name);
    for (const Attribute* attribute : attributes) {
        context.append(' ');
        attribute->write(context);
    }
    if (children.empty()) {
        context.append("/>");
        context.endEmptyNode();
        return;
    }
    context.append('>');

    bool hasMarkup = false;
    bool hasText = false;
    for (const XMLNode* child : children) {
        if (isMarkupNode(child))
            hasMarkup = true;
        else if (!isSpaceText(child))
            hasText = true;
    }

    if (!context.isCompact() && hasMarkup && (hasText || asksToPreserveSpace(*this))) {
        // Mixed content, or whitespace that matters: the line breaks and
        // indentation of the formatted layout would become part of the text
        // and grow on every load and save, so the inside is written as is.
        const int outerDepth = context.depth;
        context.flags |= WriteContext::Compact;
        for (const XMLNode* child : children)
            child->write(context);
        context.flags &= ~WriteContext::Compact;
        context.depth = outerDepth - 1;
        context.lastWasMarkup = true;
    } else {
        // Whitespace between child markup is the indentation of the file it
        // came from; the writer lays the children out itself, so re-emitting
        // it would add blank lines on every load and save.
        const bool dropSpaceTexts = hasMarkup && !context.isCompact();
        for (const XMLNode* child : children) {
            if (!(dropSpaceTexts && isSpaceText(child)))
                child->write(context);
        }
        context.endNode();
    }
    context.append("</");
    context.append(name);
    context.append('>');
}

void Attribute::write(WriteContext& context) const
{
    context.append(name);
    context.append("=\"");
    for (const XMLNode* child : children)
        child->write(context);
    context.append('"');
}

void Text::write(WriteContext& context) const
{
    context.writeEscaped(content);
}

void EntityRef::write(WriteContext& context) const
{
    if (lookupEntity(name)) {
        context.append('&');
        context.append(name);
        context.append(';');
    } else {
        // An unknown entity would not read back; keep what it stands for.
        context.writeEscaped(content);
    }
}

void CharRef::write(WriteContext& context) const
{
    char digits[16];
    context.append("&#x");
    context.append(toHex(isReferableCodePoint(code) ? code : 0xFFFDu, digits, sizeof digits));
    context.append(';');
}

void Comment::write(WriteContext& context) const
{
    context.beginNode();
    context.append("<!--");
    context.append(content);
    context.append("-->");
    context.newLine();
    --context.depth;
    context.lastWasMarkup = true;
}

void Pi::write(WriteContext& context) const
{
    context.beginNode();
    context.append("<?");
    context.append(name);
    if (!content.empty()) {
        context.append(' ');
        context.append(content);
    }
    context.append("?>");
    context.newLine();
    --context.depth;
    context.lastWasMarkup = true;
}

void CData::write(WriteContext& context) const
{
    context.beginNode();
    context.append("<![CDATA[");
    context.append(content);
    context.append("]]>");
    context.newLine();
    --context.depth;
    context.lastWasMarkup = true;
}

// ---------------------------------------------------------------- setters

void NodeContainer::setInt(int value) { setIntegerText(this, value); }
void NodeContainer::setUInt(unsigned int value) { setIntegerText(this, value); }
void NodeContainer::setLong(long value) { setIntegerText(this, value); }
void NodeContainer::setULong(unsigned long value) { setIntegerText(this, value); }
void NodeContainer::setInt64(long long value) { setIntegerText(this, value); }
void NodeContainer::setUInt64(unsigned long long value) { setIntegerText(this, value); }

void NodeContainer::setBool(bool value)
{
    setNodeText(this, value ? "true" : "false");
}

void NodeContainer::setDouble(double value)
{
    if (isNull(this))
        return;
    setNodeText(this, formatReal(value, "%.15f"));
}

void NodeContainer::setFloat(float value)
{
    if (isNull(this))
        return;
    setNodeText(this, formatReal(value, "%.6f"));
}

} // namespace AdvXMLParser
