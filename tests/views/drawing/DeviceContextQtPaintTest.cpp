// Label flow, frames, lines, clipping and the pen, font and colour helpers of
// the Qt drawing context, painted into QImages where pixels matter.
#include "analysis/LinLogConverter.h"
#include "drawing/DeviceContextHelpers.h"
#include "drawing/DeviceContextQt.h"
#include "settings/FontTable.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Linear 0..100 spread over the given pixels, so value v lies at v * pixels / 100: with 50 pixels,
// value 40 lies at pixel 20. The contexts below are given the address of the returned copy, so
// each test keeps it in a local declared before its context.
LinLogConverter linearConverter(int pixels)
{
    LinLogConverter c;
    c.setScaleMode(0, false);
    c.setRange(false, 0.0, 100.0);
    c.setPixelSize(pixels);
    return c;
}

// The fill is needed because a new QImage holds undefined memory, and the counting helpers treat
// opaque white as "not painted".
QImage whiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// Carries a label's size in the bottom right corner. QRect corners are inclusive, so width() of
// this rectangle is w + 1, while the expected positions below advance by exactly w: a 30 wide
// label puts the next one at x = 30.
QRect labelSize(int w, int h)
{
    return QRect(QPoint(0, 0), QPoint(w, h));
}

// Counts exact matches, alpha included, so a blended edge pixel does not count. Both loops run to
// and including bottom() and right(), which QRect defines as the last pixel inside. The area must
// lie within the image.
int countPixels(const QImage& image, const QRect& area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                ++n;
    return n;
}

// Whatever is not pure white counts as painted, so this also finds stray pixels of an unexpected
// colour.
int countNonWhite(const QImage& image, const QRect& area)
{
    return (area.width() * area.height()) - countPixels(image, area, qRgb(255, 255, 255));
}

} // namespace

// The colour integer holds red in its lowest byte, then green, then blue: 0x00C08040 gives red
// 0x40, green 0x80 and blue 0xC0.
TEST(DeviceContextHelpers, ColourChannelsAreWidenedAndTheTopByteIgnored)
{
    const QColor c = deviceContextColor(0x00C08040);
    EXPECT_EQ(c.red(), 0x40);
    EXPECT_EQ(c.green(), 0x80);
    EXPECT_EQ(c.blue(), 0xC0);
    EXPECT_EQ(c.alpha(), 255);
    // QColor keeps 16 bits per channel. Multiplying by 257 repeats the byte, 0x40 becoming 0x4040,
    // so that 0xFF reaches the full 0xFFFF.
    EXPECT_EQ(c.rgba64().red(), 0x40 * 257);
    EXPECT_EQ(c.rgba64().blue(), 0xC0 * 257);
    // A set top bit (alpha or a flag) must neither change nor spoil the colour.
    const QColor high = deviceContextColor(static_cast<int>(0xFFC08040u));
    EXPECT_EQ(high, c);
    // All bits are set in -1, so the three colour bytes are 255 and the top byte drops out.
    EXPECT_EQ(deviceContextColor(-1), QColor(255, 255, 255));
}

TEST(DeviceContextHelpers, PensAndFonts)
{
    QPen pen;
    makeDeviceContextPen(pen, 0x0000FF, 3, deviceContextPenSolid);
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.capStyle(), Qt::SquareCap);
    EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
    EXPECT_EQ(pen.width(), 3);
    EXPECT_EQ(pen.color(), QColor(255, 0, 0));
    EXPECT_EQ(pen.brush().style(), Qt::SolidPattern);

    // The same pen is reused, so the solid style, the width and the red of the first call must all
    // be replaced. The cast is there because the literal does not fit a signed int.
    makeDeviceContextPen(pen, 0xFF0000, 1, static_cast<int>(0x80000000u));
    EXPECT_EQ(pen.style(), Qt::DotLine);
    EXPECT_EQ(pen.color(), QColor(0, 0, 255));

    // Style 7 is neither of the two styles used above. The call must then leave the pen entirely
    // alone, which the comparison with a full copy checks for width and colour as well as style.
    const QPen before = pen;
    makeDeviceContextPen(pen, 0x00FF00, 5, 7);
    EXPECT_EQ(pen, before);

    // Family, size and weight all start out different from the expected result, so each check
    // below proves that its property was really set.
    QFont font(QStringLiteral("Courier"), 30, QFont::Bold);
    setArialFont(font, 11);
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pointSize(), 11);
    EXPECT_EQ(font.weight(), QFont::Normal);
}

TEST(DeviceContextQt, ConstructionAndUIFont)
{
    LinLogConverter converter = linearConverter(100);
    DeviceContextQt dc(&converter);
    EXPECT_EQ(dc.painter, nullptr);
    EXPECT_EQ(dc.lineSink, nullptr);
    EXPECT_EQ(dc.pen.style(), Qt::DotLine);
    EXPECT_EQ(dc.pen.width(), 1);
    EXPECT_EQ(dc.pen.color(), QColor(0, 0, 0));
    EXPECT_TRUE(dc.labelsUnion.isNull());

    dc.applyUIFont();
    const FontTable::Font& entry = FontTable::getFont(0);
    // The normal font takes face, size and weight from entry 0 of the font table. The bold font
    // shares the face but has weight 75 whatever the entry says.
    EXPECT_EQ(dc.normalFont.family(), QString::fromStdString(entry.face));
    EXPECT_DOUBLE_EQ(dc.normalFont.pointSizeF(), entry.size);
    EXPECT_EQ(dc.normalFont.weight(), entry.bold ? 75 : 50);
    EXPECT_EQ(dc.boldFont.family(), dc.normalFont.family());
    EXPECT_EQ(dc.boldFont.weight(), 75);

    const QString text = QStringLiteral("440 Hz");
    // The extent is the size of the bounding rectangle, not the advance width, so the expected
    // value has to come from boundingRect too.
    const QRect box = QFontMetrics(dc.normalFont).boundingRect(text);
    EXPECT_EQ(dc.textExtent(text, false), box.size());
    EXPECT_EQ(dc.textExtent(text.toUtf8().constData(), 0, false), box.size());
    EXPECT_EQ(dc.textExtent(QStringLiteral("A4 \u266F"), true),
              QFontMetrics(dc.boldFont).boundingRect(QStringLiteral("A4 \u266F")).size());
    // A null character pointer must measure like a null string instead of being read.
    EXPECT_EQ(dc.textExtent(nullptr, 0, false), dc.textExtent(QString(), false));
}

// Labels fill a row from left to right and wrap when the next would pass the width. At 30 wide in
// 100 pixels they start at 0, 30 and 60; a fourth would end at 120, so it moves to x = 0 one row
// height lower.
TEST(DeviceContextQt, LabelsOfEqualHeightWrapIntoRows)
{
    LinLogConverter converter = linearConverter(100);
    DeviceContextQt dc(&converter);
    dc.width = 100;
    dc.height = 100;
    const std::vector<QPoint> expected = {{0, 0}, {30, 0}, {60, 0}, {0, 10}, {30, 10}, {60, 10},
                                          {0, 20}};
    for (const QPoint& e : expected) {
        QPoint position;
        // No painter is set, so this exercises placement alone. The position is an output and the
        // return value is its coordinate along one axis.
        const int along = dc.drawLabel(labelSize(30, 10), position, QString(), 0, false, false, false);
        EXPECT_EQ(position, e);
        EXPECT_EQ(along, e.x()); // vertical value axis: the x of the label
    }
    // The rightmost labels cover x = 60..89 and the last row y = 20..29. The corners are
    // inclusive, hence 89 and 29 instead of 90 and 30.
    EXPECT_EQ(dc.labelsUnion, QRect(QPoint(0, 0), QPoint(89, 29)));

    dc.resetLabelFlow();
    EXPECT_EQ(dc.flowX, 0);
    EXPECT_EQ(dc.rowY, 0);
    EXPECT_EQ(dc.rowHeight, 0);
    EXPECT_TRUE(dc.labelsUnion.isNull());
    // A label that exactly fills the row stays on it.
    QPoint position;
    dc.drawLabel(labelSize(100, 10), position, QString(), 0, false, false, false);
    EXPECT_EQ(position, QPoint(0, 0));
    // The row is now used up to x = 100, so even one more pixel does not fit and the label wraps
    // below the 10 high row.
    dc.drawLabel(labelSize(1, 10), position, QString(), 0, false, false, false);
    EXPECT_EQ(position, QPoint(0, 10));

    // Horizontal value axis: the answer is the label's y.
    dc.resetLabelFlow();
    dc.valueAxisVertical = false;
    dc.drawLabel(labelSize(60, 12), position, QString(), 0, false, false, false);
    // Two labels of 60 need 120 pixels, so the second wraps to y = 12, the height of the first.
    EXPECT_EQ(dc.drawLabel(labelSize(60, 12), position, QString(), 0, false, false, false), 12);
}

TEST(DeviceContextQt, LabelsOfDifferentHeightsNeverOverlap)
{
    LinLogConverter converter = linearConverter(100);
    DeviceContextQt dc(&converter);
    dc.width = 100;
    struct Step
    {
        int w, h;
        QPoint position;
    };
    // A tall label that wraps starts below the first row (10 high), and the
    // row after it starts below the tall label.
    const std::vector<Step> steps = {
        {60, 10, {0, 0}},  {60, 30, {0, 10}}, {60, 10, {0, 40}},
        // wider than the area: alone on its row, no empty row above it
        {150, 5, {0, 50}}, {10, 5, {0, 55}},
    };
    QRect previous;
    for (const Step& s : steps) {
        QPoint position;
        dc.drawLabel(labelSize(s.w, s.h), position, QString(), 0, false, false, false);
        EXPECT_EQ(position, s.position);
        const QRect placed(position, QSize(s.w, s.h));
        // An empty rectangle intersects nothing, so the first pass succeeds with the default
        // previous.
        EXPECT_FALSE(placed.intersects(previous));
        previous = placed;
    }

    dc.resetLabelFlow();
    QPoint position;
    // Wrapping needs a label already on the row. On a fresh flow the oversized label stays at y =
    // 0, as moving it down would gain no room.
    dc.drawLabel(labelSize(150, 8), position, QString(), 0, false, false, false);
    EXPECT_EQ(position, QPoint(0, 0));
}

TEST(DeviceContextQt, FilledAndFramedLabelStaysInsideItsRectangle)
{
    LinLogConverter converter = linearConverter(60);
    DeviceContextQt dc(&converter);
    dc.width = 60;
    dc.height = 40;
    QImage image = whiteImage(60, 40);
    QPainter painter(&image);
    dc.painter = &painter;
    QPoint position;
    // The two flags after the colour are frame and fill, in that order: this label is filled only,
    // the next both, the third framed only.
    dc.drawLabel(labelSize(20, 10), position, QString(), 0x0000FF, false, true, false);
    dc.drawLabel(labelSize(20, 10), position, QString(), 0x00FF00, true, true, false);
    // Framed without fill: the frame is drawn with the label colour as brush.
    dc.drawLabel(labelSize(20, 10), position, QString(), 0xFF0000, true, false, false);
    // Painting has to end before the pixels are read. The context still points to this painter, so
    // it must not draw after this.
    painter.end();

    // First label: red over (0,0)-(19,9); the second (20,0)-(39,9) is green
    // with a dotted black outline on its own edge pixels.
    EXPECT_EQ(countPixels(image, QRect(0, 0, 20, 10), qRgb(255, 0, 0)), 200);
    EXPECT_EQ(image.pixel(30, 5), qRgb(0, 255, 0));
    const int black = countPixels(image, QRect(20, 0, 20, 10), qRgb(0, 0, 0));
    EXPECT_GT(black, 10);
    // A solid outline of 20 x 10 has 2 * 20 + 2 * 8 = 56 pixels.
    EXPECT_LT(black, 56); // dotted, not solid
    EXPECT_GT(countPixels(image, QRect(39, 0, 1, 10), qRgb(0, 0, 0)), 0); // right edge inside
    EXPECT_GT(countPixels(image, QRect(20, 9, 20, 1), qRgb(0, 0, 0)), 0); // bottom edge inside
    EXPECT_EQ(image.pixel(50, 5), qRgb(0, 0, 255));
    // All three labels fit on the first row, 3 * 20 = 60, so everything from y = 10 down must
    // still be white.
    EXPECT_EQ(countNonWhite(image, QRect(0, 10, 60, 30)), 0);
}

TEST(DeviceContextQt, LabelTextIsDrawnInsideTheLabelInBothOrientations)
{
    for (const bool vertical : {true, false}) {
        SCOPED_TRACE(vertical);
        LinLogConverter converter = linearConverter(200);
        DeviceContextQt dc(&converter);
        dc.valueAxisVertical = vertical;
        dc.width = 200;
        dc.height = 200;
        QFont font;
        // A size in pixels keeps the text height independent of the screen's resolution.
        font.setPixelSize(12);
        dc.normalFont = font;
        dc.boldFont = font;
        dc.boldFont.setWeight(75);

        QImage image = whiteImage(200, 200);
        QPainter painter(&image);
        painter.setFont(dc.normalFont);
        dc.painter = &painter;
        QPoint position;
        // Reserve a first label so that the text label does not start at 0.
        dc.drawLabel(labelSize(50, 5), position, QString(), 0, false, false, false);
        const QRect size = vertical ? labelSize(60, 20) : labelSize(20, 60);
        dc.drawLabel(size, position, QStringLiteral("MMMM"), 0, false, false, true);
        EXPECT_EQ(position, QPoint(50, 0));
        // Drawing text must hand the painter back with its normal weight and without a clip, or
        // later drawing would inherit them.
        EXPECT_EQ(painter.font().weight(), dc.normalFont.weight());
        EXPECT_FALSE(painter.hasClipping());
        painter.end();

        const QRect label(position, vertical ? QSize(60, 20) : QSize(20, 60));
        // Neither fill nor frame is requested, so non-white pixels inside the label can only come
        // from the text.
        EXPECT_GT(countNonWhite(image, label.adjusted(1, 1, -1, -1)), 20);
        QRect outside = image.rect();
        // The reserved first label paints nothing, so every non-white pixel outside the text label
        // is text that spilled over.
        int strayPixels = countNonWhite(image, outside) - countNonWhite(image, label);
        EXPECT_EQ(strayPixels, 0);
    }
}

TEST(DeviceContextQt, CrossLinesValueLinesAndClipping)
{
    LinLogConverter converter = linearConverter(50);
    DeviceContextQt dc(&converter);
    dc.width = 100;
    dc.height = 50;
    // One pixel larger than the context each way, so that the coordinates x = 100 and y = 50 still
    // lie in the image.
    QImage image = whiteImage(101, 51);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    dc.painter = &painter;

    dc.drawCrossLine(0.25f); // x = 25 from top to bottom
    const QPen before = painter.pen();
    // Value 40 lies at pixel 20 of 50, y = 50 - 20 = 30.
    dc.drawValueLine(40.0f, 0x0000FF, deviceContextPenSolid);
    EXPECT_EQ(painter.pen(), before);

    dc.setClipRange(60, 70);
    EXPECT_TRUE(painter.hasClipping());
    // Fills the whole image on purpose: only the clip limits the result. It covers the value line
    // too, so the clipped columns end up entirely blue.
    painter.fillRect(image.rect(), Qt::blue);
    dc.clearClip();
    EXPECT_FALSE(painter.hasClipping());
    painter.end();

    // The value line crosses the cross line at (25, 30).
    EXPECT_EQ(countPixels(image, QRect(25, 0, 1, 51), qRgb(0, 0, 0)), 50);
    EXPECT_EQ(countPixels(image, QRect(24, 0, 1, 51), qRgb(0, 0, 0)), 0);
    EXPECT_EQ(image.pixel(10, 30), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(10, 29), qRgb(255, 255, 255));
    // Both clip ends are inclusive: 60..70 is 11 columns, each 51 pixels high.
    EXPECT_EQ(countPixels(image, QRect(0, 0, 101, 51), qRgb(0, 0, 255)), 11 * 51);
    EXPECT_EQ(image.pixel(60, 5), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(70, 5), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(71, 5), qRgb(255, 255, 255));

    // A horizontal value axis draws its cross lines across.
    QImage across = whiteImage(101, 51);
    QPainter acrossPainter(&across);
    acrossPainter.setPen(QPen(Qt::black, 1));
    // The first painter has ended, so the context is pointed at a new one; its width of 100 and
    // height of 50 stay in force.
    dc.painter = &acrossPainter;
    dc.valueAxisVertical = false;
    dc.crossReversed = true;
    dc.drawCrossLine(0.2f); // y = 50 * 0.8 = 40
    acrossPainter.end();
    EXPECT_EQ(countPixels(across, QRect(0, 40, 101, 1), qRgb(0, 0, 0)), 101);
}

TEST(DeviceContextQt, FrameOutlinesTheRectangleAndSwitchesClippingOff)
{
    LinLogConverter converter = linearConverter(50);
    DeviceContextQt dc(&converter);
    // Replaces the dotted default pen, since gaps would make the outline's pixel count useless.
    makeDeviceContextPen(dc.pen, 0, 1, deviceContextPenSolid);
    QImage image = whiteImage(30, 30);
    QPainter painter(&image);
    const QRect frame(QPoint(5, 5), QPoint(14, 14));
    dc.drawFrame(&painter, frame);
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_EQ(painter.pen().color(), QColor(0, 0, 0));
    painter.end();
    // A full 10 x 10 outline: 36 pixels, all inside the rectangle.
    EXPECT_EQ(countPixels(image, frame, qRgb(0, 0, 0)), 36);
    // The same count over the whole image shows that nothing was drawn outside the frame.
    EXPECT_EQ(countNonWhite(image, image.rect()), 36);
    // Without a painter the call only has to return.
    dc.drawFrame(nullptr, frame);
}
