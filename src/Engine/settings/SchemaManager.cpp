#include "settings/SchemaManager.h"

#include "foundation/Log.h"

namespace SchemaManagerDetail
{

namespace
{
// Larger trailing numbers are counted on from here; names like that are not
// made by people, and the count must not wrap.
constexpr std::uint64_t largestCountedNumber = 999999999999999999ULL;
}

void splitTrailingNumber(const std::string& name, std::string& prefix, std::uint64_t& number)
{
    std::size_t digitsBegin = name.size();
    while (digitsBegin > 0 && name[digitsBegin - 1] >= '0' && name[digitsBegin - 1] <= '9')
        --digitsBegin;
    prefix = name.substr(0, digitsBegin);
    // Decimal whatever the leading zeros: "Take 09" counts on to "Take 10".
    number = 0;
    for (std::size_t i = digitsBegin; i < name.size(); ++i) {
        const auto digit = static_cast<std::uint64_t>(name[i] - '0');
        if (number > (largestCountedNumber - digit) / 10) {
            number = largestCountedNumber;
            break;
        }
        number = number * 10 + digit;
    }
}

void logSkippedScheme(const std::string& tableElementName, const std::string& reason)
{
    Logger::logWarning("Settings: a scheme element of \"" + tableElementName + "\" was skipped: " + reason);
}

std::vector<std::string> attributeValues(const AdvXMLParser::Element& element)
{
    std::vector<std::string> values;
    values.reserve(element.attributes.size());
    for (const AdvXMLParser::Attribute* attribute : element.attributes)
        values.push_back(attribute->getValue());
    return values;
}

const AdvXMLParser::Element& firstChildElement(const AdvXMLParser::Element& parent, const std::string& name)
{
    // A missing child is answered by the shared null element.
    return *static_cast<const AdvXMLParser::Element*>(parent.getElement(name));
}

void setTextAttribute(AdvXMLParser::Element& element, const std::string& name, const std::string& value)
{
    AdvXMLParser::setNodeText(element.getOrAddAttribute(name), value);
}

void writeNameList(AdvXMLParser::Element& table, const char* childName, const std::set<std::string>& names)
{
    if (names.empty())
        return;
    AdvXMLParser::Element& list = *table.addElement(childName);
    std::size_t index = 0;
    for (const std::string& name : names)
        setTextAttribute(list, "h" + std::to_string(index++), name);
}

} // namespace SchemaManagerDetail
