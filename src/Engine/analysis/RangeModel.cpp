/*
 * Compares the previous target and available column ranges with the current ones to separate a
 * part that can be kept from the parts to compute. A moved view is handled first and a changed
 * available range second; then the ring offset is turned by the shift so that kept columns stay in
 * their places. Last, the invalid ranges are cut to the view and to the file.
 */
#include "analysis/RangeModel.h"

#include <cmath>
#include <cstdlib>

RangeModel::~RangeModel() = default;

void RangeModel::reset()
{
    dirty = false;
    validRange = FrameRange{};
    shift = 0;
    for (FrameRange& range : invalidRanges)
        range = FrameRange{};
}

void RangeModel::invalidateAll()
{
    dirty = true;
    validRange = FrameRange{};
    shift = 0;
    invalidRanges[0] = target;
    invalidRanges[1] = FrameRange{};
}

FrameRange RangeModel::getInvalidRange(int index) const
{
    if (index < 0 || index > 2)
        return FrameRange{};
    if (index == 0 && rebuildAll)
        return target.intersection(fileColumns);
    return invalidRanges[index];
}

void RangeModel::update(const FrameRange& P, const FrameRange& Q, bool all)
{
    int n = 0;
    if (all) {
        validRange = FrameRange{};
        shift = 0;
        invalidRanges[0] = target;
        invalidRanges[1] = FrameRange{};
        invalidRanges[2] = FrameRange{};
        ringOffset = 0;
        n = 1;
    } else {
        previousTargetStart = P.start;
        validRange = FrameRange{};
        shift = 0;
        for (FrameRange& range : invalidRanges)
            range = FrameRange{};
        if (P != target) {
            // A second new part (the target grew on both sides) is not kept.
            FrameRange secondNew;
            P.splitWithOffset(target, validRange, shift, invalidRanges[0], secondNew);
            n = invalidRanges[0].isEmpty() ? 0 : 1;
        }
        if (Q != availableColumns) {
            if (availableColumns.end >= Q.end) {
                // With n at 0 the view gave no new part, so this split supplies the valid range
                // and shift too; with n at 1 those come from the view's move and must survive.
                if (n == 0) {
                    Q.splitWithOffset(availableColumns, validRange, shift, invalidRanges[0], invalidRanges[1]);
                } else {
                    // Only the newly available columns are added; the first
                    // remainder of the split holds them.
                    FrameRange inside;
                    FrameRange second;
                    int32_t ignoredShift = 0;
                    Q.splitWithOffset(availableColumns, inside, ignoredShift, invalidRanges[1], second);
                }
                n = 2;
            } else {
                // n is at most 1 here, so the second entry lands at index 2 at the latest and fits
                // the array.
                invalidRanges[n] = availableColumns;
                invalidRanges[n + 1] = FrameRange{Q.end, fileColumns.end};
                n += 2;
            }
        }
        if (!validRange.isEmpty() && shift != 0) {
            if (std::abs(shift) < ringSize) {
                // One correction is enough because the shift is smaller than the ring: with size
                // 100, offset 10 and shift 30, -20 becomes 80.
                ringOffset -= shift;
                if (ringOffset < 0)
                    ringOffset += ringSize;
                else if (ringOffset >= ringSize)
                    ringOffset -= ringSize;
            } else {
                ringOffset = 0;
            }
        }
    }

    for (int i = 0; i < n; ++i)
        invalidRanges[i] = invalidRanges[i].intersection(target);
    FrameRange::normalizeArray(invalidRanges, n, true);
    for (int i = 0; i < 2; ++i) {
        FrameRange inside;
        FrameRange first;
        FrameRange second;
        fileColumns.split(invalidRanges[i], inside, first, second, false);
        invalidRanges[i] = inside;
    }
}

void RangeModel::setSelectionColumns(bool enabled, FrameRange selectionFrames, double framesPerColumn)
{
    // The negated test also rejects NaN; the old selection then stays.
    if (!enabled || !(framesPerColumn > 0.0))
        return;
    if (selectionFrames.isEmpty()) {
        selectionColumns[0] = 0;
        selectionColumns[1] = 0;
        return;
    }
    // lrint rounds halves to even by default, so the 1e-11 lifts them: frame 1280 at 512 frames
    // per column is 2.5 and gives 3, not 2.
    selectionColumns[0] = static_cast<int32_t>(std::lrint(selectionFrames.start / framesPerColumn + 1e-11)) - target.start;
    selectionColumns[1] = static_cast<int32_t>(std::lrint(selectionFrames.end / framesPerColumn + 1e-11)) - target.start;
}
