// Poly-line tessellation (normals, mitres, breaks) and thick strokes drawn
// into a framebuffer.
#include "GLTestContext.h"

#include "gl/PolylineSink.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
std::vector<PolylineSink::Vertex> pairsOf(const std::vector<QPointF>& points)
{
    std::vector<PolylineSink::Vertex> vertices;
    for (const QPointF& p : points)
    {
        vertices.push_back({float(p.x()), float(p.y()), 0, 0, 1});
        vertices.push_back({float(p.x()), float(p.y()), 0, 0, -1});
    }
    return vertices;
}
} // namespace

TEST(PolylineTessellation, StraightLinesGetPerpendicularNormalsAndUnitSides)
{
    auto v = pairsOf({{0, 0}, {1, 0}, {2, 0}});
    PolylineSink::tessellate(v, {}, 1.0);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(v[2 * i].normalX, 0.0, 1e-6) << i;
        EXPECT_NEAR(v[2 * i].normalY, 1.0, 1e-6) << i;
        EXPECT_NEAR(v[2 * i].side, 1.0, 1e-6) << i;
        EXPECT_NEAR(v[2 * i + 1].side, -1.0, 1e-6) << i;
    }
}

TEST(PolylineTessellation, RightAngleIsMitredWithSideRootTwo)
{
    auto v = pairsOf({{0, 0}, {1, 0}, {1, 1}});
    PolylineSink::tessellate(v, {}, 1.0);
    EXPECT_NEAR(v[2].normalX, -std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(v[2].normalY, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(v[2].side, std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(v[3].side, -std::sqrt(2.0), 1e-6);
}

TEST(PolylineTessellation, RepeatedPointTakesTheNormalsOfItsDistinctNeighbours)
{
    auto v = pairsOf({{0, 0}, {1, 0}, {1, 0}, {2, 0}});
    PolylineSink::tessellate(v, {}, 1.0);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(v[2 * i].normalY, 1.0, 1e-6) << i;
        EXPECT_FALSE(std::isnan(v[2 * i].side)) << i;
        EXPECT_NEAR(std::fabs(v[2 * i].side), 1.0, 1e-6) << i;
    }
}

TEST(PolylineTessellation, SharpTurnsAreCappedAndAFoldBackKeepsItsWidth)
{
    // A near-reversal: the mitre would be about 100 half widths long.
    auto sharp = pairsOf({{0, 0}, {10, 0}, {0, 0.2}});
    PolylineSink::tessellate(sharp, {}, 1.0);
    EXPECT_FLOAT_EQ(sharp[2].side, PolylineSink::miterLimit);
    EXPECT_FLOAT_EQ(sharp[3].side, -PolylineSink::miterLimit);

    // An exact 180-degree turn: no mitre, and no zero-width pinch either.
    auto fold = pairsOf({{0, 0}, {10, 0}, {0, 0}});
    PolylineSink::tessellate(fold, {}, 1.0);
    const double length = std::hypot(fold[2].normalX, fold[2].normalY);
    EXPECT_NEAR(length, 1.0, 1e-6);
    EXPECT_LE(std::fabs(fold[2].side), PolylineSink::miterLimit);
    EXPECT_FALSE(std::isnan(fold[2].side));
}

TEST(PolylineTessellation, BreakMakesASquareEndAndAFreshStart)
{
    // Break after point 1: 1 ends square on 0->1, 2 starts square on 2->3.
    auto v = pairsOf({{0, 0}, {1, 0}, {1, 5}, {1, 6}});
    PolylineSink::tessellate(v, {1}, 1.0);
    EXPECT_NEAR(v[2].normalY, 1.0, 1e-6);
    EXPECT_NEAR(v[2].side, 1.0, 1e-6);
    EXPECT_NEAR(v[4].normalX, -1.0, 1e-6);
    EXPECT_NEAR(v[4].side, 1.0, 1e-6);

    std::vector<GLBatchBuffers::Index> indices;
    PolylineSink::buildIndices(indices, 4, {1});
    const std::vector<GLBatchBuffers::Index> expected{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6};
    EXPECT_EQ(indices, expected);
}

TEST(PolylineTessellation, AspectFactorScalesYBeforeDirections)
{
    // In a viewport twice as wide as high, clip (1, 1) is 2:1 in pixels.
    auto v = pairsOf({{0, 0}, {1, 1}});
    PolylineSink::tessellate(v, {}, 0.5);
    const double n = std::hypot(1.0, 0.5);
    EXPECT_NEAR(v[0].normalX, -0.5 / n, 1e-6);
    EXPECT_NEAR(v[0].normalY, 1.0 / n, 1e-6);
}

class PolylineSinkTest : public GLTest
{
protected:
    void upload(PolylineSink& sink)
    {
        sink.uploadVertices();
        sink.uploadIndices();
        sink.draw();
        sink.end();
        readBack();
    }
};

TEST_F(PolylineSinkTest, ThickStrokeWithAMitredCornerAndABreak)
{
    PolylineSink sink(false);
    sink.setViewportSize(width, height, 1.0);
    sink.setLineWidth(6.0f);
    sink.setColor(0x00FF00);
    sink.begin(true);
    ASSERT_TRUE(sink.isProgramReady());
    // An L: along row 50 to x = 80, then up to y = 10.
    sink.addPixelPoint(10, 50);
    sink.addPixelPoint(80, 50);
    sink.addPixelPoint(80, 10);
    sink.addBreak();
    // A second stroke, not joined to the first.
    sink.addPixelPoint(10, 100);
    sink.addPixelPoint(60, 100);
    upload(sink);

    const Rgb green{0, 255, 0};
    // Width 6 around the edge y = 50: rows 47..52.
    EXPECT_EQ(countInColumn(40, 40, 60, green), 6);
    EXPECT_EQ(at(40, 47), green);
    EXPECT_EQ(at(40, 52), green);
    // The vertical leg around x = 80: columns 77..82.
    EXPECT_EQ(countInRow(30, 70, 90, green), 6);
    // The mitre fills the outer corner square up to (83, 53); a bevel
    // would leave (82, 52) empty.
    EXPECT_EQ(at(82, 52), green);
    EXPECT_EQ(at(84, 54), black);
    // The break: nothing between (80, 10) and (10, 100).
    EXPECT_EQ(at(45, 75), black);
    EXPECT_EQ(countInColumn(30, 90, 110, green), 6);
    EXPECT_EQ(at(65, 100), black);
}

TEST_F(PolylineSinkTest, CurvePastSixteenBitIndicesIsDrawnToItsEnd)
{
    PolylineSink sink(false);
    sink.setViewportSize(width, height, 1.0);
    sink.setLineWidth(2.0f);
    sink.setColor(0x0000FF);
    sink.begin(true);
    // A zigzag of 40 000 points (80 000 vertices) in columns 0..99, then
    // one last horizontal run far from it.
    for (int i = 0; i < 40000; ++i)
        sink.addPixelPoint(float(i % 100), (i / 100) % 2 == 0 ? 5.0f : 6.0f);
    sink.addBreak();
    sink.addPixelPoint(20, 120);
    sink.addPixelPoint(100, 120);
    EXPECT_GT(sink.vertices().size(), 65536u);
    upload(sink);
    const Rgb red{255, 0, 0};
    EXPECT_EQ(at(60, 119), red);
    EXPECT_EQ(at(60, 120), red);
    EXPECT_EQ(at(60, 123), black);
}

TEST_F(PolylineSinkTest, TexturedStrokeTakesItsColourAlongTheOrientation)
{
    PolylineSink sink(true);
    sink.setOrientation(0);
    sink.setViewportSize(width, height, 1.0);
    QImage map(2, 1, QImage::Format_RGBA8888);
    map.setPixelColor(0, 0, QColor(255, 0, 0));
    map.setPixelColor(1, 0, QColor(0, 0, 255));
    sink.setLineWidth(8.0f);
    sink.begin(true);
    sink.setTextureImage(map);
    sink.end();
    sink.begin(false);
    sink.addPixelPoint(0, 64);
    sink.addPixelPoint(128, 64);
    upload(sink);
    const Rgb left = at(4, 64);
    const Rgb right = at(123, 64);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 50);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 50);
    EXPECT_EQ(at(64, 40), black);
}

// The surface has no multisampling: the sink fades a stroke's edges out
// itself, and must do so without harming strokes that lie on the pixel grid.
class PolylineEdgeTest : public PolylineSinkTest
{
protected:
    // Green 0..255 as the share of the pixel the stroke covers.
    double cover(int x, int y) const { return at(x, y).g / 255.0; }

    void stroke(const std::vector<QPointF>& points, float lineWidth)
    {
        PolylineSink sink(false);
        sink.setViewportSize(width, height, 1.0);
        sink.setLineWidth(lineWidth);
        sink.setColor(0x00FF00);
        sink.begin(true);
        ASSERT_TRUE(sink.isProgramReady());
        for (const QPointF& p : points)
            sink.addPixelPoint(float(p.x()), float(p.y()));
        upload(sink);
    }
};

TEST_F(PolylineEdgeTest, DiagonalStrokeHasBlendedEdgesAndKeepsItsWidth)
{
    // Slope 1/2, three pixels wide: a column crosses 3 * sqrt(1.25) pixels
    // of it. Aliased, every pixel would be all or nothing.
    stroke({{10, 20}, {118, 74}}, 3.0f);
    for (int x = 30; x <= 100; x += 7)
    {
        double sum = 0.0;
        int partial = 0;
        for (int y = 0; y < height; ++y)
        {
            sum += cover(x, y);
            partial += at(x, y).g > 8 && at(x, y).g < 247 ? 1 : 0;
        }
        EXPECT_NEAR(sum, 3.0 * std::sqrt(1.25), 0.25) << "column " << x;
        EXPECT_GE(partial, 2) << "column " << x;
        // A one-pixel ramp: the fade never reaches further than the
        // pixels next to the stroke.
        const double centre = 20.0 + (x + 0.5 - 10.0) * 0.5;
        for (int y = 0; y < height; ++y)
        {
            if (std::fabs(y + 0.5 - centre) > 1.5 * std::sqrt(1.25) + 1.2)
            {
                EXPECT_EQ(at(x, y), black) << x << ", " << y;
            }
        }
    }
}

TEST_F(PolylineEdgeTest, StrokesOnThePixelGridStayCrisp)
{
    // Two pixels wide on a pixel edge, one pixel wide through pixel centres.
    stroke({{8, 30}, {120, 30}}, 2.0f);
    for (int x = 10; x < 118; x += 9)
    {
        EXPECT_EQ(at(x, 28), black) << x;
        EXPECT_EQ(at(x, 29), (Rgb{0, 255, 0})) << x;
        EXPECT_EQ(at(x, 30), (Rgb{0, 255, 0})) << x;
        EXPECT_EQ(at(x, 31), black) << x;
    }
    stroke({{8, 80.5}, {120, 80.5}}, 1.0f);
    stroke({{60.5, 40}, {60.5, 120}}, 1.0f);
    for (int i = 45; i < 118; i += 9)
    {
        EXPECT_EQ(at(i < 60 ? i : i + 2, 80), (Rgb{0, 255, 0})) << i;
        EXPECT_EQ(at(i < 60 ? i : i + 2, 79), black) << i;
        EXPECT_EQ(at(i < 60 ? i : i + 2, 81), black) << i;
        EXPECT_EQ(at(60, i), (Rgb{0, 255, 0})) << i;
        EXPECT_EQ(at(59, i), black) << i;
        EXPECT_EQ(at(61, i), black) << i;
    }
}

TEST_F(PolylineEdgeTest, JoinsNeitherGapNorDoubleTheEdges)
{
    // A straight stroke cut into many short pieces draws as the whole one:
    // a gap at a join would leave a dip, an overlap a darker edge pixel.
    std::vector<QPointF> pieces;
    for (int i = 0; i <= 40; ++i)
        pieces.emplace_back(6.0 + i * 2.9, 100.0 - i * 2.1);
    stroke({pieces.front(), pieces.back()}, 2.5f);
    const std::vector<std::uint32_t> whole = pixels;
    clear();
    stroke(pieces, 2.5f);
    int worst = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        worst = std::max(worst, std::abs(int((pixels[i] >> 8) & 0xFFu) - int((whole[i] >> 8) & 0xFFu)));
    EXPECT_LE(worst, 3);

    // A bending stroke (an arc of radius 40 in 5-degree pieces): every ray
    // from the centre crosses the stroke's full width once, mitred joins
    // included.
    clear();
    std::vector<QPointF> arc;
    for (int degrees = 0; degrees <= 90; degrees += 5)
        arc.emplace_back(10.0 + 40.0 * std::cos(degrees * M_PI / 180.0),
                         10.0 + 40.0 * std::sin(degrees * M_PI / 180.0));
    stroke(arc, 3.0f);
    for (int degrees = 3; degrees <= 87; degrees += 4)
    {
        const double c = std::cos(degrees * M_PI / 180.0);
        const double s = std::sin(degrees * M_PI / 180.0);
        // Sampled finely along the ray, pixel by pixel (nearest).
        double sum = 0.0;
        const double step = 0.05;
        for (double r = 34.0; r <= 46.0; r += step)
            sum += cover(int(std::floor(10.0 + r * c)), int(std::floor(10.0 + r * s))) * step;
        EXPECT_NEAR(sum, 3.0, 0.45) << degrees << " degrees";
    }
}

TEST_F(PolylineEdgeTest, DrawBlendsAndLeavesTheBlendSwitchAsItWas)
{
    // The test context starts with blending off, as the spectrum painter
    // draws its curve: the edge must blend over what is there all the same.
    gl->glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    stroke({{10, 20}, {118, 74}}, 3.0f);
    EXPECT_FALSE(gl->glIsEnabled(GL_BLEND));
    bool mixed = false;
    for (int y = 0; y < height; ++y)
    {
        const Rgb c = at(64, y);
        mixed = mixed || (c.g > 20 && c.g < 235 && c.b > 20 && c.b < 235);
        EXPECT_EQ(c.r, 0);
        EXPECT_NEAR(c.g + c.b, 255, 2) << y;
    }
    EXPECT_TRUE(mixed);
}

TEST_F(PolylineEdgeTest, TexturedStrokeFadesItsEdgesToo)
{
    // The pitch track coloured by frequency: the colour map's colour with
    // the edge coverage as alpha, in both orientations.
    for (int orientation : {0, 1})
    {
        clear();
        PolylineSink sink(true);
        sink.setOrientation(orientation);
        sink.setViewportSize(width, height, 1.0);
        QImage map(2, 1, QImage::Format_RGBA8888);
        map.fill(QColor(0, 255, 0));
        sink.setLineWidth(3.0f);
        sink.begin(true);
        ASSERT_TRUE(sink.isProgramReady());
        // Made with the context current; bound by the next begin.
        sink.setTextureImage(map);
        sink.end();
        sink.begin(false);
        sink.addPixelPoint(10, 20);
        sink.addPixelPoint(118, 74);
        upload(sink);
        int partial = 0, full = 0;
        for (int y = 0; y < height; ++y)
        {
            const int g = at(64, y).g;
            partial += g > 8 && g < 247 ? 1 : 0;
            full += g == 255 ? 1 : 0;
        }
        EXPECT_GE(partial, 2) << "orientation " << orientation;
        EXPECT_GE(full, 2) << "orientation " << orientation;
    }
}

TEST_F(PolylineEdgeTest, HardEdgesOnRequestAreAllOrNothing)
{
    PolylineSink sink(false);
    sink.setSmoothEdges(false);
    sink.setViewportSize(width, height, 1.0);
    sink.setLineWidth(3.0f);
    sink.setColor(0x00FF00);
    sink.begin(true);
    ASSERT_TRUE(sink.isProgramReady());
    sink.addPixelPoint(10, 20);
    sink.addPixelPoint(118, 74);
    upload(sink);
    int full = 0;
    for (int y = 0; y < height; ++y)
    {
        const int g = at(64, y).g;
        EXPECT_TRUE(g == 0 || g == 255) << y << ": " << g;
        full += g == 255 ? 1 : 0;
    }
    EXPECT_GE(full, 3);
}
