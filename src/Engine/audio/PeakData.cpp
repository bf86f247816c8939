/*
 * Computes, edits, stores and queries block statistics of an audio signal at five resolutions.
 * Level 0 is filled from samples and rebuild derives the other levels from it. During that work
 * the rms arrays hold sums of squares, which rebuild turns into RMS values at the end; an edit
 * therefore calls unfinish on the entries it keeps and finishes with rebuild. Recording takes
 * another path: append feeds accumulators, and closeBlock emits finished entries level by level.
 * Queries combine stored blocks with direct reads through the shared scratch buffer.
 */
#include "audio/PeakData.h"

#include "devices/WaveViewLoadListener.h"
#include "devices/WaveViewModelDataSource.h"
#include "foundation/Log.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{

// Must equal builtInDecimation[0]: readBlocks sums this many squares per entry, while rebuild
// divides by decimation[0] to get the mean.
constexpr int32_t blockFrames = 256;
// Level-0 blocks read from the audio in one call: few enough to keep the
// scratch buffer small, many enough that each read of the file model (one
// lock, one seek) covers a useful stretch.
constexpr std::size_t blocksPerRead = 64;
constexpr std::size_t headerBytes = 28;

// C++ division truncates toward zero, so a negative quotient with a remainder is lowered by one:
// floorDiv(-1, 256) gives -1, not 0. This keeps frames before 0 out of block 0.
int64_t floorDiv(int64_t value, int64_t divisor)
{
    int64_t quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0)))
        --quotient;
    return quotient;
}

// Rounding the negated value down rounds the original up: for 300 and 256 it is -floorDiv(-300,
// 256) = -(-2) = 2.
int64_t ceilDiv(int64_t value, int64_t divisor)
{
    return -floorDiv(-value, divisor);
}

// Needs both ends, since the larger swing may be the negative one: a maximum of 0.25 and a minimum
// of -0.75 give 0.75.
float magnitude(float largest, float smallest)
{
    return std::max(std::fabs(largest), std::fabs(smallest));
}

float decibels(float maxValue, float minValue)
{
    const float value = magnitude(maxValue, minValue);
    // Written as a negation so that NaN, for which the comparison is false, ends at -150 as well
    // as 0, whose logarithm is minus infinity.
    if (!(value > 0.0f))
        return -150.0f;
    const float db = 20.0f * std::log10(value);
    return std::min(0.0f, std::max(-150.0f, db));
}

void putInt32(unsigned char* at, int32_t value)
{
    qToLittleEndian<qint32>(value, at);
}

void putFloat(unsigned char* at, float value)
{
    uint32_t word;
    std::memcpy(&word, &value, 4);
    qToLittleEndian<quint32>(word, at);
}

float getFloat(const unsigned char* at)
{
    const uint32_t word = qFromLittleEndian<quint32>(at);
    float value;
    std::memcpy(&value, &word, 4);
    return value;
}

} // namespace

constexpr std::array<int32_t, PeakData::levelCount> PeakData::builtInDecimation;

PeakData::PeakData(WaveViewModelDataSource* dataSource) : source(dataSource) {}

void PeakData::reset()
{
    frames = 0;
    peak = 1.0f;
    decimation = builtInDecimation;
    for (PeakLevel& level : levels)
        level.clear();
    for (PeakAccumulator& accumulator : accumulators)
        accumulator.clear();
}

int32_t PeakData::sourceFrames() const
{
    if (!source)
        return frames;
    return std::max(0, source->getFrameCount());
}

bool PeakData::computeFromSource(WaveViewLoadListener* listener)
{
    reset();
    frames = sourceFrames();
    // Only full blocks get an entry: 1000 frames make 3 entries, and the last 232 frames stay
    // undescribed.
    levels[0].resize(static_cast<std::size_t>(frames / blockFrames));
    if (!fillLevel0(listener))
        return false;
    rebuild();
    return true;
}

// Level 0 must already have first + count entries, as results are stored by index. The rms slots
// get sums of squares, because rebuild can add those across blocks but not RMS values. largest and
// smallest are only widened, so one pair can run through several calls.
void PeakData::readBlocks(int64_t firstFrame, std::size_t first, std::size_t count, float& largest,
                          float& smallest)
{
    const std::size_t samples = count * blockFrames;
    scratch.resize(samples);
    if (source)
        source->readFloatFrames(scratch.data(), static_cast<int>(firstFrame), static_cast<int>(samples), true,
                                false);
    else
        std::fill(scratch.begin(), scratch.end(), 0.0f);
    PeakLevel& level0 = levels[0];
    for (std::size_t block = 0; block < count; ++block)
    {
        const float* values = scratch.data() + block * blockFrames;
        float blockMax = values[0];
        float blockMin = values[0];
        float sum = 0.0f;
        for (int32_t k = 0; k < blockFrames; ++k)
        {
            const float v = values[k];
            blockMax = std::max(blockMax, v);
            blockMin = std::min(blockMin, v);
            sum += v * v;
        }
        level0.max[first + block] = blockMax;
        level0.min[first + block] = blockMin;
        level0.rms[first + block] = sum;
        largest = std::max(largest, blockMax);
        smallest = std::min(smallest, blockMin);
    }
}

bool PeakData::fillLevel0(WaveViewLoadListener* listener)
{
    const std::size_t count = levels[0].size();
    // Leaving here keeps the infinite start values below out of peak, which would become infinity
    // without a block to replace them.
    if (count == 0)
        return true;
    if (listener)
        listener->setAction(static_cast<StringTable::StringID>(63));
    peak = 1.0f;
    float largest = -std::numeric_limits<float>::infinity();
    float smallest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < count; i += blocksPerRead)
    {
        const std::size_t n = std::min(blocksPerRead, count - i);
        readBlocks(static_cast<int64_t>(i) * blockFrames, i, n, largest, smallest);
        // Of 100 blocks, the first read reports 64 percent and the second 100.
        if (listener && !listener->reportProgress(static_cast<double>(i + n) * 100.0 / static_cast<double>(count)))
            return false;
    }
    peak = magnitude(largest, smallest);
    return true;
}

// Expects sums of squares in level 0, both in new entries and in old ones passed through unfinish.
// Roots are taken only after all levels are summed, since RMS values cannot be added up for the
// next level. A steady 0.5 gives 256 * 0.25 = 64 per level-0 block and 4 * 64 = 256 at level 1;
// sqrt(64 / 256) and sqrt(256 / 1024) then both yield 0.5.
void PeakData::rebuild()
{
    frames = sourceFrames();
    for (int L = 1; L < levelCount; ++L)
    {
        const PeakLevel& below = levels[L - 1];
        PeakLevel& level = levels[L];
        const std::size_t ratio = static_cast<std::size_t>(decimation[L] / decimation[L - 1]);
        // Never more entries than the level below can fill, whatever the
        // frame count says.
        const std::size_t count = std::min(static_cast<std::size_t>(static_cast<uint32_t>(frames)
                                                                    / static_cast<uint32_t>(decimation[L])),
                                           below.size() / ratio);
        level.resize(count);
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::size_t first = i * ratio;
            float maxValue = below.max[first];
            float minValue = below.min[first];
            float sum = 0.0f;
            for (std::size_t k = first; k < first + ratio; ++k)
            {
                maxValue = std::max(maxValue, below.max[k]);
                minValue = std::min(minValue, below.min[k]);
                sum += below.rms[k];
            }
            level.max[i] = maxValue;
            level.min[i] = minValue;
            level.rms[i] = sum;
        }
    }
    for (int L = 0; L < levelCount; ++L)
    {
        const float scale = 1.0f / static_cast<float>(decimation[L]);
        for (float& value : levels[L].rms)
            value = std::sqrt(value * scale);
    }
}

// Reverses the last loop of rebuild for level 0, so that kept entries match fresh ones from
// readBlocks: an RMS of 0.5 becomes 0.5 * 0.5 * 256 = 64 again. It must run once per rebuild and
// before recompute, or the fresh sums would be squared too.
void PeakData::unfinish()
{
    const float scale = static_cast<float>(decimation[0]);
    for (float& value : levels[0].rms)
        value = value * value * scale;
}

// Expects a on a block boundary, since reading starts at frame a but results go to block a / 256.
// b is rounded down and cut to the existing entries, so a trailing partial block is left out. A
// start outside the level changes nothing.
void PeakData::recompute(int64_t a, int64_t b)
{
    const int64_t count = static_cast<int64_t>(levels[0].size());
    const int64_t first = floorDiv(a, blockFrames);
    if (first >= count || first < 0)
        return;
    const int64_t last = std::min(floorDiv(b, blockFrames), count);
    if (last <= first)
        return;
    float largest = -std::numeric_limits<float>::infinity();
    float smallest = std::numeric_limits<float>::infinity();
    for (int64_t i = first; i < last; i += static_cast<int64_t>(blocksPerRead))
    {
        const std::size_t n = static_cast<std::size_t>(std::min<int64_t>(blocksPerRead, last - i));
        readBlocks(a + blockFrames * (i - first), static_cast<std::size_t>(i), n, largest, smallest);
    }
    // Blocks outside the range are not looked at again, so this step can raise the peak but never
    // lower it.
    peak = std::max(peak, magnitude(largest, smallest));
}

void PeakData::resizeLevel0ToSource()
{
    levels[0].resize(static_cast<std::size_t>(sourceFrames() / blockFrames));
}

// When both ends lie on block boundaries, later blocks keep their content and just move: removing
// [512, 1024) drops entries 2 and 3 without reading audio. Otherwise the frames behind the cut
// fall into different blocks, so everything from the block containing start onward is computed
// again.
void PeakData::removeRange(const FrameRange& range)
{
    const int32_t start = std::max(0, range.start);
    const int32_t end = std::max(start, range.end);
    if (start % blockFrames == 0 && end % blockFrames == 0)
    {
        levels[0].erase(static_cast<std::size_t>(start / blockFrames), static_cast<std::size_t>(end / blockFrames));
        unfinish();
    }
    else
    {
        resizeLevel0ToSource();
        unfinish();
        recompute(floorDiv(start, blockFrames) * blockFrames,
                  static_cast<int64_t>(levels[0].size()) * blockFrames);
    }
    rebuild();
}

void PeakData::cropToRange(const FrameRange& range)
{
    const int32_t start = std::max(0, range.start);
    const int32_t end = std::max(start, range.end);
    if (start % blockFrames == 0 && end % blockFrames == 0)
    {
        // The tail goes first, because erasing the front would shift the index of end.
        levels[0].erase(static_cast<std::size_t>(end / blockFrames), levels[0].size());
        if (start / blockFrames != 0)
            levels[0].erase(0, static_cast<std::size_t>(start / blockFrames));
        unfinish();
    }
    else
    {
        resizeLevel0ToSource();
        // Rewrites every entry with fresh sums, so unfinish must not follow here.
        fillLevel0(nullptr);
    }
    rebuild();
}

void PeakData::insertRange(const FrameRange& range)
{
    const int32_t start = std::max(0, range.start);
    const int32_t end = std::max(start, range.end);
    if (start % blockFrames == 0 && end % blockFrames == 0)
    {
        unfinish();
        levels[0].insertZeros(static_cast<std::size_t>(start / blockFrames),
                              static_cast<std::size_t>(end / blockFrames - start / blockFrames));
        recompute(start, end);
    }
    else
    {
        resizeLevel0ToSource();
        unfinish();
        recompute(floorDiv(start, blockFrames) * blockFrames,
                  static_cast<int64_t>(levels[0].size()) * blockFrames);
    }
    rebuild();
}

// Works for edits that keep the length, as no entry moves. Both ends are widened to whole blocks:
// [300, 600) re-reads frames 256 to 768, which is blocks 1 and 2.
void PeakData::updateRange(const FrameRange& range)
{
    unfinish();
    recompute(floorDiv(range.start, blockFrames) * blockFrames, ceilDiv(range.end, blockFrames) * blockFrames);
    rebuild();
}

// The new length must be a multiple of the block size too, as only then do later blocks move by
// whole entries. Replacing [256, 768) with 1024 frames erases entries 1 and 2, inserts four at
// index 1 and reads frames 256 to 1280.
void PeakData::replaceRange(const FrameRange& range, int32_t newLength)
{
    const int32_t start = std::max(0, range.start);
    const int32_t end = std::max(start, range.end);
    newLength = std::max(0, newLength);
    if (start % blockFrames == 0 && end % blockFrames == 0 && newLength % blockFrames == 0)
    {
        levels[0].erase(static_cast<std::size_t>(start / blockFrames), static_cast<std::size_t>(end / blockFrames));
        unfinish();
        levels[0].insertZeros(static_cast<std::size_t>(start / blockFrames),
                              static_cast<std::size_t>(newLength / blockFrames));
        recompute(start, static_cast<int64_t>(start) + newLength);
    }
    else
    {
        resizeLevel0ToSource();
        unfinish();
        recompute(floorDiv(start, blockFrames) * blockFrames,
                  static_cast<int64_t>(levels[0].size()) * blockFrames);
    }
    rebuild();
}

// Appends a finished entry, real RMS included, so recording needs no rebuild. The accumulator is
// folded into the next level before it is cleared, and a full next level closes in turn, possibly
// up to the top.
void PeakData::closeBlock(int levelIndex)
{
    PeakAccumulator& accumulator = accumulators[levelIndex];
    const float rms = accumulator.count ? std::sqrt(accumulator.sumSquares / static_cast<float>(accumulator.count))
                                        : 0.0f;
    levels[levelIndex].append(accumulator.max, accumulator.min, rms);
    if (levelIndex + 1 < levelCount)
    {
        PeakAccumulator& next = accumulators[levelIndex + 1];
        next.fold(accumulator);
        if (next.count >= static_cast<uint32_t>(decimation[levelIndex + 1]))
            closeBlock(levelIndex + 1);
    }
    accumulator.clear();
}

void PeakData::append(const float* values, int n)
{
    if (!values || n <= 0)
        return;
    frames += n;
    while (n > 0)
    {
        PeakAccumulator& first = accumulators[0];
        // Never crosses a block end: with 200 values already held, n = 100 is split into 56 that
        // close the block and 44 that start the next.
        const int take = std::min<int>(n, blockFrames - static_cast<int>(first.count));
        first.add(values, static_cast<uint32_t>(take));
        values += take;
        n -= take;
        if (first.count >= static_cast<uint32_t>(blockFrames))
            closeBlock(0);
    }
}

float PeakData::peakFromAudio(int64_t start, int64_t end, bool singleChannel)
{
    if (!source || start >= end)
        return 0.0f;
    const unsigned channels = singleChannel ? 1u : std::max(1u, source->getChannelCount());
    float largest = 0.0f;
    for (int64_t at = start; at < end; at += peakReadChunk)
    {
        const int n = static_cast<int>(std::min<int64_t>(peakReadChunk, end - at));
        scratch.resize(static_cast<std::size_t>(n) * channels);
        source->readFloatFrames(scratch.data(), static_cast<int>(at), n, singleChannel, false);
        for (float v : scratch)
            largest = std::max(largest, std::fabs(v));
    }
    return largest;
}

float PeakData::getPeakInRange(const FrameRange& range)
{
    if (range.start >= range.end || !source)
        return 0.0f;
    // Frames outside the audio read as zeros and cannot raise the peak.
    const int64_t start = std::max<int64_t>(0, range.start);
    const int64_t end = std::min<int64_t>(range.end, sourceFrames());
    if (start >= end)
        return 0.0f;
    // The stored blocks describe one channel or mix, so they cannot answer for all channels of a
    // multi-channel file.
    if (source->getChannelCount() > 1)
        return peakFromAudio(start, end, false);

    const int64_t firstWhole = ceilDiv(start, blockFrames);
    const int64_t lastWhole = std::min<int64_t>(floorDiv(end, blockFrames), static_cast<int64_t>(levels[0].size()));
    if (firstWhole >= lastWhole)
        return peakFromAudio(start, end, true);
    // Edge blocks may have their peak outside the range, so their frames are read directly. For
    // [300, 2000), blocks 2 to 6 come from level 0, and frames 300 to 512 and 1792 to 2000 from
    // the audio.
    float result = std::max(peakFromAudio(start, firstWhole * blockFrames, true),
                            peakFromAudio(lastWhole * blockFrames, end, true));
    const PeakLevel& level0 = levels[0];
    for (int64_t i = firstWhole; i < lastWhole; ++i)
    {
        const auto index = static_cast<std::size_t>(i);
        result = std::max(result, magnitude(level0.max[index], level0.min[index]));
    }
    return result;
}

bool PeakData::getAbsPeakInRange(const FrameRange& range, float& out) const
{
    if (range.start >= range.end || range.start < 0)
        return false;
    // Both ends round down to blocks, so the answer is approximate: [300, 1000) looks at blocks 1
    // and 2, that is frames 256 to 768.
    const std::size_t s = static_cast<std::size_t>(range.start / decimation[0]);
    const std::size_t e = static_cast<std::size_t>(range.end / decimation[0]);
    const PeakLevel& level0 = levels[0];
    if (s == e || e > level0.size())
        return false;
    float result = 0.0f;
    for (std::size_t i = s; i < e; ++i)
        result = std::max(result, magnitude(level0.max[i], level0.min[i]));
    out = result;
    return true;
}

void PeakData::fillColumnPeaks(int framesPerColumn, const FrameRange& columns, int firstColumn,
                               std::vector<ColumnPeak>& records, int ringOffset)
{
    const int64_t ringSize = static_cast<int64_t>(records.size());
    if (framesPerColumn <= 0 || ringSize == 0 || columns.start >= columns.end)
        return;
    const int64_t fpc = framesPerColumn;
    const int64_t wanted = std::min<int64_t>(static_cast<int64_t>(columns.end) - columns.start, ringSize);
    auto slotOf = [&](int64_t column) -> ColumnPeak* {
        // Wraps past the end once: with 100 slots, firstColumn 50 and ringOffset 90, column 65
        // gives 105 and lands in slot 5.
        int64_t slot = column - firstColumn + ringOffset;
        if (slot >= ringSize)
            slot -= ringSize;
        if (slot < 0 || slot >= ringSize)
            return nullptr;
        return &records[static_cast<std::size_t>(slot)];
    };

    if (fpc <= blockFrames)
    {
        if (static_cast<int64_t>(columns.start) * fpc > frames)
            return;
        scratch.resize(static_cast<std::size_t>(fpc));
        for (int64_t c = columns.start; c < columns.start + wanted; ++c)
        {
            ColumnPeak* record = slotOf(c);
            if (!record)
                continue;
            const int64_t first = c * fpc;
            if (source)
                source->readFloatFrames(scratch.data(), static_cast<int>(first), static_cast<int>(fpc), true, false);
            else
                std::fill(scratch.begin(), scratch.end(), 0.0f);
            float maxValue = scratch[0];
            float minValue = scratch[0];
            float sum = 0.0f;
            for (float v : scratch)
            {
                maxValue = std::max(maxValue, v);
                minValue = std::min(minValue, v);
                sum += v * v;
            }
            record->max = maxValue;
            record->min = minValue;
            record->rms = std::sqrt(sum / static_cast<float>(fpc));
            record->peakDb = decibels(maxValue, minValue);
            record->startFrame = static_cast<int32_t>(first);
            record->endFrame = static_cast<int32_t>(first + fpc);
        }
        return;
    }

    // Picks the coarsest level whose blocks are shorter than a column: 1000 frames per column use
    // level 0, 2000 use level 1, and more than 65536 keep the last level.
    int levelIndex = levelCount - 1;
    for (int L = 1; L < levelCount; ++L)
    {
        if (fpc <= decimation[L])
        {
            levelIndex = L - 1;
            break;
        }
    }
    const PeakLevel& level = levels[levelIndex];
    const int64_t d = decimation[levelIndex];
    const int64_t count = static_cast<int64_t>(level.size());
    for (int64_t c = columns.start; c < columns.start + wanted; ++c)
    {
        const int64_t f = c * fpc;
        const int64_t g = floorDiv(f, d);
        // Rounding outward lets neighbouring columns share an edge block, so no described frame
        // falls between them. With 1000 frames per column at level 0, column 0 takes blocks 0 to 3
        // and column 1 blocks 3 to 7.
        const int64_t h = std::min(ceilDiv(f + fpc, d), count);
        if (h <= g || g < 0)
            break;
        ColumnPeak* record = slotOf(c);
        if (!record)
            continue;
        float maxValue = level.max[static_cast<std::size_t>(g)];
        float minValue = level.min[static_cast<std::size_t>(g)];
        float rmsValue = level.rms[static_cast<std::size_t>(g)];
        for (int64_t i = g + 1; i < h; ++i)
        {
            const auto index = static_cast<std::size_t>(i);
            maxValue = std::max(maxValue, level.max[index]);
            minValue = std::min(minValue, level.min[index]);
            // Takes the highest block RMS rather than the mean over the column, unlike the direct
            // path above.
            rmsValue = std::max(rmsValue, level.rms[index]);
        }
        record->max = maxValue;
        record->min = minValue;
        record->rms = rmsValue;
        record->peakDb = decibels(maxValue, minValue);
        record->startFrame = static_cast<int32_t>(f);
        record->endFrame = static_cast<int32_t>(f + fpc);
    }
}

void PeakData::readSamples(const FrameRange& range, std::vector<float>& out)
{
    const int32_t length = std::max(0, range.end - range.start);
    out.resize(static_cast<std::size_t>(length));
    if (length == 0)
        return;
    if (source)
        source->readFloatFrames(out.data(), range.start, length, true, false);
    else
        std::fill(out.begin(), out.end(), 0.0f);
}

// Each level adds a 4-byte count and three 4-byte floats per entry. For 1024 frames there are 4 +
// 1 entries, so the size is 28 + 5 * 4 + 5 * 12 = 108.
int64_t PeakData::expectedFileSize(int32_t frameCount)
{
    int64_t size = headerBytes;
    for (int32_t d : builtInDecimation)
        size += 4 + 12 * static_cast<int64_t>(std::max(0, frameCount) / d);
    return size;
}

bool PeakData::writeToFile(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    unsigned char header[headerBytes];
    putInt32(header, frames);
    putFloat(header + 4, peak);
    for (int L = 0; L < levelCount; ++L)
        putInt32(header + 8 + 4 * L, decimation[L]);
    bool written = file.write(reinterpret_cast<const char*>(header), headerBytes) == static_cast<qint64>(headerBytes);
    for (int L = 0; written && L < levelCount; ++L)
        written = levels[L].write(file);
    if (!written)
    {
        // QSaveFile leaves an existing file at path alone until commit, so a partial write never
        // replaces it.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool PeakData::readFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Logs the reason and empties the overview for each rejection below. A file that cannot be
    // opened has already returned, without a log line or a reset.
    auto refuse = [&](const char* why) {
        Logger::logf(Logger::Warning, "Peak file %s refused: %s", path.toUtf8().constData(), why);
        reset();
        return false;
    };
    const qint64 size = file.size();
    unsigned char header[headerBytes];
    if (size < static_cast<qint64>(headerBytes)
        || file.read(reinterpret_cast<char*>(header), headerBytes) != static_cast<qint64>(headerBytes))
        return refuse("shorter than its header");
    const int32_t fileFrames = qFromLittleEndian<qint32>(header);
    const float filePeak = getFloat(header + 4);
    for (int L = 0; L < levelCount; ++L)
    {
        if (qFromLittleEndian<qint32>(header + 8 + 4 * L) != builtInDecimation[L])
            return refuse("unknown decimation table");
    }
    if (fileFrames < 0)
        return refuse("negative frame count");
    if (source && fileFrames != sourceFrames())
        return refuse("frame count differs from the audio");
    if (!std::isfinite(filePeak) || filePeak < 0.0f)
        return refuse("invalid peak value");
    // Checked before the levels are read, so a frame count that the file cannot back up never
    // leads to a large allocation.
    if (size != expectedFileSize(fileFrames))
        return refuse("file size does not match its frame count");

    // Filled separately and moved in only after the last check, so a partly read file never mixes
    // with the current levels.
    std::array<PeakLevel, levelCount> read;
    for (int L = 0; L < levelCount; ++L)
    {
        unsigned char countBytes[4];
        if (file.read(reinterpret_cast<char*>(countBytes), 4) != 4)
            return refuse("truncated");
        const uint32_t count = qFromLittleEndian<quint32>(countBytes);
        if (count != static_cast<uint32_t>(fileFrames / builtInDecimation[L]))
            return refuse("entry count does not match the frame count");
        if (!read[L].read(file, count))
            return refuse("truncated or invalid values");
    }
    if (!file.atEnd())
        return refuse("data after the last level");
    frames = fileFrames;
    peak = filePeak;
    decimation = builtInDecimation;
    levels = std::move(read);
    return true;
}
