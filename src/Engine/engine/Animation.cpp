/*
 * Glides a view's visible frames and cursor to a target. Starting a run fixes the target and
 * records how far the present values lie from it; each tick scales these offsets by what remains
 * of the eased curve, so they shrink towards 0. The final tick sets the target itself, ends the
 * run and tells the engine. Whether a run is on is read from the target cursor in the view data,
 * where a negative value means none.
 */
#include "engine/Animation.h"

#include "analysis/FreqViewModelInput.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/AppEngineState.h"
#include "engine/FileSession.h"
#include "engine/TimeRulerEventManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace
{
// lrint by default rounds halves to the even number; the small addition lifts them, so 2.5 gives 3
// and not 2.
int roundFrame(double value)
{
    return static_cast<int>(std::lrint(value + 1e-11));
}

const CubicBezierEasing& easing()
{
    static const CubicBezierEasing curve(0.25, 0.1, 0.25, 1.0);
    return curve;
}

FrameRange visibleFrames(const FreqViewModelInput& input)
{
    return FrameRange{input.requestedColumns.start * input.framesPerColumn,
                      input.requestedColumns.end * input.framesPerColumn};
}
} // namespace

Animation::Animation(FileSession* owner) : session(owner) {}

void Animation::setClock(Clock newClock)
{
    clock = std::move(newClock);
}

int64_t Animation::now() const
{
    if (clock)
        return clock();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int& Animation::targetCursor()
{
    return session->getViewData().animationTarget;
}

int Animation::targetCursor() const
{
    return session->getViewData().animationTarget;
}

bool Animation::isRunning() const
{
    return targetCursor() >= 0;
}

void Animation::stop()
{
    targetCursor() = -1;
}

int Animation::headingCursor() const
{
    return isRunning() ? targetCursor() : session->getTimeRulerModel()->getCursor();
}

// Grows with each call during a run: 1.025, then about 1.0506. Neither start nor stop resets it;
// only a run that reaches its end in tick does.
double Animation::accelerate()
{
    if (!isRunning())
        return 1.0;
    acceleration = std::min(acceleration * accelerationStep, maxAcceleration);
    return acceleration;
}

double Animation::progress(double t)
{
    return easing().value(std::max(0.0, std::min(1.0, t)));
}

void Animation::start(int startFrame, int width, int cursor, bool followCursor)
{
    TimeRulerModel& tm = *session->getTimeRulerModel();
    // Offsets are present minus target, so a start in the middle of a run carries on from where
    // the view and cursor are now.
    cursorOffset = tm.getCursor() - cursor;
    targetCursor() = std::max(0, cursor);
    follow = followCursor;

    FreqViewModelInput copy = *session->getFreqViewModelInput();
    const FrameRange r = visibleFrames(copy);
    FrameRange n;
    if (startFrame < 0)
    {
        // With {0, 1000} visible and the cursor at 800, the centre is 500 and the view heads for
        // {300, 1300}.
        const int centre = roundFrame(r.start + (r.end - r.start) * 0.5);
        n = FrameRange{r.start + (cursor - centre), r.end + (cursor - centre)};
    }
    else if (width < 1)
        n = FrameRange{std::max(startFrame, 0), std::max(startFrame, 0) + (r.end - r.start)};
    else
        n = FrameRange{startFrame, startFrame + width};
    // Tried on a copy, so the shown view does not move yet. Reading the columns back gives the
    // target as the model holds it, in whole columns, and the offsets are measured from that.
    copy.setVisibleFrameRange(n);
    targetFirst = copy.requestedColumns.start * copy.framesPerColumn;
    targetWidth = (copy.requestedColumns.end - copy.requestedColumns.start) * copy.framesPerColumn;
    firstOffset = r.start - targetFirst;
    widthOffset = (r.end - r.start) - targetWidth;
    startedAt = now();
}

bool Animation::tick()
{
    AppEngine* engine = session->getAppEngine();
    if (!engine || !engine->hasActiveFileSession() || !isRunning())
        return false;
    FreqViewModelInput& input = *session->getFreqViewModelInput();
    TimeRulerModel& tm = *session->getTimeRulerModel();
    TimeRulerEventManager& manager = *session->getTimeRulerEventManager();
    const bool jumps = engine->stateAllowsCursorJump();
    // Nanoseconds to a fraction of the duration: 325 ms gives 0.5.
    const double p = static_cast<double>(now() - startedAt) / 1e9 / durationSeconds;
    if (p >= 1.0)
    {
        if (targetWidth != 0)
            input.setVisibleFrameRange(FrameRange{targetFirst, targetFirst + targetWidth});
        // The target is read before it is cleared, and cleared before the engine calls, so
        // isRunning already answers false while they run.
        const int target = targetCursor();
        if (jumps && follow)
            input.followPlayback(target);
        targetCursor() = -1;
        // While recording the cursor stays at the recording's end.
        if (jumps)
            engine->setCursorFrame(target, false, true);
        engine->selectionFinished();
        acceleration = 1.0;
        manager.update(follow && jumps);
        return false;
    }
    // The part still to go, 1 at the start and 0 at the end. At a progress of 0.75, an offset of
    // -400 leaves df at -100, so the view begins 100 frames before its target.
    const double m = 1.0 - progress(p);
    const int dc = roundFrame(cursorOffset * m);
    const int df = roundFrame(firstOffset * m);
    const int dw = roundFrame(widthOffset * m);
    const int first = targetFirst + df;
    // A target width of 0 keeps the present width instead of shrinking the view to nothing.
    const int width = targetWidth == 0 ? visibleFrames(input).end - visibleFrames(input).start : targetWidth + dw;
    const FrameRange shown{first, first + width};
    input.setVisibleFrameRange(shown);
    // Stays false when the cursor may not jump, so the manager is then not asked to follow;
    // otherwise it follows only while the moving cursor lies inside the shown frames.
    bool inRange = false;
    if (jumps)
    {
        const int cursor = targetCursor() + dc;
        tm.setCursor(cursor);
        inRange = cursor >= shown.start && cursor < shown.end;
    }
    else
        input.followState = 0;
    if (!follow)
        input.followState = 0;
    manager.update(follow && inRange);
    return true;
}
