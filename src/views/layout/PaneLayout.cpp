/*
 * Builds a tree of rectangles by repeated cutting and answers mouse queries by walking it. Each
 * split takes the rectangle of its anchor's half, cuts it at one line, links itself into the
 * anchor as a child and hands the two halves to cells. Record 0 is a placeholder that divides
 * nothing, so real splits start at index 1. Calls run from reset through the splits, outer before
 * inner, and only then to grabZoneCell, mergeCells and copyNearRectToCell, which derive further
 * cell rectangles from the results.
 */
#include "layout/PaneLayout.h"

#include "display/CDPI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

// Takes the edges as they are: a zero rectangle would stretch the result to the point (0, 0), so
// grabZoneCell and mergeCells skip empty ones first.
QRect unionOfEdges(const QRect& a, const QRect& b)
{
    return PaneLayout::rectFromEdges(std::min(a.left(), b.left()), std::min(a.top(), b.top()),
                                     std::max(a.right(), b.right()),
                                     std::max(a.bottom(), b.bottom()));
}

// The bounding box of a split's two halves, each pair of edges ordered.
QRect boundingBox(const PaneLayout::Split& s)
{
    int x1 = std::min(s.nearRect.left(), s.farRect.left());
    int y1 = std::min(s.nearRect.top(), s.farRect.top());
    int x2 = std::max(s.nearRect.right(), s.farRect.right());
    int y2 = std::max(s.nearRect.bottom(), s.farRect.bottom());
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    return PaneLayout::rectFromEdges(x1, y1, x2, y2);
}

int clampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

// The tolerance grows with the display factor and is rounded up: 1.25 gives 2.5 and thus 3 pixels.
PaneLayout::PaneLayout(int cellCount)
    : tolerance(static_cast<int>(std::ceil(2.0 * CDPI::getInstance().getFactorX())))
{
    resetSplits();
    cells.assign(static_cast<std::size_t>(std::max(cellCount, 0)), Cell());
}

void PaneLayout::resetSplits()
{
    splits.clear();
    splitIndex.clear();
    // The placeholder is not entered in splitIndex, so indexOf never answers 0 and callers can
    // test for index > 0.
    Split root;
    root.id = 0;
    root.horizontal = true;
    root.hitCode = -1;
    root.grabMode = GrabBand;
    root.nearRect = zeroRect();
    root.farRect = zeroRect();
    splits.push_back(root);
}

void PaneLayout::reset(const QRect& newBounds, int cellCount)
{
    resetSplits();
    bounds = newBounds;
    cells.assign(static_cast<std::size_t>(std::max(cellCount, 0)), Cell());
}

bool PaneLayout::validCell(int cellNumber) const
{
    return cellNumber >= 0 && cellNumber < static_cast<int>(cells.size());
}

PaneLayout::Cell& PaneLayout::cell(int cellNumber)
{
    if (validCell(cellNumber))
        return cells[static_cast<std::size_t>(cellNumber)];
    // Writes to an unknown cell must not reach any real one.
    scratchCell = Cell();
    // Unknown cells share this one record and each such call clears it, so values written through
    // the reference last only until the next one.
    return scratchCell;
}

const PaneLayout::Cell& PaneLayout::cell(int cellNumber) const
{
    static const Cell noCell;
    if (validCell(cellNumber))
        return cells[static_cast<std::size_t>(cellNumber)];
    return noCell;
}

void PaneLayout::setCellVisible(Cell& c, bool visible)
{
    // Both branches set CellVisibilityGiven, so the two low bits tell three cases apart: 0 never
    // given, 1 hidden, 3 visible.
    if (visible)
        c.flags |= CellVisibilityGiven | CellVisible;
    else
        c.flags = (c.flags & ~CellVisible) | CellVisibilityGiven;
}

void PaneLayout::setCellMarks(Cell& c, bool markA, bool markB)
{
    if (markA)
        c.flags |= CellMarkA;
    if (markB)
        c.flags |= CellMarkB;
}

int PaneLayout::indexOf(int id) const
{
    const auto it = splitIndex.find(id);
    return it == splitIndex.end() ? -1 : it->second;
}

QRect PaneLayout::dividedRect(int recordIndex) const
{
    if (recordIndex < 0 || recordIndex >= static_cast<int>(splits.size()))
        return bounds;
    const int anchor = splits[static_cast<std::size_t>(recordIndex)].anchor;
    if (anchor < 0 || anchor >= static_cast<int>(splits.size()))
        return bounds;
    const Split& a = splits[static_cast<std::size_t>(anchor)];
    return splits[static_cast<std::size_t>(recordIndex)].anchorHalf == 0 ? a.nearRect : a.farRect;
}

void PaneLayout::split(int id, int orientation, int offset, int hitCode, int anchorId, int half,
                       int nearCell, int farCell, int grabMode)
{
    const int n = static_cast<int>(splits.size());
    // Looked up before the id is registered: a split that names its own id
    // as anchor divides the earlier record of that id, never itself.
    const int anchorIndex = indexOf(anchorId);
    // A repeated id moves the lookup to the new record, while the earlier one stays in splits. n
    // is the index that push_back gives this record at the end.
    splitIndex[id] = n;

    Split s;
    s.id = id;
    s.nearCell = nearCell;
    s.farCell = farCell;
    s.horizontal = orientation == HorizontalLine;
    s.grabShift = 0;
    s.hitCode = hitCode;
    s.grabMode = grabMode;
    s.anchor = anchorIndex;
    s.anchorHalf = half == 0 ? 0 : 1;

    QRect p = bounds;
    if (anchorIndex >= 0) {
        const Split& a = splits[static_cast<std::size_t>(anchorIndex)];
        p = half == 0 ? a.nearRect : a.farRect;
    }
    s.nearRect = p;
    s.farRect = p;

    // 64-bit sums: an offset near the int range must clamp, not wrap.
    const std::int64_t near = s.horizontal ? p.top() : p.left();
    const std::int64_t far = s.horizontal ? p.bottom() : p.right();
    std::int64_t c;
    // On a range of 0 to 100, offset 30 puts the line at 30, -20 puts it at 80, and 150 stops at
    // 100.
    if (offset >= 0)
        c = std::min(near + offset, far);
    else
        c = std::max(far + offset, near);
    s.position = clampToInt(c);
    if (s.horizontal) {
        s.nearRect.setBottom(s.position);
        s.farRect.setTop(s.position);
    } else {
        s.nearRect.setRight(s.position);
        s.farRect.setLeft(s.position);
    }

    // Offset 0 leaves nothing before the line, and hit code -1 keeps the hit test from grabbing a
    // line on the rectangle's edge.
    if (offset == 0) {
        s.nearRect = zeroRect();
        s.hitCode = -1;
    }
    // Also met when an emptied half is divided: near, far and c are then all 0, and both new
    // halves are empty too.
    if (c == far) {
        s.farRect = zeroRect();
        s.hitCode = -1;
    }

    // A half has one child link, so a second split of the same half replaces the first on the hit
    // test's path. A split of the bounds gets no link.
    if (anchorIndex >= 0) {
        Split& a = splits[static_cast<std::size_t>(anchorIndex)];
        (half == 0 ? a.nearChild : a.farChild) = n;
    }

    if (nearCell >= 0 && validCell(nearCell))
        cells[static_cast<std::size_t>(nearCell)].rect = s.nearRect;
    if (farCell >= 0 && validCell(farCell))
        cells[static_cast<std::size_t>(farCell)].rect = s.farRect;

    splits.push_back(s);
}

void PaneLayout::splitFraction(int id, int orientation, int hitCode, int anchorId, int half,
                               double fraction, int nearCell, int farCell, int grabMode)
{
    QRect p = bounds;
    const int anchorIndex = indexOf(anchorId);
    if (anchorIndex >= 0) {
        const Split& a = splits[static_cast<std::size_t>(anchorIndex)];
        p = half == 0 ? a.nearRect : a.farRect;
    }
    const double extent = orientation == HorizontalLine
                              ? static_cast<double>(p.bottom()) - p.top()
                              : static_cast<double>(p.right()) - p.left();
    // lrint rounds ties to even by default, so 25 * 0.5 = 12.5 would give 12; the tiny addend
    // lifts it past the tie to 13.
    double exact = extent * fraction + 1e-11;
    // Has to precede clamp and lrint, which give no usable number for NaN. An infinite value
    // becomes an int limit, which split then stops at an edge.
    if (!std::isfinite(exact))
        exact = std::isnan(exact) ? 0.0 : (exact > 0 ? INT32_MAX : INT32_MIN);
    exact = std::clamp(exact, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
    // A negative fraction arrives as a negative offset and counts from the far edge: -0.25 of 0 to
    // 100 puts the line at 75.
    split(id, orientation, static_cast<int>(std::lrint(exact)), hitCode, anchorId, half, nearCell,
          farCell, grabMode);
}

bool PaneLayout::getSplitRects(int id, QRect& nearRect, QRect& farRect) const
{
    const int index = indexOf(id);
    if (index < 0)
        return false;
    nearRect = splits[static_cast<std::size_t>(index)].nearRect;
    farRect = splits[static_cast<std::size_t>(index)].farRect;
    return true;
}

void PaneLayout::grabZoneCell(int hitCode, int cellNumber, int growX, int growY)
{
    bool any = false;
    QRect zone = zeroRect();
    for (std::size_t i = 1; i < splits.size(); ++i) {
        const Split& s = splits[i];
        if (s.hitCode != hitCode)
            continue;
        const QRect* grab = nullptr;
        if (s.grabMode == GrabNearRect)
            grab = &s.nearRect;
        else if (s.grabMode == GrabFarRect)
            grab = &s.farRect;
        if (!grab || !isNonEmpty(*grab))
            continue;
        zone = any ? unionOfEdges(zone, *grab) : *grab;
        any = true;
    }
    int x1 = zone.left(), y1 = zone.top(), x2 = zone.right(), y2 = zone.bottom();
    if (growY > 0) {
        y1 -= growY;
        y2 += growY;
    }
    if (growX > 0) {
        x1 -= growX;
        x2 += growX;
    }
    // Clamping comes after growing: with bounds starting at 0, a zone from 2 to 8 grown by 4
    // becomes -2 to 12 and is cut to 0 to 12.
    x1 = std::max(x1, bounds.left());
    y1 = std::max(y1, bounds.top());
    x2 = std::min(x2, bounds.right());
    y2 = std::min(y2, bounds.bottom());
    if (validCell(cellNumber))
        cells[static_cast<std::size_t>(cellNumber)].rect = rectFromEdges(x1, y1, x2, y2);
}

void PaneLayout::mergeCells(int cellA, int cellB, int target)
{
    // Checked before anything is written, so one bad number leaves aliases and rectangles as they
    // were.
    if (!validCell(cellA) || !validCell(cellB) || !validCell(target))
        return;
    Cell& a = cells[static_cast<std::size_t>(cellA)];
    Cell& b = cells[static_cast<std::size_t>(cellB)];
    a.alias = target;
    b.alias = target;
    const bool aUsable = isNonEmpty(a.rect);
    const bool bUsable = isNonEmpty(b.rect);
    QRect& t = cells[static_cast<std::size_t>(target)].rect;
    if (aUsable && bUsable)
        t = unionOfEdges(a.rect, b.rect);
    else if (aUsable)
        t = a.rect;
    else if (bUsable)
        t = b.rect;
}

int PaneLayout::hitTestSplitter(int x, int y, int& cellNumber) const
{
    cellNumber = -1;
    if (!containsPoint(bounds, x, y))
        return -1;
    const int count = static_cast<int>(splits.size());
    if (count < 2)
        return -1;

    // The walk starts at the first split and follows child links only, so a split must descend
    // from it to be found. Outer splits are tested first and win over inner ones.
    int index = 1;
    for (;;) {
        const Split& s = splits[static_cast<std::size_t>(index)];
        const int coord = s.horizontal ? y : x;
        if (s.hitCode >= 0) {
            bool hit = false;
            if (s.grabMode == GrabBand) {
                // The shift moves the grab band of a horizontal line, not the line: position 100,
                // shift 4 and tolerance 3 answer for y from 101 to 107, while the descent below
                // still compares with 100.
                const std::int64_t line =
                    static_cast<std::int64_t>(s.position) + (s.horizontal ? s.grabShift : 0);
                const std::int64_t distance = coord - line;
                hit = (distance < 0 ? -distance : distance) <= tolerance;
            } else if (s.grabMode == GrabNearRect) {
                hit = containsPoint(s.nearRect, x, y);
            } else if (s.grabMode == GrabFarRect) {
                hit = containsPoint(s.farRect, x, y);
            }
            if (hit)
                return s.hitCode;
        }
        // Child links always point to later records, so the walk ends.
        const int next = s.position > coord ? s.nearChild : s.farChild;
        // A coordinate equal to the line goes to the far side: with the line at 30, 29 descends
        // near and 30 far.
        if (next <= 0 || next >= count)
            break;
        index = next;
    }

    const Split& last = splits[static_cast<std::size_t>(index)];
    // A half that was emptied by its split is no cell under the point, even
    // where its zero rectangle happens to cover it.
    if (isNonEmpty(last.nearRect) && containsPoint(last.nearRect, x, y))
        cellNumber = last.nearCell;
    else if (isNonEmpty(last.farRect) && containsPoint(last.farRect, x, y))
        cellNumber = last.farCell;
    else
        return -1;
    // Only one step is taken: a target that has an alias itself is not followed further.
    if (cellNumber > 0 && validCell(cellNumber)) {
        const int alias = cells[static_cast<std::size_t>(cellNumber)].alias;
        if (alias > 0)
            cellNumber = alias;
    }
    return -1;
}

bool PaneLayout::dragRange(int hitCode, int limitId, QRect& range, bool& horizontal) const
{
    range = zeroRect();
    horizontal = false;
    int count = 0;
    for (std::size_t i = 1; i < splits.size(); ++i) {
        const Split& s = splits[i];
        if (s.hitCode != hitCode)
            continue;
        // The box covers only the half this split divides, so rectangle grabs add the anchor's
        // box. If the anchor cuts 0 to 100 at 40 and this split cuts the far half at 45, the box
        // grows from 40..100 to 0..100.
        QRect box = boundingBox(s);
        if ((s.grabMode == GrabNearRect || s.grabMode == GrabFarRect) && s.anchor > 0 &&
            s.anchor < static_cast<int>(splits.size()))
            box = unionOfEdges(box, boundingBox(splits[static_cast<std::size_t>(s.anchor)]));
        if (count == 0) {
            range = box;
            horizontal = s.horizontal;
        } else {
            range = unionOfEdges(range, box);
        }
        ++count;
    }
    // A single split keeps its own range. With several, the limit split replaces just the two
    // edges on the drag axis; the other axis keeps the union.
    if (count > 1) {
        const int limit = indexOf(limitId);
        if (limit > 0) {
            const Split& l = splits[static_cast<std::size_t>(limit)];
            if (l.horizontal == horizontal) {
                if (horizontal) {
                    range.setTop(l.nearRect.top());
                    range.setBottom(l.farRect.bottom());
                } else {
                    range.setLeft(l.nearRect.left());
                    range.setRight(l.farRect.right());
                }
            }
        }
    }
    return count > 0;
}

void PaneLayout::setGrabShift(int id, int shift)
{
    const int index = indexOf(id);
    if (index > 0)
        splits[static_cast<std::size_t>(index)].grabShift = shift;
}

void PaneLayout::copyNearRectToCell(int id, int cellNumber)
{
    // Copies the rectangle as it is now, so the call must come after the split and after reset,
    // which zeroes the cells.
    const int index = indexOf(id);
    if (index > 0 && validCell(cellNumber))
        cells[static_cast<std::size_t>(cellNumber)].rect =
            splits[static_cast<std::size_t>(index)].nearRect;
}

bool PaneLayout::isNonEmpty(const QRect& r)
{
    // Strict although the edges are inclusive: equal left and right count as empty here, while
    // QRect reports a width of 1.
    return r.left() < r.right() && r.top() < r.bottom();
}

bool PaneLayout::containsPoint(const QRect& r, int x, int y)
{
    return r.left() <= x && x <= r.right() && r.top() <= y && y <= r.bottom();
}
