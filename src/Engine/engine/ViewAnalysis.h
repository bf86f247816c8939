#pragma once
// The analysis half of one view of a file: the spectrogram and spectrum
// analyzers with their two pitch detectors, the view's spectrogram model and
// spectrum data, and its update manager (TimeRulerEventManager) with the two
// update threads, bound to the view's time-range models and reading the
// file's audio as mono frames. Transform size, frames per update, window,
// dB range and the detectors come from the analyzer settings of the engine's
// options (defaults without options).
//
// Owned by the view's data and made on first use (FileSession::
// getTimeRulerEventManager); set up for a window size by setUp, which stops
// the update threads first. The manager is disabled until setUp. GUI thread,
// except what the update threads read through the sample source (the file
// model locks its own mutex).
#include "analysis/AnalysisSampleSource.h"
#include "analysis/FreqViewModelSpectrogram.h"
#include "analysis/FreqViewSpectrumData.h"
#include "analysis/FrequencyAnalyzer.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "analysis/Tartini3.h"
#include "engine/TimeRulerEventManager.h"

class FileSession;
class LinLogConverter;

class ViewAnalysis
{
public:
    explicit ViewAnalysis(FileSession* session);
    ~ViewAnalysis();
    ViewAnalysis(const ViewAnalysis&) = delete;
    ViewAnalysis& operator=(const ViewAnalysis&) = delete;

    // Lays the analysis out for a spectrogram of `columns` time pixels and
    // `axisPixels` frequency pixels over the file's current rate and length,
    // and enables the manager. Sizes below 1 change nothing.
    void setUp(int columns, int axisPixels, const LinLogConverter& axis);
    // The file's length or rate changed: analyzers and input follow.
    void fileChanged();
    // Rebuilds both analyzers and detectors from the current settings and
    // the file's rate (threads stopped first; they start again with the
    // next update request, which is invalidated to 0).
    void reinitialize();
    // Both axes take the converter's value range (pixel sizes kept).
    void setFrequencyAxis(const LinLogConverter& axis);

    TimeRulerEventManager& getManager() { return manager; }
    FreqViewModelSpectrogram& getSpectrogram() { return spectrogram; }
    FreqViewSpectrumData& getSpectrum() { return spectrum; }
    FrequencyAndPitchAnalyzer& getAnalyzer() { return spectrogramAnalyzer; }
    FrequencyAndPitchAnalyzer& getSpectrumAnalyzer() { return spectrumAnalyzer; }
    tartini::Tartini3& getSpectrogramDetector() { return spectrogramDetector; }
    tartini::Tartini3& getSpectrumDetector() { return spectrumDetector; }
    bool isSetUp() const { return setUpDone; }

private:
    class FileSamples : public AnalysisSampleSource
    {
    public:
        explicit FileSamples(FileSession* session) : session(session) {}
        void readMonoFrames(float* out, int32_t start, int32_t count) override;

    private:
        FileSession* session;
    };

    void initAnalyzers(int rate);
    void setUpDisplay(const LinLogConverter& axis);

    FileSession* session;
    FileSamples samples;
    // The analyzers only point at the detectors, which must outlive them.
    tartini::Tartini3 spectrogramDetector;
    tartini::Tartini3 spectrumDetector;
    FrequencyAndPitchAnalyzer spectrogramAnalyzer;
    FrequencyAndPitchAnalyzer spectrumAnalyzer;
    FreqViewModelSpectrogram spectrogram;
    FreqViewSpectrumData spectrum;
    TimeRulerEventManager manager;
    int analyzerRate = 0;
    LinLogConverter displayAxis;
    int axisPixels = 0;
    int columns = 0;
    bool setUpDone = false;
};
