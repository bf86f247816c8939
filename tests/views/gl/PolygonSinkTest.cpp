// Polygon sinks: quad indices, a monochrome fill from the colour table, a
// colour-map fill along either axis, and orientation changes.
#include "GLTestContext.h"

#include "gl/MonochromePolygonSink.h"
#include "gl/MonochromePolygonSinkWithOrientation.h"
#include "gl/TexturedPolygonSink.h"
#include "settings/ColorGradientModel.h"
#include "settings/ColorTable.h"

#include <gtest/gtest.h>

namespace
{
// A quad from clip (x0, y0) to (x1, y1) in the vertex order the quad
// indices expect: two corners, then the two opposite them.
void addClipQuad(PolygonSink& sink, float x0, float y0, float x1, float y1)
{
    // Row by row, not round the outline: the indices 1 3 0 and 3 2 0 split the quad along the
    // diagonal from corner 0 to corner 3. In outline order the two triangles would overlap and
    // leave part of the quad empty.
    auto& v = sink.vertices();
    v.push_back({x0, y0});
    v.push_back({x1, y0});
    v.push_back({x0, y1});
    v.push_back({x1, y1});
}

// Sliders are 0x00BBGGRR, so the map starts red and ends blue. At position t, red is about 255 *
// (1 - t) and blue 255 * t, which is where the expected values near 127 and 128 come from.
ColorGradientModel redToBlue()
{
    ColorGradientModel model;
    model.clearSliders();
    model.addSlider(0.0, 0x0000FF);
    model.addSlider(1.0, 0xFF0000);
    model.setInterpolation(ColorGradientModel::Linear);
    return model;
}

// Keeps the live colour table as it was.
class ColourEntryGuard
{
public:
    explicit ColourEntryGuard(int entry) : entry(entry), saved(ColorTable::getColor(entry)) {}
    // Restoring in the destructor also covers a test that an ASSERT leaves early.
    ~ColourEntryGuard() { ColorTable::instance().setColor(entry, saved); }

private:
    int entry;
    int saved;
};
} // namespace

TEST(PolygonSinkIndices, QuadIndicesFollowTheFixedPattern)
{
    MonochromePolygonSink sink(ColorTable::SpectrumFill);
    sink.buildQuadIndices(1);
    const std::vector<GLBatchBuffers::Index> one{1, 3, 0, 3, 2, 0};
    EXPECT_EQ(sink.indices(), one);
    // Each call replaces the list: 12 indices after this one, not 18. The second quad's pattern is
    // the first's plus 4, so its first index is 1 + 4 = 5.
    sink.buildQuadIndices(2);
    EXPECT_EQ(sink.indices().size(), 12u);
    EXPECT_EQ(sink.indices()[6], 5u);
    sink.buildQuadIndices(0);
    EXPECT_TRUE(sink.indices().empty());
}

TEST(PolygonSinkModes, FillModesPerSink)
{
    MonochromePolygonSink plain(0);
    MonochromePolygonSinkWithOrientation oriented(0, true);
    TexturedPolygonSink textured(true);
    // The range runs one past the supported modes at either end, so 0 and 5 must be refused by all
    // three sinks.
    for (int mode = 0; mode <= 5; ++mode)
    {
        EXPECT_FALSE(plain.supportsFillMode(mode));
        EXPECT_EQ(oriented.supportsFillMode(mode), mode == 1 || mode == 2) << mode;
        EXPECT_EQ(textured.supportsFillMode(mode), mode == 3 || mode == 4) << mode;
    }
}

class PolygonSinkTest : public GLTest
{
};

TEST_F(PolygonSinkTest, MonochromeFillTakesTheColourTableEntry)
{
    ColourEntryGuard guard(ColorTable::SpectrumFill);
    // The low byte is red: 0xFF204080 gives r 0x80, g 0x40, b 0x20, the fill expected below.
    ColorTable::instance().setColor(ColorTable::SpectrumFill, static_cast<int>(0xFF204080u));
    MonochromePolygonSink sink(ColorTable::SpectrumFill);
    ASSERT_TRUE(sink.initializeGL());
    sink.updateColor(nullptr);
    sink.begin(true);
    addClipQuad(sink, -1.0f, -1.0f, 0.0f, 0.0f); // the lower left quarter
    sink.buildQuadIndices(1);
    sink.end();
    drawSink(sink);
    const Rgb fill{0x80, 0x40, 0x20};
    EXPECT_EQ(at(10, 120), fill);
    // Clip -1..0 covers columns 0..63 and rows 64..127 from the top, so this is the quad's inner
    // corner pixel and (64, 64) the first one outside.
    EXPECT_EQ(at(63, 64), fill);
    EXPECT_EQ(at(64, 64), black);
    EXPECT_EQ(at(10, 60), black);
}

TEST_F(PolygonSinkTest, OrientedMonochromeSinkUsesItsMatrixOnlyWhenUnset)
{
    MonochromePolygonSinkWithOrientation sink(ColorTable::SpectrumFill, false);
    ASSERT_TRUE(sink.initializeGL());
    EXPECT_EQ(sink.programBuildCount(), 1);
    sink.updateColor(nullptr);
    sink.begin(true);
    addClipQuad(sink, 0.0f, 0.0f, 0.5f, 0.5f);
    sink.buildQuadIndices(1);
    QMatrix4x4 shift;
    // One clip unit is 64 pixels: the quad's columns 64..95 become 0..31, and the probe at 74
    // moves to 10. Its rows stay 32..63.
    shift.translate(-1.0f, 0.0f);
    sink.setTransform(shift);
    sink.end();
    drawSink(sink);
    const Rgb fill = rgbOf(ColorTable::getColor(ColorTable::SpectrumFill));
    EXPECT_EQ(at(10, 40), fill); // moved left by the matrix
    EXPECT_EQ(at(74, 40), black);

    sink.setOrientation(true);
    EXPECT_EQ(sink.programBuildCount(), 2);
    sink.setOrientation(true); // unchanged: no rebuild
    EXPECT_EQ(sink.programBuildCount(), 2);
    clear();
    // Passing false keeps the quad added above, so only the orientation differs between the two
    // drawings.
    sink.begin(false);
    sink.setTransform(shift); // ignored with the orientation set
    sink.end();
    drawSink(sink);
    EXPECT_EQ(at(74, 40), fill);
    EXPECT_EQ(at(10, 40), black);
}

TEST_F(PolygonSinkTest, ColourMapFillRunsAlongTheChosenAxis)
{
    ColorGradientModel model = redToBlue();
    const QImage image = TexturedPolygonSink::colourMapImage(model, 0);
    ASSERT_EQ(image.width(), 4096);
    ASSERT_EQ(image.height(), 1);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_GT(image.pixelColor(4095, 0).blue(), 250);

    TexturedPolygonSink sink(true);
    ASSERT_TRUE(sink.initializeGL());
    sink.setViewportSize(width, height, 1.0);
    // One pixel advances the map by 1/128. Sampled at pixel centres, column 1 is at 1.5/128 =
    // 0.012, nearly pure red, and column 64 at 64.5/128 = 0.504, the even mix.
    EXPECT_FLOAT_EQ(sink.getTextureScale(), 1.0f / width);
    sink.updateColor(&model);
    ASSERT_TRUE(sink.hasTexture());
    sink.begin(true);
    addClipQuad(sink, -1.0f, -1.0f, 1.0f, 1.0f);
    sink.buildQuadIndices(1);
    sink.end();
    drawSink(sink);
    const Rgb left = at(1, 64);
    const Rgb middle = at(64, 64);
    const Rgb right = at(126, 64);
    EXPECT_GT(left.r, 245);
    EXPECT_LT(left.b, 10);
    EXPECT_GT(right.b, 245);
    EXPECT_LT(right.r, 10);
    EXPECT_NEAR(middle.r, 127, 4);
    EXPECT_NEAR(middle.b, 128, 4);
    // Constant down a column.
    EXPECT_EQ(at(64, 5), middle);

    // Unset: along y (rows counted from the bottom of the framebuffer).
    sink.setOrientation(false);
    EXPECT_FLOAT_EQ(sink.getTextureScale(), 1.0f / height);
    clear();
    drawSink(sink);
    // Row 126 from the top is row 1 from the bottom, so the red start of the map shows here and
    // the blue end at row 1.
    const Rgb bottom = at(64, 126);
    const Rgb top = at(64, 1);
    EXPECT_GT(bottom.r, 245);
    EXPECT_GT(top.b, 245);
    EXPECT_EQ(at(5, 1), top);

    // An offset shifts the map: half the width moves the middle to blue.
    sink.setOrientation(true);
    sink.setTextureOffset(0.5f);
    clear();
    drawSink(sink);
    // Position 126.5/128 + 0.5 = 1.49 lies past the end of the map and must stay blue; wrapping
    // round would give about 0.49, a mix. Column 1 lands at 0.51, near the middle.
    EXPECT_GT(at(126, 64).b, 245);
    EXPECT_NEAR(at(1, 64).b, 128, 4);
}
