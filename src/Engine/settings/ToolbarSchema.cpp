#include "settings/ToolbarSchema.h"

#include "commands/CommandIds.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

ToolbarSchema::ToolbarSchema() = default;

ToolbarSchema::~ToolbarSchema() = default;

void ToolbarSchema::setDefaults()
{
    ToolbarTable::ToolbarTableInstance::Row row;
    for (int id : {ID_FILE_OPEN, ID_FILE_SAVE, ID_EDIT_UNDO, ID_EDIT_REDO})
        row.emplace_back(id);
    ToolbarElement separator;
    separator.isSeparator = true;
    row.push_back(separator);
    row.emplace_back(IDC_NUMSLIDERS);
    table.rows.assign(1, row);
}

void ToolbarSchema::readFromXML(const AdvXMLParser::Element& element)
{
    table.readFromXML(*static_cast<const AdvXMLParser::Element*>(element.getElement("Toolbars")));
    readXMLAttribute(readOnly, element, "readOnly");
    readXMLAttribute(isDefault, element, "isDefault");
}

void ToolbarSchema::writeToXML(AdvXMLParser::Element& element) const
{
    table.writeToXML(*element.addElement("Toolbars"));
    element.getOrAddAttribute("readOnly")->setBool(readOnly);
    element.getOrAddAttribute("isDefault")->setBool(isDefault);
}

std::string ToolbarSchema::getRootElementName() const
{
    return "ToolbarSchema";
}
