// The time scales: pans by whole frames, hand-over of selection presses to
// the target view, and nothing at all while no file gives seconds per frame.
#include "scales/TimeScales.h"

#include "analysis/FreqViewModelInput.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "host/MultiOpenGLWindow.h"
#include "input/GuiControllerQt.h"
#include "settings/StatusbarInfo.h"
#include "settings/VarnikGraphOptions.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Declines everything, so presses reach the target view only when the scale hands them over.
class TimeScaleNoParentView : public MultiOpenGLWindow::MultiOpenGLParentView
{
public:
    bool handleEvent(QEvent*) override { return false; }
    void deferInputToChild(OpenGLChildWindow*) override {}
};

// A target view that reports a selection edge where told and records the
// selection drags handed to it.
class TargetView : public RangedViewBase
{
public:
    using RangedViewBase::RangedViewBase;
    bool handleInput(QEvent*) override { return false; }
    void renderGL() override {}
    // Matches a single x in the target's own coordinates, which lets a test place the edge to the
    // pixel.
    bool isNearSelectionEdge(const QPoint& point) const override { return point.x() == edgeX; }
    // Returning true tells the scale that the target has taken the press.
    bool startSelectionDrag(const QPoint& point, int mode) override
    {
        drags.push_back({point, mode});
        return true;
    }
    struct Drag
    {
        QPoint point;
        int mode;
    };
    // Far outside the window, so no press counts as near an edge until a test sets it.
    int edgeX = -1000;
    std::vector<Drag> drags;
};

class TimeScaleTest : public ::testing::Test
{
protected:
    // The target exists before the scale, which takes a pointer to it. The axis covers x 40 to
    // 440, so a pixel is 2.5 ms.
    TimeScaleTest() : engine(false)
    {
        engine.create(false);
        session = std::make_unique<FileSession>(&engine, nullptr);
        pane = std::make_unique<MultiOpenGLWindow>(nullptr, &parentView, session.get());
        target = new TargetView(session.get(), pane.get(), 0);
        scale = new FreqViewTimeScale(session.get(), target, pane.get(), 5);
        scale->setHorizontal(true);
        scale->setGeometry(QRect(0, 0, 440, 30));
        scale->axisStart = 40;
        // 1 ms per frame, 10 frames per column: 0..1 s over the 400 axis pixels.
        input = session->getFreqViewModelInput();
        input->secondsPerFrame = 0.001;
        input->setFileLength(100000);
        input->setWidth(100);
        input->setVisibleFrameRange(FrameRange(0, 1000));
        // Set by hand to match the visible frames: 1000 frames of 1 ms are 0..1 s.
        scale->minValue = 0.0;
        scale->maxValue = 1.0;
    }
    // The pane is released before the session, whose pointer the views were given too.
    ~TimeScaleTest() override
    {
        pane.reset();
        session.reset();
    }
    void mouse(QEvent::Type type, int x, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButtons buttons = Qt::LeftButton)
    {
        const QPointF at(x, 10);
        QMouseEvent event(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          modifiers);
        QCoreApplication::sendEvent(scale, &event);
    }
    void wheel(int x, int delta)
    {
        mouse(QEvent::MouseMove, x, Qt::NoModifier, Qt::NoButton);
        const QPointF at(x, 10);
        QWheelEvent event(at, at, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(scale, &event);
    }
    int state() const { return scale->getController()->currentIndex(); }

    AppEngine engine;
    std::unique_ptr<FileSession> session;
    TimeScaleNoParentView parentView;
    std::unique_ptr<MultiOpenGLWindow> pane;
    TargetView* target = nullptr;
    FreqViewTimeScale* scale = nullptr;
    // Belongs to the session; the tests change it directly to set up a file or take it away.
    FreqViewModelInput* input = nullptr;
};

// Dragging left by 100 pixels moves the view a quarter second forward, since the time under the
// pointer is carried along.
TEST_F(TimeScaleTest, DragPansTheFrequencyViewsByWholeFramesKeepingTheWidth)
{
    const int perColumn = input->framesPerColumn;
    const int columns = input->requestedColumns.end - input->requestedColumns.start;
    ASSERT_EQ(input->requestedColumns.start, 0) << "set up";
    ASSERT_GT(columns, 0) << "set up";
    // The pointer from 0.5 s back to 0.25 s: the range moves 250 frames on.
    mouse(QEvent::MouseButtonPress, 240);
    ASSERT_EQ(state(), ScaleWindow::moveStateIndex);
    mouse(QEvent::MouseMove, 140, Qt::NoModifier, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 140, Qt::NoModifier, Qt::NoButton);
    // At rest a time scale is in a wait state of its own, not in ScaleWindow::waitStateIndex.
    EXPECT_EQ(state(), TimeScaleBase::timeWaitStateIndex);
    EXPECT_EQ(input->requestedColumns.end - input->requestedColumns.start, columns);
    // The range is stored in columns: 250 frames at 10 per column are column 25. One column of
    // tolerance allows for the rounding.
    EXPECT_NEAR(input->requestedColumns.start * perColumn, 250, perColumn);
}

TEST_F(TimeScaleTest, SelectionPressesGoToTheTargetAtItsOwnCoordinates)
{
    // Edges are given in target coordinates, where 0 is the axis start of the scale: window x 100
    // is target x 60.
    target->edgeX = 100 - 40;
    struct Case
    {
        int x;
        Qt::KeyboardModifiers modifiers;
        int mode; // -1: a pan drag of the scale
    };
    // Away from an edge Ctrl gives mode 0 and Alt mode 1. Near an edge the mode is 2 even with
    // Ctrl held, so the edge takes precedence. A plain press elsewhere stays with the scale.
    const Case cases[] = {
        {200, Qt::ControlModifier, 0},
        {210, Qt::AltModifier, 1},
        {100, Qt::NoModifier, 2},
        {100, Qt::ControlModifier, 2},
        {220, Qt::NoModifier, -1},
    };
    for (const Case& c : cases)
    {
        target->drags.clear();
        mouse(QEvent::MouseButtonPress, c.x, c.modifiers);
        if (c.mode < 0)
        {
            EXPECT_TRUE(target->drags.empty()) << c.x;
            EXPECT_EQ(state(), ScaleWindow::moveStateIndex) << c.x;
        }
        else
        {
            ASSERT_EQ(target->drags.size(), 1u) << c.x;
            EXPECT_EQ(target->drags[0].mode, c.mode) << c.x;
            EXPECT_EQ(target->drags[0].point.x(), c.x - 40) << c.x;
            // After handing over the press the scale remains at rest and does not pan along with
            // the selection.
            EXPECT_EQ(state(), TimeScaleBase::timeWaitStateIndex) << c.x;
        }
        // Ends a pan that the press may have started, so that the next case begins from the wait
        // state.
        mouse(QEvent::MouseButtonRelease, c.x, Qt::NoModifier, Qt::NoButton);
    }

    // Once the target is gone the scale pans.
    delete target;
    mouse(QEvent::MouseButtonPress, 200, Qt::ControlModifier);
    EXPECT_EQ(state(), ScaleWindow::moveStateIndex);
    mouse(QEvent::MouseButtonRelease, 200, Qt::NoModifier, Qt::NoButton);
}

// Times cannot be turned into frames while secondsPerFrame is 0, so each way of input must leave
// the columns and the cursor frame alone.
TEST_F(TimeScaleTest, WithoutSecondsPerFrameDragWheelAndHoverDoNothing)
{
    // Switched on so that an unmoved cursor frame is due to the missing seconds per frame and not
    // to the option.
    session->getOptions()->enableHoverCursor = true;
    input->secondsPerFrame = 0.0;
    input->cursorFrame = -1;
    const FrameRange before = input->requestedColumns;

    mouse(QEvent::MouseMove, 200, Qt::NoModifier, Qt::NoButton);
    EXPECT_EQ(input->cursorFrame, -1);
    StatusbarInfo info;
    scale->fillStatusbarInfo(info);
    EXPECT_TRUE(info.timeText.isEmpty());

    mouse(QEvent::MouseButtonPress, 240);
    mouse(QEvent::MouseMove, 140, Qt::NoModifier, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 140, Qt::NoModifier, Qt::NoButton);
    // Called directly, as the drag above never goes near an end of the axis.
    scale->autoScroll(-30);
    wheel(200, 120);
    EXPECT_EQ(input->requestedColumns, before);
    // Checked again because wheel() also sends a hover move.
    EXPECT_EQ(input->cursorFrame, -1);

    // With a file the same hover places the cursor frame.
    input->secondsPerFrame = 0.001;
    mouse(QEvent::MouseMove, 240, Qt::NoModifier, Qt::NoButton);
    // x 240 is 200 of 400 axis pixels, so 0.5 s, and at 1 ms per frame that is frame 500.
    EXPECT_EQ(input->cursorFrame, 500);
    scale->fillStatusbarInfo(info);
    EXPECT_FALSE(info.timeText.isEmpty());
}
} // namespace
