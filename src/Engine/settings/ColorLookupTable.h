#pragma once
// A colour map rendered into RGBA entries, ready to become a texture.
//
// The lowest reservedCount entries hold the fade from the window background
// into the map (96 for the spectrogram and the colour-map editor, 0 for
// single-row colour bars); the map itself fills the rest. Each entry is
// 0xAABBGGRR, so its bytes in memory are red, green, blue, alpha.
// ColorGradientModel::fillColorLookupTable resizes and fills `entries`.
//
// `mapping` takes a value (a level in dB for the spectrogram) to an entry
// index: setValueRange(top, range) maps [top - range, top] onto
// [reservedCount, entryCount]. Owned by its user (a view, the editor, a
// preview); GUI thread only. Nothing here fails.
#include "display/RangeMapping.h"

#include <cstdint>
#include <vector>

class ColorLookupTable
{
public:
    explicit ColorLookupTable(int entryCount = 4096, int reservedCount = 0);
    ~ColorLookupTable();

    // Sets both counts; the entries are resized by the next fill.
    void setSize(int entryCount, int reservedCount);
    // [top - range, top] onto [reservedCount, entryCount]. An empty or
    // non-finite range leaves the mapping as it was.
    void setValueRange(double top, double range);

    int entryCount;
    int reservedCount;
    std::vector<std::uint32_t> entries;
    RangeMapping mapping;
};
