// The spectrum thread's averaged spectrum while the cursor moves by one step
// per request (one window in, one out), against recomputing the whole range;
// and the vibrato analysis of a full spectrogram pitch history.
#include "analysis/AnalysisSampleSource.h"
#include "analysis/FreqViewSpectrumData.h"
#include "analysis/FrequencyAnalyzer.h"
#include "analysis/PitchHistory.h"
#include "analysis/VibratoAnalysis.h"
#include "foundation/NumericHelpers.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// Holds ten seconds of a 440 Hz tone (441000 samples at 44100 Hz), generated once in the
// constructor, so that a read during the timed loops costs only a bounds check and a copy per
// frame.
class ToneSource : public AnalysisSampleSource
{
public:
    ToneSource() : samples(441000)
    {
        generateTestTone(samples.data(), int(samples.size()), 44100.0, 440.0f, 0.5f);
    }
    void readMonoFrames(float* out, int32_t start, int32_t count) override
    {
        for (int32_t i = 0; i < count; ++i) {
            // Widened to 64 bits before adding, so that a start near the int32_t limit cannot
            // overflow; frames before 0 or past the end read as silence.
            const int64_t f = int64_t(start) + i;
            out[i] = (f >= 0 && f < int64_t(samples.size())) ? samples[size_t(f)] : 0.0f;
        }
    }
    std::vector<float> samples;
};
} // namespace

static void averagedSpectrum(benchmark::State& state)
{
    ToneSource source;
    FrequencyAnalyzer analyzer;
    analyzer.init(4096, 4096, 6, 44100.0, 0.0);
    FreqViewSpectrumData data;
    data.init(&source, &analyzer, nullptr, false, 1.0, 0.5);
    const bool incremental = state.range(0) != 0;
    const int step = data.getWindowAnalyzer().getStep();
    int32_t frame = 100000;
    for (auto _ : state) {
        if (incremental) {
            frame += step;
            // Wrapping keeps the cursor within the 441000 samples; the jump back is timed like any
            // other request, although it is not a one-step move.
            if (frame > 400000)
                frame = 100000;
            data.compute(frame, int32_t(source.samples.size()), true);
        } else {
            // The frame stays at 100000 here, so each iteration analyzes the same range, which
            // ends at the cursor.
            data.getWindowAnalyzer().analyzeRange(FrameRange{frame - data.getAveragingFrames(), frame},
                                                  int32_t(source.samples.size()), false);
        }
        data.publish();
        benchmark::DoNotOptimize(data.acquireLatest().values.data());
    }
}
BENCHMARK(averagedSpectrum)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

static void vibratoOfHistory(benchmark::State& state)
{
    PitchHistory history;
    const int n = 2000;
    // The pitch swings 50 cents around 220 Hz, about 213.7 to 226.4, one cycle taking 100 / 5.5,
    // or about 18 entries.
    for (int i = 0; i < n; ++i)
        history.pitch.push_back(220.0 * std::pow(2.0, 50.0 / 1200.0 * std::sin(2 * 3.14159265358979 * 5.5 * i / 100.0)));
    history.centSteps.assign(size_t(n), 0.0f);
    VibratoAnalysis analysis;
    for (auto _ : state) {
        // Resetting is part of the timed work.
        analysis.reset(0.2, 10.0, 100.0);
        analysis.analyze(history, n, true, 0, n);
        benchmark::DoNotOptimize(analysis.getRates().data());
    }
}
BENCHMARK(vibratoOfHistory)->Unit(benchmark::kMicrosecond);
