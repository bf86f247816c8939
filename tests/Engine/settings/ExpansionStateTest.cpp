// The option trees' expansion state: node state list rules, the exact XML
// text with its descending attribute order, reading whatever the element
// names, and the bound on state indices from a file.
#include "settings/ExpansionState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Options::ExpansionState;

namespace
{
std::string written(const ExpansionState& state)
{
    std::string text;
    state.saveToString(text);
    return text;
}

void load(ExpansionState& state, const std::string& text)
{
    ASSERT_TRUE(state.loadFromString(text.c_str())) << text;
}
} // namespace

TEST(ExpansionStateTest, NodeStateList)
{
    ExpansionState::Node node;
    node.setState(4, 0);
    EXPECT_EQ(node.states, (std::vector<int>{1, 1, 1, 1, 0}));
    node.setState(1, 0);
    EXPECT_EQ(node.getState(1), 0);
    EXPECT_EQ(node.getState(10), -1);
    EXPECT_EQ(node.getState(-1), -1);
    node.setState(-3, 5);
    EXPECT_EQ(node.states.size(), 5u);
}

TEST(ExpansionStateTest, WritesNodesByNameWithStatesHighestIndexFirst)
{
    ExpansionState state;
    EXPECT_EQ(state.getRootElementName(), "ExpansionState2");
    EXPECT_EQ(written(state), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ExpansionState2/>");

    ExpansionState::Node& other = *state.getNode("Other").first;
    other.states = {1, 0};
    other.scrollPos = 12;
    EXPECT_TRUE(state.getNode("Hotkeys").second);
    EXPECT_FALSE(state.getNode("Hotkeys").second);
    const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<ExpansionState2>\n"
                                 "  <Node name=\"Hotkeys\" scrollPos=\"0\">\n"
                                 "    <Nodes/>\n"
                                 "  </Node>\n"
                                 "  <Node name=\"Other\" scrollPos=\"12\">\n"
                                 "    <Nodes n1=\"0\" n0=\"1\"/>\n"
                                 "  </Node>\n"
                                 "</ExpansionState2>";
    EXPECT_EQ(written(state), expected);

    ExpansionState copy;
    load(copy, expected);
    EXPECT_EQ(written(copy), expected);
}

TEST(ExpansionStateTest, ReadingRules)
{
    ExpansionState state;
    state.getNode("Stale");
    load(state, "<ExpansionState2>"
                "<Node name=\"A\" scrollPos=\"7\"><Nodes n2=\"0\" n0=\"0\" n=\"5\"/></Node>"
                "<Whatever name=\"B\"><Nodes n1=\"abc\" x0x2=\"5\"/></Whatever>"
                "<Node name=\"A\"><Nodes n1=\"0\"/></Node>"
                "<Node><Nodes n99999=\"0\" n4000000000=\"0\"/></Node>"
                "</ExpansionState2>");
    EXPECT_EQ(state.nodes.size(), 3u) << "the map was not cleared, or a name was lost";
    EXPECT_EQ(state.findNode("Stale").states.size(), 0u);

    // The second "A" empties the states again and keeps scrollPos.
    const ExpansionState::Node& a = state.findNode("A");
    EXPECT_EQ(a.states, (std::vector<int>{1, 0}));
    EXPECT_EQ(a.scrollPos, 7);
    // Any element name counts; non-numeric text reads as 0, and the index
    // is read in automatic base ("x0x2" is index 2).
    EXPECT_EQ(state.findNode("B").states, (std::vector<int>{1, 0, 5}));
    // Indices beyond the bound are ignored rather than allocated.
    EXPECT_TRUE(state.findNode("").states.empty());

    // A "Nodes" whose index 2 is 0 and then index 0 is 0 reads as 0, 1, 0.
    load(state, "<ExpansionState2><Node name=\"C\"><Nodes n2=\"0\" n0=\"0\"/></Node></ExpansionState2>");
    EXPECT_EQ(state.findNode("C").states, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(state.findNode("missing").getState(0), -1);
    EXPECT_EQ(state.nodes.size(), 1u) << "findNode inserted";
}

TEST(ExpansionStateTest, AFileCannotForceUnboundedAllocation)
{
    // Many trees each asking for the largest index: the number of trees is
    // bounded, so the total stays bounded too; names already read still
    // update their node.
    std::string text = "<ExpansionState2><Node name=\"first\"><Nodes n1=\"0\"/></Node>";
    for (int tree = 0; tree < ExpansionState::maximumTrees + 100; ++tree)
        text += "<Node name=\"t" + std::to_string(tree) + "\"><Nodes n"
                + std::to_string(ExpansionState::maximumStateIndex) + "=\"0\"/></Node>";
    text += "<Node name=\"first\" scrollPos=\"3\"><Nodes n2=\"0\"/></Node></ExpansionState2>";
    ExpansionState state;
    load(state, text);
    EXPECT_EQ(state.nodes.size(), static_cast<std::size_t>(ExpansionState::maximumTrees));
    EXPECT_EQ(state.findNode("first").states, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(state.findNode("first").scrollPos, 3);
    EXPECT_EQ(state.findNode("t0").states.size(),
              static_cast<std::size_t>(ExpansionState::maximumStateIndex) + 1);

    // Indices beyond the bound, negative ones and empty values are skipped.
    load(state, "<ExpansionState2><Node name=\"x\"><Nodes n10000=\"0\" n-1=\"0\" n3=\"\" n0=\"0\"/>"
                "</Node></ExpansionState2>");
    EXPECT_EQ(state.findNode("x").states, (std::vector<int>{0}));
}
