#pragma once
// One seam of an edit: from timeline frame `start` on, read sound file
// `filen` of the file model's table at `offst` + t (t the timeline frame).
// A block has no length of its own; it ends where the next block begins.
// A plain value.
#include <cstdint>

struct Block
{
    int32_t start = 0;
    int32_t filen = 0;
    int32_t offst = 0;

    // Same file at the same offset: the two are one continuous stretch.
    bool continues(const Block& other) const { return filen == other.filen && offst == other.offst; }
    bool operator==(const Block& other) const
    {
        return start == other.start && filen == other.filen && offst == other.offst;
    }
    bool operator!=(const Block& other) const { return !(*this == other); }
};
