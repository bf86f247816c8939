// Textured rectangles: indices, texture coordinates, setImage's reuse rule,
// pixel-exact drawing, image-strip frames and raw 32-bit sub-image uploads.
#include "GLTestContext.h"

#include "gl/TexturedRectSink.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(TexturedRectIndices, TwoRectanglesGiveTheFixedPattern)
{
    TexturedRectSink sink(false, false, false);
    sink.buildIndices(2);
    const std::vector<GLBatchBuffers::Index> expected{0, 1, 3, 1, 2, 3, 4, 5, 7, 5, 6, 7};
    EXPECT_EQ(sink.indices(), expected);
}

class TexturedRectSinkTest : public GLTest
{
protected:
    // A 4 x 4 image: red, green, blue, white quadrants of 2 x 2 pixels.
    static QImage quadrants()
    {
        QImage image(4, 4, QImage::Format_RGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                image.setPixel(x, y, y < 2 ? (x < 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                           : (x < 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 255)));
        return image;
    }
};

TEST_F(TexturedRectSinkTest, TextureCoordinatesAndTheReuseRule)
{
    TexturedRectSink sink(false, false, false);
    ASSERT_TRUE(sink.initializeGL());
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(sink.setImage(image, false, false));
    EXPECT_EQ(sink.textureWidth(), 10);
    // Same size, not forced: kept.
    EXPECT_FALSE(sink.setImage(image, false, false));
    EXPECT_TRUE(sink.setImage(image, true, true));
    QImage bigger(20, 10, QImage::Format_RGB32);
    bigger.setDevicePixelRatio(2.0);
    EXPECT_TRUE(sink.setImage(bigger, false, false));
    EXPECT_EQ(sink.logicalImageSize(), QSize(10, 5));
    EXPECT_TRUE(sink.setImage(image, false, false));

    sink.setViewportSize(10, 10);
    sink.addRect(QRect(0, 0, 9, 9));
    ASSERT_EQ(sink.vertices().size(), 4u);
    EXPECT_FLOAT_EQ(sink.vertices()[0].u, 0.0f);
    EXPECT_FLOAT_EQ(sink.vertices()[0].v, 0.0f);
    EXPECT_FLOAT_EQ(sink.vertices()[2].u, 0.9f);
    EXPECT_FLOAT_EQ(sink.vertices()[2].v, 0.9f);
    sink.clear();
    sink.addRect(QRect(0, 0, 10, 10));
    EXPECT_FLOAT_EQ(sink.vertices()[2].u, 1.0f);
    EXPECT_FLOAT_EQ(sink.vertices()[2].x, 1.0f);
    EXPECT_FLOAT_EQ(sink.vertices()[2].y, -1.0f);
}

TEST_F(TexturedRectSinkTest, RectanglesShowTheirTexelsPixelExact)
{
    TexturedRectSink sink(false, false, true);
    ASSERT_TRUE(sink.initializeGL());
    sink.setViewportSize(width, height);
    ASSERT_TRUE(sink.setImage(quadrants(), false, false));
    sink.setFrameSize(2);
    sink.begin(true);
    // The whole image 1:1 at (10, 10), then scaled to 40 x 40 (the plain
    // adder would take texture edges 10/4 .. 14/4 and clamp).
    sink.addRect(QRect(10, 10, 4, 4), QRect(0, 0, 4, 4));
    sink.addRect(QRect(60, 60, 40, 40), QRect(0, 0, 4, 4));
    // Frame 1 of a horizontal strip of 2-pixel frames: the green quadrant.
    sink.addFrameRect(QRect(0, 0, 2, 2), 1, true);
    sink.buildIndicesForVertices();
    sink.end();
    sink.setOpacity(1.0f);
    drawSink(sink);

    const Rgb r{255, 0, 0}, g{0, 255, 0}, b{0, 0, 255}, w{255, 255, 255};
    EXPECT_EQ(at(10, 10), r);
    EXPECT_EQ(at(11, 11), r);
    EXPECT_EQ(at(12, 10), g);
    EXPECT_EQ(at(13, 11), g);
    EXPECT_EQ(at(10, 12), b);
    EXPECT_EQ(at(13, 13), w);
    EXPECT_EQ(at(14, 10), black);
    EXPECT_EQ(at(9, 10), black);
    // Nearest filtering: sharp edges at 20 pixels.
    EXPECT_EQ(at(79, 79), r);
    EXPECT_EQ(at(80, 79), g);
    EXPECT_EQ(at(79, 80), b);
    EXPECT_EQ(at(99, 99), w);
    EXPECT_EQ(at(100, 99), black);
    EXPECT_EQ(at(0, 0), g);
    EXPECT_EQ(at(1, 1), g);
    EXPECT_EQ(at(2, 0), black);
}

TEST_F(TexturedRectSinkTest, VariantShowsRawImageMemoryInTrueColours)
{
    TexturedRectSink sink(true, false, false);
    ASSERT_TRUE(sink.initializeGL());
    sink.setViewportSize(width, height);
    QImage pane(width, height, QImage::Format_RGB32);
    pane.fill(Qt::transparent);
    ASSERT_TRUE(sink.setImage(pane, false, false));
    const QImage bitmap = quadrants();
    sink.begin(true);
    // The bytes go up as they lie in memory (B, G, R, A), as the pane does.
    sink.uploadSubImage(30, 40, bitmap.width(), bitmap.height(), bitmap.constBits());
    sink.uploadSubImage(126, 126, 4, 4, bitmap.constBits()); // past the edge: refused
    sink.addRect(QRect(0, 0, width, height));
    sink.buildIndicesForVertices();
    sink.end();
    drawSink(sink);
    EXPECT_EQ(at(30, 40), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(32, 40), (Rgb{0, 255, 0}));
    EXPECT_EQ(at(30, 42), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(33, 43), (Rgb{255, 255, 255}));
    EXPECT_EQ(at(127, 127), black);
}
