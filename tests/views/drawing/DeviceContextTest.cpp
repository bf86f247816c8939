// Value-to-pixel mapping, ticks and markers of the measuring base context and
// of the Qt context (without painting).
#include "analysis/LinLogConverter.h"
#include "display/CDPI.h"
#include "drawing/DeviceContext.h"
#include "drawing/DeviceContextQt.h"
#include "drawing/DisplayMemoryErrorReport.h"
#include "gl/LineSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{

// Linear 0..100 over 100 pixels: value v lies at pixel v.
LinLogConverter linearConverter()
{
    LinLogConverter c;
    c.setScaleMode(0, false);
    c.setRange(false, 0.0, 100.0);
    c.setPixelSize(100);
    return c;
}

// Logarithmic 100..1600 Hz over 400 pixels: one octave per 100 pixels.
LinLogConverter logConverter()
{
    LinLogConverter c;
    c.setScaleMode(1, false);
    // 1600 / 100 = 16 is four octaves, so 400 pixels give 100 to each.
    c.setRange(false, 100.0, 1600.0);
    c.setPixelSize(400);
    return c;
}

} // namespace

TEST(DeviceContext, ConstructionDefaults)
{
    LinLogConverter converter = linearConverter();
    DeviceContext dc(&converter);
    // The context keeps the pointer, not a copy, so later changes to the converter, such as
    // setReversed in the tests below, reach it.
    EXPECT_EQ(dc.converter, &converter);
    EXPECT_EQ(dc.width, 0);
    EXPECT_EQ(dc.height, 0);
    EXPECT_TRUE(dc.valueAxisVertical);
    EXPECT_FALSE(dc.crossReversed);
    EXPECT_EQ(dc.userValueA, 127);
    EXPECT_EQ(dc.userValueB, 0);
    EXPECT_EQ(dc.filterDrawContext, nullptr);
}

// The fraction runs along the width and the value up the height, so y is mirrored. For {0.5, 25},
// x = 2.5 rounds to 3 and y = 100 - 25 = 75. The last case lies outside the area on both axes and
// shows that nothing is clamped.
TEST(DeviceContext, VerticalValueAxisPointsUpward)
{
    LinLogConverter converter = linearConverter();
    DeviceContext dc(&converter);
    dc.width = 5;
    dc.height = 100;
    struct Case
    {
        float fraction, value;
        int x, y;
    };
    const std::vector<Case> cases = {
        {0.0f, 0.0f, 0, 100},   {1.0f, 100.0f, 5, 0},  {0.5f, 25.0f, 3, 75}, // 2.5 rounds up
        {0.2f, 25.5f, 1, 74},   // the value pixel 25.5 rounds up before mirroring
        {0.1f, 24.4f, 1, 76},   {-1.0f, 200.0f, -5, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fraction << " " << c.value);
        // The array form takes the cross fraction first and the value second.
        const float pair[2] = {c.fraction, c.value};
        EXPECT_EQ(dc.valueToPoint(pair), QPoint(c.x, c.y));
        EXPECT_EQ(dc.valuePixel(c.value), c.y);
        EXPECT_EQ(dc.drawTick(0, 0, c.fraction, 0.1f, c.value), c.y);
    }
    // The converter's own reversed flag does not mirror a second time.
    converter.setReversed(true);
    EXPECT_EQ(dc.valueToPoint(0.0f, 25.0f), QPoint(0, 75));
}

// With a horizontal value axis the value gives x unmirrored and the fraction gives y: 0.25 * 40 =
// 10. Reversing the cross direction turns that into 40 - 10 = 30 and leaves x alone.
TEST(DeviceContext, HorizontalValueAxisWithAndWithoutReversedCross)
{
    LinLogConverter converter = linearConverter();
    DeviceContext dc(&converter);
    dc.valueAxisVertical = false;
    dc.width = 100;
    dc.height = 40;
    EXPECT_EQ(dc.valueToPoint(0.0f, 30.0f), QPoint(30, 0));
    EXPECT_EQ(dc.valueToPoint(1.0f, 30.0f), QPoint(30, 40));
    EXPECT_EQ(dc.valueToPoint(0.25f, 30.0f), QPoint(30, 10));
    EXPECT_EQ(dc.valuePixel(30.0f), 30);
    dc.crossReversed = true;
    EXPECT_EQ(dc.valueToPoint(0.0f, 30.0f), QPoint(30, 40));
    EXPECT_EQ(dc.valueToPoint(1.0f, 30.0f), QPoint(30, 0));
    EXPECT_EQ(dc.valueToPoint(0.25f, 30.0f), QPoint(30, 30));
    EXPECT_EQ(dc.drawTick(0, 0, 0.25f, 0.5f, 70.0f), 70);
    // Not mirrored, even when the converter is.
    converter.setReversed(true);
    EXPECT_EQ(dc.valuePixel(30.0f), 30);
}

TEST(DeviceContext, LogarithmicAxisAndValuesWithoutPixel)
{
    LinLogConverter converter = logConverter();
    DeviceContext dc(&converter);
    dc.valueAxisVertical = false;
    dc.height = 10;
    EXPECT_EQ(dc.valuePixel(100.0f), 0);
    // 400 Hz is two octaves above 100 Hz, hence pixel 200.
    EXPECT_EQ(dc.valuePixel(400.0f), 200);
    EXPECT_EQ(dc.valuePixel(1600.0f), 400);
    // Values of 0 or less lie at the axis minimum.
    EXPECT_EQ(dc.valuePixel(0.0f), 0);
    EXPECT_EQ(dc.valuePixel(-5.0f), 0);
    dc.valueAxisVertical = true;
    // The context's height is still 10, so the 400 shows that mirroring uses the converter's pixel
    // size and not the height.
    EXPECT_EQ(dc.valuePixel(0.0f), 400);
    EXPECT_EQ(dc.valuePixel(400.0f), 200);
    // Not a number, or an infinite value: a pixel inside the int range.
    EXPECT_EQ(dc.valuePixel(std::numeric_limits<float>::quiet_NaN()), 400);
    const int huge = dc.valuePixel(std::numeric_limits<float>::infinity());
    // Widened before taking the absolute value, because the absolute value of the smallest int
    // does not fit an int.
    EXPECT_LT(std::abs(static_cast<long long>(huge)), 2000000000LL);

    DeviceContext noConverter(nullptr);
    // Without a converter there is no axis to place 123 on, and the value coordinate falls back to
    // 0.
    EXPECT_EQ(noConverter.valueToPoint(0.0f, 123.0f), QPoint(0, 0));
}

// The base context answers with fixed sizes. Its marker is 3 x 3 around the point (50, 50),
// corners 49 and 51 inclusive, and the offset of 5 does not move it.
TEST(DeviceContext, BaseContextMeasuresFixedSizes)
{
    LinLogConverter converter = linearConverter();
    DeviceContext dc(&converter);
    dc.width = 100;
    dc.height = 100;
    EXPECT_EQ(dc.markerRect(5, 0.5f, 50.0f), QRect(QPoint(49, 49), QPoint(51, 51)));
    EXPECT_EQ(dc.markerRect(5, 0.5f, 50.0f).size(), QSize(3, 3));
    EXPECT_EQ(dc.markerRectAt(5, 1, 2, 0.5f, 50.0f), QRect(QPoint(0, 0), QPoint(0, 0)));
    EXPECT_EQ(dc.textExtent("abc", 0, false), QSize(40, 10));
    EXPECT_EQ(dc.textExtent(QStringLiteral("abc"), true), QSize(-1, -1));
    // Starts away from the origin, so that a write to the position would show; the base context
    // must leave it unchanged.
    QPoint position(7, 8);
    EXPECT_EQ(dc.drawLabel(QRect(0, 0, 10, 10), position, QStringLiteral("x"), 0, true, true, true), 0);
    EXPECT_EQ(position, QPoint(7, 8));
}

TEST(DeviceContextQt, MarkersAreScaledSquaresMovedTowardHigherValues)
{
    LinLogConverter converter = linearConverter();
    DeviceContextQt dc(&converter);
    dc.width = 100;
    dc.height = 100;
    // The half size goes through the same display scaling as the marker, so the expectation holds
    // at any scale factor. At factor 1 it is 8, giving 2 * 8 + 1 = 17 pixels.
    const int h = CDPI::getInstance().scaleX(8);
    const QRect expected(QPoint(50 - h, 50 - h), QPoint(50 + h, 50 + h));
    EXPECT_EQ(dc.markerRect(0, 0.5f, 50.0f), expected);
    EXPECT_EQ(dc.markerRect(0, 0.5f, 50.0f).size(), QSize(2 * h + 1, 2 * h + 1));
    if (CDPI::getInstance().getFactorX() == 1.0) {
        EXPECT_EQ(dc.markerRect(0, 0.5f, 50.0f).size(), QSize(17, 17));
    }
    // Vertical value axis: higher values are up.
    EXPECT_EQ(dc.markerRect(6, 0.5f, 50.0f), expected.translated(0, -6));
    // The two 99s have no effect: the result equals markerRect with the same offset.
    EXPECT_EQ(dc.markerRectAt(6, 99, 99, 0.5f, 50.0f), expected.translated(0, -6));
    dc.valueAxisVertical = false;
    // Width and height are both 100, so fraction 0.5 and value 50 meet at (50, 50) in either
    // orientation and the same square can be reused, now shifted to the right.
    EXPECT_EQ(dc.markerRect(6, 0.5f, 50.0f), expected.translated(6, 0));
}

TEST(DeviceContextQt, TicksGoToTheLineSinkWhenOneIsSet)
{
    LinLogConverter converter = linearConverter();
    DeviceContextQt dc(&converter);
    dc.width = 200;
    dc.height = 100;
    // Without a sink: measured, nothing drawn, no crash on clearLines.
    EXPECT_EQ(dc.drawTick(0, 0x0000FF, 0.0f, 0.05f, 40.0f), 60);
    dc.clearLines();

    LineSink sink;
    // The vertices come out in OpenGL's -1..1 coordinates, so the viewport must match the
    // context's 200 x 100 for the sums below to hold.
    sink.setViewportSize(200, 100);
    dc.lineSink = &sink;
    // From (0, 60) to (10, 60): a flat quad grows one pixel upward.
    EXPECT_EQ(dc.drawTick(0, 0x0000FF, 0.0f, 0.05f, 40.0f), 60);
    ASSERT_EQ(sink.vertices().size(), 4u);
    // Starting values beyond the -1..1 range, so the first vertex replaces them all.
    float minX = 10, maxX = -10, minY = 10, maxY = -10;
    for (const LineSink::Vertex& v : sink.vertices()) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
        EXPECT_EQ(v.rgba[0], 0xFF);
        EXPECT_EQ(v.rgba[1], 0);
    }
    EXPECT_FLOAT_EQ(minX, -1.0f);
    // The tick is 0.05 * 200 = 10 pixels long, which maps to -0.9.
    EXPECT_FLOAT_EQ(maxX, 10 * 2.0f / 200 - 1.0f);
    // Pixel rows count downward but OpenGL's y points up, so row 59 maps to -0.18 and row 60 to
    // -0.2, one pixel being 0.02.
    EXPECT_NEAR(maxY, 1.0f - 59 * 2.0f / 100, 1e-5);
    EXPECT_NEAR(minY, 1.0f - 60 * 2.0f / 100, 1e-5);
    // Clearing through the context empties the sink it points to.
    dc.clearLines();
    EXPECT_TRUE(sink.vertices().empty());
}

// The flag is set by the first report, survives a second one and is cleared only by reset here,
// after which a new report could be made.
TEST(DisplayMemoryErrorReport, ReportsOnceUntilReset)
{
    DisplayMemoryErrorReport report;
    EXPECT_FALSE(report.isReported());
    report.report(); // no application display registered: nothing shown
    EXPECT_TRUE(report.isReported());
    report.report();
    EXPECT_TRUE(report.isReported());
    report.reset();
    EXPECT_FALSE(report.isReported());
}
