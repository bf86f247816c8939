/*
 * Defines the layouts as overrides of the shared base and picks one from the mode number held in
 * the options. The spectrum-only layout replaces the column arithmetic with a single column one
 * analysis window long, and it holds the peak search that drives the cursor. The other layouts
 * here mainly change which pane bits they use, how they trace and what they answer to queries. The
 * objects are constant and shared; whatever a call changes is in the request, trace, cursor or
 * window layout it is given.
 */
#include "analysis/AnalyzerDisplayModes.h"

#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewSpectrumData.h"
#include "analysis/FrequencyAnalyzer.h"
#include "display/RangeMapping.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace AnalyzerDisplayModes
{
namespace
{
// True when the frequency axis is vertical in just one of the two panes. The combined layout then
// keeps separate bits for its secondary pane; otherwise both panes share one pair.
bool exactlyOneFrequencyFlag(const Options::WindowLayout& layout)
{
    return layout.spectrogramFrequencyVertical != layout.spectrumFrequencyVertical;
}
} // namespace

// ---- spectrum only ----

const DisplaySpectrum& DisplaySpectrum::instance()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The language makes this first construction thread-safe.
    static const DisplaySpectrum mode;
    return mode;
}

int DisplaySpectrum::getMode() const
{
    return 1;
}

bool DisplaySpectrum::usesTimeRange() const
{
    return false;
}

int DisplaySpectrum::visibleFrames(const FreqViewModelInput& request) const
{
    // The view is one column, so its pixel width plays no part.
    return request.framesPerColumn;
}

bool DisplaySpectrum::suppressesSpectrum(const FreqViewModelInput& request) const
{
    return request.spectrumUpdateAllowed == 0;
}

void DisplaySpectrum::onWidthChanged(FreqViewModelInput& request) const
{
    request.columnCount = 1;
    // Keeps the served start and forces the length to one column, whatever the new width is.
    request.setColumnRange(FrameRange{request.servedColumns.start, request.servedColumns.start + 1});
}

void DisplaySpectrum::layoutForFrames(const FreqViewModelInput& request, int, int& span, int& framesPerColumn) const
{
    framesPerColumn = request.framesPerColumn;
    // The requested frame count is ignored: the span is fixed by the analysis window, not by the
    // zoom.
    span = request.windowLength;
}

void DisplaySpectrum::layoutColumns(FreqViewModelInput& request, double timeStart) const
{
    // Has to precede the division, which reads the value back. With a window of 4096 frames, a
    // time at frame 10000 gives column 2, frames 8192 to 12288.
    request.setFramesPerColumn(request.windowLength);
    const int c = request.framesOf(timeStart) / std::max(1, request.framesPerColumn);
    request.setColumnRange(FrameRange{c, c + 1});
}

// Deliberately records nothing: the requested times keep the last range of a time-axis layout, and
// the base switchFrom restores them when such a layout returns.
void DisplaySpectrum::onTimeRangeSet(FreqViewModelInput&) const {}

void DisplaySpectrum::onModeEntered(FreqViewModelInput& request, int) const
{
    request.width = 1;
    request.columnCount = 1;
    // The lower bound of 1 keeps later divisions by framesPerColumn valid when the window length
    // is zero.
    request.framesPerColumn = std::max(1, request.windowLength);
}

void DisplaySpectrum::switchFrom(FreqViewModelInput& request, const AnalyzerDisplayMode&, bool placed,
                                 int frame) const
{
    request.columnCount = 1;
    request.setFramesPerColumn(request.windowLength);
    const int F = std::max(1, request.framesPerColumn);
    // A placed position decides the column; otherwise the start of the old time range does. Frame
    // 10000 with a window of 4096 selects column 2.
    const int d = (placed ? frame : request.framesOf(request.timeStart)) / F;
    request.requestedColumns = FrameRange{d, d + 1};
    // Writes the narrowed time range without touching the requested times, so the wider range
    // survives the switch. The products are formed in 64 bits before they are narrowed.
    request.setTimeRangeFromFrames(FrameRange{static_cast<int32_t>(int64_t(F) * d),
                                              static_cast<int32_t>(int64_t(F) * (d + 1))});
}

void DisplaySpectrum::ensureVisible(FreqViewModelInput& request, int frame) const
{
    FrameRange page;
    FrameRange next;
    request.pageAround(frame, page, next);
    const int32_t P = page.length();
    // Shows the page before the one around the frame: for a page of 8192 to 12288 it sets 4096 to
    // 8192.
    request.setFrameRangeAndColumns(FrameRange{page.start - P, page.start});
}

void DisplaySpectrum::follow(FreqViewModelInput& request, int frame) const
{
    FrameRange page;
    FrameRange next;
    // Jumps straight to the page around the frame. The centring and catch-up of the base do not
    // apply to a single column, and followState is left alone.
    request.pageAround(frame, page, next);
    request.setFrameRangeAndColumns(page);
}

bool DisplaySpectrum::primaryPanelA(const Options::WindowLayout& layout) const
{
    // With one pane, both names must refer to the same setting, here the secondary pair. The
    // spectrogram layout forwards the opposite way; a class that did both would call itself
    // without end.
    return secondaryPanelA(layout);
}

bool DisplaySpectrum::primaryPanelB(const Options::WindowLayout& layout) const
{
    return secondaryPanelB(layout);
}

void DisplaySpectrum::togglePrimaryPanelA(Options::WindowLayout& layout) const
{
    toggleSecondaryPanelA(layout);
}

void DisplaySpectrum::togglePrimaryPanelB(Options::WindowLayout& layout) const
{
    toggleSecondaryPanelB(layout);
}

double DisplaySpectrum::traceSpectrum(SpectrumTrace& trace) const
{
    // Set before the pointers are checked, so they hold even when the call returns early.
    trace.started = true;
    trace.dataSeen = true;
    if (!trace.data || !trace.x || !trace.y || !trace.frequency || !trace.value)
        return 0.0;
    // Saved first because the search writes the new pixel through trace.x, and the distance is
    // measured from the old point.
    const int oldX = *trace.x;
    const int oldY = *trace.y;
    if (!trace.data->getWindowAnalyzer().hasResult()) {
        // State 2 lets retraceSpectrum try again once a result exists.
        trace.state = 2;
        return 0.0;
    }
    trace.spectrumSeen = true;
    const SpectrumResult& slot = trace.data->currentSlot();
    // A slot whose minimum equals its maximum is flat and has no peak to find, so it is reported
    // as holding no data.
    if (slot.values.empty() || slot.minimum == slot.maximum) {
        trace.dataSeen = false;
        return 0.0;
    }
    findPeakNear(*trace.data, trace.analyzer, trace.axis, *trace.x, *trace.frequency, *trace.value, trace.climb);
    if (trace.levelToPixel) {
        // Maps the level linearly onto the vertical pixel. With a source centre of -60, a scale of
        // -2 and a target centre of 200, a level of -30 lands on 140.
        const RangeMapping& m = *trace.levelToPixel;
        *trace.y = FreqViewModelInput::roundToInt((*trace.value - m.sourceCentre) * m.scale + m.targetCentre);
    }
    const double dx = double(*trace.x) - oldX;
    const double dy = double(*trace.y) - oldY;
    // Straight-line distance in pixels: a move of 3 across and 4 down gives 5.
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (std::isinf(distance)) {
        *trace.frequency = 0.0;
        *trace.value = 0.0f;
        *trace.x = 0;
        *trace.y = 0;
    } else {
        trace.state = 2;
    }
    return distance;
}

bool DisplaySpectrum::retraceSpectrum(SpectrumTrace& trace) const
{
    // Works only after traceSpectrum has left state 2, and only once there is a result.
    if (trace.state != 2 || !trace.data || !trace.data->getWindowAnalyzer().hasResult())
        return false;
    trace.spectrumSeen = true;
    if (!trace.analyzer || !trace.x || !trace.frequency || !trace.value)
        return false;
    // Searches without climbing and leaves the vertical pixel alone. The true returned below means
    // that a search was made, not that it found a peak.
    findPeakNear(*trace.data, trace.analyzer, trace.axis, *trace.x, *trace.frequency, *trace.value, false);
    return true;
}

bool DisplaySpectrum::trackCursor(CursorRequest& request) const
{
    CursorRecord* cursor = request.cursor;
    FreqViewSpectrumData* data = request.spectrum;
    // The negated comparison also rejects a NaN frequency, and the last test rejects infinity.
    if (!cursor || !data || !data->getAnalyzer() || !(cursor->frequency > 0.0) || !std::isfinite(cursor->frequency))
        return false;
    // The search works on local copies, so a failed search or a level that is not finite leaves
    // the cursor record untouched.
    int pixel = cursor->frequencyPixel;
    double frequency = cursor->frequency;
    float value = 0.0f;
    if (!findPeakNear(*data, data->getAnalyzer(), &data->getFrequencyAxis(), pixel, frequency, value, request.snap))
        return false;
    if (!std::isfinite(value))
        return false;
    // Without snapping, only the level is taken over and the cursor stays on the frequency the
    // user pointed at.
    if (request.snap)
        cursor->frequency = frequency;
    cursor->level = value;
    cursor->levelValid = true;
    cursor->trace = 2;
    return true;
}

bool DisplaySpectrum::continueTrace(CursorRequest& request) const
{
    // Each further step is a full search from the cursor as the last step left it, including a
    // frequency that snapping has moved.
    return trackCursor(request);
}

double DisplaySpectrum::peakNear(FreqViewSpectrumData* spectrum, int, int frequencyPixel, double frequency) const
{
    if (!spectrum || !spectrum->getAnalyzer())
        return 0.0;
    // Searches on a copy, since the caller wants only the frequency. It always climbs, whereas
    // trackCursor climbs only when asked to snap.
    int pixel = frequencyPixel;
    float value = 0.0f;
    if (!findPeakNear(*spectrum, spectrum->getAnalyzer(), &spectrum->getFrequencyAxis(), pixel, frequency, value, true))
        return 0.0;
    return frequency;
}

bool DisplaySpectrum::cursorIsNotTime() const
{
    return true;
}

bool DisplaySpectrum::isSpectrumOnly() const
{
    return true;
}

bool DisplaySpectrum::hasTimeAxis() const
{
    return false;
}

bool DisplaySpectrum::keepsIntensityScale() const
{
    return true;
}

// ---- spectrogram ----

const DisplaySpectrogram& DisplaySpectrogram::instance()
{
    static const DisplaySpectrogram mode;
    return mode;
}

int DisplaySpectrogram::getMode() const
{
    return 2;
}

bool DisplaySpectrogram::hasSpectrogram() const
{
    return true;
}

bool DisplaySpectrogram::waveViewFollowsSpectrogram() const
{
    return true;
}

bool DisplaySpectrogram::secondaryPanelA(const Options::WindowLayout& layout) const
{
    // The single pane is governed by the primary pair, so both names read the same bits and the
    // toggles below change those same bits.
    return primaryPanelA(layout);
}

bool DisplaySpectrogram::secondaryPanelB(const Options::WindowLayout& layout) const
{
    return primaryPanelB(layout);
}

void DisplaySpectrogram::toggleSecondaryPanelA(Options::WindowLayout& layout) const
{
    togglePrimaryPanelA(layout);
}

void DisplaySpectrogram::toggleSecondaryPanelB(Options::WindowLayout& layout) const
{
    togglePrimaryPanelB(layout);
}

double DisplaySpectrogram::traceSpectrum(SpectrumTrace& trace) const
{
    // Without a result the trace flags keep their old values; they are set only after this test.
    if (!trace.data || !trace.data->getWindowAnalyzer().hasResult())
        return 0.0;
    trace.started = true;
    trace.dataSeen = true;
    const SpectrumResult& slot = trace.data->currentSlot();
    if (!slot.values.empty() && slot.minimum != slot.maximum) {
        // Updates the horizontal pixel, frequency and value, but not the vertical pixel, because
        // that axis is time here and not level. For the same reason the distance returned is 0 on
        // every path.
        if (trace.analyzer && trace.x && trace.frequency && trace.value)
            findPeakNear(*trace.data, trace.analyzer, trace.axis, *trace.x, *trace.frequency, *trace.value,
                         trace.climb);
        return 0.0;
    }
    trace.dataSeen = false;
    return 0.0;
}

bool DisplaySpectrogram::keepsFrequencyViewScale() const
{
    return true;
}

bool DisplaySpectrogram::viewShowsTimeRuler() const
{
    return true;
}

bool DisplaySpectrogram::layoutShowsSpectrogram() const
{
    return true;
}

// ---- spectrogram and spectrum ----

const DisplaySpectrogramAndSpectrum& DisplaySpectrogramAndSpectrum::instance()
{
    static const DisplaySpectrogramAndSpectrum mode;
    return mode;
}

int DisplaySpectrogramAndSpectrum::getMode() const
{
    return 3;
}

bool DisplaySpectrogramAndSpectrum::secondaryPanelA(const Options::WindowLayout& layout) const
{
    // Panes with different frequency orientations need their own setting; panes with the same one
    // follow the primary pair.
    return exactlyOneFrequencyFlag(layout) ? isBitSet(layout, secondaryPanelABit) : primaryPanelA(layout);
}

bool DisplaySpectrogramAndSpectrum::secondaryPanelB(const Options::WindowLayout& layout) const
{
    return exactlyOneFrequencyFlag(layout) ? isBitSet(layout, secondaryPanelBBit) : primaryPanelB(layout);
}

void DisplaySpectrogramAndSpectrum::toggleSecondaryPanelA(Options::WindowLayout& layout) const
{
    // Must make the same choice as secondaryPanelA, or the toggle would flip a bit that the query
    // does not read.
    if (exactlyOneFrequencyFlag(layout))
        flipBit(layout, secondaryPanelABit);
    else
        togglePrimaryPanelA(layout);
}

void DisplaySpectrogramAndSpectrum::toggleSecondaryPanelB(Options::WindowLayout& layout) const
{
    // Paired with secondaryPanelB in the same way.
    if (exactlyOneFrequencyFlag(layout))
        flipBit(layout, secondaryPanelBBit);
    else
        togglePrimaryPanelB(layout);
}

bool DisplaySpectrogramAndSpectrum::keepsIntensityScale() const
{
    return true;
}

bool DisplaySpectrogramAndSpectrum::layoutSplitsPanes() const
{
    return true;
}

// ---- no analyzer ----

const DisplayNoAnalyzer& DisplayNoAnalyzer::instance()
{
    static const DisplayNoAnalyzer mode;
    return mode;
}

int DisplayNoAnalyzer::getMode() const
{
    return 0;
}

bool DisplayNoAnalyzer::hasAnalyzer() const
{
    return false;
}

bool DisplayNoAnalyzer::isNoAnalyzer() const
{
    return true;
}

double DisplayNoAnalyzer::traceSpectrum(SpectrumTrace& trace) const
{
    // Clears the flags so that results of an earlier layout do not linger in the trace.
    trace.started = false;
    trace.spectrumSeen = false;
    trace.dataSeen = false;
    return 0.0;
}

double DisplayNoAnalyzer::findSpectrumPeak(FreqViewSpectrumData&, const FFTPointsBase*, const LinLogConverter*, int&,
                                           double frequency) const
{
    // Returns the input without looking at the spectrum data, so no result has to exist.
    return frequency;
}

bool DisplayNoAnalyzer::keepsFrequencyViewScale() const
{
    return true;
}

bool DisplayNoAnalyzer::viewShowsTimeRuler() const
{
    return true;
}

const AnalyzerDisplayMode& getDisplayMode(int mode)
{
    switch (mode) {
    case 1:
        return DisplaySpectrum::instance();
    case 2:
        return DisplaySpectrogram::instance();
    case 3:
        return DisplaySpectrogramAndSpectrum::instance();
    // Zero and any number outside 1 to 3 select the layout without an analyzer, so callers always
    // get a usable object.
    default:
        return DisplayNoAnalyzer::instance();
    }
}
} // namespace AnalyzerDisplayModes

const AnalyzerDisplayMode& getAnalyzerDisplayMode(const Options::VarnikGraphOptions& options)
{
    // The stored bits need no range check here, because getDisplayMode accepts any number.
    return AnalyzerDisplayModes::getDisplayMode(static_cast<int>(options.getAnalyzerDisplayModeBits()));
}

bool AnalyzerDisplayModes::DisplaySpectrum::showsTemporalSliders(bool) const
{
    // A single column has no time span to bound a slider.
    return false;
}

bool AnalyzerDisplayModes::DisplayNoAnalyzer::showsTemporalSliders(bool slidersTemporal) const
{
    // With no analyzer to decide, the file's own setting is passed through.
    return slidersTemporal;
}
