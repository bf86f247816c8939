#pragma once
// One run of consecutive spectrogram columns inside a column slot: columns
// [start, end), each `stride` floats (the display map's output count), with
// `offset` free column places in front of the data so that columns scrolled
// in from the left can be placed without moving the others. Column c lies at
// data + (c - start + offset) * stride. A block with start >= end is empty.
// Plain data, owned by its slot; whoever holds the slot may touch it.
#include <cstdint>
#include <vector>

struct ColumnBlock
{
    int32_t start = 0;
    int32_t end = 0;
    int32_t offset = 0;
    // Column places allocated when it was created empty for the front.
    int32_t capacity = 0;
    int32_t stride = 0;
    std::vector<float> data;

    bool isEmpty() const { return start >= end; }
};
