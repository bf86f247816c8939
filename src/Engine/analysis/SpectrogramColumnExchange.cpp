/*
 * Moves column batches and pitch histories through write, ready and read positions by swapping
 * indices. In a pass the worker takes the write slot, allocates blocks for its columns, fills them
 * through columnAddress, derives the history from the per-column values and posts; the GUI
 * acquires, draws and releases. A posted batch waits until the read slot is empty, whereas a newer
 * history replaces an unread one. Changes of the frequency axis reach a slot through generation
 * numbers, compared when the worker next asks for it.
 */
#include "analysis/SpectrogramColumnExchange.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace
{
// 1200 / ln 2: cents per natural-log unit of a frequency ratio.
constexpr double centsPerLogUnit = 1731.2340490667873;
// A positive floor keeps the ratio of neighbouring pitches, and so its logarithm, finite.
constexpr float lowestHistoryPitch = 0.1f;

// Converting a double beyond the float range is undefined, so such values are clamped first: 1e300
// becomes the largest float. NaN fails both tests and passes through.
float saturatedFloat(double value)
{
    constexpr double top = std::numeric_limits<float>::max();
    if (value > top)
        return std::numeric_limits<float>::max();
    if (value < -top)
        return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}
} // namespace

SpectrogramColumnExchange::SpectrogramColumnExchange()
{
    for (int i = 0; i < 3; ++i)
        columnSlots[i].id = i;
}

SpectrogramColumnExchange::~SpectrogramColumnExchange() = default;

void SpectrogramColumnExchange::setup(const Geometry& values, const LinLogConverter& frequencyAxis,
                                      int fixedCount, bool historyEnabled, bool vibratoOn)
{
    QMutexLocker lock(&mutex);
    setupValues = values;
    setupValues.columnPlaces = std::max(0, setupValues.columnPlaces);
    axis = frequencyAxis;
    fixedOutputCount = std::max(0, fixedCount);
    ++generation;
    for (ColumnSlot& slot : columnSlots) {
        emptySlot(slot);
        // The new generation is stored before reinitSlot copies it into appliedGeneration, so
        // getWriteSlot finds the two equal and does not rebuild the slot again.
        slot.slotGeneration.store(generation, std::memory_order_relaxed);
        reinitSlot(slot);
    }
    const auto places = static_cast<size_t>(setupValues.columnPlaces);
    if (historyEnabled) {
        vibratoEnabled = vibratoOn ? 1 : 0;
        for (PitchHistory& history : histories) {
            history.pitch.assign(places, 0.0);
            history.pitchFloat.assign(places, lowestHistoryPitch);
            history.centSteps.assign(places, 0.0f);
            if (vibratoOn) {
                if (!history.vibrato)
                    history.vibrato.reset(new VibratoAnalysis());
            } else {
                history.vibrato.reset();
            }
        }
        historyScratch.assign(places, 0.0);
    } else {
        vibratoEnabled = 0;
        for (PitchHistory& history : histories) {
            history.pitch.clear();
            history.pitchFloat.clear();
            history.centSteps.clear();
            history.vibrato.reset();
        }
        historyScratch.clear();
    }
    historyWritten = false;
    historyReady = false;
}

// Only marks the slots as outdated. Rebuilding them here would empty the batch being drawn and the
// one the worker is filling, so that is left to getWriteSlot.
void SpectrogramColumnExchange::setFrequencyAxis(const LinLogConverter& frequencyAxis)
{
    QMutexLocker lock(&mutex);
    axis = frequencyAxis;
    ++generation;
    for (ColumnSlot& slot : columnSlots)
        slot.slotGeneration.store(generation, std::memory_order_relaxed);
}

ColumnSlot& SpectrogramColumnExchange::acquireRead()
{
    QMutexLocker lock(&mutex);
    // A read slot that still holds data is kept, so calling this again before releaseRead answers
    // the same batch.
    if (!columnSlots[readIndex].hasData() && columnSlots[readyIndex].hasData())
        std::swap(readIndex, readyIndex);
    // The history is taken independently of the columns, so it can be newer than the batch that is
    // returned.
    if (historyReady) {
        std::swap(historyReadyIndex, historyReadIndex);
        historyReady = false;
    }
    return columnSlots[readIndex];
}

bool SpectrogramColumnExchange::releaseRead()
{
    QMutexLocker lock(&mutex);
    emptySlot(columnSlots[readIndex]);
    if (columnSlots[readyIndex].hasData()) {
        // The slot just emptied moves to the ready position, where the next post can swap it for a
        // finished one.
        std::swap(readIndex, readyIndex);
        return true;
    }
    return false;
}

PitchHistory& SpectrogramColumnExchange::readHistory()
{
    // Needs no lock: historyReadIndex changes only in acquireRead, on this same thread.
    return histories[historyReadIndex];
}

void SpectrogramColumnExchange::recordUploaded(const ColumnSlot& slot)
{
    uploadedRing[0] = slot.ringSize;
    uploadedRing[1] = slot.ringOffset;
    uploadedRange = slot.visibleColumns;
}

ColumnSlot& SpectrogramColumnExchange::getWriteSlot()
{
    ColumnSlot& slot = columnSlots[writeIndex];
    if (slot.slotGeneration.load(std::memory_order_acquire) != slot.appliedGeneration) {
        // The axis copy may be replaced by setFrequencyAxis at any time;
        // take a consistent copy under the lock for the rebuild.
        QMutexLocker lock(&mutex);
        // The rebuild also empties the slot, so columns still waiting in it are dropped; they were
        // laid out for the old axis.
        reinitSlot(slot);
    }
    return slot;
}

bool SpectrogramColumnExchange::post()
{
    QMutexLocker lock(&mutex);
    ColumnSlot& written = columnSlots[writeIndex];
    const bool writtenHasData = written.hasData();
    bool waiting = false;
    // Only an empty ready slot is exchanged, so a batch the GUI has not taken is never
    // overwritten. Otherwise the finished columns stay in the write slot, and the worker can add
    // to them and post again.
    if (!columnSlots[readyIndex].hasData()) {
        if (writtenHasData)
            std::swap(writeIndex, readyIndex);
    } else {
        waiting = writtenHasData;
    }
    // The history moves on even when the columns have to wait. An unread ready history then
    // becomes the write one and is overwritten by the next updateHistory.
    if (writtenHasData && historyWritten) {
        std::swap(historyWriteIndex, historyReadyIndex);
        historyWritten = false;
        historyReady = true;
    }
    return waiting;
}

void SpectrogramColumnExchange::indices(int& write, int& ready, int& read) const
{
    QMutexLocker lock(&mutex);
    write = writeIndex;
    ready = readyIndex;
    read = readIndex;
}

void SpectrogramColumnExchange::emptySlot(ColumnSlot& slot)
{
    // The blocks keep their old ranges and storage; takeEmptyBlock clears a block's range when it
    // is used again.
    slot.blockCount = 0;
    slot.ringOffset = 0;
    slot.fullRefresh = false;
    slot.updated = false;
}

// The caller must hold the mutex, since the axis and the generation are read here. That lock also
// orders the relaxed load, because both writers store the generation under it.
void SpectrogramColumnExchange::reinitSlot(ColumnSlot& slot)
{
    emptySlot(slot);
    slot.valueRingSize = setupValues.columnPlaces;
    // Places that already exist keep their values; only added ones start at 0.
    slot.values.resize(static_cast<size_t>(slot.valueRingSize), 0.0);
    slot.binMap.build(setupValues.axisPixels, setupValues.binCount, setupValues.sampleRate, axis,
                      fixedOutputCount);
    slot.appliedGeneration = slot.slotGeneration.load(std::memory_order_relaxed);
    // One column takes as many floats as the map has outputs, so a new map makes the old block
    // data unusable.
    const int stride = slot.binMap.getOutputCount();
    for (ColumnBlock& block : slot.blocks) {
        block.stride = stride;
        block.start = 0;
        block.end = 0;
        block.offset = 0;
        block.data.clear();
    }
}

// Blocks emptied by trimBlocks are reused before the count grows. Adding a block can relocate the
// others, so allocate fetches its block reference only after this returns.
int SpectrogramColumnExchange::takeEmptyBlock(ColumnSlot& slot)
{
    for (int i = 0; i < slot.blockCount; ++i) {
        if (slot.blocks[static_cast<size_t>(i)].isEmpty())
            return i;
    }
    const int stride = slot.binMap.getOutputCount();
    if (static_cast<size_t>(slot.blockCount) >= slot.blocks.size())
        slot.blocks.emplace_back();
    ColumnBlock& block = slot.blocks[static_cast<size_t>(slot.blockCount)];
    block.start = 0;
    block.end = 0;
    block.offset = 0;
    block.capacity = 0;
    block.stride = stride;
    block.data.clear();
    return slot.blockCount++;
}

int SpectrogramColumnExchange::allocate(ColumnSlot& slot, FrameRange columns, bool appendAtEnd)
{
    if (columns.isEmpty())
        return -1;
    const int32_t a = columns.start;
    const int32_t b = columns.end;

    // Appending extends the block that ends where the new columns start: with a block of 10 to 20,
    // columns 20 to 25 move its end to 25.
    if (appendAtEnd) {
        int found = -1;
        for (int i = 0; i < slot.blockCount && found < 0; ++i) {
            const ColumnBlock& block = slot.blocks[static_cast<size_t>(i)];
            if (!block.isEmpty() && block.end == a)
                found = i;
        }
        if (found < 0)
            found = takeEmptyBlock(slot);
        ColumnBlock& block = slot.blocks[static_cast<size_t>(found)];
        if (block.isEmpty()) {
            block.start = a;
            block.offset = 0;
        }
        block.end = b;
        // The offset counts because columns trimmed from the front still occupy storage. Resizing
        // can move the data, so addresses taken from columnAddress before this call must not be
        // used after it.
        block.data.resize(static_cast<size_t>(block.end - block.start + block.offset) *
                          static_cast<size_t>(std::max(0, block.stride)));
        return found;
    }

    // Prepending looks for a block that starts where the new columns end and grows it downwards
    // into its free room.
    int index = -1;
    for (int i = 0; i < slot.blockCount && index < 0; ++i) {
        const ColumnBlock& block = slot.blocks[static_cast<size_t>(i)];
        if (!block.isEmpty() && block.start == b)
            index = i;
    }
    int32_t right = b;
    // Fills from right to left, one block after another. With a capacity of 8 and no neighbour,
    // columns 0 to 20 become blocks 12 to 20, 4 to 12 and 0 to 4, the last with 4 places free; its
    // index is returned.
    while (true) {
        if (index < 0)
            index = takeEmptyBlock(slot);
        ColumnBlock& block = slot.blocks[static_cast<size_t>(index)];
        const auto stride = static_cast<size_t>(std::max(0, block.stride));
        if (block.isEmpty()) {
            // A capacity of at least 1 makes each fresh block take a column, so the loop ends. The
            // offset starts at the full capacity because all the room lies in front.
            block.capacity = std::max(1, slot.blockCapacity);
            block.data.resize(static_cast<size_t>(block.capacity) * stride);
            block.offset = block.capacity;
            block.start = right;
            block.end = right;
        }
        // A block found by its start may have no room left in front (k = 0);
        // the columns then go into another block.
        const int32_t k = std::min(block.offset, right - a);
        block.offset -= k;
        block.start = right - k;
        if (a >= block.start)
            return index;
        right = block.start;
        index = -1;
    }
}

// A column's place counts from the start of the storage, free room included: in a block from 10
// with offset 4 and stride 100, column 12 begins at float 600.
float* SpectrogramColumnExchange::columnAddress(ColumnSlot& slot, int32_t column) const
{
    for (int i = 0; i < slot.blockCount; ++i) {
        ColumnBlock& block = slot.blocks[static_cast<size_t>(i)];
        if (block.start <= column && column < block.end) {
            const size_t place = static_cast<size_t>(column - block.start + block.offset) *
                                 static_cast<size_t>(block.stride);
            if (place + static_cast<size_t>(block.stride) > block.data.size())
                return nullptr;
            return block.data.data() + place;
        }
    }
    return nullptr;
}

void SpectrogramColumnExchange::trimBlocks(ColumnSlot& slot, const FrameRange& visible)
{
    slot.visibleColumns = visible;
    for (int i = 0; i < slot.blockCount; ++i) {
        ColumnBlock& block = slot.blocks[static_cast<size_t>(i)];
        // Emptied blocks stay in the count and are skipped here until takeEmptyBlock picks them
        // up.
        if (block.isEmpty())
            continue;
        const FrameRange inside = FrameRange{block.start, block.end}.intersection(visible);
        if (inside.isEmpty()) {
            block.start = 0;
            block.end = 0;
            block.offset = 0;
            block.data.clear();
            continue;
        }
        const int32_t cutFront = inside.start - block.start;
        block.start = inside.start;
        block.end = inside.end;
        // Cutting the front moves no data: when 10 to 20 becomes 13 to 20 the offset rises by 3,
        // so column 13 keeps its address. The storage is shortened only when nothing was cut in
        // front.
        if (cutFront > 0)
            block.offset += cutFront;
        else
            block.data.resize(static_cast<size_t>(block.end - block.start + block.offset) *
                              static_cast<size_t>(std::max(0, block.stride)));
    }
}

void SpectrogramColumnExchange::updateHistory(const ColumnSlot& slot)
{
    const int places = setupValues.columnPlaces;
    historyScratch.resize(static_cast<size_t>(places), 0.0);
    // The scratch keeps the pitch of every place between passes: a scroll
    // computes only the columns that came into view, and the columns that
    // stayed keep their places in the ring. A full refresh starts over, and
    // a place whose column lies outside the file (scrolled past its end)
    // has no pitch, whatever column it held before.
    if (slot.fullRefresh)
        std::fill(historyScratch.begin(), historyScratch.end(), 0.0);
    const int ring = slot.ringSize > 0 ? slot.ringSize : slot.valueRingSize;
    const int valueCount = static_cast<int>(slot.values.size());
    const int shown = std::max(0, std::min(slot.valueRingSize, places));
    // Clears the places behind the last visible column: with 100 places, 80 visible columns and
    // ring offset 30, view position 80 gives 110, which wraps to place 10.
    for (int i = std::max(0, slot.visibleColumns.length()); i < shown; ++i) {
        int place = i + slot.ringOffset;
        if (ring > 0 && place >= ring)
            place -= ring;
        if (place >= 0 && place < places)
            historyScratch[static_cast<size_t>(place)] = 0.0;
    }
    // Only columns held in blocks were computed in this pass, so only their values replace what
    // the scratch remembers.
    for (int i = 0; i < slot.blockCount; ++i) {
        const ColumnBlock& block = slot.blocks[static_cast<size_t>(i)];
        const FrameRange inside = FrameRange{block.start, block.end}.intersection(slot.visibleColumns);
        for (int32_t c = inside.start; c < inside.end; ++c) {
            int place = c - slot.visibleColumns.start + slot.ringOffset;
            if (ring > 0 && place >= ring)
                place -= ring;
            if (place >= 0 && place < places && place < valueCount)
                historyScratch[static_cast<size_t>(place)] = slot.values[static_cast<size_t>(place)];
        }
    }

    // Tells post, on this same thread, that there is a history to hand over.
    historyWritten = true;
    PitchHistory& history = histories[historyWriteIndex];
    const int n = std::max(0, std::min(slot.valueRingSize, places));
    history.pitch.resize(static_cast<size_t>(n));
    int offset = slot.ringOffset;
    if (n > 0 && offset >= n)
        offset %= n;
    // Unrolls the ring so that entry 0 is the first visible column: with 5 places and offset 2 the
    // order is 2, 3, 4, 0, 1.
    if (offset < 1) {
        std::copy(historyScratch.begin(), historyScratch.begin() + n, history.pitch.begin());
    } else {
        auto out = std::copy(historyScratch.begin() + offset, historyScratch.begin() + n, history.pitch.begin());
        std::copy(historyScratch.begin(), historyScratch.begin() + offset, out);
    }

    history.pitchFloat.resize(static_cast<size_t>(n));
    history.centSteps.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float value = saturatedFloat(history.pitch[static_cast<size_t>(i)]);
        // The negated test also raises NaN.
        history.pitchFloat[static_cast<size_t>(i)] = !(value >= lowestHistoryPitch) ? lowestHistoryPitch : value;
    }
    // Each step is the distance in cents from the column before, without its sign: 220 to 440
    // gives 1200, as does 440 to 220. Entry 0 has no predecessor and is not written here.
    for (int i = 0; i + 1 < n; ++i) {
        const double ratio = static_cast<double>(history.pitchFloat[static_cast<size_t>(i + 1)]) /
                             static_cast<double>(history.pitchFloat[static_cast<size_t>(i)]);
        history.centSteps[static_cast<size_t>(i + 1)] = static_cast<float>(std::fabs(centsPerLogUnit * std::log(ratio)));
    }

    if (history.vibrato) {
        // For example, 48000 samples per second at 512 frames per column give 93.75 columns per
        // second.
        const double columnsPerSecond =
            slot.framesPerColumn > 0 && setupValues.sampleRate > 0
                ? static_cast<double>(setupValues.sampleRate) / static_cast<double>(slot.framesPerColumn)
                : 0.0;
        // The reset comes before the rate is tested, so results of an earlier pass do not survive
        // when there is no rate.
        history.vibrato->reset(vibratoMeanInterval, vibratoPeakThreshold, columnsPerSecond);
        if (columnsPerSecond > 0.0)
            history.vibrato->analyze(history, n, vibratoMeans, 0, n);
    }
}

// The settings take effect at the next updateHistory. That method reads them without the mutex,
// which is why the worker has to be stopped here.
void SpectrogramColumnExchange::setVibratoSettings(double meanIntervalSeconds, double peakThresholdCents,
                                                   bool computeMeans)
{
    QMutexLocker lock(&mutex);
    vibratoMeanInterval = meanIntervalSeconds;
    vibratoPeakThreshold = peakThresholdCents;
    vibratoMeans = computeMeans;
}
