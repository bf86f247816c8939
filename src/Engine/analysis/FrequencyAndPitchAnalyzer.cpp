/*
 * Computes the display spectrum and then the pitch from one block, in that order because the pitch
 * filter reads the power record that the spectrum call has just refilled; init must run after a
 * filter is set, since it computes pitchOffset and links the record.
 */
#include "analysis/FrequencyAndPitchAnalyzer.h"

#include "analysis/PitchFilterBase.h"

FrequencyAndPitchAnalyzer::FrequencyAndPitchAnalyzer() = default;
FrequencyAndPitchAnalyzer::~FrequencyAndPitchAnalyzer() = default;

void FrequencyAndPitchAnalyzer::analyze(const float* samples, float* out, const DisplayBinMap& map)
{
    // The null pitchOut skips the pitch stage.
    analyze(samples, out, map, nullptr, 0.0f);
}

void FrequencyAndPitchAnalyzer::analyze(const float* samples, float* out, const DisplayBinMap& map,
                                        double* pitchOut, float previousPitch)
{
    displaySpectrum(samples, out, map);
    if (pitchOut != nullptr && pitchFilter != nullptr && samples != nullptr && isReady())
        pitchFilter->process(samples + pitchOffset, pitchOut, previousPitch);
}

void FrequencyAndPitchAnalyzer::init(int points, int frames, int type, double sampleRateValue,
                                     double dbReference)
{
    FrequencyAnalyzer::init(points, frames, type, sampleRateValue, dbReference);
    if (pitchFilter == nullptr) {
        pitchOffset = 0;
        return;
    }
    // The block holds windowLength() samples (the frames clamped to the
    // transform size); an offset from the unclamped frames would read past it.
    const int blockHalf = windowLength() / 2;
    const int pitchHalf = pitchFilter->windowSize() / 2;
    // With a block of 4096 samples and a pitch window of 1024, the offset is 2048 - 512 = 1536, so
    // the window covers samples 1536 to 2559.
    pitchOffset = blockHalf - pitchHalf;
    if (blockHalf >= pitchHalf && pitchFilter->windowSize() > 0) {
        pitchFilter->setSpectrum(&spectrumRecord());
    } else {
        pitchFilter = nullptr;
        pitchOffset = 0;
    }
}
