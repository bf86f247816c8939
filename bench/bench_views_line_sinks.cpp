// Line-sink batching and drawing: 100 000 line segments and a 4096-point
// thick poly-line per frame. The CPU benchmarks need no display; the frame
// benchmarks render into an offscreen framebuffer and are skipped when no
// OpenGL 3.3 core context can be made (no display, no GL platform).
//
// BM_PolylineSmoothEdges draws the same curves with smooth (faded, blended)
// and with hard edges in every iteration and reports both times and their
// ratio, "smooth_over_plain", beside its limit "limit" (1.5): the fringe
// and the blending must stay a small part of a curve's cost. Argument 1:
// the geometry is rebuilt every frame (a moving curve); 0: it is uploaded
// once and only drawn (a still one), where the fill alone is measured.
#include "gl/LineSink.h"
#include "gl/PolylineSink.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_3_3_Core>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{
constexpr int segmentCount = 100000;
constexpr int polylinePoints = 4096;
constexpr int viewWidth = 1280;
constexpr int viewHeight = 720;

void fillSegments(LineSink& sink)
{
    sink.clear();
    for (int i = 0; i < segmentCount; ++i)
    {
        const float x = float(i % viewWidth);
        const float y = float((i * 7) % viewHeight);
        sink.addLine(static_cast<int>(0xFF00FF00u), x, y, x + 5.0f, y + float(i % 11), 1.0f);
    }
}

void fillPolyline(PolylineSink& sink, int frame)
{
    for (int i = 0; i < polylinePoints; ++i)
    {
        const float x = float(i) * viewWidth / polylinePoints;
        const float y = viewHeight * 0.5f + 200.0f * std::sin(0.01f * float(i + frame));
        sink.addPixelPoint(x, y);
    }
}

void BM_LineSinkBatchSegments(benchmark::State& state)
{
    LineSink sink;
    sink.setViewportSize(viewWidth, viewHeight);
    for (auto _ : state)
    {
        fillSegments(sink);
        benchmark::DoNotOptimize(sink.vertices().data());
    }
    state.SetItemsProcessed(state.iterations() * segmentCount);
}
BENCHMARK(BM_LineSinkBatchSegments)->Unit(benchmark::kMillisecond);

void BM_PolylineTessellate(benchmark::State& state)
{
    PolylineSink sink(false);
    sink.setViewportSize(viewWidth, viewHeight, 1.0);
    std::vector<PolylineSink::Vertex> vertices;
    std::vector<GLBatchBuffers::Index> indices;
    int frame = 0;
    for (auto _ : state)
    {
        sink.clear();
        fillPolyline(sink, ++frame);
        vertices = sink.vertices();
        PolylineSink::tessellate(vertices, {}, double(viewHeight) / viewWidth);
        PolylineSink::buildIndices(indices, polylinePoints, {});
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
    }
    state.SetItemsProcessed(state.iterations() * polylinePoints);
}
BENCHMARK(BM_PolylineTessellate)->Unit(benchmark::kMicrosecond);

// A GUI application is needed for a GL context; without a display the xcb
// platform would abort the program, so look before creating one. It is
// never deleted: destroying it during static destruction crashes in Qt.
QGuiApplication* guiApplication()
{
    if (QGuiApplication::instance() == nullptr)
    {
        const bool platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if (!platformChosen && (display == nullptr || *display == '\0') &&
            (wayland == nullptr || *wayland == '\0'))
            return nullptr;
        static int argc = 1;
        static char name[] = "bench_views_line_sinks";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
    return qobject_cast<QGuiApplication*>(QGuiApplication::instance());
}

void BM_FrameSoftwareRenderer(benchmark::State& state)
{
    if (guiApplication() == nullptr)
    {
        state.SkipWithError("no display: GL frame benchmark skipped");
        return;
    }
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create() || !context.makeCurrent(&surface) ||
        context.format().majorVersion() * 10 + context.format().minorVersion() < 33)
    {
        state.SkipWithError("no OpenGL 3.3 core context: GL frame benchmark skipped");
        return;
    }
    auto* gl = context.versionFunctions<QOpenGLFunctions_3_3_Core>();
    if (gl == nullptr || !gl->initializeOpenGLFunctions())
    {
        state.SkipWithError("no 3.3 core functions");
        return;
    }
    {
        QOpenGLFramebufferObjectFormat fboFormat;
        fboFormat.setSamples(0);
        QOpenGLFramebufferObject fbo(viewWidth, viewHeight, fboFormat);
        fbo.bind();
        gl->glViewport(0, 0, viewWidth, viewHeight);

        LineSink segments;
        segments.initializeGL();
        segments.setViewportSize(viewWidth, viewHeight);
        PolylineSink curve(false);
        curve.setViewportSize(viewWidth, viewHeight, 1.0);
        curve.setLineWidth(3.0f);
        curve.setColor(0x0000FF);
        // The first draw compiles the programmes inside the driver; keep it
        // out of the timing.
        segments.begin(true);
        segments.addRect(QRect(0, 0, 1, 1), 0);
        segments.uploadVertices();
        segments.uploadIndices();
        segments.draw();
        segments.end();
        curve.begin(true);
        curve.end();
        gl->glFinish();
        int frame = 0;
        for (auto _ : state)
        {
            // Every frame rebuilds both batches, the worst case for a view.
            segments.begin(true);
            fillSegments(segments);
            segments.uploadVertices();
            segments.uploadIndices();
            gl->glClear(GL_COLOR_BUFFER_BIT);
            segments.draw();
            segments.end();
            curve.begin(true);
            fillPolyline(curve, ++frame);
            curve.uploadVertices();
            curve.uploadIndices();
            curve.draw();
            curve.end();
            gl->glFinish();
        }
        state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    }
    context.doneCurrent();
}
BENCHMARK(BM_FrameSoftwareRenderer)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 3.3 core context on an offscreen surface, current, for one benchmark.
struct OffscreenGL
{
    // Made once the application exists.
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    QOpenGLFunctions_3_3_Core* gl = nullptr;

    ~OffscreenGL()
    {
        if (context)
            context->doneCurrent();
    }

    bool make(benchmark::State& state)
    {
        if (guiApplication() == nullptr)
        {
            state.SkipWithError("no display: GL frame benchmark skipped");
            return false;
        }
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        surface = std::make_unique<QOffscreenSurface>();
        surface->setFormat(format);
        surface->create();
        context = std::make_unique<QOpenGLContext>();
        context->setFormat(format);
        if (!context->create() || !context->makeCurrent(surface.get()) ||
            context->format().majorVersion() * 10 + context->format().minorVersion() < 33)
        {
            state.SkipWithError("no OpenGL 3.3 core context: GL frame benchmark skipped");
            return false;
        }
        gl = context->versionFunctions<QOpenGLFunctions_3_3_Core>();
        if (gl == nullptr || !gl->initializeOpenGLFunctions())
        {
            state.SkipWithError("no 3.3 core functions");
            return false;
        }
        return true;
    }
};

void BM_PolylineSmoothEdges(benchmark::State& state)
{
    OffscreenGL offscreen;
    if (!offscreen.make(state))
        return;
    QOpenGLFunctions_3_3_Core* gl = offscreen.gl;
    {
        QOpenGLFramebufferObjectFormat fboFormat;
        fboFormat.setSamples(0);
        QOpenGLFramebufferObject fbo(viewWidth, viewHeight, fboFormat);
        fbo.bind();
        gl->glViewport(0, 0, viewWidth, viewHeight);
        // A pitch track (one point per pixel column, 3 pixels wide, with
        // vibrato) and a spectrum curve (1 pixel wide, steep peaks), as the
        // frequency views draw them; several of each, so that filling
        // pixels rather than the calls dominates.
        constexpr int curves = 8;
        auto fillCurves = [&](PolylineSink& sink, bool spectrum, int frame) {
            for (int c = 0; c < curves; ++c)
            {
                for (int x = 0; x < viewWidth; ++x)
                {
                    const float base = viewHeight * (c + 0.5f) / curves;
                    const float y = spectrum
                                        ? base + 30.0f * std::fabs(std::sin(0.05f * float(x + frame + 7 * c)))
                                        : base + 12.0f * std::sin(0.04f * float(x + frame + 13 * c));
                    sink.addPixelPoint(float(x), y);
                }
                sink.addBreak();
            }
        };
        std::unique_ptr<PolylineSink> sinks[2][2];
        for (int smooth = 0; smooth < 2; ++smooth)
            for (int spectrum = 0; spectrum < 2; ++spectrum)
            {
                auto& sink = sinks[smooth][spectrum];
                sink = std::make_unique<PolylineSink>(false);
                sink->setSmoothEdges(smooth == 1);
                sink->setViewportSize(viewWidth, viewHeight, 1.0);
                sink->setLineWidth(spectrum ? 1.0f : 3.0f);
                sink->setColor(spectrum ? 0xFF8080 : 0x00FFFF);
                sink->begin(true);
                sink->end();
            }
        gl->glFinish();
        using Clock = std::chrono::steady_clock;
        const bool rebuild = state.range(0) != 0;
        for (int smooth = 0; smooth < 2; ++smooth)
            for (int spectrum = 0; spectrum < 2; ++spectrum)
            {
                PolylineSink& sink = *sinks[smooth][spectrum];
                sink.begin(true);
                fillCurves(sink, spectrum == 1, 0);
                sink.uploadVertices();
                sink.uploadIndices();
                sink.end();
            }
        double seconds[2] = {0.0, 0.0};
        int frame = 0;
        for (auto _ : state)
        {
            ++frame;
            for (int smooth = 0; smooth < 2; ++smooth)
            {
                gl->glClear(GL_COLOR_BUFFER_BIT);
                gl->glFinish();
                const auto start = Clock::now();
                for (int spectrum = 0; spectrum < 2; ++spectrum)
                {
                    PolylineSink& sink = *sinks[smooth][spectrum];
                    sink.begin(rebuild);
                    if (rebuild)
                    {
                        fillCurves(sink, spectrum == 1, frame);
                        sink.uploadVertices();
                        sink.uploadIndices();
                    }
                    sink.draw();
                    sink.end();
                }
                gl->glFinish();
                seconds[smooth] += std::chrono::duration<double>(Clock::now() - start).count();
            }
        }
        const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
        state.counters["plain_ms"] = 1e3 * seconds[0] / n;
        state.counters["smooth_ms"] = 1e3 * seconds[1] / n;
        state.counters["smooth_over_plain"] = seconds[0] > 0.0 ? seconds[1] / seconds[0] : 0.0;
        state.counters["limit"] = 1.5;
        sinks[0][0].reset();
        sinks[0][1].reset();
        sinks[1][0].reset();
        sinks[1][1].reset();
    }
}
BENCHMARK(BM_PolylineSmoothEdges)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
