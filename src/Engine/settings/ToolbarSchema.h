#pragma once
// One toolbar layout scheme, kept in toolbarSchemes (element "ToolbarSchema";
// the collection keeps its name): the rows (child "Toolbars") and the scheme
// flags readOnly and isDefault.
//
// Reading takes the rows of the first "Toolbars" child (none when it is
// missing) and the flags when their attributes are present and not empty.
// Writing writes the rows back (see ToolbarTable.h) and both flags. Built-in
// schemes come from the defaults file; setDefaults gives the one built-in
// layout used when that file holds none. Reading never fails. A plain value;
// GUI thread only.
#include "settings/LoadableFromXML.h"
#include "settings/ToolbarTable.h"

#include <string>

class ToolbarSchema : public LoadableFromXML
{
public:
    ToolbarSchema();
    ToolbarSchema(const ToolbarSchema&) = default;
    ToolbarSchema& operator=(const ToolbarSchema&) = default;
    ~ToolbarSchema() override;

    // Removes all rows; the collection calls it before it reads into an
    // existing scheme.
    void clearRows() { table.rows.clear(); }
    // The built-in layout: one row of the file, edit and playback tools.
    void setDefaults();

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    ToolbarTable::ToolbarTableInstance table;
    bool readOnly = false;
    bool isDefault = false;
};
