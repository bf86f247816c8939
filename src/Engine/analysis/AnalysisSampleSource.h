#pragma once
// The narrow face of a file's audio that the spectrum analysis reads: mono
// float frames by frame range. The file model implements it over its edit;
// tests implement it over generated signals.
//
// Called on the analysis update threads (the spectrum thread, under the
// analyzer's mutex); an implementation locks what it needs itself. Frames
// before 0 and at or beyond the end read as zeros, so callers may ask for
// windows that hang over either end. Never fails: what cannot be read is 0.
#include <cstdint>

class AnalysisSampleSource
{
public:
    virtual ~AnalysisSampleSource();

    // Writes count floats (one per frame) for the frames [start, start + count).
    virtual void readMonoFrames(float* out, int32_t start, int32_t count) = 0;
};
