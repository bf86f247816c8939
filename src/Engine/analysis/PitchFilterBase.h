#pragma once
// The interface of a pitch stage plugged into a FrequencyAndPitchAnalyzer:
// it estimates the fundamental of a block of windowSize() samples taken from
// the centre of the analyzer's block.
//
// Set-up (initFromSettings / initWindow, setters, setSpectrum) happens on
// the GUI thread while the file's update threads are stopped; process runs
// on one update thread at a time, under the analyzer's mutex. A stage is
// owned by the file session; the analyzer only points at it.
class PowerSpectrumRecord;

namespace Options
{
class AnalyzerData;
}

class PitchFilterBase
{
public:
    virtual ~PitchFilterBase();

    // Window, thresholds and limits from the analysis settings for a sample
    // rate.
    virtual void initFromSettings(int sampleRate, const Options::AnalyzerData& settings) = 0;
    // A window of at least `windowSize` samples (rounded up as the detector
    // needs), the sample rate and the key-maximum threshold.
    virtual void initWindow(int windowSize, double sampleRate, double threshold) = 0;
    virtual void setMinimumFrequency(double hertz) = 0;
    virtual void setMinimumClarity(double clarity) = 0;
    // The analyzer's spectrum of the same block (not owned; may be null).
    virtual void setSpectrum(const PowerSpectrumRecord* record) = 0;
    virtual int windowSize() const = 0;
    // samples: windowSize() floats. Writes the pitch in Hz, or 0, to
    // *pitchOut and answers whether a pitch was found. previousPitch is the
    // estimate of the previous block in Hz, 0 when there is none.
    virtual bool process(const float* samples, double* pitchOut, float previousPitch) = 0;
};
