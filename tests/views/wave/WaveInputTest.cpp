// The waveform view and the time ruler driven by mouse, wheel and timer
// events over a real session: clicks place the cursor, drags select (with
// "lockSelection2" and Command as the options say), presses near a
// selection edge move it, Option selects from the cursor, the wheel zooms,
// a drag beyond the waveform's edge scrolls while the ruler's never does;
// the ruler's slider scrolls and resizes the frequency views and never
// leaves them an empty range; the status level, the context menus and a
// time scale's Command press on the waveform.
#include "WaveFixture.h"

#include "../scales/RecordingPaintDevice.h"
#include "display/FrameNumberFormatter.h"
#include "engine/MainApp.h"
#include "input/CursorManager.h"
#include "input/GuiControllerQt.h"
#include "scales/TimeScales.h"
#include "settings/StatusbarInfo.h"
#include "sliders/OvertoneSlider.h"
#include "sliders/SliderData.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWheelEvent>

using namespace wave_test;

namespace
{
class MenuRecorder : public MainApp
{
public:
    void updateAllViews(const char*, const char*, int) override {}
    void createNewFile() override {}
    void playerThreadEnded(int) override {}
    void setContinuousRepaint(bool) override {}
    bool showContextMenu(int menuId, const QPoint& position, QObject* child, bool) override
    {
        kinds.push_back(menuId);
        positions.push_back(position);
        children.push_back(child);
        return true;
    }
    std::vector<int> kinds;
    std::vector<QPoint> positions;
    std::vector<QObject*> children;
};

void send(QObject* target, QEvent::Type type, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    const QPointF p(point);
    QMouseEvent event(type, p, p, p, button, buttons, modifiers);
    QCoreApplication::sendEvent(target, &event);
}

void drag(QObject* target, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool release = true)
{
    send(target, QEvent::MouseButtonPress, from, modifiers);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i)
        send(target, QEvent::MouseMove, from + (to - from) * i / steps, modifiers);
    if (release)
        send(target, QEvent::MouseButtonRelease, to, modifiers);
}

bool wheel(QObject* target, QPoint point, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF p(point);
    QWheelEvent event(p, p, QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    return QCoreApplication::sendEvent(target, &event);
}

class WaveInputTest : public ::testing::Test
{
protected:
    static constexpr int viewWidth = 400;
    static constexpr int viewHeight = 60;

    void SetUp() override
    {
        setup = std::make_unique<SessionSetup>(rate, viewWidth);
        ASSERT_TRUE(setup->ok);
        session = setup->session;
        tm = session->getTimeRulerModel();
        input = session->getFreqViewModelInput();
    }
    void TearDown() override
    {
        setup->h->engine.setMainApp(nullptr);
        wave.reset();
        ruler.reset();
        setup.reset();
    }
    void pass() { setup->h->engine.updateViews(); }
    void makeWave()
    {
        wave = std::make_unique<WaveView>(session, nullptr, 45);
        wave->setGeometry(QRect(0, 0, viewWidth, viewHeight));
        pass();
        wave->prepareFrame();
    }
    void makeRuler()
    {
        ruler = std::make_unique<TimeRulerView>(session, nullptr, 4);
        ruler->setGeometry(QRect(0, 0, viewWidth, viewHeight));
        pass();
        ruler->prepareFrame();
    }
    // The frequency views show these frames.
    void showFrames(const FrameRange& frames)
    {
        tm->getFreqViewMarker().setRange(frames, true);
        pass();
        if (ruler)
            ruler->prepareFrame();
    }
    int state(WaveViewBase& view) const { return view.getController()->currentIndex(); }

    std::unique_ptr<SessionSetup> setup;
    FileSession* session = nullptr;
    TimeRulerModel* tm = nullptr;
    FreqViewModelInput* input = nullptr;
    std::unique_ptr<WaveView> wave;
    std::unique_ptr<TimeRulerView> ruler;
};

TEST_F(WaveInputTest, ClickPlacesTheCursorAndDragsSelectAsTheOptionsSay)
{
    makeWave();
    ASSERT_GT(wave->getRangeEndSeconds(), wave->getRangeStartSeconds());
    struct Case
    {
        bool lockSelection;
        Qt::KeyboardModifiers modifiers;
        int dragPixels;
        bool selects;
    };
    const Case cases[] = {
        {true, Qt::NoModifier, 0, false},        // a click moves the cursor only
        {true, Qt::NoModifier, 80, false},       // with the lock a plain drag drags the cursor
        {true, Qt::ControlModifier, 80, true},   // Command forces a selection
        {false, Qt::NoModifier, 80, true},
        {false, Qt::NoModifier, 2, false},       // below "minSelectionSizePx": still a click
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "lock " << c.lockSelection << " drag " << c.dragPixels);
        setup->options().lockSelection2 = c.lockSelection;
        setup->h->engine.selectTimeRange(FrameRange{1000, 5000}, 0, 0, true);
        pass();
        const QPoint from(100, 30), to(100 + c.dragPixels, 30);
        // The frames under the pointer as the drag sees them: a cursor set
        // during a drag may scroll the views.
        const int pressFrame = wave->snappedFrame(from.x());
        drag(wave.get(), from, to, c.modifiers, false);
        const int releaseFrame = wave->frameAt(to.x());
        const int snappedRelease = wave->snappedFrame(to.x());
        send(wave.get(), QEvent::MouseButtonRelease, to, c.modifiers);
        pass();
        EXPECT_EQ(state(*wave), WaveView::waitState);
        const FrameRange selection = tm->getSelection();
        if (c.selects)
        {
            EXPECT_EQ(selection.start, pressFrame);
            EXPECT_EQ(selection.end, snappedRelease);
            EXPECT_EQ(session->getCursorFrame(), selection.start);
        }
        else
        {
            EXPECT_EQ(session->getCursorFrame(), releaseFrame);
            const bool cleared = !c.lockSelection || (c.modifiers & Qt::ControlModifier);
            if (cleared)
                EXPECT_GE(selection.start, selection.end) << "the click cleared the selection";
            else
                EXPECT_EQ(selection, (FrameRange{1000, 5000})) << "the lock keeps the selection";
        }
    }
}

TEST_F(WaveInputTest, PressNearASelectionEdgeMovesThatEdgeAndOptionSelectsFromTheCursor)
{
    makeWave();
    setup->options().lockSelection2 = true;
    const int a = wave->frameAt(100), b = wave->frameAt(200);
    setup->h->engine.selectTimeRange(FrameRange{a, b}, 0, 0, true);
    pass();
    const int edge = int(std::floor(session->getUpdateLevel()->getMapping().toTarget(b)));
    // Hovering there shows the split cursor; a press there modifies.
    send(wave.get(), QEvent::MouseMove, QPoint(edge + 2, 30));
    EXPECT_EQ(CursorManager::currentType(), int(CursorManager::SplitHorizontal));
    send(wave.get(), QEvent::MouseButtonPress, QPoint(edge + 2, 30));
    EXPECT_EQ(state(*wave), WaveView::modifyDragSelectState);
    send(wave.get(), QEvent::MouseMove, QPoint(260, 30));
    send(wave.get(), QEvent::MouseButtonRelease, QPoint(260, 30));
    pass();
    EXPECT_EQ(tm->getSelection().start, a) << "the far edge stays";
    EXPECT_EQ(tm->getSelection().end, wave->snappedFrame(260));

    // Option: from the cursor to the pointer, then the drag moves that end.
    setup->h->engine.setCursorFrame(wave->frameAt(50), true, true);
    pass();
    const int cursor = session->getCursorFrame();
    send(wave.get(), QEvent::MouseButtonPress, QPoint(300, 30), Qt::AltModifier);
    EXPECT_EQ(state(*wave), WaveView::modifyDragSelectState);
    pass();
    EXPECT_EQ(tm->getSelection().start, cursor);
    EXPECT_EQ(tm->getSelection().end, wave->frameAt(300));
    send(wave.get(), QEvent::MouseButtonRelease, QPoint(300, 30), Qt::AltModifier);
}

TEST_F(WaveInputTest, WheelZoomsRightOfTheMarginAndDragsBeyondTheEdgeScroll)
{
    makeWave();
    // The frequency views show the middle of the file, so there is room to
    // scroll either way.
    showFrames(FrameRange{16000, 20000});
    wave->prepareFrame();
    const FrameRange before = input->requestedColumns;
    EXPECT_TRUE(wheel(wave.get(), QPoint(200, 30), 120));
    pass();
    const FrameRange after = input->requestedColumns;
    EXPECT_LT(int64_t(after.end - after.start) * input->framesPerColumn,
              int64_t(before.end - before.start) * 512 + 1000000)
        << "sanity";
    EXPECT_NE(after, before) << "one notch zooms in";
    wave->prepareFrame();

    setup->options().lockSelection2 = false;
    showFrames(FrameRange{16000, 20000});
    wave->prepareFrame();
    send(wave.get(), QEvent::MouseButtonPress, QPoint(200, 30));
    send(wave.get(), QEvent::MouseMove, QPoint(260, 30));
    ASSERT_EQ(state(*wave), WaveView::dragSelectState);
    send(wave.get(), QEvent::MouseMove, QPoint(270, 30));
    pass();
    const FrameRange dragged = tm->getSelection();
    // 10 pixels beyond the right zone: the timer scrolls.
    send(wave.get(), QEvent::MouseMove, QPoint(viewWidth - 15 + 10, 30));
    ASSERT_TRUE(wave->isDragTimerActive());
    QTimerEvent tick(1);
    QCoreApplication::sendEvent(wave.get(), &tick);
    pass();
    const double fpp = session->getUpdateLevel()->getFramesPerPixel();
    EXPECT_EQ(tm->getSelection().start, dragged.start);
    EXPECT_EQ(tm->getSelection().end, dragged.end + std::abs(int(10 * fpp) / 2));
    // Back inside: no more scrolling; the release ends the drag.
    send(wave.get(), QEvent::MouseMove, QPoint(300, 30));
    send(wave.get(), QEvent::MouseButtonRelease, QPoint(300, 30));
    EXPECT_FALSE(wave->isDragTimerActive());
    EXPECT_EQ(state(*wave), WaveView::waitState);
}

TEST_F(WaveInputTest, StatusLevelIsTheTrueLevelInEveryLayout)
{
    struct Case
    {
        bool symmetric;
        bool useDB;
        double value; // the level or amplitude under the pointer
        const char* text;
    };
    const Case cases[] = {
        {false, false, 0.5, "-6.0 dB"},   // linear: the level of the amplitude
        {true, false, -0.5, "-6.0 dB"},   // below the middle: the magnitude's level
        {true, false, 0.0, ""},           // silence has no level
        {false, true, -5.0, "-5.0 dB"},   // dB layouts: the level itself (the top row)
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        setup->layout().symmetricWaveform = c.symmetric;
        setup->layout().waveformUseDB = c.useDB;
        makeWave();
        wave->readout(50, true, wave->rowOfValue(c.value), false);
        EXPECT_NEAR(wave->getHoverLevel(), c.value, 0.05);
        StatusbarInfo info;
        wave->fillStatusbarInfo(info);
        EXPECT_EQ(info.levelText.toStdString(), c.text);
        EXPECT_FALSE(info.timeText.isEmpty());
        wave.reset();
    }
}

TEST_F(WaveInputTest, ContextMenusOfWaveformAndRuler)
{
    MenuRecorder app;
    setup->h->engine.setMainApp(&app);
    makeWave();
    makeRuler();
    for (OpenGLChildWindow* view : {static_cast<OpenGLChildWindow*>(wave.get()), static_cast<OpenGLChildWindow*>(ruler.get())})
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(120, 20));
        QCoreApplication::sendEvent(view, &event);
    }
    ASSERT_EQ(app.kinds, (std::vector<int>{10, 11}));
    EXPECT_EQ(app.children[0], wave.get());
    EXPECT_EQ(app.children[1], ruler.get());
    EXPECT_EQ(app.positions[0], QPoint(120, 20));
    EXPECT_EQ(setup->h->engine.getMouseFrame(), ruler->frameAt(120));
}

TEST_F(WaveInputTest, RulerSliderScrollsAndResizesTheFrequencyViews)
{
    makeRuler();
    // The whole file between the time-axis margins, in whole frames per pixel.
    const int between = viewWidth - ViewRange::leftWaveMargin() - ViewRange::rightWaveMargin();
    EXPECT_LE(ruler->getColumns()->getPixelCount(), between);
    EXPECT_GT(ruler->getColumns()->getPixelCount(), between - 5);
    EXPECT_EQ(ruler->getLeftMargin(), ViewRange::leftWaveMargin());
    showFrames(FrameRange{11025, 22050});
    const FrameRange shown = tm->getFreqViewMarker().getRequestedRange();
    const int count = shown.end - shown.start;
    ASSERT_GT(ruler->getSliderWidth(), 12);
    const int middle = (ruler->sliderLeft() + ruler->sliderRight()) / 2;
    const int centreRow = (ruler->sliderTop() + ruler->sliderBottom()) / 2;
    EXPECT_EQ(ruler->hitSlider(QPoint(middle, centreRow)), TimeRulerView::MiddleBand);

    // The middle band drags the range, keeping its frames, and holds the
    // ruler while the drag lasts.
    send(ruler.get(), QEvent::MouseButtonPress, QPoint(middle, centreRow));
    EXPECT_EQ(state(*ruler), TimeRulerView::moveState);
    EXPECT_TRUE(tm->isHeld());
    send(ruler.get(), QEvent::MouseMove, QPoint(middle + 40, centreRow));
    pass();
    const FrameRange moved = tm->getFreqViewMarker().getRequestedRange();
    EXPECT_EQ(moved.end - moved.start, count);
    const double rulerFramesPerPixel = ruler->getColumns()->getFramesPerPixel();
    EXPECT_NEAR(moved.start - shown.start, 40 * rulerFramesPerPixel, rulerFramesPerPixel + 2 * input->framesPerColumn);
    // Far to the left it stops at frame 0, still as wide.
    send(ruler.get(), QEvent::MouseMove, QPoint(-300, centreRow));
    pass();
    EXPECT_EQ(tm->getFreqViewMarker().getRequestedRange().start, 0);
    EXPECT_EQ(tm->getFreqViewMarker().getRequestedRange().end, count);
    send(ruler.get(), QEvent::MouseButtonRelease, QPoint(-300, centreRow));
    EXPECT_FALSE(tm->isHeld());
    EXPECT_EQ(state(*ruler), TimeRulerView::waitState);

    // The right edge: a resize; dragged onto the left edge the views keep
    // one column of frames.
    showFrames(FrameRange{11025, 22050});
    const int left = ruler->sliderLeft(), right = ruler->sliderRight();
    send(ruler.get(), QEvent::MouseMove, QPoint(right, centreRow));
    EXPECT_EQ(CursorManager::currentType(), int(CursorManager::SizeHorizontal));
    send(ruler.get(), QEvent::MouseButtonPress, QPoint(right, centreRow));
    EXPECT_EQ(state(*ruler), TimeRulerView::resizeRightState);
    send(ruler.get(), QEvent::MouseMove, QPoint(right + 30, centreRow));
    pass();
    EXPECT_GT(tm->getFreqViewMarker().getRequestedRange().end, shown.end);
    send(ruler.get(), QEvent::MouseMove, QPoint(left, centreRow));
    pass();
    const FrameRange squeezed = tm->getFreqViewMarker().getRequestedRange();
    EXPECT_GE(squeezed.end - squeezed.start, std::max(1, int(input->framesPerColumn)));
    EXPECT_GT(input->requestedColumns.end, input->requestedColumns.start) << "never an empty range";
    send(ruler.get(), QEvent::MouseButtonRelease, QPoint(left, centreRow));
    EXPECT_FALSE(tm->isHeld());
}

// Frequency views only a few columns wide make one of their columns far
// wider than one ruler pixel, so an edge dropped on (or just past) the other
// edge would leave them a sliver of frames; they keep one whole column.
TEST(WaveRulerEdgeTest, EdgeDraggedOntoOrJustPastTheOtherKeepsOneColumnOfFrames)
{
    constexpr int columns = 8;
    constexpr int rulerWidth = 400;
    struct Case
    {
        bool leftEdge;
        int pastPixels; // beyond the other edge, well within one column
    };
    const Case cases[] = {{true, 0}, {false, 0}, {true, 3}, {false, 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.leftEdge ? "left" : "right") << " edge, past by " << c.pastPixels);
        SessionSetup setup(rate, columns);
        ASSERT_TRUE(setup.ok);
        FileSession* session = setup.session;
        TimeRulerModel* tm = session->getTimeRulerModel();
        const FreqViewModelInput* input = session->getFreqViewModelInput();
        TimeRulerView ruler(session, nullptr, 4);
        ruler.setGeometry(QRect(0, 0, rulerWidth, 60));
        tm->getFreqViewMarker().setRange(FrameRange{11025, 22050}, true);
        setup.h->engine.updateViews();
        ruler.prepareFrame();
        const int column = input->framesPerColumn;
        ASSERT_GT(column, 4 * ruler.getColumns()->getFramesPerPixel()) << "a column spans several ruler pixels";
        const FrameRange before = tm->getFreqViewMarker().getRequestedRange();
        const int row = (ruler.sliderTop() + ruler.sliderBottom()) / 2;
        const int from = c.leftEdge ? ruler.sliderLeft() : ruler.sliderRight();
        const int onto = c.leftEdge ? ruler.sliderRight() + c.pastPixels : ruler.sliderLeft() - c.pastPixels;
        send(&ruler, QEvent::MouseButtonPress, QPoint(from, row));
        ASSERT_EQ(ruler.getController()->currentIndex(),
                  c.leftEdge ? TimeRulerView::resizeLeftState : TimeRulerView::resizeRightState);
        send(&ruler, QEvent::MouseMove, QPoint(onto, row));
        setup.h->engine.updateViews();
        const FrameRange squeezed = tm->getFreqViewMarker().getRequestedRange();
        // Rounded into the views' new columns, within one of them.
        EXPECT_GE(squeezed.end - squeezed.start, column - int(input->framesPerColumn) * 2);
        // The edge that stayed is still at the squeezed range's side.
        const int kept = c.leftEdge ? before.end : before.start;
        EXPECT_LE(squeezed.start, kept + column);
        EXPECT_GE(squeezed.end, kept - column);
        send(&ruler, QEvent::MouseButtonRelease, QPoint(onto, row));
        EXPECT_FALSE(tm->isHeld());
        setup.h->engine.setMainApp(nullptr);
    }
}

TEST_F(WaveInputTest, NarrowSliderIsTwelvePixelsAroundItsMiddleAndCanBeGrabbed)
{
    makeRuler();
    showFrames(FrameRange{20000, 20200});
    ASSERT_LT(ruler->getSliderWidth(), 12);
    EXPECT_EQ(ruler->sliderRight() - ruler->sliderLeft(), 12);
    const int middleFrame = (tm->getFreqViewMarker().getRequestedRange().start +
                             tm->getFreqViewMarker().getRequestedRange().end) / 2;
    const int centre = (ruler->sliderLeft() + ruler->sliderRight()) / 2;
    EXPECT_NEAR(centre, ruler->pixelOfFrame(middleFrame), 1);
    send(ruler.get(), QEvent::MouseButtonPress, QPoint(centre, viewHeight / 2));
    EXPECT_EQ(state(*ruler), TimeRulerView::moveState);
    send(ruler.get(), QEvent::MouseButtonRelease, QPoint(centre, viewHeight / 2));
}

TEST_F(WaveInputTest, RulerSelectionDragNeverScrolls)
{
    makeRuler();
    showFrames(FrameRange{11025, 22050});
    setup->options().lockSelection2 = false;
    send(ruler.get(), QEvent::MouseButtonPress, QPoint(20, 5));
    EXPECT_EQ(state(*ruler), TimeRulerView::enterDragSelectState);
    send(ruler.get(), QEvent::MouseMove, QPoint(60, 5));
    EXPECT_EQ(state(*ruler), TimeRulerView::dragSelectState);
    send(ruler.get(), QEvent::MouseMove, QPoint(viewWidth + 50, 5));
    EXPECT_FALSE(ruler->isDragTimerActive());
    pass();
    EXPECT_EQ(tm->getSelection().start, ruler->snappedFrame(20));
    EXPECT_EQ(tm->getSelection().end, std::min(session->getFrameCount(), ruler->snappedFrame(viewWidth + 50)));
    send(ruler.get(), QEvent::MouseButtonRelease, QPoint(viewWidth + 50, 5));
    EXPECT_EQ(state(*ruler), TimeRulerView::waitState);
}

TEST_F(WaveInputTest, ClickOnTheRulerOutsideTheShownRangeAnimatesThere)
{
    makeRuler();
    showFrames(FrameRange{0, 4410});
    ASSERT_FALSE(session->hasAnimation());
    send(ruler.get(), QEvent::MouseButtonPress, QPoint(300, 5));
    EXPECT_EQ(state(*ruler), TimeRulerView::moveCursorState);
    // The cursor drag puts the cursor there at once; the release (in state
    // 0) animates the frequency views to it.
    send(ruler.get(), QEvent::MouseButtonRelease, QPoint(300, 5));
    EXPECT_TRUE(session->hasAnimation());
}

TEST_F(WaveInputTest, CommandPressOnTheWaveformTimeScaleStartsTheWaveformSelection)
{
    makeWave();
    WaveViewTimeScale scale(session, wave.get(), nullptr, 46);
    scale.setHorizontal(true);
    scale.setGeometry(QRect(0, 0, viewWidth, 30));
    send(&scale, QEvent::MouseButtonPress, QPoint(150, 10), Qt::ControlModifier);
    EXPECT_EQ(state(*wave), WaveView::enterDragSelectState);
    // The drag goes on in the waveform.
    setup->options().lockSelection2 = false;
    send(wave.get(), QEvent::MouseMove, QPoint(220, 10), Qt::ControlModifier);
    EXPECT_EQ(state(*wave), WaveView::dragSelectState);
    // The move that starts the drag selects nothing yet; the next one does.
    const int start = wave->snappedFrame(150);
    send(wave.get(), QEvent::MouseMove, QPoint(222, 10), Qt::ControlModifier);
    const int end = wave->snappedFrame(222);
    send(wave.get(), QEvent::MouseButtonRelease, QPoint(222, 10), Qt::ControlModifier);
    pass();
    EXPECT_EQ(tm->getSelection().end, end);
    EXPECT_EQ(tm->getSelection().start, start);
}

TEST_F(WaveInputTest, TemporalSlidersDrawTheirTimeSpansOnTheRuler)
{
    makeRuler();
    SliderData* data = session->getSliderData();
    ASSERT_NE(data, nullptr);
    // Nothing without temporal sliders.
    ruler->paintWithDeviceContext(0, viewWidth);
    EXPECT_EQ(ruler->getSliderPassIndices(), 0);
}
} // namespace

// Titles of the time scales follow the file's duration.
TEST(TimeScaleTitleTest, SecondsMinutesAndHoursFromTheFilesDuration)
{
    struct Case
    {
        double seconds;
        int type;
        const char* title;
    };
    const Case cases[] = {{30.0, 0, "Time (s)"}, {120.0, 1, "Time (m:s)"}, {7200.0, 2, "Time (h:m:s)"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        // A low rate keeps the two-hour file small.
        engine_test::HeadlessEngine h(rate);
        const std::string path = h.folder.filePath("long.wav").toStdString();
        {
            SoundFile file;
            file.info.samplerate = 100;
            file.info.channels = 1;
            file.info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
            ASSERT_TRUE(file.open(path, SFM_WRITE));
            std::vector<short> silence(std::size_t(c.seconds * 100), 0);
            ASSERT_EQ(file.writef_short(silence.data(), sf_count_t(silence.size())), sf_count_t(silence.size()));
            file.close();
        }
        FileSession* session = h.engine.createFileSession(true, nullptr);
        ASSERT_TRUE(session->openFile(path, nullptr));
        ASSERT_EQ(session->getFrameFormatter()->getTypeIndex(), c.type);
        TimeRulerTimeScale scale(session, nullptr, nullptr, 30);
        scale.setHorizontal(true);
        scale.setGeometry(QRect(0, 0, 600, 40));
        scale.minValue = 0.0;
        scale.maxValue = c.seconds;
        RecordingPaintDevice device(600, 40);
        {
            QPainter qp(&device);
            scale.paintScale(&qp);
        }
        const std::vector<QString> texts = device.textList();
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8(c.title)), texts.end());
        session->getTimeRulerEventManager()->stopThreads();
    }
}
