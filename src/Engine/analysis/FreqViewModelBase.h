#pragma once
// The column geometry shared by a frequency view's request (FreqViewModelInput)
// and its spectrogram model (FreqViewModelSpectrogram): view width, columns,
// analysis window, time zoom, FFT bins and the current display mode.
//
// A plain record without virtual operations; whoever owns the enclosing
// object owns it (the request lives on the GUI thread, the model on the
// spectrogram update thread). The display mode is one of the shared,
// stateless singletons of AnalyzerDisplayModes and is never owned.
#include <cstdint>

class AnalyzerDisplayMode;

struct FreqViewModelBase
{
    FreqViewModelBase();

    int32_t width = 0;            // pixels along the time axis
    int32_t columnCount = 500;    // columns shown at once
    int32_t windowLength = 512;   // analysis window in frames
    int32_t framesPerColumn = 512; // frames between neighbouring column centres
    int32_t binCount = 0;         // FFT bins (half the transform size)
    const AnalyzerDisplayMode* displayMode = nullptr;
};
