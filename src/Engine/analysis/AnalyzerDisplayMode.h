#pragma once
// How one analysis-window layout (spectrum only, spectrogram, both, or no
// analyzer) turns a time range into columns, follows the cursor and the
// playback position, names its panes and traces the spectrum under the
// mouse. Each layout is one stateless, program-wide singleton (see
// AnalyzerDisplayModes); a frequency view's request points at the current
// one and calls it with itself as the argument.
//
// This base gives the behaviour of the time-axis (spectrogram) layouts for
// the request operations and the pane bits 0 and 1 / 21 and 22 of the
// window visibility; the subclasses override what differs. Every operation
// runs on the caller's thread (the GUI thread for the request); none keeps
// state, locks or throws.
#include <utility>

class FFTPointsBase;
class FreqViewSpectrumData;
class LinLogConverter;
class RangeMapping;
struct FreqViewModelInput;

namespace Options
{
class WindowLayout;
}

class AnalyzerDisplayMode
{
public:
    // The spectrum trace under the mouse: what a trace reads and writes.
    // The spectrum data does not expose its analyzer or axis, so the caller
    // passes them (analyzer null = no analyzer).
    struct SpectrumTrace
    {
        FreqViewSpectrumData* data = nullptr;
        const FFTPointsBase* analyzer = nullptr;
        const LinLogConverter* axis = nullptr;
        const RangeMapping* levelToPixel = nullptr; // dB onto the vertical pixel
        bool climb = false;
        int* x = nullptr;
        int* y = nullptr;
        double* frequency = nullptr;
        float* value = nullptr;
        bool started = false;
        bool spectrumSeen = false;
        bool dataSeen = false;
        int state = 0;
    };

    // The mouse cursor of a frequency view as the view keeps it: the pixels
    // along the frequency axis and along the other (time or level) axis (-1
    // none), the frequency under it, the level of the spectrum there (dB)
    // and whether that level is known, whether the pointer is over the view,
    // and the trace flag (2: the cursor can follow the spectrum).
    struct CursorRecord
    {
        int frequencyPixel = -1;
        int positionPixel = -1;
        double frequency = 0.0;
        float level = 0.0f;
        bool levelValid = false;
        bool inside = false;
        int trace = 0;
    };
    // What a view hands the tracker on a cursor move: the file's spectrum
    // (null: none), the view's mapping of dB onto level pixels, whether the
    // cursor should snap to a spectral peak, the file session's view id and
    // the cursor record to update.
    struct CursorRequest
    {
        FreqViewSpectrumData* spectrum = nullptr;
        const RangeMapping* intensity = nullptr;
        bool snap = false;
        int viewId = 0;
        CursorRecord* cursor = nullptr;
    };

    // Window-visibility bits of the two pane pairs.
    static constexpr int primaryPanelABit = 0;
    static constexpr int primaryPanelBBit = 1;
    static constexpr int secondaryPanelABit = 21;
    static constexpr int secondaryPanelBBit = 22;

    AnalyzerDisplayMode() = default;
    virtual ~AnalyzerDisplayMode();
    AnalyzerDisplayMode(const AnalyzerDisplayMode&) = delete;
    AnalyzerDisplayMode& operator=(const AnalyzerDisplayMode&) = delete;

    // 1 spectrum, 2 spectrogram, 3 both, 0 no analyzer.
    virtual int getMode() const = 0;
    virtual bool hasSpectrogram() const;
    virtual bool hasAnalyzer() const;
    virtual bool waveViewFollowsSpectrogram() const;
    virtual bool isNoAnalyzer() const;
    // The view works over a time range (not a single column).
    virtual bool usesTimeRange() const;

    virtual int visibleFrames(const FreqViewModelInput& request) const;
    virtual bool suppressesSpectrum(const FreqViewModelInput& request) const;
    virtual void onWidthChanged(FreqViewModelInput& request) const;
    virtual void layoutForFrames(const FreqViewModelInput& request, int frames, int& span,
                                 int& framesPerColumn) const;
    virtual void onTimeRangeSet(FreqViewModelInput& request) const;
    virtual void layoutColumns(FreqViewModelInput& request, double timeStart) const;
    virtual void onModeEntered(FreqViewModelInput& request, int frame) const;
    virtual void switchFrom(FreqViewModelInput& request, const AnalyzerDisplayMode& oldMode, bool placed,
                            int frame) const;
    // averagingColumns = rounded averaging frames / framesPerColumn; answers
    // {quotient, remainder}.
    virtual std::pair<int, int> computeAveragingColumns(FreqViewModelInput& request) const;
    virtual void ensureVisible(FreqViewModelInput& request, int frame) const;
    virtual void follow(FreqViewModelInput& request, int frame) const;

    virtual bool primaryPanelA(const Options::WindowLayout& layout) const;
    virtual bool primaryPanelB(const Options::WindowLayout& layout) const;
    virtual bool secondaryPanelA(const Options::WindowLayout& layout) const;
    virtual bool secondaryPanelB(const Options::WindowLayout& layout) const;
    virtual void togglePrimaryPanelA(Options::WindowLayout& layout) const;
    virtual void togglePrimaryPanelB(Options::WindowLayout& layout) const;
    virtual void toggleSecondaryPanelA(Options::WindowLayout& layout) const;
    virtual void toggleSecondaryPanelB(Options::WindowLayout& layout) const;

    // The pixel distance the traced point moved (0 when it did not trace).
    virtual double traceSpectrum(SpectrumTrace& trace) const = 0;
    virtual bool retraceSpectrum(SpectrumTrace& trace) const;
    virtual bool cursorIsNotTime() const;
    // The frequency of the peak near the pixel (frequency unchanged when
    // there is nothing to search); pixel moves onto the peak.
    virtual double findSpectrumPeak(FreqViewSpectrumData& data, const FFTPointsBase* analyzer,
                                    const LinLogConverter* axis, int& pixel, double frequency) const;
    // The cursor tracker: may move the cursor's frequency onto a spectral
    // peak and fill its level, level-valid flag and trace flag. Answers true
    // when it set the level. The base leaves the cursor as it is.
    virtual bool trackCursor(CursorRequest& request) const;
    // The next step of a trace begun by trackCursor (same request).
    virtual bool continueTrace(CursorRequest& request) const;
    // The frequency of a spectral peak near the point (time pixel, frequency
    // pixel from the axis' low end, frequency under it); below 1 when there
    // is none.
    virtual double peakNear(FreqViewSpectrumData* spectrum, int timePixel, int frequencyPixel,
                            double frequency) const;
    virtual bool isNotSpectrumOnly() const;
    virtual bool isSpectrumOnly() const;
    virtual bool hasTimeAxis() const;
    virtual bool keepsFrequencyViewScale() const;
    virtual bool keepsIntensityScale() const;
    // The layout shows the spectrum beside the spectrogram.
    virtual bool layoutSplitsPanes() const;
    // The view shows a time ruler.
    virtual bool viewShowsTimeRuler() const;
    // The layout keeps a spectrogram pane.
    virtual bool layoutShowsSpectrogram() const;
    // Whether the frequency view shows time-bound (temporal) sliders; the
    // layout without an analyzer follows the file (slidersTemporal).
    virtual bool showsTemporalSliders(bool slidersTemporal) const;

protected:
    static bool isBitSet(const Options::WindowLayout& layout, int bit);
    static void flipBit(Options::WindowLayout& layout, int bit);
    // The shared peak search over the current result slot; false when there
    // is no spectrum, analyzer or data to search.
    static bool findPeakNear(FreqViewSpectrumData& data, const FFTPointsBase* analyzer, const LinLogConverter* axis,
                             int& pixel, double& frequency, float& value, bool climb);
};
