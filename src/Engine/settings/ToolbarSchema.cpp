/*
 * Builds, reads and writes one toolbar layout by handing the rows to its table and handling just
 * the two flags itself. The rows travel in a Toolbars child, the flags as attributes of the
 * scheme's own element. Setting the defaults replaces the rows but leaves both flags as they were.
 */
#include "settings/ToolbarSchema.h"

#include "commands/CommandIds.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

ToolbarSchema::ToolbarSchema() = default;

ToolbarSchema::~ToolbarSchema() = default;

void ToolbarSchema::setDefaults()
{
    // The shipped "Standard" scheme, for settings files that carry none:
    // files, undo, transport, zoom, markers and the profile on the first
    // row; levels, picture, sliders and the frequency scale on the second.
    constexpr int separator = -1;
    // The value -1 marks a separator within a list of command ids, so no command listed here may
    // have it; {ID_FILE_SAVE, separator, ID_EDIT_UNDO} gives a tool, a line and a tool.
    auto rowOf = [](std::initializer_list<int> ids) {
        ToolbarTable::ToolbarTableInstance::Row row;
        for (int id : ids) {
            if (id == separator) {
                ToolbarElement line;
                // The width stays 0, which makes this a plain line and not a spacer.
                line.isSeparator = true;
                row.push_back(line);
            } else {
                row.emplace_back(id);
            }
        }
        return row;
    };
    table.rows = {
        rowOf({ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, separator, ID_EDIT_UNDO, ID_EDIT_REDO, separator,
               ID_TOOLS_REWIND_TO_START, ID_TOOLS_PLAY, ID_TOOLS_STOPANALYZER, ID_TOOLS_STARTANALYZER,
               ID_TOOLS_FORWARD_TO_END, ID_TOOLS_LOOPSELECTION, separator, ID_TOOLS_ZOOMIN, ID_TOOLS_ZOOMOUT,
               ID_VIEW_ZOOMOUTFULLY, separator, ID_MARKER_ADDANDEDIT, ID_MARKER_THUMB_UP, ID_MARKER_THUMB_DOWN,
               ID_MARKER_DELETE, separator, ID_TOOLS_SELECTPROFILE}),
        rowOf({IDC_INPUTVOLUME, IDC_MASTERVOLUME, separator, IDC_DYNRANGETOP, IDC_OUTPUTZOOM, separator,
               IDC_NUMSLIDERS, separator, IDC_NOTE_MIN, IDC_NOTE_MAX, IDC_SCALE_MIN, IDC_SCALE_MAX,
               ID_TOOLBAR_SCALELINEAR, ID_TOOLBAR_SCALELOG}),
    };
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
    // Both flags are written even when false, so that reading into an existing scheme can also
    // turn a flag off.
    element.getOrAddAttribute("readOnly")->setBool(readOnly);
    element.getOrAddAttribute("isDefault")->setBool(isDefault);
}

std::string ToolbarSchema::getRootElementName() const
{
    return "ToolbarSchema";
}
