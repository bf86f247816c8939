#pragma once
// The scroll and zoom animation of one view of a file: moves the frequency
// view's visible frames and the cursor from where they were to a target over
// 0.65 s. Progress is y(t) of the cubic Bezier easing with control points
// (0.25, 0.1) and (0.25, 1.0) at t = elapsed / 0.65 s (x is not solved for
// the time).
//
// Owned by the view's data; started by the engine's scroll, page and
// animateTimeRange commands and ticked by the view's tick (the waiting
// state's 5 ms timer, or every frame while recording or playing). GUI thread
// only. The clock is a monotonic nanosecond source that tests may replace.
#include "engine/Tickable.h"
#include "foundation/CubicBezierEasing.h"

#include <cstdint>
#include <functional>

class AppEngine;
class FileSession;

class Animation : public Tickable
{
public:
    using Clock = std::function<int64_t()>;

    static constexpr double durationSeconds = 0.65;
    static constexpr double maxAcceleration = 25.0;
    static constexpr double accelerationStep = 1.025;

    explicit Animation(FileSession* session);

    // Replaces the monotonic clock (nanoseconds); an empty function restores
    // the steady clock.
    void setClock(Clock clock);
    // A new start replaces the targets and restarts the clock; start < 0
    // centres the view on cursor, width < 1 keeps the width.
    void start(int startFrame, int width, int cursor, bool follow);
    // One step; false when finished (or no session is active).
    bool tick() override;

    bool isRunning() const;
    void stop();
    // The target cursor while running, else the time model's cursor.
    int headingCursor() const;
    double getAcceleration() const { return acceleration; }
    // Running: min(factor x 1.025, 25), stored and answered; else 1.0.
    double accelerate();
    int getTargetFirstFrame() const { return targetFirst; }
    int getTargetWidth() const { return targetWidth; }

    // The easing's y at curve parameter t (clamped to 0..1).
    static double progress(double t);

private:
    int64_t now() const;

    FileSession* session;
    Clock clock;
    int64_t startedAt = 0;
    // The target cursor lives in the view data (animationTarget, -1 = none),
    // where the session's stopAnimation ends it.
    int& targetCursor();
    int targetCursor() const;
    int targetFirst = 0;
    int targetWidth = 0;
    bool follow = false;
    int cursorOffset = 0;
    int firstOffset = 0;
    int widthOffset = 0;
    double acceleration = 1.0;
};
