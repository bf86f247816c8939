// Line sinks rendered into a framebuffer: pixel positions of rectangles,
// quads, lines and pens, colours, and a batch past 65 536 vertices.
#include "GLTestContext.h"

#include "gl/LineSink.h"
#include "gl/LineSinkPen.h"
#include "gl/ScaledDBLineSink.h"
#include "gl/ScaledLineSink.h"

#include <gtest/gtest.h>

namespace
{
constexpr int red = 0x0000FF;
constexpr int green = 0x00FF00;
constexpr int blue = 0xFF0000;
} // namespace

class LineSinkTest : public GLTest
{
protected:
    void drawBatch(LineSink& sink)
    {
        sink.begin(false);
        sink.uploadVertices();
        sink.uploadIndices();
        sink.draw();
        sink.end();
        readBack();
    }
};

TEST(LineSinkVertex, ColourBytesComeFromUnsignedShifts)
{
    // An alpha byte of 0xFF makes the int negative; every byte must survive.
    const LineSink::Vertex v = LineSink::makeVertex(0.5f, -0.5f, static_cast<int>(0xFF332211u));
    EXPECT_EQ(v.rgba[0], 0x11);
    EXPECT_EQ(v.rgba[1], 0x22);
    EXPECT_EQ(v.rgba[2], 0x33);
    EXPECT_EQ(v.rgba[3], 0xFF);
    const LineSink::Vertex tableColour = LineSink::makeVertex(0, 0, 0x00123456);
    EXPECT_EQ(tableColour.rgba[0], 0x56);
    EXPECT_EQ(tableColour.rgba[2], 0x12);
    EXPECT_EQ(tableColour.rgba[3], 0x00);
}

TEST(LineSinkGeometry, AdderCornersFollowThePixelRules)
{
    LineSink sink;
    sink.setViewportSize(100, 100);
    // A zero-size rectangle at (10, 10) spans 10.6 to 12.4 both ways.
    sink.addRectF(red, 10, 10, 10, 10);
    ASSERT_EQ(sink.vertices().size(), 4u);
    EXPECT_FLOAT_EQ(sink.vertices()[0].x, sink.toClipX(10.6f));
    EXPECT_FLOAT_EQ(sink.vertices()[0].y, sink.toClipY(10.6f));
    EXPECT_FLOAT_EQ(sink.vertices()[3].x, sink.toClipX(12.4f));
    EXPECT_FLOAT_EQ(sink.vertices()[3].y, sink.toClipY(12.4f));
    const std::vector<GLBatchBuffers::Index> expected{0, 2, 1, 2, 3, 1};
    EXPECT_EQ(sink.indices(), expected);

    sink.clear();
    sink.addRect(QRect(0, 0, 1, 1), red);
    EXPECT_FLOAT_EQ(sink.vertices()[0].x, -1.0f);
    EXPECT_FLOAT_EQ(sink.vertices()[2].x, -0.98f);
    EXPECT_FLOAT_EQ(sink.vertices()[2].y, 0.98f);
}

TEST_F(LineSinkTest, RectanglesQuadsAndLinesLandOnTheirPixels)
{
    LineSink sink;
    ASSERT_TRUE(sink.initializeGL());
    sink.setViewportSize(width, height);
    sink.begin(true);
    sink.addRect(QRect(QPoint(20, 10), QPoint(20, 30)), red); // one column, rows 10..30
    sink.addQuad(40, 10, 40, 30, green);                      // x1 == x2: column 40 only
    sink.addQuad(60, 50, 90, 50, blue);                       // y1 == y2: the row above 50
    sink.addLine(red, 10, 100, 110, 100, 3.0f);               // horizontal, width 3
    sink.end();
    drawBatch(sink);

    EXPECT_EQ(countInRow(20, 15, 25, rgbOf(red)), 1);
    EXPECT_EQ(at(20, 20), rgbOf(red));
    EXPECT_EQ(countInColumn(20, 0, 60, rgbOf(red)), 21);

    EXPECT_EQ(countInRow(20, 35, 45, rgbOf(green)), 1);
    EXPECT_EQ(at(40, 20), rgbOf(green));

    EXPECT_EQ(countInColumn(70, 40, 60, rgbOf(blue)), 1);
    EXPECT_EQ(at(70, 49), rgbOf(blue));

    // The line starts at 10.6 and ends at 111.4; width 3 around row 100.6.
    EXPECT_EQ(at(60, 100), rgbOf(red));
    EXPECT_EQ(at(60, 101), rgbOf(red));
    EXPECT_EQ(at(60, 96), black);
    EXPECT_EQ(at(60, 105), black);
    EXPECT_EQ(at(5, 100), black);
    EXPECT_EQ(at(115, 100), black);
}

TEST_F(LineSinkTest, PenLinesAndAMovedBand)
{
    LineSink sink;
    ASSERT_TRUE(sink.initializeGL());
    sink.setViewportSize(width, height);
    LineSinkPen pen(&sink, green);
    sink.begin(true);
    pen.addVerticalLine(5);
    pen.addHorizontalLine(7);
    const int band = pen.addBand(30, 33);
    sink.end();
    drawBatch(sink);
    EXPECT_EQ(countInRow(64, 0, 20, rgbOf(green)), 1);
    EXPECT_EQ(at(5, 64), rgbOf(green));
    EXPECT_EQ(countInColumn(64, 0, 20, rgbOf(green)), 1);
    EXPECT_EQ(at(64, 7), rgbOf(green));
    EXPECT_EQ(countInRow(100, 25, 40, rgbOf(green)), 4);
    EXPECT_EQ(at(0, 0), black);
    EXPECT_EQ(at(127, 127), black);

    // Moving the band rewrites its four vertices only.
    const std::size_t indexCount = sink.indices().size();
    pen.setBand(50, 50, red, band);
    pen.setBand(50, 50, red, 1000); // no such vertices: ignored
    EXPECT_EQ(sink.indices().size(), indexCount);
    clear();
    drawBatch(sink);
    EXPECT_EQ(countInRow(100, 25, 40, rgbOf(green)), 0);
    EXPECT_EQ(countInRow(100, 45, 55, rgbOf(red)), 1);
    EXPECT_EQ(at(50, 0), rgbOf(red));
    EXPECT_EQ(at(50, 127), rgbOf(red));
}

TEST_F(LineSinkTest, BatchPastSixteenBitIndicesDrawsItsFarEnd)
{
    // 20 000 quads = 80 000 vertices. With 16-bit indices the last quads
    // would point back into the first ones and the far corner stay empty.
    LineSink sink;
    ASSERT_TRUE(sink.initializeGL());
    sink.setViewportSize(width, height);
    sink.begin(true);
    constexpr int quads = 20000;
    for (int i = 0; i < quads - 2; ++i)
        sink.addRect(QRect(i % 8, 0, 1, 1), red);
    sink.addRect(QRect(120, 120, 4, 4), blue);
    sink.addRect(QRect(100, 60, 2, 2), green);
    EXPECT_GT(sink.vertices().size(), 65536u);
    EXPECT_EQ(sink.uploadVertices(), quads * 4);
    EXPECT_EQ(sink.uploadIndices(), quads * 6);
    sink.draw();
    sink.end();
    readBack();
    EXPECT_EQ(at(121, 121), rgbOf(blue));
    EXPECT_EQ(at(101, 61), rgbOf(green));
    EXPECT_EQ(at(7, 0), rgbOf(red));
    EXPECT_EQ(at(8, 0), black);

    // A shorter list reuses the buffer and draws only itself.
    const std::size_t allocated = sink.gpuBuffers().allocatedVertexBytes();
    sink.begin(true);
    sink.addRect(QRect(64, 64, 1, 1), green);
    EXPECT_EQ(sink.uploadVertices(), 4);
    EXPECT_EQ(sink.uploadIndices(), 6);
    EXPECT_EQ(sink.gpuBuffers().allocatedVertexBytes(), allocated);
    clear();
    sink.draw();
    sink.end();
    readBack();
    EXPECT_EQ(at(64, 64), rgbOf(green));
    EXPECT_EQ(at(121, 121), black);

    // An empty batch uploads nothing and draws nothing.
    sink.begin(true);
    EXPECT_EQ(sink.uploadVertices(), 0);
    EXPECT_EQ(sink.uploadIndices(), 0);
    EXPECT_EQ(sink.indexCount(), 0);
    sink.end();
}

TEST_F(LineSinkTest, ScaledSinksApplyTheirMatrixAndParameters)
{
    ScaledLineSink scaled;
    ASSERT_TRUE(scaled.initializeGL());
    scaled.setViewportSize(width, height);
    scaled.begin(true);
    // In units where the viewport is 0..1 both ways; the matrix maps them.
    scaled.appendQuad(LineSink::makeVertex(0.25f, 0.25f, red), LineSink::makeVertex(0.5f, 0.25f, red),
                      LineSink::makeVertex(0.5f, 0.5f, red), LineSink::makeVertex(0.25f, 0.5f, red),
                      {0, 1, 2, 0, 2, 3});
    QMatrix4x4 matrix;
    matrix.translate(-1.0f, -1.0f);
    matrix.scale(2.0f, 2.0f);
    scaled.setTransform(matrix);
    scaled.uploadVertices();
    scaled.uploadIndices();
    scaled.draw();
    scaled.end();
    readBack();
    // Clip 0.25..0.5 of the unit square: pixels 32..63 from the left, rows
    // 64..95 from the top (y up in clip space).
    EXPECT_EQ(at(40, 80), rgbOf(red));
    EXPECT_EQ(at(20, 80), black);
    EXPECT_EQ(at(40, 50), black);

    ScaledDBLineSink db;
    ASSERT_TRUE(db.initializeGL());
    clear();
    db.begin(true);
    // Amplitude 1 at 0 dB reaches centre + half height; 0.01 (-40 dB) with
    // a 80 dB range reaches half of it.
    db.addValueQuad(-1.0f, -0.5f, 0.0f, 1.0f, green);
    db.addValueQuad(0.5f, 1.0f, 0.0f, 0.01f, blue);
    db.setParameters(0.0f, 0.5f, 80.0f, 1.0f);
    db.uploadVertices();
    db.uploadIndices();
    db.draw();
    db.end();
    readBack();
    // Green: clip y 0..0.5 = rows 32..63.
    EXPECT_EQ(at(10, 40), rgbOf(green));
    EXPECT_EQ(at(10, 28), black);
    EXPECT_EQ(at(10, 66), black);
    // Blue: clip y 0..0.25 = rows 48..63.
    EXPECT_EQ(at(110, 55), rgbOf(blue));
    EXPECT_EQ(at(110, 44), black);
}

TEST_F(LineSinkTest, ASinkDrawsInItsOwnViewport)
{
    // A 64 x 64 child view in the top right quarter (GL viewport y is up).
    gl->glViewport(64, 64, 64, 64);
    LineSink sink;
    ASSERT_TRUE(sink.initializeGL());
    sink.setViewportSize(64, 64);
    sink.begin(true);
    sink.addRect(QRect(0, 0, 1, 1), red);
    sink.addRect(QRect(63, 63, 1, 1), green);
    sink.addRect(QRect(60, 0, 10, 1), blue); // cut at the viewport's edge
    sink.end();
    drawBatch(sink);
    EXPECT_EQ(at(64, 0), rgbOf(red));
    EXPECT_EQ(at(127, 63), rgbOf(green));
    EXPECT_EQ(at(0, 0), black);
    EXPECT_EQ(countInRow(0, 100, 127, rgbOf(blue)), 4);
    EXPECT_EQ(countInRow(64, 0, 127, black), 128);
}
