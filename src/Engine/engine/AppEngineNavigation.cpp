// Navigation, selection and view animation of the active view (AppEngine
// members): cursor, selections, go to start or end, scrolling and paging
// through the view's Animation, wheel and zoom, and the pointer. Each
// operation returns at once when no session is active (so also on an engine
// without implementation). GUI thread only.
#include "analysis/AnalyzerDisplayMode.h"
#include "analysis/FreqViewModelInput.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/AppEngineState.h"
#include "engine/AppEngineStates.h"
#include "engine/FileSession.h"
#include "engine/FileSessionManager.h"
#include "engine/TimeRulerEventManager.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/SliderData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
int navigationRoundFrame(double value)
{
    const double r = std::lrint(value + 1e-11);
    return static_cast<int>(std::max<double>(INT32_MIN, std::min<double>(INT32_MAX, r)));
}

// Turns the requested columns into frames: columns 10 to 110 at 512 frames per column give 5120 to
// 56320. The products are formed in 64 bits and capped at the top of the 32-bit range. Nothing is
// clipped to the file length here, so callers that need this do it themselves.
FrameRange navigationVisibleFrames(const FreqViewModelInput& input)
{
    const int64_t fpc = input.framesPerColumn;
    const int64_t start = input.requestedColumns.start * fpc;
    const int64_t end = input.requestedColumns.end * fpc;
    return FrameRange{static_cast<int32_t>(std::min<int64_t>(start, INT32_MAX)),
                      static_cast<int32_t>(std::min<int64_t>(end, INT32_MAX))};
}

// A view without a display mode counts as having no time axis.
bool hasTimeAxis(const FreqViewModelInput& input)
{
    return input.displayMode && input.displayMode->usesTimeRange();
}

// Tells the main window and the engine listeners that the selection or the
// cursor changed.
void announceSelection(AppEngineImplementation& engine, FileSession& session)
{
    // The announcement also works without a main window; then only the ruler events and the engine
    // listeners are served.
    if (FileSessionManager::MainAppWindow* window = FileSessionManager::mainAppWindow())
    {
        const FrameRange& selection = session.getTimeRulerModel()->getSelection();
        // A selection whose start equals its end counts as empty, which is what selectNone stores
        // as 0 to 0.
        window->setSelectionEmpty(!(selection.start < selection.end));
    }
    session.getTimeRulerEventManager()->notifyCursorSet();
    engine.appEngineListeners.notify([&session](AppEngineListener* l) { l->selectionChanged(&session); });
}

// The selection was set in the time model: the sliders learn which of them
// it touches; with notify everything that shows it is told.
void commitSelection(AppEngineImplementation& engine, FileSession& session, int pixelStart, int pixelEnd,
                     double start, double end, bool notify)
{
    // The sliders get the range both in pixels and in seconds, and they get it even for a silent
    // change. With notify false the caller has to announce and repaint itself, as setCursorFrame
    // does after selectNone(false).
    session.getSliderData()->selectInRange(pixelStart, pixelEnd, start, end);
    if (!notify)
        return;
    announceSelection(engine, session);
    session.getFreqViewModelInput()->invalidate(3);
    if (AppEngineState* state = engine.getCurrentState())
        state->updateViews();
}

// The selection goes into the view (time model and plain state) and becomes
// the play range of a running playback.
void storeSelection(AppEngineImplementation& engine, FileSession& session, const FrameRange& range, int mode,
                    int offset)
{
    // The selection is held twice, in the view data and in the time model. Both are written here
    // together so that they cannot drift apart.
    session.getViewData().selection = range;
    session.getTimeRulerModel()->setSelection(range, mode, offset);
    AppEngineStates::PlaybackFile* playback = engine.getPlaybackState();
    // The engine keeps its state objects for its whole life, so a playback state that exists need
    // not be running; only when it is the current one is there a playback to adjust.
    if (playback && engine.getCurrentState() == playback)
        playback->playRangeChanged();
}
} // namespace

// --- cursor and selection ----------------------------------------------------------------

void AppEngine::setCursorFrame(int frame, bool notify, bool restartAtCursor)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    // From here on the session's stored cursor is read back instead of using the argument, so the
    // view and the state see the same value as the session.
    session->setCursorFrame(frame);
    FreqViewModelInput& input = *session->getFreqViewModelInput();
    // When the state forbids cursor jumps, the view's reticule stays as it is, but the session
    // cursor is still set and the state still hears of the move.
    if (stateAllowsCursorJump())
    {
        input.synchronizeReticule();
        input.cursorColumnOffset(session->getCursorFrame());
    }
    if (AppEngineState* state = implementation->getCurrentState())
        state->cursorMoved(session->getCursorFrame(), restartAtCursor);
    if (notify)
    {
        // The selection is cleared silently so that one announcement covers both changes. With
        // notify false the selection survives, which goToFileStart and goToFileEnd rely on to keep
        // a locked selection.
        selectNone(false);
        announceSelection(*implementation, *session);
    }
}

void AppEngine::selectTimeRange(const FrameRange& range, int scrollMode, int offset, bool notify)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    FrameRange r = range;
    // A click with a small drag still selects something that can be played.
    if (r.end - r.start < 100 && r.start - r.end < 100)
        r.end = r.end < r.start ? r.start - 100 : r.start + 100;
    // A drag to the left arrives reversed. It is turned round only after the widening, so the
    // widening follows the drag: 5000 to 4950 becomes 5000 to 4900 and then 4900 to 5000.
    if (r.end < r.start)
        std::swap(r.start, r.end);
    // Clipping comes after the widening, so near the file end the result can be shorter than 100
    // frames: in a file of 1000 frames, 950 to 960 becomes 950 to 1050 and then 950 to 1000. A
    // range starting beyond the end, such as 1200 to 1500, comes out reversed and leaves the old
    // selection untouched.
    r.start = std::max(0, r.start);
    r.end = std::min(session->getFrameCount(), r.end);
    if (r.end < r.start)
        return;
    // Has to precede commitSelection, whose announcement reads the selection back from the time
    // model.
    storeSelection(*implementation, *session, r, scrollMode, offset);
    const double spf = session->getTimeRulerModel()->getSecondsPerFrame();
    const FreqViewModelInput& input = *session->getFreqViewModelInput();
    commitSelection(*implementation, *session, input.frameToPixel(r.start), input.frameToPixel(r.end), r.start * spf,
                    r.end * spf, notify);
}

namespace
{
// Selects a range as given, without the minimum length of selectTimeRange, and announces it in
// every case.
void selectWhole(AppEngineImplementation& engine, FileSession& session, FrameRange r)
{
    storeSelection(engine, session, r, 0, 0);
    const FreqViewModelInput& input = *session.getFreqViewModelInput();
    const double spf = session.getTimeRulerModel()->getSecondsPerFrame();
    const int width = std::max(0, input.width);
    // A range wider than the view has its pixels limited to the view, while the seconds keep the
    // full range: at a width of 800, pixels -300 and 2500 become 0 and 800.
    const int a = std::max(0, std::min(width, input.frameToPixel(r.start)));
    const int b = std::max(0, std::min(width, input.frameToPixel(r.end)));
    commitSelection(engine, session, a, b, r.start * spf, r.end * spf, true);
}
} // namespace

void AppEngine::selectAll()
{
    if (FileSession* session = getActiveFileSession())
        selectWhole(*implementation, *session, FrameRange{0, session->getFrameCount()});
}

void AppEngine::selectVisibleRange()
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    const int n = session->getFrameCount();
    const FrameRange v = navigationVisibleFrames(*session->getFreqViewModelInput());
    // The view can reach beyond the file, so both ends are limited to the frame count; a view
    // lying wholly behind the end yields an empty selection.
    selectWhole(*implementation, *session, FrameRange{std::min(n, v.start), std::min(n, v.end)});
}

void AppEngine::selectSliderRange(const OvertoneSlider& slider)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    double begin = 0.0;
    double end = 0.0;
    session->getSliderData()->sliderTimeRange(slider, begin, end);
    const double spf = session->getTimeRulerModel()->getSecondsPerFrame();
    // Both times start at zero, so a slider that supplies no range ends here and the selection
    // stays. The second test protects the divisions below.
    if (!(begin < end) || spf <= 0.0)
        return;
    // The minimum length applies here too: at 0.01 seconds per frame, 1.5 to 2 seconds is 150 to
    // 200, which selectTimeRange widens to 150 to 250.
    selectTimeRange(FrameRange{navigationRoundFrame(begin / spf), navigationRoundFrame(end / spf)}, 0, 0, true);
}

// Stores the empty range directly, because selectTimeRange would widen 0 to 0 into 100 frames.
void AppEngine::selectNone(bool notify)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    storeSelection(*implementation, *session, FrameRange{0, 0}, 0, 0);
    commitSelection(*implementation, *session, 0, 0, 0.0, 0.0, notify);
}

void AppEngine::selectTimeRangeSeconds(const std::pair<double, double>& seconds)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    const double spf = session->getTimeRulerModel()->getSecondsPerFrame();
    if (spf <= 0.0)
        return;
    // The two times may come in either order; selectTimeRange sorts them.
    selectTimeRange(FrameRange{navigationRoundFrame(seconds.first / spf), navigationRoundFrame(seconds.second / spf)}, 0, 0, true);
}

void AppEngine::setCursorSeconds(bool notify, double seconds)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    const double spf = session->getTimeRulerModel()->getSecondsPerFrame();
    // Without a positive frame duration the seconds cannot be converted, and the cursor stays
    // where it is.
    if (spf > 0.0)
        setCursorFrame(navigationRoundFrame(seconds / spf), notify, false);
}

// --- start and end -----------------------------------------------------------------------

void AppEngine::gotoStart(bool force)
{
    // The unforced call goes to the overload without parameters, so it does not recurse.
    if (force)
        goToFileStart(true);
    else
        gotoStart();
}

void AppEngine::gotoEnd(bool force)
{
    if (force)
        goToFileEnd(true);
    else
        gotoEnd();
}

void AppEngine::goToFileStart(bool restartAtCursor)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    int target = 0;
    const FrameRange selection = session->getSelection();
    // A locked selection that is not empty takes the place of the file start as the target.
    if (implementation->options.lockSelection2 && selection.start < selection.end)
        target = selection.start;
    // Notify stays false because setCursorFrame would otherwise clear the selection that may just
    // have supplied the target.
    setCursorFrame(target, false, restartAtCursor);
    FreqViewModelInput& input = *session->getFreqViewModelInput();
    input.lastFollowFrame = 0;
    const FrameRange v = navigationVisibleFrames(input);
    // Keeps the number of visible frames: a view of 5120 to 56320 with target 0 moves to 0 to
    // 51200.
    input.scrollToFrames(FrameRange{target, target + (v.end - v.start)});
    input.followCursor(target);
    input.commitLayout();
    input.invalidate(2);
    session->getTimeRulerModel()->getRange().invalidate(ViewRange::LevelColumns);
    updateViews();
}

void AppEngine::goToFileEnd(bool force)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    FreqViewModelInput& input = *session->getFreqViewModelInput();
    int target = input.fileLength;
    bool keepSelection = false;
    const FrameRange selection = session->getSelection();
    // Force overrides the lock: the target is then the file end, and the selection is dropped
    // further down.
    if (!force && implementation->options.lockSelection2 && selection.start < selection.end)
    {
        target = selection.end;
        keepSelection = true;
    }
    const FrameRange v = navigationVisibleFrames(input);
    // Puts the target at the right edge with the width unchanged: for a target of 100000 and 51200
    // visible frames the view becomes 48800 to 100000.
    input.scrollToFrames(FrameRange{target - (v.end - v.start), target});
    setCursorFrame(target, false, true);
    input.invalidate(2);
    session->getTimeRulerModel()->getRange().invalidate(ViewRange::LevelColumns);
    // The cursor was moved silently above, so this call also serves as its announcement; a kept
    // selection gets none from here.
    if (!keepSelection)
        selectNone(true);
    updateViews();
}

// --- scrolling and animation -------------------------------------------------------------

void AppEngine::scrollRight()
{
    scrollByTenths(1.0);
}

void AppEngine::scrollLeft()
{
    scrollByTenths(-1.0);
}

void AppEngine::pageRight()
{
    // A page is nine and a half times the step of scrollRight.
    scrollByTenths(9.5);
}

void AppEngine::pageLeft()
{
    scrollByTenths(-9.5);
}

void AppEngine::scrollByTenths(double step)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    Animation& animation = session->getAnimation();
    // Held keys scroll ever farther while the animation still runs.
    const double factor = animation.isRunning() ? animation.accelerate() : 1.0;
    // The step is tried on a copy only to find the target range. The live view is not moved here;
    // that is left to the animation.
    FreqViewModelInput copy = *session->getFreqViewModelInput();
    copy.scrollByFraction(factor * step);
    const FrameRange target = navigationVisibleFrames(copy);
    animation.start(target.start, target.end - target.start, target.start, false);
    // A busy engine gets the animation but no request for ticks. Otherwise the current state is
    // asked to keep ticking, which by default does nothing.
    if (!implementation->isBusy())
    {
        if (AppEngineState* state = implementation->getCurrentState())
            state->ensureTicking();
    }
}

void AppEngine::animateTimeRange(int startFrame, int width, int cursorFrame, bool clearSelection)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    // Cleared without an announcement, so listeners do not hear of it from here.
    if (clearSelection)
        selectNone(false);
    session->getAnimation().start(startFrame, width, cursorFrame, width < 0);
    if (!implementation->isBusy())
    {
        if (AppEngineState* state = implementation->getCurrentState())
            state->ensureTicking();
    }
}

// --- wheel and zoom ----------------------------------------------------------------------

void AppEngine::scrollTimeByWheel(int delta)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    FreqViewModelInput& input = *session->getFreqViewModelInput();
    // One wheel notch is 120 units, so a notch forward is -1, the same step as scrollLeft but
    // applied at once. Finer wheels give fractions: 30 units make -0.25.
    input.scrollByFraction(-delta / 120.0);
    session->getTimeRulerModel()->getRange().invalidate(ViewRange::LevelColumns);
    // Must follow the scroll, since the cursor is sent to the first frame of the new range.
    setCursorFromState(navigationVisibleFrames(input).start, true);
    updateViews();
}

void AppEngine::zoomTimeByWheel(int delta, int pixel, bool timeRuler, double seconds)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    const double spf = session->getTimeRulerModel()->getSecondsPerFrame();
    const int frame = spf > 0.0 ? navigationRoundFrame(seconds / spf) : 0;
    // A notch forward gives 0.9 and shows fewer frames; a notch back gives 1.1 and shows more.
    const double factor = 1.0 - delta * 0.1 / 120.0;
    if (timeRuler)
    {
        zoomTimeAround(frame, factor);
        return;
    }
    FreqViewModelInput& input = *session->getFreqViewModelInput();
    if (!hasTimeAxis(input) || input.width <= 0)
        return;
    const FrameRange v = navigationVisibleFrames(input);
    const int64_t shown = int64_t(v.end) - v.start;
    if (factor > 1.0)
    {
        // Zooming out ends only when the view covers both the initial time range and twice the
        // file. With an initial range of 480000 frames, a file of 100000 stops at 480000 and one
        // of 300000 at 600000. The input format's sample rate goes before the session's when it is
        // set.
        const int64_t initial = int64_t(std::lrint(implementation->options.initialTimeRangeSeconds *
                                                   double(implementation->inputFormat.sampleRate > 0
                                                              ? implementation->inputFormat.sampleRate
                                                              : session->getSampleRate())));
        if (shown >= initial && shown >= 2 * int64_t(session->getFrameCount()))
            return;
    }
    int fpc = std::max(1, navigationRoundFrame(input.framesPerColumn * factor));
    // At small values rounding can swallow the step: 4 times 0.9 and 4 times 1.1 both round to 4,
    // so the value is pushed to 3 or 5. It never falls below 1.
    if (fpc == input.framesPerColumn)
        fpc = factor < 1.0 ? std::max(1, fpc - 1) : fpc + 1;
    input.setFramesPerColumn(fpc);
    // Beyond this the view's end no longer fits the 32-bit frame range, so the scroll position is
    // left alone.
    if (int64_t(input.width) * input.framesPerColumn > 2147483646)
    {
        updateViews();
        return;
    }
    // Places the pointed frame back under the pointer, then aligns the start to a whole column:
    // frame 10000 at pixel 100 with 64 frames per column gives 3600, aligned to 3584.
    const int64_t first = int64_t(frame) - int64_t(pixel) * input.framesPerColumn;
    const int32_t aligned =
        static_cast<int32_t>(std::max<int64_t>(INT32_MIN, (first / input.framesPerColumn) * input.framesPerColumn));
    input.scrollToFrames(FrameRange{aligned, static_cast<int32_t>(std::min<int64_t>(
                                                 INT32_MAX, int64_t(aligned) + int64_t(input.width) * input.framesPerColumn))});
    input.followState = 0;
    updateViews();
}

// Zooms the time model's own range and lets the frequency view follow only when the new range is
// narrower than what that view shows.
void AppEngine::zoomTimeAround(int frame, double factor)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    TimeRulerModel& tm = *session->getTimeRulerModel();
    const FrameRange visible = tm.getVisibleRange();
    const int64_t w = int64_t(visible.end) - visible.start;
    const int n = session->getFrameCount();
    // A view of no width has no position to keep: nothing to zoom.
    if (w <= 0 || n <= 0 || !(factor > 0.0))
        return;
    const int d = std::max(1, std::min(n, navigationRoundFrame(factor * double(w))));
    // Keeps the frame at the same relative place: with 1000 to 2000 visible, frame 1250 and factor
    // 0.5, the new width is 500, the offset 125 and the range 1125 to 1625.
    const int o = navigationRoundFrame(double(d) * (double(frame) - visible.start) / double(w));
    FrameRange range{frame - o, frame - o + d};
    // A range that would begin before the file is shifted to 0 with its width kept.
    if (range.start < 0)
        range = FrameRange{0, d};
    FreqViewModelInput& input = *session->getFreqViewModelInput();
    const FrameRange v = navigationVisibleFrames(input);
    if (d < v.end - v.start)
        input.setVisibleFrameRange(range);
    tm.setVisibleRange(range);
    updateViews();
}

namespace
{
// Chooses the fixed point of a zoom: the given frame, else the remembered pointer frame, else the
// cursor if visible, else the middle of the view. The pointer frame serves one zoom only and is
// reset to -1 in the first two cases. With 1000 to 2000 visible and the cursor at 5000 the centre
// is 1500.
int zoomCentre(AppEngineImplementation& engine, FileSession& session, int frame)
{
    if (frame >= 0)
    {
        engine.mouseFrame = -1;
        return frame;
    }
    if (engine.mouseFrame >= 0)
    {
        const int centre = engine.mouseFrame;
        engine.mouseFrame = -1;
        return centre;
    }
    const int cursor = session.getCursorFrame();
    const FrameRange v = navigationVisibleFrames(*session.getFreqViewModelInput());
    if (cursor < v.start || cursor > v.end)
        return navigationRoundFrame(v.start + (v.end - v.start) * 0.5);
    return cursor;
}
} // namespace

void AppEngine::zoomIn(int frame)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    FreqViewModelInput& input = *session->getFreqViewModelInput();
    if (input.width <= 0)
        return;
    input.zoomInAround(zoomCentre(*implementation, *session, frame));
    updateViews();
}

void AppEngine::zoomOut(int frame)
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    FreqViewModelInput& input = *session->getFreqViewModelInput();
    if (input.width <= 0)
        return;
    // Taken before the test for a fully visible file, so the remembered pointer frame is used up
    // even when nothing is zoomed.
    const int centre = zoomCentre(*implementation, *session, frame);
    const FrameRange v = navigationVisibleFrames(input);
    if (v.start <= 0 && v.end >= input.fileLength)
        return;
    input.zoomOutAround(centre);
    updateViews();
}

void AppEngine::zoomToFullFile()
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    FreqViewModelInput& input = *session->getFreqViewModelInput();
    // Without a time axis only the time model's range changes below.
    if (hasTimeAxis(input))
    {
        input.synchronizeReticule();
        input.updateTimeRange(FrameRange{0, input.fileLength});
    }
    session->getTimeRulerModel()->setVisibleRange(FrameRange{0, session->getFrameCount()});
    updateViews();
}

void AppEngine::zoomToSelection()
{
    FileSession* session = getActiveFileSession();
    // Repaints only when the time model reports that it has shown the selection.
    if (session && session->getTimeRulerModel()->showSelectionInFrequencyView())
        updateViews();
}

void AppEngine::scrollToCursor(int mode)
{
    (void)mode;
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    session->getFreqViewModelInput()->recentreAround(session->getCursorFrame());
    updateViews();
}

// --- pointer -----------------------------------------------------------------------------

void AppEngine::setMouseFrame(int frame)
{
    // Needs no session. A negative frame means no pointer position, and zoomCentre then falls back
    // to the cursor.
    if (implementation)
        implementation->mouseFrame = frame;
}

int AppEngine::getMouseFrame() const
{
    return implementation ? implementation->mouseFrame : -1;
}

void AppEngine::setMouseFrequency(float frequency)
{
    if (implementation)
        implementation->mouseFrequency = frequency;
}

float AppEngine::getMouseFrequency() const
{
    return implementation ? implementation->mouseFrequency : 0.0f;
}

void AppEngine::clearHoverCursor()
{
    FileSession* session = getActiveFileSession();
    if (!session)
        return;
    FreqViewModelInput& input = *session->getFreqViewModelInput();
    // Read before the marker is reset, so that moving away repaints only if there was a marker to
    // remove. This is the view's own cursor field, not the session cursor.
    const bool shown = input.cursorFrame >= 0;
    input.setCursorFrame(-1);
    if (shown)
        updateViews();
}
