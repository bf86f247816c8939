/*
 * Carries one text through XML as the content of a child element.
 */
#include "settings/StringSaver.h"

#include "xml/AdvXMLParser.h"

StringSaver::StringSaver(const std::string& elementName, const std::string& text)
    : elementName(elementName)
    , text(text)
{
}

StringSaver::~StringSaver() = default;

void StringSaver::readFromXML(const AdvXMLParser::Element& element)
{
    const std::string content = element.getElement("XMLContent")->getValue();
    // Saving an empty text and reading it into a part that holds one leaves the old text there.
    if (!content.empty())
        text = content;
}

void StringSaver::writeToXML(AdvXMLParser::Element& element) const
{
    AdvXMLParser::setNodeText(element.getOrAddElement("XMLContent", 0), text);
}

std::string StringSaver::getRootElementName() const
{
    return elementName;
}
