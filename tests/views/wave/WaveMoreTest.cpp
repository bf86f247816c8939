// More of the waveform views: spectrum-only display (no presses on the
// waveform, the narrow slider around the cursor on the ruler), the column
// readout that snaps to the loudest column, the pointer shared with the
// session's other views, a session without a file, and the temporal
// sliders' time bars drawn on the ruler.
#include "WaveFixture.h"

#include "audio/FileMarker.h"
#include "audio/FileMarkerData.h"
#include "engine/UICursorListener.h"
#include "input/CursorManager.h"
#include "input/GuiControllerQt.h"
#include "settings/ColorTable.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"
#include "sliders/OvertoneSlider.h"
#include "sliders/SliderData.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QMouseEvent>
#include <QWheelEvent>

using namespace wave_test;

namespace
{
void press(QObject* target, QEvent::Type type, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    const QPointF p(point);
    QMouseEvent event(type, p, p, p, button, buttons, modifiers);
    QCoreApplication::sendEvent(target, &event);
}

class CursorRecorder : public UICursorListener
{
public:
    using UICursorListener::UICursorListener;
    void uiCursorMoved(int flags, int pixel, double, double level) override
    {
        notices.push_back({flags, pixel, level});
    }
    struct Notice
    {
        int flags;
        int pixel;
        double level;
    };
    std::vector<Notice> notices;
};

class WaveMoreTest : public ::testing::Test
{
protected:
    static constexpr int viewWidth = 400;
    void SetUp() override
    {
        setup = std::make_unique<SessionSetup>(rate, viewWidth);
        ASSERT_TRUE(setup->ok);
        session = setup->session;
    }
    void pass() { setup->h->engine.updateViews(); }
    std::unique_ptr<SessionSetup> setup;
    FileSession* session = nullptr;
};

TEST_F(WaveMoreTest, SpectrumOnlyTakesNoWaveformPressesAndKeepsTheNarrowSliderOnTheCursor)
{
    WaveView wave(session, nullptr, 45);
    wave.setGeometry(QRect(0, 0, viewWidth, 60));
    TimeRulerView ruler(session, nullptr, 4);
    ruler.setGeometry(QRect(0, 0, viewWidth, 60));
    pass();
    setup->h->engine.selectTimeRange(FrameRange{4000, 9000}, 0, 0, true);
    setup->h->engine.setCursorFrame(22050, false, false);
    session->getFreqViewModelInput()->setDisplayMode(1, 22050);
    pass();
    ASSERT_FALSE(wave.acceptsTimeInput());
    wave.prepareFrame();
    EXPECT_EQ(wave.getSelectionStartPixel(), -1) << "no selection edges";
    const int cursor = session->getCursorFrame();
    press(&wave, QEvent::MouseButtonPress, QPoint(50, 30));
    press(&wave, QEvent::MouseButtonRelease, QPoint(50, 30));
    EXPECT_EQ(wave.getController()->currentIndex(), WaveView::waitState);
    EXPECT_EQ(session->getCursorFrame(), cursor);

    ruler.prepareFrame();
    EXPECT_FALSE(ruler.timeDisplay());
    EXPECT_EQ(ruler.getSliderWidth(), 12);
    EXPECT_EQ((ruler.sliderLeft() + ruler.sliderRight()) / 2, ruler.getCursorPixel());
    // Its edges show the normal cursor; a plain press there drags the
    // cursor, with Command it starts a selection.
    const int row = (ruler.sliderTop() + ruler.sliderBottom()) / 2;
    press(&ruler, QEvent::MouseMove, QPoint(ruler.sliderLeft(), row));
    EXPECT_EQ(CursorManager::currentType(), int(CursorManager::None));
    press(&ruler, QEvent::MouseButtonPress, QPoint(ruler.sliderLeft(), row));
    EXPECT_EQ(ruler.getController()->currentIndex(), TimeRulerView::moveCursorState);
    press(&ruler, QEvent::MouseButtonRelease, QPoint(ruler.sliderLeft(), row));
    ruler.prepareFrame();
    press(&ruler, QEvent::MouseButtonPress, QPoint(ruler.sliderRight(), row), Qt::ControlModifier);
    EXPECT_EQ(ruler.getController()->currentIndex(), TimeRulerView::enterDragSelectState);
    press(&ruler, QEvent::MouseButtonRelease, QPoint(ruler.sliderRight(), row), Qt::ControlModifier);
}

TEST_F(WaveMoreTest, ColumnReadoutSnapsToTheLoudestColumnWithinFivePixels)
{
    // Not symmetric, dB (the defaults): the loud half ends at the middle of
    // the file; a pointer just right of it settles on the last loud column.
    WaveView wave(session, nullptr, 45);
    wave.setGeometry(QRect(0, 0, viewWidth, 60));
    session->getTimeRulerModel()->getFreqViewMarker().setRange(FrameRange{0, rate}, true);
    pass();
    wave.prepareFrame();
    const WaveViewModelOutput& columns = *wave.getColumns();
    ASSERT_TRUE(columns.isPeakMode());
    int lastLoud = -1;
    for (int i = 0; i < columns.getPixelCount(); ++i)
        if (columns.peakAt(i).peakDb > -10.0f)
            lastLoud = i;
    ASSERT_GT(lastLoud, 10);
    // Within reach of the loud half: the lines settle on a loud column.
    const int settled = wave.readout(lastLoud + 3, true, 55, true);
    EXPECT_LE(settled, lastLoud);
    EXPECT_GE(settled, lastLoud - 2);
    EXPECT_EQ(wave.getHoverColumn(), settled);
    EXPECT_NEAR(wave.getHoverLevel(), columns.peakAt(settled).peakDb, 1e-4);
    EXPECT_GT(wave.getHoverLevel(), -1.0);
    EXPECT_EQ(wave.getHoverRow(), wave.rowOfValue(columns.peakAt(settled).peakDb));
    // Seven pixels on, only quiet columns are in reach.
    EXPECT_GT(wave.readout(lastLoud + 7, true, 55, true), lastLoud);
    EXPECT_LT(wave.getHoverLevel(), -50.0);

    // The symmetric layout reads the row, not the columns.
    setup->layout().symmetricWaveform = true;
    wave.customUIChanged();
    wave.readout(lastLoud + 3, true, 20, true);
    EXPECT_EQ(wave.getHoverColumn(), lastLoud + 3);
}

TEST_F(WaveMoreTest, PointerIsSharedWithTheSessionsOtherViews)
{
    struct Window : MainView
    {
    } window;
    session->setMainView(&window);
    CursorRecorder other(&session->getViewData().cursorListeners);
    WaveView wave(session, nullptr, 45);
    wave.setGeometry(QRect(0, 0, viewWidth, 60));
    pass();
    wave.prepareFrame();
    setup->options().enableHoverCursor = true;
    press(&wave, QEvent::MouseMove, QPoint(120, 30));
    ASSERT_FALSE(other.notices.empty());
    EXPECT_EQ(other.notices.back().flags & UICursorListener::HasLevel, UICursorListener::HasLevel);
    EXPECT_EQ(other.notices.back().pixel, wave.getHoverRow());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&wave, &leave);
    EXPECT_EQ(other.notices.back().flags, int(UICursorListener::PositionLeft));

    // Another view's level moves this view's level line; its leaving clears
    // both lines.
    wave.uiCursorMoved(UICursorListener::HasLevel, 0, 0.0, -20.0);
    EXPECT_EQ(wave.getHoverRow(), wave.rowOfValue(-20.0));
    wave.uiCursorMoved(UICursorListener::PositionLeft, -1, 0.0, 0.0);
    EXPECT_EQ(wave.getHoverRow(), -1);
    EXPECT_EQ(wave.getHoverColumn(), -1);
    session->setMainView(nullptr);
}

TEST_F(WaveMoreTest, WithoutAFileWheelDragsAndHoverChangeNothing)
{
    FileSession* empty = setup->h->engine.createFileSession(true, nullptr);
    ASSERT_EQ(empty->getFrameCount(), 0);
    WaveView wave(empty, nullptr, 45);
    wave.setGeometry(QRect(0, 0, viewWidth, 60));
    TimeRulerView ruler(empty, nullptr, 4);
    ruler.setGeometry(QRect(0, 0, viewWidth, 60));
    pass();
    wave.prepareFrame();
    ruler.prepareFrame();
    setup->options().enableHoverCursor = true;
    for (WaveViewBase* view : {static_cast<WaveViewBase*>(&wave), static_cast<WaveViewBase*>(&ruler)})
    {
        press(view, QEvent::MouseMove, QPoint(100, 20));
        EXPECT_LT(view->getHoverTime(), 0.0);
        press(view, QEvent::MouseButtonPress, QPoint(100, 20), Qt::ControlModifier);
        press(view, QEvent::MouseMove, QPoint(200, 20), Qt::ControlModifier);
        press(view, QEvent::MouseMove, QPoint(250, 20), Qt::ControlModifier);
        press(view, QEvent::MouseButtonRelease, QPoint(250, 20), Qt::ControlModifier);
        const QPointF at(150, 20);
        QWheelEvent wheel(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &wheel);
        pass();
        EXPECT_EQ(empty->getCursorFrame(), 0);
        EXPECT_GE(empty->getSelection().start, empty->getSelection().end);
    }
    empty->getTimeRulerEventManager()->stopThreads();
}
} // namespace

// The ruler's overtone-slider pass in a framebuffer.
class RulerSliderPassTest : public GLTest
{
};

TEST_F(RulerSliderPassTest, TemporalSlidersShowTheirTimeSpans)
{
    SessionSetup setup;
    ASSERT_TRUE(setup.ok);
    FileSession* session = setup.session;
    SliderData* data = session->getSliderData();
    data->temporal = true;
    OvertoneSlider slider;
    slider.fundamental = 300.0f;
    slider.begin = 0.25f;
    slider.end = 0.5f;
    data->activeList().push_back(slider);
    setup.layout().symmetricWaveform = false;
    {
        TimeRulerView ruler(session, nullptr, 4);
        ruler.setGeometry(QRect(0, 0, width, height));
        setup.h->engine.updateViews();
        ruler.rangeChanged();
        clear();
        ruler.renderGL();
        readBack();
        EXPECT_GT(ruler.getSliderPassIndices(), 0);
        // The bar spans 0.25 .. 0.5 s of the ruler's range, with the
        // waveform under it brightened by the blended bar.
        const RangeMapping& seconds = ruler.getSecondsMapping();
        const int x0 = int(std::lrint(seconds.toTarget(0.25)));
        const int x1 = int(std::lrint(seconds.toTarget(0.5)));
        ASSERT_LT(x0 + 4, x1);
        int bright = 0;
        for (int y = 0; y < height; ++y)
        {
            const Rgb c = at((x0 + x1) / 2, y);
            bright += (c.r > 200 && c.g > 200 && c.b > 200) ? 1 : 0;
        }
        EXPECT_GE(bright, 3) << "the bar is a few rows high";
        int outside = 0;
        for (int y = 0; y < height; ++y)
        {
            const Rgb c = at(x1 + 8, y);
            outside += (c.r > 200 && c.g > 200 && c.b > 200) ? 1 : 0;
        }
        EXPECT_EQ(outside, 0);
    }
    data->activeList().clear();
}

namespace
{
TEST_F(WaveMoreTest, HoverNoticesOfTheUpdateManagerMoveTheTimeLines)
{
    WaveView wave(session, nullptr, 45);
    wave.setGeometry(QRect(0, 0, viewWidth, 60));
    TimeRulerView ruler(session, nullptr, 4);
    ruler.setGeometry(QRect(0, 0, viewWidth, 60));
    session->getTimeRulerModel()->getFreqViewMarker().setRange(FrameRange{0, rate}, true);
    pass();
    wave.prepareFrame();
    ruler.prepareFrame();
    // The frequency views' pointer at 0.25 s: both views draw the time line
    // at that time's pixel.
    wave.cursorTimeChanged(0.25);
    EXPECT_EQ(wave.getHoverColumn(), int(std::lrint(wave.getSecondsMapping().toTarget(0.25))));
    EXPECT_NEAR(wave.getHoverTime(), 0.25, 1.0 / wave.getSecondsMapping().scale);
    ruler.cursorMoved(-1, rate / 4);
    EXPECT_EQ(ruler.getHoverColumn(), int(std::lrint(ruler.getSecondsMapping().toTarget(0.25))));
    // Gone: no lines.
    wave.cursorTimeChanged(-1.0);
    EXPECT_EQ(wave.getHoverColumn(), -1);
    EXPECT_EQ(wave.getHoverRow(), -1);
    ruler.cursorMoved(-1, -1);
    EXPECT_EQ(ruler.getHoverColumn(), -1);
}
} // namespace

// The file's markers stand on the ruler at their frames' pixels, painted over
// the picture: a line in the marker's colour down the waveform, a thumb down
// in red; none while the window does not show markers on the timeline.
TEST_F(WaveMoreTest, MarkersStandOnTheRulerAtTheirFrames)
{
    TimeRulerView ruler(session, nullptr, 4);
    ruler.setGeometry(QRect(0, 0, viewWidth, 60));
    pass();
    ruler.prepareFrame();
    const int frames = session->getFrameCount();
    ASSERT_GT(frames, 0);
    const int pointFrame = frames / 4;
    const int thumbFrame = frames * 3 / 4;
    const int64_t point = session->addMarker(FrameRange(pointFrame, pointFrame), "one", FileMarkerData::automaticColorRequest);
    session->addMarker(FrameRange(thumbFrame, thumbFrame), "", FileMarker::thumbDownWord);
    const QColor pointColour = FileMarker::toQColor(session->getMarkers().findMarker(point)->displayColor());
    const QColor thumbColour = FileMarker::toQColor(FileMarker::thumbDownColor);
    const auto painted = [&] {
        QImage picture(viewWidth, 60, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        ruler.paintOver(&painter);
        painter.end();
        return picture;
    };
    // Most of the column in the colour, below the flags.
    const auto lineAt = [](const QImage& picture, int x, const QColor& colour) {
        int hits = 0;
        for (int y = 20; y < 45; ++y)
            hits += picture.pixelColor(x, y) == colour ? 1 : 0;
        return hits >= 20;
    };
    Options::WindowVisibility& visibility = setup->h->engine.getOptions().getWindowLayout().windowVisibility;
    for (const bool shown : {true, false})
    {
        SCOPED_TRACE(shown ? "shown on the timeline" : "not shown on the timeline");
        visibility.set(Options::WindowVisibility::TimeRulerMarkers, shown);
        const QImage picture = painted();
        EXPECT_EQ(lineAt(picture, ruler.pixelOfFrame(pointFrame), pointColour), shown);
        EXPECT_EQ(lineAt(picture, ruler.pixelOfFrame(thumbFrame), thumbColour), shown);
        EXPECT_FALSE(lineAt(picture, ruler.pixelOfFrame(pointFrame) + 3, pointColour));
    }
    visibility.set(Options::WindowVisibility::TimeRulerMarkers, true);
}
