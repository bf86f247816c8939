/*
 * Holds what a frequency view asks to see and converts between seconds, frames, columns and
 * pixels. Setters change the request and lower updateLevel through invalidate, and scrolling and
 * zooming write requestedColumns. commitLayout then copies these to servedColumns and rebuilds
 * pixelMapping, so pixel conversions follow a scroll only after that call. markServed clears the
 * pending flags once the request has been dealt with. Decisions that depend on the view mode or on
 * cursor following are handed to the shared displayMode and reticuleState objects.
 */
#include "analysis/FreqViewModelInput.h"

#include "analysis/AnalyzerDisplayMode.h"
#include "analysis/AnalyzerDisplayModes.h"
#include "analysis/ReticuleSyncStates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
// Frame positions are computed in 64 bits, since a column index times framesPerColumn can exceed
// int32, and are pinned to the int32 range here instead of wrapping.
int32_t saturateToFrame(int64_t value)
{
    return static_cast<int32_t>(std::max<int64_t>(std::numeric_limits<int32_t>::min(),
                                                  std::min<int64_t>(std::numeric_limits<int32_t>::max(), value)));
}
} // namespace

FreqViewModelInput::ReticuleSyncState::~ReticuleSyncState() = default;
FreqViewModelInput::RecordingSource::~RecordingSource() = default;

FreqViewModelInput::FreqViewModelInput() : reticuleState(&ReticuleSyncStates::SynchronizeReticule::instance()) {}

int FreqViewModelInput::roundToInt(double value)
{
    // Infinities go to the matching end of the range; NaN fails both comparisons and gives 0.
    if (!std::isfinite(value))
        return value > 0 ? std::numeric_limits<int32_t>::max() : (value < 0 ? std::numeric_limits<int32_t>::min() : 0);
    // lrint rounds halves to the even number by default, so the nudge sends them upward: 2.5 gives
    // 3 instead of 2, and -2.5 gives -2. The range checks come before lrint because the result
    // must fit an int.
    const double shifted = value + 1e-11;
    if (shifted >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (shifted <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int>(std::lrint(shifted));
}

int FreqViewModelInput::framesOf(double seconds) const
{
    // The negated test also catches NaN, so a view without a valid frame duration yields 0 instead
    // of dividing by it.
    if (!(secondsPerFrame > 0.0))
        return 0;
    return roundToInt(seconds / secondsPerFrame);
}

void FreqViewModelInput::invalidate(int level)
{
    // A lower level is the stronger demand, and the minimum keeps the strongest one until
    // markServed. A cursor move (5) after a window change (0) leaves 0 pending.
    updateLevel = std::min(updateLevel, level);
}

void FreqViewModelInput::markServed()
{
    updateLevel = 7;
    fullRecompute = false;
    parametersChanged = false;
}

void FreqViewModelInput::reset()
{
    fileLength = 0;
    fileColumns = FrameRange{0, 0};
    invalidate(0);
    fullRecompute = true;
}

void FreqViewModelInput::mergeFrom(const FreqViewModelInput& source)
{
    if (&source == this)
        return;
    // The assignment below replaces everything, so what must survive is saved first: this object's
    // own pixel mapping and its demands not yet served. With level 1 pending here and 5 in the
    // source, 1 remains.
    const RangeMapping keptMapping = pixelMapping;
    const bool keptParameters = parametersChanged;
    const bool keptFull = fullRecompute;
    const int32_t keptLevel = updateLevel;
    *this = source;
    pixelMapping = keptMapping;
    parametersChanged = parametersChanged || keptParameters;
    fullRecompute = fullRecompute || keptFull;
    updateLevel = std::min(keptLevel, source.updateLevel);
}

int FreqViewModelInput::totalColumns() const
{
    const int64_t L = fileLength;
    const int64_t W = windowLength;
    const int64_t F = framesPerColumn;
    if (F <= 0)
        return 0;
    // When columns are closer together than a window, the count follows the overlapping windows.
    // With L = 100000, W = 2048 and F = 512 this is 99488 / 512 = 194. With W = 512 and F = 1024
    // the line below gives 100256 / 1024 = 97.
    if (F < W)
        return saturateToFrame(std::max<int64_t>(0, L + F + W / 2 - W) / F);
    return saturateToFrame(std::max<int64_t>(0, L + W / 2) / F);
}

FrameRange FreqViewModelInput::clampColumns(FrameRange columns) const
{
    const int64_t count = int64_t(columns.end) - columns.start;
    // The range is shifted, not cut, so the number of columns stays: {-20, 480} becomes {0, 500}.
    // Only the start is limited; the end may lie beyond the file.
    if (columns.start < 0)
        return FrameRange{0, saturateToFrame(count)};
    if (framesPerColumn > 0 && int64_t(fileLength) < int64_t(columns.start) * framesPerColumn) {
        const int32_t s = fileLength / framesPerColumn;
        return FrameRange{s, saturateToFrame(s + count)};
    }
    return columns;
}

void FreqViewModelInput::setTimeRangeFromFrames(FrameRange frames)
{
    timeStart = frames.start * secondsPerFrame;
    timeEnd = frames.end * secondsPerFrame;
    // A reversed range is turned round, so timeStart is not above timeEnd afterwards.
    if (timeStart > timeEnd)
        std::swap(timeStart, timeEnd);
}

int FreqViewModelInput::visibleServedFrames() const
{
    return saturateToFrame(int64_t(servedColumns.end - servedColumns.start) * framesPerColumn);
}

void FreqViewModelInput::setWindow(int framesPerUpdate, int bins)
{
    // A window of no frames would make the spectrum layout's column zero
    // frames wide.
    windowLength = std::max(1, std::min(framesPerUpdate, 2 * std::max(0, bins)));
    binCount = std::max(0, bins);
    parametersChanged = true;
    invalidate(0);
}

void FreqViewModelInput::setIntensityRange(double top, double range)
{
    if (top == intensityTop && range == intensityRange)
        return;
    intensityTop = top;
    intensityRange = range;
    parametersChanged = true;
    invalidate(1);
}

void FreqViewModelInput::setAveragingTime(float seconds)
{
    averagingTime = seconds;
    displayMode->computeAveragingColumns(*this);
}

void FreqViewModelInput::setPageScrolling(bool pages)
{
    pageScrollingOff = !pages;
    // This is how many analysis windows the view spans; below 12 the view scrolls continuously
    // even with paging on. At 800 pixels and a window of 2048, 512 frames per column give 200
    // windows, while 16 give 6. setFramesPerColumn applies the same rule.
    const int64_t windows = int64_t(framesPerColumn) * width / std::max(1, windowLength);
    continuousScroll = windows < 12 || !pages;
}

void FreqViewModelInput::setWidth(int pixels)
{
    pixels = std::max(0, pixels);
    if (pixels == width)
        return;
    width = pixels;
    parametersChanged = true;
    invalidate(1);
    displayMode->onWidthChanged(*this);
}

void FreqViewModelInput::setFileLength(int frames)
{
    if (frames == fileLength)
        return;
    fileLength = frames;
    // totalColumns reads fileLength, so the length has to be stored first.
    fileColumns = FrameRange{0, totalColumns()};
    invalidate(2);
}

bool FreqViewModelInput::setDisplayMode(int mode, int frame)
{
    const AnalyzerDisplayMode& next = AnalyzerDisplayModes::getDisplayMode(mode);
    // Modes are shared single objects, so comparing addresses tells whether the mode changes.
    // Choosing the current mode again only re-enters it and, given a width and a time range, lays
    // the columns out afresh.
    if (&next == displayMode) {
        next.onModeEntered(*this, frame);
        if (width > 0 && timeStart < timeEnd)
            next.layoutColumns(*this, timeStart);
        return false;
    }
    const AnalyzerDisplayMode& old = *displayMode;
    displayMode = &next;
    invalidate(1);
    fullRecompute = true;
    const bool placed = reticuleState->isFramePlaced(*this, frame);
    next.switchFrom(*this, old, placed, frame);
    // The new columns count as served at once, so a later scroll raises level 2 only if it leaves
    // them. The pixel mapping still waits for commitLayout.
    servedColumns = requestedColumns;
    return true;
}

void FreqViewModelInput::setReticuleSync(int sync)
{
    // Values other than 0 and 1 leave the current state in place.
    if (sync == 0)
        synchronizeReticule();
    else if (sync == 1)
        freezeRange();
}

void FreqViewModelInput::synchronizeReticule()
{
    reticuleState = &ReticuleSyncStates::SynchronizeReticule::instance();
}

void FreqViewModelInput::freezeRange()
{
    reticuleState = &ReticuleSyncStates::FreqViewRangeFrozen::instance();
}

int FreqViewModelInput::pixelToFrame(int pixel) const
{
    // Negative pixels mean no position and give -1; other results are held within the file, 0 to
    // fileLength.
    if (pixel < 0)
        return -1;
    const double frame = (pixel - pixelMapping.targetCentre) * pixelMapping.inverseScale + pixelMapping.sourceCentre;
    return std::max(0, std::min(fileLength, roundToInt(frame)));
}

int FreqViewModelInput::frameToPixel(int frame) const
{
    if (frame < 0)
        return -1;
    const double pixel = (frame - pixelMapping.sourceCentre) * pixelMapping.scale + pixelMapping.targetCentre;
    // The limits -1 and width lie just outside the visible pixels, so a frame out of view still
    // tells on which side it is.
    return std::max(-1, std::min(width, roundToInt(pixel)));
}

void FreqViewModelInput::setCursorPixel(int pixel)
{
    cursorPixel = pixel;
    cursorFrame = pixelToFrame(pixel);
    invalidate(5);
}

void FreqViewModelInput::setCursorFrame(int frame)
{
    cursorFrame = frame;
    cursorPixel = frameToPixel(frame);
    invalidate(5);
}

int FreqViewModelInput::roundToColumn(int frame) const
{
    if (framesPerColumn <= 0)
        return frame;
    // Snaps to the nearest column boundary: with 512 frames per column, frame 1000 is 1.95
    // columns, rounds to 2 and gives 1024.
    return saturateToFrame(int64_t(framesPerColumn) * roundToInt(double(frame) / framesPerColumn));
}

int FreqViewModelInput::lastFrame() const
{
    // These are the same sums that totalColumns divides by framesPerColumn, so the two methods
    // must be changed together.
    if (framesPerColumn >= windowLength)
        return saturateToFrame(int64_t(fileLength) + windowLength / 2);
    return saturateToFrame(std::max<int64_t>(0, int64_t(framesPerColumn) + windowLength / 2 + fileLength - windowLength));
}

std::pair<int, int> FreqViewModelInput::cursorColumnOffset(int frame)
{
    const int F = std::max(1, framesPerColumn);
    // An odd width takes the column containing the frame, an even width the nearest column
    // boundary. With F = 512, frame 1000 gives column 1 or 2 respectively.
    const int column = (width % 2 != 0) ? frame / F : roundToInt(double(frame) / F);
    const int offset = column - requestedColumns.start;
    const int half = width / 2;
    // Asking for the offset also changes state: a cursor away from the middle restarts following
    // from this frame.
    if (offset != half) {
        followState = 0;
        lastFollowFrame = frame;
    }
    return {offset, half};
}

void FreqViewModelInput::scrollToFrames(FrameRange frames)
{
    setTimeRangeFromFrames(frames);
    displayMode->onTimeRangeSet(*this);
    if (framesPerColumn <= 0)
        return;
    const FrameRange columns{frames.start / framesPerColumn, frames.end / framesPerColumn};
    // Nothing is requested when the unclamped columns are already both served and requested; the
    // time range above has been updated all the same.
    if (columns == servedColumns && columns == requestedColumns)
        return;
    requestedColumns = clampColumns(columns);
    if (requestedColumns != servedColumns)
        invalidate(2);
}

bool FreqViewModelInput::setColumnRange(FrameRange columns)
{
    requestedColumns = clampColumns(columns);
    const bool differs = requestedColumns != servedColumns;
    if (differs)
        invalidate(2);
    return differs;
}

void FreqViewModelInput::setFrameRangeAndColumns(FrameRange frames)
{
    setTimeRangeFromFrames(frames);
    displayMode->onTimeRangeSet(*this);
    if (framesPerColumn > 0)
        requestedColumns = FrameRange{frames.start / framesPerColumn, frames.end / framesPerColumn};
    // Unlike scrollToFrames, this limits only a negative start, and it requests an update even if
    // the columns are unchanged.
    if (requestedColumns.start < 0)
        requestedColumns.clampToZero();
    invalidate(2);
}

void FreqViewModelInput::updateTimeRange(FrameRange frames)
{
    if (width == 0 || frames.isEmpty())
        return;
    setTimeRangeFromFrames(frames);
    displayMode->onTimeRangeSet(*this);
    displayMode->layoutColumns(*this, timeStart);
}

void FreqViewModelInput::setRequestedTimeRange(FrameRange frames)
{
    setTimeRangeFromFrames(frames);
    displayMode->onTimeRangeSet(*this);
    requestedTimeStart = timeStart;
    requestedTimeEnd = timeEnd;
}

int FreqViewModelInput::setVisibleFrameRange(FrameRange frames)
{
    setTimeRangeFromFrames(frames);
    displayMode->onTimeRangeSet(*this);
    int span = 0;
    int n = framesPerColumn;
    // The display mode returns through span and n the frames to show and the frames per column. n
    // is then raised to at least 1, because it is a divisor below.
    displayMode->layoutForFrames(*this, frames.end - frames.start, span, n);
    n = std::max(1, n);
    // The zoom must be set before scrollToFrames, which divides by framesPerColumn to find the
    // columns.
    if (n != framesPerColumn)
        setFramesPerColumn(n);
    // The start is moved to a column boundary: with n = 512, frame 1000 becomes 1024. The returned
    // frame comes from the clamped columns and can therefore differ from this start.
    const int c = roundToInt(double(frames.start) / n);
    const int32_t start = saturateToFrame(int64_t(n) * c);
    scrollToFrames(FrameRange{start, saturateToFrame(int64_t(start) + span)});
    return saturateToFrame(int64_t(framesPerColumn) * requestedColumns.start);
}

void FreqViewModelInput::setFramesPerColumn(int frames)
{
    frames = std::max(1, frames);
    if (frames == framesPerColumn)
        return;
    framesPerColumn = frames;
    // The column count depends on the new framesPerColumn, so it is recomputed after the
    // assignment.
    fileColumns.end = totalColumns();
    invalidate(0);
    parametersChanged = true;
    const int64_t windows = int64_t(frames) * width / std::max(1, windowLength);
    continuousScroll = windows < 12 || pageScrollingOff;
    displayMode->computeAveragingColumns(*this);
}

void FreqViewModelInput::resetColumns()
{
    displayMode->onModeEntered(*this, cursorFrame);
    requestedColumns = clampColumns(FrameRange{0, columnCount});
    if (requestedColumns != servedColumns)
        invalidate(2);
}

FrameRange FreqViewModelInput::commitLayout()
{
    servedColumns = requestedColumns;
    servedFramesPerColumn = framesPerColumn;
    // Committing a layout drops the source set by previewRecordingLength.
    recordingSource = nullptr;
    // The mapping ties the centre of the served frames to the centre of the view. For 500 columns
    // of 512 frames from column 100 at 800 pixels, the width is 256000 frames, the centre 179200
    // and inverseScale 320, so pixel 0 maps to (0 - 400) * 320 + 179200 = 51200, the first frame
    // of column 100.
    const double sourceWidth = double(framesPerColumn) * (servedColumns.end - servedColumns.start);
    pixelMapping.sourceWidth = sourceWidth;
    pixelMapping.sourceCentre = double(framesPerColumn) * servedColumns.start + 0.5 * sourceWidth;
    pixelMapping.targetCentre = width * 0.5;
    // An empty view or column range has no scale; the last good one stays.
    if (width > 0 && sourceWidth > 0.0) {
        pixelMapping.scale = width / sourceWidth;
        pixelMapping.inverseScale = sourceWidth / width;
    }
    return FrameRange{saturateToFrame(int64_t(framesPerColumn) * servedColumns.start),
                      saturateToFrame(int64_t(framesPerColumn) * servedColumns.end)};
}

void FreqViewModelInput::pageAround(int frame, FrameRange& page, FrameRange& nextPage) const
{
    // Pages are laid end to end from frame 0, each as long as the served view. With 500 columns of
    // 512 frames P is 256000, so frame 300000 has k = 1, page [256000, 512000) and next page
    // [512000, 768000). floor puts negative frames on page -1, where integer division would give
    // 0.
    const int64_t P = int64_t(std::max(1, servedColumns.end - servedColumns.start)) * std::max(1, framesPerColumn);
    const int64_t k = static_cast<int64_t>(std::floor(double(frame) / double(P)));
    page = FrameRange{saturateToFrame(k * P), saturateToFrame((k + 1) * P)};
    nextPage = FrameRange{saturateToFrame((k + 1) * P), saturateToFrame((k + 2) * P)};
}

void FreqViewModelInput::scrollByFraction(double fraction)
{
    // One step is a tenth of the served columns and at least 1: for 500 columns, a fraction of -1
    // moves back 50. The cast truncates, so a product below 1 moves nothing.
    const int step = std::max(1, roundToInt(0.1 * (servedColumns.end - servedColumns.start)));
    FrameRange moved = servedColumns;
    moved.offset(static_cast<int32_t>(step * fraction));
    requestedColumns = clampColumns(moved);
    if (requestedColumns != servedColumns)
        invalidate(2);
    // The scroll is committed at once, so the next call starts from the moved columns and pixel
    // conversions match them.
    commitLayout();
}

void FreqViewModelInput::zoomInAround(int frame)
{
    int span = 0;
    int n = framesPerColumn;
    // This call only finds the span the mode would use for half the visible frames.
    // setVisibleFrameRange lays that span out again around the frame and applies it.
    displayMode->layoutForFrames(*this, roundToInt(visibleServedFrames() * 0.5), span, n);
    setVisibleFrameRange(FrameRange{frame - span / 2, frame + span / 2});
}

void FreqViewModelInput::zoomOutAround(int frame)
{
    const int visible = visibleServedFrames();
    // Once the view is longer than the file, zooming out further does nothing.
    if (fileLength < visible)
        return;
    int span = 0;
    int n = framesPerColumn;
    displayMode->layoutForFrames(*this, saturateToFrame(2 * int64_t(visible)), span, n);
    setVisibleFrameRange(FrameRange{frame - span / 2, frame + span / 2});
}

void FreqViewModelInput::recentreAround(int frame)
{
    int span = 0;
    int n = framesPerColumn;
    displayMode->layoutForFrames(*this, visibleServedFrames(), span, n);
    setVisibleFrameRange(FrameRange{frame - span / 2, frame + span / 2});
}

void FreqViewModelInput::zoomToFramesAround(int frame, int frames)
{
    int span = 0;
    int n = framesPerColumn;
    // frames counts one side of the centre, hence the doubling.
    displayMode->layoutForFrames(*this, saturateToFrame(2 * int64_t(frames)), span, n);
    if (n != framesPerColumn)
        setFramesPerColumn(n);
    const int32_t start =
        saturateToFrame(int64_t(framesPerColumn) * roundToInt((frame - span / 2.0) / framesPerColumn));
    scrollToFrames(FrameRange{start, saturateToFrame(int64_t(start) + span)});
}

int FreqViewModelInput::previewRecordingLength(const RecordingSource* source)
{
    recordingSource = source;
    const int32_t newLength = source ? source->recordingLengthFrames() : fileLength;
    // The file's length and columns are replaced for a moment, so that lastFrame and followCursor
    // work with the growing recording.
    const FrameRange keptColumns = fileColumns;
    const int32_t keptLength = fileLength;
    setFileLength(newLength);
    const int end = saturateToFrame(int64_t(lastFrame()) + 1);
    lastFollowFrame = end;
    reticuleState->followCursor(*this, end);
    // The recording's columns must be copied before fileColumns is restored. The demand raised by
    // a changed length stays pending, as do any columns followCursor requested.
    recordingColumns = fileColumns;
    fileColumns = keptColumns;
    fileLength = keptLength;
    invalidate(3);
    return end;
}

void FreqViewModelInput::followCursor(int frame)
{
    reticuleState->followCursor(*this, frame);
}

void FreqViewModelInput::followPlayback(int frame)
{
    reticuleState->followPlayback(*this, frame);
}
