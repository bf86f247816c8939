/*
 * Turns a view range into absolute pixel columns, counted from frame 0, and keeps one peak record
 * per column in a ring buffer. update works out scale, target columns and mapping, and notes in
 * pending or allPending what has to be read. updateVisiblePeaks settles those notes later, reading
 * peaks column by column above the threshold and plain samples below it. Notes from several
 * updates add up until a read has settled them, so update may run more often than drawing.
 */
#include "engine/WaveViewModelOutput.h"

#include "audio/PeakData.h"
#include "engine/ViewRange.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
ColumnPeak clearedPeak()
{
    ColumnPeak peak;
    peak.startFrame = -1;
    peak.endFrame = -1;
    return peak;
}

// Truncation toward zero, saturated at the int range.
int32_t truncateToInt(double value)
{
    // The comparisons are negated so that NaN takes this branch and gives the int minimum; casting
    // NaN or an out-of-range double to int32_t is undefined.
    if (!(value > -2147483648.0))
        return std::numeric_limits<int32_t>::min();
    if (!(value < 2147483647.0))
        return std::numeric_limits<int32_t>::max();
    return int32_t(value);
}
} // namespace

WaveViewModelOutput::WaveViewModelOutput(PeakData* peaks) : peakData(peaks)
{
    // The invalid ranges are real ranges here, never "the whole target".
    rebuildAll = false;
}

int WaveViewModelOutput::getPeakDataLength() const
{
    return peakData ? std::max(0, int(peakData->getFrames())) : 0;
}

void WaveViewModelOutput::markAllInvalid()
{
    RangeModel::invalidateAll();
    pending.clear();
    allPending = true;
}

void WaveViewModelOutput::addPending(const FrameRange& pixels)
{
    if (pixels.isEmpty())
        return;
    // Appended, not replaced: ranges of earlier updates may still be waiting for a draw.
    pending.push_back(pixels);
    FrameRange::normalizeList(pending);
}

void WaveViewModelOutput::setPixelCount(int pixels)
{
    if (pixels == pixelCount)
        return;
    pixelCount = pixels;
    markAllInvalid();
}

void WaveViewModelOutput::setMargins(bool on)
{
    if (on == margins)
        return;
    margins = on;
    markAllInvalid();
}

void WaveViewModelOutput::clearPeaks()
{
    std::fill(peaks.begin(), peaks.end(), clearedPeak());
    samples.clear();
    markAllInvalid();
}

FrameRange WaveViewModelOutput::shownFrames() const
{
    return FrameRange{FreqViewModelInput::roundToInt(target.start * framesPerPixel),
                      FreqViewModelInput::roundToInt(target.end * framesPerPixel)};
}

const ColumnPeak& WaveViewModelOutput::peakAt(int index) const
{
    // Static, because the function returns a reference that must outlive the call for an index
    // outside the ring.
    static const ColumnPeak none = clearedPeak();
    const int64_t size = int64_t(peaks.size());
    if (size == 0 || index < 0 || index >= size)
        return none;
    // Wraps once past the end of the ring: with 100 slots and offset 90, index 15 gives 105 and so
    // slot 5.
    int64_t slot = int64_t(index) + ringOffset;
    if (slot >= size)
        slot -= size;
    return (slot >= 0 && slot < size) ? peaks[size_t(slot)] : none;
}

void WaveViewModelOutput::recomputeMapping()
{
    const int32_t n = target.end - target.start;
    const int a = FreqViewModelInput::roundToInt(target.start * framesPerPixel);
    const int b = FreqViewModelInput::roundToInt(target.end * framesPerPixel);
    // No pixels or no frames: the last good mapping stays.
    if (n <= 0 || b <= a)
        return;
    // With 100 pixels showing frames 3400 to 6800 and no margins, the centres are frame 5100 and
    // pixel 50, and the scale is 100 / 3400. The target centre counts from the view's left edge,
    // not in absolute columns.
    const double span = double(b) - double(a);
    const int u = margins ? ViewRange::leftWaveMargin() : 0;
    mapping.sourceWidth = span;
    mapping.sourceCentre = (double(a) + double(b)) / 2.0;
    mapping.targetCentre = u + n / 2.0;
    mapping.scale = n / span;
    mapping.inverseScale = span / n;
}

void WaveViewModelOutput::update(const ViewRange& v, const FreqViewModelInput::RecordingSource* recording)
{
    spectrogramDisplay = v.isSpectrogramDisplay();

    const size_t width = size_t(std::max(0, v.getPixelWidth()));
    // The ring is sized by the full pixel width, while the scale below uses the display width. A
    // new size drops all records and puts the ring start back at slot 0.
    if (peaks.size() != width) {
        peaks.assign(width, clearedPeak());
        ringSize = int32_t(width);
        ringOffset = 0;
        markAllInvalid();
    }
    if (v.hasMargins() != margins) {
        margins = v.hasMargins();
        markAllInvalid();
    }

    const FrameRange frames = v.getFrameRange();
    const double length = double(frames.end) - double(frames.start);
    const int displayWidth = v.getDisplayWidth();
    // An empty range or a view without pixels has no frames per pixel.
    const double g = (displayWidth > 0 && length > 0.0) ? length / displayWidth : 0.0;
    peakMode = g > peakModeThreshold;
    // Peak columns need a whole number of frames, so the scale is rounded up: 1000 frames on a
    // display width of 30 give 33.3, hence 34, and only 29 full columns are shown.
    const double m = (v.usesWholeFrames() || g > peakModeThreshold) ? std::ceil(g) : g;
    const double previousFramesPerPixel = framesPerPixel;
    framesPerPixel = m;

    const FrameRange previousTarget = target;
    const FrameRange previousAvailable = availableColumns;
    // Start frame 3400 at 34 frames per pixel is column 100. Counting from frame 0 keeps a
    // column's frames the same while the view scrolls.
    const int32_t first = m > 0.0 ? truncateToInt(frames.start / m) : 0;
    const int32_t n = m > 0.0 ? truncateToInt(length / m) : 0;
    if (n <= 0 || first < 0 || int64_t(first) + n > std::numeric_limits<int32_t>::max()) {
        target = FrameRange{};
        validRange = FrameRange{};
        for (FrameRange& range : invalidRanges)
            range = FrameRange{};
        pixelCount = 0;
        pending.clear();
        return;
    }

    const bool reset = v.getLevel() < ViewRange::LevelRange;
    if (reset)
        markAllInvalid();
    // At another scale the same column number covers other frames, so old records are useless. A
    // plain scroll keeps scale and count, and only the invalid ranges are queued.
    const bool all = dirty || reset || (previousTarget.end - previousTarget.start) != n || m != previousFramesPerPixel;
    const int32_t filePixels = truncateToInt(getPeakDataLength() / m);
    // While recording, the available columns follow the recording's length; fileColumns stays with
    // what the peak data holds.
    const int32_t limit = recording ? truncateToInt(std::max(0, recording->recordingLengthFrames()) / m) : filePixels;

    target = FrameRange{first, first + n};
    fileColumns = FrameRange{0, filePixels};
    availableColumns = FrameRange{0, limit};
    pixelCount = n;
    RangeModel::update(previousTarget, previousAvailable, all);
    if (all) {
        pending.clear();
        // Stands for the whole target, so single ranges are dropped and none are added until
        // updateVisiblePeaks resets it.
        allPending = true;
    } else if (!allPending) {
        for (const FrameRange& range : invalidRanges)
            addPending(range);
    }
    recomputeMapping();
}

void WaveViewModelOutput::updateAndCommit(ViewRange& range, const FreqViewModelInput::RecordingSource* recording)
{
    update(range, recording);
    // Writes back the range the columns really cover: 29 columns of 34 frames from 0 end at frame
    // 986, not at 1000.
    range.setRangeAndWidth(shownFrames(), pixelCount);
}

void WaveViewModelOutput::updateVisiblePeaks()
{
    // Returning here leaves pending and allPending as they are, so the work waits for a later
    // call.
    if (!peakData || target.isEmpty() || peaks.empty())
        return;
    if (peakData->getFrames() <= 0) {
        // A file whose audio was all deleted: the view keeps its range, but
        // no pixel may keep the peaks (or samples) of the audio that went.
        std::fill(peaks.begin(), peaks.end(), clearedPeak());
        samples.clear();
        pending.clear();
        allPending = false;
        return;
    }
    if (!peakMode) {
        // The shown samples are read afresh as a whole, so no pending range matters. Going back to
        // peak mode changes the scale, which sets allPending again.
        peakData->readSamples(shownFrames(), samples);
        pending.clear();
        allPending = false;
        return;
    }
    const int framesPerColumn = truncateToInt(framesPerPixel);
    if (framesPerColumn <= 0)
        return;
    const FrameRange readable = target.intersection(fileColumns);
    if (allPending) {
        // Cleared first, because the fill below covers only columns inside the file and the target
        // may reach past its end.
        std::fill(peaks.begin(), peaks.end(), clearedPeak());
        if (!readable.isEmpty())
            peakData->fillColumnPeaks(framesPerColumn, readable, target.start, peaks, ringOffset);
    } else {
        for (const FrameRange& range : pending) {
            const FrameRange pixels = range.intersection(readable);
            if (!pixels.isEmpty())
                peakData->fillColumnPeaks(framesPerColumn, pixels, target.start, peaks, ringOffset);
        }
        // A pixel scrolled into view past the file's end reuses the ring
        // place of one that left: it must not keep that pixel's peak.
        const int64_t size = int64_t(peaks.size());
        for (int32_t c = std::max(target.start, readable.end); c < target.end; ++c) {
            int64_t slot = int64_t(c) - target.start + ringOffset;
            if (slot >= size)
                slot -= size;
            if (slot >= 0 && slot < size)
                peaks[size_t(slot)] = clearedPeak();
        }
    }
    pending.clear();
    allPending = false;
}
