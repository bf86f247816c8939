// The resonance node: its XML text with and without filters, the filter
// order, the time-fraction range and the bound on filters from a file.
#include "settings/ResonanceNode.h"

#include <gtest/gtest.h>

#include <string>

using Options::ResonanceNode;

namespace
{
// Returns the XML as a value, so whole nodes can be compared through their text.
std::string written(const ResonanceNode& node)
{
    std::string text;
    node.saveToString(text);
    return text;
}
} // namespace

// A node without filters is a single closed element; the first filter brings in the Filters child.
TEST(ResonanceNodeTest, TextWithAndWithoutFilters)
{
    ResonanceNode node;
    EXPECT_EQ(written(node), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<ResonanceNode timeFraction=\"0.0\" smoothness=\"20.0\" color=\"0\"/>");
    // 0xFF8000 is 255 * 65536 + 128 * 256 = 16744448, the decimal form in which the color is
    // written.
    node.color = 0xFF8000u;
    node.filters.push_back({true, 700.0, 90.5});
    const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<ResonanceNode timeFraction=\"0.0\" smoothness=\"20.0\" color=\"16744448\">\n"
                                 "  <Filters>\n"
                                 "    <Filter enabled=\"true\" frequency=\"700.0\" bandwidth=\"90.5\"/>\n"
                                 "  </Filters>\n"
                                 "</ResonanceNode>";
    EXPECT_EQ(written(node), expected);
    ResonanceNode copy;
    ASSERT_TRUE(copy.loadFromString(expected.c_str()));
    EXPECT_EQ(written(copy), expected);
}

TEST(ResonanceNodeTest, ReadingSortsBoundsAndClamps)
{
    std::string text = "<ResonanceNode timeFraction=\"3\"><Filters>";
    // Ten filters more than the bound are offered, with frequencies falling from 5000, so neither
    // the count nor the order can be right by chance.
    for (int index = 0; index < ResonanceNode::maximumFilters + 10; ++index)
        text += "<Filter frequency=\"" + std::to_string(5000 - index) + "\"/>";
    text += "</Filters></ResonanceNode>";
    ResonanceNode node;
    // This filter must vanish, because reading replaces the list.
    node.filters.push_back({});
    ASSERT_TRUE(node.loadFromString(text.c_str()));
    // The file's 3 is clamped to the upper end of the range 0 to 1.
    EXPECT_DOUBLE_EQ(node.timeFraction, 1.0);
    ASSERT_EQ(node.filters.size(), static_cast<std::size_t>(ResonanceNode::maximumFilters));
    EXPECT_LT(node.filters.front().frequency, node.filters.back().frequency);
    // The elements have no enabled attribute, which reads as false.
    EXPECT_FALSE(node.filters.front().enabled);

    node.setTimeFraction(-0.5);
    EXPECT_DOUBLE_EQ(node.timeFraction, 0.0);
    node.reset();
    EXPECT_DOUBLE_EQ(node.smoothness, 20.0);
    EXPECT_TRUE(node.filters.empty());
}
