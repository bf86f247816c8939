// The spectrogram view in the program's OpenGL host window at 1920x1080 while
// the file scrolls by 190 columns per second: the host's own frame loop
// ticks every 1/60 s, a tick moves the visible columns on (about 3.2 new
// columns), the view's update thread computes them for a real session, and
// the loop draws the frame with what has arrived (waiting up to half a slot
// for it, as in the program). One benchmark iteration is one such frame.
//
// Reported: the frame's CPU time on the GUI thread (median and 99th
// percentile; the host's paintGL and paintOverGL with a glFinish), the CPU
// time of all threads of the process over the same span (the renderer's
// threads do the drawing on a software renderer; the limit beside it is one
// core at 60 frames/s, 16.7 ms per frame), its wall time and the frame rate
// that wall time would allow, every byte the spectrogram painter sends to the GPU per frame
// (texture rows, buffers, the background grid's vertices and indices), the
// frame rate reached, and deliveries that did not come within 5 s
// (timed_out_deliveries, also an error). A frame is late (late_frames) when
// it was drawn before the tick's columns arrived (columns_late) or when it
// began more than 1.5 slots after the frame before (overran_slot: the
// picture stood still for a slot). The goal, printed as met or
// missed: no late frame and at least 59 frames/s.
// Needs a display with OpenGL 3.3 core (Xvfb with Mesa); skipped without.
#include "../tests/Engine/engine/EngineTestSupport.h"

#include "analysis/FreqViewModelInput.h"
#include "audio/SoundFile.h"
#include "engine/MainView.h"
#include "engine/MdiPaneManager.h"
#include "engine/TimeRulerEventManager.h"
#include "frequency/FreqViewGLPainter.h"
#include "frequency/FrequencyView.h"
#include "gl/GLFunctions.h"
#include "host/HostEngineLink.h"
#include "host/MultiOpenGLMdiParentWindow.h"
#include "host/MultiOpenGLWindow.h"
#include "host/PaneContainerOwner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr int viewWidth = 1920;
constexpr int viewHeight = 1080;
constexpr int rate = 44100;
constexpr double columnsPerSecond = 190.0;
constexpr double framesPerSecond = 60.0;
constexpr double goalFramesPerSecond = 59.0;
constexpr int deliveryTimeoutMs = 5000;

QGuiApplication* guiApplication()
{
    if (QGuiApplication::instance() == nullptr)
    {
        static int argc = 1;
        static char name[] = "bench_spectrogram_frame";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            return nullptr;
        // The renderer as the program sets it up.
        limitSoftwareRendererThreads();
        new QGuiApplication(argc, argv);
    }
    return qobject_cast<QGuiApplication*>(QGuiApplication::instance());
}

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Every thread of the process: a software renderer draws on threads of its
// own, which the GUI thread's clock does not see.
double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

bool writeTone(const std::string& path, int frames)
{
    SoundFile file;
    file.info.samplerate = rate;
    file.info.channels = 1;
    file.info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (!file.open(path, SFM_WRITE))
        return false;
    std::vector<float> samples(static_cast<std::size_t>(frames));
    double phase = 0.0;
    for (int i = 0; i < frames; ++i)
    {
        // A slow glide with a vibrato, so that every column differs.
        const double t = double(i) / rate;
        const double hz = (200.0 + 100.0 * std::sin(i * 1e-5)) * std::pow(2.0, 0.5 / 12.0 * std::sin(2.0 * M_PI * 5.5 * t));
        phase += 2.0 * M_PI * hz / rate;
        samples[std::size_t(i)] = float(0.3 * std::sin(phase) + 0.1 * std::sin(2.0 * phase));
    }
    const bool ok = file.writef_float(samples.data(), frames) == frames;
    file.close();
    return ok;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t i = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5));
    return values[i];
}

// The engine as the window sees it; the ticks come from the benchmark's own
// 60 Hz schedule, not from swapped frames.
class BenchLink : public AppEngineHostLink
{
public:
    std::function<void()> onTick;
    void frameSwapped() override
    {
        if (onTick)
            onTick();
    }
};

// The program's host window, measuring each frame from the start of paintGL
// to the end of paintOverGL (with glFinish, so that the GPU work counts).
class MeasuringHost : public MultiOpenGLMdiParentWindow
{
public:
    using MultiOpenGLMdiParentWindow::MultiOpenGLMdiParentWindow;

    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
    double lastCpuMs = 0.0;
    double lastProcessCpuMs = 0.0;
    double lastWallMs = 0.0;
    int measured = 0;

protected:
    void paintGL() override
    {
        if (beforeFrame)
            beforeFrame();
        cpuStart = threadSeconds();
        processStart = processSeconds();
        wall.start();
        MultiOpenGLMdiParentWindow::paintGL();
    }
    void paintOverGL() override
    {
        MultiOpenGLMdiParentWindow::paintOverGL();
        context()->functions()->glFinish();
        lastWallMs = double(wall.nsecsElapsed()) * 1e-6;
        lastCpuMs = (threadSeconds() - cpuStart) * 1e3;
        lastProcessCpuMs = (processSeconds() - processStart) * 1e3;
        ++measured;
        if (afterFrame)
            afterFrame();
    }

private:
    double cpuStart = 0.0;
    double processStart = 0.0;
    QElapsedTimer wall;
};

// The analysis window of one session, holding only the spectrogram over the
// whole pane.
class SpectrogramOnlyView : public MainView,
                            public PaneContainerOwner,
                            public MultiOpenGLWindow::MultiOpenGLParentView
{
public:
    SpectrogramOnlyView(MultiOpenGLMdiParentWindow* host, FileSession* session)
        : session(session), container(std::make_unique<MultiOpenGLWindow>(host, this, session))
    {
        spectrogram = new FrequencyViewSpectrogram(session, container.get(), 0);
        session->setMainView(this);
    }
    ~SpectrogramOnlyView() override
    {
        session->setMainView(nullptr);
        container.reset();
    }
    void layout(bool) override
    {
        const QRect pane = session->getPaneRect();
        spectrogram->setGeometry(pane);
        container->sortChildrenById();
        container->setGeometry(pane);
    }
    MultiOpenGLWindow* getPaneContainer() const override { return container.get(); }
    bool handleEvent(QEvent*) override { return false; }
    void deferInputToChild(OpenGLChildWindow*) override {}

    FileSession* session;
    std::unique_ptr<MultiOpenGLWindow> container;
    FrequencyViewSpectrogram* spectrogram = nullptr;
};

bool processUntil(const std::function<bool()>& done, qint64 deadlineMs, const QElapsedTimer& clock)
{
    while (!done())
    {
        if (clock.elapsed() >= deadlineMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(100);
    }
    return true;
}

void BM_SpectrogramFrame(benchmark::State& state)
{
    if (!guiApplication())
    {
        state.SkipWithError("no display: GL frame benchmark skipped");
        return;
    }
    engine_test::HeadlessEngine h(rate);
    const int framesPerColumn = int(std::lrint(rate / columnsPerSecond));
    const int fileFrames = 60 * rate;
    const std::string path = h.folder.filePath("glide.wav").toStdString();
    if (!writeTone(path, fileFrames))
    {
        state.SkipWithError("cannot write the sound file");
        return;
    }

    MdiPaneManager panes(h.engine.getFileSessionManager());
    BenchLink link;
    MeasuringHost host(&panes, nullptr, QOpenGLWindow::NoPartialUpdate, &link);
    host.resize(viewWidth, viewHeight);

    FileSession* session = h.engine.createFileSession(true, nullptr);
    if (!session || !session->openFile(path, nullptr))
    {
        state.SkipWithError("cannot open the sound file");
        return;
    }
    // As the analysis window sets up its views: one spectrogram of the
    // window's size.
    session->initViews(1, viewWidth, viewHeight, 1, 1.0, viewWidth, viewHeight);
    panes.addSessionToActivePane(session->getId());
    auto analysisView = std::make_unique<SpectrogramOnlyView>(&host, session);
    FrequencyViewSpectrogram& view = *analysisView->spectrogram;
    FreqViewModelInput* input = session->getFreqViewModelInput();
    input->setFramesPerColumn(framesPerColumn);
    input->setColumnRange(FrameRange{0, viewWidth});

    // Frames are drawn only when the schedule asks: as during playback,
    // repaint requests of the views are dropped, and the host's own frame
    // loop is left out so that the pace is exactly 60 Hz.
    host.setContinuousRepaint(true);
    QObject::disconnect(&host, &QOpenGLWindow::frameSwapped, &host, &MultiOpenGLMdiParentWindow::onFrameSwapped);
    host.setPaintingEnabled(true);
    QElapsedTimer clock;
    clock.start();
    if (!processUntil([&] { return host.isExposed() && host.measured > 0; }, 5000, clock))
    {
        state.SkipWithError("the host window was never drawn (no OpenGL 3.3 core?)");
        return;
    }
    auto* painter = dynamic_cast<FreqViewGLPainter*>(view.getPainter());
    if (!painter)
    {
        state.SkipWithError("no spectrogram painter");
        return;
    }

    const int maxFirst = fileFrames / framesPerColumn - viewWidth - 1;
    // A tick asks for the columns of its position; the view counts each
    // batch the update thread delivers.
    int deliveriesAtTick = 0;
    bool arrived = false;
    const auto tick = [&](int first) {
        deliveriesAtTick = view.getDeliveries();
        input->setColumnRange(FrameRange{first, first + viewWidth});
        h.engine.updateViews();
    };
    const auto delivered = [&] { return view.getDeliveries() > deliveriesAtTick; };
    // Each frame: whether the columns of the last tick had arrived when it
    // began, and the painter's uploads counted from there.
    host.beforeFrame = [&] {
        arrived = delivered();
        painter->resetUploadedBytes();
    };
    const auto drawFrame = [&] {
        const int before = host.measured;
        host.update();
        return processUntil([&] { return host.measured > before; }, clock.elapsed() + 1000, clock);
    };

    // The first full picture is not part of the measurement.
    tick(0);
    if (!processUntil(delivered, clock.elapsed() + deliveryTimeoutMs, clock))
    {
        state.SkipWithError("the first picture's columns never arrived");
        return;
    }
    drawFrame();

    std::vector<double> cpu;
    std::vector<double> processCpu;
    std::vector<double> wall;
    std::vector<double> bytes;
    std::vector<qint64> starts;
    int columnsLate = 0;
    int timedOut = 0;
    int missedFrames = 0;
    double position = 0.0;
    const double intervalMs = 1000.0 / framesPerSecond;
    const qint64 paintsBefore = host.framesPainted();
    const int ticksBefore = host.loopTicks();
    const qint64 loopStart = clock.elapsed();
    // The host's own frame loop paces the frames, as in the program: each
    // 60 Hz slot ticks (the visible columns move on) and draws a frame when
    // something changed, after waiting a little for the analysis thread's
    // delivery. One benchmark iteration is one frame the loop drew.
    std::vector<double> tickMs;
    link.onTick = [&] {
        QElapsedTimer tickClock;
        tickClock.start();
        position += columnsPerSecond / framesPerSecond;
        int first = int(position);
        if (first > maxFirst)
        {
            position = 0.0;
            first = 0;
        }
        tick(first);
        tickMs.push_back(double(tickClock.nsecsElapsed()) * 1e-6);
    };
    qint64 frameStart = 0;
    host.beforeFrame = [&] {
        arrived = delivered();
        frameStart = clock.nsecsElapsed();
        painter->resetUploadedBytes();
    };
    host.afterFrame = [&] {
        cpu.push_back(host.lastCpuMs);
        processCpu.push_back(host.lastProcessCpuMs);
        wall.push_back(host.lastWallMs);
        bytes.push_back(double(painter->getUploadedBytes()));
        starts.push_back(frameStart);
        if (!arrived)
            ++columnsLate;
    };
    for (auto _ : state)
    {
        const int before = host.measured;
        if (!processUntil([&] { return host.measured > before; }, clock.elapsed() + deliveryTimeoutMs, clock))
            ++missedFrames;
    }
    link.onTick = nullptr;
    host.afterFrame = nullptr;
    host.beforeFrame = nullptr;
    const int ticks = host.loopTicks() - ticksBefore;
    // A frame more than 1.5 slots after the one before: the picture stood
    // still for a slot, a visible jump in the scrolling.
    int jumps = 0;
    for (std::size_t i = 1; i < starts.size(); ++i)
        jumps += double(starts[i] - starts[i - 1]) * 1e-6 > 1.5 * intervalMs ? 1 : 0;
    const int lateFrames = jumps + columnsLate;
    const int overranSlot = jumps;
    const qint64 paints = host.framesPainted() - paintsBefore;
    const double seconds = double(clock.elapsed() - loopStart) * 1e-3;
    session->getTimeRulerEventManager()->stopThreads();

    state.counters["cpu_ms_median"] = percentile(cpu, 0.5);
    state.counters["cpu_ms_p99"] = percentile(cpu, 0.99);
    state.counters["all_threads_cpu_ms_median"] = percentile(processCpu, 0.5);
    state.counters["all_threads_cpu_ms_p99"] = percentile(processCpu, 0.99);
    state.counters["wall_ms_median"] = percentile(wall, 0.5);
    state.counters["wall_ms_p99"] = percentile(wall, 0.99);
    state.counters["upload_bytes_median"] = percentile(bytes, 0.5);
    state.counters["upload_bytes_p99"] = percentile(bytes, 0.99);
    const double framesPerSecondReached = seconds > 0.0 ? double(paints) / seconds : 0.0;
    state.counters["tick_ms_median"] = percentile(tickMs, 0.5);
    state.counters["tick_ms_p99"] = percentile(tickMs, 0.99);
    state.counters["slots_per_second"] = seconds > 0.0 ? double(ticks) / seconds : 0.0;
    state.counters["late_frames"] = lateFrames;
    state.counters["columns_late"] = columnsLate;
    state.counters["overran_slot"] = overranSlot;
    state.counters["timed_out_deliveries"] = timedOut;
    state.counters["frames_per_second"] = framesPerSecondReached;
    const bool goalMet = lateFrames == 0 && framesPerSecondReached >= goalFramesPerSecond;
    state.counters["goal_met"] = goalMet ? 1 : 0;
    std::printf("bench_spectrogram_frame: %.1f frames/s (goal >= %.0f), %d late frames of %zu (%d overran their "
                "slot, %d before their columns; goal 0): goal %s\n",
                framesPerSecondReached, goalFramesPerSecond, lateFrames, cpu.size(), overranSlot, columnsLate,
                goalMet ? "met" : "MISSED");
    const double coreMsPerFrame = 1000.0 / framesPerSecond;
    const double drawable = percentile(wall, 0.5) > 0.0 ? 1000.0 / percentile(wall, 0.5) : 0.0;
    state.counters["drawable_frames_per_second"] = drawable;
    std::printf("bench_spectrogram_frame: a frame costs %.2f ms of CPU in all threads (median; p99 %.2f; limit %.2f, "
                "one core at %.0f frames/s), %.2f ms on the GUI thread, %.2f ms wall (median; %.0f frames/s "
                "drawable)\n",
                percentile(processCpu, 0.5), percentile(processCpu, 0.99), coreMsPerFrame, framesPerSecond,
                percentile(cpu, 0.5), percentile(wall, 0.5), drawable);
    analysisView.reset();
    if (timedOut > 0 || missedFrames > 0 || paints < qint64(cpu.size()))
    {
        char message[160];
        std::snprintf(message, sizeof message,
                      "%d deliveries timed out, %d frames not drawn, %lld frames drawn for %zu asked", timedOut,
                      missedFrames, static_cast<long long>(paints), cpu.size());
        state.SkipWithError(message);
    }
}
BENCHMARK(BM_SpectrogramFrame)->Iterations(600)->Unit(benchmark::kMillisecond);
} // namespace
