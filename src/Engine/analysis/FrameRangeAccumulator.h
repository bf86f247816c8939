#pragma once
// The mean pitch over a sliding range of analysis windows of a file: window
// i covers the samples [i * step - W, i * step), W being the pitch
// detector's window. Moving the range analyses only the windows that enter
// it and, to subtract them again, those that leave it; pitches are not kept
// per window. A range that holds no whole window falls back to the single
// window ending at its end.
//
// The spectrum data sets one up with its sample source, analyzer and pitch
// detector (none owned). The detector's harmonic choice reads the
// analyzer's spectrum record, so every window gets the analyzer's power
// spectrum of the block centred on it first; otherwise the detector would
// judge the window by the spectrum of whatever block the analyzer saw last.
// Without an analyzer the detector runs without that refresh. Runs on the
// thread that holds the analyzer's mutex. The sample buffer is sized in
// setup; update allocates nothing.
// Without source or detector, or with a step of 0, it stays switched off and
// every update resets it (result 0).
#include "audio/FrameRange.h"

#include <cstdint>
#include <vector>

class AnalysisSampleSource;
class FrequencyAnalyzer;
class PitchFilterBase;

class FrameRangeAccumulator
{
public:
    void setup(AnalysisSampleSource* source, FrequencyAnalyzer* analyzer, PitchFilterBase* pitchFilter, int step,
               int length);
    void reset();
    // Moves to the windows of the samples [a, b); keep = false restarts the
    // sum.
    void update(int32_t a, int32_t b, bool keep);
    // The pitch of window i; false when it starts before -W or the
    // detector finds none.
    bool pitchAt(int32_t i, double& pitch);

    bool isEnabled() const { return enabled; }
    bool hasValue() const { return hasResult; }
    double getResult() const { return result; }
    double getMean() const { return mean; }
    int getWindowCount() const { return windowCount; }
    const FrameRange& getCurrentWindows() const { return currentWindows; }
    int getStep() const { return step; }
    int getLength() const { return length; }
    int getWindowLength() const { return windowLength; }

private:
    void restart(const FrameRange& windows);
    void moveTo(const FrameRange& windows);
    void applyWindows(const FrameRange& windows, double sign);

    bool enabled = false;
    AnalysisSampleSource* source = nullptr;
    FrequencyAnalyzer* analyzer = nullptr;
    PitchFilterBase* pitchFilter = nullptr;
    int pendingMoves = 0;
    int windowCount = 0;
    double sum = 0.0;
    double mean = 0.0;
    FrameRange currentWindows;
    FrameRange requestedWindows;
    FrameRange toRemove[2];
    FrameRange toAdd[2];
    bool hasResult = false;
    double result = 0.0;
    int windowLength = 0;
    int step = 0;
    int length = 0;
    // The buffer holds max(W, analyzer block) samples centred on the window;
    // the pitch and the spectrum read from these offsets into it.
    int pitchOffset = 0;
    int spectrumOffset = 0;
    std::vector<float> buffer;
};
