// Reading a file's playback through its frequency filters: stereo blocks of
// 64 … 4096 frames at 44.1 kHz from a generated source, against the plain
// read. The "realtime" counter is the share of one block's play time that
// its filtered read takes (below 1 keeps up with the output).
#include "devices/PlaybackFrequencyFilter.h"

#include "../tests/Engine/devices/support/GeneratedPlaybackSource.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr double rate = 44100.0;

void readFiltered(benchmark::State& state, bool filtered)
{
    const int frames = static_cast<int>(state.range(0));
    const int channels = 2;
    GeneratedPlaybackSource source(60 * 44100, channels, GeneratedPlaybackSource::Signal::Smooth);
    auto filter = PlaybackFrequencyFilter::design([](double hz) { return hz > 250.0 && hz < 350.0 ? 0.0 : 1.0; },
                                                  rate, channels);
    std::vector<float> block(static_cast<std::size_t>(frames * channels));
    int position = 0;
    for (auto _ : state)
    {
        if (position + frames >= source.length)
            position = 0;
        if (filtered)
            filter->fill(source, block.data(), frames * channels, channels, position, 0);
        else
            source.fillPlaybackBuffer(block.data(), frames * channels, position, 0);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(state.iterations() * frames);
    state.counters["realtime"] = benchmark::Counter(static_cast<double>(state.iterations()) * frames / rate,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlainRead(benchmark::State& state)
{
    readFiltered(state, false);
}
void BM_FilteredRead(benchmark::State& state)
{
    readFiltered(state, true);
}
} // namespace

BENCHMARK(BM_PlainRead)->RangeMultiplier(4)->Range(64, 4096);
BENCHMARK(BM_FilteredRead)->RangeMultiplier(4)->Range(64, 4096);
