#include "settings/FileFormatData.h"

#include "settings/SettingsGlobals.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <cctype>

namespace
{
constexpr int highestChannelType = 5;

// True when the text starts, after blanks and an optional sign, with a
// decimal digit, which is what makes it a number as atoi reads it.
bool startsWithNumber(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}
} // namespace

FileFormatData::FileFormatData() = default;

FileFormatData::~FileFormatData() = default;

void FileFormatData::readFromXML(const AdvXMLParser::Element& element)
{
    const AdvXMLParser::Attribute* attribute = element.getAttribute("channelType");
    const std::string text = AdvXMLParser::isNull(attribute) ? std::string() : attribute->getValue();
    if (text.empty()) {
        if (!loadingUserSettings)
            channelType = notSet;
        return;
    }
    // A text that is no number says nothing about the format; taking it as 0
    // would silently turn a stereo or EGG file into mono.
    if (!startsWithNumber(text)) {
        channelType = notSet;
        return;
    }
    const int value = xmlTextToInt(text);
    channelType = value >= 0 && value <= highestChannelType ? value : notSet;
}

void FileFormatData::writeToXML(AdvXMLParser::Element& element) const
{
    element.getOrAddAttribute("channelType")->setInt(channelType);
}
