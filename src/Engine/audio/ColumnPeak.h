#pragma once
// The statistics of one display column of the waveform: largest and smallest
// value, RMS, the peak in dB and the frames it covers. The waveform view
// model keeps a ring of them; PeakData::fillColumnPeaks fills it. A value.
#include <cstdint>

struct ColumnPeak
{
    float max = 0.0f;
    float min = 0.0f;
    float rms = 0.0f;
    // 20·log10 of the larger magnitude, limited to [-150, 0].
    float peakDb = -150.0f;
    int32_t startFrame = 0;
    int32_t endFrame = 0; // exclusive
};
