#pragma once
// A FrequencyAnalyzer with an optional pitch stage that runs on the centre
// of the same block after each display spectrum, reading that spectrum
// through the analyzer's PowerSpectrumRecord.
//
// The pitch filter belongs to the file session; the analyzer only points at
// it. Set it with setPitchFilter, then init: init hands the filter this
// analyzer's record when the filter's window fits in the block, and drops
// the filter otherwise (no pitch until one is set again). Threads and
// failures as for FrequencyAnalyzer; the pitch stage runs on the caller's
// thread under the same mutex.
#include "analysis/FrequencyAnalyzer.h"

class PitchFilterBase;

class FrequencyAndPitchAnalyzer : public FrequencyAnalyzer
{
public:
    FrequencyAndPitchAnalyzer();
    ~FrequencyAndPitchAnalyzer() override;

    using FrequencyAnalyzer::analyze;
    void analyze(const float* samples, float* out, const DisplayBinMap& map) override;
    // Display spectrum, then, with pitchOut and a filter, the filter's pitch
    // (Hz, or 0) of the W samples from pitchOffset into *pitchOut.
    void analyze(const float* samples, float* out, const DisplayBinMap& map, double* pitchOut,
                 float previousPitch);
    void init(int points, int frames, int windowType, double sampleRate, double dbReference) override;

    void setPitchFilter(PitchFilterBase* filter) { pitchFilter = filter; }
    PitchFilterBase* getPitchFilter() const { return pitchFilter; }
    int getPitchOffset() const { return pitchOffset; }

private:
    int pitchOffset = 0;
    PitchFilterBase* pitchFilter = nullptr;
};
