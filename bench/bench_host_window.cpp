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
// BM_RecordingInTheHostWindow: the same while a take records the tone played
// into the input, measured once the take scrolls.
// BM_BareScrollingPeer (run first): the least a frame of a scrolling
// playback must draw, in a bare OpenGL window of the same size on the same
// display and renderer with the same renderer threads, at 60 frames/s: one
// textured copy of the spectrogram's cell (1189 x 546, the picture that
// moves) and one of the time ruler's (1440 x 112), then the swap. Its cores
// and its CPU per frame (which does not depend on how many frames a timer
// of 16 ms gets drawn) stand as the peer beside the program's: the playing
// and recording lines print their ratios to it. Its event loop sleeps
// between frames, as the program's does.
//
// BM_InputToScreenLatency: while the program records, clicks (1.5 ms of
// full-band noise) are sounded into the sound server, and for each the time
// to the first picture of the X server in which the spectrogram shows it is
// taken, polled as fast as the X server answers. Two ways of sounding them,
// each in a take of its own: into a player's stream that runs all the time
// (as a microphone's does; the figure starts when the click goes into it,
// the stream's 5 ms buffer is inside), and with a player started for each
// click (paplay; its start, connecting and first buffer, is inside, as in
// the earlier form of this benchmark). The program runs with its input
// latency trace on, which logs the monotonic times at which the recorder's
// callback handed the click over, the frame tick read it and the analysis
// passes whose newest window held it, the ends of the frame ticks, the
// spectrogram view's deliveries and drawings and the swaps; from those each
// click's time is split into its stages (the last one, to the picture, also
// into the wait for the pass the frame showed, the frame's way to drawing
// the spectrogram and from there to its swap), and how far into the
// analysis window the click was when the picture showed it. Each click's
// course is printed as well; SONVELA_BENCH_LOG_FOLDER keeps the program's
// logs. Also reported: the stream latencies the sound server states
// (pactl). Goal: a median of at most 60 ms for the running stream.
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
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLWindow>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <thread>
#include <string>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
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
// The peer's cores, once BM_BareScrollingPeer has run (0 before).
double peerCores = 0.0;
// The peer's CPU time per frame drawn, in ms (0 before it has run).
double peerCpuPerFrameMs = 0.0;

// The desktop and this process's Qt on it, once per program.
bool desktopReady()
{
    static const bool ready = [] {
        if (!Desktop::start(&desktopProblem))
            return false;
        // The program's own limit of Mesa's software renderer, for the peer.
        if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
            qputenv("LP_NUM_THREADS", "4");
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

// The peer's window: two textured copies a frame, each texel onto its pixel
// (the cheapest copy there is; the program's picture also moves).
class BareScrollingWindow : public QOpenGLWindow
{
public:
    int frames = 0;

protected:
    void initializeGL() override
    {
        gl = context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
        if (!gl || !gl->initializeOpenGLFunctions())
        {
            gl = nullptr;
            return;
        }
        const char* vertex = "#version 330 core\nout vec2 place; void main() {"
                             " vec2 p = vec2((gl_VertexID & 1) * 2 - 1, (gl_VertexID >> 1) * 2 - 1);"
                             " place = p * 0.5 + 0.5; gl_Position = vec4(p, 0.0, 1.0); }";
        const char* fragment = "#version 330 core\nin vec2 place; uniform sampler2D picture; out vec4 colour;"
                               " void main() { colour = texture(picture, place); }";
        program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertex);
        program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragment);
        program.link();
        for (std::size_t i = 0; i < cells.size(); ++i)
        {
            const QRect& cell = cells[i];
            std::vector<uint32_t> pixels(std::size_t(cell.width()) * std::size_t(cell.height()));
            for (std::size_t p = 0; p < pixels.size(); ++p)
                pixels[p] = 0xFF000000u | uint32_t(p * 2654435761u);
            gl->glGenTextures(1, &textures[i]);
            gl->glBindTexture(GL_TEXTURE_2D, textures[i]);
            gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, cell.width(), cell.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                             pixels.data());
            gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        gl->glGenVertexArrays(1, &vertices);
    }
    void paintGL() override
    {
        if (!gl)
            return;
        ++frames;
        program.bind();
        program.setUniformValue("picture", 0);
        gl->glActiveTexture(GL_TEXTURE0);
        gl->glBindVertexArray(vertices);
        for (std::size_t i = 0; i < cells.size(); ++i)
        {
            gl->glBindTexture(GL_TEXTURE_2D, textures[i]);
            gl->glViewport(cells[i].x(), cells[i].y(), cells[i].width(), cells[i].height());
            gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        gl->glBindVertexArray(0);
        program.release();
    }

private:
    // The default window's spectrogram and time ruler cells (GL viewports).
    const std::array<QRect, 2> cells{{QRect(251, 169, 1189, 546), QRect(0, 26, 1440, 112)}};
    QOpenGLFunctions_3_3_Core* gl = nullptr;
    QOpenGLShaderProgram program;
    std::array<GLuint, 2> textures{{0, 0}};
    GLuint vertices = 0;
};

// This process's CPU seconds, all threads.
double ownCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void BM_BareScrollingPeer(benchmark::State& state)
{
    if (!desktopReady())
    {
        state.SkipWithError(("no test desktop: " + desktopProblem).toUtf8().constData());
        return;
    }
    for (auto _ : state)
    {
        BareScrollingWindow window;
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        format.setSamples(0);
        window.setFormat(format);
        window.resize(1440, 715);
        window.show();
        QTimer pace;
        pace.setTimerType(Qt::PreciseTimer);
        QObject::connect(&pace, &QTimer::timeout, &window, [&window] { window.update(); });
        pace.start(16);
        // An event loop that sleeps between the frames, as the program's does
        // (spinning on processEvents would add its own core to the figure).
        const auto runFor = [](int ms) {
            QEventLoop loop;
            QTimer::singleShot(ms, &loop, &QEventLoop::quit);
            loop.exec();
        };
        runFor(1000);
        const int framesBefore = window.frames;
        const double cpuBefore = ownCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        runFor(int(playSeconds * 1000));
        const double elapsed = double(clock.nsecsElapsed()) * 1e-9;
        const double cores = (ownCpuSeconds() - cpuBefore) / elapsed;
        const double framesPerSecond = double(window.frames - framesBefore) / elapsed;
        pace.stop();
        peerCores = cores;
        peerCpuPerFrameMs = framesPerSecond > 0.0 ? cores * 1000.0 / framesPerSecond : 0.0;
        state.counters["cores_total"] = cores;
        state.counters["frames_per_second"] = framesPerSecond;
        state.counters["cpu_per_frame_ms"] = peerCpuPerFrameMs;
        std::printf("bench_host_window: peer (a bare window copying the spectrogram's and the time ruler's cells "
                    "once a frame, %s renderer threads): %.2f cores at %.1f frames/s, CPU per frame %.1f ms (at 60 "
                    "frames/s: %.2f cores)\n",
                    qEnvironmentVariableIsSet("LP_NUM_THREADS") ? qgetenv("LP_NUM_THREADS").constData() : "4",
                    cores, framesPerSecond, peerCpuPerFrameMs, peerCpuPerFrameMs * 60.0 / 1000.0);
    }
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

// Playing (the tone opened, space) or recording (started with /record, the
// tone played into the sound server's input): the program's cores and its
// frame loop's figures over the measured seconds.
void measureInTheHostWindow(benchmark::State& state, bool recording)
{
    if (!desktopReady())
    {
        state.SkipWithError(("no test desktop: " + desktopProblem).toUtf8().constData());
        return;
    }
    const QString tone = writeThreeHarmonicTone(Desktop::scratchPath());
    const char* doing = recording ? "recording" : "playing";
    for (auto _ : state)
    {
        SonvelaRun run;
        QString why;
        const QStringList arguments = recording ? QStringList{"/record"} : QStringList{tone};
        if (tone.isEmpty() || !run.start(arguments, &why))
        {
            state.SkipWithError(("the program did not start: " + why).toUtf8().constData());
            return;
        }
        const int mark = run.logMark();
        if (recording)
        {
            if (!run.waitForLog("startRecording()", 20000))
            {
                state.SkipWithError("the take did not start");
                return;
            }
            run.focusMainWindow();
            Desktop::playInBackground(tone);
            // Past the first screen width (ten seconds): the take scrolls, as
            // a long one does.
            QThread::msleep(10500);
        }
        else
        {
            run.settledAnalysis(15000);
            run.focusMainWindow();
            Desktop::key("space");
            // The start of playback (device, first frames) is not what is
            // measured.
            QThread::msleep(1000);
        }
        const qint64 pid = run.processId();
        const QRect window = run.windowRect();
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
        const QString logFolder = qEnvironmentVariable("SONVELA_BENCH_LOG_FOLDER");
        if (!logFolder.isEmpty())
        {
            QFile kept(QString("%1/%2.log").arg(logFolder, doing));
            if (kept.open(QIODevice::WriteOnly))
                kept.write(run.log().toUtf8());
        }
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
            std::printf("bench_host_window: %s in the %dx%d window: %.2f cores (GUI thread %.2f, renderer %.2f, "
                        "other %.2f); the program logged no frame loop line\n",
                        doing, window.width(), window.height(), total, cores["main"], cores["renderer"],
                        cores["other"]);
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
        std::printf("bench_host_window: %s in the %dx%d window: %.2f cores (goal <= %.1f; GUI thread %.2f, "
                    "renderer %.2f, other %.2f), %.1f frames/s (goal >= %.0f), interval median %.2f ms; after the "
                    "first second %d jumps (goal 0), longest interval %.2f ms (with the start: %d jumps, longest "
                    "%.2f ms); CPU per frame %.1f ms of the %.1f ms slot; drawing and swap median %.2f ms, longest "
                    "%.2f ms: goal %s\n",
                    doing, window.width(), window.height(), total, goalCores, cores["main"], cores["renderer"],
                    cores["other"], framesPerSecond, goalFramesPerSecond, loop[3], int(loop[8]), loop[9],
                    int(loop[5]), loop[4], cpuPerFrameMs, 1000.0 / 60.0, loop[6], loop[7], met ? "met" : "MISSED");
        if (peerCores > 0.0 && peerCpuPerFrameMs > 0.0)
        {
            state.counters["cores_to_peer"] = total / peerCores;
            state.counters["cpu_per_frame_to_peer"] = cpuPerFrameMs / peerCpuPerFrameMs;
            std::printf("bench_host_window: %s: %.2f cores, %.2fx the bare scrolling peer's %.2f; CPU per frame "
                        "%.1f ms, %.2fx the peer's %.1f ms\n",
                        doing, total, total / peerCores, peerCores, cpuPerFrameMs, cpuPerFrameMs / peerCpuPerFrameMs,
                        peerCpuPerFrameMs);
        }
    }
}
BENCHMARK(BM_BareScrollingPeer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_PlayingInTheHostWindow(benchmark::State& state)
{
    measureInTheHostWindow(state, false);
}
BENCHMARK(BM_PlayingInTheHostWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecordingInTheHostWindow(benchmark::State& state)
{
    measureInTheHostWindow(state, true);
}
BENCHMARK(BM_RecordingInTheHostWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The click: 1.5 ms of full-band noise at 0.9 of full scale (signs from a
// fixed sequence), so that its energy reaches every row of the spectrogram
// alike, as a voice's onset does; a plain alternation of signs would put it
// all at the top of the band and show only its leakage in the rows watched.
std::vector<double> clickSamples()
{
    std::vector<double> samples(std::size_t(0.0015 * rate));
    uint32_t bits = 0x2545F491u;
    for (double& value : samples)
    {
        bits = bits * 1664525u + 1013904223u;
        value = (bits & 0x80000000u) ? 0.9 : -0.9;
    }
    return samples;
}

// The click after leadSeconds of silence, then 50 ms of silence.
QString writeClick(const QString& folder, double leadSeconds)
{
    const QString path = folder + "/click.wav";
    std::vector<double> samples(std::size_t((leadSeconds + 0.05) * rate), 0.0);
    const std::vector<double> click = clickSamples();
    std::copy(click.begin(), click.end(), samples.begin() + std::ptrdiff_t(leadSeconds * rate));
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

// The monotonic clock the program's trace uses as well (steady_clock).
int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// What the program's input latency trace logged about one click (times in
// ns on the monotonic clock).
struct ClickTrace
{
    int64_t arrivedNs = 0; // the recorder's callback handed over the block with the onset
    int64_t readNs = 0;    // the frame tick took it from the input ring
    // Analysis passes whose newest window holds the onset, by time: when
    // each ended, and how many frames the window reached past the onset.
    std::vector<std::pair<int64_t, int>> passes;
    int windowFrames = 0;
    // The frames swapped after the first of those passes (only when the
    // frame loop reports its swaps to the trace).
    std::vector<int64_t> swaps;
    // The ends of the engine's frame ticks from the one that read it on.
    std::vector<int64_t> ticks;
    // After the first pass that held it: when the spectrogram view got the
    // worker's columns and when it began to draw them into a frame.
    std::vector<int64_t> deliveries;
    std::vector<int64_t> drawings;
};

bool clickTrace(const QString& log, ClickTrace& trace)
{
    static const QRegularExpression onset(
        R"(input latency trace: onset at take frame \d+ \(file frame (\d+)\) arrived (\d+) ns, read by the frame tick (\d+) ns)");
    static const QRegularExpression pass(
        R"(input latency trace: pass for file frame (\d+) done (\d+) ns, newest window ends (\d+) frames after it \(window (\d+) frames\))");
    const QRegularExpressionMatch found = onset.match(log);
    if (!found.hasMatch())
        return false;
    trace.arrivedNs = found.captured(2).toLongLong();
    trace.readNs = found.captured(3).toLongLong();
    auto it = pass.globalMatch(log);
    while (it.hasNext())
    {
        const QRegularExpressionMatch line = it.next();
        if (line.captured(1) != found.captured(1))
            continue;
        trace.passes.emplace_back(line.captured(2).toLongLong(), line.captured(3).toInt());
        trace.windowFrames = line.captured(4).toInt();
    }
    // The times of the lines "<pattern>" whose file frame (first capture) is
    // the onset's; the time is the second capture.
    const auto timesOf = [&](const QRegularExpression& pattern, std::vector<int64_t>& times) {
        auto lines = pattern.globalMatch(log);
        while (lines.hasNext())
        {
            const QRegularExpressionMatch line = lines.next();
            if (line.captured(1) == found.captured(1))
                times.push_back(line.captured(2).toLongLong());
        }
    };
    static const QRegularExpression swap(R"(input latency trace: frame for file frame (\d+) swapped (\d+) ns)");
    timesOf(swap, trace.swaps);
    static const QRegularExpression tick(R"(input latency trace: tick for file frame (\d+) ended (\d+) ns)");
    timesOf(tick, trace.ticks);
    static const QRegularExpression step(
        R"(input latency trace: (columns delivered|spectrogram drawn) for file frame (\d+) at (\d+) ns)");
    auto steps = step.globalMatch(log);
    while (steps.hasNext())
    {
        const QRegularExpressionMatch line = steps.next();
        if (line.captured(2) == found.captured(1))
            (line.captured(1).startsWith("columns") ? trace.deliveries : trace.drawings)
                .push_back(line.captured(3).toLongLong());
    }
    std::sort(trace.passes.begin(), trace.passes.end());
    std::sort(trace.swaps.begin(), trace.swaps.end());
    std::sort(trace.ticks.begin(), trace.ticks.end());
    std::sort(trace.deliveries.begin(), trace.deliveries.end());
    std::sort(trace.drawings.begin(), trace.drawings.end());
    return !trace.passes.empty();
}

// One click's figures in ms; the stages are -1 when the trace missed it.
struct ClickFigures
{
    double totalMs = -1.0;
    double toRecorderMs = -1.0; // from the sound into the server to the recorder's callback
    double toTickMs = -1.0;     // from the callback to the frame tick that reads it
    double toColumnMs = -1.0;   // from the tick to the first analysis pass whose window holds it
    double toPictureMs = -1.0;  // from that pass to the picture that shows it
    double swapToPictureMs = -1.0; // from the swap of the frame that showed it to the X server's picture
    // The part of toPictureMs before that swap, split: waiting for passes
    // until the one the frame showed (the window had to reach far enough
    // past the onset), from that pass to the spectrogram's drawing in the
    // frame, and from that drawing to the frame's swap.
    double windowWaitMs = -1.0;
    double passToDrawingMs = -1.0;
    double drawingToSwapMs = -1.0;
    double windowFirstMs = -1.0; // how far into the newest window the onset was in that first pass
    double windowShownMs = -1.0; // ... in the last pass that ended before the picture showed it
};

std::vector<double> column(const std::vector<ClickFigures>& figures, double ClickFigures::*member)
{
    std::vector<double> values;
    for (const ClickFigures& f : figures)
        if (f.*member >= 0.0)
            values.push_back(f.*member);
    return values;
}

// The sound server's latencies of its streams (pactl's "Buffer Latency",
// "Sink Latency", "Source Latency" in µs), as one line per stream.
QString streamLatencies(const char* kind)
{
    const QString listing = Desktop::run("pactl", {"list", kind});
    QString summary;
    const QRegularExpression latency(R"((\w+) Latency: (\d+) usec)");
    const QRegularExpression name(R"(application\.name = \"([^\"]*)\")");
    for (const QString& block : listing.split(QRegularExpression(R"(\n(?=\S))"), Qt::SkipEmptyParts))
    {
        QString line;
        const QRegularExpressionMatch who = name.match(block);
        line += who.hasMatch() ? who.captured(1) : QString("?");
        auto it = latency.globalMatch(block);
        while (it.hasNext())
        {
            const QRegularExpressionMatch m = it.next();
            line += QString(" %1 %2 ms").arg(m.captured(1).toLower()).arg(m.captured(2).toDouble() / 1000.0, 0, 'f', 1);
        }
        if (line.contains(" ms"))
            summary += (summary.isEmpty() ? "" : "; ") + line;
    }
    return summary.isEmpty() ? QString("none") : summary;
}

// The clicks, one after another: each sounds (sound answers the monotonic
// time at which it enters the sound server, as far as the bench can know
// it) and the strip about the cursor is polled until it shows the click.
std::vector<ClickFigures> measureClicks(const SonvelaRun& run, const QRect& watched, int clicks,
                                        const std::function<int64_t()>& sound, const std::function<void()>& finish,
                                        std::vector<double>& steps)
{
    std::vector<ClickFigures> figures;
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
        const int mark = run.logMark();
        const int64_t startNs = monotonicNs();
        const int64_t soundNs = sound();
        int polls = 0;
        int64_t seenNs = 0;
        while (monotonicNs() - startNs < 3000000000LL)
        {
            const QImage now = grabArea(near);
            ++polls;
            if (newSoundPixels(quiet, now) >= 2)
            {
                seenNs = monotonicNs();
                break;
            }
        }
        finish();
        // The analysis passes after the sighting are logged a moment later.
        QThread::msleep(400);
        // Seen before it could sound is no sighting of the click.
        if (seenNs <= soundNs)
        {
            ClickTrace trace;
            std::printf("bench_host_window: click %d %s (%s)\n", i + 1,
                        seenNs == 0 ? "not seen within 3 s" : "seen before it sounded: not counted",
                        clickTrace(run.logSince(mark), trace) ? "the program analysed it"
                                                               : "the program's trace did not see it");
            continue;
        }
        ClickFigures f;
        f.totalMs = double(seenNs - soundNs) * 1e-6;
        steps.push_back(double(seenNs - startNs) * 1e-6 / std::max(1, polls));
        ClickTrace trace;
        const bool traced = clickTrace(run.logSince(mark), trace);
        // Pixels that changed before the program had analysed the click are
        // not its picture (an earlier click that was late, a redraw).
        if (traced && seenNs < trace.passes.front().first)
        {
            std::printf("bench_host_window: click %d: pixels changed %.1f ms before its first column: not counted\n",
                        i + 1, double(trace.passes.front().first - seenNs) * 1e-6);
            continue;
        }
        if (traced)
        {
            f.toRecorderMs = double(trace.arrivedNs - soundNs) * 1e-6;
            f.toTickMs = double(trace.readNs - trace.arrivedNs) * 1e-6;
            f.toColumnMs = double(trace.passes.front().first - trace.readNs) * 1e-6;
            f.toPictureMs = double(seenNs - trace.passes.front().first) * 1e-6;
            f.windowFirstMs = 1000.0 * trace.passes.front().second / rate;
            // The frame that showed it: the last swap before the sighting;
            // the column it showed, the last pass before that swap.
            int64_t shownSwapNs = seenNs;
            for (int64_t swapNs : trace.swaps)
                if (swapNs < seenNs)
                    shownSwapNs = swapNs;
            if (shownSwapNs < seenNs)
                f.swapToPictureMs = double(seenNs - shownSwapNs) * 1e-6;
            int64_t shownPassNs = 0;
            for (const auto& pass : trace.passes)
                if (pass.first < shownSwapNs)
                {
                    f.windowShownMs = 1000.0 * pass.second / rate;
                    shownPassNs = pass.first;
                }
            int64_t drawingNs = 0;
            for (int64_t ns : trace.drawings)
                if (ns > shownPassNs && ns < shownSwapNs && drawingNs == 0)
                    drawingNs = ns;
            if (shownSwapNs < seenNs && shownPassNs > 0)
            {
                f.windowWaitMs = double(shownPassNs - trace.passes.front().first) * 1e-6;
                if (drawingNs > 0)
                {
                    f.passToDrawingMs = double(drawingNs - shownPassNs) * 1e-6;
                    f.drawingToSwapMs = double(shownSwapNs - drawingNs) * 1e-6;
                }
            }
        }
        if (traced)
        {
            // Each click's course, for reading where its time went: the
            // stages, then every pass that held it (ms after the tick that
            // read it, and how deep into the window it was), the swaps, the
            // ends of the engine's ticks and the spectrogram view's
            // deliveries and drawings.
            std::printf("bench_host_window: click %d: %.1f ms = %.1f + %.1f + %.1f + %.1f; passes (ms after the "
                        "tick, ms inside the window):",
                        i + 1, f.totalMs, f.toRecorderMs, f.toTickMs, f.toColumnMs, f.toPictureMs);
            for (const auto& pass : trace.passes)
                std::printf(" %.1f/%.1f", double(pass.first - trace.readNs) * 1e-6, 1000.0 * pass.second / rate);
            std::printf("; swaps:");
            for (int64_t swapNs : trace.swaps)
                std::printf(" %.1f", double(swapNs - trace.readNs) * 1e-6);
            const auto times = [&](const char* what, const std::vector<int64_t>& list) {
                std::printf("; %s:", what);
                for (int64_t ns : list)
                    std::printf(" %.1f", double(ns - trace.readNs) * 1e-6);
            };
            times("tick ends", trace.ticks);
            times("delivered", trace.deliveries);
            times("drawn", trace.drawings);
            std::printf("; seen %.1f\n", double(seenNs - trace.readNs) * 1e-6);
        }
        figures.push_back(f);
    }
    return figures;
}

// Reports one way of sounding the clicks; answers the median total.
double reportClicks(benchmark::State& state, const char* name, const char* label,
                    const std::vector<ClickFigures>& figures, const std::vector<double>& steps)
{
    const std::vector<double> totals = column(figures, &ClickFigures::totalMs);
    if (totals.empty())
    {
        std::printf("bench_host_window: %s: no click was seen on screen\n", label);
        return -1.0;
    }
    std::printf("bench_host_window: %s: clicks seen after (ms):", label);
    for (double ms : totals)
        std::printf(" %.1f", ms);
    std::printf("\n");
    const double typical = median(totals);
    const std::string prefix = std::string(name) + "_";
    state.counters[prefix + "ms_median"] = typical;
    state.counters[prefix + "ms_max"] = *std::max_element(totals.begin(), totals.end());
    state.counters[prefix + "clicks_seen"] = double(totals.size());
    // One figure of a click: counter key, printed text, the click's field.
    struct Stage
    {
        const char* key;
        const char* text;
        double ClickFigures::*member;
    };
    const Stage stages[] = {
        {"to_recorder", "into the server to the recorder's callback", &ClickFigures::toRecorderMs},
        {"to_tick", "callback to the frame tick", &ClickFigures::toTickMs},
        {"to_column", "tick to the first column whose window holds it", &ClickFigures::toColumnMs},
        {"to_picture", "that column to the picture that shows it", &ClickFigures::toPictureMs},
    };
    const std::vector<double> swapped = column(figures, &ClickFigures::swapToPictureMs);
    std::printf("bench_host_window: %s: median %.1f ms (goal <= %.0f) over %zu clicks, polled every %.1f ms; stages "
                "(medians over %zu traced clicks):",
                label, typical, goalLatencyMs, totals.size(), median(steps),
                column(figures, &ClickFigures::toRecorderMs).size());
    for (const auto& stage : stages)
    {
        const double value = median(column(figures, stage.member));
        state.counters[prefix + stage.key + "_ms"] = value;
        std::printf(" %s %.1f ms;", stage.text, value);
    }
    if (!swapped.empty())
    {
        state.counters[prefix + "swap_to_picture_ms"] = median(swapped);
        std::printf(" (of it, from the swap of the frame that showed it to the X server's picture %.1f ms);",
                    median(swapped));
    }
    const Stage frameStages[] = {
        {"window_wait", "waiting for the pass that frame showed", &ClickFigures::windowWaitMs},
        {"pass_to_drawing", "that pass to the spectrogram's drawing in the frame", &ClickFigures::passToDrawingMs},
        {"drawing_to_swap", "that drawing to the frame's swap", &ClickFigures::drawingToSwapMs},
    };
    if (!column(figures, &ClickFigures::drawingToSwapMs).empty())
    {
        std::printf(" (of it, in medians over %zu clicks:", column(figures, &ClickFigures::drawingToSwapMs).size());
        for (const auto& stage : frameStages)
        {
            const double value = median(column(figures, stage.member));
            state.counters[prefix + stage.key + "_ms"] = value;
            std::printf(" %s %.1f ms;", stage.text, value);
        }
        std::printf(")");
    }
    const double first = median(column(figures, &ClickFigures::windowFirstMs));
    const double shown = median(column(figures, &ClickFigures::windowShownMs));
    state.counters[prefix + "window_depth_shown_ms"] = shown;
    std::printf(" the click was %.1f ms inside the newest analysis window in that first column and %.1f ms inside "
                "it in the last column computed before %s\n",
                first, shown, swapped.empty() ? "the picture showed it" : "the frame that showed it");
    return typical;
}

// A player that runs all the time, as a microphone does: pacat plays raw
// 16-bit mono from a named pipe that a thread of this bench fills in real
// time (silence, and a click when asked), a little ahead of the clock so
// that the stream never runs dry. The click's time is when its first
// samples go into the pipe; the stream's own buffer (5 ms asked) and the
// lead are inside the figures.
class RunningStream
{
public:
    static constexpr int latencyMs = 5;
    static constexpr int leadFrames = 64;
    static constexpr int chunkFrames = 32;

    ~RunningStream() { stop(); }

    bool start(const QString& folder, const QByteArray& click, QString* why)
    {
        clickSamples = click;
        const QString path = folder + "/running-stream.fifo";
        QFile::remove(path);
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        {
            *why = "no named pipe";
            return false;
        }
        // Read and write: opening does not wait for pacat, and the pipe never
        // sees its last writer go while the bench still feeds it.
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
        {
            *why = "the named pipe did not open";
            return false;
        }
        player.setProcessEnvironment(Desktop::environment());
        player.start("pacat", {"--playback", "--device=nullsink", "--raw", "--format=s16le", "--rate=44100",
                               "--channels=1", QString("--latency-msec=%1").arg(latencyMs),
                               "--client-name=latency-click", path});
        if (!player.waitForStarted(3000))
        {
            *why = "pacat did not start";
            return false;
        }
        running = true;
        writer = std::thread([this] { feed(); });
        // The player connects to the server and its stream starts.
        QThread::msleep(500);
        return true;
    }

    // Puts the click into the stream; the monotonic time at which its first
    // samples went in, 0 when the writer did not take it.
    int64_t click()
    {
        clickAtNs.store(0);
        clickWanted.store(true);
        for (int i = 0; i < 1000 && clickAtNs.load() == 0; ++i)
            QThread::usleep(100);
        return clickAtNs.load();
    }

    void stop()
    {
        if (running.exchange(false))
            writer.join();
        if (player.state() != QProcess::NotRunning)
        {
            player.terminate();
            player.waitForFinished(3000);
        }
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

private:
    void feed()
    {
        std::vector<int16_t> chunk(chunkFrames);
        const int64_t startNs = monotonicNs();
        int64_t written = 0;
        int clickPosition = -1;
        const int clickFrames = clickSamples.size() / 2;
        while (running.load())
        {
            const int64_t due = (monotonicNs() - startNs) * rate / 1000000000 + leadFrames;
            // What the player has not taken yet stays in the pipe: more
            // than the lead (before the player connected, or when it
            // stalls) would become latency of every click after it, so
            // the timeline moves on without it.
            int queued = 0;
            if (::ioctl(fd, FIONREAD, &queued) == 0 && queued > 2 * leadFrames)
                written = due;
            while (written < due)
            {
                if (clickPosition < 0 && clickWanted.exchange(false))
                {
                    clickPosition = 0;
                    clickAtNs.store(monotonicNs());
                }
                for (int i = 0; i < chunkFrames; ++i)
                {
                    chunk[std::size_t(i)] = 0;
                    if (clickPosition >= 0 && clickPosition < clickFrames)
                        std::memcpy(&chunk[std::size_t(i)], clickSamples.constData() + 2 * clickPosition++, 2);
                }
                if (clickPosition >= clickFrames)
                    clickPosition = -1;
                if (::write(fd, chunk.data(), chunk.size() * 2) < 0)
                    return;
                written += chunkFrames;
            }
            QThread::usleep(500);
        }
    }

    QProcess player;
    QByteArray clickSamples;
    int fd = -1;
    std::thread writer;
    std::atomic<bool> running{false};
    std::atomic<bool> clickWanted{false};
    std::atomic<int64_t> clickAtNs{0};
};

// One take of the program, recording from the start, with clicks sounded
// one way; false (and why) when the program or its take did not start.
bool recordClicks(int clicks, const std::function<int64_t()>& sound, const std::function<void()>& finish,
                  std::vector<ClickFigures>& figures, std::vector<double>& steps, QString* latencies, QString* why)
{
    SonvelaRun run;
    run.setEnvironment("SONVELA_INPUT_LATENCY_TRACE", "1");
    if (!run.start({"/record"}, why))
        return false;
    if (!run.waitForLog("startRecording()", 20000))
    {
        *why = "the recording did not start";
        return false;
    }
    // The recorder's first blocks come a moment after the stream starts.
    // All clicks fall into the first ten seconds, before the take starts
    // to scroll under a fixed cursor.
    QThread::msleep(1500);
    if (latencies)
    {
        *latencies = "recording: " + streamLatencies("source-outputs") + "; playing: " +
                     streamLatencies("sink-inputs");
        // What the recorder asked for and got, as the program logs it.
        const QRegularExpressionMatch granted =
            QRegularExpression(R"(recording stream: ([^\n]*))").match(run.log());
        if (granted.hasMatch())
            *latencies += "; the program's recorder: " + granted.captured(1).trimmed();
    }
    const QRect analysis = run.analysisRect();
    // A few rows through the spectrogram's low middle frequencies, right
    // of the scales and the keyboard: a click's column crosses them. Few
    // rows, so that the X server answers a look within a millisecond or two.
    const QRect watched(analysis.left() + analysis.width() / 6, analysis.top() + analysis.height() * 45 / 100,
                        analysis.width() * 5 / 6, 4);
    figures = measureClicks(run, watched, clicks, sound, finish, steps);
    run.focusMainWindow();
    Desktop::key("Escape");
    // SONVELA_BENCH_LOG_FOLDER keeps each take's program log there, to read
    // a click's course beyond what is printed.
    const QString logFolder = qEnvironmentVariable("SONVELA_BENCH_LOG_FOLDER");
    if (!logFolder.isEmpty())
    {
        QThread::msleep(500);
        static int takes = 0;
        QFile kept(QString("%1/latency-take-%2.log").arg(logFolder).arg(++takes));
        if (kept.open(QIODevice::WriteOnly))
            kept.write(run.log().toUtf8());
    }
    run.terminate();
    return true;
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
    // The same click as raw 16-bit samples for the running stream.
    QByteArray rawClick(int(0.05 * rate) * 2, '\0');
    const std::vector<double> clickValues = clickSamples();
    for (std::size_t i = 0; i < clickValues.size(); ++i)
    {
        const int16_t value = int16_t(std::lround(clickValues[i] * 32767));
        std::memcpy(rawClick.data() + 2 * i, &value, 2);
    }
    if (click.isEmpty())
    {
        state.SkipWithError("the click's file could not be written");
        return;
    }
    for (auto _ : state)
    {
        QString why;
        // A player that runs already, fed each click at once: the figure
        // starts when the click enters it.
        RunningStream stream;
        if (!stream.start(Desktop::scratchPath(), rawClick, &why))
        {
            state.SkipWithError(("the running stream did not start: " + why).toUtf8().constData());
            return;
        }
        QString latencies;
        std::vector<double> runningSteps;
        std::vector<ClickFigures> running;
        const bool ran = recordClicks(
            clicks, [&] { return stream.click(); }, [] {}, running, runningSteps, &latencies, &why);
        stream.stop();
        if (!ran)
        {
            state.SkipWithError(("the program did not record: " + why).toUtf8().constData());
            return;
        }

        // A player started for each click, as a user would: its own start
        // (connecting to the server, its first buffer) is in the figure.
        std::vector<double> startedSteps;
        std::vector<ClickFigures> started;
        QProcess player;
        player.setProcessEnvironment(Desktop::environment());
        recordClicks(
            clicks,
            [&] {
                const int64_t at = monotonicNs();
                player.start("paplay", {"--device=nullsink", click});
                return at + int64_t(leadSeconds * 1e9);
            },
            [&] { player.waitForFinished(3000); }, started, startedSteps, nullptr, &why);

        std::printf("bench_host_window: the sound server's stream latencies: %s\n", latencies.toUtf8().constData());
        const double startedMedian =
            reportClicks(state, "started_player", "clicks from a player started for each", started, startedSteps);
        const double typical =
            reportClicks(state, "latency", "clicks into a running player's stream", running, runningSteps);
        if (typical < 0.0 || column(running, &ClickFigures::totalMs).size() < 3)
        {
            state.SkipWithError("fewer than three clicks into the running stream were seen on screen");
            return;
        }
        if (startedMedian > 0.0)
            std::printf("bench_host_window: a player started for the click adds %.1f ms (median to the recorder's "
                        "callback %.1f ms against %.1f ms for the running stream)\n",
                        median(column(started, &ClickFigures::toRecorderMs)) -
                            median(column(running, &ClickFigures::toRecorderMs)),
                        median(column(started, &ClickFigures::toRecorderMs)),
                        median(column(running, &ClickFigures::toRecorderMs)));
        state.counters["goal_met"] = typical <= goalLatencyMs ? 1 : 0;
        std::printf("bench_host_window: input to screen: median %.1f ms (goal <= %.0f) from a click into the sound "
                    "server to the first picture that shows it: goal %s\n",
                    typical, goalLatencyMs, typical <= goalLatencyMs ? "met" : "MISSED");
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
