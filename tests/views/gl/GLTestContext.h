#pragma once
// A 3.3 core-profile context on an offscreen surface and a non-multisampled
// framebuffer to render into, read back pixel by pixel with y down (row 0 is
// the top row, as the sinks' pixel coordinates have it).
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_3_3_Core>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

struct Rgb
{
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// 0x00BBGGRR as the sinks take it.
inline Rgb rgbOf(int colour)
{
    const auto bits = static_cast<std::uint32_t>(colour);
    return {int(bits & 0xFFu), int((bits >> 8) & 0xFFu), int((bits >> 16) & 0xFFu)};
}

// Whether a pixel shows a stroke of `colour` covering at least about half
// of it over `background`: the poly-lines fade their edges out, so a thin
// curve between two pixel rows shows in neither in its exact colour. The
// pixel must lie near the straight line between the two colours, at least
// 45 percent of the way to the stroke's.
inline bool coveredByStroke(const Rgb& pixel, const Rgb& colour, const Rgb& background)
{
    const double d[3] = {double(colour.r - background.r), double(colour.g - background.g),
                         double(colour.b - background.b)};
    const double v[3] = {double(pixel.r - background.r), double(pixel.g - background.g),
                         double(pixel.b - background.b)};
    const double length2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (length2 < 1.0)
        return pixel == colour;
    const double share = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / length2;
    double off = 0.0;
    for (int c = 0; c < 3; ++c)
        off += (v[c] - share * d[c]) * (v[c] - share * d[c]);
    return share >= 0.45 && share <= 1.05 && off <= 40.0 * 40.0;
}

class GLTest : public ::testing::Test
{
protected:
    static constexpr int width = 128;
    static constexpr int height = 128;

    void SetUp() override
    {
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        format.setSamples(0);
        surface = std::make_unique<QOffscreenSurface>();
        surface->setFormat(format);
        surface->create();
        context = std::make_unique<QOpenGLContext>();
        context->setFormat(format);
        ASSERT_TRUE(context->create()) << "no OpenGL context";
        ASSERT_TRUE(context->makeCurrent(surface.get()));
        const QSurfaceFormat actual = context->format();
        ASSERT_GE(actual.majorVersion() * 10 + actual.minorVersion(), 33);
        ASSERT_EQ(actual.profile(), QSurfaceFormat::CoreProfile);
        gl = context->versionFunctions<QOpenGLFunctions_3_3_Core>();
        ASSERT_NE(gl, nullptr);
        ASSERT_TRUE(gl->initializeOpenGLFunctions());

        QOpenGLFramebufferObjectFormat fboFormat;
        fboFormat.setSamples(0);
        fboFormat.setAttachment(QOpenGLFramebufferObject::NoAttachment);
        fbo = std::make_unique<QOpenGLFramebufferObject>(width, height, fboFormat);
        ASSERT_TRUE(fbo->isValid());
        ASSERT_TRUE(fbo->bind());
        gl->glViewport(0, 0, width, height);
        gl->glDisable(GL_BLEND);
        clear();
    }

    void TearDown() override
    {
        // GL objects of the test's sinks are gone by now; the context goes last.
        fbo.reset();
        if (context)
            context->doneCurrent();
        context.reset();
        surface.reset();
    }

    void clear()
    {
        gl->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
    }

    // Reads the whole framebuffer; call after drawing.
    void readBack()
    {
        pixels.assign(std::size_t(width) * height, 0);
        gl->glFinish();
        gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        gl->glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

    // Draws a sink's geometry once as a view's frame does (begin without
    // clearing, uniforms, uploads, draw, end), then reads the pixels back.
    template <class Sink>
    void drawSink(Sink& sink)
    {
        sink.begin(false);
        sink.setUniforms();
        sink.uploadVertices();
        sink.uploadIndices();
        sink.draw();
        sink.end();
        readBack();
    }

    // x, y in pixels, y down.
    Rgb at(int x, int y) const
    {
        const std::uint32_t p = pixels[std::size_t(height - 1 - y) * width + std::size_t(x)];
        return {int(p & 0xFFu), int((p >> 8) & 0xFFu), int((p >> 16) & 0xFFu)};
    }

    // Pixels of this colour in a column or row range (inclusive).
    int countInColumn(int x, int y0, int y1, const Rgb& colour) const
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            n += at(x, y) == colour ? 1 : 0;
        return n;
    }
    int countInRow(int y, int x0, int x1, const Rgb& colour) const
    {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            n += at(x, y) == colour ? 1 : 0;
        return n;
    }

    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    QOpenGLFunctions_3_3_Core* gl = nullptr;
    std::vector<std::uint32_t> pixels;
    const Rgb black{0, 0, 0};
};
