// Line-sink batching and drawing: 100 000 line segments and a 4096-point
// thick poly-line per frame. The CPU benchmarks need no display; the frame
// benchmark renders into an offscreen framebuffer and is skipped when no
// OpenGL 3.3 core context can be made (no display, no GL platform).
#include "gl/LineSink.h"
#include "gl/PolylineSink.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_3_3_Core>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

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
} // namespace
