/*
 * Computes a decibel spectrum for one frame, optionally filtered, and passes it from the worker to
 * the GUI by swapping slot indices. The worker calls compute, which fills the write slot, then
 * publish, which trades that slot for the ready one; acquireLatest trades the ready slot for the
 * read one. The three indices stay a permutation of 0, 1 and 2, so the writer and the reader never
 * share a slot. compute locks the analyzer's mutex before filterMutex; the slot mutex is taken on
 * its own.
 */
#include "analysis/FreqViewSpectrumData.h"

#include "analysis/FrequencyAnalyzer.h"
#include "analysis/PitchFilterBase.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Zero, negative and non-finite values give 0. In the default mode lrint rounds a tie to the even
// number, so the tiny addend makes 2.5 come out as 3 rather than 2.
int32_t roundedFrames(double value)
{
    if (!std::isfinite(value) || value <= 0.0)
        return 0;
    // Bounded so that a huge duration cannot overflow the frame type.
    return static_cast<int32_t>(std::lrint(std::min(value, 2147483647.0 / 2) + 1e-11));
}
} // namespace

void FreqViewSpectrumData::init(AnalysisSampleSource* source, FrequencyAnalyzer* frequencyAnalyzer,
                                PitchFilterBase* pitchFilter, bool normalize, double averagingTime,
                                double accumulatorTime, int historyRate)
{
    analyzer = frequencyAnalyzer;
    const int windowLength = analyzer ? analyzer->windowLength() : 0;
    const double rate = analyzer ? analyzer->sampleRate() : 0.0;
    window.setup(source, analyzer, pitchFilter, windowLength, normalize ? 1 : 0);
    averagingFrames = std::max(windowLength, roundedFrames(averagingTime * rate));
    if (historyRate > 0) {
        // At 44100 Hz and a history rate of 60 the step is 735 frames. A step that rounds to 0 is
        // not passed on.
        const int32_t step = roundedFrames(rate / historyRate);
        if (step != 0)
            window.setStep(step);
    }
    frameAccumulator.setup(source, analyzer, pitchFilter, roundedFrames(rate / 60.0), roundedFrames(rate * accumulatorTime));

    const int bins = analyzer ? analyzer->binCount : 0;
    {
        QMutexLocker lock(&mutex);
        for (SpectrumResult& result : results)
            result.clear(bins);
        resultReady = false;
        // The window analyzer writes straight into the write slot, so its output pointer must
        // follow each change of writeIndex, as it does in publish.
        window.setOutput(&results[writeIndex].values);
    }
    rebuildFilterTable();
}

void FreqViewSpectrumData::setFilterResponse(std::function<double(double)> gain)
{
    filterResponse = std::move(gain);
    rebuildFilterTable();
}

bool FreqViewSpectrumData::isFiltering() const
{
    QMutexLocker lock(&filterMutex);
    return !filterGainsDb.empty();
}

void FreqViewSpectrumData::rebuildFilterTable()
{
    std::vector<float> table;
    const int bins = analyzer ? analyzer->binCount : 0;
    const int points = analyzer ? analyzer->points() : 0;
    if (filterResponse && bins > 0 && points > 0) {
        table.resize(static_cast<size_t>(bins));
        const double hzPerBin = analyzer->sampleRate() / points;
        for (int bin = 0; bin < bins; ++bin) {
            // With 2048 points at 44100 Hz, bin 10 is sampled at about 215.3 Hz; a gain of 0.5
            // there becomes about -6.02 dB, which compute adds to the bin.
            const double gain = filterResponse(bin * hzPerBin);
            // A muted bin sits 120 dB down, below any display range.
            const double db = std::isfinite(gain) && gain > 1e-6 ? 20.0 * std::log10(gain) : -120.0;
            table[static_cast<size_t>(bin)] = static_cast<float>(db);
        }
    }
    // Only the swap is locked, so the worker does not wait while the gain function runs.
    QMutexLocker lock(&filterMutex);
    filterGainsDb.swap(table);
}

void FreqViewSpectrumData::rebuildMap()
{
    const int bins = analyzer ? analyzer->binCount : 0;
    const int rate = analyzer ? static_cast<int>(std::lrint(analyzer->sampleRate())) : 0;
    binMap.build(pixels, bins, rate, frequencyAxis, fixedOutputCount);
    markUnmapped();
}

void FreqViewSpectrumData::markUnmapped()
{
    // The write slot belongs to the worker, and compute clears its flag.
    QMutexLocker lock(&mutex);
    results[readyIndex].displayMapped = false;
    results[readIndex].displayMapped = false;
}

void FreqViewSpectrumData::setupDisplay(int pixelCount, const LinLogConverter& axis, int fixedCount)
{
    pixels = std::max(0, pixelCount);
    frequencyAxis = axis;
    fixedOutputCount = std::max(0, fixedCount);
    rebuildMap();
}

void FreqViewSpectrumData::setFrequencyAxis(const LinLogConverter& axis)
{
    if (pixels != 0) {
        frequencyAxis = axis;
        rebuildMap();
    } else {
        markUnmapped();
    }
}

void FreqViewSpectrumData::compute(int32_t frame, int32_t fileLength, bool averaged)
{
    if (!analyzer)
        return;
    QMutexLocker lock(&analyzer->getMutex());
    if (averaged)
        window.analyzeAveraged(frame, fileLength, averagingFrames);
    else
        window.analyzeSingle(frame, fileLength);
    SpectrumResult& slot = results[writeIndex];
    slot.frames = window.getWindowFrames();
    slot.displayMapped = false;
    slot.pitch = window.getPitch();
    slot.peakAmplitude = window.getPeakAmplitude();
    QMutexLocker filterLock(&filterMutex);
    // A table whose size does not match the spectrum is ignored; the result then stays unfiltered,
    // with no second curve.
    if (filterGainsDb.empty() || filterGainsDb.size() != slot.values.size()) {
        slot.secondValues.clear();
        return;
    }
    // Allocates only when the bin count grows.
    slot.secondValues.assign(slot.values.begin(), slot.values.end());
    for (size_t bin = 0; bin < slot.values.size(); ++bin)
        slot.values[bin] += filterGainsDb[bin];
}

void FreqViewSpectrumData::publish()
{
    // Done before taking the lock, because only the worker touches the write slot at this point.
    results[writeIndex].computeStatistics();
    const size_t bins = static_cast<size_t>(analyzer ? analyzer->binCount : 0);
    QMutexLocker lock(&mutex);
    std::swap(writeIndex, readyIndex);
    resultReady = true;
    // The former ready slot is written next, even if it was never read. From write 0, ready 1,
    // read 2, a publish gives 1, 0, 2, and an acquireLatest after it gives 1, 2, 0.
    SpectrumResult& next = results[writeIndex];
    next.values.resize(bins);
    window.setOutput(&next.values);
}

SpectrumResult& FreqViewSpectrumData::acquireLatest()
{
    QMutexLocker lock(&mutex);
    // Without a new result the same slot is returned again. The returned slot stays out of the
    // worker's reach until a later call swaps it away.
    if (resultReady) {
        std::swap(readyIndex, readIndex);
        resultReady = false;
    }
    return results[readIndex];
}

SpectrumResult& FreqViewSpectrumData::currentSlot()
{
    QMutexLocker lock(&mutex);
    return results[readIndex];
}

bool FreqViewSpectrumData::isResultReady() const
{
    QMutexLocker lock(&mutex);
    return resultReady;
}
