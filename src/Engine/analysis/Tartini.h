#pragma once
// The older, simpler NSDF pitch detector: the same window rule and
// interface as Tartini3, but a plain threshold rule over the key maxima, a
// fixed level limit of -100 dB and a fixed clarity limit of 0.25. No
// spectrum is used (setSpectrum and setMinimumClarity do nothing). The
// analysis-input settings page sets one up only to show the window size
// that its settings give.
//
// Threads and failures as for Tartini3: set-up on the GUI thread, process on
// one thread at a time, no allocation in process, no pitch (false, 0) for
// blocks without key maxima, too quiet or too unclear, and for an
// uninitialised detector.
#include "analysis/PitchFilterBase.h"

#include <memory>
#include <utility>
#include <vector>

class AutoCorrelation;

namespace tartini
{

class Tartini : public PitchFilterBase
{
public:
    static constexpr double levelLimit = -100.0;
    static constexpr double clarityLimit = 0.25;

    Tartini();
    ~Tartini() override;

    // Window w (0: sampleRate / updatesPerSecond) rounded up to a power of
    // two, sample rate, key-maximum threshold.
    void init(int windowSize, double updatesPerSecond, int sampleRate, double threshold);
    void initFromSettings(int sampleRate, const Options::AnalyzerData& settings) override;
    void initWindow(int windowSize, double sampleRate, double threshold) override;
    void setMinimumFrequency(double hertz) override;
    void setMinimumClarity(double) override {}
    void setSpectrum(const PowerSpectrumRecord*) override {}
    int windowSize() const override { return points; }
    bool process(const float* samples, double* pitchOut, float previousPitch) override;

    int maximumLag() const { return maxLag; }
    double minimumFrequencyValue() const { return minimumFrequency; }
    double lastLevel() const { return level; }

    // "C ", "C#" … (or with flats) of a semitone number, negative ones wrapped.
    static const char* noteName(int semitone, bool flats);

private:
    int points = 0;
    std::vector<std::pair<int, float>> keyMaxima;
    std::unique_ptr<AutoCorrelation> autocorrelation;
    std::vector<double> samples;
    std::vector<double> nsdf;
    int sampleRate = 0;
    double minimumFrequency = 0.0;
    int maxLag = 0;
    double threshold = 0.0;
    double level = 0.0;
};

} // namespace tartini
