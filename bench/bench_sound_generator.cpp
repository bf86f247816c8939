// The sound generator on one core: the default set (3 s, 12 harmonics) and a
// 60 s, 48 kHz set with 200 harmonics and pitch and volume modulation,
// reported as real-time factor (seconds of sound per second of rendering).
// Goals: at least 200x and 40x (median of 5 repetitions:
// --benchmark_repetitions=5), and the modulated set within 3 times of its
// limit: a bare vectorised sine sum of the same harmonic count over the same
// samples (GeneratorVectorOps::addHarmonicSeries over a steady fundamental,
// nothing else), timed in the same run beside every rendering
// ("kernel_ratio" = rendering / bare sum). Every run builds a fresh
// generator, as the program does for each file, so that the time and the
// allocation counters include what its first block costs:
// allocations_while_rendering and bytes_while_rendering count from the end
// of setupForFile to the last block. No block may allocate, a fresh
// generator's first block included (all buffers are sized at set-up). Each
// benchmark's label says whether its goals were met.
#include "generator/GeneratedSoundSink.h"
#include "generator/GeneratorVectorOps.h"
#include "generator/SoundGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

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

// The limit: `harmonics` harmonics of a steady 110 Hz over `samples`
// samples, summed chunk by chunk as the generator sums its series, into one
// output buffer; seconds taken.
double bareSineSum(int samples, int harmonics, double sampleRate, std::vector<double>& sums,
                   std::vector<double>& output)
{
    sums.resize(static_cast<std::size_t>(samples) + 1);
    output.assign(static_cast<std::size_t>(samples), 0.0);
    const double increment = 2.0 * M_PI * 110.0 / sampleRate;
    for (int i = 0; i <= samples; ++i)
        sums[static_cast<std::size_t>(i)] = increment * i;
    std::vector<double> sineWeights(static_cast<std::size_t>(harmonics));
    std::vector<double> cosineWeights(static_cast<std::size_t>(harmonics), 0.0);
    for (int h = 1; h <= harmonics; ++h)
        sineWeights[static_cast<std::size_t>(h - 1)] = 1.0 / h;
    constexpr int chunk = 1024;
    const auto start = std::chrono::steady_clock::now();
    for (int begin = 0; begin < samples; begin += chunk)
        GeneratorVectorOps::addHarmonicSeries(sums.data() + begin, 1.0, 1.0, sineWeights.data(), cosineWeights.data(),
                                              harmonics, output.data() + begin, std::min(chunk, samples - begin));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(output.data());
    return seconds;
}

struct Goals
{
    double realtimeFactor;
    double kernelRatio; // 0: none
};

void runWhole(benchmark::State& state, const Options::ToneGeneratorOptions& options, double sampleRate,
              const Goals& goals)
{
    long allocationsInBlocks = 0;
    long long bytesInBlocks = 0;
    int harmonics = 0;
    double renderSeconds = 0.0;
    double kernelSeconds = 0.0;
    std::vector<double> sums;
    std::vector<double> output;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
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
        renderSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (goals.kernelRatio > 0.0) {
            state.PauseTiming();
            kernelSeconds += bareSineSum(generator.totalSamples(), harmonics, sampleRate, sums, output);
            state.ResumeTiming();
        }
    }
    const double factor = renderSeconds > 0.0 ? options.duration * static_cast<double>(state.iterations()) / renderSeconds
                                              : 0.0;
    state.counters["realtime_factor"] = factor;
    state.counters["harmonics"] = harmonics;
    state.counters["allocations_while_rendering"] = allocationsInBlocks;
    state.counters["bytes_while_rendering"] = static_cast<double>(bytesInBlocks);
    std::string verdict = factor >= goals.realtimeFactor ? "met" : "MISSED";
    verdict = "real time >= " + std::to_string(static_cast<int>(goals.realtimeFactor)) + "x: " + verdict;
    if (goals.kernelRatio > 0.0) {
        const double ratio = kernelSeconds > 0.0 ? renderSeconds / kernelSeconds : 0.0;
        state.counters["kernel_ratio"] = ratio;
        state.counters["kernel_realtime_factor"]
            = kernelSeconds > 0.0 ? options.duration * static_cast<double>(state.iterations()) / kernelSeconds : 0.0;
        verdict += "; within 3x of the bare sine sum: ";
        verdict += ratio > 0.0 && ratio <= goals.kernelRatio ? "met" : "MISSED";
    }
    verdict += "; no allocation: ";
    verdict += allocationsInBlocks == 0 ? "met" : "MISSED";
    state.SetLabel(verdict);
}
} // namespace

static void BM_SoundGeneratorDefaultSet(benchmark::State& state)
{
    runWhole(state, Options::ToneGeneratorOptions(), 44100.0, Goals{200.0, 0.0});
}
BENCHMARK(BM_SoundGeneratorDefaultSet)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SoundGeneratorModulated60s(benchmark::State& state)
{
    runWhole(state, modulatedSet(60.0), 48000.0, Goals{40.0, 3.0});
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
    state.SetLabel(firstAllocations == 0 && laterAllocations == 0 ? "no allocation: met" : "no allocation: MISSED");
    state.counters["allocations_in_first_block"] = firstAllocations;
    state.counters["bytes_in_first_block"] = static_cast<double>(firstBytes);
    state.counters["allocations_after_first_block"] = laterAllocations;
}
BENCHMARK(BM_SoundGeneratorAllocationsAfterFirstBlock)->Unit(benchmark::kMillisecond)->Iterations(1);
