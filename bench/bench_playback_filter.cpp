// Reading a file's playback through its frequency filters: stereo blocks of
// 64 … 4096 frames at 44.1 kHz from a generated source, against the plain
// read. The "realtime" counter is the share of one block's play time that
// its filtered read takes (below 1 keeps up with the output); the label
// says whether the filtered read kept up.
#include "devices/PlaybackFrequencyFilter.h"

#include "../tests/Engine/devices/support/GeneratedPlaybackSource.h"

#include <benchmark/benchmark.h>

#include <chrono>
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
    const auto start = std::chrono::steady_clock::now();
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
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetItemsProcessed(state.iterations() * frames);
    const double played = static_cast<double>(state.iterations()) * frames / rate;
    const double share = played > 0.0 ? seconds / played : 0.0;
    state.counters["realtime"] = share;
    if (filtered)
        state.SetLabel(share < 1.0 ? "keeps up (realtime < 1): met" : "keeps up (realtime < 1): MISSED");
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
