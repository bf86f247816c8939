#pragma once
// One entry of a toolbar row: a tool (a command by its identifier, see
// commands/CommandIds.h) or a separator, which is a spacer when it has a
// width (in toolbar icon edges) and a plain line otherwise.
//
// XML: a "Tool" element with "id" (the command identifier name, such as
// "ID_FILE_OPEN") and "showIcon", or a "Separator" element with "width".
// An unknown or missing command name reads as CommandIdCount (no command);
// an element of any other name stays a tool without command. Reading never
// fails. A plain value; GUI thread only.
#include "settings/LoadableFromXML.h"

#include <string>

class ToolbarElement : public LoadableFromXML
{
public:
    ToolbarElement();
    // A tool for the command; the other fields at their defaults.
    explicit ToolbarElement(int commandId);
    ToolbarElement(const ToolbarElement&) = default;
    ToolbarElement& operator=(const ToolbarElement&) = default;
    ~ToolbarElement() override;

    void readFromXML(const AdvXMLParser::Element& element) override;
    // Adds one "Tool" or "Separator" child to the row element given.
    void writeToXML(AdvXMLParser::Element& row) const override;
    // "Tool" or "Separator".
    std::string getRootElementName() const override;

    bool operator==(const ToolbarElement& other) const;
    bool operator!=(const ToolbarElement& other) const { return !(*this == other); }

    bool isSeparator = false;
    bool showIcon = true;
    float width = 0.0f;
    int id;
};
