/*
 * Turns a view request into spectrogram columns in the exchange's write slot. update copies the
 * request's layout, lets RangeModel::update settle the ranges to redo, reads the samples those
 * columns need into one reused buffer, then analyses a window per column out of it. Reader and
 * analysis loop share a packing rule: consecutive windows lie min(framesPerColumn, windowLength)
 * frames apart in the buffer, so the two must change together. Both setup functions mark the model
 * dirty, which makes the next update a full one.
 */
#include "analysis/FreqViewModelSpectrogram.h"

#include "analysis/AnalysisSampleSource.h"
#include "analysis/ColumnSlot.h"
#include "analysis/FreqViewModelInput.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace
{
int32_t toFrame(int64_t frame)
{
    // Column positions are worked out in 64 bits and can pass the 32-bit frame range; they
    // saturate here instead of wrapping to an unrelated place in the file.
    return static_cast<int32_t>(std::max<int64_t>(std::numeric_limits<int32_t>::min(),
                                                  std::min<int64_t>(std::numeric_limits<int32_t>::max(), frame)));
}
} // namespace

FreqViewModelSpectrogram::FreqViewModelSpectrogram()
{
    columnCount = width;
}

FreqViewModelSpectrogram::~FreqViewModelSpectrogram() = default;

void FreqViewModelSpectrogram::setSampleSource(AnalysisSampleSource* source)
{
    sampleSource = source;
    valuesPerFrame = 1; // the source reads mono
}

void FreqViewModelSpectrogram::setupDisplay(const SpectrogramColumnExchange::Geometry& values,
                                            const LinLogConverter& frequencyAxis, int fixedCount)
{
    geometry = values;
    axis = frequencyAxis;
    fixedOutputCount = fixedCount;
    // The exchange is always set up from the stored geometry, axis and options, so this function
    // and setColumnOptions each keep what the other one last set.
    exchange.setup(geometry, axis, fixedOutputCount, historyEnabled, vibratoEnabled);
    dirty = true;
}

void FreqViewModelSpectrogram::setColumnOptions(bool spectrogramShown, bool pitchShown, bool vibratoShown)
{
    columnsEnabled = spectrogramShown || pitchShown || vibratoShown;
    historyEnabled = pitchShown || vibratoShown;
    vibratoEnabled = vibratoShown;
    exchange.setup(geometry, axis, fixedOutputCount, historyEnabled, vibratoEnabled);
    dirty = true;
}

void FreqViewModelSpectrogram::ensureSamples(size_t values)
{
    // Only grows, and resize keeps the existing values, so samples already read for the first
    // range survive when the second range needs more room.
    if (samples.size() < values)
        samples.resize(values, 0.0f);
}

void FreqViewModelSpectrogram::allocateSamples()
{
    const int64_t W = std::max(0, windowLength);
    const int64_t F = std::max(1, framesPerColumn);
    const int64_t places = std::max(0, width);
    // Overlapping windows share samples: with W = 2048, F = 512 and 1000 columns, readRange needs
    // 512000 + 1536 = 513536 frames, and the half window of 1024 on top gives 514560. Without
    // overlap each column takes a whole window of its own.
    const int64_t frames = F < W ? W + places * F + halfWindow - F : W * places;
    samples.assign(static_cast<size_t>(std::max<int64_t>(0, frames) * valuesPerFrame), 0.0f);
    framesInFirstRange = 0;
    ringSize = width;
    ringOffset = 0;
}

int64_t FreqViewModelSpectrogram::readRange(const FrameRange& columns, int64_t bufferFrame)
{
    if (columns.isEmpty() || windowLength <= 0 || framesPerColumn <= 0)
        return 0;
    const int64_t F = framesPerColumn;
    const int64_t W = windowLength;
    const int64_t count = columns.length();
    // Windows are centred on the column's first frame, so column 0 starts half a window before the
    // file and the source is asked for negative frames.
    const int64_t first = columns.start * F - halfWindow;
    auto read = [this](float* out, int64_t start, int64_t frames) {
        if (sampleSource)
            sampleSource->readMonoFrames(out, toFrame(start), static_cast<int32_t>(frames));
        else
            std::fill(out, out + frames, 0.0f);
    };
    // One contiguous read covers all overlapping windows. Three columns with F = 512 and W = 2048
    // take 3 * 512 + 1536 = 3072 frames; the last window starts at 1024 and ends exactly there.
    if (W >= F) {
        const int64_t frames = count * F + (F < W ? W - F : 0);
        ensureSamples(static_cast<size_t>((bufferFrame + frames) * valuesPerFrame));
        read(samples.data() + bufferFrame * valuesPerFrame, first, frames);
        return frames;
    }
    ensureSamples(static_cast<size_t>((bufferFrame + count * W) * valuesPerFrame));
    // The gaps between windows are not read. With F = 4096 and W = 1024, windows 4096 frames apart
    // in the file lie at 0, 1024 and 2048 in the buffer.
    for (int64_t k = 0; k < count; ++k)
        read(samples.data() + (bufferFrame + k * W) * valuesPerFrame, first + k * F, W);
    return count * W;
}

void FreqViewModelSpectrogram::readAllSamples()
{
    readRange(target.intersection(fileColumns), 0);
}

void FreqViewModelSpectrogram::readInvalidSamples()
{
    // The second range is packed directly behind the first; computeInvalidColumns finds it again
    // through framesInFirstRange, so this must run before it.
    framesInFirstRange = readRange(invalidRanges[0], 0);
    readRange(invalidRanges[1], framesInFirstRange);
}

void FreqViewModelSpectrogram::computeColumns(ColumnSlot& slot, const FrameRange& columns, bool appendAtEnd,
                                              int64_t bufferFrame, int valueRingStart)
{
    if (columns.isEmpty() || !columnsEnabled || !analyzer || slot.binMap.getOutputCount() <= 0)
        return;
    // The analyzer reads its own window length from each column's start; a
    // longer window than the request's would read past the column's samples.
    const int analyzerWindow = analyzer->windowLength();
    if (analyzerWindow <= 0 || analyzerWindow > windowLength)
        return;
    // A map built for another transform size would read bins the analyzer
    // does not have (or leave some unread).
    if (slot.binMap.getBinCount() != analyzer->binCount)
        return;
    exchange.allocate(slot, columns, appendAtEnd);
    const int64_t step = int64_t(std::min(framesPerColumn, windowLength)) * valuesPerFrame;
    const int64_t base = bufferFrame * valuesPerFrame;
    float previous = 0.0f;
    double scratchPitch = 0.0;
    for (int32_t c = columns.start; c < columns.end; ++c) {
        const int64_t k = c - columns.start;
        const int64_t begin = base + k * step;
        // Later columns start even further on, so the first window that does not fit ends the
        // loop.
        if (begin + analyzerWindow > static_cast<int64_t>(samples.size()))
            break;
        float* out = exchange.columnAddress(slot, c);
        if (!out)
            continue;
        const int index = valueRingStart < 0 ? slot.valueIndex(c) : valueRingStart + static_cast<int>(k);
        // Without a valid value entry the pitch goes to a scratch variable, so the column is still
        // drawn and its pitch still reaches the next one.
        double* pitch = (index >= 0 && index < static_cast<int>(slot.values.size()))
                            ? &slot.values[static_cast<size_t>(index)]
                            : &scratchPitch;
        analyzer->analyze(samples.data() + begin, out, slot.binMap, pitch, previous);
        // Each column's pitch is handed to the analysis of the next, which is why columns run left
        // to right; every range starts again from 0.
        previous = static_cast<float>(*pitch);
        ++lastPassColumns;
        newestWindowEnd = std::max(newestWindowEnd, int64_t(c) * framesPerColumn - halfWindow + analyzerWindow);
        newestWindowLength = analyzerWindow;
    }
}

void FreqViewModelSpectrogram::computeAllColumns(ColumnSlot& slot)
{
    slot.blockCount = 0;
    slot.ringOffset = 0;
    slot.fullRefresh = false;
    slot.updated = false;
    ringOffset = 0;
    FrameRange columns = invalidRanges[0];
    // Value entries are numbered from 0 here, one per column, so the range is cut to the view's
    // column count.
    if (columns.length() > columnCount)
        columns.end = columns.start + std::max(0, columnCount);
    computeColumns(slot, columns, true, 0, 0);
}

void FreqViewModelSpectrogram::computeInvalidColumns(ColumnSlot& slot, bool appendAtEnd)
{
    computeColumns(slot, invalidRanges[0], appendAtEnd, 0, -1);
    computeColumns(slot, invalidRanges[1], true, framesInFirstRange, -1);
}

void FreqViewModelSpectrogram::update(const FreqViewModelInput& R, bool resetAfter)
{
    // Both must be saved before the request overwrites them, because RangeModel::update compares
    // old and new.
    const FrameRange previousTarget = target;
    const FrameRange previousAvailable = availableColumns;
    target = R.requestedColumns;
    fileColumns = R.fileColumns;
    availableColumns = R.recordingSource ? R.recordingColumns : R.fileColumns;

    width = columnCount = std::max(0, R.width);
    binCount = R.binCount;
    // The window never exceeds twice the bin count: 1024 bins cap a requested 4096 at 2048.
    windowLength = std::min(2 * binCount, R.windowLength);
    halfWindow = windowLength / 2;
    framesPerColumn = R.framesPerColumn;
    lastPassColumns = 0;
    newestWindowEnd = -1;

    rebuildAll = R.updateLevel < 2;
    const bool full = R.fullRecompute || dirty || R.updateLevel < 2;

    ColumnSlot& slot = exchange.getWriteSlot();
    bool all = false;
    // A slot carrying another generation than the last one seen forces a full pass, whatever the
    // request's level.
    if (slot.appliedGeneration != appliedGeneration) {
        appliedGeneration = slot.appliedGeneration;
        all = true;
    }
    if (full)
        all = true;

    // Has to precede RangeModel::update, since allocateSamples resets the ring size and offset and
    // empties the buffer.
    if (R.parametersChanged || ringSize != width) {
        if (analyzer)
            analyzer->setDisplayRange(R.intensityTop, R.intensityRange);
        allocateSamples();
        if (R.updateLevel <= 0)
            all = true;
    }
    if (all)
        slot.fullRefresh = true;

    RangeModel::update(previousTarget, previousAvailable, all);

    exchange.trimBlocks(slot, target.intersection(fileColumns));
    slot.framesPerColumn = framesPerColumn;
    slot.subColumnOffset = R.subColumnOffset;
    slot.ringSize = ringSize;
    slot.ringOffset = ringOffset;

    if (R.updateLevel > 0) {
        readInvalidSamples();
        // New columns of the first range go at the end when the view stayed or moved right, and at
        // the front when it moved left.
        computeInvalidColumns(slot, target.start >= previousTarget.start);
        if (R.updateLevel <= 1)
            ringOffset = 0;
    } else {
        // Fills the buffer from the first visible file column, while computeAllColumns counts from
        // invalidRanges[0].start; both must be the same column for samples and columns to match.
        readAllSamples();
        computeAllColumns(slot);
        ringOffset = 0;
        // computeAllColumns clears the flag set above, so it is raised again.
        if (all)
            slot.fullRefresh = true;
    }

    if (historyEnabled)
        exchange.updateHistory(slot);

    setSelectionColumns(true, R.selection, framesPerColumn);
    slot.selectionColumns[0] = selectionColumns[0];
    slot.selectionColumns[1] = selectionColumns[1];
    // Set last, as computeAllColumns clears it and the selection columns are filled in only just
    // before.
    slot.updated = true;

    if (resetAfter)
        reset();
}
