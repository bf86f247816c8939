/*
 * Turns a time range into whole columns of frames and moves those columns to keep a cursor or
 * playback position in view. All state lives in the request passed in: requestedColumns is what
 * should be shown, servedColumns is what it is compared with, and followState and lastFollowFrame
 * carry the scrolling from one follow call to the next. A new range is written to the request
 * first, and onTimeRangeSet then records it, so that switchFrom can bring it back after a layout
 * without a time axis. The panel, query and cursor methods are defaults for subclasses to replace.
 */
#include "analysis/AnalyzerDisplayMode.h"

#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewSpectrumData.h"
#include "analysis/SpectrumPeakFinder.h"
#include "settings/WindowLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

AnalyzerDisplayMode::~AnalyzerDisplayMode() = default;

bool AnalyzerDisplayMode::hasSpectrogram() const
{
    return false;
}

bool AnalyzerDisplayMode::hasAnalyzer() const
{
    return true;
}

bool AnalyzerDisplayMode::waveViewFollowsSpectrogram() const
{
    return false;
}

bool AnalyzerDisplayMode::isNoAnalyzer() const
{
    return false;
}

bool AnalyzerDisplayMode::usesTimeRange() const
{
    return true;
}

int AnalyzerDisplayMode::visibleFrames(const FreqViewModelInput& request) const
{
    // The product is formed in 64 bits and capped, because a long file at a coarse zoom can exceed
    // the int range.
    const int64_t frames = int64_t(request.framesPerColumn) * request.width;
    return static_cast<int>(std::min<int64_t>(frames, INT32_MAX));
}

bool AnalyzerDisplayMode::suppressesSpectrum(const FreqViewModelInput&) const
{
    return false;
}

void AnalyzerDisplayMode::onWidthChanged(FreqViewModelInput& request) const
{
    // A zero width or an empty time range gives nothing to divide into columns, so the old layout
    // stays until both are valid.
    if (request.width != 0 && request.timeStart < request.timeEnd)
        layoutColumns(request, request.timeStart);
}

void AnalyzerDisplayMode::layoutForFrames(const FreqViewModelInput& request, int frames, int& span,
                                          int& framesPerColumn) const
{
    const int width = std::max(1, request.width);
    // Rounds to the nearest whole frame count, so the span can fall short of the frames asked for:
    // 1000 frames over 300 pixels give 3 frames per column and a span of 900.
    framesPerColumn = std::max(1, FreqViewModelInput::roundToInt(double(frames) / width));
    span = static_cast<int>(std::min<int64_t>(int64_t(framesPerColumn) * request.width, INT32_MAX));
}

void AnalyzerDisplayMode::onTimeRangeSet(FreqViewModelInput& request) const
{
    // These copies outlive a stay in the spectrum-only layout, whose own override leaves them
    // alone; switchFrom reads them on the way back.
    request.requestedTimeStart = request.timeStart;
    request.requestedTimeEnd = request.timeEnd;
}

void AnalyzerDisplayMode::layoutColumns(FreqViewModelInput& request, double) const
{
    const int c = request.width;
    // Written as a negated comparison so that a NaN frame duration is rejected along with zero and
    // negative ones.
    if (c <= 0 || !(request.secondsPerFrame > 0.0))
        return;
    const int64_t a = request.framesOf(request.timeStart);
    const int64_t b = request.framesOf(request.timeEnd);
    // Rounds up, unlike layoutForFrames, because the columns here must cover the whole range. With
    // a = 1050, b = 2050 and 10 columns it starts at 100; the loop below raises it to 103, where
    // 1030 frames cover the 1000 wanted plus the 20 before a in its column.
    int64_t f = std::max(1, FreqViewModelInput::roundToInt(std::ceil(double(b - a) / c)));
    // The columns start at the column of a, so they must also cover the part
    // of that column before a.
    while (f * c < b - a + (a % f))
        ++f;
    // Must come before the division below, which reads framesPerColumn back from the request. In
    // the example above, 1050 / 103 makes column 10 the first, so columns 10 to 20 span frames
    // 1030 to 2060.
    request.setFramesPerColumn(static_cast<int>(std::min<int64_t>(f, INT32_MAX)));
    const int32_t first = static_cast<int32_t>(a / request.framesPerColumn);
    request.setColumnRange(FrameRange{first, first + c});
}

void AnalyzerDisplayMode::onModeEntered(FreqViewModelInput& request, int) const
{
    request.columnCount = request.width;
}

void AnalyzerDisplayMode::switchFrom(FreqViewModelInput& request, const AnalyzerDisplayMode& oldMode, bool placed,
                                     int) const
{
    request.columnCount = request.width;
    FrameRange frames{request.framesOf(request.timeStart), request.framesOf(request.timeEnd)};
    // A layout without a time axis has narrowed timeStart and timeEnd to its single column, so the
    // wider range saved by onTimeRangeSet is restored instead.
    if (!oldMode.hasTimeAxis()) {
        frames = FrameRange{request.framesOf(request.requestedTimeStart), request.framesOf(request.requestedTimeEnd)};
        // This is still the frame count per column of the old layout, which is the unit
        // servedColumns is counted in, so it has to be read before updateTimeRange.
        const int64_t F = request.framesPerColumn;
        const FrameRange column{static_cast<int32_t>(F * request.servedColumns.start),
                                static_cast<int32_t>(F * request.servedColumns.end)};
        bool partial = false;
        // The restored range moves only when the single column lies wholly outside it; then it is
        // centred on the middle of that column. Column 40 at 1024 frames spans 40960 to 41984, so
        // the centre is 41472.
        if (!frames.contains(column, &partial) && !partial)
            frames.centerOn(FreqViewModelInput::roundToInt(0.5 * column.length() + column.start));
    }
    request.updateTimeRange(frames);
    if (placed) {
        // Brings the served columns level with the requested ones before playback is followed,
        // since follow measures its page size and detects changes against the served ones.
        request.servedColumns = request.requestedColumns;
        request.reticuleState->followPlayback(request, request.lastFollowFrame);
    }
}

std::pair<int, int> AnalyzerDisplayMode::computeAveragingColumns(FreqViewModelInput& request) const
{
    // Whole columns go into the request and the remainder is only returned: 10000 frames at 4096
    // per column give 2 columns and 1808 frames over.
    const int frames = request.framesOf(request.averagingTime);
    const int F = std::max(1, request.framesPerColumn);
    request.averagingColumns = frames / F;
    return {frames / F, frames % F};
}

void AnalyzerDisplayMode::ensureVisible(FreqViewModelInput& request, int frame) const
{
    const int64_t F = std::max(1, request.framesPerColumn);
    // Rounds up to the next column boundary, so the whole column holding the frame counts: frame
    // 1000 at 300 frames per column becomes 1200. The visibility test and both ways of moving use
    // this boundary, not the frame itself.
    const int64_t r = static_cast<int64_t>(std::ceil(double(frame) / double(F))) * F;
    const bool visible = r >= F * request.servedColumns.start && r < F * request.servedColumns.end;
    if (visible)
        return;
    // Without continuous scrolling the view jumps to the page around the boundary; with it, the
    // boundary becomes the right edge and the view reaches back by visibleFrames.
    if (!request.continuousScroll) {
        FrameRange page;
        FrameRange next;
        request.pageAround(static_cast<int>(r), page, next);
        request.setFrameRangeAndColumns(page);
    } else {
        const int32_t right = static_cast<int32_t>(r);
        request.scrollToFrames(FrameRange{right - visibleFrames(request), right});
    }
    // Reached only when the view moved. A nonzero state makes the next continuous follow step
    // centre the position at once rather than let it drift to the middle.
    request.followState = 2;
}

// Moves the requested columns for playback frame a in one of three ways: turning pages, standing
// still at the end of the file, or scrolling to hold the position in the middle. followState is 1
// while the view is held centred and 0 while it is free. The limits of selection and file are
// applied after the scrolling, so they override it.
void AnalyzerDisplayMode::follow(FreqViewModelInput& request, int a) const
{
    const int F = std::max(1, request.framesPerColumn);
    const int s = request.requestedColumns.start;
    const int e = request.requestedColumns.end;
    const int n = e - s;
    const int half = std::max(1, n / 2);
    const int c = a / F;
    const FrameRange visible{static_cast<int32_t>(int64_t(F) * s), static_cast<int32_t>(int64_t(F) * e)};
    const bool inVisible = a >= visible.start && a < visible.end;
    // Only a centred view carries a fraction of a column, so any left from the previous call is
    // dropped first.
    request.subColumnOffset = 0.0f;

    const bool selectionInView = !request.selection.isEmpty() && visible.contains(request.selection);
    // A selection that fits in view is kept in place by turning pages even when continuous
    // scrolling is on.
    if (!request.continuousScroll || selectionInView) {
        request.followState = 0;
        const int64_t P = int64_t(request.servedColumns.end - request.servedColumns.start) * F;
        if (!inVisible && P > 0) {
            // Pages are whole multiples of the served span, counted from frame 0. With 10 columns
            // of 100 frames, frame 2350 falls on page 2, which is frames 2000 to 3000 or columns
            // 20 to 30. The floor also puts negative frames on the page below zero.
            const int64_t k = static_cast<int64_t>(std::floor(double(a) / double(P)));
            const FrameRange frames{static_cast<int32_t>(k * P), static_cast<int32_t>((k + 1) * P)};
            request.setTimeRangeFromFrames(frames);
            onTimeRangeSet(request);
            request.requestedColumns = FrameRange{frames.start / F, frames.end / F};
            if (request.requestedColumns.start < 0)
                request.requestedColumns.clampToZero();
            request.invalidate(2);
        }
    } else if (request.servedColumns.end >= request.fileColumns.end && a >= visible.start) {
        // The end of the file is already served, so the view stops and the position runs on
        // towards the right edge.
        request.followState = 0;
    } else {
        const int m = s + half;
        const int lastColumn = request.lastFollowFrame / F;
        bool centre = false;
        // The second test catches a position that jumped over the middle column between two calls,
        // as happens when updates are sparse.
        if (c == m || (c >= m && lastColumn <= m)) {
            request.followState = 1;
            centre = true;
        } else if (request.followState != 0 || c < s || c >= e) {
            centre = true;
        } else if (c > m) {
            // Catch up faster the farther the position lies past the middle.
            const int advance = c - lastColumn;
            // With half = 50, a position 25 columns past the middle that advanced 2 gives 2 * (1.5
            // + 1.1), rounded to 5. When rounding leaves the step no larger than the advance, one
            // column is added, so the view still gains on a position moving forward.
            const int step = FreqViewModelInput::roundToInt(advance * ((c - m) * 3.0 / half + 1.1));
            request.requestedColumns.offset(step + (advance >= step ? 1 : 0));
            // The view has caught up or overshot, so it is set exactly on the centre and locked
            // there.
            if (c <= request.requestedColumns.start + half) {
                request.followState = 1;
                request.requestedColumns = FrameRange{c - half, c - half + n};
            }
        }
        if (centre) {
            request.requestedColumns = FrameRange{c - half, c - half + n};
            // The part of a column by which the position lies past the start of column c: frame
            // 2350 at 100 per column is column 23 and 0.5.
            request.subColumnOffset = static_cast<float>(double(a) / F - c);
            // Near the start of the file there are not enough columns to the left to centre, so
            // the view rests at column 0 until the position reaches the middle.
            if (c - half < 0)
                request.requestedColumns = FrameRange{0, n};
            else
                request.followState = 1;
        }

        const FrameRange& sel = request.selection;
        // Inside a selection longer than the view, scrolling stops at the selection's edges. The
        // start edge applies only when the view is moving back past it, which is why the served
        // start is compared too.
        if (a >= sel.start && a < sel.end && sel.length() > visible.length()) {
            const int32_t s0 = sel.start / F;
            const int32_t s1 = sel.end / F;
            if (request.requestedColumns.start < s0 && request.requestedColumns.start < request.servedColumns.start) {
                request.requestedColumns.moveStartTo(s0);
                request.followState = 0;
            } else if (request.requestedColumns.end > s1) {
                request.requestedColumns.moveEndTo(s1);
                request.followState = 0;
            }
        }

        // A file shorter than the view cannot fill it, so neither file limit is applied then.
        if (request.fileColumns.length() >= n) {
            if (request.requestedColumns.end > request.fileColumns.end) {
                request.requestedColumns.moveEndTo(request.fileColumns.end);
                request.followState = 0;
            } else if (request.requestedColumns.start < 0) {
                request.requestedColumns.moveStartTo(0);
                request.followState = 0;
            }
        }
    }

    // Stored only now because the crossing test and the catch-up step above need the frame of the
    // previous call.
    request.lastFollowFrame = a;
    if (request.requestedColumns != request.servedColumns) {
        request.invalidate(2);
        request.setTimeRangeFromFrames(
            FrameRange{static_cast<int32_t>(int64_t(F) * request.requestedColumns.start),
                       static_cast<int32_t>(int64_t(F) * request.requestedColumns.end)});
        // Runs after the time range is written, because it copies timeStart and timeEnd from the
        // request.
        onTimeRangeSet(request);
    }
}

bool AnalyzerDisplayMode::isBitSet(const Options::WindowLayout& layout, int bit)
{
    return layout.windowVisibility.isSet(bit);
}

void AnalyzerDisplayMode::flipBit(Options::WindowLayout& layout, int bit)
{
    layout.windowVisibility.set(bit, !layout.windowVisibility.isSet(bit));
}

bool AnalyzerDisplayMode::primaryPanelA(const Options::WindowLayout& layout) const
{
    return isBitSet(layout, primaryPanelABit);
}

bool AnalyzerDisplayMode::primaryPanelB(const Options::WindowLayout& layout) const
{
    return isBitSet(layout, primaryPanelBBit);
}

bool AnalyzerDisplayMode::secondaryPanelA(const Options::WindowLayout& layout) const
{
    return isBitSet(layout, secondaryPanelABit);
}

bool AnalyzerDisplayMode::secondaryPanelB(const Options::WindowLayout& layout) const
{
    return isBitSet(layout, secondaryPanelBBit);
}

void AnalyzerDisplayMode::togglePrimaryPanelA(Options::WindowLayout& layout) const
{
    flipBit(layout, primaryPanelABit);
}

void AnalyzerDisplayMode::togglePrimaryPanelB(Options::WindowLayout& layout) const
{
    flipBit(layout, primaryPanelBBit);
}

void AnalyzerDisplayMode::toggleSecondaryPanelA(Options::WindowLayout& layout) const
{
    flipBit(layout, secondaryPanelABit);
}

void AnalyzerDisplayMode::toggleSecondaryPanelB(Options::WindowLayout& layout) const
{
    flipBit(layout, secondaryPanelBBit);
}

bool AnalyzerDisplayMode::retraceSpectrum(SpectrumTrace&) const
{
    return false;
}

bool AnalyzerDisplayMode::cursorIsNotTime() const
{
    return false;
}

bool AnalyzerDisplayMode::findPeakNear(FreqViewSpectrumData& data, const FFTPointsBase* analyzer,
                                       const LinLogConverter* axis, int& pixel, double& frequency, float& value,
                                       bool climb)
{
    // Tests for a result before the slot is fetched. Each early return leaves pixel, frequency and
    // value as the caller passed them.
    if (!analyzer || !data.getWindowAnalyzer().hasResult())
        return false;
    const SpectrumResult& slot = data.currentSlot();
    // The finder receives a bare pointer without a length, so a slot with fewer values than the
    // analyzer has bins must be refused here.
    if (slot.values.empty() || int(slot.values.size()) < analyzer->binCount)
        return false;
    const SpectrumPeakFinder finder(*analyzer, slot.values.data(), axis);
    return finder.findPeakNear(data.getBinMap(), pixel, frequency, value, climb);
}

double AnalyzerDisplayMode::findSpectrumPeak(FreqViewSpectrumData& data, const FFTPointsBase* analyzer,
                                             const LinLogConverter* axis, int& pixel, double frequency) const
{
    float value = 0.0f;
    // The result can be ignored because frequency is a local copy: if nothing could be searched,
    // the caller gets back the value it passed in.
    findPeakNear(data, analyzer, axis, pixel, frequency, value, true);
    return frequency;
}

bool AnalyzerDisplayMode::trackCursor(CursorRequest&) const
{
    return false;
}

bool AnalyzerDisplayMode::continueTrace(CursorRequest&) const
{
    return false;
}

double AnalyzerDisplayMode::peakNear(FreqViewSpectrumData*, int, int, double) const
{
    // Zero is below 1, which callers read as no peak.
    return 0.0;
}

bool AnalyzerDisplayMode::isNotSpectrumOnly() const
{
    // Derived from the virtual query, so a subclass overrides isSpectrumOnly alone and the two
    // cannot disagree.
    return !isSpectrumOnly();
}

bool AnalyzerDisplayMode::isSpectrumOnly() const
{
    return false;
}

bool AnalyzerDisplayMode::hasTimeAxis() const
{
    return true;
}

bool AnalyzerDisplayMode::keepsFrequencyViewScale() const
{
    return false;
}

bool AnalyzerDisplayMode::keepsIntensityScale() const
{
    return false;
}

bool AnalyzerDisplayMode::layoutSplitsPanes() const
{
    return false;
}

bool AnalyzerDisplayMode::viewShowsTimeRuler() const
{
    return false;
}

bool AnalyzerDisplayMode::layoutShowsSpectrogram() const
{
    return false;
}

bool AnalyzerDisplayMode::showsTemporalSliders(bool) const
{
    return true;
}
