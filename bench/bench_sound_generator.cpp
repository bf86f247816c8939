// The sound generator on one core: the default set (3 s, 12 harmonics) and a
// 60 s, 48 kHz set with 200 harmonics and pitch and volume modulation,
// reported as real-time factor (seconds of sound per second of rendering).
// Goals: at least 200x and 40x (median of 5 repetitions:
// --benchmark_repetitions=5). Every run builds a fresh generator, as the
// program does for each file, so that the time and the allocation counters
// include what its first block costs: allocations_while_rendering and
// bytes_while_rendering count from the end of setupForFile to the last
// block. No block may allocate, a fresh generator's first block included
// (all buffers are sized at set-up).
#include "generator/GeneratedSoundSink.h"
#include "generator/SoundGenerator.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<long> allocationCount{0};
std::atomic<long long> allocatedBytes{0};
} // namespace

void* operator new(std::size_t size)
{
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    allocatedBytes.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace
{
class DiscardingSink : public GeneratedSoundSink
{
public:
    void consumeBlock(const float* samples, int count) override
    {
        benchmark::DoNotOptimize(samples);
        total += count;
    }
    long total = 0;
};

Options::ToneGeneratorOptions modulatedSet(double seconds)
{
    Options::ToneGeneratorOptions options;
    options.duration = seconds;
    options.numHarmonics = 200;
    options.overtoneAmplitudeType = 0; // tilt per octave keeps all 200 audible
    options.harmonicAmplitudeDelta = -6.0;
    options.fundamentalFrom = 110.0;
    options.fundamentalTo = 220.0;
    options.fundamentalType = 1; // one step
    options.setModifierEnabled(Options::pitchSineRow, true); // vibrato
    options.sineWaveParams[Options::targetPitch].amplitude = 40.0;
    options.noiseParams[Options::targetPitch].enabled = true; // irregularity
    options.noiseParams[Options::targetPitch].numOvertones = 4;
    options.setModifierEnabled(Options::volumeSineRow, true); // tremolo
    options.setModifierEnabled(12, true);                     // volume gradient
    options.setModifierEnabled(6, true); // a sine on the vibrato's frequency
    return options;
}

void runWhole(benchmark::State& state, const Options::ToneGeneratorOptions& options, double sampleRate)
{
    long allocationsInBlocks = 0;
    long long bytesInBlocks = 0;
    int harmonics = 0;
    for (auto _ : state) {
        SoundGenerator generator;
        generator.setupForFile(options, 1, sampleRate);
        const long before = allocationCount.load();
        const long long bytesBefore = allocatedBytes.load();
        DiscardingSink sink;
        generator.generate(sink);
        allocationsInBlocks = allocationCount.load() - before;
        bytesInBlocks = allocatedBytes.load() - bytesBefore;
        harmonics = generator.harmonicCount();
        benchmark::DoNotOptimize(sink.total);
    }
    state.counters["realtime_factor"]
        = benchmark::Counter(options.duration * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["harmonics"] = harmonics;
    state.counters["allocations_while_rendering"] = allocationsInBlocks;
    state.counters["bytes_while_rendering"] = static_cast<double>(bytesInBlocks);
}
} // namespace

static void BM_SoundGeneratorDefaultSet(benchmark::State& state)
{
    runWhole(state, Options::ToneGeneratorOptions(), 44100.0);
}
BENCHMARK(BM_SoundGeneratorDefaultSet)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SoundGeneratorModulated60s(benchmark::State& state)
{
    runWhole(state, modulatedSet(60.0), 48000.0);
}
BENCHMARK(BM_SoundGeneratorModulated60s)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Three 60 s blocks of the modulated set at a low rate in a fresh generator:
// neither the first block after set-up nor the second and third may
// allocate; the bytes of the first block are shown beside its count.
static void BM_SoundGeneratorAllocationsAfterFirstBlock(benchmark::State& state)
{
    const Options::ToneGeneratorOptions options = modulatedSet(180.0);
    long firstAllocations = 0;
    long long firstBytes = 0;
    long laterAllocations = 0;
    for (auto _ : state) {
        SoundGenerator generator;
        generator.setupForFile(options, 1, 8000.0);
        const long beforeFirst = allocationCount.load();
        const long long bytesBeforeFirst = allocatedBytes.load();
        generator.renderBlock();
        firstAllocations = allocationCount.load() - beforeFirst;
        firstBytes = allocatedBytes.load() - bytesBeforeFirst;
        const long before = allocationCount.load();
        while (generator.renderBlock() > 0) {
        }
        laterAllocations = allocationCount.load() - before;
    }
    state.counters["allocations_in_first_block"] = firstAllocations;
    state.counters["bytes_in_first_block"] = static_cast<double>(firstBytes);
    state.counters["allocations_after_first_block"] = laterAllocations;
}
BENCHMARK(BM_SoundGeneratorAllocationsAfterFirstBlock)->Unit(benchmark::kMillisecond)->Iterations(1);
