#pragma once
// Thrown by the settings, scheme and profile loaders when a file's content is
// not what its reader expects, and made from the XML parser's error so that
// the user sees the file, line, position and the offending line of text.
#include "foundation/NMException.h"

#include <string>

namespace AdvXMLParser
{
class Element;
class ParsingException;
}

class InvalidXMLException : public NMException
{
public:
    // Message templates, selected by index; %1 is the element's name and %2
    // the detail (the detail is %1 where the name is not shown). The
    // templates are translated in the context "InvalidXMLException".
    enum Template
    {
        Unexpected = 0,
        InvalidReference = 1,
        Inconsistent = 2,
        OnlyOnce = 3,
        UnknownType = 4,
        NameOnlyOnce = 5,
        CannotBeChild = 6,
        ElementNotInSchema = 7,
        AttributeNotInSchema = 8,
        RepeatedCharacter = 9,
        NewerVersion = 10,
        TemplateCount = 11
    };

    // Line, column and offset are copied from the element (a null pointer is
    // read as the null element). An index outside the table gives template 0.
    InvalidXMLException(const AdvXMLParser::Element* element, int templateIndex, const std::string& detail);
    InvalidXMLException(const AdvXMLParser::Element& element, int templateIndex, const std::string& detail);
    // "XML Parsing Error in file '<path>' at line L, position C:\n<line>\n<error text>";
    // line, column and offset stay 0.
    InvalidXMLException(const AdvXMLParser::ParsingException& error, const std::string& filePath,
                        const std::string& parsedText);

    static const char* templateText(int templateIndex);
};
