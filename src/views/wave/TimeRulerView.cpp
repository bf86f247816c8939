/*
 * Shows a waveform with a range slider over it and turns mouse input into changes of the shown
 * range, the cursor or the selection. A press in the wait state picks the next state by what was
 * hit; that state handles the drag, and a release goes back to waiting. The slider states write to
 * the model's marker and notify the event manager, while the layout pass turns the model's
 * requested frames back into the slider rectangle. Hit tests, pointer shapes and the next drag all
 * read that rectangle, so they are as fresh as the last layout.
 */
#include "wave/TimeRulerView.h"

#include "analysis/AnalyzerDisplayMode.h"
#include "analysis/FreqViewModelInput.h"
#include "analysis/LinLogConverter.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/TimeRulerEventManager.h"
#include "engine/TimeRulerModel.h"
#include "engine/ViewRange.h"
#include "engine/WaveViewModel.h"
#include "input/CursorManager.h"
#include "input/GuiControllerQt.h"
#include "scales/TimeScaleSizes.h"
#include "settings/ColorTable.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/SearchHistoryData.h"
#include "settings/WindowLayout.h"
#include "audio/FileMarker.h"
#include "audio/FileMarkerData.h"
#include "sliders/SliderData.h"
#include "sliders/SliderDrawing.h"
#include "wave/WaveViewGLPainter.h"
#include "widgets/FilterDrawContextGL.h"

#include <QOpenGLContext>
#include <QPainter>
#include <QPen>
#include <QOpenGLFunctions_3_3_Core>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Inverse of the mapping's frame-to-pixel direction, rounded to a whole frame. The result is
// clamped to 0..INT_MAX while still a double, so the conversion to int cannot overflow.
int frameOfPixel(const RangeMapping& m, double pixel)
{
    const double frame = (pixel - m.targetCentre) * m.inverseScale + m.sourceCentre;
    // lrint rounds exact halves to the even neighbour by default; the tiny addend sends them
    // upwards at small frame numbers, so 2.5 gives 3 and not 2.
    return int(std::clamp(double(std::lrint(frame + 1e-11)), 0.0, 2147483647.0));
}
} // namespace

namespace TimeRulerViewStates
{
TimeRulerState::TimeRulerState(GuiControllerQt* controller, TimeRulerView* ruler)
    : GuiState(controller), ruler(ruler)
{
}

RangedViewBase* TimeRulerState::rangedView() const
{
    return ruler;
}

void TRWaitState::enter()
{
    // The state just left may have reset the cursor to None, so the shape is worked out again from
    // the last known point.
    ruler->updatePointerShape(controller->lastPoint());
}

bool EnterDragSelect::leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    // The switch comes first, so that the release is handled by the wait state. Comparing with
    // this prevents endless recursion if the current state did not change.
    controller->setState(TimeRulerView::waitState);
    if (GuiState* now = controller->current(); now && now != this)
        return now->leftButtonUp(modifiers, point);
    return true;
}

void TimeRulerState::leave(int)
{
    CursorManager::setCursor(CursorManager::None);
}

bool TimeRulerState::leftButtonUp(Qt::KeyboardModifiers, const QPoint& point)
{
    controller->setState(TimeRulerView::waitState);
    ruler->updatePointerShape(point);
    return true;
}

// Does not call the base version, so the pointer shape is left for the next state to set.
void TRWaitState::leave(int)
{
    ruler->readout(0, true, 0, false);
    ruler->pointerLeft();
}

// Decides what a press starts, in this order: Alt extends the selection, then the slider's parts,
// then a nearby selection edge, then a plain press. The slider therefore wins where it lies over a
// selection edge.
bool TRWaitState::leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    ruler->setGrabbedMarker(false);
    if (modifiers & Qt::AltModifier)
    {
        AppEngine* e = WaveViewBase::engine();
        FileSession* active = e ? e->getActiveFileSession() : nullptr;
        if (e && active)
        {
            const int cursor = active->getTimeRulerModel()->getCursor();
            const int frame = ruler->frameAt(point.x());
            // Sorted, because the click may lie on either side of the cursor: cursor 500 and a
            // click at 200 select 200 to 500.
            e->selectTimeRange(FrameRange{std::min(cursor, frame), std::max(cursor, frame)}, 0, 0, true);
        }
        controller->setState(TimeRulerView::modifyDragSelectState);
        return true;
    }
    const Options::VarnikGraphOptions* o = ruler->options();
    // With the selection locked a plain press moves the cursor; holding Ctrl still allows a drag
    // selection.
    const bool plainClick = o && o->lockSelection2 && !(modifiers & Qt::ControlModifier);
    const int plainState = plainClick ? TimeRulerView::moveCursorState : TimeRulerView::enterDragSelectState;
    switch (ruler->hitSlider(point))
    {
    case TimeRulerView::MiddleBand:
        ruler->setGrabbedMarker(true);
        controller->setState(TimeRulerView::moveState);
        return true;
    case TimeRulerView::LeftEdge:
    case TimeRulerView::RightEdge:
    {
        const bool left = ruler->hitSlider(point) == TimeRulerView::LeftEdge;
        // Without a time range there is nothing to resize, so a press on an edge acts as a plain
        // press.
        if (ruler->timeDisplay())
        {
            ruler->setGrabbedMarker(true);
            controller->setState(left ? TimeRulerView::resizeLeftState : TimeRulerView::resizeRightState);
        }
        else
            controller->setState(plainState);
        return true;
    }
    default:
        break;
    }
    controller->setState(ruler->isNearSelectionEdge(point) ? int(TimeRulerView::modifyDragSelectState) : plainState);
    return true;
}

// Also the end of a simple click: EnterDragSelect passes its release on to here.
bool TRWaitState::leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    ruler->moveCursorToPixel(modifiers, point.x(), true);
    ruler->updatePointerShape(point);
    return true;
}

bool TRWaitState::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    if (AppEngine* e = WaveViewBase::engine())
        e->setMouseFrame(-1);
    ruler->updatePointerShape(point);
    const Options::VarnikGraphOptions* o = ruler->options();
    if (o && o->enableHoverCursor)
    {
        ruler->readout(point.x(), true, 0, true);
        ruler->setHoverPixel(point.x());
    }
    return true;
}

bool TRWaitState::mouseWheel(Qt::KeyboardModifiers modifiers, int delta, const QPoint& point)
{
    if (modifiers & Qt::ControlModifier)
        return ruler->wheelZoom(modifiers, delta, point.x(), true);
    if (AppEngine* e = WaveViewBase::engine())
        e->scrollTimeByWheel(delta);
    return true;
}

bool TRWaitState::mouseLeave()
{
    ruler->setHoverPixel(-1);
    ruler->readout(0, false, 0, false);
    ruler->update();
    return true;
}

// Ends a slider drag. The hold is released before the ruler is refitted, since the flag is what
// keeps it from refitting, and the views are updated last so that they see the settled ranges.
void TRSliderState::leave(int newStateIndex)
{
    TimeRulerModel* tm = ruler->getTimeRulerModel();
    if (!tm)
        return;
    tm->setHold(false);
    AppEngine* e = WaveViewBase::engine();
    if (!e || e->stateAllowsCursorJump())
        tm->synchronizeFrequencyView();
    else
    {
        const FrameRange shown = tm->getFreqViewMarker().getRange();
        // The range's end is exclusive, so end - 1 is the last frame shown. With 100 to 200 shown,
        // a cursor at 199 synchronizes, while one at 200 has run ahead and keeps the views frozen.
        if (shown.end - 1 < tm->getCursor())
            tm->freezeFrequencyView();
        else
            tm->synchronizeFrequencyView();
    }
    TimeRulerState::leave(newStateIndex);
    tm->fitVisibleRange();
    if (e)
        e->updateViews();
}

void TRMoveState::enter()
{
    CursorManager::setCursor(CursorManager::ClosedHand);
    // Distance from the slider's left edge to the grabbed point, taken off again on each move so
    // that the slider does not jump. Grabbed at 130 with the edge at 100, it is 30; a pointer at
    // 150 then puts the edge at 120.
    grabOffset = controller->anchor().x() - ruler->sliderLeft();
    if (TimeRulerModel* tm = ruler->getTimeRulerModel())
    {
        tm->freezeFrequencyView();
        tm->setHold(true);
    }
}

bool TRMoveState::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    TimeRulerModel* tm = ruler->getTimeRulerModel();
    if (!tm)
        return true;
    ViewRange& range = tm->getRange();
    const int start = frameOfPixel(range.getMapping(), double(point.x() - grabOffset));
    TimeRulerMarker& marker = tm->getFreqViewMarker();
    const FrameRange now = marker.getRange();
    const int count = now.end - now.start;
    // The frame count is kept and only the position changes. The sum is made in 64 bits and
    // capped, as a start near INT_MAX would overflow an int.
    marker.setRange(FrameRange{start, int(std::min<int64_t>(int64_t(start) + count, 2147483647))}, false);
    range.invalidate(ViewRange::LevelColumns);
    AppEngine* e = WaveViewBase::engine();
    if (e)
    {
        const FreqViewModelInput* input = ruler->getInput();
        // The cursor follows the first requested column, converted to frames: column 40 at 256
        // frames each is frame 10240. Without an input it takes the marker's start.
        e->setCursorFromState(input ? int(std::min<int64_t>(int64_t(input->requestedColumns.start) * input->framesPerColumn,
                                                             2147483647))
                                    : start,
                              false);
    }
    if (TimeRulerEventManager* m = ruler->getEventManager())
        m->updateTimeRuler(false);
    if (e)
        e->updateViews();
    return true;
}

ResizeEdgeState::ResizeEdgeState(GuiControllerQt* controller, TimeRulerView* ruler, bool leftEdge)
    : TRSliderState(controller, ruler), leftEdge(leftEdge)
{
}

void ResizeEdgeState::enter()
{
    CursorManager::setCursor(CursorManager::SizeHorizontal);
    TimeRulerModel* tm = ruler->getTimeRulerModel();
    if (!tm)
        return;
    const FrameRange now = tm->getFreqViewMarker().getRange();
    // The edge opposite the dragged one. It stays fixed for the whole drag, even after the two
    // have crossed.
    remembered = leftEdge ? now.end : now.start;
    tm->setHold(true);
}

bool ResizeEdgeState::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    TimeRulerModel* tm = ruler->getTimeRulerModel();
    if (!tm)
        return true;
    const RangeMapping& m = tm->getRange().getMapping();
    int f = int(std::clamp(double(std::lrint((point.x() - m.targetCentre) * m.inverseScale + m.sourceCentre)), 0.0,
                           2147483647.0));
    if (f < 1)
        f = 0;
    // An edge dragged onto the other keeps one column of frames between
    // them: the frequency views never get an empty range. Crossing swaps.
    const FreqViewModelInput* input = ruler->getInput();
    // At least 1, so that the minimum distance below holds without an input or with a column size
    // of 0.
    const int column = std::max(1, input ? int(input->framesPerColumn) : 1);
    if (std::abs(int64_t(f) - remembered) < column)
    {
        // Picks the side to keep the distance on. With the fixed edge at 1000 and columns of 256,
        // a left edge at 900 goes to 744 and one at 1100 to 1256. If there is no room below, it
        // goes above: fixed at 100, 90 becomes 356. On an exact tie the left edge goes below and
        // the right edge above.
        const bool below = leftEdge ? f <= remembered : f < remembered;
        f = below && remembered - column >= 0 ? remembered - column : remembered + column;
    }
    tm->getFreqViewMarker().setRange(FrameRange{std::min(f, remembered), std::max(f, remembered)}, true);
    tm->fitVisibleRange();
    if (TimeRulerEventManager* manager = ruler->getEventManager())
        manager->updateTimeRuler(false);
    if (AppEngine* e = WaveViewBase::engine())
        e->updateViews();
    return true;
}
} // namespace TimeRulerViewStates

// Accepts a null session; the model and event manager are then null too, which is why the methods
// test them before use.
TimeRulerView::TimeRulerView(FileSession* session, MultiOpenGLWindow* parent, int id)
    : WaveViewBase(session, session ? session->getWaveViewModel() : nullptr,
                   session ? &session->getTimeRulerModel()->getRange() : nullptr,
                   session ? session->getWaveViewModel() : nullptr, ColorTable::TimeRulerRMS,
                   ColorTable::TimeRulerMinMax, ColorTable::TimeRulerBackground, parent, id),
      timeRulerModel(session ? session->getTimeRulerModel() : nullptr),
      eventManager(session ? session->getTimeRulerEventManager() : nullptr)
{
    initTimeScaleSizes();
    painter->setDrawsRangeSlider(true);
    GuiControllerQt* c = controller.get();
    using namespace TimeRulerViewStates;
    c->addState(waitState, new TRWaitState(c, this));
    c->addState(moveState, new TRMoveState(c, this));
    c->addState(resizeLeftState, new ResizeEdgeState(c, this, true));
    c->addState(resizeRightState, new ResizeEdgeState(c, this, false));
    c->addState(enterDragSelectState, new TimeRulerViewStates::EnterDragSelect(dragSelectState, c, this));
    c->addState(dragSelectState, new TimeRulerViewStates::DragSelect(false, false, true, c, this));
    c->addState(modifyDragSelectState, new TimeRulerViewStates::DragSelect(false, true, true, c, this));
    c->addState(moveCursorState, new TimeRulerViewStates::MoveCursor(c, this));
    // Chosen once the states are registered. The slider has not been laid out yet, but
    // rangeStartPixel is still -1, so hit tests answer NoHit.
    c->setState(waitState);
    installEventFilter(c);
    showsLevelText = false;
    showsColumnReadout = false;
    customUIChanged();
    if (eventManager)
        eventManager->addTimeRulerListener(this);
    if (AppEngine* e = engine())
        e->addFileMarkerListener(this);
}

// Takes the view off both listener lists, so that neither keeps a pointer to a destroyed view.
TimeRulerView::~TimeRulerView()
{
    if (eventManager)
        eventManager->removeTimeRulerListener(this);
    if (AppEngine* e = engine())
        e->removeFileMarkerListener(this);
}

// Without an input or a display mode the answer is true, so the slider behaves as a time range by
// default.
bool TimeRulerView::timeDisplay() const
{
    const FreqViewModelInput* input = getInput();
    return !input || !input->displayMode || !input->displayMode->isSpectrumOnly();
}

void TimeRulerView::updateGeometry()
{
    WaveViewBase::updateGeometry();
    // The range takes off both time-axis margins itself.
    if (timeRulerModel)
        timeRulerModel->getRange().setDisplayWidth(pixelWidth, true, true);
}

// Lays out the slider from the requested frames, the cursor pixel and the follow state. It keeps
// the width, offset and frame range of this pass, as the next one compares against them.
void TimeRulerView::updateCursorAndSelection()
{
    WaveViewBase::updateCursorAndSelection();
    const int c = cursorPixel;
    const FrameRange visible = rulerModel ? rulerModel->getRequestedFrames() : FrameRange{};
    const int s = visible.start, e = visible.end;
    // The mapping the columns are drawn with (the update manager hands the
    // same one to the time ruler's range).
    const RangeMapping& mapping = columns->getMapping();
    const bool timeShown = timeDisplay();
    const int smallest = TimeScaleSizes::smallestSliderWidth();
    const int half = TimeScaleSizes::narrowSliderHalfWidth();
    if (s >= e && timeShown)
    {
        // An empty range has no slider; the negative start makes hitSlider answer NoHit
        // everywhere.
        rangeStartPixel = rangeEndPixel = -1;
        sliderRect[0] = sliderRect[2] = -1;
        return;
    }
    int width, left, right;
    if (timeShown)
    {
        left = int(std::lrint(std::floor(mapping.toTarget(double(s)))));
        // Computed from the length and not from two rounded edges, so scrolling alone does not
        // change it by a pixel. The comparison with sliderWidth below relies on that.
        width = int(std::lrint(mapping.scale * (double(e) - double(s))));
        const FreqViewModelInput* input = getInput();
        const int mode = input ? input->followState : 0;
        if (width < smallest)
        {
            // A range too narrow to grab gets a slider of fixed size, around the range's middle in
            // follow state 0 and around the cursor otherwise.
            const int centre = mode == 0 ? int(std::lrint(std::floor(mapping.toTarget(s + (e - s) / 2.0)))) : c;
            left = centre - half;
            right = centre + half;
        }
        else
        {
            // An offset measured for another length or zoom no longer fits, so it is dropped and
            // the slider sits at its range for this pass.
            if ((lastVisibleFrames.end - lastVisibleFrames.start) != (e - s) || sliderWidth != width)
                sliderOffset = 0;
            else if (mode == 1)
            {
                // Keeps the cursor at the same place within the slider. If the first pass finds
                // the cursor at 130 and the left edge at 100, the offset is 30; with the cursor at
                // 135 the edge is then drawn at 105.
                if (sliderOffset >= 1)
                    left = c - sliderOffset;
                sliderOffset = c - left;
            }
            else
            {
                sliderOffset = 0;
                // The slider's right edge stays on the cursor: at 300 with a width of 80 it spans
                // 220 to 300.
                if (mode == 2)
                    left = c - width;
            }
            right = left + width;
        }
    }
    else
    {
        left = c - half;
        right = c + half;
        width = smallest;
    }
    sliderWidth = width;
    lastVisibleFrames = visible;
    // Only the highlighted span is clipped to the view. The rectangle below keeps the true edges,
    // which dragging and hit tests need.
    rangeStartPixel = std::max(left, leftMargin);
    rangeEndPixel = std::min(right, pixelWidth);
    sliderRect[0] = left;
    sliderRect[1] = 0;
    sliderRect[2] = right;
    sliderRect[3] = pixelHeight - bottomMargin - 2;
}

TimeRulerView::SliderHit TimeRulerView::hitSlider(const QPoint& point) const
{
    const int tolerance = TimeScaleSizes::selectionEdgeTolerance();
    const int left = sliderRect[0], top = sliderRect[1], right = sliderRect[2], bottom = sliderRect[3];
    if (rangeStartPixel < 0 || point.y() < top || point.y() > bottom)
        return NoHit;
    // Edges are tested before the middle, and the left before the right, so on a narrow slider
    // they may cover the middle altogether. With a tolerance of 4 an edge at 100 is hit from 97 to
    // 103, and the middle band reaches 12 pixels above and below the centre line.
    if (std::abs(point.x() - left) < tolerance)
        return LeftEdge;
    if (std::abs(point.x() - right) < tolerance)
        return RightEdge;
    if (left < point.x() && point.x() < right && std::abs(point.y() - (top + bottom) / 2) <= 3 * tolerance)
        return MiddleBand;
    return NoHit;
}

// Uses the same hit test as a press does, so the shape shown matches what a plain press would
// start.
void TimeRulerView::updatePointerShape(const QPoint& point)
{
    int type = CursorManager::None;
    switch (hitSlider(point))
    {
    case LeftEdge:
    case RightEdge: type = timeDisplay() ? CursorManager::SizeHorizontal : CursorManager::None; break;
    case MiddleBand: type = CursorManager::OpenHand; break;
    default: type = isNearSelectionEdge(point) ? CursorManager::SplitHorizontal : CursorManager::None; break;
    }
    CursorManager::setCursor(type);
}

void TimeRulerView::rangeChanged()
{
    if (rulerModel)
    {
        const FrameRange shown = rulerModel->shownFrames();
        setRange(shown.start * rulerModel->getSecondsPerFrame(), shown.end * rulerModel->getSecondsPerFrame());
        rulerModel->updateVisiblePeaks();
    }
    update();
}

// Ignores the given pixel and derives its own from the frame, through seconds. A negative frame,
// or no input, hides the readout.
void TimeRulerView::cursorMoved(int, int frame)
{
    const FreqViewModelInput* input = getInput();
    if (frame >= 0 && input)
        readout(int(std::lrint(secondsMapping.toTarget(frame * input->secondsPerFrame))), true, 0, true);
    else
        readout(0, false, 0, false);
    update();
}

// Empty if the window hides its timeline markers or the file has none, in which case paintOver
// draws nothing.
std::vector<FileMarkerLine> TimeRulerView::fileMarkerLinesOfView() const
{
    FileSession* session = getSession();
    const Options::VarnikGraphOptions* settings = options();
    if (!session || !settings || !getColumns() ||
        !settings->getWindowLayout().windowVisibility.isSet(Options::WindowVisibility::TimeRulerMarkers))
        return {};
    const FileMarkerData& markers = session->getMarkers();
    if (markers.getMarkers().empty())
        return {};
    return fileMarkerLines(
        markers, &settings->getSearchHistory(), [this](int frame) { return pixelOfFrame(frame); }, getPixelWidth());
}

void TimeRulerView::paintOver(QPainter* painter)
{
    const std::vector<FileMarkerLine> lines = painter ? fileMarkerLinesOfView() : std::vector<FileMarkerLine>();
    if (lines.empty())
        return;
    // Down the waveform, above the ruler's own time labels.
    const int bottom = std::max(0, getPixelHeight() - bottomMargin - 1);
    painter->save();
    for (const FileMarkerLine& line : lines)
    {
        QPen pen(FileMarker::toQColor(line.colour));
        pen.setWidthF(double(line.width));
        // Qt's default square cap would lengthen the line by half its width, into the time labels.
        pen.setCapStyle(Qt::FlatCap);
        painter->setPen(pen);
        // The middle of the pixel: a line of width 1 at pixel 10 covers exactly 10.0 to 11.0.
        const double x = line.pixel + 0.5;
        painter->drawLine(QPointF(x, 0.0), QPointF(x, double(bottom) + 1.0));
    }
    painter->restore();
    paintFileMarkerFlags(*painter, lines, false);
}

void TimeRulerView::markersChanged()
{
    if (eventManager)
        eventManager->updateTimeRuler(true);
}

void TimeRulerView::paintWithDeviceContext(int x0, int x1)
{
    // Reset before the early returns, so that a pass that draws nothing reports 0.
    sliderPassIndices = 0;
    FileSession* s = getSession();
    SliderData* data = s ? s->getSliderData() : nullptr;
    if (!data || !data->temporal || data->activeList().empty() || x1 <= x0)
        return;
    // A local object, so the ruler's height is set here and not on the session's scale.
    LinLogConverter axis = s->getFrequencyScale(0);
    const int extent = std::max(1, pixelHeight - topMargin - bottomMargin);
    axis.setPixelSize(extent);
    RangeMapping seconds;
    if (!seconds.setRanges(rangeStartSeconds, rangeEndSeconds, double(x0), double(x1)))
        return;
    ScaledLineSink& sink = painter->lineBatch();
    painter->invalidateBatch();
    FilterDrawContextGL target(sink);
    sink.setTransform(QMatrix4x4());
    SliderDrawing::drawTimeBars(
        *data, target, [&](double t) { return int(std::lrint(seconds.toTarget(t))); },
        [&](float hertz) {
            // Window y grows downwards while the axis grows upwards. With a top margin of 10 and
            // an extent of 200, the lowest frequency lands on 210 and the highest on 10.
            return topMargin + extent - int(std::lrint(axis.valueToPixelExact(hertz) - axis.getPixelMin()));
        });
    if (sink.indices().empty())
        return;
    sink.uploadVertices();
    sliderPassIndices = sink.uploadIndices();
    QOpenGLFunctions_3_3_Core* gl =
        QOpenGLContext::currentContext() ? QOpenGLContext::currentContext()->versionFunctions<QOpenGLFunctions_3_3_Core>()
                                         : nullptr;
    if (gl)
    {
        // Blending is on just for this draw and is turned off again afterwards, so it does not
        // carry over into later drawing.
        gl->glEnable(GL_BLEND);
        gl->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    sink.draw();
    if (gl)
        gl->glDisable(GL_BLEND);
}
