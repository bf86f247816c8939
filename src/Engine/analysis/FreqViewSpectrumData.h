#pragma once
// The spectrum of one frequency view at its cursor, computed on the
// spectrum update thread and handed to the GUI thread through three result
// slots (write, ready, read) whose indices are swapped under a mutex; no
// spectrum is copied between threads. A result published while an older
// one is still ready replaces it.
//
// Threads: init, setupDisplay and setFrequencyAxis on the GUI thread with
// the update threads stopped; compute and publish on the spectrum update
// thread (compute takes the analyzer's mutex, shared with the file's other
// views, for the whole analysis); acquireLatest, currentSlot and the slot's
// mapForDisplay on the GUI thread. Source, analyzer and pitch stage belong
// to the file session.
//
// The frame accumulator (mean pitch over "avgPitchDuration") is only set up
// here; its owner decides when to update it.
#include "analysis/DisplayBinMap.h"
#include "analysis/FrameRangeAccumulator.h"
#include "analysis/LinLogConverter.h"
#include "analysis/SpectrumResult.h"
#include "analysis/SpectrumWindowAnalyzer.h"

#include <QMutex>

#include <cstdint>
#include <functional>
#include <vector>

class AnalysisSampleSource;
class FrequencyAnalyzer;
class PitchFilterBase;

class FreqViewSpectrumData
{
public:
    FreqViewSpectrumData() = default;
    FreqViewSpectrumData(const FreqViewSpectrumData&) = delete;
    FreqViewSpectrumData& operator=(const FreqViewSpectrumData&) = delete;

    // averagingTime: "ltasDuration" s; accumulatorTime: "avgPitchDuration" s;
    // historyRate: averaged windows per second.
    void init(AnalysisSampleSource* source, FrequencyAnalyzer* analyzer, PitchFilterBase* pitchFilter,
              bool normalize, double averagingTime, double accumulatorTime, int historyRate = 60);
    void setupDisplay(int pixelCount, const LinLogConverter& axis, int fixedOutputCount);
    void setFrequencyAxis(const LinLogConverter& axis);
    // The frequency filters the spectrum passes through: the gain of a
    // frequency in Hz (an amplitude factor, 0 mutes), or empty for none.
    // While set, every computed spectrum is published filtered in `values`
    // with the spectrum as analysed in `secondValues` (the unfiltered
    // curve). GUI thread; the update threads may run (a per-bin dB table is
    // swapped in under its own mutex); kept across init.
    void setFilterResponse(std::function<double(double)> gain);
    bool isFiltering() const;

    // Worker.
    void compute(int32_t frame, int32_t fileLength, bool averaged);
    void publish();

    // GUI.
    SpectrumResult& acquireLatest();
    SpectrumResult& currentSlot();
    const DisplayBinMap& getBinMap() const { return binMap; }
    // The analyzer given to init (null before) and the display's frequency
    // axis.
    const FrequencyAnalyzer* getAnalyzer() const { return analyzer; }
    const LinLogConverter& getFrequencyAxis() const { return frequencyAxis; }

    int32_t getAveragingFrames() const { return averagingFrames; }
    SpectrumWindowAnalyzer& getWindowAnalyzer() { return window; }
    const SpectrumWindowAnalyzer& getWindowAnalyzer() const { return window; }
    const FrameRangeAccumulator& getFrameAccumulator() const { return frameAccumulator; }
    // Whether a result waits in the ready slot (taken under the mutex).
    bool isResultReady() const;

private:
    void rebuildMap();
    void rebuildFilterTable();
    void markUnmapped();

    int32_t averagingFrames = 0;
    SpectrumWindowAnalyzer window;
    FrameRangeAccumulator frameAccumulator;
    DisplayBinMap binMap;
    mutable QMutex mutex;
    SpectrumResult results[3];
    bool resultReady = false;
    int32_t writeIndex = 0;
    int32_t readyIndex = 1;
    int32_t readIndex = 2;
    int32_t pixels = 0;
    LinLogConverter frequencyAxis;
    int32_t fixedOutputCount = 0;
    FrequencyAnalyzer* analyzer = nullptr;
    std::function<double(double)> filterResponse;
    mutable QMutex filterMutex;
    std::vector<float> filterGainsDb; // per analysis bin; empty: no filtering
};
