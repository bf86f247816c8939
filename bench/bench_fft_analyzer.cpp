// The analyzer's decibel spectrum at 8192 points against a bare FFTW r2c of
// the same size in the same run. The goal: powerSpectrumDb within 1.3 times
// the bare transform (window multiply, zero padding, power and decibels are
// the extra work; the analyzer's transform itself is a complex one of half
// the size where the processor has AVX2). BM_PowerSpectrumDbVsBareFft
// reports the ratio as the counter "ratio", timing both alternately so that
// both see the same machine state; read it as the median of
// --benchmark_repetitions=5, as the machine's load moves single runs. Its
// label says whether the goal was met in the run.
#include "analysis/DisplayBinMap.h"
#include "analysis/FrequencyAnalyzer.h"
#include "analysis/LinLogConverter.h"
#include "dsp/FftPlanCache.h"
#include "foundation/NumericHelpers.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <chrono>
#include <mutex>
#include <vector>

namespace
{

constexpr int points = 8192;
constexpr double rate = 44100.0;

struct BareFft
{
    float* input = nullptr;
    fftwf_complex* output = nullptr;
    fftwf_plan plan = nullptr;

    BareFft()
    {
        input = static_cast<float*>(fftwf_malloc(sizeof(float) * points));
        output = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * (points / 2 + 1)));
        {
            std::lock_guard<std::mutex> lock(dsp::FftPlanCache::plannerMutex());
            plan = fftwf_plan_dft_r2c_1d(points, input, output, FFTW_MEASURE);
        }
        generateTestTone(input, points, rate, 440.0f, 0.5f);
    }
    ~BareFft()
    {
        std::lock_guard<std::mutex> lock(dsp::FftPlanCache::plannerMutex());
        fftwf_destroy_plan(plan);
        fftwf_free(input);
        fftwf_free(output);
    }
    void run() { fftwf_execute(plan); }
};

std::vector<float> testBlock(int frames)
{
    std::vector<float> block(static_cast<std::size_t>(frames));
    generateTestTone(block.data(), frames, rate, 440.0f, 0.5f);
    return block;
}

void BM_BareFftwR2c(benchmark::State& state)
{
    BareFft bare;
    for (auto _ : state) {
        bare.run();
        benchmark::DoNotOptimize(bare.output);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareFftwR2c);

void BM_PowerSpectrumDb(benchmark::State& state)
{
    const int frames = static_cast<int>(state.range(0));
    FrequencyAnalyzer analyzer;
    analyzer.init(points, frames, 6, rate, 0.0);
    const std::vector<float> block = testBlock(frames);
    std::vector<float> out(points / 2);
    for (auto _ : state) {
        analyzer.powerSpectrumDb(block.data(), out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PowerSpectrumDb)->Arg(points)->Arg(3680);

void BM_DisplaySpectrumLogAxis(benchmark::State& state)
{
    FrequencyAnalyzer analyzer;
    analyzer.init(points, 3680, 6, rate, 0.0);
    analyzer.setDisplayRange(-20.0, 60.0);
    LinLogConverter axis;
    axis.setPixelSize(800);
    DisplayBinMap map;
    map.build(800, analyzer.binCount, static_cast<int>(rate), axis, 0);
    const std::vector<float> block = testBlock(3680);
    std::vector<float> out(static_cast<std::size_t>(map.getOutputCount()));
    for (auto _ : state) {
        analyzer.displaySpectrum(block.data(), out.data(), map);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DisplaySpectrumLogAxis);

void BM_PowerSpectrumDbVsBareFft(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    BareFft bare;
    FrequencyAnalyzer analyzer;
    analyzer.init(points, points, 6, rate, 0.0);
    const std::vector<float> block = testBlock(points);
    std::vector<float> out(points / 2);
    Clock::duration analyzerTime{}, bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < 16; ++i) {
            analyzer.powerSpectrumDb(block.data(), out.data());
            benchmark::DoNotOptimize(out.data());
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < 16; ++i) {
            bare.run();
            benchmark::DoNotOptimize(bare.output);
        }
        const auto t2 = Clock::now();
        analyzerTime += t1 - t0;
        bareTime += t2 - t1;
    }
    const double ratio = std::chrono::duration<double>(analyzerTime).count()
                         / std::chrono::duration<double>(bareTime).count();
    state.counters["ratio"] = ratio;
    state.SetLabel(ratio <= 1.3 ? "ratio <= 1.3: met" : "ratio <= 1.3: MISSED");
}
BENCHMARK(BM_PowerSpectrumDbVsBareFft);

} // namespace
