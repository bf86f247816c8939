/*
 * Turns cursor, selection, recording and display changes into new ranges and lowered update levels
 * on the ruler's own range, the view-wide range and the frequency-view input. Requested columns
 * become frames through columnFrames, and sums are taken in 64 bits and saturated when stored.
 * commitRange records what was drawn, and getChangedSelection compares against that record. The
 * input and the view-wide range are used without a null check, so both must be set.
 */
#include "engine/TimeRulerModel.h"

#include "analysis/AnalyzerDisplayMode.h"
#include "engine/ColumnFrames.h"

#include <algorithm>
#include <limits>

using ColumnFrames::columnFrames;
using ColumnFrames::saturate;

TimeRulerModel::TimeRulerModel(FreqViewModelInput* frequencyInput, ViewRange* wideRange)
    : input(frequencyInput), viewRange(wideRange),
      freqViewMarker(std::make_unique<TimeRulerMarkers::FreqViewMarker>(frequencyInput))
{
    input->setVisibleFrameRange(FrameRange{0, 10000});
}

void TimeRulerModel::setSampleRate(double rate)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative rates.
    if (!(rate > 0.0))
        return;
    secondsPerFrame = 1.0 / rate;
    input->secondsPerFrame = secondsPerFrame;
}

int TimeRulerModel::fixedDisplayFrames() const
{
    if (fixedDisplaySeconds <= 0 || !(secondsPerFrame > 0.0))
        return 0;
    return std::max(0, FreqViewModelInput::roundToInt(fixedDisplaySeconds / secondsPerFrame));
}

void TimeRulerModel::setVisibleRange(const FrameRange& frames)
{
    FrameRange next = frames;
    if (const int fixed = fixedDisplayFrames())
        next = FrameRange{0, fixed};
    else if (next.start < 0)
        next = FrameRange{0, saturate(int64_t(frames.end) - frames.start)};
    range.setFrameRange(next);
}

bool TimeRulerModel::fitVisibleRange()
{
    const FrameRange before = range.getFrameRange();
    if (const int fixed = fixedDisplayFrames()) {
        range.setFrameRange(FrameRange{0, fixed});
    } else {
        const FrameRange R = columnFrames(input->requestedColumns, input->framesPerColumn);
        const int64_t w = int64_t(before.end) - before.start;
        // A request at least as wide as the range replaces it. A narrower one only pushes the
        // range, which keeps its width: with 500..1500, a request for 300..600 gives 300..1300,
        // and one for 1400..1700 gives 700..1700. A request lying inside changes nothing.
        if (int64_t(R.end) - R.start >= w)
            range.setFrameRange(R);
        else if (R.start < before.start)
            range.setFrameRange(FrameRange{R.start, saturate(R.start + w)});
        else if (R.end > before.end) {
            const int64_t start = int64_t(R.end) - w;
            range.setFrameRange(start < 0 ? FrameRange{0, saturate(w)} : FrameRange{saturate(start), R.end});
        }
    }
    // An unchanged range still answers true while its level is below LevelColumns, since that work
    // is still pending.
    return range.getFrameRange() != before || range.getLevel() < ViewRange::LevelColumns;
}

void TimeRulerModel::setCursor(int frame)
{
    // Setting the same frame again must not lower the levels, or each call would cause another
    // redraw.
    if (frame == cursor)
        return;
    cursor = frame;
    range.invalidate(ViewRange::LevelCursor);
    input->invalidate(4);
    viewRange->invalidate(ViewRange::LevelCursor);
}

void TimeRulerModel::setSelection(const FrameRange& newSelection, int scrollMode, int offset)
{
    if (newSelection == selection)
        return;
    selection = newSelection;
    input->selection = newSelection;
    input->invalidate(3);
    viewRange->invalidate(ViewRange::LevelRange);
    range.invalidate(ViewRange::LevelRange);
    if (scrollMode == 0 || scrollMode < -2 || scrollMode > 2)
        return;
    // The scroll keeps the width W of the requested range and moves only its start.
    const FrameRange visible = columnFrames(input->requestedColumns, input->framesPerColumn);
    const int64_t W = int64_t(visible.end) - visible.start;
    int64_t start = 0;
    switch (scrollMode) {
    case 1:
        // The selection's end lands offset frames before the right edge: end 1500, offset 100 and
        // W 1000 give 600..1600.
        start = int64_t(selection.end) + offset - W;
        break;
    case 2:
        // Scrolls only to the left: with 1000..2000 visible, end 600 and offset 100, the start
        // becomes 500; a selection further right leaves it at 1000.
        start = std::min<int64_t>(visible.end, W + selection.end - offset) - W;
        break;
    case -1:
        // The selection's start lands offset frames before the right edge, but the view never
        // starts below 0.
        start = std::max<int64_t>(0, int64_t(offset) + selection.start - W);
        break;
    default: // -2
        // The selection's start lands offset frames after the left edge, again not below 0.
        start = std::max<int64_t>(0, int64_t(selection.start) - offset);
        break;
    }
    input->setVisibleFrameRange(FrameRange{saturate(start), saturate(start + W)});
}

void TimeRulerModel::setDisplayMode(int mode)
{
    if (!input->setDisplayMode(mode, cursor))
        return;
    viewRange->invalidate(ViewRange::LevelAll);
    range.invalidate(ViewRange::LevelColumns);
    viewRange->setSpectrogramDisplay(input->displayMode && input->displayMode->hasSpectrogram());
}

void TimeRulerModel::growDuringRecording(int length, bool follow)
{
    recordingRange = nullptr;
    input->setFileLength(length);
    // One past the last frame, so the new length must be set first.
    const int c = saturate(int64_t(input->lastFrame()) + 1);
    if (follow)
        input->followCursor(c);

    const int64_t e = range.getFrameRange().end;
    const int64_t fpc = input->framesPerColumn;
    const int64_t f = int64_t(input->requestedColumns.end) * fpc;
    // Grows in large steps so that the range need not change at every tick. With e = 10000, 10
    // frames per column and 800 columns, the end becomes 18000; from e = 100000 the factor 1.2
    // wins and gives 120000.
    if (c >= e || e < f) {
        if (const int fixed = fixedDisplayFrames()) {
            range.setFrameRange(FrameRange{0, fixed});
        } else {
            const int64_t grown = FreqViewModelInput::roundToInt(1.2 * double(e));
            const int64_t end = std::max({f, e + fpc * input->columnCount, grown});
            range.setFrameRange(FrameRange{0, saturate(end)});
        }
    }
    if (follow && c != cursor)
        setCursor(c);
    viewRange->invalidate(ViewRange::LevelRange);
    range.invalidate(ViewRange::LevelRange);
}

void TimeRulerModel::attachRecordingRange(const FreqViewModelInput::RecordingSource* source)
{
    recordingRange = source;
    const int c = input->previewRecordingLength(source);
    range.attachRecordingRange();
    viewRange->attachRecordingRange();
    if (c != cursor)
        setCursor(c);
    viewRange->invalidate(ViewRange::LevelRange);
    range.invalidate(ViewRange::LevelRange);
}

void TimeRulerModel::freezeFrequencyView()
{
    input->freezeRange();
}

void TimeRulerModel::synchronizeFrequencyView()
{
    input->synchronizeReticule();
}

bool TimeRulerModel::showSelectionInFrequencyView()
{
    if (!selection.isEmpty()) {
        input->updateTimeRange(selection);
        input->freezeRange();
    }
    // Also true for an empty selection when earlier changes are still pending.
    return input->updateLevel < 7;
}

void TimeRulerModel::commitRange(const FrameRange& frames, int displayWidth, bool rememberSelection)
{
    range.setRangeAndWidth(frames, displayWidth);
    drawnCursor = cursor;
    // When the selection is not remembered, its difference from the drawn one stays available to
    // getChangedSelection.
    if (rememberSelection)
        drawnSelection = selection;
}

TimeRulerModel::ChangedSelection TimeRulerModel::getChangedSelection() const
{
    ChangedSelection changed;
    // Drawn 100..200 and now 150..250 leaves 100..150 and 200..250 to redraw; the shared part is
    // skipped.
    if (drawnSelection != selection)
        FrameRange::symmetricDifference(drawnSelection, selection, changed.first, changed.second);
    return changed;
}
