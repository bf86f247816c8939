#pragma once
// Hands finished spectrogram columns from the spectrogram update thread to
// the GUI thread without either waiting for the other's work: three column
// columnSlots (write, ready, read) and three pitch-history buffers (write, ready,
// read) whose indices are swapped under one mutex. Column data is never
// copied between threads.
//
// Ownership: the worker only touches the slot and history at the write
// index, the GUI thread only those at the read index; the ready ones change
// hands only inside post (worker) and acquireRead/releaseRead (GUI). The
// indices are always a permutation of 0, 1, 2.
//
// Threads: setup, setFrequencyAxis, acquireRead, releaseRead, readHistory
// and recordUploaded on the GUI thread; getWriteSlot, post, allocate,
// columnAddress, trimBlocks and updateHistory on the worker. setup rebuilds
// every slot and must only run while the worker is stopped. The mutex is the
// last one in the lock order (after the update thread's and the analyzer's).
//
// Memory: blocks and their data are reused between passes; allocate grows a
// block only when it needs more columns than it holds. Nothing fails:
// columnAddress answers null for a column no block holds.
#include "analysis/ColumnSlot.h"
#include "analysis/LinLogConverter.h"
#include "analysis/PitchHistory.h"
#include "audio/FrameRange.h"

#include <QMutex>

#include <cstdint>
#include <vector>

class SpectrogramColumnExchange
{
public:
    // The view geometry of setup; the exchange uses the first four.
    struct Geometry
    {
        int32_t columnPlaces = 0; // time-axis pixels
        int32_t axisPixels = 0;   // frequency-axis pixels
        int32_t binCount = 0;     // FFT bins
        int32_t sampleRate = 0;
        int32_t reserved[2] = {0, 0};
    };

    SpectrogramColumnExchange();
    ~SpectrogramColumnExchange();

    SpectrogramColumnExchange(const SpectrogramColumnExchange&) = delete;
    SpectrogramColumnExchange& operator=(const SpectrogramColumnExchange&) = delete;

    // GUI thread, worker stopped.
    void setup(const Geometry& values, const LinLogConverter& frequencyAxis, int fixedOutputCount,
               bool historyEnabled, bool vibratoEnabled);
    // GUI thread; each slot is rebuilt when it next becomes the write slot.
    void setFrequencyAxis(const LinLogConverter& frequencyAxis);
    ColumnSlot& acquireRead();
    // Empties the read slot; true when another batch was waiting and is now
    // the read slot (draw again).
    bool releaseRead();
    PitchHistory& readHistory();
    void recordUploaded(const ColumnSlot& slot);

    // Worker.
    ColumnSlot& getWriteSlot();
    // Offers the write slot to the GUI; true when finished columns are
    // still waiting because the ready slot was not taken yet.
    bool post();
    // Places columns {a, b} and answers the index of the block that holds
    // column a (-1 for an empty range).
    int allocate(ColumnSlot& slot, FrameRange columns, bool appendAtEnd);
    float* columnAddress(ColumnSlot& slot, int32_t column) const;
    void trimBlocks(ColumnSlot& slot, const FrameRange& visible);
    // Fills the write history from the slot's per-column values; while
    // vibrato is enabled it then analyses the new history with the vibrato
    // settings below, at the sample rate over the slot's frames per column
    // (a slot without frames per column leaves the analysis empty).
    void updateHistory(const ColumnSlot& slot);
    // GUI thread, worker stopped (the engine's analyzer initialisation).
    void setVibratoSettings(double meanIntervalSeconds, double peakThresholdCents, bool computeMeans);

    const Geometry& getGeometry() const { return setupValues; }
    int32_t getGeneration() const { return generation; }
    bool isVibratoEnabled() const { return vibratoEnabled != 0; }
    int32_t getUploadedRingSize() const { return uploadedRing[0]; }
    int32_t getUploadedRingOffset() const { return uploadedRing[1]; }
    const FrameRange& getUploadedRange() const { return uploadedRange; }
    // Indices, for tests and diagnostics (taken under the mutex).
    void indices(int& write, int& ready, int& read) const;

private:
    void reinitSlot(ColumnSlot& slot);
    static void emptySlot(ColumnSlot& slot);
    // A block in use that is empty, else a spare or new one (added to the
    // blocks in use); its index.
    static int takeEmptyBlock(ColumnSlot& slot);

    Geometry setupValues;
    LinLogConverter axis;
    int32_t fixedOutputCount = 0;
    int32_t generation = 0;
    mutable QMutex mutex;
    ColumnSlot columnSlots[3];
    int32_t writeIndex = 0;
    int32_t readyIndex = 1;
    int32_t readIndex = 2;
    int32_t uploadedRing[2] = {0, 0};
    FrameRange uploadedRange;
    int32_t vibratoEnabled = 0;
    double vibratoMeanInterval = 0.2;
    double vibratoPeakThreshold = 10.0;
    bool vibratoMeans = false;
    std::vector<double> historyScratch;
    PitchHistory histories[3];
    bool historyWritten = false;
    bool historyReady = false;
    int32_t historyWriteIndex = 0;
    int32_t historyReadyIndex = 1;
    int32_t historyReadIndex = 2;
};
