#include "xml/ParsingException.h"

namespace AdvXMLParser
{

namespace
{
// Shown to users; the texts are part of the file-loading messages.
const char* const errorTexts[ParsingException::CodeCount] = {
    "No error",
    "Unexpected end of document",
    "Unlegal character",
    "There is no equal sign",
    "Invalid value of the attribute",
    "Unexpected tag",
    "Invalid reference",
    "Invalid hexadecimal number",
    "Invalid decimal number",
    "Unknown entity reference",
    "Invalid name of tag",
    "Invalid empty tag",
    "Invalid end tag",
    "The end tag has not the same name as the start tag",
    "Invalid or unknown markup",
    "']]>' is not allowed here",
    "The document has no root (element)",
    "Invalid XML declaration (version)",
    "Invalid end of XML declaration",
    "Invalid encoding declaration",
    "Invalid name of encoding",
    "Invalid standalone declaration",
    "Invalid standalone value. Must be 'yes' or 'no'",
    "'--' is not allowed in the content of a comment",
    "Invalid Processing instruction target name",
    "Processing instruction target names may not be 'XML' in any combination of cases",
    "Error in DOCTYPE declaration",
    "Invalid parameter entity",
    "Invalid character in PUBLIC literal",
    "Invalid ELEMENT declaration",
    "'|' is expected here",
    "',' is expected here",
    "Invalid content particle",
    "Invalid ATTLIST declaration",
    "Invalid definition of attribute",
    "Invalid NOTATION type",
    "Invalid enumeration",
    "Invalid #FIXED declaration",
    "Invalid ENTITY declatation",
    "Invalid NDATA declaration",
    "Invalid NOTATION declaration",
    "Invalid SYSTEM literal",
    "Invalid PUBLIC literal",
    "Invalid UTF-8",
    "Unexpected data after the root element",
    "Elements are nested too deeply",
};
} // namespace

Exception::~Exception() = default;

ParsingException::ParsingException(int code, int line, int column, int offset)
    : code(code), line(line), column(column), offset(offset)
{
}

ParsingException::~ParsingException() = default;

const char* ParsingException::getErrorText() const
{
    return errorText(code);
}

const char* ParsingException::errorText(int code)
{
    if (code < 0 || code >= CodeCount)
        return "Unknown error";
    return errorTexts[code];
}

InvalidRefException::InvalidRefException(const std::string& entityName)
    : entityName(entityName)
{
}

InvalidRefException::~InvalidRefException() = default;

} // namespace AdvXMLParser
