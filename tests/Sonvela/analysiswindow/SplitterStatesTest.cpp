/*
 * Sends pointer events into the analysis window's pane and checks the two things they can do:
 * resize the pane's cells by their grips, or reach the child view under the pointer. The window
 * moves between a wait state, a resize state while a grip is held and a defer state while a child
 * owns a drag, and a release returns it to waiting. A resize keeps its own layout values during
 * the drag, and the tests read the stored options after the release. Event recorders installed on
 * the children show which events arrive and in whose coordinates.
 */
#include "WindowFixture.h"

#include "analysiswindow/AnalysisWindowLayout.h"
#include "analysiswindow/VarnikGraphViewStates.h"
#include "frequency/FrequencyViewBase.h"
#include "host/MultiOpenGLWindow.h"
#include "host/OpenGLChildWindow.h"

#include <QRubberBand>

#include <cmath>

namespace window_test
{
namespace
{
using VarnikGraphViewStates::StateInfo;

class SplitterStatesTest : public WindowTest
{
protected:
    OpenGLChildWindow* primary() { return window->getPrimaryView()->asChild(); }
    // Press on the grip of a cell, drag along y to `toY`, release.
    void dragGripY(int gripCell, int toY, bool release = true)
    {
        // The grip is looked up in the current layout, so after a drag has changed the options
        // relayout() has to run before the next one.
        const QPoint grip = centreOf(gripCell);
        ASSERT_TRUE(mouse(QEvent::MouseButtonPress, grip.x(), grip.y()));
        ASSERT_EQ(state(), VuvidizeZidavEzez::resizeStateIndex);
        move(grip.x(), toY);
        // With release false the drag is still running on return, and the caller has to send the
        // release itself.
        if (release)
            mouse(QEvent::MouseButtonRelease, grip.x(), toY);
    }
};

// The ruler's size is measured up from the pane's bottom and kept between 10 and 90 percent of its
// 500 pixels. A drag to 300 gives 200, a drag to 5 gives 495 and is cut to 450, and a drag to 495
// gives 5 and is raised to 50. The option stores that size plus the grip allowance, divided by
// 500.
TEST_F(SplitterStatesTest, TimeRulerDragStoresOneFractionWithinTenAndNinetyPercent)
{
    setMask(TimeRuler);
    layoutOptions().timeRulerHeight2 = 0.2;
    place(QRect(0, 0, 800, 500), 2);
    const int g = StateInfo::gripAllowance();
    struct Case
    {
        int toY;
        int size; // the limited size measured up from the pane's bottom
    } cases[] = {{300, 200}, {5, 450}, {495, 50}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.toY);
        // The button stays down so that the bounds and the rubber band can be checked in mid-drag.
        dragGripY(23, c.toY, false);
        const QRect bounds = window->resizeState()->getDragBounds();
        // QRect::bottom() is top + height - 1, so the pane itself ends at 499 and these bounds
        // reach one row further.
        EXPECT_EQ(bounds.bottom(), 500);
        EXPECT_TRUE(window->getRubberBand()->isVisible());
        // The release comes at x 100, wherever the grip was: y alone decides the size.
        mouse(QEvent::MouseButtonRelease, 100, c.toY);
        EXPECT_EQ(state(), VuvidizeZidavEzez::waitStateIndex);
        EXPECT_FALSE(window->getRubberBand()->isVisible());
        EXPECT_DOUBLE_EQ(layoutOptions().timeRulerHeight2, (c.size + g) / 500.0);
        // Moves the grip to its new place, where the next case looks for it.
        relayout();
    }
}

// The waveform's fraction refers to the height of cell 27, not of the pane, and is measured down
// from that cell's top. A height still at zero on the first drag would make the division infinite,
// hence the isfinite check.
TEST_F(SplitterStatesTest, FirstDragMeasuresAgainstTheCurrentLayout)
{
    setMask(Waveform);
    layoutOptions().waveViewHeight2 = 0.25;
    place(QRect(0, 0, 800, 500));
    // Read before the drag, because this is the height the drag has to divide by.
    const int h27 = AnalysisWindowLayout::heightOf(window->getPaneLayout(), 27);
    ASSERT_GT(h27, 0);
    const int top = window->getPaneLayout().cell(27).rect.top();
    dragGripY(29, top + 200);
    const int g = StateInfo::gripAllowance();
    EXPECT_TRUE(std::isfinite(layoutOptions().waveViewHeight2));
    EXPECT_DOUBLE_EQ(layoutOptions().waveViewHeight2, (200 + g) / double(h27));
}

// A move that would leave the primary view too small is ignored rather than clamped: the values
// stay at the last accepted move, and releasing at the refused position stores those.
TEST_F(SplitterStatesTest, DragThatSqueezesThePrimaryViewKeepsTheLastAcceptedSize)
{
    setMask(Waveform);
    place(QRect(0, 0, 600, 300));
    const int top = window->getPaneLayout().cell(27).rect.top();
    const QPoint grip = centreOf(29);
    ASSERT_TRUE(mouse(QEvent::MouseButtonPress, grip.x(), grip.y()));
    move(grip.x(), top + 150);
    // Taken from the running drag's own values, to be compared after the refused move and again
    // with the option after the release.
    const double accepted = window->resizeState()->getLayoutValues().waveViewHeight2;
    move(grip.x(), top + 290); // would leave the spectrogram below 36 px
    EXPECT_TRUE(window->getRubberBand()->isVisible());
    EXPECT_DOUBLE_EQ(window->resizeState()->getLayoutValues().waveViewHeight2, accepted);
    mouse(QEvent::MouseButtonRelease, grip.x(), top + 290);
    EXPECT_DOUBLE_EQ(layoutOptions().waveViewHeight2, accepted);
    relayout();
    EXPECT_GE(AnalysisWindowLayout::heightOf(window->getPaneLayout(), 0), VuvidizeZidavEzez::minimumPrimaryExtent);
}

// Without a move there is no new size. Storing one anyway would replace 0.2 by a value recomputed
// from whole pixels.
TEST_F(SplitterStatesTest, PressAndReleaseOnAGripWritesNothing)
{
    setMask(TimeRuler);
    layoutOptions().timeRulerHeight2 = 0.2;
    place(QRect(0, 0, 800, 500));
    const QPoint grip = centreOf(23);
    ASSERT_TRUE(mouse(QEvent::MouseButtonPress, grip.x(), grip.y()));
    mouse(QEvent::MouseButtonRelease, grip.x(), grip.y());
    EXPECT_DOUBLE_EQ(layoutOptions().timeRulerHeight2, 0.2);
}

// Heights snap to steps that fit 50 pixels per unit of stave distance: 230 becomes 250, stored as
// 5. A height of 20 snaps to 0, but the stored distance does not fall below 1. A width of 7 is
// raised to 18, and a width of 900 is stored as 800.
TEST_F(SplitterStatesTest, ResizeKindLimits)
{
    StateInfo& ambitusHeight = VarnikGraphViewStates::ResizeAmbitusViewHeightInfo::instance();
    StateInfo& ambitusWidth = VarnikGraphViewStates::ResizeAmbitusViewWidthInfo::instance();
    place(QRect(0, 0, 800, 500));
    EXPECT_EQ(ambitusHeight.limit(window.get(), 230), 250);
    EXPECT_EQ(ambitusHeight.limit(window.get(), 20), 0);
    EXPECT_EQ(ambitusWidth.limit(window.get(), 7), 18);
    // A local set of values, so apply() can be checked without touching the window's options.
    Options::WindowLayout values;
    ambitusHeight.apply(window->getPaneLayout(), values, 20);
    EXPECT_EQ(values.staveDistance, 1);
    ambitusHeight.apply(window->getPaneLayout(), values, 230);
    EXPECT_EQ(values.staveDistance, 5);
    ambitusWidth.apply(window->getPaneLayout(), values, 900);
    EXPECT_EQ(values.maxStaffWidth, 800);
}

TEST_F(SplitterStatesTest, PointerGoesToTheChildUnderItInItsCoordinates)
{
    setMask(TimeRuler | Waveform | Piano);
    place(QRect(0, 0, 800, 500));
    EventRecorder onPrimary, onFiller;
    primary()->installEventFilter(&onPrimary);
    OpenGLChildWindow* filler = window->getPaneContainer()->childById(9);
    ASSERT_NE(filler, nullptr);
    filler->installEventFilter(&onFiller);

    const QPoint inPrimary = centreOf(0);
    // Children get positions relative to their own top-left corner, so the expected value is the
    // pane position minus this corner.
    const QPoint corner = window->getPaneLayout().cell(0).rect.topLeft();
    EXPECT_FALSE(move(inPrimary.x(), inPrimary.y()));
    ASSERT_EQ(onPrimary.seen.size(), 1u);
    EXPECT_EQ(onPrimary.seen[0].type, QEvent::MouseMove);
    EXPECT_EQ(onPrimary.seen[0].position, inPrimary - corner);

    // Over a grip: split cursor, and the hovered child hears nothing.
    const QPoint grip = centreOf(23);
    EXPECT_TRUE(move(grip.x(), grip.y()));
    // Moving onto the grip does not send the child a Leave yet. That comes once the pointer enters
    // another child, as checked below.
    EXPECT_EQ(onPrimary.seen.size(), 1u);

    const QPoint inFiller = centreOf(9);
    move(inFiller.x(), inFiller.y());
    ASSERT_GE(onPrimary.seen.size(), 2u);
    EXPECT_EQ(onPrimary.seen[1].type, QEvent::Leave);
    EXPECT_TRUE(onFiller.has(QEvent::MouseMove));

    // When the pointer leaves the whole window, the child hovered last has to be told, or it would
    // go on acting as if the pointer were over it.
    QEvent leave(QEvent::Leave);
    window->handleEvent(&leave);
    EXPECT_TRUE(onFiller.has(QEvent::Leave));
}

TEST_F(SplitterStatesTest, RightPressBecomesAContextMenuRequest)
{
    setMask(TimeRuler);
    place(QRect(0, 0, 800, 500));
    EventRecorder onPrimary;
    primary()->installEventFilter(&onPrimary);
    const QPoint at = centreOf(0);
    const QPoint corner = window->getPaneLayout().cell(0).rect.topLeft();
    mouse(QEvent::MouseButtonPress, at.x(), at.y(), Qt::RightButton);
    // One event in total: the press itself is not passed on beside the menu request.
    ASSERT_EQ(onPrimary.seen.size(), 1u);
    EXPECT_EQ(onPrimary.seen[0].type, QEvent::ContextMenu);
    EXPECT_EQ(onPrimary.seen[0].position, at - corner) << "the request comes in the child's coordinates";
    EXPECT_EQ(state(), VuvidizeZidavEzez::waitStateIndex);

    const QPoint grip = centreOf(23);
    // A grip has no menu and the right button starts no resize, so the press is reported as not
    // handled.
    EXPECT_FALSE(mouse(QEvent::MouseButtonPress, grip.x(), grip.y(), Qt::RightButton));
    EXPECT_EQ(onPrimary.seen.size(), 1u);
}

TEST_F(SplitterStatesTest, LeftDragInAChildStaysWithItUntilRelease)
{
    setMask(TimeRuler | Waveform | Piano);
    place(QRect(0, 0, 800, 500));
    EventRecorder onPrimary;
    primary()->installEventFilter(&onPrimary);
    const QPoint corner = window->getPaneLayout().cell(0).rect.topLeft();
    const QPoint at = centreOf(0);
    EXPECT_TRUE(mouse(QEvent::MouseButtonPress, at.x(), at.y()));
    EXPECT_EQ(state(), VuvidizeZidavEzez::deferStateIndex);
    // Outside the pane and over another child: still the pressed child.
    mouse(QEvent::MouseMove, 900, 900, Qt::NoButton);
    const QPoint overFiller = centreOf(9);
    mouse(QEvent::MouseMove, overFiller.x(), overFiller.y(), Qt::NoButton);
    mouse(QEvent::MouseButtonRelease, 900, 900);
    EXPECT_EQ(state(), VuvidizeZidavEzez::waitStateIndex);
    // Press, two moves and release. The release lies outside the pane, so no hover move follows
    // it, unlike in the hand-over test at the end.
    ASSERT_EQ(onPrimary.seen.size(), 4u);
    EXPECT_EQ(onPrimary.seen[0].type, QEvent::MouseButtonPress);
    EXPECT_EQ(onPrimary.seen[0].position, at - corner);
    // The position is not clamped to the pane, so a child can follow a drag beyond its own edges.
    EXPECT_EQ(onPrimary.seen[1].position, QPoint(900, 900) - corner);
    EXPECT_EQ(onPrimary.seen[2].position, overFiller - corner);
    EXPECT_EQ(onPrimary.seen[3].type, QEvent::MouseButtonRelease);
}
} // namespace
} // namespace window_test

#include <QWheelEvent>

namespace window_test
{
namespace
{
TEST_F(SplitterStatesTest, WheelGoesToTheChildUnderThePointer)
{
    place(QRect(0, 0, 800, 500));
    EventRecorder onPrimary;
    OpenGLChildWindow* view = window->getPrimaryView()->asChild();
    view->installEventFilter(&onPrimary);
    const QPoint at = centreOf(0);
    move(at.x(), at.y());
    const QPointF position(at);
    // An angle of 120 is one notch of an ordinary mouse wheel.
    QWheelEvent wheel(position, position, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    EXPECT_TRUE(window->handleEvent(&wheel));
    // The move above is recorded as well, so the test looks for the wheel event instead of
    // counting.
    EXPECT_TRUE(onPrimary.has(QEvent::Wheel));
}
} // namespace
} // namespace window_test

namespace window_test
{
namespace
{
// A child may pass the drag on while the button is down. From then on the moves and the release go
// to the new child, in its own coordinates, and the state stays the same.
TEST_F(SplitterStatesTest, ChildCanHandTheRunningDragToAnother)
{
    setMask(Waveform | Piano);
    place(QRect(0, 0, 800, 500));
    OpenGLChildWindow* filler = window->getPaneContainer()->childById(9);
    ASSERT_NE(filler, nullptr);
    EventRecorder onPrimary, onFiller;
    primary()->installEventFilter(&onPrimary);
    filler->installEventFilter(&onFiller);
    const QPoint at = centreOf(0);
    mouse(QEvent::MouseButtonPress, at.x(), at.y());
    window->deferInputToChild(filler);
    EXPECT_EQ(state(), VuvidizeZidavEzez::deferStateIndex);
    mouse(QEvent::MouseMove, 300, 300, Qt::NoButton);
    ASSERT_EQ(onFiller.seen.size(), 1u);
    EXPECT_EQ(onFiller.seen[0].position, QPoint(300, 300) - filler->logicalRect().topLeft());
    EXPECT_EQ(onPrimary.seen.size(), 1u) << "only the press went to the first child";
    mouse(QEvent::MouseButtonRelease, 300, 300);
    EXPECT_EQ(state(), VuvidizeZidavEzez::waitStateIndex);
    // The filler gets the move and the release, but not the press that began the drag.
    ASSERT_EQ(onFiller.seen.size(), 2u);
    EXPECT_EQ(onFiller.seen[1].type, QEvent::MouseButtonRelease);
    // The release inside the pane hovers the child under it at once.
    ASSERT_EQ(onPrimary.seen.size(), 2u);
    EXPECT_EQ(onPrimary.seen[1].type, QEvent::MouseMove);
}
} // namespace
} // namespace window_test
