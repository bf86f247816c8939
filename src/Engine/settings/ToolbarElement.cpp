/*
 * Converts one toolbar entry to and from its XML child, with isSeparator deciding which fields are
 * stored. Reading changes only the fields its element type covers, so the table reads into a
 * freshly built entry; writing leaves out a zero width and a set showIcon, which such an entry
 * already has.
 */
#include "settings/ToolbarElement.h"

#include "commands/CommandIdTable.h"
#include "commands/CommandIds.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

ToolbarElement::ToolbarElement()
    : id(CommandIdCount)
{
}

ToolbarElement::ToolbarElement(int commandId)
    : id(commandId)
{
}

ToolbarElement::~ToolbarElement() = default;

void ToolbarElement::readFromXML(const AdvXMLParser::Element& element)
{
    const std::string& name = element.getName();
    if (name == "Separator") {
        isSeparator = true;
        readXMLAttribute(width, element, "width");
    } else if (name == "Tool") {
        id = CommandIdTable::idOf(element.getAttribute("id")->getValue());
        readXMLAttribute(showIcon, element, "showIcon");
    }
}

void ToolbarElement::writeToXML(AdvXMLParser::Element& row) const
{
    AdvXMLParser::Element& element = *row.addElement(getRootElementName());
    if (isSeparator) {
        if (width > 0.0f)
            element.getOrAddAttribute("width")->setFloat(width);
        return;
    }
    // The id is stored by name rather than number, so a settings file still fits when the numeric
    // command values change.
    AdvXMLParser::setNodeText(element.getOrAddAttribute("id"), CommandIdTable::nameOf(id));
    if (!showIcon)
        element.getOrAddAttribute("showIcon")->setBool(false);
}

std::string ToolbarElement::getRootElementName() const
{
    return isSeparator ? "Separator" : "Tool";
}

bool ToolbarElement::operator==(const ToolbarElement& other) const
{
    // Width counts for tools as well, though it is not saved for them.
    return isSeparator == other.isSeparator && showIcon == other.showIcon && width == other.width
           && id == other.id;
}
