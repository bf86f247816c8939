// The pitch detector per window with the default analysis settings (1024
// samples at 44.1 kHz, 2048 at 48 kHz), with the analyzer's spectrum of the
// same block so that the harmonic choice runs; and the whole spectrogram
// column (display spectrum plus pitch) for comparison.
#include "analysis/DisplayBinMap.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "analysis/LinLogConverter.h"
#include "analysis/Tartini3.h"
#include "foundation/NumericHelpers.h"
#include "settings/AnalyzerData.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

struct Column
{
    Options::AnalyzerData settings;
    tartini::Tartini3 detector;
    FrequencyAndPitchAnalyzer analyzer;
    DisplayBinMap map;
    std::vector<float> block;
    std::vector<float> out;

    explicit Column(int rate)
    {
        detector.initFromSettings(rate, settings);
        analyzer.setPitchFilter(&detector);
        analyzer.init(settings.numPointsPerTransform, settings.getPointsPerTransform(rate),
                      settings.windowFunction2, rate, 0.0);
        analyzer.setDisplayRange(settings.colorMapTop, settings.colorMapRange);
        LinLogConverter axis;
        axis.setPixelSize(800);
        map.build(800, analyzer.binCount, rate, axis, 0);
        out.resize(static_cast<std::size_t>(map.getOutputCount()));
        const int frames = analyzer.windowLength();
        block.assign(static_cast<std::size_t>(frames), 0.0f);
        std::vector<float> partial(static_cast<std::size_t>(frames));
        for (int h = 1; h <= 20; ++h) {
            generateTestTone(partial.data(), frames, rate, 146.8f * h, (h == 1 ? 0.05f : 0.5f) / h);
            for (int i = 0; i < frames; ++i)
                block[static_cast<std::size_t>(i)] += partial[static_cast<std::size_t>(i)];
        }
    }
};

void BM_PitchPerWindow(benchmark::State& state)
{
    Column column(static_cast<int>(state.range(0)));
    // The spectrum the harmonic choice reads.
    column.analyzer.computePowerSpectrum(column.block.data());
    const float* window = column.block.data() + column.analyzer.getPitchOffset();
    double pitch = 0.0;
    for (auto _ : state) {
        column.detector.process(window, &pitch, 146.8f);
        benchmark::DoNotOptimize(pitch);
    }
    state.counters["window"] = column.detector.windowSize();
    state.counters["pitch"] = pitch;
}
BENCHMARK(BM_PitchPerWindow)->Arg(44100)->Arg(48000);

void BM_SpectrogramColumnWithPitch(benchmark::State& state)
{
    Column column(static_cast<int>(state.range(0)));
    double pitch = 0.0;
    for (auto _ : state) {
        column.analyzer.analyze(column.block.data(), column.out.data(), column.map, &pitch, 146.8f);
        benchmark::DoNotOptimize(pitch);
        benchmark::ClobberMemory();
    }
    state.counters["pitch"] = pitch;
}
BENCHMARK(BM_SpectrogramColumnWithPitch)->Arg(44100)->Arg(48000);

} // namespace
