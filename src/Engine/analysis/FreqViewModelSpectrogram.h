#pragma once
// The spectrogram columns of one frequency view. Given a copy of the view's
// request it works out (through RangeModel) which visible columns are still
// valid from the last pass, reads the samples of the others from the file's
// sample source, analyses one window per column with the file's first
// analyzer (display column plus the pitch stage's value), and writes them
// into the write slot of its SpectrogramColumnExchange, from which the GUI
// thread uploads them.
//
// Threads: setSampleSource, setAnalyzer, setupDisplay and setColumnOptions
// on the GUI thread with the update threads stopped; update on the
// spectrogram update thread with the analyzer's mutex held by the caller.
// The source and the analyzer belong to the file session and must outlive
// the model; the model owns its read buffer and the exchange.
//
// Memory: the read buffer grows to what a pass needs and is reused; a pass
// never reads or writes outside it. Nothing fails: without a source the
// samples read as silence, without an analyzer (or with one whose window is
// longer than the request's) no column is computed.
#include "analysis/FreqViewModelBase.h"
#include "analysis/LinLogConverter.h"
#include "analysis/RangeModel.h"
#include "analysis/SpectrogramColumnExchange.h"

#include <cstdint>
#include <vector>

class AnalysisSampleSource;
class FrequencyAndPitchAnalyzer;
struct ColumnSlot;
struct FreqViewModelInput;

class FreqViewModelSpectrogram : public RangeModel, public FreqViewModelBase
{
public:
    FreqViewModelSpectrogram();
    ~FreqViewModelSpectrogram() override;
    FreqViewModelSpectrogram(const FreqViewModelSpectrogram&) = delete;
    FreqViewModelSpectrogram& operator=(const FreqViewModelSpectrogram&) = delete;

    void setSampleSource(AnalysisSampleSource* source);
    void setAnalyzer(FrequencyAndPitchAnalyzer* columnAnalyzer) { analyzer = columnAnalyzer; }
    FrequencyAndPitchAnalyzer* getAnalyzer() const { return analyzer; }

    // The exchange's view geometry and frequency axis; rebuilds the
    // exchange with the current column options.
    void setupDisplay(const SpectrogramColumnExchange::Geometry& geometry, const LinLogConverter& axis,
                      int fixedOutputCount);
    // columnsEnabled = any; history = pitch or vibrato; rebuilds the exchange.
    void setColumnOptions(bool spectrogramShown, bool pitchShown, bool vibratoShown);

    // One pass of the column computation (analyzer's mutex held).
    void update(const FreqViewModelInput& request, bool resetAfter);

    SpectrogramColumnExchange& getExchange() { return exchange; }
    const std::vector<float>& getSamples() const { return samples; }
    bool areColumnsEnabled() const { return columnsEnabled; }
    bool isHistoryEnabled() const { return historyEnabled; }
    // Columns analysed by the last pass, for tests and diagnostics.
    int getLastPassColumns() const { return lastPassColumns; }
    // The end (file frame, exclusive) of the newest column's window computed
    // in the last update, -1 when it computed none; and that window's length.
    int64_t getNewestWindowEnd() const { return newestWindowEnd; }
    int getNewestWindowLength() const { return newestWindowLength; }

private:
    void allocateSamples();
    void ensureSamples(size_t values);
    // Reads the windows of the columns into the buffer from bufferFrame on;
    // answers the frames it occupies there.
    int64_t readRange(const FrameRange& columns, int64_t bufferFrame);
    void readAllSamples();
    void readInvalidSamples();
    void computeAllColumns(ColumnSlot& slot);
    void computeInvalidColumns(ColumnSlot& slot, bool appendAtEnd);
    // valueRingStart < 0: the slot's ring places (valueIndex); else entry
    // valueRingStart + k for the k-th column.
    void computeColumns(ColumnSlot& slot, const FrameRange& columns, bool appendAtEnd, int64_t bufferFrame,
                        int valueRingStart);

    AnalysisSampleSource* sampleSource = nullptr;
    FrequencyAndPitchAnalyzer* analyzer = nullptr;
    int32_t valuesPerFrame = 1;
    std::vector<float> samples;
    SpectrogramColumnExchange exchange;
    bool columnsEnabled = true;
    bool historyEnabled = true;
    bool vibratoEnabled = false;
    int32_t halfWindow = 0;
    int64_t framesInFirstRange = 0;
    int32_t appliedGeneration = 0;
    SpectrogramColumnExchange::Geometry geometry;
    LinLogConverter axis;
    int32_t fixedOutputCount = 0;
    int lastPassColumns = 0;
    int64_t newestWindowEnd = -1;
    int newestWindowLength = 0;
};
