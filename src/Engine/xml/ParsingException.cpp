/*
 * Holds the error texts of the XML parser and the small exception classes that carry an error to
 * the catcher. A ParsingException stores a code and a position, and its text is looked up in the
 * table only when asked for. The code is the index into that table, so the order of the texts must
 * match the values of the Code enum. Some entries in the middle have no enum name; they keep later
 * ones in place, such as "Invalid UTF-8" at index 43.
 */
#include "xml/ParsingException.h"

#include "foundation/UserReason.h"

namespace AdvXMLParser
{

namespace
{
// Shown to users, translated (context "ParsingException"); the texts are
// part of the file-loading messages.
const char* const errorTexts[ParsingException::CodeCount] = {
    QT_TRANSLATE_NOOP("ParsingException", "No error"),
    QT_TRANSLATE_NOOP("ParsingException", "Unexpected end of document"),
    QT_TRANSLATE_NOOP("ParsingException", "Unlegal character"),
    QT_TRANSLATE_NOOP("ParsingException", "There is no equal sign"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid value of the attribute"),
    QT_TRANSLATE_NOOP("ParsingException", "Unexpected tag"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid reference"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid hexadecimal number"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid decimal number"),
    QT_TRANSLATE_NOOP("ParsingException", "Unknown entity reference"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid name of tag"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid empty tag"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid end tag"),
    QT_TRANSLATE_NOOP("ParsingException", "The end tag has not the same name as the start tag"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid or unknown markup"),
    QT_TRANSLATE_NOOP("ParsingException", "']]>' is not allowed here"),
    QT_TRANSLATE_NOOP("ParsingException", "The document has no root (element)"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid XML declaration (version)"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid end of XML declaration"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid encoding declaration"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid name of encoding"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid standalone declaration"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid standalone value. Must be 'yes' or 'no'"),
    QT_TRANSLATE_NOOP("ParsingException", "'--' is not allowed in the content of a comment"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid Processing instruction target name"),
    QT_TRANSLATE_NOOP("ParsingException", "Processing instruction target names may not be 'XML' in any combination of cases"),
    QT_TRANSLATE_NOOP("ParsingException", "Error in DOCTYPE declaration"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid parameter entity"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid character in PUBLIC literal"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid ELEMENT declaration"),
    QT_TRANSLATE_NOOP("ParsingException", "'|' is expected here"),
    QT_TRANSLATE_NOOP("ParsingException", "',' is expected here"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid content particle"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid ATTLIST declaration"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid definition of attribute"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid NOTATION type"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid enumeration"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid #FIXED declaration"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid ENTITY declatation"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid NDATA declaration"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid NOTATION declaration"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid SYSTEM literal"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid PUBLIC literal"),
    QT_TRANSLATE_NOOP("ParsingException", "Invalid UTF-8"),
    QT_TRANSLATE_NOOP("ParsingException", "Unexpected data after the root element"),
    QT_TRANSLATE_NOOP("ParsingException", "Elements are nested too deeply"),
};
} // namespace

// Being virtual, it lets a handler catch either derived exception as Exception& and still destroy
// it correctly.
Exception::~Exception() = default;

ParsingException::ParsingException(int code, int line, int column, int offset)
    : code(code), line(line), column(column), offset(offset)
{
}

ParsingException::~ParsingException() = default;

// Uses the code at the time of the call. The text is a string literal, so the pointer stays valid
// after the exception is gone.
const char* ParsingException::getErrorText() const
{
    return errorText(code);
}

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged, so the
// answer is English and the caller has to translate it.
const char* ParsingException::errorText(int code)
{
    // Guards both ends of the table: -1 and 46 give "Unknown error", while 0 and 45 are the first
    // and last valid indexes.
    if (code < 0 || code >= CodeCount)
        return QT_TRANSLATE_NOOP("ParsingException", "Unknown error");
    return errorTexts[code];
}

// Keeps its own copy of the name, but no code or position. It is not a ParsingException, so a
// handler for that type does not catch it.
InvalidRefException::InvalidRefException(const std::string& entityName)
    : entityName(entityName)
{
}

InvalidRefException::~InvalidRefException() = default;

} // namespace AdvXMLParser
