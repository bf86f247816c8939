// The real program in its default window, as a user runs it: the sonvela
// executable of this build on a private X display (Xvfb, 1920x1080, Mesa's
// software OpenGL) with a private sound server, driven from outside.
//
// BM_PlayingInTheHostWindow: a 3-harmonic tone plays (space) for a few
// seconds; reported are the cores the whole program uses (CPU seconds per
// second of playback from /proc/PID/task/*/stat), split into the GUI thread
// and the renderer's threads (llvmpipe-N), and the frame loop's own figures
// from its log line: frames per second, the median and longest interval
// between frames and how many were longer than 1.5 slots (a visible jump)
// after the playback's first second and with it,
// the median and longest time a frame kept the GUI thread (drawing and
// swap), and the program's CPU per drawn frame beside the 16.7 ms slot.
// Goal: at most 1 core in all with at least 59 frames/s and no jump.
//
// BM_InputToScreenLatency: while the program records, clicks are played into
// the sound server; for each, the time from the start of the player (plus
// the click's known offset in its file) to the first picture of the X server
// in which the spectrogram shows it, polled as fast as the X server answers.
// Reported: the median and the largest of the clicks, and the polling step.
// Goal: a median of at most 60 ms. The player's own start (connecting to the
// sound server, its first buffer) is inside the figure, as it is for a
// singer's sound card.
//
// Needs Xvfb, PulseAudio and the build's sonvela; skipped without them.
#include "e2e/support/Desktop.h"
#include "e2e/support/SonvelaRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <unistd.h>
#include <vector>

namespace
{
using namespace e2e;

constexpr int rate = 44100;
constexpr double playSeconds = 5.0;
constexpr double goalCores = 1.0;
constexpr double goalFramesPerSecond = 59.0;
constexpr double goalLatencyMs = 60.0;

QString desktopProblem;

// The desktop and this process's Qt on it, once per program.
bool desktopReady()
{
    static const bool ready = [] {
        if (!Desktop::start(&desktopProblem))
            return false;
        static int argc = 1;
        static char name[] = "bench_host_window";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
        return true;
    }();
    return ready;
}

// CPU ticks of every thread of a process by thread name ("main" for the
// process's own first thread).
std::map<QString, double> threadSeconds(qint64 pid)
{
    std::map<QString, double> seconds;
    const double tick = double(sysconf(_SC_CLK_TCK));
    const QString base = QString("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        QFile stat(base + "/" + task + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromLatin1(stat.readAll());
        // The name in brackets may hold spaces; the fields count from after it.
        const int close = line.lastIndexOf(')');
        const int open = line.indexOf('(');
        if (open < 0 || close < open)
            continue;
        const QStringList fields = line.mid(close + 2).split(' ');
        if (fields.size() < 13)
            continue;
        const double used = (fields[11].toDouble() + fields[12].toDouble()) / tick;
        QString name = line.mid(open + 1, close - open - 1);
        if (task.toLongLong() == pid)
            name = "main";
        else if (name.startsWith("llvmpipe"))
            name = "renderer";
        else
            name = "other";
        seconds[name] += used;
    }
    return seconds;
}

QString writeThreeHarmonicTone(const QString& folder)
{
    const QString path = folder + "/three-harmonics.wav";
    if (QFile::exists(path))
        return path;
    std::vector<double> samples(std::size_t(60 * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const double t = double(i) / rate;
        samples[i] = 0.25 * (std::sin(2 * M_PI * 220 * t) + 0.5 * std::sin(2 * M_PI * 440 * t) +
                             0.25 * std::sin(2 * M_PI * 660 * t));
    }
    return writeSamples(path, samples, rate) ? path : QString();
}

// The frame loop's last log line since the mark: slots, frames, seconds,
// median and longest interval, jumps, median and longest time of a frame's
// drawing and swap.
bool frameLoopFigures(const SonvelaRun& run, int mark, std::vector<double>& figures)
{
    const QRegularExpression line(
        R"(frame loop: (\d+) slots, (\d+) frames drawn in ([\d.]+) s; frame interval median ([\d.]+) ms, longest ([\d.]+) ms, (\d+) longer.*drawing and swap median ([\d.]+) ms, longest ([\d.]+) ms; after the first second (\d+) longer than 1.5 slots, longest ([\d.]+) ms)");
    QRegularExpressionMatch last;
    auto it = line.globalMatch(run.logSince(mark));
    while (it.hasNext())
        last = it.next();
    if (!last.hasMatch())
        return false;
    figures.clear();
    for (int i = 1; i <= 10; ++i)
        figures.push_back(last.captured(i).toDouble());
    return true;
}

void BM_PlayingInTheHostWindow(benchmark::State& state)
{
    if (!desktopReady())
    {
        state.SkipWithError(("no test desktop: " + desktopProblem).toUtf8().constData());
        return;
    }
    const QString tone = writeThreeHarmonicTone(Desktop::scratchPath());
    for (auto _ : state)
    {
        SonvelaRun run;
        QString why;
        if (tone.isEmpty() || !run.start({tone}, &why))
        {
            state.SkipWithError(("the program did not start: " + why).toUtf8().constData());
            return;
        }
        run.settledAnalysis(15000);
        const qint64 pid = run.processId();
        const QRect window = run.windowRect();
        run.focusMainWindow();
        const int mark = run.logMark();
        Desktop::key("space");
        // The start of playback (device, first frames) is not what is measured.
        QThread::msleep(1000);
        const auto before = threadSeconds(pid);
        QElapsedTimer clock;
        clock.start();
        QThread::msleep(int(playSeconds * 1000));
        const auto after = threadSeconds(pid);
        const double elapsed = double(clock.nsecsElapsed()) * 1e-9;
        // The window still has the focus: activating it again would repaint
        // its widgets inside the frames judged.
        Desktop::key("space");
        std::vector<double> loop;
        waitFor([&] { return frameLoopFigures(run, mark, loop); }, 5000);
        run.terminate();

        double total = 0.0;
        std::map<QString, double> cores;
        for (const auto& entry : after)
        {
            const auto was = before.find(entry.first);
            const double used = entry.second - (was == before.end() ? 0.0 : was->second);
            cores[entry.first] = used / elapsed;
            total += used / elapsed;
        }
        state.counters["cores_total"] = total;
        state.counters["cores_gui_thread"] = cores["main"];
        state.counters["cores_renderer"] = cores["renderer"];
        state.counters["cores_other"] = cores["other"];
        state.counters["window_width"] = window.width();
        state.counters["window_height"] = window.height();
        if (loop.size() != 10)
        {
            std::printf("bench_host_window: playing in the %dx%d window: %.2f cores (GUI thread %.2f, renderer %.2f, "
                        "other %.2f); the program logged no frame loop line\n",
                        window.width(), window.height(), total, cores["main"], cores["renderer"], cores["other"]);
            state.SkipWithError("the program logged no frame loop line");
            return;
        }
        const double framesPerSecond = loop[2] > 0.0 ? loop[1] / loop[2] : 0.0;
        state.counters["frames_per_second"] = framesPerSecond;
        state.counters["frame_interval_median_ms"] = loop[3];
        state.counters["frame_interval_longest_ms"] = loop[4];
        state.counters["frame_jumps"] = loop[5];
        state.counters["frame_jumps_after_first_second"] = loop[8];
        state.counters["frame_interval_longest_after_first_second_ms"] = loop[9];
        state.counters["frame_drawing_median_ms"] = loop[6];
        state.counters["frame_drawing_longest_ms"] = loop[7];
        // CPU of the whole program per drawn frame, beside the slot it has.
        const double cpuPerFrameMs = framesPerSecond > 0.0 ? total * 1000.0 / framesPerSecond : 0.0;
        state.counters["cpu_per_frame_ms"] = cpuPerFrameMs;
        const bool met = total <= goalCores && framesPerSecond >= goalFramesPerSecond && loop[8] == 0.0;
        state.counters["goal_met"] = met ? 1 : 0;
        std::printf("bench_host_window: playing in the %dx%d window: %.2f cores (goal <= %.1f; GUI thread %.2f, "
                    "renderer %.2f, other %.2f), %.1f frames/s (goal >= %.0f), interval median %.2f ms; after the "
                    "first second %d jumps (goal 0), longest interval %.2f ms (with the start: %d jumps, longest "
                    "%.2f ms); CPU per frame %.1f ms of the %.1f ms slot; drawing and swap median %.2f ms, longest "
                    "%.2f ms: goal %s\n",
                    window.width(), window.height(), total, goalCores, cores["main"], cores["renderer"],
                    cores["other"], framesPerSecond, goalFramesPerSecond, loop[3], int(loop[8]), loop[9],
                    int(loop[5]), loop[4], cpuPerFrameMs, 1000.0 / 60.0, loop[6], loop[7], met ? "met" : "MISSED");
    }
}
BENCHMARK(BM_PlayingInTheHostWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click 1.5 ms long after leadSeconds of silence, then 50 ms of silence.
QString writeClick(const QString& folder, double leadSeconds)
{
    const QString path = folder + "/click.wav";
    std::vector<double> samples(std::size_t((leadSeconds + 0.05) * rate), 0.0);
    const std::size_t start = std::size_t(leadSeconds * rate);
    for (std::size_t i = 0; i < std::size_t(0.0015 * rate); ++i)
        samples[start + i] = (i % 2 == 0 ? 0.9 : -0.9);
    return writeSamples(path, samples, rate) ? path : QString();
}

// Only the rectangle from the X server: a whole screen each time would make
// every look take a frame's time.
QImage grabArea(const QRect& area)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32)
                  : QImage();
}

// The column of the cursor line in a strip, -1 without one.
int cursorColumn(const QImage& strip)
{
    for (int x = 0; x < strip.width(); ++x)
    {
        int green = 0;
        for (int y = 0; y < strip.height(); ++y)
        {
            const QRgb p = strip.pixel(x, y);
            // The cursor's light green (40FF40), not the colour map's greens,
            // which hold no blue.
            green += qGreen(p) > 220 && qRed(p) > 40 && qRed(p) < 100 && qBlue(p) > 40 && qBlue(p) < 100 ? 1 : 0;
        }
        if (green == strip.height())
            return x;
    }
    return -1;
}

// Pixels that show sound (the colour map's yellow to red) now and did not in
// the picture before; the moving cursor line (green) and the dark background
// do not count, nor an earlier click that is still on screen.
int newSoundPixels(const QImage& before, const QImage& now)
{
    const auto sound = [](QRgb p) { return qRed(p) > 150 && qBlue(p) < 110; };
    if (before.size() != now.size())
        return 0;
    int count = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            count += sound(now.pixel(x, y)) && !sound(before.pixel(x, y)) ? 1 : 0;
    return count;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_InputToScreenLatency(benchmark::State& state)
{
    if (!desktopReady())
    {
        state.SkipWithError(("no test desktop: " + desktopProblem).toUtf8().constData());
        return;
    }
    constexpr double leadSeconds = 0.3;
    constexpr int clicks = 8;
    const QString click = writeClick(Desktop::scratchPath(), leadSeconds);
    for (auto _ : state)
    {
        SonvelaRun run;
        QString why;
        if (click.isEmpty() || !run.start({"/record"}, &why))
        {
            state.SkipWithError(("the program did not start: " + why).toUtf8().constData());
            return;
        }
        if (!run.waitForLog("startRecording()", 20000))
        {
            state.SkipWithError("the recording did not start");
            return;
        }
        // The recorder's first blocks come a moment after the stream starts.
        // All clicks fall into the first ten seconds, before the take starts
        // to scroll under a fixed cursor.
        QThread::msleep(1500);
        const QRect analysis = run.analysisRect();
        // A few rows through the spectrogram's low middle frequencies, right
        // of the scales and the keyboard: a click's column crosses them. Few
        // rows, so that the X server answers a look within a millisecond or two.
        const QRect watched(analysis.left() + analysis.width() / 6, analysis.top() + analysis.height() * 45 / 100,
                            analysis.width() * 5 / 6, 4);
        std::vector<double> latencies;
        std::vector<double> steps;
        for (int i = 0; i < clicks; ++i)
        {
            // The newest column is drawn at the cursor: only the pixels about
            // it count, so that older clicks that scroll by do not.
            const int cursor = cursorColumn(grabArea(watched));
            const QRect near = cursor < 0 ? watched
                                          : QRect(watched.left() + std::max(0, cursor - 40), watched.top(), 90,
                                                  watched.height())
                                                .intersected(watched);
            const QImage quiet = grabArea(near);
            QProcess player;
            player.setProcessEnvironment(Desktop::environment());
            QElapsedTimer clock;
            clock.start();
            player.start("paplay", {"--device=nullsink", click});
            int polls = 0;
            double seenMs = -1.0;
            while (clock.elapsed() < 3000)
            {
                const QImage now = grabArea(near);
                ++polls;
                if (newSoundPixels(quiet, now) >= 2)
                {
                    seenMs = double(clock.nsecsElapsed()) * 1e-6 - leadSeconds * 1000.0;
                    break;
                }
            }
            player.waitForFinished(3000);
            // Seen before it could sound is no sighting of the click.
            if (seenMs > 0.0)
            {
                latencies.push_back(seenMs);
                steps.push_back((leadSeconds * 1000.0 + seenMs) / std::max(1, polls));
            }
            QThread::msleep(400);
        }
        run.focusMainWindow();
        Desktop::key("Escape");
        run.terminate();
        if (latencies.size() < 3)
        {
            state.SkipWithError("fewer than three clicks were seen on screen");
            return;
        }
        std::printf("bench_host_window: clicks seen after (ms):");
        for (double ms : latencies)
            std::printf(" %.1f", ms);
        std::printf("\n");
        const double typical = median(latencies);
        state.counters["latency_ms_median"] = typical;
        state.counters["latency_ms_max"] = *std::max_element(latencies.begin(), latencies.end());
        state.counters["latency_ms_min"] = *std::min_element(latencies.begin(), latencies.end());
        state.counters["poll_step_ms"] = median(steps);
        state.counters["clicks_seen"] = double(latencies.size());
        state.counters["goal_met"] = typical <= goalLatencyMs ? 1 : 0;
        std::printf("bench_host_window: input to screen: median %.1f ms (goal <= %.0f), min %.1f, max %.1f over %zu "
                    "clicks, polled every %.1f ms: goal %s\n",
                    typical, goalLatencyMs, *std::min_element(latencies.begin(), latencies.end()),
                    *std::max_element(latencies.begin(), latencies.end()), latencies.size(), median(steps),
                    typical <= goalLatencyMs ? "met" : "MISSED");
    }
}
BENCHMARK(BM_InputToScreenLatency)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The desktop's servers end with the program.
struct DesktopStop
{
    ~DesktopStop()
    {
        if (Desktop::isRunning())
            Desktop::stop();
    }
} desktopStop;
} // namespace
