// The waveform overview of a long recording: building the five-level peak
// pyramid of a one-hour 48 kHz stereo 16-bit WAV (about 690 MB, generated
// into a temporary folder on first use) through the file model, and reading
// the file back by frame range. Counters: frames per second, and the resident
// memory that opening and building the overview added, against the file's
// size (the file model keeps the audio on disk).
//
// SONVELA_BENCH_OVERVIEW_SECONDS shortens the file where disk is short.
#include "audio/FileManager.h"
#include "audio/PeakData.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// Times three uses of one generated stereo file: opening it and building its peak pyramid, reading
// blocks at random positions, and filling a screen of columns from a finished pyramid. The
// benchmarks share the file through recording(), which writes it on the first call, so whichever
// benchmark runs first creates it before its timed loop starts. Each benchmark opens its own
// FileManager on that path and gives up with an error when fileBytes is 0.
constexpr int sampleRate = 48000;

// The second field of statm is the resident size in pages, so it is multiplied by the page size:
// 25,600 pages of 4096 bytes give 100 MiB. Returns 0 when the file cannot be opened or parsed.
int64_t residentBytes()
{
    long pages = 0;
    long resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(statm);
    return static_cast<int64_t>(resident) * sysconf(_SC_PAGESIZE);
}

// Owns the temporary folder, so the WAV lasts as long as this object. fileBytes stays 0 if the
// file could not be created, which is how the benchmarks detect failure.
struct LongRecording
{
    QTemporaryDir folder;
    std::string path;
    int64_t frames = 0;
    int64_t fileBytes = 0;

    LongRecording()
    {
        const char* seconds = std::getenv("SONVELA_BENCH_OVERVIEW_SECONDS");
        // Text that is not a number makes atol return 0, which is raised to 1 second. The default
        // gives 3600 * 48000 = 172,800,000 frames, at 4 bytes each.
        const int64_t length = seconds ? std::max(1L, std::atol(seconds)) : 3600;
        frames = length * sampleRate;
        path = folder.filePath("hour.wav").toStdString();
        SF_INFO info{};
        info.samplerate = sampleRate;
        info.channels = 2;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        if (!file)
            return;
        const int64_t chunk = 1 << 16;
        std::vector<short> buffer(static_cast<std::size_t>(chunk * 2));
        std::minstd_rand noise(1);
        for (int64_t at = 0; at < frames; at += chunk)
        {
            // The last chunk is usually shorter: the default length leaves 47,104 frames after
            // 2636 full chunks.
            const int64_t n = std::min(chunk, frames - at);
            for (int64_t i = 0; i < n; ++i)
            {
                const double t = static_cast<double>(at + i) / sampleRate;
                // The slow envelope stays between 0 and 1, so the tone never exceeds half of full
                // scale and the cast to short cannot overflow.
                const double voice = 0.5 * std::sin(2.0 * M_PI * 220.0 * t) * (0.5 + 0.5 * std::sin(0.3 * t));
                buffer[static_cast<std::size_t>(2 * i)] = static_cast<short>(voice * 32767.0);
                // The low 12 bits, shifted down by 2048, give noise from -2048 to 2047; the fixed
                // seed repeats it on every run.
                buffer[static_cast<std::size_t>(2 * i + 1)] = static_cast<short>((noise() & 0x0fff) - 0x0800);
            }
            if (sf_writef_short(file, buffer.data(), n) != n)
                break;
        }
        // Close first, so that the size read next covers everything written and the finished
        // header.
        sf_close(file);
        fileBytes = QFileInfo(QString::fromStdString(path)).size();
    }
};

LongRecording& recording()
{
    static LongRecording instance;
    return instance;
}

void buildOverview(benchmark::State& state)
{
    LongRecording& file = recording();
    if (file.fileBytes == 0)
    {
        state.SkipWithError("could not write the test recording");
        return;
    }
    int64_t growth = 0;
    for (auto _ : state)
    {
        const int64_t before = residentBytes();
        FileManager model(nullptr, nullptr);
        if (!model.open(file.path, true, nullptr, nullptr, nullptr))
        {
            state.SkipWithError(model.getLastError().c_str());
            return;
        }
        PeakData overview(&model);
        benchmark::DoNotOptimize(overview.computeFromSource());
        // Measured while model and overview are both alive, so their memory counts. Starting from
        // 0, the maximum never goes negative.
        growth = std::max(growth, residentBytes() - before);
        benchmark::DoNotOptimize(overview.getPeak());
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(file.frames) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    // Divides by 2^20, so the default 691,200,000 bytes of audio show as about 659.
    state.counters["file_MB"] = static_cast<double>(file.fileBytes) / (1 << 20);
    state.counters["rss_growth_MB"] = static_cast<double>(growth) / (1 << 20);
    state.counters["rss_growth_pct_of_file"] = 100.0 * static_cast<double>(growth) / static_cast<double>(file.fileBytes);
}
BENCHMARK(buildOverview)->Unit(benchmark::kSecond)->Iterations(1);

// Reads of state.range(0) frames at random places, as the analysis threads
// and the wave view do.
void readByFrameRange(benchmark::State& state)
{
    LongRecording& file = recording();
    FileManager model(nullptr, nullptr);
    if (file.fileBytes == 0 || !model.open(file.path, true, nullptr, nullptr, nullptr))
    {
        state.SkipWithError("could not open the test recording");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    const bool single = state.range(1) != 0;
    // Room for two channels, even when a single one is requested.
    std::vector<float> buffer(static_cast<std::size_t>(count) * 2);
    std::minstd_rand place(2);
    // Keeps start + count within the recording. If the file is shorter than count, span becomes 1
    // and every read starts at 0.
    const int64_t span = std::max<int64_t>(1, file.frames - count);
    for (auto _ : state)
    {
        const int start = static_cast<int>(place() % static_cast<uint64_t>(span));
        model.readFloatFrames(buffer.data(), start, count, single, false);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(readByFrameRange)->Args({4096, 0})->Args({4096, 1})->Args({65536, 1});

// The overview read back: one screen of column peaks over the whole hour.
void columnPeaksFromOverview(benchmark::State& state)
{
    LongRecording& file = recording();
    FileManager model(nullptr, nullptr);
    if (file.fileBytes == 0 || !model.open(file.path, true, nullptr, nullptr, nullptr))
    {
        state.SkipWithError("could not open the test recording");
        return;
    }
    model.setChannelView(AudioFormat::AudioLeftEggRight);
    PeakData overview(&model);
    overview.computeFromSource();
    std::vector<ColumnPeak> columns(1920);
    // The default hour gives 172,800,000 / 1920 = 90,000 frames per column; the lower bound of 1
    // covers very short files.
    const int framesPerColumn = static_cast<int>(std::max<int64_t>(1, file.frames / 1920));
    for (auto _ : state)
    {
        overview.fillColumnPeaks(framesPerColumn, {0, 1920}, 0, columns, 0);
        benchmark::DoNotOptimize(columns.data());
    }
    state.counters["columns_per_s"] =
        benchmark::Counter(1920.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(columnPeaksFromOverview);

} // namespace
