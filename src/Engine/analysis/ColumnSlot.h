#pragma once
// One batch of spectrogram columns on its way from the update thread to the
// GUI thread (see SpectrogramColumnExchange, which owns three and says who
// may touch which). Holds the blocks of computed columns, the texture ring
// layout of the pass that wrote them, the per-column pitch values as a ring,
// and the display-bin map the columns were made with.
#include "analysis/ColumnBlock.h"
#include "analysis/DisplayBinMap.h"
#include "audio/FrameRange.h"

#include <atomic>
#include <cstdint>
#include <vector>

struct ColumnSlot
{
    int32_t id = 0;
    // Columns per block created for columns scrolled in from the left.
    int32_t blockCapacity = 128;
    FrameRange visibleColumns;
    int32_t framesPerColumn = 0;
    float subColumnOffset = 0.0f;
    // Blocks in use; those beyond stay allocated as spares.
    int32_t blockCount = 0;
    std::vector<ColumnBlock> blocks;
    int32_t ringSize = 0;
    int32_t ringOffset = 0;
    int32_t selectionColumns[2] = {0, 0};
    bool updated = false;
    // Written by the GUI thread under the exchange's mutex and read by the
    // worker without it, hence atomic.
    std::atomic<int32_t> slotGeneration{0};
    int32_t appliedGeneration = 0;
    bool fullRefresh = false;
    int32_t valueRingSize = 0;
    DisplayBinMap binMap;
    // The pitch estimate of every column place, addressed as a ring.
    std::vector<double> values;

    bool hasData() const { return blockCount > 0 || updated; }
    // Ring index of the value of column c (wrapped once at valueRingSize).
    int valueIndex(int32_t column) const
    {
        int index = column - visibleColumns.start + ringOffset;
        if (valueRingSize > 0 && index >= valueRingSize)
            index -= valueRingSize;
        return index;
    }
};
