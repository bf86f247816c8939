// The filter drawing context on a line sink, the filler panel's picture,
// the harmonic editor frame and the colour swatch.
#include "gl/LineSink.h"
#include "input/CursorManager.h"
#include "settings/ColorTable.h"
#include "widgets/ColorPanelButton2.h"
#include "widgets/FillerPanelPicture.h"
#include "widgets/FilterDrawContextGL.h"
#include "widgets/HarmonicAmplitudeEditor.h"
#include "WidgetTestSupport.h"

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Tests drawing and editing widgets by inspecting what they leave behind: vertices in a line sink,
// pixels in an image, the focus and key events, and entries in the colour table. A sink stores
// four vertices per quad, so the drawing tests count quads to tell how many shapes were emitted.
// The swatch tests replace the colour dialog with a scripted answer and work on the process-wide
// colour table and scheme collection, so the changed colour is put back at the end.
int quadCount(const LineSink& sink)
{
    return static_cast<int>(sink.vertices().size()) / 4;
}
} // namespace

TEST(FilterDrawContextGL, RectanglesLinesAndColours)
{
    LineSink sink;
    sink.setViewportSize(200, 100);
    // This leftover quad makes the count of zero below meaningful: it can only come from the
    // context clearing the sink when it opens.
    sink.addRectF(0, 0, 0, 5, 5);
    {
        FilterDrawContextGL context(sink);
        EXPECT_EQ(quadCount(sink), 0) << "opening drops the previous geometry";
        EXPECT_EQ(context.getPenColor(), 0);
        EXPECT_FLOAT_EQ(context.getLineWidth(), 1.0f);
        context.setPenColor(255, 0, 0, 255);
        // Colours are packed with red in the lowest byte and alpha in the highest. Opaque red sets
        // the top bit, which makes the int negative, hence the cast before comparing.
        EXPECT_EQ(static_cast<unsigned int>(context.getPenColor()), 0xFF0000FFu);
        context.setBrushColor(0x1FF, 0x102, 3, 4);
        // 0x1FF keeps 0xFF as red and 0x102 keeps 0x02 as green; blue 3 and alpha 4 fill the upper
        // bytes, giving 0x040302FF.
        EXPECT_EQ(context.getBrushColor(), 0x040302FF) << "components masked to 8 bits";

        context.setLineWidth(2.0f);
        context.drawRect(10, 10, 50, 40);
        EXPECT_EQ(quadCount(sink), 5) << "fill and four strips";
    }

    LineSink pointSink;
    pointSink.setViewportSize(200, 100);
    LineSink expected;
    expected.setViewportSize(200, 100);
    {
        FilterDrawContextGL context(pointSink);
        context.setLineWidth(4.0f);
        context.drawLine(20, 30, 20, 30);
    }
    // A width of 4 reaches 2 to each side of the point (20, 30), so the square spans 18 to 22 and
    // 28 to 32. Sending it through a second sink of the same viewport size applies the same
    // coordinate conversion to both.
    expected.addRectF(0, 18, 28, 22, 32);
    ASSERT_EQ(quadCount(pointSink), 1) << "a point is one square";
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(pointSink.vertices()[i].x, expected.vertices()[i].x);
        EXPECT_FLOAT_EQ(pointSink.vertices()[i].y, expected.vertices()[i].y);
    }

    LineSink lineSink;
    lineSink.setViewportSize(200, 100);
    {
        FilterDrawContextGL context(lineSink);
        context.drawLine(0, 0, 100, 50);
        context.drawLine(5, 0, 5, 50);
        context.drawLine(0, 7, 100, 7);
    }
    EXPECT_EQ(quadCount(lineSink), 3) << "one quad per line";
}

TEST(FillerPanelPicture, ColourWithoutPictureStretchedPictureWithOne)
{
    FillerPanelPicture filler;
    int colour = -1;
    EXPECT_TRUE(filler.backgroundColor(&colour));
    EXPECT_EQ(colour, ColorTable::getColor(ColorTable::ScaleBackground));
    EXPECT_FALSE(filler.usesBitmap());
    QImage bitmap(40, 10, QImage::Format_ARGB32);
    // The flag goes both ways: a false value asks for a repaint, and a successful repaint sets it
    // to true.
    bool valid = false;
    EXPECT_FALSE(filler.repaintBitmap(bitmap, bitmap.size(), valid)) << "no picture, no bitmap";

    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    // Only the top right source pixel is red. Stretched to 40 x 10 each source pixel covers 20 x
    // 5, so red reaches x 39 in row 0 while the bottom left corner stays green.
    picture.setPixel(1, 0, qRgb(255, 0, 0));
    filler.setPicture(picture);
    EXPECT_FALSE(filler.backgroundColor(&colour));
    EXPECT_TRUE(filler.usesBitmap());
    // Black occurs nowhere in the picture, so the colours checked below must have been written by
    // the repaint.
    bitmap.fill(Qt::black);
    ASSERT_TRUE(filler.repaintBitmap(bitmap, bitmap.size(), valid));
    EXPECT_TRUE(valid);
    EXPECT_EQ(bitmap.pixelColor(39, 0), QColor(Qt::red)) << "stretched, not cropped";
    EXPECT_EQ(bitmap.pixelColor(0, 9), QColor(Qt::green));
    EXPECT_FALSE(filler.repaintBitmap(bitmap, bitmap.size(), valid)) << "a valid bitmap is kept";

    // After a resize the bitmap is invalid again and drawn at the new size.
    QImage resized(80, 20, QImage::Format_ARGB32);
    resized.fill(Qt::black);
    valid = false;
    ASSERT_TRUE(filler.repaintBitmap(resized, resized.size(), valid));
    EXPECT_EQ(resized.pixelColor(79, 0), QColor(Qt::red));
}

TEST(HarmonicAmplitudeEditor, RightClickFocusesAndKeysStayInside)
{
    // Qt passes a key event that a child ignores on to its parent, so a count of zero shows that
    // the editor accepted the key.
    struct Parent : QWidget
    {
        int keys = 0;
        void keyPressEvent(QKeyEvent*) override { ++keys; }
    } parent;
    auto* editor = new HarmonicAmplitudeEditor(&parent);
    editor->resize(200, 100);
    parent.show();
    QApplication::setActiveWindow(&parent);
    QTest::mouseClick(editor, Qt::RightButton);
    EXPECT_TRUE(editor->hasFocus());
    QTest::keyClick(editor, Qt::Key_A);
    EXPECT_EQ(parent.keys, 0);

    EXPECT_EQ(editor->plotRect().top(), editor->getMargin());
    // The editor's columns run from 0 to 199, so the plot ends one column before the last.
    EXPECT_EQ(editor->plotRect().right(), 198);
    EXPECT_DOUBLE_EQ(editor->amplitudeToY(1.0), editor->plotRect().top());
    EXPECT_DOUBLE_EQ(editor->harmonicToX(12), 180.0);
    QImage image(editor->size(), QImage::Format_ARGB32);
    editor->render(&image);
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::gray));
}

namespace
{
class ScriptedSwatch : public ColorPanelButton2
{
public:
    // The default, an invalid colour, stands for a cancelled dialog.
    QColor answer;
    QString askedTitle;

protected:
    QColor pickColor(const QColor&, const QString& title) override
    {
        askedTitle = title;
        return answer;
    }
};
} // namespace

TEST(ColorPanelButton2, ChangesGoIntoTheLiveTableAndACopyOfABuiltInScheme)
{
    RecordingEngineLink link;
    const unsigned int index = 36;
    // The live table is shared by the whole process, so the old colour is kept for restoring at
    // the end.
    const int before = ColorTable::getColor(index);
    ScriptedSwatch swatch;
    swatch.setColorIndex(20);
    // The second call replaces index 20; the tooltip and the later edits must follow index 36.
    swatch.setColorIndex(static_cast<int>(index));
    EXPECT_EQ(swatch.toolTip(), QStringLiteral("Set color for %1").arg(ColorPanelButton2::entryName(36)));

    // A built-in current scheme.
    FontAndColorSchema builtIn;
    builtIn.readOnly = true;
    builtIn.isDefault = true;
    std::string name = "Factory";
    fontAndColorSchemes.addScheme(name, builtIn, false);
    fontAndColorSchemes.setCurrent(name);
    ASSERT_NE(fontAndColorSchemes.current, nullptr);
    // Read before the click, so that the built-in scheme can be shown to keep its colour
    // afterwards.
    const int builtInColour = fontAndColorSchemes.current->colorTable.colors[index];
    const size_t schemesBefore = fontAndColorSchemes.schemes.size();

    swatch.answer = QColor(1, 2, 3);
    QTest::mouseClick(&swatch, Qt::LeftButton);
    // Red 1 sits in the lowest byte, then green 2 and blue 3, which gives 0x030201.
    EXPECT_EQ(ColorTable::getColor(index), 0x030201);
    EXPECT_EQ(fontAndColorSchemes.find("Factory")->colorTable.colors[index], builtInColour);
    EXPECT_EQ(fontAndColorSchemes.schemes.size(), schemesBefore + 1);
    // The current scheme now holds the new colour while Factory keeps its own, so the edit went
    // into the added copy.
    EXPECT_EQ(fontAndColorSchemes.current->colorTable.colors[index], 0x030201);
    EXPECT_EQ(link.calls, std::vector<std::string>{"requestUpdate 3"});
    EXPECT_TRUE(swatch.askedTitle.startsWith(QStringLiteral("Pick color for ")));

    // The same colour again, or a cancelled dialog, changes nothing.
    QTest::mouseClick(&swatch, Qt::LeftButton);
    swatch.answer = QColor();
    QTest::mouseClick(&swatch, Qt::LeftButton);
    // The count is still that of the first click; neither the repeated colour nor the cancelled
    // pick requested an update.
    EXPECT_EQ(link.calls.size(), 1u);
    ColorTable::instance().setColor(index, before);
}

// The swatch shows the pointing hand through the one cursor manager, and
// leaving it gives the normal cursor back.
TEST(ColorPanelButton2, PointingHandWhileThePointerIsOverIt)
{
    ScriptedSwatch swatch;
    swatch.setColorIndex(36);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers the event before it returns, so the cursor type can be read on the next
    // line.
    QCoreApplication::sendEvent(&swatch, &enter);
    EXPECT_EQ(CursorManager::currentType(), CursorManager::PointingHand);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&swatch, &leave);
    EXPECT_EQ(CursorManager::currentType(), CursorManager::None);
}
