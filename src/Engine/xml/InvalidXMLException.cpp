#include "xml/InvalidXMLException.h"

#include "xml/AdvXMLParser.h"
#include "xml/ParsingException.h"

namespace
{
const char* const templates[InvalidXMLException::TemplateCount] = {
    "<%e> is unexpected in this context%s",
    "Invalid Reference: The element <%e> referred to %s which does not exist",
    "The element <%e> is inconsistent with the previous element %s found in this context",
    "Element <%e> can only occur once in this context",
    "The %e type '%s' is unknown",
    "The name '%s' for the element '%e' can only occur once in this context",
    "<%e> cannot be a child of <%s> in this context.",
    "XML Validation Error: The element <%s> is not defined in the XML schema.",
    "XML Validation Error: The attribute with the name \"%s\" is not defined as a child of <%e>.",
    "Repeated <Character> element. If one of your characters is the background, rename the "
    "<Character> tag of that one into <Background>!",
    "The file you are trying to load was created with a version of the program that is more "
    "recent than yours.",
};

void replaceFirst(std::string& text, const char* placeholder, const std::string& by)
{
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, 2, by);
}
} // namespace

const char* InvalidXMLException::templateText(int templateIndex)
{
    if (templateIndex < 0 || templateIndex >= TemplateCount)
        templateIndex = 0;
    return templates[templateIndex];
}

InvalidXMLException::InvalidXMLException(const AdvXMLParser::Element* element, int templateIndex,
                                         const std::string& detail)
{
    if (!element)
        element = AdvXMLParser::nullElement();
    message = templateText(templateIndex);
    replaceFirst(message, "%e", element->name);
    replaceFirst(message, "%s", detail);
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
    message = "XML Parsing Error in file '";
    message += filePath;
    message += "' at line ";
    message += std::to_string(error.line);
    message += ", position ";
    message += std::to_string(error.column);
    message += ":\n";
    message += lineOfText(parsedText, error.offset, error.column);
    message += '\n';
    message += error.getErrorText();
}
