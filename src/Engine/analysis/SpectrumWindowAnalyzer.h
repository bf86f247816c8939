#pragma once
// The spectrum at a cursor: reads a window of samples from the file's sample
// source, has the analyzer turn it into a dB power spectrum, measures the
// peak sample amplitude and runs the pitch stage on the centred part of the
// window. For the averaged spectrum it keeps a running sum of power spectra
// over a sliding range of windows (window i covers the frames
// [i * step - windowLength, i * step)); moving the range analyses only the
// windows that enter it and, to subtract them, those that leave it.
//
// Owned by FreqViewSpectrumData. Set up on the GUI thread with the update
// threads stopped; the analyse calls run on the spectrum update thread with
// the analyzer's mutex held by the caller. hasResult is atomic because the
// GUI thread reads it. Source, analyzer and pitch stage are not owned.
//
// Memory: every buffer is sized in setup (the per-window vectors on the
// first averaged request of a given length); later requests of the same size
// allocate nothing. Silence never gives NaN: power is floored at FLT_MIN
// before it is logged, and an average over no window is all 0.
#include "audio/FrameRange.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

class AnalysisSampleSource;
class FrequencyAnalyzer;
class PitchFilterBase;

class SpectrumWindowAnalyzer
{
public:
    // The running sum of the averaged spectrum.
    struct Accumulator
    {
        int32_t pendingChanges = 0;
        int32_t binCount = 0;
        int32_t columnCount = 0;
        std::vector<double> sum;
        std::vector<double> mean;
        std::vector<double> columnPitch;
        double meanPitch = 0.0;
        std::vector<float> columnPeak;
        float maxPeak = 0.0f;
        FrameRange summedColumns;
        FrameRange requestedColumns;
        FrameRange toRemove[2];
        FrameRange toAdd[2];
        // Entries of the per-window vectors while they are shifted.
        std::vector<double> pitchScratch;
        std::vector<float> peakScratch;
    };

    void setup(AnalysisSampleSource* source, FrequencyAnalyzer* analyzer, PitchFilterBase* pitchFilter,
               int windowLength, int normalize);
    // The window ending at frame (clamped to the file length).
    void analyzeSingle(int32_t frame, int32_t fileLength);
    void analyzeAveraged(int32_t frame, int32_t fileLength, int32_t frames);
    void analyzeRange(FrameRange range, int32_t fileLength, bool keep);
    void reset();

    // binCount floats that receive the spectrum.
    void setOutput(std::vector<float>* values) { output = values; }
    void setStep(int32_t frames) { step = frames > 0 ? frames : step; }
    void setCancel(std::function<bool()> callback) { cancel = std::move(callback); }

    bool hasResult() const { return resultFlag.load(std::memory_order_acquire) != 0; }
    double getPitch() const { return pitch; }
    float getPeakAmplitude() const { return peakAmplitude; }
    const FrameRange& getWindowFrames() const { return windowFrames; }
    int32_t getWindowLength() const { return windowLength; }
    int32_t getStep() const { return step; }
    int32_t getBinCount() const { return binCount; }
    const PitchFilterBase* getPitchFilter() const { return pitchFilter; }
    const Accumulator& getAccumulator() const { return accumulator; }
    // Windows analysed since setup (each power spectrum computed), for
    // tests and diagnostics.
    int64_t getAnalysedWindows() const { return analysedWindows; }

private:
    void setResult(bool value) { resultFlag.exchange(value ? 1 : 0, std::memory_order_acq_rel); }
    float* outputData() const;
    void readWindow(int64_t end);
    float samplePeak() const;
    double pitchOfWindow();
    void restartAccumulator(const FrameRange& windows);
    void updateAccumulator(const FrameRange& windows);
    // Analyses window i into the output; false when cancelled or no output.
    bool analyzeWindow(int32_t i, double* pitchOut, float* peakOut);
    bool applyWindows(const FrameRange& windows, bool add);
    void finalise();
    void normalizeValues(double* values, int n) const;

    AnalysisSampleSource* source = nullptr;
    FrequencyAnalyzer* analyzer = nullptr;
    PitchFilterBase* pitchFilter = nullptr;
    double pitch = 0.0;
    float peakAmplitude = 0.0f;
    std::function<bool()> cancel;
    std::atomic<int> resultFlag{0};
    int32_t windowLength = 0;
    int32_t step = 1;
    int32_t binCount = 0;
    int32_t normalize = 0;
    FrameRange windowFrames;
    std::vector<float> samples;
    std::vector<float>* output = nullptr;
    Accumulator accumulator;
    int64_t analysedWindows = 0;
};
