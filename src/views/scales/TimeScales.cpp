/*
 * Draws time labels and the selection band, and turns pointer input on them into changes of the
 * visible frame range. The base class maps a pixel to seconds and divides by the seconds per frame
 * to get a frame; hover and drags build on this. It writes to the frequency views' input model,
 * while the time ruler's scale overrides the drag steps to write to the ruler's model. Ranges come
 * back as listener notices, which set minValue and maxValue and ask for a repaint. The waiting
 * state offers a press to the target view first and otherwise lets it pan.
 */
#include "scales/TimeScales.h"

#include "analysis/FreqViewModelInput.h"
#include "display/FrameNumberFormatter.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/TimeRulerEventManager.h"
#include "engine/TimeRulerModel.h"
#include "engine/ViewRange.h"
#include "engine/WaveViewModel.h"
#include "frequency/FrequencyViewBase.h"
#include "input/CursorManager.h"
#include "input/GuiControllerQt.h"
#include "settings/ColorTable.h"
#include "settings/StatusbarInfo.h"
#include "settings/VarnikGraphOptions.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
FrameNumberFormatter* formatterOf(FileSession* session)
{
    return session ? session->getFrameFormatter() : nullptr;
}

LinLogConverter* timeScalesAxisOf(FileSession* session, int index)
{
    return session ? &session->getFrequencyScale(index) : nullptr;
}

AppEngine* engine()
{
    return AppEngine::instance();
}

void updateViews()
{
    if (AppEngine* e = engine())
        e->updateViews();
}
} // namespace

TimeScaleBase::TimeScaleBase(FileSession* session, LinLogConverter* frequencyAxis, RangedViewBase* target,
                             MultiOpenGLWindow* parent, int id)
    : ScaleWindow(session, frequencyAxis, formatterOf(session), timeWaitStateIndex, parent, id), target(target)
{
    painter.kind = AxisPainter::TimeMinutes;
    topDown = true;
    tickSide = true;
    // The state has to be added before setState can select it; the controller owns it from here
    // on.
    controller->addState(timeWaitStateIndex,
                         new ScaleWindowStates::FreqViewTimeScaleWaitState(controller.get(), this));
    controller->setState(timeWaitStateIndex);
    customUIChanged();
}

TimeScaleBase::~TimeScaleBase() = default;

double TimeScaleBase::inputSecondsPerFrame() const
{
    // Callers test the result with !(spf > 0.0), which also rejects NaN. Passing that test proves
    // that a session exists, so they go on to use it without a check of their own.
    return session ? session->getFreqViewModelInput()->secondsPerFrame : 0.0;
}

double TimeScaleBase::valueAt(int pixel)
{
    // The range or the axis may have changed since the mapping was last used, so it is brought up
    // to date before each conversion.
    updateMapping();
    return mapping.toSource(double(pixel));
}

void TimeScaleBase::copyFromModel()
{
    if (!session)
        return;
    const WaveViewModel* model = session->getWaveViewModel();
    selection = model->getSelection();
    secondsPerFrame = model->getSecondsPerFrame();
}

void TimeScaleBase::setCursorPosition(const QPoint&)
{
    // The point is ignored, because trackValueAt has already turned it into hoverSeconds. A time
    // of 1.5 s at 0.01 s per frame sets cursor frame 150.
    const double spf = inputSecondsPerFrame();
    if (!(spf > 0.0) || hoverSeconds < 0.0)
        return;
    session->getFreqViewModelInput()->setCursorFrame(int(std::lrint(hoverSeconds / spf)));
    if (Options::VarnikGraphOptions* options = session->getOptions())
        if (options->enableHoverCursor)
            updateViews();
}

void TimeScaleBase::clearCursor()
{
    if (AppEngine* e = engine())
        e->clearHoverCursor();
}

void TimeScaleBase::fillStatusbarInfo(StatusbarInfo& info)
{
    info.time = hoverSeconds;
    // A negative time means that none is tracked; it is still passed on in info.time but gets no
    // text.
    if (hoverSeconds >= 0.0)
        if (FrameNumberFormatter* formatter = formatterOf(session))
            info.timeText = formatter->readout(2, hoverSeconds);
}

void TimeScaleBase::trackValueAt(const QPoint& point)
{
    if (!(inputSecondsPerFrame() > 0.0))
    {
        hoverSeconds = -1.0;
        return;
    }
    hoverSeconds = valueAt(horizontal ? point.x() : point.y());
}

void TimeScaleBase::beginDrag(double)
{
    // showFrames computes the labels with the copied seconds per frame, so the copy has to be
    // current before the first dragTo.
    copyFromModel();
}

double TimeScaleBase::getDragAnchorValue()
{
    const double spf = inputSecondsPerFrame();
    if (!(spf > 0.0))
        return 0.0;
    const QPoint press = controller->anchor();
    // The anchor is a whole frame number, not a time: a press at 2.004 s with 0.01 s per frame
    // gives 200.
    return double(std::lrint(valueAt(horizontal ? press.x() : press.y()) / spf));
}

void TimeScaleBase::showFrames(const FrameRange& frames)
{
    minValue = frames.start * secondsPerFrame;
    maxValue = frames.end * secondsPerFrame;
    update();
    updateViews();
}

void TimeScaleBase::dragTo(Qt::KeyboardModifiers, int position, double anchorValue)
{
    const double spf = inputSecondsPerFrame();
    if (!(spf > 0.0))
        return;
    FreqViewModelInput* input = session->getFreqViewModelInput();
    // The shift brings the anchor frame back under the pointer. With anchor 200 and frame 180 now
    // under the pointer it is 20, so a range of 100 to 500 becomes 120 to 520. showFrames then
    // moves the scale's own range as well, so another move at the same pixel finds frame 200 and
    // shifts by 0.
    const int shift = int(std::lrint(anchorValue - double(std::lrint(valueAt(position) / spf)) + 1e-11));
    const int perColumn = input->framesPerColumn;
    // The input counts in columns: with 4 frames per column, columns 25 to 125 are frames 100 to
    // 500.
    FrameRange frames(perColumn * input->requestedColumns.start, perColumn * input->requestedColumns.end);
    frames.offset(shift);
    input->setVisibleFrameRange(frames);
    // The start is computed again from the input, after the input has been given the new range.
    if (AppEngine* e = engine())
        e->setCursorFromState(perColumn * input->requestedColumns.start, false);
    // A FreqViewTimeScale ignores range notices while it is dragged, so the drag has to set the
    // labels itself.
    showFrames(frames);
}

namespace
{
// Pixels per tick of an auto-scroll: slow near the axis, 15 up to 99 pixels
// away, the distance itself beyond.
int scrollPixels(int distance)
{
    // The sign is dropped here and put back by the callers. Distances of 10, 50, 99 and 100 give
    // 10, 15, 15 and 100 pixels.
    const int d = std::abs(distance);
    return d >= 16 && d <= 99 ? 15 : d;
}
} // namespace

void TimeScaleBase::autoScroll(int distance)
{
    const double spf = inputSecondsPerFrame();
    if (!(spf > 0.0))
        return;
    updateMapping();
    const int sign = distance < 0 ? -1 : 1;
    // inverseScale is used as seconds per pixel. A distance of 50 gives 15 pixels; at 0.02 s per
    // pixel and 0.01 s per frame that is 30 frames, and half of them, 15, are scrolled in this
    // tick.
    const int frames = int(std::lrint(sign * scrollPixels(distance) * mapping.inverseScale / spf));
    FreqViewModelInput* input = session->getFreqViewModelInput();
    const int perColumn = input->framesPerColumn;
    FrameRange visible(perColumn * input->requestedColumns.start, perColumn * input->requestedColumns.end);
    // Ends forward scrolling once the range reaches the end of the file. Backward steps are
    // negative and pass; a step of 1 passes too, but halves to 0 and moves nothing.
    if (frames >= 2 && visible.end >= input->fileLength)
        return;
    visible.offset(frames / 2);
    input->setVisibleFrameRange(visible);
    if (AppEngine* e = engine())
        e->setCursorFromState(visible.start, false);
    showFrames(visible);
}

bool TimeScaleBase::wheelZoomsTimeRuler(Qt::KeyboardModifiers modifiers) const
{
    // Other modifiers held at the same time make no difference. On macOS Qt reports the Command
    // key as this modifier.
    return modifiers & Qt::ControlModifier;
}

void TimeScaleBase::wheelZoom(Qt::KeyboardModifiers modifiers, int delta, int position)
{
    if (!(inputSecondsPerFrame() > 0.0))
        return;
    // The engine gets the position counted from the axis start, while valueAt needs the window
    // pixel: with axisStart 40, pixel 100 on a horizontal scale is passed as 60 but converted as
    // 100.
    if (AppEngine* e = engine())
        e->zoomTimeByWheel(delta, horizontal ? position - axisStart : position, wheelZoomsTimeRuler(modifiers),
                           valueAt(position));
}

void TimeScaleBase::paintScale(QPainter* qp)
{
    // The session picks the label form from the file's current duration.
    painter.timeFormatter = formatterOf(session);
    ScaleWindow::paintScale(qp);
}

// Fills the strip and marks the selection on it, using the mapping as the caller left it. Once a
// selection is drawn, the result is false when the hover pixel falls on one of its two edges, and
// true otherwise.
bool TimeScaleBase::paintBackground(QPainter* qp)
{
    copyFromModel();
    qp->fillRect(clientRect, ColorTable::getQColor(ColorTable::ScaleBackground));
    // With no known frame length or an empty selection only the plain background is drawn.
    if (!(secondsPerFrame > 0.0) || selection.start >= selection.end)
        return true;
    const int s = int(std::lrint(mapping.toTarget(selection.start * secondsPerFrame)));
    const int e = int(std::lrint(mapping.toTarget(selection.end * secondsPerFrame)));
    const QPen previous = qp->pen();
    const QColor band = ColorTable::getQColor(ColorTable::SelectedScaleBackground);
    if (horizontal)
    {
        // The start is held at the axis, so that the band does not run into the area before it: a
        // selection from pixel 30 with axisStart 40 is drawn from 40.5. The half pixel puts the
        // edge lines on pixel centres.
        const double a = std::max(axisStart, s) + 0.5;
        const double b = e + 0.5;
        const double h = clientRect.height();
        if (b > a)
            qp->fillRect(QRectF(a, 0.0, b - a, h), band);
        qp->setPen(selectionPen);
        qp->drawLine(QPointF(a, 0.0), QPointF(a, h));
        qp->drawLine(QPointF(b, 0.0), QPointF(b, h));
    }
    else
    {
        // Time runs downwards on a vertical scale, so here the end of the selection is what has to
        // be held at the end of the axis.
        const int b = std::min(verticalAxisEnd(), e);
        if (s < b)
            qp->fillRect(QRect(0, s, clientRect.width(), b - s), band);
        qp->setPen(selectionPen);
        qp->drawLine(0, s, clientRect.right(), s);
        qp->drawLine(0, b, clientRect.right(), b);
    }
    qp->setPen(previous);
    return cursorPixel != e && cursorPixel != s;
}

void TimeScaleBase::hoverMoved(int pixel, int)
{
    // Incoming pixels count from the axis start but painting works in window pixels, so a
    // horizontal scale adds the offset. A negative pixel means no hover position and must stay
    // negative.
    cursorPixel = horizontal && pixel >= 0 ? pixel + axisStart : pixel;
    update();
}

namespace ScaleWindowStates
{
FreqViewTimeScaleWaitState::FreqViewTimeScaleWaitState(GuiControllerQt* controller, TimeScaleBase* scale)
    : SWWaitState(controller, scale), scale(scale)
{
}

QPoint FreqViewTimeScaleWaitState::targetPoint(const QPoint& point) const
{
    // With axisStart 40, a point at x 100 on a horizontal scale with axis-relative points reaches
    // the target as x 60; vertical scales pass points on unchanged.
    QPoint p = point;
    if (scale->isHorizontal() && scale->usesAxisRelativePoints())
        p.rx() -= scale->axisStart;
    return p;
}

bool FreqViewTimeScaleWaitState::leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    if (RangedViewBase* target = scale->getTarget())
    {
        const QPoint p = targetPoint(point);
        int mode = -1;
        // A near edge wins over the modifiers, so a press there with Control held still gets mode
        // 2. If the mode stays at -1 no selection drag starts, and the press goes on to the
        // ordinary pan.
        if (target->isNearSelectionEdge(p))
            mode = 2;
        else if (modifiers & Qt::ControlModifier)
            mode = 0;
        else if (modifiers & Qt::AltModifier)
            mode = 1;
        if (mode >= 0)
        {
            target->startSelectionDrag(p, mode);
            return true;
        }
    }
    return SWWaitState::leftButtonDown(modifiers, point);
}

bool FreqViewTimeScaleWaitState::mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    if (RangedViewBase* target = scale->getTarget())
        if (target->isNearSelectionEdge(targetPoint(point)))
        {
            CursorManager::setCursor(CursorManager::SplitHorizontal);
            if (AppEngine* e = engine())
                e->setMouseFrame(-1);
            // A press here would start a selection drag, so the hover cursor is withdrawn, and the
            // base class, which could set it again, is not called.
            scale->clearCursor();
            return true;
        }
    return SWWaitState::mouseMove(modifiers, point);
}
} // namespace ScaleWindowStates

namespace
{
// The frequency axis a frequency view maps through; the spectrogram's for
// any other target.
int frequencyAxisIndexOf(RangedViewBase* target)
{
    // A null target or another kind of view makes the cast yield null, which selects axis 0.
    const auto* view = dynamic_cast<const FrequencyViewBase*>(target);
    return view && view->frequencyAxisIndex() == 1 ? 1 : 0;
}
} // namespace

FreqViewTimeScale::FreqViewTimeScale(FileSession* session, RangedViewBase* target, MultiOpenGLWindow* parent, int id)
    : TimeScaleBase(session, timeScalesAxisOf(session, frequencyAxisIndexOf(target)), target, parent, id)
{
    if (session)
        session->getTimeRulerEventManager()->addFreqViewRangeListener(this);
}

FreqViewTimeScale::~FreqViewTimeScale()
{
    // Pairs with the registration in the constructor; without it the manager would go on notifying
    // a destroyed scale.
    if (session)
        session->getTimeRulerEventManager()->removeFreqViewRangeListener(this);
}

// The drag can compute labels only once the seconds per frame are known, so until then a notice is
// accepted even while dragging.
void FreqViewTimeScale::freqViewRangeChanged(double startSeconds, double endSeconds)
{
    // While the scale is dragged the drag sets the labels.
    if (isDragging() && secondsPerFrame > 0.0)
        return;
    minValue = startSeconds;
    maxValue = endSeconds;
    if (session)
    {
        const FreqViewModelInput* input = session->getFreqViewModelInput();
        // One pixel for each requested column, so that the labels line up with the columns of the
        // view.
        axisLength = input->requestedColumns.end - input->requestedColumns.start;
        copyFromModel();
        const int hover = input->cursorPixel;
        // The same shift as in hoverMoved.
        cursorPixel = horizontal && hover >= 0 ? hover + axisStart : hover;
    }
    update();
}

TimeRulerTimeScale::TimeRulerTimeScale(FileSession* session, RangedViewBase* target, MultiOpenGLWindow* parent,
                                       int id)
    : TimeScaleBase(session, timeScalesAxisOf(session, 0), target, parent, id)
{
    if (session)
        session->getTimeRulerEventManager()->addTimeRulerListener(this);
}

TimeRulerTimeScale::~TimeRulerTimeScale()
{
    if (session)
        session->getTimeRulerEventManager()->removeTimeRulerListener(this);
}

double TimeRulerTimeScale::rulerSecondsPerFrame() const
{
    // Drags on the ruler count in the ruler model's frames, not in those of the frequency views'
    // input that the base class reads.
    return session ? session->getTimeRulerModel()->getSecondsPerFrame() : 0.0;
}

void TimeRulerTimeScale::timeRulerUpdated()
{
    if (!session)
        return;
    const WaveViewModel* model = session->getWaveViewModel();
    const FrameRange shown = model->shownFrames();
    const double low = shown.start * model->getSecondsPerFrame();
    const double high = shown.end * model->getSecondsPerFrame();
    // The ruler is refreshed with every frame while its slider moves (a
    // playback); the scale is painted again only when what it shows changed:
    // its range, its length or the selection band.
    const FrameRange selected = model->getSelection();
    const int length = model->getPixelCount();
    // Comparing doubles exactly works here, since the same frames and frame length give the same
    // products again. The painted fields start at -1, so the first refresh with a real length gets
    // through.
    if (low == minValue && high == maxValue && length == paintedLength && selected.start == paintedSelection.start
        && selected.end == paintedSelection.end && model->getSecondsPerFrame() == paintedSecondsPerFrame)
        return;
    minValue = low;
    maxValue = high;
    paintedLength = length;
    paintedSelection = selected;
    paintedSecondsPerFrame = model->getSecondsPerFrame();
    update();
}

// The reported pixel is ignored. The frame is mapped through this scale's own range instead, so a
// hover in a view that shows another range still lands at the right time.
void TimeRulerTimeScale::hoverMoved(int, int frame)
{
    if (frame >= 0 && session)
    {
        updateMapping();
        cursorPixel = int(std::lrint(mapping.toTarget(frame * session->getWaveViewModel()->getSecondsPerFrame())));
    }
    else
        cursorPixel = -1;
    update();
}

double TimeRulerTimeScale::getDragAnchorValue()
{
    const double spf = rulerSecondsPerFrame();
    if (!(spf > 0.0))
        return 0.0;
    const QPoint press = controller->anchor();
    return double(std::lrint(valueAt(horizontal ? press.x() : press.y()) / spf));
}

void TimeRulerTimeScale::dragTo(Qt::KeyboardModifiers, int position, double anchorValue)
{
    const double spf = rulerSecondsPerFrame();
    if (!(spf > 0.0))
        return;
    TimeRulerModel* model = session->getTimeRulerModel();
    // The same arithmetic as in the base class, but minValue and maxValue are left alone; they
    // follow when timeRulerUpdated reads the model.
    const int shift = int(std::lrint(anchorValue - double(std::lrint(valueAt(position) / spf)) + 1e-11));
    FrameRange frames = model->getVisibleRange();
    frames.offset(shift);
    model->setVisibleRange(frames);
    updateViews();
}

void TimeRulerTimeScale::autoScroll(int distance)
{
    const double spf = rulerSecondsPerFrame();
    if (!(spf > 0.0))
        return;
    updateMapping();
    const int sign = distance < 0 ? -1 : 1;
    const int frames = int(std::lrint(sign * scrollPixels(distance) * mapping.inverseScale / spf));
    TimeRulerModel* model = session->getTimeRulerModel();
    FrameRange visible = model->getVisibleRange();
    // The base class's end-of-file test turned round: forward steps of 2 or more frames need file
    // left beyond the range, others go ahead.
    if (frames < 2 || visible.end < session->getFreqViewModelInput()->fileLength)
    {
        visible.offset(frames / 2);
        model->setVisibleRange(visible);
        updateViews();
    }
}

bool TimeRulerTimeScale::wheelZoomsTimeRuler(Qt::KeyboardModifiers modifiers) const
{
    // The opposite of the base class: the plain wheel zooms the ruler, and with Control held it
    // zooms the frequency views.
    return !(modifiers & Qt::ControlModifier);
}

void TimeRulerTimeScale::paintScale(QPainter* qp)
{
    // Lines the axis up with the ruler's columns.
    if (session)
        axisLength = session->getWaveViewModel()->getPixelCount();
    TimeScaleBase::paintScale(qp);
}

WaveViewTimeScale::WaveViewTimeScale(FileSession* session, RangedViewBase* target, MultiOpenGLWindow* parent, int id)
    : TimeScaleBase(session, timeScalesAxisOf(session, 0), target, parent, id)
{
    if (session)
        session->getTimeRulerEventManager()->addWaveViewRangeListener(this);
    // Fetches the current range once, so that the scale has labels before the first notice
    // arrives.
    waveViewUpdate();
}

WaveViewTimeScale::~WaveViewTimeScale()
{
    if (session)
        session->getTimeRulerEventManager()->removeWaveViewRangeListener(this);
}

void WaveViewTimeScale::waveViewUpdate()
{
    if (!session)
        return;
    // The range comes from the output model and the frame length from the wave view model: frames
    // 200 to 600 at 0.01 s per frame give labels from 2 to 6 s.
    const FrameRange shown = session->getWaveViewModelOutput()->shownFrames();
    const double spf = session->getWaveViewModel()->getSecondsPerFrame();
    minValue = shown.start * spf;
    maxValue = shown.end * spf;
    update();
}

// The notice already carries seconds, so no model is read here.
void WaveViewTimeScale::waveRangeChanged(double startSeconds, double endSeconds)
{
    minValue = startSeconds;
    maxValue = endSeconds;
    update();
}

void WaveViewTimeScale::resized(int width, int height)
{
    TimeScaleBase::resized(width, height);
    // The session gets the full width of the window, not the length of the axis.
    if (session)
        session->getUpdateLevel()->setPixelWidth(width);
}
