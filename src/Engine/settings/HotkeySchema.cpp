/*
 * Stores a keyboard-shortcut scheme as a child element for its table with the flags beside it, and
 * defines the global scheme collection. Emptying a scheme and setting its defaults come to the
 * same thing: both clear the table and leave the flags alone.
 */
#include "settings/HotkeySchema.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

HotkeySchemaManager hotkeySchemes;

namespace
{
const char* const tableChildName = "Hotkeys2";
}

HotkeySchema::HotkeySchema() = default;

HotkeySchema::~HotkeySchema() = default;

void HotkeySchema::clear()
{
    // This drops the profile slot assignments along with the keys.
    table.clear();
}

void HotkeySchema::setDefaults()
{
    table.clear();
}

void HotkeySchema::readFromXML(const AdvXMLParser::Element& element)
{
    const AdvXMLParser::XMLNode* child = element.getElement(tableChildName);
    // A missing child is the null element, which reads as a cleared table.
    table.readFromXML(*static_cast<const AdvXMLParser::Element*>(child));
    readXMLAttribute(readOnly, element, "readOnly");
    readXMLAttribute(isDefault, element, "isDefault");
}

void HotkeySchema::writeToXML(AdvXMLParser::Element& element) const
{
    table.writeToXML(*element.getOrAddElement(tableChildName));
    element.getOrAddAttribute("readOnly")->setBool(readOnly);
    element.getOrAddAttribute("isDefault")->setBool(isDefault);
}

std::string HotkeySchema::getRootElementName() const
{
    return "HotkeySchema";
}
