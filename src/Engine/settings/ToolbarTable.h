#pragma once
// The main window's toolbar layout: rows of tools and separators.
//
// ToolbarTableInstance is the record (element "ToolbarTable"; inside a
// scheme it is read from and written into the "Toolbars" child): every
// "Toolbar" child adds the rows it holds, each child whose name begins with
// "Row" is one row, and every child of a row is one ToolbarElement. Reading
// replaces all rows; rows are written back in the same form (one "Toolbar"
// holding "Row0", "Row1", ...), so a scheme keeps its rows through the
// settings file and through stored profiles. Counts are bounded (rows and
// elements beyond the limits are ignored) so that a hostile file cannot make
// the main window build an unbounded number of controls.
//
// ToolbarTable::instance() is the live table from which the main window
// builds one toolbar per row: created on first use, destroyed at exit, and
// changed only by copying the current toolbar scheme into it
// (copyFromScheme). GUI thread only.
#include "settings/LoadableFromXML.h"
#include "settings/ToolbarElement.h"

#include <cstddef>
#include <string>
#include <vector>

class ToolbarTable
{
public:
    static constexpr std::size_t kMaxRows = 64;
    static constexpr std::size_t kMaxElementsPerRow = 512;

    class ToolbarTableInstance : public LoadableFromXML
    {
    public:
        using Row = std::vector<ToolbarElement>;

        ToolbarTableInstance();
        ToolbarTableInstance(const ToolbarTableInstance&) = default;
        ToolbarTableInstance& operator=(const ToolbarTableInstance&) = default;
        ~ToolbarTableInstance() override;

        void readFromXML(const AdvXMLParser::Element& element) override;
        void writeToXML(AdvXMLParser::Element& element) const override;
        std::string getRootElementName() const override;

        std::vector<Row> rows;
    };

    // The live table.
    static ToolbarTableInstance& instance();
    // The live table's rows become a copy of the table's rows (nothing
    // happens when the table is the live table itself).
    static void copyToLiveTable(const ToolbarTableInstance& table);
};
