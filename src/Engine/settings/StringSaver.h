#pragma once
// A settings part that carries one text under an element name chosen by its
// owner, as the content of the child element "XMLContent". Lets a text that
// is not a record of its own travel inside a profile. Reading keeps the text
// when the child is missing or empty. A plain value; one thread at a time.
#include "settings/LoadableFromXML.h"

#include <string>

class StringSaver : public LoadableFromXML
{
public:
    StringSaver(const std::string& elementName, const std::string& text = std::string());
    ~StringSaver() override;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    std::string elementName;
    std::string text;
};
