#pragma once
// The split-tree geometry of the child views of one pane. The analysis
// window's layout code calls reset with the pane's bounds, then a fixed
// sequence of split / splitFraction calls, each dividing the bounds or one
// half of an earlier split and naming the two halves as numbered cells (a
// cell number is the id of the child view placed there). Afterwards the cells
// give each child its rectangle and the splits answer which splitter lies
// under the mouse (hitTestSplitter), how far a splitter may be dragged
// (dragRange) and which cell lies under a point.
//
// Rectangles are QRects read by their inclusive edges: (x1, y1, x2, y2) is
// QRect(QPoint(x1, y1), QPoint(x2, y2)); a "zero" rectangle is (0, 0, 0, 0)
// and a rectangle is empty unless x1 < x2 and y1 < y2. Both halves of a
// split contain the split line.
//
// Failures never throw: an unknown anchor id makes a split divide the whole
// bounds; offsets beyond the rectangle are clamped to its edges; unknown
// split ids make getSplitRects answer false and leave dragRange uncut; cell
// numbers outside the cell list are ignored by the operations that store
// rectangles, and cell() answers a scratch record for them.
//
// GUI thread only. Owned by the analysis view (and a second one by its
// splitter-resizing input state); rebuilt from scratch whenever the pane's
// rectangle or the window-layout settings change, read only in between.
#include <QRect>

#include <map>
#include <vector>

class PaneLayout
{
public:
    // Orientation arguments of split and splitFraction.
    static constexpr int HorizontalLine = 0; // divides y
    static constexpr int VerticalLine = 1;   // divides x

    // Grab modes of a split.
    static constexpr int GrabBand = 0;     // tolerance pixels on both sides of the line
    static constexpr int GrabNearRect = 1; // the whole near rectangle
    static constexpr int GrabFarRect = 2;  // the whole far rectangle

    // Cell flag bits.
    static constexpr int CellVisibilityGiven = 1;
    static constexpr int CellVisible = 2;
    static constexpr int CellMarkA = 4;
    static constexpr int CellMarkB = 8;

    struct Split
    {
        int id = 0;
        int nearCell = -1;
        int farCell = -1;
        bool horizontal = true;
        int position = 0;
        int grabShift = 0;
        int hitCode = -1;
        int grabMode = GrabBand;
        int anchor = -1;     // record index of the split whose half this one divides
        int nearChild = -1;  // record index of the split dividing nearRect
        int farChild = -1;   // record index of the split dividing farRect
        QRect nearRect;      // before the line (top or left)
        QRect farRect;       // from the line on (bottom or right)
        int anchorHalf = 0;  // the anchor's half divided: 0 near, 1 far
    };

    struct Cell
    {
        QRect rect = zeroRect();
        int userData[3] = {0, 0, 0}; // free for the layout's user
        int flags = 0;
        int alias = 0; // reported by the hit test instead of this cell; 0 = none
    };

    explicit PaneLayout(int cellCount);

    // Drops all splits, stores the bounds and replaces the cells by cellCount
    // zero cells (a negative count counts as 0).
    void reset(const QRect& bounds, int cellCount);

    // Adds a split of the anchor split's half (half 0 near, otherwise far),
    // or of the bounds when anchorId names no split. A non-negative offset
    // counts from the near edge, a negative one from the far edge. A split
    // leaving one side empty gets hitCode -1 and can never be grabbed.
    void split(int id, int orientation, int offset, int hitCode, int anchorId, int half,
               int nearCell, int farCell, int grabMode);
    // The offset is the fraction of the divided rectangle's extent (x2 - x1 or
    // y2 - y1), rounded half up; a fraction that is no number counts as 0.
    void splitFraction(int id, int orientation, int hitCode, int anchorId, int half,
                       double fraction, int nearCell, int farCell, int grabMode);

    Cell& cell(int cellNumber);
    const Cell& cell(int cellNumber) const;
    int cellCount() const { return static_cast<int>(cells.size()); }

    static void setCellVisible(Cell& cell, bool visible);
    // A true mark sets its bit; false leaves the bit as it is.
    static void setCellMarks(Cell& cell, bool markA, bool markB);

    bool getSplitRects(int id, QRect& nearRect, QRect& farRect) const;

    // The cell's rect becomes the union of the non-empty grab rectangles of
    // all near- or far-rectangle splits with this hit code, grown by growX /
    // growY on both sides when those are positive, clamped to the bounds.
    void grabZoneCell(int hitCode, int cellNumber, int growX, int growY);

    // Both cells report target from now on; target's rect becomes the union
    // of the two rects (or the non-empty one; unchanged when both are empty).
    void mergeCells(int cellA, int cellB, int target);

    // The hit code of the splitter under (x, y), or -1. When no splitter is
    // hit, cell is the cell under the point at the deepest split walked
    // (its alias when it has one), -1 when there is none.
    int hitTestSplitter(int x, int y, int& cell) const;

    // The area over which the splitters with this hit code may be dragged and
    // their orientation; when several splits share the code, limitId may name
    // a split of the same orientation whose rectangles bound the drag axis.
    // False (range zero, horizontal false) when no split has the code.
    bool dragRange(int hitCode, int limitId, QRect& range, bool& horizontal) const;

    // Record index of a split id, -1 when unknown.
    int indexOf(int id) const;
    // The rectangle a record divides: its anchor's half, else the bounds.
    QRect dividedRect(int recordIndex) const;
    void setGrabShift(int id, int shift);
    // The split's near rectangle becomes the cell's rect.
    void copyNearRectToCell(int id, int cellNumber);

    int getTolerance() const { return tolerance; }
    const QRect& getBounds() const { return bounds; }
    const std::vector<Split>& getSplits() const { return splits; }

    static QRect zeroRect() { return QRect(QPoint(0, 0), QPoint(0, 0)); }
    static QRect rectFromEdges(int x1, int y1, int x2, int y2)
    {
        return QRect(QPoint(x1, y1), QPoint(x2, y2));
    }
    // x1 < x2 and y1 < y2.
    static bool isNonEmpty(const QRect& r);
    // Edges included.
    static bool containsPoint(const QRect& r, int x, int y);

private:
    void resetSplits();
    bool validCell(int cellNumber) const;

    int tolerance;
    QRect bounds = zeroRect();
    std::vector<Split> splits;
    std::map<int, int> splitIndex;
    std::vector<Cell> cells;
    Cell scratchCell;
};
