/*
 * Drives the common scale window with synthetic mouse, wheel, leave and context menu events and
 * checks which of its overridable methods its controller calls, and with what arguments. A
 * subclass that permits every drag logs those calls, while a recording status bar host and
 * application log the requests that leave the window. Both recorders are local to their tests and
 * are registered by pointer, so they have to be unregistered before the test returns. Painting is
 * checked through the lines caught by a recording paint device. The last two tests need no window
 * and compare the size calculations with measured font sizes.
 */
#include "scales/ScaleWindow.h"

#include "RecordingPaintDevice.h"

#include "scales/AmplitudeScaleWindowSizeCalculator.h"
#include "scales/ScaleSizes.h"
#include "scales/ScaleWindowSizeCalculator.h"

#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/MainApp.h"
#include "settings/StatusbarHost.h"
#include "settings/StatusbarSource.h"
#include <QContextMenuEvent>
#include "host/MultiOpenGLWindow.h"
#include "input/GuiControllerQt.h"
#include "settings/WindowLayout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// Leaves all events unhandled, so nothing but the scale reacts to what the tests send.
class ScaleWindowNoParentView : public MultiOpenGLWindow::MultiOpenGLParentView
{
public:
    bool handleEvent(QEvent*) override { return false; }
    void deferInputToChild(OpenGLChildWindow*) override {}
};

// A scale that can always be dragged and records what the states ask.
class DraggableScale : public ScaleWindow
{
public:
    using ScaleWindow::ScaleWindow;
    bool canDrag(Qt::KeyboardModifiers, const QPoint&) override { return true; }
    // Returns 1, 2, 3 and so on, so an anchor found in a record tells which query it came from: 1
    // is the press, 2 the first new anchor after it.
    double getDragAnchorValue() override { return ++anchorQueries; }
    void beginDrag(double anchor) override { begun.push_back(anchor); }
    void dragTo(Qt::KeyboardModifiers, int position, double anchor) override { drags.push_back({position, anchor}); }
    void autoScroll(int distance) override { scrolls.push_back(distance); }
    // Stored as delta, then position; expected pairs have to be written in that order.
    void wheelZoom(Qt::KeyboardModifiers, int delta, int position) override { wheels.push_back({delta, position}); }

    int anchorQueries = 0;
    std::vector<double> begun;
    std::vector<std::pair<int, double>> drags;
    std::vector<int> scrolls;
    std::vector<std::pair<int, int>> wheels;
};

class ScaleWindowTest : public ::testing::Test
{
protected:
    // The window is 400 pixels wide with the axis starting at 20, which leaves a strip at the left
    // that belongs to the scale but not to its axis. The engine comes first and the pane after the
    // session, since each is handed a pointer to the one before.
    ScaleWindowTest() : engine(false)
    {
        engine.create(false);
        session = std::make_unique<FileSession>(&engine, nullptr);
        pane = std::make_unique<MultiOpenGLWindow>(nullptr, &parentView, session.get());
        scale = new DraggableScale(session.get(), nullptr, nullptr, 0, pane.get(), 7);
        scale->setGeometry(QRect(0, 0, 400, 30));
        scale->axisStart = 20;
    }
    // Releases the pane while the session it was given still exists.
    ~ScaleWindowTest() override
    {
        pane.reset();
        session.reset();
    }

    void mouse(QEvent::Type type, int x, int y, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QMouseEvent event(type, QPointF(x, y), QPointF(x, y), QPointF(x, y),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(scale, &event);
    }
    // The hover move places the pointer before the wheel event; tests that count hover reactions
    // have to allow for it.
    void wheel(int x, int y, int delta)
    {
        mouse(QEvent::MouseMove, x, y, Qt::NoButton);
        QWheelEvent event(QPointF(x, y), QPointF(x, y), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scale, &event);
    }
    int state() const { return scale->getController()->currentIndex(); }

    AppEngine engine;
    std::unique_ptr<FileSession> session;
    ScaleWindowNoParentView parentView;
    std::unique_ptr<MultiOpenGLWindow> pane;
    DraggableScale* scale = nullptr;
};

// Positions before axisStart count as no cursor and are stored as 0, the same value clearCursor()
// leaves. Others are kept in window coordinates: 120 stays 120 and is not reduced by the 20 pixels
// before the axis.
TEST_F(ScaleWindowTest, CursorLineOnlyFromTheAxisStart)
{
    scale->setCursorPosition(QPoint(10, 5));
    EXPECT_EQ(scale->getCursorPixel(), 0);
    scale->setCursorPosition(QPoint(120, 5));
    EXPECT_EQ(scale->getCursorPixel(), 120);
    scale->clearCursor();
    EXPECT_EQ(scale->getCursorPixel(), 0);
}

// Follows one drag through its phases: normal moves, repeated scrolling while the pointer rests
// near an end, resumption with a new anchor, and the release during a second scroll.
TEST_F(ScaleWindowTest, DragAutoScrollsNearAnEndAndReanchorsAtThatEdge)
{
    mouse(QEvent::MouseButtonPress, 200, 10);
    ASSERT_EQ(state(), ScaleWindow::moveStateIndex);
    EXPECT_TRUE(scale->isDragging());
    // The press asks for the anchor value once and passes it to beginDrag(); later moves reuse it.
    EXPECT_EQ(scale->begun, (std::vector<double>{1.0}));

    mouse(QEvent::MouseMove, 250, 10);
    ASSERT_EQ(scale->drags.size(), 1u);
    EXPECT_EQ(scale->drags.back(), (std::pair<int, double>(250, 1.0)));

    // Into the start band: 15 px past axisStart, 10 px inside it.
    mouse(QEvent::MouseMove, 25, 10);
    // Inside the band the move is not passed to dragTo(); scrolling takes its place.
    EXPECT_EQ(scale->drags.size(), 1u);
    QElapsedTimer clock;
    clock.start();
    // The scrolls come from a timer, so the event loop has to run. Waiting for two of them shows
    // that the timer repeats, and the 2 second limit keeps a failure from hanging the test.
    while (scale->scrolls.size() < 2 && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_GE(scale->scrolls.size(), 2u);
    // The distance is measured from the inner edge of the band, 35 - 25 = 10, and is positive at
    // the start of the axis.
    EXPECT_EQ(scale->scrolls.front(), 20 + 15 - 25);

    // Back inside: the drag resumes from the edge with a fresh anchor.
    mouse(QEvent::MouseMove, 200, 10);
    // Scrolling has shifted the values under the pointer, so the old anchor no longer fits. The
    // new one lies at the axis start, pixel 20, and its value comes from a second query, hence
    // 2.0.
    EXPECT_EQ(scale->getController()->anchor(), QPoint(20, 0));
    EXPECT_EQ(scale->drags.back(), (std::pair<int, double>(200, 2.0)));

    // Past the far end: a negative distance.
    mouse(QEvent::MouseMove, 395, 10);
    mouse(QEvent::MouseButtonRelease, 395, 10, Qt::NoButton);
    EXPECT_EQ(state(), ScaleWindow::waitStateIndex);
    EXPECT_FALSE(scale->isDragging());
    // Counted after the release; a scroll delivered by a timer still running would raise it.
    const std::size_t scrolled = scale->scrolls.size();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(scale->scrolls.size(), scrolled) << "the timer stops with the drag";
}

// Keeps the address of each source and the flag of each clear request, so tests can check who
// reported and how often.
class RecordingStatusHost : public StatusbarHost
{
public:
    void updateStatusbar(StatusbarSource& source) override { sources.push_back(&source); }
    void clearStatus(bool all) override { clears.push_back(all); }
    std::vector<StatusbarSource*> sources;
    std::vector<bool> clears;
};

// Implements the application interface with empty bodies, except for the context menu request,
// which is logged and answered as handled.
class RecordingMainApp : public MainApp
{
public:
    void updateAllViews(const char*, const char*, int) override {}
    void createNewFile() override {}
    void playerThreadEnded(int) override {}
    void setContinuousRepaint(bool) override {}
    bool showContextMenu(int menuId, const QPoint& position, QObject* child, bool extraItems) override
    {
        menus.push_back({menuId, position, child, extraItems});
        return true;
    }
    struct Request
    {
        int menu;
        QPoint position;
        QObject* child;
        bool extra;
    };
    std::vector<Request> menus;
};

TEST_F(ScaleWindowTest, HoverFeedsTheStatusBarAndLeavingClearsIt)
{
    RecordingStatusHost host;
    StatusbarHost::setInstance(&host);
    mouse(QEvent::MouseMove, 100, 10, Qt::NoButton);
    // Adds no second entry to the sources, which is why exactly one is expected.
    mouse(QEvent::MouseMove, 10, 10, Qt::NoButton); // before the axis start: not handled
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(scale, &leave);
    // Unregistered before the first ASSERT, since a failing ASSERT returns at once and would leave
    // a pointer to the destroyed host behind.
    StatusbarHost::setInstance(nullptr);
    ASSERT_EQ(host.sources.size(), 1u);
    EXPECT_EQ(host.sources[0], static_cast<StatusbarSource*>(scale));
    // Compares addresses: the scale writes into the status info of the session and keeps none of
    // its own.
    EXPECT_EQ(&scale->getStatusbarInfo(), &session->getStatusInfo());
    EXPECT_EQ(host.clears, std::vector<bool>{false});
    EXPECT_EQ(scale->getCursorPixel(), 0);
}

TEST_F(ScaleWindowTest, ContextMenuAsksTheApplicationWithTheScaleItself)
{
    RecordingMainApp app;
    engine.setMainApp(&app);
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(30, 5));
    QCoreApplication::sendEvent(scale, &request);
    // Reset ahead of the assertions, because the engine outlives the local application object.
    engine.setMainApp(nullptr);
    ASSERT_EQ(app.menus.size(), 1u);
    EXPECT_EQ(app.menus[0].menu, 4);
    // The point arrives in the coordinates of the scale, and the child is the scale object itself,
    // so the receiver can relate the two.
    EXPECT_EQ(app.menus[0].position, QPoint(30, 5));
    EXPECT_EQ(app.menus[0].child, scale);
    EXPECT_FALSE(app.menus[0].extra);
}

// Both ends are excluded: a wheel step exactly at axisStart or on the last pixel column does
// nothing, and the one accepted step reports its window position.
TEST_F(ScaleWindowTest, WheelZoomsOnlyInsideTheAxis)
{
    wheel(100, 10, 120);
    wheel(20, 10, 120);  // at the axis start: outside
    wheel(399, 10, -120); // at the right edge: outside
    ASSERT_EQ(scale->wheels.size(), 1u);
    EXPECT_EQ(scale->wheels.front(), (std::pair<int, int>(120, 100)));
}

TEST_F(ScaleWindowTest, PaintedAxisFollowsLengthAndHalfHeight)
{
    std::vector<double> majors;
    // Lets the painter report the pixel of each major tick into the local vector.
    scale->getPainter().majorTickPixels = &majors;
    scale->minValue = 0;
    scale->maxValue = 100;
    // A length above 0 fixes the axis: it runs from axisStart 20 to 220, although the window is
    // 400 wide.
    scale->axisLength = 200;
    {
        RecordingPaintDevice device(400, 30);
        QPainter qp(&device);
        scale->paintScale(&qp);
        qp.end();
        ASSERT_FALSE(device.record().lines.empty());
        // The axis line is the first line drawn. Taking the larger end makes the check independent
        // of the direction it is drawn in.
        const QLineF axis = device.record().lines.front();
        EXPECT_DOUBLE_EQ(std::max(axis.x1(), axis.x2()), 220.0);
    }
    ASSERT_FALSE(majors.empty());
    EXPECT_LE(majors.back(), 220.0);

    scale->setHorizontal(false);
    // With 0 the axis is no longer fixed to a length and follows the window. In half height it
    // ends at 150, the middle of the rows 0 to 300.
    scale->axisLength = 0;
    scale->halfHeight = true;
    scale->setGeometry(QRect(0, 0, 60, 301));
    {
        RecordingPaintDevice device(60, 301);
        QPainter qp(&device);
        scale->paintScale(&qp);
        qp.end();
        const QLineF axis = device.record().lines.front();
        EXPECT_DOUBLE_EQ(std::max(axis.y1(), axis.y2()), 150.0);
    }
}

TEST(ScaleSizesTest, CompactAndLabelSizes)
{
    RangeMapping mapping;
    AxisPainter painter(&mapping, nullptr);
    painter.updateFontAndColor();
    // Measured at run time, because the width depends on the font of the machine;
    // updateFontAndColor() comes before the measuring.
    const int width = painter.requiredWidth(false);
    struct Case
    {
        bool horizontal, verticalText, compact;
        int size, labelSize;
    } cases[] = {
        {false, false, true, 20, 20},     {true, false, false, 20, width}, {false, true, false, 20, 20},
        {false, false, false, width, width},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.horizontal << c.verticalText << c.compact);
        EXPECT_EQ(ScaleSizes::requiredSize(painter, 13, c.horizontal, c.verticalText, c.compact, false), c.size);
        // The label size has no horizontal parameter. A horizontal scale with upright text
        // therefore needs only 20 in size but still reports the full text width here.
        EXPECT_EQ(ScaleSizes::requiredLabelSize(painter, 13, c.verticalText, c.compact, false), c.labelSize);
    }
}

// The calculators keep a pointer to the layout, but a changed field counts only after
// customUIChanged(), so each change below is followed by that call.
TEST(ScaleSizesTest, CalculatorsFollowTheOptions)
{
    Options::WindowLayout layout;
    layout.useVerticalScaleText = false;
    ScaleWindowSizeCalculator frequency(AxisPainter::Frequency, &layout);
    const int h = frequency.getTextHeight();
    // The tiny addend makes exact halves round up, where lrint alone would by default round to the
    // even neighbour: a height of 15 gives 22.5 and so 23, not 22.
    EXPECT_EQ(frequency.getRequiredLabelSize(true), int(std::lrint(h * 1.5 + 1e-11)));
    const int upright = frequency.getRequiredLabelSize(false);
    layout.hideScaleLabels = true;
    frequency.customUIChanged();
    EXPECT_LT(frequency.getRequiredLabelSize(false), upright) << "only \"Hz\" and the probe are measured";
    layout.useVerticalScaleText = true;
    frequency.customUIChanged();
    EXPECT_EQ(frequency.getRequiredSize(false), h + 7);

    // Set before the construction, so the constructor has to choose the kind from the layout; the
    // switch back goes through customUIChanged().
    layout.waveformUseDB = true;
    AmplitudeScaleWindowSizeCalculator amplitude(&layout);
    EXPECT_EQ(amplitude.getAxisKind(), AxisPainter::Intensity);
    layout.waveformUseDB = false;
    amplitude.customUIChanged();
    EXPECT_EQ(amplitude.getAxisKind(), AxisPainter::Amplitude);
}
} // namespace
