#pragma once
// The four display-mode singletons and the lookup by mode value (the
// options' "analyzerDisplayMode": 1 spectrum only, 2 spectrogram, 3 both,
// anything else no analyzer). Stateless; any thread.
#include "analysis/AnalyzerDisplayMode.h"

namespace Options
{
class VarnikGraphOptions;
}

namespace AnalyzerDisplayModes
{
// Spectrum only (mode 1): one column of one analysis window.
class DisplaySpectrum : public AnalyzerDisplayMode
{
public:
    static const DisplaySpectrum& instance();
    int getMode() const override;
    bool usesTimeRange() const override;
    int visibleFrames(const FreqViewModelInput& request) const override;
    bool suppressesSpectrum(const FreqViewModelInput& request) const override;
    void onWidthChanged(FreqViewModelInput& request) const override;
    void layoutForFrames(const FreqViewModelInput& request, int frames, int& span,
                         int& framesPerColumn) const override;
    void layoutColumns(FreqViewModelInput& request, double timeStart) const override;
    void onTimeRangeSet(FreqViewModelInput& request) const override;
    void onModeEntered(FreqViewModelInput& request, int frame) const override;
    void switchFrom(FreqViewModelInput& request, const AnalyzerDisplayMode& oldMode, bool placed,
                    int frame) const override;
    void ensureVisible(FreqViewModelInput& request, int frame) const override;
    void follow(FreqViewModelInput& request, int frame) const override;
    bool primaryPanelA(const Options::WindowLayout& layout) const override;
    bool primaryPanelB(const Options::WindowLayout& layout) const override;
    void togglePrimaryPanelA(Options::WindowLayout& layout) const override;
    void togglePrimaryPanelB(Options::WindowLayout& layout) const override;
    double traceSpectrum(SpectrumTrace& trace) const override;
    bool retraceSpectrum(SpectrumTrace& trace) const override;
    // The level of the current spectrum at the cursor's frequency; with
    // snap the cursor first moves onto the nearest spectral peak.
    bool trackCursor(CursorRequest& request) const override;
    bool continueTrace(CursorRequest& request) const override;
    double peakNear(FreqViewSpectrumData* spectrum, int timePixel, int frequencyPixel,
                    double frequency) const override;
    bool cursorIsNotTime() const override;
    bool isSpectrumOnly() const override;
    bool hasTimeAxis() const override;
    bool keepsIntensityScale() const override;
    bool showsTemporalSliders(bool slidersTemporal) const override;

protected:
    DisplaySpectrum() = default;
};

// Spectrogram (mode 2).
class DisplaySpectrogram : public AnalyzerDisplayMode
{
public:
    static const DisplaySpectrogram& instance();
    int getMode() const override;
    bool hasSpectrogram() const override;
    bool waveViewFollowsSpectrogram() const override;
    bool secondaryPanelA(const Options::WindowLayout& layout) const override;
    bool secondaryPanelB(const Options::WindowLayout& layout) const override;
    void toggleSecondaryPanelA(Options::WindowLayout& layout) const override;
    void toggleSecondaryPanelB(Options::WindowLayout& layout) const override;
    double traceSpectrum(SpectrumTrace& trace) const override;
    bool keepsFrequencyViewScale() const override;
    bool viewShowsTimeRuler() const override;
    bool layoutShowsSpectrogram() const override;

protected:
    DisplaySpectrogram() = default;
};

// Spectrogram and spectrum (mode 3).
class DisplaySpectrogramAndSpectrum : public DisplaySpectrogram
{
public:
    static const DisplaySpectrogramAndSpectrum& instance();
    int getMode() const override;
    // The spectrum pane pair (21, 22) when exactly one of the two
    // frequency-orientation flags is set, else the spectrogram pair (0, 1).
    bool secondaryPanelA(const Options::WindowLayout& layout) const override;
    bool secondaryPanelB(const Options::WindowLayout& layout) const override;
    void toggleSecondaryPanelA(Options::WindowLayout& layout) const override;
    void toggleSecondaryPanelB(Options::WindowLayout& layout) const override;
    bool keepsIntensityScale() const override;
    bool layoutSplitsPanes() const override;

protected:
    DisplaySpectrogramAndSpectrum() = default;
};

// No analyzer (any other value).
class DisplayNoAnalyzer : public AnalyzerDisplayMode
{
public:
    static const DisplayNoAnalyzer& instance();
    int getMode() const override;
    bool hasAnalyzer() const override;
    bool isNoAnalyzer() const override;
    bool showsTemporalSliders(bool slidersTemporal) const override;
    double traceSpectrum(SpectrumTrace& trace) const override;
    double findSpectrumPeak(FreqViewSpectrumData& data, const FFTPointsBase* analyzer, const LinLogConverter* axis,
                            int& pixel, double frequency) const override;
    bool keepsFrequencyViewScale() const override;
    bool viewShowsTimeRuler() const override;

protected:
    DisplayNoAnalyzer() = default;
};

const AnalyzerDisplayMode& getDisplayMode(int mode);
} // namespace AnalyzerDisplayModes

// The display mode of the options' "analyzerDisplayMode" bits (spectrum
// pane 1, spectrogram pane 2).
const AnalyzerDisplayMode& getAnalyzerDisplayMode(const Options::VarnikGraphOptions& options);
