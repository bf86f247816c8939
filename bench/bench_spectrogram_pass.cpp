// Spectrogram passes as the update thread runs them, with the default
// analysis settings (8192 points, the frames per update of 44.1 kHz, the
// pitch detector from the settings), each against a bare FFTW r2c of the
// same size timed in the same run:
// - BM_FullPass: 2000 columns computed from scratch, with the pitch on and
//   off, between two runs of 1000 bare transforms; "ratio" = the median
//   over the iterations of pass / its 2000 bare transforms (goal with
//   pitch: <= 1.3; the label says whether it was met), "total_ratio" = all
//   passes / all bare transforms.
// - BM_IncrementalPass: the view scrolls by 3 columns per pass; "ratio" =
//   mean pass / 3 bare transforms, "worst_ratio" = the slowest pass / 3
//   bare transforms, "p99_ratio" = the 99th percentile of the passes / 3
//   bare transforms (the slowest alone mostly measures what a busy
//   machine's other processes did to the caches).
// The signal is a sung tone with vibrato in a little noise, so that the
// pitch stage runs its whole harmonic choice.
//
// Both sides are timed in the CPU time of the benchmark's thread, so that
// the time another process takes the core away (the machine is shared)
// counts on neither side; "wall_ratio" gives the same ratio in wall-clock
// time beside it.
//
// Plans ("plans" 0 or 1): both sides run on the plan cache's plans, the
// bare transform on the very r2c plan the analyzer's stage holds. With 0
// every plan is FFTW_ESTIMATE's: FFTW_MEASURE times its candidates, so that
// on a busy machine it picks other plans for each side in each process (the
// ratio moved by a fifth from run to run), whereas estimated plans depend
// only on the sizes and the processor, so that the work of both sides (and
// a callgrind count of it) repeats exactly, both planned by the same rule.
// With 1 the same slots hold the plans measured in the background, as the
// program runs once its measuring is done (these may differ between runs).
// The estimated runs come first; the measured ones let the measuring go.
#include "analysis/AnalysisSampleSource.h"
#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewModelSpectrogram.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "analysis/LinLogConverter.h"
#include "analysis/Tartini3.h"
#include "dsp/FftPlanCache.h"
#include "settings/AnalyzerData.h"

#include <QMutexLocker>

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <time.h>

namespace
{

using Clock = std::chrono::steady_clock;

// The CPU time this thread has used.
struct ThreadClock
{
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadClock, duration>;
    static time_point now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec)));
    }
};

// A side's time in both clocks.
struct Times
{
    ThreadClock::duration cpu{};
    Clock::duration wall{};
};

// Runs f, adding its time to `times`; returns its CPU time.
template <typename F>
ThreadClock::duration timed(Times& times, F&& f)
{
    const auto wall = Clock::now();
    const auto cpu = ThreadClock::now();
    f();
    const auto spent = ThreadClock::now() - cpu;
    times.wall += Clock::now() - wall;
    times.cpu += spent;
    return spent;
}

template <typename Duration>
double seconds(Duration d)
{
    return std::chrono::duration<double>(d).count();
}
constexpr int rate = 44100;
constexpr int columns = 2000;
constexpr int framesPerColumn = 441;
constexpr int axisPixels = 600;

// Before any plan is made (static initialisation, ahead of the runs): the
// program's planning, with the measuring held until a run asks for it.
const bool measuringHeld = [] {
    dsp::FftPlanCache::instance().setPlanningEffort(dsp::FftPlanCache::Effort::EstimateThenMeasure);
    dsp::FftPlanCache::instance().holdMeasuring(true);
    return true;
}();

// Puts the plans a run asks for in place; false (with the run skipped) when
// estimated ones are asked after the measuring went.
bool choosePlans(benchmark::State& state, bool measured, int points)
{
    dsp::FftPlanCache& cache = dsp::FftPlanCache::instance();
    if (measured) {
        cache.holdMeasuring(false);
        if (!cache.waitForMeasurements(std::chrono::minutes(2))) {
            state.SkipWithError("the plans were not measured in time");
            return false;
        }
    }
    const dsp::FftPlanSlot* bare = cache.slot(dsp::FftPlanCache::Kind::RealForwardFloat, points);
    if (bare == nullptr || bare->isMeasured() != measured) {
        state.SkipWithError("estimated plans are measured only before the measured runs");
        return false;
    }
    return true;
}

class VoiceSource : public AnalysisSampleSource
{
public:
    explicit VoiceSource(int frames) : data(static_cast<std::size_t>(frames))
    {
        std::mt19937 random(7);
        std::normal_distribution<double> noise(0.0, 0.003);
        double phase = 0.0;
        for (int i = 0; i < frames; ++i) {
            const double f0 = 330.0 * std::pow(2.0, 0.5 / 12.0 * std::sin(2.0 * M_PI * 5.5 * i / rate));
            phase += 2.0 * M_PI * f0 / rate;
            double v = 0.0;
            for (int h = 1; h <= 12; ++h)
                v += 0.3 / h * std::sin(h * phase);
            data[static_cast<std::size_t>(i)] = static_cast<float>(v + noise(random));
        }
    }
    // As a file model reads from its cache: one copy, zeros outside.
    void readMonoFrames(float* out, int32_t start, int32_t count) override
    {
        const int64_t size = static_cast<int64_t>(data.size());
        const int64_t first = std::clamp<int64_t>(start, 0, size);
        const int64_t end = std::clamp<int64_t>(int64_t(start) + count, first, size);
        const int64_t lead = std::clamp<int64_t>(first - start, 0, count);
        std::fill(out, out + lead, 0.0f);
        std::copy(data.begin() + first, data.begin() + end, out + lead);
        std::fill(out + lead + (end - first), out + count, 0.0f);
    }
    std::vector<float> data;
};

// The analyzer's own r2c plan of n points, run on a buffer of its own.
struct BareFft
{
    int points;
    float* input = nullptr;
    fftwf_complex* output = nullptr;
    fftwf_plan plan = nullptr;

    explicit BareFft(int n) : points(n)
    {
        input = static_cast<float*>(fftwf_malloc(sizeof(float) * static_cast<std::size_t>(n)));
        output = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * static_cast<std::size_t>(n / 2 + 1)));
        plan = dsp::FftPlanCache::instance().forwardFloat(n);
        for (int i = 0; i < n; ++i)
            input[i] = static_cast<float>(std::sin(0.01 * i));
    }
    ~BareFft()
    {
        fftwf_free(input);
        fftwf_free(output);
    }
    void run(int transforms)
    {
        for (int i = 0; i < transforms; ++i) {
            fftwf_execute_dft_r2c(plan, input, output);
            benchmark::DoNotOptimize(output);
        }
    }
};

// One view's spectrogram over the voice, set up as the engine sets it up.
struct Spectrogram
{
    Options::AnalyzerData settings;
    tartini::Tartini3 detector;
    FrequencyAndPitchAnalyzer analyzer;
    VoiceSource source{(columns + 400) * framesPerColumn};
    FreqViewModelSpectrogram model;
    FreqViewModelInput request;

    explicit Spectrogram(bool pitch)
    {
        if (pitch) {
            detector.initFromSettings(rate, settings);
            analyzer.setPitchFilter(&detector);
        }
        analyzer.initFromSettings(settings, rate);
        const int frames = analyzer.windowLength();
        model.setSampleSource(&source);
        model.setAnalyzer(&analyzer);
        LinLogConverter axis;
        axis.setPixelSize(axisPixels);
        SpectrogramColumnExchange::Geometry g;
        g.columnPlaces = columns;
        g.axisPixels = axisPixels;
        g.binCount = analyzer.binCount;
        g.sampleRate = rate;
        model.setupDisplay(g, axis, 0);
        model.setColumnOptions(true, pitch, false);
        request.setWindow(frames, analyzer.binCount);
        request.secondsPerFrame = 1.0 / rate;
        request.setDisplayMode(2, 0);
        request.setWidth(columns);
        request.columnCount = columns;
        request.setFramesPerColumn(framesPerColumn);
        request.setFileLength(static_cast<int>(source.data.size()));
        request.setColumnRange(FrameRange{0, columns});
    }

    void pass()
    {
        QMutexLocker lock(&analyzer.getMutex());
        model.update(request, true);
        request.commitLayout();
        request.markServed();
    }
};

void BM_FullPass(benchmark::State& state)
{
    const bool pitch = state.range(0) != 0;
    const bool measured = state.range(1) != 0;
    Spectrogram spectrogram(pitch);
    if (!choosePlans(state, measured, spectrogram.analyzer.binCount * 2))
        return;
    BareFft bare(spectrogram.analyzer.binCount * 2);
    spectrogram.pass(); // buffers and blocks in place
    Times passTime, bareTime;
    std::vector<double> ratios;
    for (auto _ : state) {
        spectrogram.request.invalidate(0);
        // Half the bare transforms before the pass and half after, so that
        // both sides of an iteration see the machine as it was around the
        // pass.
        const auto before = timed(bareTime, [&] { bare.run(columns / 2); });
        const auto pass = timed(passTime, [&] { spectrogram.pass(); });
        const auto after = timed(bareTime, [&] { bare.run(columns - columns / 2); });
        ratios.push_back(seconds(pass) / seconds(before + after));
    }
    if (spectrogram.model.getLastPassColumns() != columns)
        state.SkipWithError("the pass did not compute every column");
    // The median of the iterations' ratios: an iteration that another
    // process slowed on one side only moves it little.
    std::sort(ratios.begin(), ratios.end());
    const double ratio = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
    state.counters["ratio"] = ratio;
    state.counters["total_ratio"] = seconds(passTime.cpu) / seconds(bareTime.cpu);
    state.counters["wall_ratio"] = seconds(passTime.wall) / seconds(bareTime.wall);
    state.counters["columns"] = spectrogram.model.getLastPassColumns();
    const char* plans = measured ? "measured plans" : "estimated plans";
    if (pitch)
        state.SetLabel(std::string(plans) + (ratio <= 1.3 ? ", ratio <= 1.3: met" : ", ratio <= 1.3: MISSED"));
    else
        state.SetLabel(plans);
}
BENCHMARK(BM_FullPass)
    ->ArgNames({"pitch", "plans"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

void BM_IncrementalPass(benchmark::State& state)
{
    const bool pitch = state.range(0) != 0;
    const bool measured = state.range(1) != 0;
    Spectrogram spectrogram(pitch);
    if (!choosePlans(state, measured, spectrogram.analyzer.binCount * 2))
        return;
    BareFft bare(spectrogram.analyzer.binCount * 2);
    spectrogram.pass();
    Times passTime, bareTime;
    ThreadClock::duration worst{};
    std::vector<double> passSeconds;
    passSeconds.reserve(1 << 16);
    int start = 0;
    long passes = 0;
    for (auto _ : state) {
        start += 3;
        if (start > 300) {
            // Back to the start without timing the full pass that follows.
            state.PauseTiming();
            start = 3;
            spectrogram.request.scrollToFrames(FrameRange{0, columns * framesPerColumn});
            spectrogram.pass();
            state.ResumeTiming();
        }
        spectrogram.request.scrollToFrames(
            FrameRange{start * framesPerColumn, (start + columns) * framesPerColumn});
        const auto elapsed = timed(passTime, [&] { spectrogram.pass(); });
        worst = std::max(worst, elapsed);
        if (passSeconds.size() < passSeconds.capacity())
            passSeconds.push_back(seconds(elapsed));
        timed(bareTime, [&] { bare.run(3); });
        ++passes;
        if (spectrogram.model.getLastPassColumns() != 3) {
            state.SkipWithError("a scroll by 3 columns did not compute exactly 3 columns");
            break;
        }
    }
    const double bareMean = seconds(bareTime.cpu) / std::max(1L, passes);
    state.counters["ratio"] = seconds(passTime.cpu) / std::max(1L, passes) / bareMean;
    state.counters["wall_ratio"] = seconds(passTime.wall) / seconds(bareTime.wall);
    state.counters["worst_ratio"] = seconds(worst) / bareMean;
    if (!passSeconds.empty()) {
        auto p99 = passSeconds.begin() + static_cast<std::ptrdiff_t>(passSeconds.size() * 99 / 100);
        std::nth_element(passSeconds.begin(), p99, passSeconds.end());
        state.counters["p99_ratio"] = *p99 / bareMean;
    }
}
BENCHMARK(BM_IncrementalPass)
    ->ArgNames({"pitch", "plans"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

// The measured plans after every estimated run.
BENCHMARK(BM_FullPass)
    ->ArgNames({"pitch", "plans"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncrementalPass)
    ->ArgNames({"pitch", "plans"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
