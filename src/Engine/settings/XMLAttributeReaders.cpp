/*
 * Turns the text of XML attributes into settings values, leaving the caller's variable alone when
 * there is nothing to read. The plain readers go from an element and a name through attributeOf to
 * the attribute overload for the type, where presentValue decides whether anything is parsed. The
 * enumerated and ranged readers fetch the attribute themselves, because they tell a missing
 * attribute from an unusable value, and they report a number out of range through
 * logOutOfRangeSetting. The enumerated reader also consults loadingUserSettings when the attribute
 * is missing.
 */
#include "settings/XMLAttributeReaders.h"

#include "foundation/CNumericLocale.h"
#include "foundation/Log.h"
#include "settings/SettingsGlobals.h"
#include "xml/AdvXMLParser.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace
{
// The value text of a present, non-empty attribute; false otherwise.
bool presentValue(const AdvXMLParser::Attribute* attribute, std::string& text)
{
    // The pointer test must come first, since isEmpty is called through it. The shared null
    // attribute is a real object and needs its own test.
    if (!attribute || AdvXMLParser::isNull(attribute) || attribute->isEmpty())
        return false;
    text = attribute->getValue();
    return !text.empty();
}

// A name that is not found needs no check here, because presentValue rejects the null attribute.
const AdvXMLParser::Attribute* attributeOf(const AdvXMLParser::Element* element, const std::string& name)
{
    if (!element)
        element = AdvXMLParser::nullElement();
    return element->getAttribute(name);
}

// strtoul accepts a minus sign and wraps, so "-1" gives ULONG_MAX, as does a number too large for
// the type.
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
    // NaN and infinities skip the branch above and keep their kind in the cast. A finite 1e39 does
    // not get here; it has become +infinity.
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
    // The mask matters where unsigned long has 64 bits: 4294967297 is kept as 1. With 32 bits
    // strtoul has already saturated, and the mask changes nothing.
    if (presentValue(attribute, text))
        value = static_cast<unsigned int>(textToULong(text) & 0xFFFFFFFFul);
}

void readXMLAttribute(unsigned long& value, const AdvXMLParser::Attribute* attribute)
{
    std::string text;
    if (presentValue(attribute, text))
        value = textToULong(text);
}

// The comparison is exact, so "True" and "1" set the variable to false rather than leaving it
// alone.
void readXMLAttribute(bool& value, const AdvXMLParser::Attribute* attribute)
{
    std::string text;
    if (presentValue(attribute, text))
        value = text == "true";
}

void readXMLAttribute(double& value, const AdvXMLParser::Attribute* attribute)
{
    std::string text;
    // No end pointer is asked for, so text after the number goes unnoticed here, unlike in
    // parsesWhole.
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

// Generates the reference and the pointer form for one type. Both forward to the attribute
// overload of the same type, which is chosen by the type of value. The element is passed on as a
// pointer, so attributeOf handles the null case for both.
#define SONVELA_ELEMENT_READERS(Type)                                                            \
    void readXMLAttribute(Type& value, const AdvXMLParser::Element& element, const std::string& name) \
    {                                                                                            \
        readXMLAttribute(value, attributeOf(&element, name));                                    \
    }                                                                                            \
    void readXMLAttribute(Type& value, const AdvXMLParser::Element* element, const std::string& name) \
    {                                                                                            \
        readXMLAttribute(value, attributeOf(element, name));                                     \
    }

// A type added to this list needs its own attribute overload above. The value is a non-const
// reference, so no other arithmetic overload can stand in for it.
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
    // An empty value takes the default even while loadingUserSettings is set, and it does so
    // without a warning.
    if (text.empty()) {
        value = defaultValue;
        return;
    }
    // Text without a number parses as 0, so it is accepted when 0 lies in the range. With a range
    // of 0 to 3 and a default of 1, "abc" gives 0, while "7" is logged and gives 1.
    const int parsed = xmlTextToInt(text);
    const bool inRange = parsed >= minimum && parsed <= maximum;
    if (!inRange)
        logOutOfRangeSetting(element, name, text, std::to_string(defaultValue));
    value = inRange ? parsed : defaultValue;
}

namespace
{
// The text as a whole is a number (blanks around it allowed).
bool parsesWhole(const std::string& text, double& number)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    number = CNumeric::parseDouble(begin, &end);
    // An end pointer that has not moved means no number was found. Without this test an all-blank
    // text would pass with whatever number the parser returned.
    if (end == begin)
        return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')
        ++end;
    // Anything left after the blanks rejects the text: "12 " passes, "12px" does not.
    return *end == '\0';
}

// Used for log text only. %g keeps six significant digits, so 1234567 is shown as 1.23457e+06,
// while the setting receives the exact fallback.
std::string shownNumber(double value)
{
    char text[64];
    CNumeric::formatTo(text, sizeof text, "%g", value);
    return text;
}
} // namespace

void logOutOfRangeSetting(const AdvXMLParser::Element& element, const std::string& name, const std::string& text,
                          const std::string& used)
{
    // The text read is outside input: only a short, printable excerpt.
    std::string excerpt;
    // The limit counts bytes, so a multi-byte UTF-8 character may be cut at the end. The cast to
    // unsigned char keeps bytes from 0x80 up from comparing as negative where char is signed; they
    // pass unchanged. Replacing control characters keeps a line break in the value from splitting
    // the log entry.
    for (const char c : text.substr(0, 40))
        excerpt += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    Logger::logWarning("Settings: " + element.getName() + " \"" + name + "\" = \"" + excerpt +
                       "\" is out of range; using " + used);
}

bool readXMLRangedAttribute(double& value, const AdvXMLParser::Element& element, const std::string& name,
                            double minimum, double maximum, double fallback)
{
    const AdvXMLParser::Attribute* attribute = element.getAttribute(name);
    if (AdvXMLParser::isNull(attribute))
        return false;
    const std::string text = attribute->getValue();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return false;
    double number = 0.0;
    // The isfinite test still rejects an infinity when the caller passes an infinite limit.
    if (parsesWhole(text, number) && std::isfinite(number) && number >= minimum && number <= maximum) {
        value = number;
        return true;
    }
    logOutOfRangeSetting(element, name, text, shownNumber(fallback));
    value = fallback;
    // False covers both a missing attribute and a replaced value; a caller that must tell them
    // apart has to look at the attribute.
    return false;
}

bool readXMLRangedAttribute(int& value, const AdvXMLParser::Element& element, const std::string& name, int minimum,
                            int maximum, int fallback)
{
    // Starting from the current value lets a blank attribute pass through the double reader
    // unchanged. The double variable also selects that overload, so this call does not recurse.
    double number = value;
    const bool usable = readXMLRangedAttribute(number, element, name, minimum, maximum, fallback);
    // The range test alone lets fractions through: with a range of 1 to 10 and a fallback of 5,
    // "2.5" is accepted as a double, then logged and replaced by 5 here.
    if (usable && number != std::floor(number)) {
        logOutOfRangeSetting(element, name, element.getAttribute(name)->getValue(), std::to_string(fallback));
        value = fallback;
        return false;
    }
    // When the attribute is present, number holds the parsed value, the fallback or the untouched
    // start value. Each of them came from an int or lies between two int limits, so the cast
    // cannot overflow.
    if (usable || !AdvXMLParser::isNull(element.getAttribute(name)))
        value = static_cast<int>(number);
    return usable;
}
