/*
 * Computes either one window's dB spectrum or the average over a range of half-overlapping
 * windows. analyzeRange converts frames to window indices and picks the path: short ranges go to
 * analyzeSingle, longer ones to updateAccumulator, which works out the windows to subtract and
 * add, runs them through applyWindows and lets finalise turn the sum into dB. The output vector
 * doubles as scratch space for each window, so it holds a usable average only after finalise.
 * setup has to run before any analysis, since it sizes the buffers.
 */
#include "analysis/SpectrumWindowAnalyzer.h"

#include "analysis/AnalysisSampleSource.h"
#include "analysis/FrequencyAnalyzer.h"
#include "analysis/PitchFilterBase.h"
#include "dsp/VectorOps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// A spectrum whose maximum is at or below this is silence: normalising would
// lift the noise floor to 0 dB.
constexpr double silenceDb = -150.0;

// The small offset lifts exact halves, which lrint would round to even by default: 2.5 becomes 3,
// not 2.
int32_t roundedWindows(double value)
{
    return static_cast<int32_t>(std::lrint(value + 1e-11));
}
} // namespace

void SpectrumWindowAnalyzer::setup(AnalysisSampleSource* sampleSource, FrequencyAnalyzer* frequencyAnalyzer,
                                   PitchFilterBase* filter, int length, int normalizeFlag)
{
    setResult(false);
    source = sampleSource;
    analyzer = frequencyAnalyzer;
    windowLength = std::max(0, length);
    step = std::max(1, windowLength / 2);
    binCount = analyzer ? analyzer->binCount : 0;
    normalize = normalizeFlag;
    // The analyzer reads its own frame count from the buffer; never less.
    const int analyzerFrames = analyzer ? analyzer->windowLength() : 0;
    samples.assign(static_cast<size_t>(std::max(windowLength, analyzerFrames)), 0.0f);
    // A pitch stage longer than the window is dropped, because centring it would give a negative
    // offset into samples.
    pitchFilter = (filter && filter->windowSize() <= windowLength) ? filter : nullptr;
    analysedWindows = 0;
    reset();
}

void SpectrumWindowAnalyzer::reset()
{
    setResult(false);
    Accumulator& acc = accumulator;
    acc.binCount = binCount;
    acc.sum.assign(static_cast<size_t>(binCount), 0.0);
    acc.mean.assign(static_cast<size_t>(binCount), 0.0);
    acc.columnCount = 0;
    acc.pendingChanges = 0;
    // The zeroed sum and the empty summedColumns belong together: updateAccumulator takes that
    // range as the list of windows the sum contains.
    acc.summedColumns = acc.requestedColumns = FrameRange::empty;
    acc.toRemove[0] = acc.toRemove[1] = acc.toAdd[0] = acc.toAdd[1] = FrameRange::empty;
    acc.columnPitch.clear();
    acc.columnPeak.clear();
    acc.meanPitch = 0.0;
    acc.maxPeak = 0.0f;
    pitch = 0.0;
    peakAmplitude = 0.0f;
}

float* SpectrumWindowAnalyzer::outputData() const
{
    if (!output || binCount <= 0 || static_cast<int>(output->size()) < binCount)
        return nullptr;
    return output->data();
}

void SpectrumWindowAnalyzer::readWindow(int64_t end)
{
    const int64_t start = end - windowLength;
    // The start is computed in 64 bits, and a window whose start does not fit the source's 32-bit
    // frame number is treated as silence.
    if (start < std::numeric_limits<int32_t>::min() || start > std::numeric_limits<int32_t>::max()) {
        dsp::zero(samples.data(), static_cast<int>(samples.size()));
        return;
    }
    source->readMonoFrames(samples.data(), static_cast<int32_t>(start), windowLength);
}

float SpectrumWindowAnalyzer::samplePeak() const
{
    if (windowLength <= 0)
        return 0.0f;
    const auto range = std::minmax_element(samples.begin(), samples.begin() + windowLength);
    // The largest magnitude may be on the negative side: extremes of -0.8 and 0.5 give 0.8.
    return std::max(std::fabs(*range.first), std::fabs(*range.second));
}

double SpectrumWindowAnalyzer::pitchOfWindow()
{
    if (!pitchFilter)
        return 0.0;
    const int n = pitchFilter->windowSize();
    double found = 0.0;
    // The stage sees the middle of the window: with 4096 frames and a size of 1024 it starts at
    // frame 1536. The negated test turns a NaN pitch into 0 as well.
    if (!pitchFilter->process(samples.data() + (windowLength - n) / 2, &found, 0.0f) || !(found > 0.0))
        return 0.0;
    return found;
}

void SpectrumWindowAnalyzer::analyzeSingle(int32_t frame, int32_t fileLength)
{
    float* out = outputData();
    if (fileLength <= 0 || windowLength <= 0 || !analyzer || !source || !out) {
        setResult(false);
        return;
    }
    const int32_t a = std::min(frame, fileLength);
    windowFrames = FrameRange{a - windowLength, a};
    readWindow(a);
    peakAmplitude = samplePeak();
    analyzer->powerSpectrumDb(samples.data(), out);
    ++analysedWindows;
    if (normalize) {
        // Shifts the spectrum so that its top lies at 0 dB; a maximum of -20 adds 20 to each bin.
        const float m = dsp::maximum(out, binCount);
        if (m > silenceDb)
            dsp::scaleAndOffset(out, binCount, 1.0f, -m);
    }
    setResult(true);
    pitch = pitchOfWindow();
}

void SpectrumWindowAnalyzer::analyzeAveraged(int32_t frame, int32_t fileLength, int32_t frames)
{
    analyzeRange(FrameRange{frame - frames, frame}, fileLength, true);
}

void SpectrumWindowAnalyzer::analyzeRange(FrameRange range, int32_t fileLength, bool keep)
{
    setResult(false);
    pitch = 0.0;
    const int32_t e = std::max(range.start, step - windowLength);
    const int32_t f = std::min(range.end, fileLength);
    if (e >= f || !analyzer || !source || windowLength <= 0) {
        windowFrames = FrameRange::empty;
        reset();
        return;
    }
    // Picks the windows lying wholly inside the range. With windowLength 4096, step 2048 and
    // frames 10000 to 30000, 14096 / 2048 rounds up to 7 and 30000 / 2048 down to 14, so windows 7
    // to 14 are averaged, from frame 10240 to 28672.
    int32_t g = std::max(1, roundedWindows(std::ceil(static_cast<double>(windowLength + e) / step)));
    const int32_t m = std::max(0, f / step);
    g = std::min(g, m);
    const FrameRange windows{g, m + 1};

    // One window covers such a range. With keep its end snaps to the window grid, otherwise it
    // ends exactly at the range's end. The running sum is left alone for a later average.
    if (f - e <= windowLength) {
        analyzeSingle(keep ? step * g : f, fileLength);
        return;
    }
    if (!outputData())
        return;
    if (!keep)
        restartAccumulator(windows);
    updateAccumulator(windows);
    pitch = accumulator.meanPitch;
    peakAmplitude = accumulator.maxPeak;
    windowFrames = windows;
    setResult(true);
}

// Queues the whole range as a single addition; the analysis itself happens in updateAccumulator.
// The per-window vectors are sized here because applyWindows writes into them by index.
void SpectrumWindowAnalyzer::restartAccumulator(const FrameRange& windows)
{
    FrameRange r = windows;
    r.normalize();
    reset();
    Accumulator& acc = accumulator;
    acc.pendingChanges = 1;
    acc.requestedColumns = r;
    acc.toAdd[0] = r;
    acc.columnPitch.assign(static_cast<size_t>(r.length()), 0.0);
    acc.columnPeak.assign(static_cast<size_t>(r.length()), 0.0f);
}

// Windows are matched by index alone, so the sum can be carried over only while step, source and
// analyzer stay the same.
void SpectrumWindowAnalyzer::updateAccumulator(const FrameRange& requested)
{
    Accumulator& acc = accumulator;
    FrameRange r = requested;
    r.normalize();
    if (r != acc.summedColumns) {
        acc.requestedColumns = r;
        ++acc.pendingChanges;
        // Moving from windows {7, 15} to {9, 17} keeps {9, 15}, removes {7, 9} at the front and
        // adds {15, 17} at the back. If nothing overlaps, or at least as many windows leave as the
        // new range holds, the sum is rebuilt from zero.
        const FrameRange old = acc.summedColumns;
        const FrameRange common = old.intersection(r);
        const FrameRange removeFront{old.start, std::min(old.end, r.start)};
        const FrameRange removeBack{std::max(old.start, r.end), old.end};
        const FrameRange addFront{r.start, std::min(r.end, old.start)};
        const FrameRange addBack{std::max(r.start, old.end), r.end};
        const auto len = [](const FrameRange& x) { return x.isEmpty() ? 0 : x.length(); };
        if (!old.isEmpty() && !common.isEmpty() && len(removeFront) + len(removeBack) < r.length()) {
            acc.toRemove[0] = len(removeFront) ? removeFront : FrameRange::empty;
            acc.toRemove[1] = len(removeBack) ? removeBack : FrameRange::empty;
            acc.toAdd[0] = len(addFront) ? addFront : FrameRange::empty;
            acc.toAdd[1] = len(addBack) ? addBack : FrameRange::empty;
            // The per-window entries follow their windows; new ones start at 0.
            const auto n = static_cast<size_t>(r.length());
            acc.pitchScratch.assign(n, 0.0);
            acc.peakScratch.assign(n, 0.0f);
            // In that example window 9 moves from entry 2 to entry 0. This must precede the
            // additions, which index the vectors by the new range.
            for (int32_t i = common.start; i < common.end; ++i) {
                const auto from = static_cast<size_t>(i - old.start);
                const auto to = static_cast<size_t>(i - r.start);
                if (from < acc.columnPitch.size())
                    acc.pitchScratch[to] = acc.columnPitch[from];
                if (from < acc.columnPeak.size())
                    acc.peakScratch[to] = acc.columnPeak[from];
            }
            acc.columnPitch.swap(acc.pitchScratch);
            acc.columnPeak.swap(acc.peakScratch);
        } else {
            restartAccumulator(r);
        }
    }

    if (acc.pendingChanges > 0) {
        // Spectra of single windows are not stored, so leaving windows are analysed again to be
        // subtracted. That cancels out only if the source still returns the samples that were
        // added.
        bool complete = applyWindows(acc.toRemove[0], false) && applyWindows(acc.toRemove[1], false);
        acc.pendingChanges = 0;
        complete = complete && applyWindows(acc.toAdd[0], true) && applyWindows(acc.toAdd[1], true);
        acc.toRemove[0] = acc.toRemove[1] = acc.toAdd[0] = acc.toAdd[1] = FrameRange::empty;
        // A cancelled pass leaves a partial sum: the next request starts over.
        acc.summedColumns = complete ? acc.requestedColumns : FrameRange::empty;
    }
    finalise();
}

bool SpectrumWindowAnalyzer::analyzeWindow(int32_t i, double* pitchOut, float* peakOut)
{
    // Polled before each window, so a cancelled pass stops between windows and never halfway
    // through one.
    if (cancel && cancel())
        return false;
    float* out = outputData();
    if (!out)
        return false;
    readWindow(static_cast<int64_t>(i) * step);
    const float peak = samplePeak();
    // Linear power, not dB, since the results are summed.
    analyzer->powerSpectrum(samples.data(), out);
    ++analysedWindows;
    if (peakOut)
        *peakOut = peak;
    if (pitchOut && pitchFilter)
        *pitchOut = pitchOfWindow();
    return true;
}

bool SpectrumWindowAnalyzer::applyWindows(const FrameRange& windows, bool add)
{
    Accumulator& acc = accumulator;
    const FrameRange& layout = acc.requestedColumns;
    for (int32_t i = windows.start; i < windows.end; ++i) {
        // Removals leave these null, which skips the pitch stage for windows on their way out.
        double* pitchEntry = nullptr;
        float* peakEntry = nullptr;
        if (add) {
            const auto index = static_cast<size_t>(i - layout.start);
            if (i >= layout.start && index < acc.columnPitch.size()) {
                pitchEntry = &acc.columnPitch[index];
                peakEntry = &acc.columnPeak[index];
            }
        }
        if (!analyzeWindow(i, pitchEntry, peakEntry))
            return false;
        const float* out = output->data();
        if (add) {
            for (int k = 0; k < binCount; ++k)
                acc.sum[static_cast<size_t>(k)] += static_cast<double>(out[k]);
            ++acc.columnCount;
        } else {
            for (int k = 0; k < binCount; ++k)
                acc.sum[static_cast<size_t>(k)] -= static_cast<double>(out[k]);
            --acc.columnCount;
        }
    }
    return true;
}

void SpectrumWindowAnalyzer::finalise()
{
    Accumulator& acc = accumulator;
    acc.meanPitch = 0.0;
    float* out = outputData();
    if (acc.columnCount <= 0) {
        acc.columnCount = 0;
        std::fill(acc.mean.begin(), acc.mean.end(), 0.0);
        if (out)
            dsp::zero(out, binCount);
    } else {
        // The mean is rebuilt from the untouched sum because the dB conversion works in place.
        // Averaging power differs from averaging dB: powers 1 and 0.01 average to 0.505, about -3
        // dB, not -10 dB.
        const double inverse = 1.0 / acc.columnCount;
        for (int k = 0; k < binCount; ++k)
            acc.mean[static_cast<size_t>(k)] = acc.sum[static_cast<size_t>(k)] * inverse;
        analyzer->powerToDb(acc.mean.data());
        if (normalize)
            normalizeValues(acc.mean.data(), binCount);
        if (out) {
            for (int k = 0; k < binCount; ++k)
                out[k] = static_cast<float>(acc.mean[static_cast<size_t>(k)]);
        }
    }
    double pitchSum = 0.0;
    int pitched = 0;
    // Windows without a pitch hold 0 and are left out: 200, 0 and 220 give 210.
    for (double p : acc.columnPitch) {
        if (p > 0.0) {
            pitchSum += p;
            ++pitched;
        }
    }
    acc.meanPitch = pitched > 0 ? pitchSum / pitched : 0.0;
    // Searched afresh each time, so the maximum can fall again once a loud window has left the
    // range.
    acc.maxPeak = acc.columnPeak.empty() ? 0.0f : *std::max_element(acc.columnPeak.begin(), acc.columnPeak.end());
}

void SpectrumWindowAnalyzer::normalizeValues(double* values, int n) const
{
    if (n <= 0)
        return;
    const double m = *std::max_element(values, values + n);
    if (m > silenceDb) {
        for (int k = 0; k < n; ++k)
            values[k] -= m;
    }
}
