// The auxiliary window layout: records by name, the exact XML text in byte
// order of the names, merging of repeated names, the default record, the
// bound on records from a file, and the integer rectangle.
#include "settings/AuxWindowLayout.h"

#include <gtest/gtest.h>

#include <string>

using Options::AuxWindowData;
using Options::AuxWindowLayout;

namespace
{
// Gives the layout as file text, the form in which these tests compare whole layouts.
std::string written(const AuxWindowLayout& layout)
{
    std::string text;
    layout.saveToString(text);
    return text;
}

// A failed ASSERT returns from this helper alone; the calling test goes on with whatever the
// layout then holds.
void load(AuxWindowLayout& layout, const std::string& text)
{
    ASSERT_TRUE(layout.loadFromString(text.c_str())) << text;
}
} // namespace

TEST(AuxWindowLayoutTest, WritesRecordsInByteOrderOfTheirNames)
{
    AuxWindowLayout layout;
    EXPECT_EQ(layout.getRootElementName(), "AuxWindowLayout");
    AuxWindowData& lower = *layout.getOrCreate("a").first;
    // The four numbers are edges and not a point with a size, as the r="30" and b="40" in the text
    // show.
    lower.rect = IntRect(1, 2, 30, 40);
    lower.isVisible = true;
    lower.relWidth = 0.25f;
    lower.dockArea = 8;
    // Created second but written first: "B" is byte 0x42 and "a" is 0x61, so the order follows
    // neither creation nor the alphabet without regard to case.
    layout.getOrCreate("B");
    const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<AuxWindowLayout>\n"
                                 "  <AuxWindowData name=\"B\" isTabified=\"false\" isFloating=\"false\""
                                 " isVisible=\"false\" dockArea=\"2\" relPosX=\"0.0\" relPosY=\"0.0\""
                                 " relWidth=\"0.0\" relHeight=\"0.0\" zIndex=\"0\">\n"
                                 "    <Rect l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>\n"
                                 "  </AuxWindowData>\n"
                                 "  <AuxWindowData name=\"a\" isTabified=\"false\" isFloating=\"false\""
                                 " isVisible=\"true\" dockArea=\"8\" relPosX=\"0.0\" relPosY=\"0.0\""
                                 " relWidth=\"0.25\" relHeight=\"0.0\" zIndex=\"0\">\n"
                                 "    <Rect l=\"1\" t=\"2\" r=\"30\" b=\"40\"/>\n"
                                 "  </AuxWindowData>\n"
                                 "</AuxWindowLayout>";
    EXPECT_EQ(written(layout), expected);

    AuxWindowLayout copy;
    load(copy, expected);
    EXPECT_EQ(written(copy), expected);
}

TEST(AuxWindowLayoutTest, ReadingMergesRepeatedNamesAndTakesAnyElementName)
{
    AuxWindowLayout layout;
    // A record from before the load, which has to be gone afterwards.
    layout.getOrCreate("Stale");
    load(layout, "<AuxWindowLayout>"
                 "<AuxWindowData name=\"Tool\" isFloating=\"true\" zIndex=\"3\"><Rect l=\"5\" r=\"9\"/></AuxWindowData>"
                 "<AuxWindowData name=\"Tool\" zIndex=\"4\"/>"
                 "<Other name=\"Side\" dockArea=\"1\"/>"
                 "<AuxWindowData relHeight=\"0.5\"/>"
                 "</AuxWindowLayout>");
    // The three are Tool, Side and the record without a name, which is stored under the empty
    // string. Stale is gone and the second Tool made no new record.
    EXPECT_EQ(layout.windows.size(), 3u);
    const AuxWindowData& tool = layout.getData("Tool");
    EXPECT_TRUE(tool.isFloating);
    // The later element changes what it names and leaves the rest, so zIndex is 4 while isFloating
    // and the rectangle still come from the first Tool.
    EXPECT_EQ(tool.zIndex, 4);
    EXPECT_EQ(tool.rect.l, 5);
    EXPECT_EQ(tool.rect.r, 9);
    EXPECT_EQ(layout.getData("Side").dockArea, 1);
    EXPECT_FLOAT_EQ(layout.getData("").relHeight, 0.5f);

    // An unknown name gives a record with default values, such as dock area 2, and the lookup
    // leaves the map as it is.
    const AuxWindowData& unknown = layout.getData("Nobody");
    EXPECT_EQ(unknown.dockArea, 2);
    EXPECT_FALSE(unknown.isFloating || unknown.isVisible || unknown.isTabified);
    EXPECT_EQ(unknown.rect, IntRect());
    EXPECT_EQ(layout.windows.size(), 3u) << "getData inserted";
}

TEST(AuxWindowLayoutTest, RecordsFromAFileAreBounded)
{
    std::string text = "<AuxWindowLayout>";
    for (int index = 0; index < AuxWindowLayout::maximumWindows + 50; ++index)
        text += "<AuxWindowData name=\"w" + std::to_string(index) + "\"/>";
    text += "</AuxWindowLayout>";
    AuxWindowLayout layout;
    load(layout, text);
    // The 50 records beyond the bound are dropped, and the load still succeeds.
    EXPECT_EQ(layout.windows.size(), static_cast<std::size_t>(AuxWindowLayout::maximumWindows));
}

TEST(AuxWindowLayoutTest, IntRectNormalisesAndConverts)
{
    // A width of -5 from x = 10 reaches back to 5, so the edges are swapped to l = 5 and r = 10.
    const IntRect fromPoint = IntRect::fromPointAndSize(10, 20, -5, 8);
    EXPECT_EQ(fromPoint, IntRect(5, 20, 10, 28));
    EXPECT_EQ(fromPoint.toQRect().topLeft(), QPoint(5, 20));
    // The right and bottom edges are exclusive here, while QRect::bottomRight names the last point
    // inside. Columns 5 to 9 make a width of 5, hence 9 and 27 rather than 10 and 28.
    EXPECT_EQ(fromPoint.toQRect().bottomRight(), QPoint(9, 27));
    const IntRect reversed(30, 40, 10, 20);
    EXPECT_EQ(reversed.l, 10);
    EXPECT_EQ(reversed.b, 40);
    EXPECT_EQ(reversed.width(), 20);
    EXPECT_EQ(reversed.height(), 20);
}

TEST(AuxWindowLayoutTest, RepeatedNamesStillUpdateOnceTheBoundIsReached)
{
    // Tool comes first to take one of the places, and its second element comes after the others
    // have filled the rest. The bound may refuse new names but has to let that update through.
    std::string text = "<AuxWindowLayout><AuxWindowData name=\"Tool\" zIndex=\"1\"/>";
    for (int index = 0; index < AuxWindowLayout::maximumWindows + 10; ++index)
        text += "<AuxWindowData name=\"w" + std::to_string(index) + "\"/>";
    text += "<AuxWindowData name=\"Tool\" zIndex=\"9\"/></AuxWindowLayout>";
    AuxWindowLayout layout;
    load(layout, text);
    EXPECT_EQ(layout.windows.size(), static_cast<std::size_t>(AuxWindowLayout::maximumWindows));
    EXPECT_EQ(layout.getData("Tool").zIndex, 9) << "a known name was cut off by the bound";
}
