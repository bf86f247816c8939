/*
 * Turns nested Toolbar, Row and entry elements into a vector of rows and back, leaving each
 * entry's own fields to ToolbarElement. The live table is one shared instance that receives its
 * rows by copy, so a later change to a scheme does not reach it until the next copy.
 */
#include "settings/ToolbarTable.h"

#include "xml/AdvXMLParser.h"

ToolbarTable::ToolbarTableInstance::ToolbarTableInstance() = default;

ToolbarTable::ToolbarTableInstance::~ToolbarTableInstance() = default;

void ToolbarTable::ToolbarTableInstance::readFromXML(const AdvXMLParser::Element& element)
{
    rows.clear();
    for (const AdvXMLParser::XMLNode* toolbar : element.children) {
        if (!toolbar->isType(AdvXMLParser::ELEMENT_NODE) || toolbar->getName() != "Toolbar")
            continue;
        for (const AdvXMLParser::XMLNode* rowNode : static_cast<const AdvXMLParser::Element*>(toolbar)->children) {
            // Only the prefix is tested: rows keep document order and the digits are ignored, so
            // Row5 standing before Row2 becomes index 0 and Row2 index 1.
            if (!rowNode->isType(AdvXMLParser::ELEMENT_NODE) || rowNode->getName().compare(0, 3, "Row") != 0)
                continue;
            // Reaching the row limit ends the whole read, across all Toolbar children, whereas a
            // row with 512 entries only drops its own remainder.
            if (rows.size() >= kMaxRows)
                return;
            rows.emplace_back();
            Row& row = rows.back();
            for (const AdvXMLParser::XMLNode* entry : static_cast<const AdvXMLParser::Element*>(rowNode)->children) {
                if (!entry->isType(AdvXMLParser::ELEMENT_NODE))
                    continue;
                if (row.size() >= kMaxElementsPerRow)
                    break;
                row.emplace_back();
                row.back().readFromXML(*static_cast<const AdvXMLParser::Element*>(entry));
            }
        }
    }
}

void ToolbarTable::ToolbarTableInstance::writeToXML(AdvXMLParser::Element& element) const
{
    // An empty table writes no Toolbar child, which reads back as no rows.
    if (rows.empty())
        return;
    AdvXMLParser::Element& toolbar = *element.addElement("Toolbar");
    for (std::size_t index = 0; index < rows.size(); ++index) {
        AdvXMLParser::Element& row = *toolbar.addElement("Row" + std::to_string(index));
        for (const ToolbarElement& entry : rows[index])
            entry.writeToXML(row);
    }
}

std::string ToolbarTable::ToolbarTableInstance::getRootElementName() const
{
    return "ToolbarTable";
}

ToolbarTable::ToolbarTableInstance& ToolbarTable::instance()
{
    static ToolbarTableInstance live;
    return live;
}

void ToolbarTable::copyToLiveTable(const ToolbarTableInstance& table)
{
    ToolbarTableInstance& live = instance();
    if (&table != &live)
        live.rows = table.rows;
}
