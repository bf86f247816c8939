// Cursor, selection, go to start and end, wheel and zoom of the active view.
#include "SessionFixture.h"

#include "engine/AppEngineImplementation.h"
#include "engine/AppEngineListener.h"

#include <vector>

using editing_test::fileFrames;
using editing_test::fileRate;
using editing_test::SessionTest;

namespace
{
class SelectionCounter : public AppEngineListener
{
public:
    void selectionChanged(FileSession*) override { ++changes; }
    int changes = 0;
};

// Keeps the flag of each call in order, so a test sees both how often a listener was told and with
// what value.
class ToneCounter : public AppEngineListener
{
public:
    void toneGeneratorChanged(bool restart) override { heard.push_back(restart); }
    std::vector<bool> heard;
};
} // namespace

// The first call names a sender, which is skipped: only the other listener hears true. The second
// passes null, which skips nobody, so both hear false. The value heard matches the third argument
// in both calls.
TEST_F(SessionTest, SelectedFrequenciesReachEveryListenerButTheSender)
{
    ToneCounter sender, other;
    h->engine.addAppEngineListener(&sender);
    h->engine.addAppEngineListener(&other);
    h->engine.playSelectedFrequencies(&sender, true, true, false);
    h->engine.playSelectedFrequencies(nullptr, true, false, true);
    EXPECT_EQ(sender.heard, (std::vector<bool>{false}));
    EXPECT_EQ(other.heard, (std::vector<bool>{true, false}));
    // The listeners live on this test's stack while the engine belongs to the fixture, so they
    // must be unregistered before the test returns.
    h->engine.removeAppEngineListener(&sender);
    h->engine.removeAppEngineListener(&other);
}

// A drag runs from its start point to its end point and may be reversed. Widening to 100 frames
// comes first, ordering and clamping to the file shape the result. So {-50, 20}, 70 frames long,
// becomes {-50, 50} and then {0, 50}, while the drag past the file end is already 510 frames long
// and is only cut to its last 10. The minimum thus holds for the drag, not for the selection that
// remains.
TEST_F(SessionTest, ShortSelectionDragsBecome100FramesInTheirDirection)
{
    struct Case
    {
        FrameRange drag;
        FrameRange selected;
    };
    const Case cases[] = {
        {{5000, 5030}, {5000, 5100}},           // 30 frames to the right
        {{5000, 4970}, {4900, 5000}},           // 30 frames to the left: ends at the start point
        {{5000, 9000}, {5000, 9000}},           // long enough
        {{9000, 5000}, {5000, 9000}},           // reversed
        {{-50, 20}, {0, 50}},                   // widened to 100, then clamped at the start
        {{fileFrames - 10, fileFrames + 500}, {fileFrames - 10, fileFrames}},
    };
    for (const Case& c : cases)
    {
        h->engine.selectTimeRange(c.drag, 0, 0, true);
        EXPECT_EQ(session->getSelection(), c.selected) << c.drag.start << ".." << c.drag.end;
        // The time ruler holds a selection of its own, which must match the session's after each
        // drag.
        EXPECT_EQ(timeRuler().getSelection(), c.selected);
    }
    h->engine.selectNone(true);
    EXPECT_EQ(session->getSelection(), (FrameRange{0, 0}));
}

TEST_F(SessionTest, SelectAllAndVisibleRangeAndTheListeners)
{
    SelectionCounter listener;
    h->engine.addAppEngineListener(&listener);
    h->engine.selectAll();
    EXPECT_EQ(session->getSelection(), (FrameRange{0, fileFrames}));
    EXPECT_EQ(listener.changes, 1);
    h->engine.selectVisibleRange();
    EXPECT_EQ(session->getSelection(), visibleFrames());
    EXPECT_EQ(listener.changes, 2);
    // Without notify nobody hears of it.
    h->engine.selectNone(false);
    EXPECT_EQ(listener.changes, 2);
    h->engine.selectTimeRangeSeconds({1.0, 2.0});
    // Seconds become frames at the file's rate of 44100: 1.0 s is frame 44100 and 2.0 s is frame
    // 88200.
    EXPECT_EQ(session->getSelection(), (FrameRange{44100, 88200}));
    h->engine.setCursorSeconds(false, 0.5);
    EXPECT_EQ(session->getCursorFrame(), 22050);
    h->engine.removeAppEngineListener(&listener);
}

// The flag of gotoEnd decides whether a locked selection counts. With false and the lock on, the
// cursor stops at the selection's end and the selection stays; with the lock off, the cursor goes
// to the file end and the selection is cleared. With true, the cursor goes to the file end despite
// the lock.
TEST_F(SessionTest, GoToEndKeepsALockedSelectionOrClearsIt)
{
    // The view shows less than the file, so that going to the end scrolls.
    input().setVisibleFrameRange(FrameRange{0, 10240});
    options().lockSelection2 = true;
    h->engine.selectTimeRange(FrameRange{10000, 20000}, 0, 0, true);
    h->engine.gotoEnd(false);
    EXPECT_EQ(session->getCursorFrame(), 20000);
    EXPECT_EQ(session->getSelection(), (FrameRange{10000, 20000}));
    // Compared as column numbers, because the view moves in whole columns and its end need not
    // fall exactly on frame 20000.
    EXPECT_EQ(visibleFrames().end / input().framesPerColumn, 20000 / input().framesPerColumn);

    options().lockSelection2 = false;
    h->engine.gotoEnd(false);
    EXPECT_EQ(session->getCursorFrame(), fileFrames);
    EXPECT_EQ(session->getSelection(), (FrameRange{0, 0}));

    // Forced: the file end even with a locked selection.
    options().lockSelection2 = true;
    h->engine.selectTimeRange(FrameRange{10000, 20000}, 0, 0, true);
    h->engine.gotoEnd(true);
    EXPECT_EQ(session->getCursorFrame(), fileFrames);
}

TEST_F(SessionTest, GoToStartShowsTheStartAndMovesTheCursor)
{
    options().lockSelection2 = false;
    session->setCursorFrame(100000);
    // Scrolled away first with the width kept, so that a visible start of 0 afterwards proves that
    // gotoStart scrolled the view and not just the cursor.
    input().scrollToFrames(FrameRange{88200, 88200 + (visibleFrames().end - visibleFrames().start)});
    h->engine.gotoStart(true);
    EXPECT_EQ(session->getCursorFrame(), 0);
    EXPECT_EQ(visibleFrames().start, 0);
    // With a locked selection the start is the selection start.
    options().lockSelection2 = true;
    h->engine.selectTimeRange(FrameRange{30000, 40000}, 0, 0, true);
    h->engine.gotoStart(true);
    EXPECT_EQ(session->getCursorFrame(), 30000);
}

TEST_F(SessionTest, AWheelNotchOnTheTimeRulerZoomsTo90PercentAroundTheMouse)
{
    // The frequency view shows a stretch under the mouse, inside the ruler.
    const int frame = 85000;
    input().setVisibleFrameRange(FrameRange{0, 10240});
    const int shown = visibleFrames().end - visibleFrames().start;
    input().scrollToFrames(FrameRange{frame - shown / 2, frame + shown / 2});
    timeRuler().setVisibleRange(FrameRange{10000, 110000});
    h->engine.updateViews();
    // The sums below rest on this exact range: the mouse at 85000 lies 75000 frames into 100000,
    // which is 3/4. Zooming in leaves 90000 frames, and 3/4 of that is 67500, so the range has to
    // start at 17500.
    ASSERT_EQ(timeRuler().getVisibleRange(), (FrameRange{10000, 110000}));
    // The mouse at 3/4 of the range.
    h->engine.zoomTimeByWheel(120, 0, true, frame / double(fileRate));
    const FrameRange after = timeRuler().getVisibleRange();
    EXPECT_EQ(after.end - after.start, 90000);
    EXPECT_EQ(frame - after.start, 67500); // still 3/4 of the way
    // Out again: 110 %.
    h->engine.zoomTimeByWheel(-120, 0, true, frame / double(fileRate));
    // 110 % applies to the current 90000 frames, giving 99000: a notch in and a notch out do not
    // return to the 100000 of the beginning.
    EXPECT_EQ(timeRuler().getVisibleRange().end - timeRuler().getVisibleRange().start, 99000);
}

TEST_F(SessionTest, ZoomWithAZeroWidthViewDoesNothing)
{
    // The time ruler of zero frames: no relative position to keep.
    timeRuler().setVisibleRange(FrameRange{5000, 5000});
    // The zoom keeps the share of the range that lies left of the given frame; with a range of
    // zero frames that share would be a division by zero, so the range must stay as it is.
    h->engine.zoomTimeAround(5000, 0.5);
    EXPECT_EQ(timeRuler().getVisibleRange(), (FrameRange{5000, 5000}));
    // A frequency view of no pixels: the wheel and the zoom keys do nothing.
    const int fpc = input().framesPerColumn;
    const FrameRange columns = input().requestedColumns;
    // Only the width is zeroed; the zoom and the columns keep their values, so the two checks at
    // the end would catch a command that still calculated with them.
    input().width = 0;
    h->engine.zoomTimeByWheel(120, 3, false, 1.0);
    h->engine.zoomIn(50000);
    h->engine.zoomOut(50000);
    EXPECT_EQ(input().framesPerColumn, fpc);
    EXPECT_EQ(input().requestedColumns, columns);
}

TEST_F(SessionTest, WheelZoomInTheFrequencyViewStopsAtTheInitialRangeAndTwiceTheFile)
{
    const int before = input().framesPerColumn;
    // With false as the third argument the wheel zooms the frequency view, seen here in
    // framesPerColumn; the time ruler tests pass true.
    h->engine.zoomTimeByWheel(120, 5, false, 2.0);
    EXPECT_LT(input().framesPerColumn, before);
    EXPECT_EQ(input().followState, 0);
    // Zoom out until the view covers twice the file and the initial range.
    int last = input().framesPerColumn;
    // Each notch zooms out further until framesPerColumn stops changing. The bound of 200 keeps
    // the test from hanging if no limit is reached; the extra notch after the loop would then show
    // it.
    for (int i = 0; i < 200; ++i)
    {
        h->engine.zoomTimeByWheel(-120, 5, false, 2.0);
        if (input().framesPerColumn == last)
            break;
        last = input().framesPerColumn;
    }
    // Frames per column times columns is the stretch the view covers. It is worked out in 64 bits
    // because a far zoomed out view could overflow an int.
    const int64_t shown = int64_t(input().framesPerColumn) * input().width;
    EXPECT_GE(shown, 2 * int64_t(fileFrames));
    EXPECT_GE(shown, int64_t(options().initialTimeRangeSeconds) * fileRate);
    h->engine.zoomTimeByWheel(-120, 5, false, 2.0);
    EXPECT_EQ(input().framesPerColumn, last);
}

TEST_F(SessionTest, ZoomInAndOutAroundTheCursorAndTheFullFile)
{
    const FrameRange before = visibleFrames();
    session->setCursorFrame((before.start + before.end) / 2);
    // -1 stands for no given frame. No mouse frame has been set in this test, and the cursor was
    // put in the middle of the view beforehand.
    h->engine.zoomIn(-1);
    const FrameRange in = visibleFrames();
    EXPECT_LT(in.end - in.start, before.end - before.start);
    h->engine.zoomOut(-1);
    EXPECT_GT(visibleFrames().end - visibleFrames().start, in.end - in.start);
    h->engine.zoomToFullFile();
    EXPECT_EQ(timeRuler().getVisibleRange(), (FrameRange{0, fileFrames}));
}

// A frame set by the mouse is used by the next zoom that is given -1, and that zoom resets it to
// -1, so a later zoom cannot jump back to an old mouse position.
TEST_F(SessionTest, TheMouseFrameCentresAZoomOnceAndIsForgotten)
{
    h->engine.setMouseFrame(60000);
    h->engine.zoomIn(-1);
    EXPECT_EQ(h->engine.getMouseFrame(), -1);
    const FrameRange v = visibleFrames();
    // The view only has to contain the mouse frame; its exact place is left open because of the
    // rounding to whole columns.
    EXPECT_LE(v.start, 60000);
    EXPECT_GE(v.end, 60000);
    h->engine.setMouseFrequency(440.0f);
    EXPECT_FLOAT_EQ(h->engine.getMouseFrequency(), 440.0f);
    input().setCursorFrame(1000);
    h->engine.clearHoverCursor();
    EXPECT_EQ(input().cursorFrame, -1);
}

// No session is created here, so each command meets a null active session and has to return early.
// The last check also makes sure that none of them opened a session by itself.
TEST(EngineNavigation, WithoutASessionEveryCommandReturns)
{
    engine_test::HeadlessEngine h;
    h.engine.scrollRight();
    h.engine.pageLeft();
    h.engine.zoomIn(-1);
    h.engine.zoomTimeByWheel(120, 0, true, 1.0);
    h.engine.selectAll();
    h.engine.gotoStart(true);
    h.engine.gotoEnd(true);
    h.engine.setCursorFrame(10, true, false);
    EXPECT_EQ(h.engine.getActiveFileSession(), nullptr);
}
