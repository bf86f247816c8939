// One frame of the spectrogram view at 1920x1080 while the file scrolls by
// about 190 columns per second at 60 frames per second (about 3.2 new
// columns per frame): the view's update thread computes the new columns of
// a real session and the view draws them into an offscreen framebuffer of
// the screen's size. Reported: the frame's CPU time on the GUI thread
// (median and 99th percentile, drawing and glFinish), its wall time, and the
// bytes the painter sends to the GPU per frame (texture rows and buffers).
// Needs a display with OpenGL 3.3 core (Xvfb with Mesa); skipped without.
#include "../tests/Engine/engine/EngineTestSupport.h"

#include "analysis/FreqViewModelInput.h"
#include "audio/SoundFile.h"
#include "engine/TimeRulerEventManager.h"
#include "frequency/FreqViewGLPainter.h"
#include "frequency/FrequencyView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_3_3_Core>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace
{
constexpr int viewWidth = 1920;
constexpr int viewHeight = 1080;
constexpr int rate = 44100;
constexpr double columnsPerSecond = 190.0;
constexpr double framesPerSecond = 60.0;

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
        // A slow glide, so that every column differs.
        phase += 2.0 * M_PI * (200.0 + 100.0 * std::sin(i * 1e-5)) / rate;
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

void BM_SpectrogramFrame(benchmark::State& state)
{
    if (!guiApplication())
    {
        state.SkipWithError("no display: GL frame benchmark skipped");
        return;
    }
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setSamples(0);
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create() || !context.makeCurrent(&surface))
    {
        state.SkipWithError("no OpenGL 3.3 core context: GL frame benchmark skipped");
        return;
    }
    auto* gl = context.versionFunctions<QOpenGLFunctions_3_3_Core>();
    if (!gl || !gl->initializeOpenGLFunctions())
    {
        state.SkipWithError("no 3.3 core functions");
        return;
    }
    QOpenGLFramebufferObjectFormat fboFormat;
    fboFormat.setSamples(0);
    QOpenGLFramebufferObject fbo(viewWidth, viewHeight, fboFormat);
    fbo.bind();
    gl->glViewport(0, 0, viewWidth, viewHeight);

    {
        engine_test::HeadlessEngine h(rate);
        const int framesPerColumn = int(std::lrint(rate / columnsPerSecond));
        const int fileFrames = 60 * rate;
        const std::string path = h.folder.filePath("glide.wav").toStdString();
        if (!writeTone(path, fileFrames))
        {
            state.SkipWithError("cannot write the sound file");
            return;
        }
        FileSession* session = h.engine.createFileSession(true, nullptr);
        if (!session || !session->openFile(path, nullptr))
        {
            state.SkipWithError("cannot open the sound file");
            return;
        }
        session->initViews(1, viewWidth, viewHeight, 1, 1.0, viewWidth, viewHeight);
        FrequencyViewSpectrogram view(session, nullptr, 0);
        view.setGeometry(QRect(0, 0, viewWidth, viewHeight));
        FreqViewModelInput* input = session->getFreqViewModelInput();
        input->setFramesPerColumn(framesPerColumn);
        input->setColumnRange(FrameRange{0, viewWidth});
        const int maxFirst = fileFrames / framesPerColumn - viewWidth - 1;

        // The first full picture is not part of the measurement.
        const auto deliver = [&](int first) {
            const FrameRange before = view.getLastRange();
            input->setColumnRange(FrameRange{first, first + viewWidth});
            h.engine.updateViews();
            QElapsedTimer timer;
            timer.start();
            while (view.getLastRange() == before && timer.elapsed() < 5000)
            {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                QThread::usleep(200);
            }
        };
        deliver(0);
        view.renderGL();
        gl->glFinish();
        auto* painter = dynamic_cast<FreqViewGLPainter*>(view.getPainter());
        if (!painter)
        {
            state.SkipWithError("no spectrogram painter");
            return;
        }

        std::vector<double> cpu;
        std::vector<double> wall;
        std::vector<double> bytes;
        double position = 0.0;
        int idleBytes = -1;
        for (auto _ : state)
        {
            position += columnsPerSecond / framesPerSecond;
            int first = int(position);
            if (first > maxFirst)
            {
                position = 0.0;
                first = 0;
            }
            state.PauseTiming();
            deliver(first);
            state.ResumeTiming();
            painter->resetUploadedBytes();
            const double c0 = threadSeconds();
            QElapsedTimer timer;
            timer.start();
            view.renderGL();
            gl->glFinish();
            wall.push_back(double(timer.nsecsElapsed()) * 1e-6);
            cpu.push_back((threadSeconds() - c0) * 1e3);
            bytes.push_back(double(painter->getUploadedBytes()));
        }
        // A frame without new columns.
        painter->resetUploadedBytes();
        view.renderGL();
        gl->glFinish();
        idleBytes = int(painter->getUploadedBytes());
        session->getTimeRulerEventManager()->stopThreads();

        state.counters["cpu_ms_median"] = percentile(cpu, 0.5);
        state.counters["cpu_ms_p99"] = percentile(cpu, 0.99);
        state.counters["wall_ms_median"] = percentile(wall, 0.5);
        state.counters["wall_ms_p99"] = percentile(wall, 0.99);
        state.counters["upload_bytes_median"] = percentile(bytes, 0.5);
        state.counters["upload_bytes_p99"] = percentile(bytes, 0.99);
        state.counters["idle_frame_bytes"] = idleBytes;
    }
    fbo.release();
    context.doneCurrent();
}
BENCHMARK(BM_SpectrogramFrame)->Iterations(600)->Unit(benchmark::kMillisecond);
} // namespace
