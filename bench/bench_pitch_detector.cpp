// The pitch detector per window with the default analysis settings (1024
// samples at 44.1 kHz, 2048 at 48 kHz), with the analyzer's spectrum of the
// same block so that the harmonic choice runs; and the whole spectrogram
// column (display spectrum plus pitch) for comparison.
//
// Against Praat: a 60 s file of the generated voices (tests/support/
// PitchTestSet.h, 44.1 kHz) tracked every 10 ms, our pitch stage with and
// without the power spectrum it reads, and Praat's "To Pitch (ac)" (60-1600
// Hz, standard costs) on the same file through `praat --run`, less Praat's
// start-up and reading of the file (a second run that only reads it).
// Counter seconds_per_frame (ours: processor time; Praat: wall time, and
// processor_seconds_per_frame). Goal: ours at most 0.2 times Praat's per core;
// BM_PraatPitch60s times ours (with the spectrum, processor time) beside
// each Praat run, reports "ours_over_praat" and says in its label whether
// the goal was met. Run it on one core for both (children inherit it):
//   taskset -c 3 build/bench/bench_pitch_detector --benchmark_filter=60s
// Without praat on PATH the Praat benchmark reports an error and the others
// run.
#include "analysis/DisplayBinMap.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "analysis/LinLogConverter.h"
#include "analysis/Tartini3.h"
#include "foundation/NumericHelpers.h"
#include "settings/AnalyzerData.h"

#include "audio/SoundFile.h"
#include "support/PitchTestSet.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <vector>

#include <sys/resource.h>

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

// 60 s of the generated voices, end to end, and the same written as a
// float WAV file for Praat.
struct SixtySeconds
{
    std::vector<float> samples;
    QTemporaryDir folder;
    QString path;
    bool written = false;

    SixtySeconds()
    {
        const std::size_t wanted = 60u * pitch_test_set::sampleRate;
        for (uint32_t seed = 101; samples.size() < wanted; ++seed)
            for (const pitch_test_set::Item& item : pitch_test_set::makeSet(seed))
                samples.insert(samples.end(), item.samples.begin(), item.samples.end());
        samples.resize(wanted);
        path = folder.filePath("voices.wav");
        SoundFile file;
        file.info.samplerate = pitch_test_set::sampleRate;
        file.info.channels = 1;
        file.info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        if (folder.isValid() && file.open(path.toStdString(), SFM_WRITE)) {
            const auto frames = static_cast<sf_count_t>(samples.size());
            written = file.writef_float(samples.data(), frames) == frames;
            file.close();
        }
    }

    static SixtySeconds& instance()
    {
        static SixtySeconds sound;
        return sound;
    }
};

// Frames every 10 ms whose analysis block fits into the sound.
int frameStarts(const Column& column, std::size_t length, std::vector<int>& starts)
{
    const int hop = pitch_test_set::sampleRate / 100;
    const int block = column.analyzer.windowLength();
    starts.clear();
    for (int start = 0; start + block <= static_cast<int>(length); start += hop)
        starts.push_back(start);
    return static_cast<int>(starts.size());
}

void perFrameCounters(benchmark::State& state, int frames)
{
    state.counters["frames"] = frames;
    state.counters["seconds_per_frame"] = benchmark::Counter(
        static_cast<double>(frames) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The pitch stage alone on a spectrum computed beforehand, frame by frame.
void BM_PitchStageOnly60s(benchmark::State& state)
{
    const SixtySeconds& sound = SixtySeconds::instance();
    Column column(pitch_test_set::sampleRate);
    std::vector<int> starts;
    const int frames = frameStarts(column, sound.samples.size(), starts);
    const int offset = column.analyzer.getPitchOffset();
    double pitch = 0.0;
    for (auto _ : state) {
        float previous = 0.0f;
        for (int start : starts) {
            state.PauseTiming();
            column.analyzer.computePowerSpectrum(sound.samples.data() + start);
            state.ResumeTiming();
            column.detector.process(sound.samples.data() + start + offset, &pitch, previous);
            previous = static_cast<float>(pitch);
        }
        benchmark::DoNotOptimize(pitch);
    }
    perFrameCounters(state, frames);
}
BENCHMARK(BM_PitchStageOnly60s)->Unit(benchmark::kMillisecond)->Iterations(1);

double ownProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + 1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// One pass of ours over the 60 s, as BM_PitchWithSpectrum60s times it;
// processor seconds.
double oursOverSixtySeconds(Column& column, const std::vector<float>& samples, const std::vector<int>& starts)
{
    const int offset = column.analyzer.getPitchOffset();
    double pitch = 0.0;
    float previous = 0.0f;
    const double before = ownProcessorSeconds();
    for (int start : starts) {
        column.analyzer.computePowerSpectrum(samples.data() + start);
        column.detector.process(samples.data() + start + offset, &pitch, previous);
        previous = static_cast<float>(pitch);
    }
    benchmark::DoNotOptimize(pitch);
    return ownProcessorSeconds() - before;
}

// The pitch stage with the power spectrum its harmonic choice reads.
void BM_PitchWithSpectrum60s(benchmark::State& state)
{
    const SixtySeconds& sound = SixtySeconds::instance();
    Column column(pitch_test_set::sampleRate);
    std::vector<int> starts;
    const int frames = frameStarts(column, sound.samples.size(), starts);
    const int offset = column.analyzer.getPitchOffset();
    double pitch = 0.0;
    for (auto _ : state) {
        float previous = 0.0f;
        for (int start : starts) {
            column.analyzer.computePowerSpectrum(sound.samples.data() + start);
            column.detector.process(sound.samples.data() + start + offset, &pitch, previous);
            previous = static_cast<float>(pitch);
        }
        benchmark::DoNotOptimize(pitch);
    }
    perFrameCounters(state, frames);
}
BENCHMARK(BM_PitchWithSpectrum60s)->Unit(benchmark::kMillisecond)->Iterations(3);

double childProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + 1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// Seconds of one praat --run of the script on the file, wall and processor
// (all its threads); false on failure.
bool praatRun(const QString& praat, const QString& script, const QString& file, double& wall, double& processor)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    const double processorBefore = childProcessorSeconds();
    QElapsedTimer timer;
    timer.start();
    process.start(praat, {"--run", script, file});
    if (!process.waitForStarted(10000) || !process.waitForFinished(300000)
        || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    wall = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    processor = childProcessorSeconds() - processorBefore;
    return true;
}

bool writeScript(const QString& path, const char* text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(text) >= 0;
}

void BM_PraatPitch60s(benchmark::State& state)
{
    SixtySeconds& sound = SixtySeconds::instance();
    const QString praat = QStandardPaths::findExecutable("praat");
    if (praat.isEmpty()) {
        state.SkipWithError("praat is not installed (Debian package praat)");
        return;
    }
    const QString pitchScript = sound.folder.filePath("pitch.praat");
    const QString readScript = sound.folder.filePath("read.praat");
    if (!sound.written
        || !writeScript(pitchScript, "form Pitch\n    sentence file x\nendform\nsound = Read from file: file$\n"
                                     "pitch = To Pitch (ac): 0.01, 60, 15, \"no\", 0.03, 0.45, 0.01, 0.35, 0.14, "
                                     "1600\nn = Get number of frames\nwriteInfoLine: n\n")
        || !writeScript(readScript, "form Pitch\n    sentence file x\nendform\nsound = Read from file: file$\n")) {
        state.SkipWithError("cannot write the file or the scripts for Praat");
        return;
    }
    double processor = 0.0;
    double ours = 0.0;
    Column column(pitch_test_set::sampleRate);
    std::vector<int> starts;
    frameStarts(column, sound.samples.size(), starts);
    for (auto _ : state) {
        ours += oursOverSixtySeconds(column, sound.samples, starts);
        double whole = 0.0;
        double wholeProcessor = 0.0;
        double reading = 0.0;
        double readingProcessor = 0.0;
        if (!praatRun(praat, pitchScript, sound.path, whole, wholeProcessor)
            || !praatRun(praat, readScript, sound.path, reading, readingProcessor)) {
            state.SkipWithError("praat failed");
            return;
        }
        state.SetIterationTime(std::max(whole - reading, 1e-9));
        processor += wholeProcessor - readingProcessor;
    }
    // Praat's frames: one every 10 ms over the file.
    const int frames = static_cast<int>(sound.samples.size() / (pitch_test_set::sampleRate / 100));
    perFrameCounters(state, frames);
    // Its processor time, comparable with the others' CPU figures on a
    // loaded machine.
    state.counters["processor_seconds_per_frame"]
        = processor / (static_cast<double>(frames) * static_cast<double>(state.iterations()));
    const double ratio = processor > 0.0 ? ours / processor : 0.0;
    state.counters["ours_over_praat"] = ratio;
    state.SetLabel(processor > 0.0 && ratio <= 0.2 ? "ours <= 0.2 x Praat per core: met"
                                                   : "ours <= 0.2 x Praat per core: MISSED");
}
BENCHMARK(BM_PraatPitch60s)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
