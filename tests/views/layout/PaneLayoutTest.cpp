#include "layout/PaneLayout.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace
{

using R = QRect;

R edges(int x1, int y1, int x2, int y2)
{
    return PaneLayout::rectFromEdges(x1, y1, x2, y2);
}

void expectRect(const QRect& actual, int x1, int y1, int x2, int y2)
{
    EXPECT_EQ(actual.left(), x1);
    EXPECT_EQ(actual.top(), y1);
    EXPECT_EQ(actual.right(), x2);
    EXPECT_EQ(actual.bottom(), y2);
}

// A 1000 x 600 pane (inclusive edges 0..999, 0..599) with 10 cells.
PaneLayout makeLayout()
{
    PaneLayout layout(4);
    layout.reset(edges(0, 0, 999, 599), 10);
    return layout;
}

} // namespace

TEST(PaneLayout, ConstructionAndResetStartFromTheRootAlone)
{
    PaneLayout layout(3);
    EXPECT_EQ(layout.getTolerance(), 2); // display factor 1 without a screen
    EXPECT_EQ(layout.cellCount(), 3);
    expectRect(layout.getBounds(), 0, 0, 0, 0);
    ASSERT_EQ(layout.getSplits().size(), 1u);
    const PaneLayout::Split& root = layout.getSplits()[0];
    EXPECT_EQ(root.id, 0);
    EXPECT_EQ(root.hitCode, -1);
    EXPECT_TRUE(root.horizontal);
    EXPECT_EQ(root.anchor, -1);

    layout.reset(edges(0, 0, 99, 99), 65);
    layout.split(1, 1, 50, 3, -1, 0, 1, 2, 0);
    layout.cell(1).userData[0] = 7;
    layout.reset(edges(0, 0, 49, 49), 65);
    EXPECT_EQ(layout.cellCount(), 65);
    EXPECT_EQ(layout.getSplits().size(), 1u);
    EXPECT_EQ(layout.indexOf(1), -1);
    // Cells are replaced, not kept: a stale rect would place a view wrongly.
    EXPECT_EQ(layout.cell(1).userData[0], 0);
    expectRect(layout.cell(1).rect, 0, 0, 0, 0);
}

TEST(PaneLayout, VerticalSplitGivesBothCellsTheSplitColumn)
{
    struct Case
    {
        int offset;
        int position;
        R nearCell;
        R farCell;
        int hitCode;
    };
    const std::vector<Case> cases = {
        {200, 200, edges(0, 0, 200, 599), edges(200, 0, 999, 599), 7},
        // negative offsets count from the far edge
        {-200, 799, edges(0, 0, 799, 599), edges(799, 0, 999, 599), 7},
        // offset 0: empty near half, never grabbed
        {0, 0, edges(0, 0, 0, 0), edges(0, 0, 999, 599), -1},
        // beyond the rectangle: clamped to the far edge, far half empty
        {5000, 999, edges(0, 0, 999, 599), edges(0, 0, 0, 0), -1},
        {-5000, 0, edges(0, 0, 0, 599), edges(0, 0, 999, 599), 7},
        // no wrap-around near the int range
        {INT_MAX, 999, edges(0, 0, 999, 599), edges(0, 0, 0, 0), -1},
        {INT_MIN, 0, edges(0, 0, 0, 599), edges(0, 0, 999, 599), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        PaneLayout layout = makeLayout();
        layout.split(1, PaneLayout::VerticalLine, c.offset, 7, -1, 0, 3, 4, PaneLayout::GrabBand);
        const PaneLayout::Split& s = layout.getSplits().at(1);
        EXPECT_EQ(s.position, c.position);
        EXPECT_FALSE(s.horizontal);
        EXPECT_EQ(s.hitCode, c.hitCode);
        EXPECT_EQ(layout.cell(3).rect, c.nearCell);
        EXPECT_EQ(layout.cell(4).rect, c.farCell);
        QRect nearRect, farRect;
        ASSERT_TRUE(layout.getSplitRects(1, nearRect, farRect));
        EXPECT_EQ(nearRect, c.nearCell);
        EXPECT_EQ(farRect, c.farCell);
    }
}

TEST(PaneLayout, HorizontalSplitDividesY)
{
    PaneLayout layout = makeLayout();
    layout.split(5, PaneLayout::HorizontalLine, -100, 2, -1, 0, 1, 2, PaneLayout::GrabBand);
    expectRect(layout.cell(1).rect, 0, 0, 999, 499);
    expectRect(layout.cell(2).rect, 0, 499, 999, 599);
    int cell = 0;
    EXPECT_EQ(layout.hitTestSplitter(500, 497, cell), 2);
    EXPECT_EQ(layout.hitTestSplitter(500, 501, cell), 2);
    EXPECT_EQ(layout.hitTestSplitter(500, 502, cell), -1);
    EXPECT_EQ(cell, 2);
    EXPECT_EQ(layout.hitTestSplitter(500, 496, cell), -1);
    EXPECT_EQ(cell, 1);
}

TEST(PaneLayout, SplitFractionRoundsTheExtentHalfUp)
{
    PaneLayout layout = makeLayout();
    layout.splitFraction(1, PaneLayout::VerticalLine, 3, -1, 0, 0.618, 1, 2, 0);
    EXPECT_EQ(layout.getSplits().at(1).position, 617); // lrint(999 * 0.618)
    // The far half of split 1 is 617..999: extent 382, half of it is 191.
    layout.splitFraction(2, PaneLayout::VerticalLine, 4, 1, 1, 0.5, 3, 4, 0);
    EXPECT_EQ(layout.getSplits().at(2).position, 617 + 191);
    // An exact half of an odd extent rounds up: 599 * 0.5 = 299.5.
    layout.splitFraction(3, PaneLayout::HorizontalLine, 5, 1, 0, 0.5, 5, 6, 0);
    EXPECT_EQ(layout.getSplits().at(3).position, 300);
    // A fraction that is no number must not become a huge offset.
    layout.splitFraction(4, PaneLayout::HorizontalLine, 6, -1, 0, std::nan(""), 7, 8, 0);
    EXPECT_EQ(layout.getSplits().at(4).position, 0);
    EXPECT_EQ(layout.getSplits().at(4).hitCode, -1);
}

TEST(PaneLayout, HitTestAtSplitterEdges)
{
    PaneLayout layout = makeLayout();
    layout.split(1, 1, 200, 7, -1, 0, 3, 4, 0);
    struct Case
    {
        int x, y;
        int hit;
        int cell;
    };
    const std::vector<Case> cases = {
        {202, 10, 7, -1}, {198, 10, 7, -1}, {200, 599, 7, -1},
        {203, 10, -1, 4}, {197, 10, -1, 3}, {0, 0, -1, 3},
        {999, 599, -1, 4},
        // outside the bounds
        {-1, 10, -1, -1}, {1000, 10, -1, -1}, {500, 600, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        int cell = 99;
        EXPECT_EQ(layout.hitTestSplitter(c.x, c.y, cell), c.hit);
        EXPECT_EQ(cell, c.cell);
    }
}

TEST(PaneLayout, HitTestWithoutSplitsAndOnSplitsThatCannotBeGrabbed)
{
    PaneLayout layout = makeLayout();
    int cell = 5;
    EXPECT_EQ(layout.hitTestSplitter(10, 10, cell), -1);
    EXPECT_EQ(cell, -1);

    layout.split(1, 1, 0, 7, -1, 0, 3, 4, 0);
    // On the split line of an offset-0 split: no splitter, and the point lies
    // in the far cell, not in the emptied near cell.
    EXPECT_EQ(layout.hitTestSplitter(0, 0, cell), -1);
    EXPECT_EQ(cell, 4);
    EXPECT_EQ(layout.hitTestSplitter(1, 0, cell), -1);
    EXPECT_EQ(cell, 4);

    PaneLayout edge = makeLayout();
    edge.split(1, 1, 5000, 7, -1, 0, 3, 4, 0);
    EXPECT_EQ(edge.hitTestSplitter(999, 10, cell), -1);
    EXPECT_EQ(cell, 3);
}

TEST(PaneLayout, WalkFollowsTheChildOnThePointsSide)
{
    // Left column 0..300 split at y 200 (cells 1, 2); right part 300..999
    // split at y 400 (cells 3, 4).
    PaneLayout layout = makeLayout();
    layout.split(10, 1, 300, 1, -1, 0, -1, -1, 0);
    layout.split(11, 0, 200, 2, 10, 0, 1, 2, 0);
    layout.split(12, 0, 400, 3, 10, 1, 3, 4, 0);
    EXPECT_EQ(layout.getSplits().at(1).nearChild, 2);
    EXPECT_EQ(layout.getSplits().at(1).farChild, 3);
    expectRect(layout.cell(2).rect, 0, 200, 300, 599);
    expectRect(layout.cell(3).rect, 300, 0, 999, 400);

    int cell = 0;
    EXPECT_EQ(layout.hitTestSplitter(100, 201, cell), 2);
    // y 201 right of the column is far from split 12's line.
    EXPECT_EQ(layout.hitTestSplitter(600, 201, cell), -1);
    EXPECT_EQ(cell, 3);
    EXPECT_EQ(layout.hitTestSplitter(600, 402, cell), 3);
    EXPECT_EQ(layout.hitTestSplitter(100, 398, cell), -1);
    EXPECT_EQ(cell, 2);
    EXPECT_EQ(layout.hitTestSplitter(301, 50, cell), 1);
}

TEST(PaneLayout, LaterSplitOnTheSameHalfReplacesTheChildLink)
{
    PaneLayout layout = makeLayout();
    layout.split(1, 1, 500, 1, -1, 0, -1, -1, 0);
    layout.split(2, 0, 100, 2, 1, 0, 1, 2, 0);
    layout.split(3, 0, 300, 3, 1, 0, 5, 6, 0);
    EXPECT_EQ(layout.getSplits().at(1).nearChild, 3);
    int cell = 0;
    // Split 2's line is no longer reachable.
    EXPECT_EQ(layout.hitTestSplitter(100, 100, cell), -1);
    EXPECT_EQ(cell, 5);
    EXPECT_EQ(layout.hitTestSplitter(100, 300, cell), 3);
    // The divided rectangle of a record is its anchor's half.
    expectRect(layout.dividedRect(2), 0, 0, 500, 599);
    expectRect(layout.dividedRect(1), 0, 0, 999, 599);
}

TEST(PaneLayout, UnknownAnchorDividesTheBoundsAndRepeatedIdsPointToTheNewest)
{
    PaneLayout layout = makeLayout();
    layout.split(1, 1, 400, 1, -1, 0, 1, 2, 0);
    layout.split(2, 0, 100, 2, 42, 0, 3, 4, 0);
    expectRect(layout.cell(3).rect, 0, 0, 999, 100);
    EXPECT_EQ(layout.getSplits().at(2).anchor, -1);

    layout.split(1, 1, 600, 5, -1, 0, 5, 6, 0);
    EXPECT_EQ(layout.indexOf(1), 3);
    QRect nearRect, farRect;
    ASSERT_TRUE(layout.getSplitRects(1, nearRect, farRect));
    expectRect(nearRect, 0, 0, 600, 599);
    EXPECT_FALSE(layout.getSplitRects(77, nearRect, farRect));
}

TEST(PaneLayout, GrabModesOfNearAndFarRectangles)
{
    PaneLayout layout = makeLayout();
    layout.split(1, 0, 500, 1, -1, 0, 1, 2, 0);
    // A strip at the bottom of the upper half grabbed as a whole.
    layout.split(2, 0, -20, 9, 1, 0, 3, 4, PaneLayout::GrabFarRect);
    int cell = 0;
    EXPECT_EQ(layout.hitTestSplitter(10, 480, cell), 9);
    EXPECT_EQ(layout.hitTestSplitter(10, 500, cell), 1); // the band of split 1 comes first
    EXPECT_EQ(layout.hitTestSplitter(10, 479, cell), -1);
    EXPECT_EQ(cell, 3);

    PaneLayout nearMode = makeLayout();
    nearMode.split(1, 1, 30, 4, -1, 0, 1, 2, PaneLayout::GrabNearRect);
    EXPECT_EQ(nearMode.hitTestSplitter(0, 300, cell), 4);
    EXPECT_EQ(nearMode.hitTestSplitter(30, 300, cell), 4);
    EXPECT_EQ(nearMode.hitTestSplitter(31, 300, cell), -1);
    EXPECT_EQ(cell, 2);

    PaneLayout never = makeLayout();
    never.split(1, 1, 30, 4, -1, 0, 1, 2, 3);
    EXPECT_EQ(never.hitTestSplitter(30, 300, cell), -1);
}

TEST(PaneLayout, GrabShiftMovesOnlyTheBandOfHorizontalSplits)
{
    PaneLayout layout = makeLayout();
    layout.split(1, 0, 100, 1, -1, 0, 1, 2, 0);
    layout.setGrabShift(1, 10);
    int cell = 0;
    EXPECT_EQ(layout.hitTestSplitter(5, 112, cell), 1);
    EXPECT_EQ(layout.hitTestSplitter(5, 100, cell), -1);

    PaneLayout vertical = makeLayout();
    vertical.split(1, 1, 100, 1, -1, 0, 1, 2, 0);
    vertical.setGrabShift(1, 10);
    EXPECT_EQ(vertical.hitTestSplitter(100, 5, cell), 1);
    EXPECT_EQ(vertical.hitTestSplitter(110, 5, cell), -1);
}

TEST(PaneLayout, DragRangeOfOneSplitIsTheRectangleItDivides)
{
    PaneLayout layout = makeLayout();
    layout.split(1, 1, 300, 1, -1, 0, 1, 2, 0);
    layout.split(2, 0, 200, 2, 1, 1, 3, 4, 0);
    QRect range;
    bool horizontal = false;
    ASSERT_TRUE(layout.dragRange(2, -1, range, horizontal));
    EXPECT_TRUE(horizontal);
    expectRect(range, 300, 0, 999, 599);
    ASSERT_TRUE(layout.dragRange(1, -1, range, horizontal));
    EXPECT_FALSE(horizontal);
    expectRect(range, 0, 0, 999, 599);

    horizontal = true;
    EXPECT_FALSE(layout.dragRange(55, -1, range, horizontal));
    EXPECT_FALSE(horizontal);
    expectRect(range, 0, 0, 0, 0);
}

TEST(PaneLayout, DragRangeOfSharedHitCodeIsCutToTheLimitSplit)
{
    // Two columns, each split at y 400 by a splitter with the same hit code
    // (they move together); split 20 leaves a minimum of 50 pixels at each
    // end of the drag axis, as the layout code does for minimum view sizes.
    PaneLayout layout = makeLayout();
    layout.split(1, 1, 500, 1, -1, 0, -1, -1, 0);
    layout.split(2, 0, 400, 6, 1, 0, 1, 2, 0);
    layout.split(3, 0, 400, 6, 1, 1, 3, 4, 0);
    layout.split(20, 0, 50, -1, 1, 0, -1, -1, 0);
    QRect nearRect, farRect;
    ASSERT_TRUE(layout.getSplitRects(20, nearRect, farRect));

    QRect range;
    bool horizontal = false;
    ASSERT_TRUE(layout.dragRange(6, -1, range, horizontal));
    EXPECT_TRUE(horizontal);
    expectRect(range, 0, 0, 999, 599);

    ASSERT_TRUE(layout.dragRange(6, 20, range, horizontal));
    expectRect(range, 0, 0, 999, 599); // split 20 spans the whole near column

    // A limit split that only covers 50..549 of the axis.
    PaneLayout limited = makeLayout();
    limited.split(1, 1, 500, 1, -1, 0, -1, -1, 0);
    limited.split(2, 0, 400, 6, 1, 0, 1, 2, 0);
    limited.split(3, 0, 400, 6, 1, 1, 3, 4, 0);
    limited.split(30, 0, 50, -1, -1, 0, -1, -1, 0);
    limited.split(31, 0, -50, -1, 30, 1, -1, -1, 0);
    ASSERT_TRUE(limited.dragRange(6, 31, range, horizontal));
    expectRect(range, 0, 50, 999, 599);
    // A limit of the other orientation, or an unknown one, leaves the range.
    limited.split(40, 1, 100, -1, -1, 0, -1, -1, 0);
    ASSERT_TRUE(limited.dragRange(6, 40, range, horizontal));
    expectRect(range, 0, 0, 999, 599);
    ASSERT_TRUE(limited.dragRange(6, 99, range, horizontal));
    expectRect(range, 0, 0, 999, 599);
    // With one match the limit is not applied.
    ASSERT_TRUE(limited.dragRange(1, 31, range, horizontal));
    expectRect(range, 0, 0, 999, 599);
}

TEST(PaneLayout, DragRangeOfRectangleGrabsCoversTheAnchor)
{
    PaneLayout layout = makeLayout();
    layout.split(1, 0, 300, 1, -1, 0, 1, 2, 0);
    layout.split(2, 1, 100, 2, 1, 1, -1, -1, 0);
    layout.split(3, 0, -40, 8, 2, 1, 3, 4, PaneLayout::GrabFarRect);
    QRect range;
    bool horizontal = false;
    ASSERT_TRUE(layout.dragRange(8, -1, range, horizontal));
    EXPECT_TRUE(horizontal);
    // Split 3 alone covers 100..999 x 300..599; its anchor (split 2) the same
    // rows from x 0.
    expectRect(range, 0, 300, 999, 599);
}

TEST(PaneLayout, GrabZoneCellUnitesRectangleGrabsGrowsAndClamps)
{
    PaneLayout layout = makeLayout();
    layout.split(1, 0, 20, 5, -1, 0, 1, 2, PaneLayout::GrabNearRect);
    layout.split(2, 1, -30, 5, 1, 1, 3, 4, PaneLayout::GrabFarRect);
    layout.split(3, 1, 500, 5, 1, 1, -1, -1, PaneLayout::GrabBand); // band splits do not count
    layout.grabZoneCell(5, 9, 4, 3);
    // near rect of 1 = (0,0)-(999,20); far rect of 2 = (969,20)-(999,599);
    // union (0,0)-(999,599) grown and clamped.
    expectRect(layout.cell(9).rect, 0, 0, 999, 599);

    PaneLayout inner = makeLayout();
    inner.split(1, 1, 100, 1, -1, 0, -1, -1, 0);
    inner.split(2, 0, 200, 5, 1, 1, 1, 2, PaneLayout::GrabNearRect);
    inner.grabZoneCell(5, 9, 4, 3);
    expectRect(inner.cell(9).rect, 96, 0, 999, 203);
    inner.grabZoneCell(5, 8, 0, -3);
    expectRect(inner.cell(8).rect, 100, 0, 999, 200);

    // Nothing to unite: zero rectangle, still grown and clamped.
    inner.grabZoneCell(77, 7, 5, 5);
    expectRect(inner.cell(7).rect, 0, 0, 5, 5);
}

TEST(PaneLayout, MergedCellsReportTheTargetAndShareItsRect)
{
    PaneLayout layout = makeLayout();
    layout.split(1, 1, 300, -1, -1, 0, 1, 2, 0);
    layout.split(2, 0, 200, -1, 1, 1, 3, 4, 0);
    layout.mergeCells(3, 4, 6);
    expectRect(layout.cell(6).rect, 300, 0, 999, 599);
    EXPECT_EQ(layout.cell(3).alias, 6);
    int cell = 0;
    EXPECT_EQ(layout.hitTestSplitter(500, 100, cell), -1);
    EXPECT_EQ(cell, 6);
    EXPECT_EQ(layout.hitTestSplitter(500, 500, cell), -1);
    EXPECT_EQ(cell, 6);
    EXPECT_EQ(layout.hitTestSplitter(100, 500, cell), -1);
    EXPECT_EQ(cell, 1);

    // One empty rect: the other is taken; both empty: the target stays.
    PaneLayout other = makeLayout();
    other.split(1, 1, 0, -1, -1, 0, 1, 2, 0);
    other.cell(5).rect = edges(1, 2, 3, 4);
    other.mergeCells(1, 2, 5);
    expectRect(other.cell(5).rect, 0, 0, 999, 599);
    other.cell(5).rect = edges(1, 2, 3, 4);
    other.mergeCells(1, 7, 5);
    expectRect(other.cell(5).rect, 1, 2, 3, 4);
}

TEST(PaneLayout, CellFlagsAndCellNumbersOutOfRange)
{
    PaneLayout layout = makeLayout();
    PaneLayout::Cell& c = layout.cell(2);
    PaneLayout::setCellVisible(c, true);
    EXPECT_EQ(c.flags, 3);
    PaneLayout::setCellVisible(c, false);
    EXPECT_EQ(c.flags, 1);
    PaneLayout::setCellMarks(c, true, false);
    EXPECT_EQ(c.flags, 5);
    PaneLayout::setCellMarks(c, false, true);
    EXPECT_EQ(c.flags, 13);
    PaneLayout::setCellMarks(c, false, false);
    EXPECT_EQ(c.flags, 13);

    // Cell numbers beyond the list touch no real cell.
    layout.split(1, 1, 300, 1, -1, 0, 10, 500, 0);
    layout.cell(64).flags = 99;
    EXPECT_EQ(layout.cell(64).flags, 0);
    layout.grabZoneCell(1, 64, 0, 0);
    layout.mergeCells(1, 2, 64);
    for (int i = 0; i < layout.cellCount(); ++i)
        EXPECT_EQ(layout.cell(i).alias, 0);
    int cell = 0;
    EXPECT_EQ(layout.hitTestSplitter(500, 5, cell), -1);
    EXPECT_EQ(cell, 500);
}

TEST(PaneLayout, SplitAnchoredOnItsOwnIdDividesTheEarlierRecord)
{
    // The id is registered only after the anchor is looked up, so a split
    // never anchors on itself (which would read a record not yet made).
    PaneLayout layout = makeLayout();
    layout.split(4, 1, 300, 1, 4, 0, 1, 2, 0);
    EXPECT_EQ(layout.getSplits().at(1).anchor, -1);
    expectRect(layout.cell(2).rect, 300, 0, 999, 599);
    layout.split(4, 0, 100, 2, 4, 1, 3, 5, 0);
    EXPECT_EQ(layout.getSplits().at(2).anchor, 1);
    expectRect(layout.cell(3).rect, 300, 0, 999, 100);
    EXPECT_EQ(layout.getSplits().at(1).farChild, 2);
    EXPECT_EQ(layout.indexOf(4), 2);
}
