#pragma once
// Which columns of a scrolling column view are still valid from the last
// pass and which must be computed: the spectrogram model and the wave
// view's model derive from it. All ranges are column indices.
//
// The caller stores the new target, fileColumns and availableColumns, then
// calls update with the previous target and available range; update finds
// what stayed valid, how far the view moved (shift) and up to three ranges
// to compute, and rotates the ring of texture places so that scrolling
// moves no column data. Owned and used by one thread at a time; no locks.
#include "audio/FrameRange.h"

#include <cstdint>

class RangeModel
{
public:
    RangeModel() = default;
    virtual ~RangeModel();

    // dirty = false; valid range, shift and the invalid ranges cleared.
    virtual void reset();

    void update(const FrameRange& previousTarget, const FrameRange& previousAvailable, bool invalidateAll);
    void invalidateAll();
    // Entry 0 while rebuildAll is set: target cut to fileColumns.
    FrameRange getInvalidRange(int index) const;
    void setSelectionColumns(bool enabled, FrameRange selectionFrames, double framesPerColumn);

    FrameRange target;
    FrameRange fileColumns;
    FrameRange availableColumns;
    FrameRange validRange;
    int32_t previousTargetStart = 0;
    int32_t shift = 0;
    FrameRange invalidRanges[3];
    int32_t ringSize = 0;
    int32_t ringOffset = 0;
    int32_t selectionColumns[2] = {0, 0};
    bool dirty = true;
    bool rebuildAll = true;
};
