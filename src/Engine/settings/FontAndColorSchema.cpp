/*
 * Reads and writes one scheme by handing its colours and fonts to their tables and handling the
 * flags itself. Reading a standard scheme also changes the shared default colours, so the order in
 * which schemes are read matters.
 */
#include "settings/FontAndColorSchema.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

namespace
{
const AdvXMLParser::Element& schemaFirstChild(const AdvXMLParser::Element& parent, const char* name)
{
    // A missing child comes back as the parser's null element, not a null pointer, so the
    // dereference holds.
    return *static_cast<const AdvXMLParser::Element*>(parent.getElement(name));
}
} // namespace

FontAndColorSchema::FontAndColorSchema()
    : colorTable(false, true)
{
}

FontAndColorSchema::~FontAndColorSchema() = default;

void FontAndColorSchema::resetToDefaults()
{
    colorTable.setDefaults(true);
    fontTable.setDefaults();
}

void FontAndColorSchema::readFromXML(const AdvXMLParser::Element& element)
{
    colorTable.readFromXML(schemaFirstChild(element, "Colors"));
    fontTable.readFromXML(schemaFirstChild(element, "Fonts"));
    readXMLAttribute(isStandard, element, "isStandard");
    readXMLAttribute(readOnly, element, "readOnly");
    readXMLAttribute(isDefault, element, "isDefault");
    // Tested only after "Colors" is read, because the block copied into the defaults is the one
    // just filled.
    if (isStandard)
        ColorTable::defaults().copyBlockFrom(colorTable);
}

void FontAndColorSchema::writeToXML(AdvXMLParser::Element& element) const
{
    colorTable.writeToXML(*element.getOrAddElement("Colors"));
    fontTable.writeToXML(*element.addElement("Fonts"));
    element.getOrAddAttribute("readOnly")->setBool(readOnly);
    element.getOrAddAttribute("isDefault")->setBool(isDefault);
}

std::string FontAndColorSchema::getRootElementName() const
{
    return "FontAndColorSchema";
}
