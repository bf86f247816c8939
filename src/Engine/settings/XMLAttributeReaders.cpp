#include "settings/XMLAttributeReaders.h"

#include "foundation/CNumericLocale.h"
#include "settings/SettingsGlobals.h"
#include "xml/AdvXMLParser.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
// The value text of a present, non-empty attribute; false otherwise.
bool presentValue(const AdvXMLParser::Attribute* attribute, std::string& text)
{
    if (!attribute || AdvXMLParser::isNull(attribute) || attribute->isEmpty())
        return false;
    text = attribute->getValue();
    return !text.empty();
}

const AdvXMLParser::Attribute* attributeOf(const AdvXMLParser::Element* element, const std::string& name)
{
    if (!element)
        element = AdvXMLParser::nullElement();
    return element->getAttribute(name);
}

unsigned long textToULong(const std::string& text)
{
    return std::strtoul(text.c_str(), nullptr, 10);
}

float narrowToFloat(double value)
{
    // Converting a finite double beyond float's range is undefined; atof's
    // callers got an infinity there.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX)
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}
}

int xmlTextToInt(const std::string& text)
{
    // atoi's result is undefined outside int; clamping keeps a hostile file
    // from producing an arbitrary value.
    const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    if (parsed > INT_MAX)
        return INT_MAX;
    if (parsed < INT_MIN)
        return INT_MIN;
    return static_cast<int>(parsed);
}

void readXMLAttribute(int& value, const AdvXMLParser::Attribute* attribute)
{
    std::string text;
    if (presentValue(attribute, text))
        value = xmlTextToInt(text);
}

void readXMLAttribute(unsigned int& value, const AdvXMLParser::Attribute* attribute)
{
    std::string text;
    if (presentValue(attribute, text))
        value = static_cast<unsigned int>(textToULong(text) & 0xFFFFFFFFul);
}

void readXMLAttribute(unsigned long& value, const AdvXMLParser::Attribute* attribute)
{
    std::string text;
    if (presentValue(attribute, text))
        value = textToULong(text);
}

void readXMLAttribute(bool& value, const AdvXMLParser::Attribute* attribute)
{
    std::string text;
    if (presentValue(attribute, text))
        value = text == "true";
}

void readXMLAttribute(double& value, const AdvXMLParser::Attribute* attribute)
{
    std::string text;
    if (presentValue(attribute, text))
        value = CNumeric::parseDouble(text.c_str());
}

void readXMLAttribute(float& value, const AdvXMLParser::Attribute* attribute)
{
    std::string text;
    if (presentValue(attribute, text))
        value = narrowToFloat(CNumeric::parseDouble(text.c_str()));
}

void readXMLAttribute(std::string& value, const AdvXMLParser::Attribute* attribute)
{
    std::string text;
    if (presentValue(attribute, text))
        value = std::move(text);
}

void readXMLAttribute(QString& value, const AdvXMLParser::Attribute* attribute)
{
    std::string text;
    if (presentValue(attribute, text))
        value = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

#define SONVELA_ELEMENT_READERS(Type)                                                            \
    void readXMLAttribute(Type& value, const AdvXMLParser::Element& element, const std::string& name) \
    {                                                                                            \
        readXMLAttribute(value, attributeOf(&element, name));                                    \
    }                                                                                            \
    void readXMLAttribute(Type& value, const AdvXMLParser::Element* element, const std::string& name) \
    {                                                                                            \
        readXMLAttribute(value, attributeOf(element, name));                                     \
    }

SONVELA_ELEMENT_READERS(int)
SONVELA_ELEMENT_READERS(unsigned int)
SONVELA_ELEMENT_READERS(unsigned long)
SONVELA_ELEMENT_READERS(bool)
SONVELA_ELEMENT_READERS(double)
SONVELA_ELEMENT_READERS(float)
SONVELA_ELEMENT_READERS(std::string)
SONVELA_ELEMENT_READERS(QString)

#undef SONVELA_ELEMENT_READERS

void readXMLEnumAttribute(int& value, const AdvXMLParser::Element& element, const std::string& name,
                          int minimum, int maximum, int defaultValue)
{
    const AdvXMLParser::Attribute* attribute = element.getAttribute(name);
    if (AdvXMLParser::isNull(attribute)) {
        if (!loadingUserSettings)
            value = defaultValue;
        return;
    }
    const std::string text = attribute->getValue();
    if (text.empty()) {
        value = defaultValue;
        return;
    }
    const int parsed = xmlTextToInt(text);
    value = (parsed >= minimum && parsed <= maximum) ? parsed : defaultValue;
}
