// Toolbar schemes: rows and elements read from every "Toolbar" and "Row..."
// child, unknown commands, separators and spacers, re-reading, the flags,
// writing the rows back, the live table and the scheme collection.
#include "commands/CommandIds.h"
#include "settings/SettingsGlobals.h"
#include "settings/ToolbarSchema.h"
#include "settings/ToolbarSchemaSchemes.h"
#include "settings/ToolbarTable.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// The parser is given the text's length, so the literal is not measured again. The unique_ptr owns
// the parsed tree, which callers must keep alive while they use what getRoot() returns.
std::unique_ptr<AdvXMLParser::Document> toolbarSchemaParse(const std::string& text)
{
    AdvXMLParser::Parser parser;
    return std::unique_ptr<AdvXMLParser::Document>(parser.parse(text.c_str(), static_cast<int>(text.size())));
}

// The document dies when this function returns, so the scheme must hold its own copies of what it
// read. The tests that use the returned scheme depend on that.
ToolbarSchema readScheme(const std::string& text)
{
    const auto document = toolbarSchemaParse(text);
    ToolbarSchema scheme;
    scheme.readFromXML(*document->getRoot());
    return scheme;
}
} // namespace

// Seven children of one row must give seven elements in document order: a child that names no
// known command still takes its place, with CommandIdCount standing for "no command".
TEST(ToolbarSchemaTest, ElementsReadToolsSeparatorsAndUnknownNames)
{
    const ToolbarSchema scheme = readScheme(
        "<ToolbarSchema><Toolbars><Toolbar><Row1>"
        "<Tool id=\"ID_FILE_OPEN\"/>"
        "<Tool id=\"ID_NO_SUCH_COMMAND\"/>"
        "<Tool/>"
        "<Tool id=\"IDC_NUMSLIDERS\" showIcon=\"false\"/>"
        "<Separator/>"
        "<Separator width=\"1.5\"/>"
        "<Button id=\"ID_FILE_OPEN\"/>"
        "</Row1></Toolbar></Toolbars></ToolbarSchema>");
    // The size checks are ASSERTs because the lines after them index into the vectors. An EXPECT
    // would carry on and read past the end.
    ASSERT_EQ(scheme.table.rows.size(), 1u);
    const auto& row = scheme.table.rows[0];
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[0].id, ID_FILE_OPEN);
    EXPECT_FALSE(row[0].isSeparator);
    EXPECT_TRUE(row[0].showIcon);
    EXPECT_EQ(row[1].id, CommandIdCount) << "an unknown command name";
    EXPECT_EQ(row[2].id, CommandIdCount) << "no id at all";
    EXPECT_EQ(row[3].id, IDC_NUMSLIDERS);
    EXPECT_FALSE(row[3].showIcon);
    EXPECT_TRUE(row[4].isSeparator);
    EXPECT_EQ(row[4].width, 0.0f) << "a plain separator line";
    EXPECT_TRUE(row[5].isSeparator);
    EXPECT_FLOAT_EQ(row[5].width, 1.5f);
    EXPECT_FALSE(row[6].isSeparator) << "another element name stays a tool without command";
    EXPECT_EQ(row[6].id, CommandIdCount);
}

// The four rows are Row1 and Row2 of the first toolbar, then Row2 and RowX of the second. The
// digits do not merge rows: the second Row2 becomes index 2 instead of joining index 1. Row1 under
// Other is skipped for its parent, and Ro for its incomplete prefix.
TEST(ToolbarSchemaTest, EveryToolbarAddsItsRowsAndOnlyRowNamesCount)
{
    const ToolbarSchema scheme = readScheme("<ToolbarSchema><Toolbars>"
                                            "<Toolbar><Row1><Tool id=\"ID_FILE_OPEN\"/></Row1><Row2/></Toolbar>"
                                            "<Other><Row1/></Other>"
                                            "<Toolbar><Row2><Separator/></Row2><Ro/><RowX/></Toolbar>"
                                            "</Toolbars></ToolbarSchema>");
    ASSERT_EQ(scheme.table.rows.size(), 4u);
    EXPECT_EQ(scheme.table.rows[0].size(), 1u);
    EXPECT_TRUE(scheme.table.rows[1].empty());
    EXPECT_EQ(scheme.table.rows[2].size(), 1u);
    EXPECT_TRUE(scheme.table.rows[3].empty()) << "RowX begins with Row";
}

// One scheme object is read three times in a row, so whatever a read fails to replace would show
// up in the next check.
TEST(ToolbarSchemaTest, ReadingAgainReplacesTheRowsAndFlagsNeedAValue)
{
    const auto first = toolbarSchemaParse("<ToolbarSchema readOnly=\"true\" isDefault=\"true\"><Toolbars><Toolbar>"
                             "<Row1/><Row2/><Row3/></Toolbar></Toolbars></ToolbarSchema>");
    const auto second = toolbarSchemaParse("<ToolbarSchema readOnly=\"\" isDefault=\"no\"><Toolbars><Toolbar>"
                              "<Row1><Tool id=\"ID_EDIT_UNDO\"/></Row1></Toolbar></Toolbars></ToolbarSchema>");
    ToolbarSchema scheme;
    scheme.readFromXML(*first->getRoot());
    EXPECT_EQ(scheme.table.rows.size(), 3u);
    EXPECT_TRUE(scheme.readOnly);
    EXPECT_TRUE(scheme.isDefault);
    // Three rows are already held here. Appending would give four, so a count of one proves that
    // the old rows were dropped first.
    scheme.readFromXML(*second->getRoot());
    ASSERT_EQ(scheme.table.rows.size(), 1u);
    EXPECT_EQ(scheme.table.rows[0][0].id, ID_EDIT_UNDO);
    EXPECT_TRUE(scheme.readOnly) << "an empty value leaves the flag";
    EXPECT_FALSE(scheme.isDefault);

    // A root without a Toolbars child also has to empty the rows, not keep those of the previous
    // read.
    const auto none = toolbarSchemaParse("<ToolbarSchema/>");
    scheme.readFromXML(*none->getRoot());
    EXPECT_TRUE(scheme.table.rows.empty());
}

// The added row holds values that differ from a plain tool: a separator with a width, a hidden
// icon and an ordinary command. The width 2.25 is exact in binary, so it can come back equal
// without a tolerance.
TEST(ToolbarSchemaTest, WrittenSchemeReadsBackWithItsRowsAndFlags)
{
    ToolbarSchema scheme;
    scheme.setDefaults();
    ToolbarElement spacer;
    spacer.isSeparator = true;
    spacer.width = 2.25f;
    ToolbarElement field(IDC_NUMSLIDERS);
    field.showIcon = false;
    scheme.table.rows.push_back({spacer, field, ToolbarElement(ID_FILE_SAVE)});
    scheme.readOnly = true;

    std::string text;
    scheme.saveToString(text);
    // The row added above does not contain ID_FILE_OPEN, so this text has to come from the rows
    // that setDefaults() made.
    EXPECT_NE(text.find("id=\"ID_FILE_OPEN\""), std::string::npos) << text;
    EXPECT_NE(text.find("isDefault=\"false\""), std::string::npos);

    const ToolbarSchema back = readScheme(text);
    EXPECT_TRUE(back.readOnly);
    EXPECT_FALSE(back.isDefault);
    EXPECT_EQ(back.table.rows, scheme.table.rows);
}

// The text holds ten separators more than the limit. The surplus is dropped and the row itself
// stays, filled to exactly kMaxElementsPerRow.
TEST(ToolbarSchemaTest, ARowLongerThanTheLimitIsCut)
{
    std::string text = "<ToolbarSchema><Toolbars><Toolbar><Row1>";
    for (std::size_t n = 0; n < ToolbarTable::kMaxElementsPerRow + 10; ++n)
        text += "<Separator/>";
    text += "</Row1></Toolbar></Toolbars></ToolbarSchema>";
    EXPECT_EQ(readScheme(text).table.rows[0].size(), ToolbarTable::kMaxElementsPerRow);
}

TEST(ToolbarSchemaTest, LiveTableTakesACopyOfTheCurrentSchemesRows)
{
    ToolbarSchema scheme;
    scheme.setDefaults();
    ToolbarTable::copyToLiveTable(scheme.table);
    EXPECT_EQ(ToolbarTable::instance().rows, scheme.table.rows);
    scheme.table.rows.clear();
    EXPECT_FALSE(ToolbarTable::instance().rows.empty()) << "a copy, not a reference";
    // Here source and target are the same table. A copy that cleared the target before reading the
    // source would leave no rows.
    ToolbarTable::copyToLiveTable(ToolbarTable::instance());
    EXPECT_FALSE(ToolbarTable::instance().rows.empty());
}

// The current scheme is found by name, and its single row tells it from Toolbar3, which has none
// in this text. A taken name without a number gets 1, a taken name ending in a number has it
// raised (Toolbar3 gives Toolbar4, not Toolbar31), and a free name is returned unchanged.
TEST(ToolbarSchemaTest, CollectionKeepsSchemesAndGivesTakenNamesANumber)
{
    const auto document = toolbarSchemaParse("<ToolbarSchemaTable current=\"Toolbar\">"
                                "<ToolbarSchema name=\"Toolbar\" readOnly=\"true\"><Toolbars><Toolbar><Row1/>"
                                "</Toolbar></Toolbars></ToolbarSchema>"
                                "<ToolbarSchema name=\"Toolbar3\"/>"
                                "</ToolbarSchemaTable>");
    ToolbarSchemaManager manager;
    manager.readFromXML(*document->getRoot());
    ASSERT_NE(manager.current, nullptr);
    EXPECT_EQ(manager.current->table.rows.size(), 1u);
    EXPECT_EQ(manager.makeUniqueName("Toolbar"), "Toolbar1");
    EXPECT_EQ(manager.makeUniqueName("Toolbar3"), "Toolbar4");
    EXPECT_EQ(manager.makeUniqueName("Free"), "Free");
}
