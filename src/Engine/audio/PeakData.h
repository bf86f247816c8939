#pragma once
// The waveform overview of one open file: block maximum, minimum and RMS of
// the displayed channel (the channel or mix that the file model's channel
// view selects) in five levels of 256, 1024, 4096, 16384 and 65536 frames,
// with the file's peak, and its binary peak file.
//
// Owned by the file's shared state and bound to its file model (`source`,
// not owned). Built by computeFromSource (or read back from the peak file),
// grown by append while recording and patched by the edit commands after
// they changed the audio. Every operation runs on the GUI thread and takes no
// lock; the reads go through the source, which locks for itself.
//
// Failures: computeFromSource answers false only when the listener cancelled
// (the overview is then incomplete and must not be stored). readFromFile
// refuses a peak file that does not fit exactly (see there) and leaves the
// overview empty, so the caller computes it again. writeToFile writes through
// a temporary file and answers whether the file is in place.
#include "audio/ColumnPeak.h"
#include "audio/FrameRange.h"
#include "audio/PeakAccumulator.h"
#include "audio/PeakLevel.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class WaveViewLoadListener;
class WaveViewModelDataSource;

class PeakData
{
public:
    static constexpr int levelCount = 5;
    static constexpr std::array<int32_t, levelCount> builtInDecimation{{256, 1024, 4096, 16384, 65536}};
    // Chunk in which multi-channel range peaks are read.
    static constexpr int peakReadChunk = 44100;

    explicit PeakData(WaveViewModelDataSource* source = nullptr);

    void setSource(WaveViewModelDataSource* newSource) { source = newSource; }
    WaveViewModelDataSource* getSource() const { return source; }

    // frames 0, peak 1.0, every level and accumulator emptied.
    void reset();
    // Reset, then level 0 from the audio and levels 1 to 4 from level 0.
    // False only when the listener cancelled.
    bool computeFromSource(WaveViewLoadListener* listener = nullptr);
    // n single-channel values just recorded at the end of the file.
    void append(const float* values, int n);

    // After an edit of the audio (the source already holds the new audio).
    void removeRange(const FrameRange& range);
    void cropToRange(const FrameRange& range);
    void insertRange(const FrameRange& range);
    void updateRange(const FrameRange& range);
    void replaceRange(const FrameRange& range, int32_t newLength);

    // The largest magnitude in the range over all channels, exact to the
    // frame: whole level-0 blocks come from the overview, the partial blocks
    // at the edges (and any frames the overview does not describe yet) are
    // read from the audio. 0 for an empty range.
    float getPeakInRange(const FrameRange& range);
    // From level 0 only: false (out untouched) for an empty range, a range
    // within one block, or one that ends beyond the described blocks.
    bool getAbsPeakInRange(const FrameRange& range, float& out) const;

    // Fills the records of display columns [columns.start, columns.end) in
    // the view model's ring (see ColumnPeak).
    void fillColumnPeaks(int framesPerColumn, const FrameRange& columns, int firstColumn,
                         std::vector<ColumnPeak>& records, int ringOffset);

    // The range's single-channel samples.
    void readSamples(const FrameRange& range, std::vector<float>& out);

    // The peak file: little-endian frames, peak, decimation table, then five
    // levels (uint32 count, maxima, minima, RMS).
    bool writeToFile(const QString& path) const;
    // Accepts the file only when it holds the built-in decimation table,
    // frames >= 0 (and equal to the source's frame count when a source is
    // bound), entry counts of exactly floor(frames / decimation), a finite
    // peak and finite values, and exactly the bytes these announce. On
    // refusal the overview is reset and false returned.
    bool readFromFile(const QString& path);
    // The size of a complete peak file for that many frames.
    static int64_t expectedFileSize(int32_t frameCount);

    int32_t getFrames() const { return frames; }
    float getPeak() const { return peak; }
    const PeakLevel& level(int index) const { return levels[static_cast<std::size_t>(index)]; }
    int32_t decimationOf(int index) const { return decimation[static_cast<std::size_t>(index)]; }

    // Read directly by the file session (20·log10(peak) dB).
    int32_t frames = 0;
    float peak = 1.0f;

private:
    bool fillLevel0(WaveViewLoadListener* listener);
    void rebuild();
    void unfinish();
    void recompute(int64_t a, int64_t b);
    void resizeLevel0ToSource();
    void closeBlock(int levelIndex);
    // Reads the single-channel samples of one block run into scratch and
    // stores their statistics (unfinished) from index `first` on.
    void readBlocks(int64_t firstFrame, std::size_t first, std::size_t count, float& largest, float& smallest);
    float peakFromAudio(int64_t start, int64_t end, bool singleChannel);
    int32_t sourceFrames() const;

    WaveViewModelDataSource* source = nullptr;
    std::vector<float> scratch;
    std::array<int32_t, levelCount> decimation = builtInDecimation;
    std::array<PeakLevel, levelCount> levels;
    std::array<PeakAccumulator, levelCount> accumulators;
};
