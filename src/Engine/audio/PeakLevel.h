#pragma once
// One level of the waveform overview: three float arrays of equal length,
// block maximum, block minimum and block RMS. Entry i of a level with
// decimation d describes frames [i·d, (i+1)·d).
//
// Owned by PeakData, used on the GUI thread only. The arrays always change
// together, so the three lengths never differ. Only allocation can fail.
#include <cstddef>
#include <vector>

class QIODevice;

class PeakLevel
{
public:
    std::size_t size() const { return max.size(); }
    bool empty() const { return max.empty(); }

    // New entries are 0.
    void resize(std::size_t count);
    void clear();
    // Removes entries [first, last) (clamped to the size).
    void erase(std::size_t first, std::size_t last);
    // Inserts count zero entries at index (clamped to the size).
    void insertZeros(std::size_t index, std::size_t count);
    void append(float maxValue, float minValue, float rmsValue);

    // The level as the peak file holds it: uint32 count, then the maxima,
    // the minima and the RMS values, little-endian float32. False when the
    // device did not take every byte.
    bool write(QIODevice& device) const;
    // Reads `count` entries of each array (after the count, which the caller
    // has read and checked against the file size). False when the device
    // ended early or a value is not a finite number.
    bool read(QIODevice& device, std::size_t count);

    std::vector<float> max;
    std::vector<float> min;
    std::vector<float> rms;
};
