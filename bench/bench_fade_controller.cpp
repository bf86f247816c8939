// Rendering the file playback source: the fade controller over a generated
// data source, for blocks of 64 … 4096 frames, steady and through a jump
// (fade-out and fade-in in the block). Allocations per render are counted
// and reported (after set-up there must be none), with the slowest render;
// the label says whether none was made.
#include "devices/FadeController.h"
#include "devices/PlaybackControllerListener.h"

#include "../tests/Engine/devices/support/GeneratedPlaybackSource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

namespace
{
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{
struct QuietListener : PlaybackControllerListener
{
    void stopStarted() override {}
    void fadeOutReached() override {}
    void positionWrapped() override {}
    void playbackFinished(int) override {}
    bool sourceSwitched(const WaveFormat&) override { return false; }
};

void renderFadeController(benchmark::State& state, bool jumpEveryBlock)
{
    const int frames = static_cast<int>(state.range(0));
    const int channels = 2;
    // A cheap signal, so that the time is the controller's, not the generator's.
    GeneratedPlaybackSource source(10 * 44100, channels, GeneratedPlaybackSource::Signal::Index);
    QuietListener listener;
    FadeController controller(&listener);
    controller.setOutputFormat(WaveFormat(channels, 44100, 32), 100, frames);
    controller.setDataSource(&source);
    controller.setDataLength(source.length);
    // 10 ms fades, as the default option gives at 44.1 kHz.
    controller.setFadeLength(441, false);
    controller.setLoop(true);
    controller.startWithFade(true);
    std::vector<float> buffer(static_cast<std::size_t>(frames * channels));
    long renders = 0;
    const long before = allocations.load();
    int target = 0;
    double worst = 0.0;
    for (auto _ : state)
    {
        if (jumpEveryBlock)
        {
            target = (target + 7919) % (source.length - frames);
            controller.scheduleFade(target, -1);
        }
        const auto start = std::chrono::steady_clock::now();
        controller.render(buffer.data(), frames * channels, frames);
        const auto took = std::chrono::steady_clock::now() - start;
        worst = std::max(worst, std::chrono::duration<double, std::nano>(took).count());
        benchmark::DoNotOptimize(buffer.data());
        ++renders;
    }
    const long made = allocations.load() - before;
    state.counters["allocs_per_render"] =
        renders ? static_cast<double>(made) / static_cast<double>(renders) : 0.0;
    state.SetLabel(made == 0 ? "no allocation after set-up: met" : "no allocation after set-up: MISSED");
    // The slowest single render: what the audio deadline has to allow for.
    state.counters["worst_render_ns"] = worst;
    state.SetItemsProcessed(state.iterations() * frames);
}

void BM_FadeControllerSteady(benchmark::State& state)
{
    renderFadeController(state, false);
}
void BM_FadeControllerJumping(benchmark::State& state)
{
    renderFadeController(state, true);
}
}

BENCHMARK(BM_FadeControllerSteady)->RangeMultiplier(4)->Range(64, 4096);
BENCHMARK(BM_FadeControllerJumping)->RangeMultiplier(4)->Range(64, 4096);
