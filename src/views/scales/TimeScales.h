#pragma once
// The three time scales of an analysis window, each a strip of time labels
// beside the view whose range it shows: FreqViewTimeScale (the frequency
// views), TimeRulerTimeScale (the time ruler, normally the whole file) and
// WaveViewTimeScale (the waveform). Labels come from the session's frame
// formatter, whose form (seconds, minutes, hours) the session picks from the
// file's duration. A scale shows the selection as a band with two edge lines,
// reports the time under the pointer to the status bar and the hover cursor,
// pans its range when dragged, zooms on the wheel and scrolls when a drag
// leaves it; a press with Command or Option, or near a selection edge, goes
// to the target view, which runs the selection drag.
//
// Until the session knows its seconds per frame (no file yet) drags, wheel
// and hover do nothing. The target view is held weakly: once it is gone the
// scale behaves like a plain scale. GUI thread only.
#include "engine/FreqViewRangeListener.h"
#include "engine/TimeRulerListener.h"
#include "engine/WaveViewRangeListener.h"
#include "host/RangedViewBase.h"
#include "scales/ScaleWindow.h"
#include "scales/ScaleWindowStates.h"

#include "audio/FrameRange.h"

#include <QPointer>

class TimeScaleBase : public ScaleWindow
{
    Q_OBJECT

public:
    static constexpr int timeWaitStateIndex = 4;

    TimeScaleBase(FileSession* session, LinLogConverter* frequencyAxis, RangedViewBase* target,
                  MultiOpenGLWindow* parent, int id);
    ~TimeScaleBase() override;

    // ScaleWindow
    void setCursorPosition(const QPoint& point) override;
    void clearCursor() override;
    bool canDrag(Qt::KeyboardModifiers, const QPoint&) override { return true; }
    bool hoverCursorNeedsOption() const override { return true; }
    void fillStatusbarInfo(StatusbarInfo& info) override;
    void trackValueAt(const QPoint& point) override;
    void beginDrag(double anchorValue) override;
    void dragTo(Qt::KeyboardModifiers modifiers, int position, double anchorValue) override;
    void autoScroll(int distance) override;
    void wheelZoom(Qt::KeyboardModifiers modifiers, int delta, int position) override;
    double getDragAnchorValue() override;
    bool paintBackground(QPainter* painter) override;
    void paintScale(QPainter* painter) override;

    virtual void hoverMoved(int pixel, int frame);

    double getHoverSeconds() const { return hoverSeconds; }
    const FrameRange& getSelection() const { return selection; }
    RangedViewBase* getTarget() const { return target.data(); }

protected:
    // Seconds per frame of the frequency views' request; 0 or less: no file.
    double inputSecondsPerFrame() const;
    // The value of a pixel along the axis (top-down on a vertical scale).
    double valueAt(int pixel);
    void copyFromModel();
    // Whether the wheel zooms the time ruler rather than the frequency views.
    virtual bool wheelZoomsTimeRuler(Qt::KeyboardModifiers modifiers) const;
    void showFrames(const FrameRange& frames);

    FrameRange selection{0, 0};
    double secondsPerFrame = 0.0;
    double hoverSeconds = -1.0;
    QPointer<RangedViewBase> target;
};

namespace ScaleWindowStates
{
// Waiting on a time scale: presses with Command or Option, or near a
// selection edge of the target view, start the target's selection drag.
class FreqViewTimeScaleWaitState : public SWWaitState
{
public:
    FreqViewTimeScaleWaitState(GuiControllerQt* controller, TimeScaleBase* scale);
    bool leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;

private:
    QPoint targetPoint(const QPoint& point) const;
    TimeScaleBase* scale;
};
} // namespace ScaleWindowStates

class FreqViewTimeScale : public TimeScaleBase, public FreqViewRangeListener
{
    Q_OBJECT

public:
    FreqViewTimeScale(FileSession* session, RangedViewBase* target, MultiOpenGLWindow* parent, int id);
    ~FreqViewTimeScale() override;
    bool usesAxisRelativePoints() const override { return true; }
    void freqViewRangeChanged(double startSeconds, double endSeconds);

    // FreqViewRangeListener
    void rangeUpdated(const FrameRange&, double startSeconds, double endSeconds) override
    {
        freqViewRangeChanged(startSeconds, endSeconds);
    }
    void cursorSet() override {}
    void cursorMoved(int, int) override {}
    void ltasReady() override {}
};

class TimeRulerTimeScale : public TimeScaleBase, public TimeRulerListener
{
    Q_OBJECT

public:
    TimeRulerTimeScale(FileSession* session, RangedViewBase* target, MultiOpenGLWindow* parent, int id);
    ~TimeRulerTimeScale() override;
    void timeRulerUpdated();
    void hoverMoved(int pixel, int frame) override;
    void dragTo(Qt::KeyboardModifiers modifiers, int position, double anchorValue) override;
    void autoScroll(int distance) override;
    double getDragAnchorValue() override;
    void paintScale(QPainter* painter) override;

    // TimeRulerListener
    void rangeChanged() override { timeRulerUpdated(); }
    void refresh() override { timeRulerUpdated(); }
    void cursorMoved(int pixel, int frame) override { hoverMoved(pixel, frame); }

protected:
    bool wheelZoomsTimeRuler(Qt::KeyboardModifiers modifiers) const override;

private:
    double rulerSecondsPerFrame() const;

    // What the last refresh found, to leave an unchanged scale alone.
    int paintedLength = -1;
    FrameRange paintedSelection{-1, -1};
    double paintedSecondsPerFrame = -1.0;
};

class WaveViewTimeScale : public TimeScaleBase, public WaveViewRangeListener
{
    Q_OBJECT

public:
    WaveViewTimeScale(FileSession* session, RangedViewBase* target, MultiOpenGLWindow* parent, int id);
    ~WaveViewTimeScale() override;
    void waveViewUpdate();
    void waveRangeChanged(double startSeconds, double endSeconds);
    void resized(int width, int height) override;
    // The waveform scale shows no hover line of its own.
    void hoverMoved(int, int) override {}

    // WaveViewRangeListener
    void rangeChanged(double startSeconds, double endSeconds) override { waveRangeChanged(startSeconds, endSeconds); }
    void refresh() override { waveViewUpdate(); }
    void cursorTimeChanged(double) override {}
};
