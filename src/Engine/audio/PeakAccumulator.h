#pragma once
// The partly filled block of one overview level while recording: running
// maximum, running minimum, running sum of squares and sample count. Owned by
// PeakData, GUI thread only. A value; no failure.
#include <cstdint>
#include <limits>

struct PeakAccumulator
{
    // The first value added replaces both extremes.
    float max = -std::numeric_limits<float>::infinity();
    float min = std::numeric_limits<float>::infinity();
    float sumSquares = 0.0f;
    uint32_t count = 0;

    void clear() { *this = PeakAccumulator(); }
    void add(const float* values, uint32_t n)
    {
        for (uint32_t i = 0; i < n; ++i)
        {
            const float v = values[i];
            max = v > max ? v : max;
            min = v < min ? v : min;
            sumSquares += v * v;
        }
        count += n;
    }
    void fold(const PeakAccumulator& other)
    {
        max = other.max > max ? other.max : max;
        min = other.min < min ? other.min : min;
        sumSquares += other.sumSquares;
        count += other.count;
    }
};
