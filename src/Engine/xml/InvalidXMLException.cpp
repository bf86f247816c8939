/*
 * Turns a fault found in an XML document into a reason made of a message template and its
 * arguments. For a fault tied to an element, an index picks a row of a fixed table, and that row
 * decides whether the element's name, the detail text, both or neither become arguments; the
 * element's position is copied as well. For a parser error, a separate template takes the file,
 * the position, an excerpt of the parsed text and the parser's own message.
 */
#include "xml/InvalidXMLException.h"

#include "xml/AdvXMLParser.h"
#include "xml/ParsingException.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
// Which of the element's name (%1) and the detail (%2) a template shows; a
// template that shows only the detail has it as %1.
enum Shows
{
    ElementAndDetail,
    ElementOnly,
    DetailOnly,
    Nothing
};

struct TemplateEntry
{
    const char* text;
    Shows shows;
};

// The position in this table is the template index, so reordering rows changes the message callers
// get. A missing row would be zero-filled, giving a null text. QT_TRANSLATE_NOOP only marks the
// literal for extraction and yields it unchanged.
const TemplateEntry templates[InvalidXMLException::TemplateCount] = {
    {QT_TRANSLATE_NOOP("InvalidXMLException", "<%1> is unexpected in this context%2"), ElementAndDetail},
    {QT_TRANSLATE_NOOP("InvalidXMLException", "Invalid Reference: The element <%1> referred to %2 which does not exist"),
     ElementAndDetail},
    {QT_TRANSLATE_NOOP("InvalidXMLException",
                       "The element <%1> is inconsistent with the previous element %2 found in this context"),
     ElementAndDetail},
    {QT_TRANSLATE_NOOP("InvalidXMLException", "Element <%1> can only occur once in this context"), ElementOnly},
    {QT_TRANSLATE_NOOP("InvalidXMLException", "The %1 type '%2' is unknown"), ElementAndDetail},
    {QT_TRANSLATE_NOOP("InvalidXMLException", "The name '%2' for the element '%1' can only occur once in this context"),
     ElementAndDetail},
    {QT_TRANSLATE_NOOP("InvalidXMLException", "<%1> cannot be a child of <%2> in this context."), ElementAndDetail},
    {QT_TRANSLATE_NOOP("InvalidXMLException", "XML Validation Error: The element <%1> is not defined in the XML schema."),
     DetailOnly},
    {QT_TRANSLATE_NOOP("InvalidXMLException",
                       "XML Validation Error: The attribute with the name \"%2\" is not defined as a child of <%1>."),
     ElementAndDetail},
    {QT_TRANSLATE_NOOP("InvalidXMLException",
                       "Repeated <Character> element. If one of your characters is the background, rename the "
                       "<Character> tag of that one into <Background>!"),
     Nothing},
    {QT_TRANSLATE_NOOP("InvalidXMLException",
                       "The file you are trying to load was created with a version of the program that is more "
                       "recent than yours."),
     Nothing},
};

const TemplateEntry& entry(int templateIndex)
{
    // An index outside the table, such as -1 or TemplateCount, falls back to row 0 instead of
    // reading past the array.
    if (templateIndex < 0 || templateIndex >= InvalidXMLException::TemplateCount)
        templateIndex = 0;
    return templates[templateIndex];
}
} // namespace

const char* InvalidXMLException::templateText(int templateIndex)
{
    return entry(templateIndex).text;
}

InvalidXMLException::InvalidXMLException(const AdvXMLParser::Element* element, int templateIndex,
                                         const std::string& detail)
{
    // The shared null element stands in for a null pointer, so the name and position can be read
    // below without further tests.
    if (!element)
        element = AdvXMLParser::nullElement();
    const TemplateEntry& chosen = entry(templateIndex);
    std::vector<UserReason> arguments;
    // Arguments are pushed in placeholder order, name before detail. With DetailOnly the name is
    // skipped, so the detail comes first and fills %1.
    if (chosen.shows == ElementAndDetail || chosen.shows == ElementOnly)
        arguments.emplace_back(element->name);
    if (chosen.shows == ElementAndDetail || chosen.shows == DetailOnly)
        arguments.emplace_back(detail);
    setReason(UserReason("InvalidXMLException", chosen.text, std::move(arguments)));
    line = element->line;
    column = element->column;
    offset = element->offset;
}

InvalidXMLException::InvalidXMLException(const AdvXMLParser::Element& element, int templateIndex,
                                         const std::string& detail)
    : InvalidXMLException(&element, templateIndex, detail)
{
}

InvalidXMLException::InvalidXMLException(const AdvXMLParser::ParsingException& error,
                                         const std::string& filePath, const std::string& parsedText)
{
    // The list order must match %1 to %5. The numbers are passed as text, and the parser's message
    // carries its own context, "ParsingException".
    setReason(UserReason(
        "InvalidXMLException",
        QT_TRANSLATE_NOOP("InvalidXMLException", "XML Parsing Error in file '%1' at line %2, position %3:\n%4\n%5"),
        {UserReason(filePath), UserReason(std::to_string(error.line)), UserReason(std::to_string(error.column)),
         UserReason(lineOfText(parsedText, error.offset, error.column)),
         UserReason("ParsingException", error.getErrorText())}));
}
