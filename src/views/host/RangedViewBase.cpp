/*
 * Converts between time pixels and frames of the session's file and passes cursor, hover and
 * scroll changes on to the session and the engine. The pixel, column and hover methods work on the
 * session's FreqViewModelInput, while the selection-edge test uses the time ruler's range mapping.
 * moveCursorToPixel joins the steps: pixel to frame, visibility check, scroll or animation, then
 * the engine's cursor. Without a session the queries return neutral values and the input is left
 * alone.
 */
#include "host/RangedViewBase.h"

#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/FreqViewUpdateLevels.h"
#include "engine/TimeRulerModel.h"
#include "engine/ViewRange.h"
#include "analysis/AnalyzerDisplayMode.h"
#include "settings/VarnikGraphOptions.h"

#include <cmath>
#include <cstdlib>

RangedViewBase::RangedViewBase(FileSession* session, MultiOpenGLWindow* parent, int id)
    : OpenGLChildWindow(parent, id), session(session)
{
}

RangedViewBase::~RangedViewBase() = default;

int RangedViewBase::selectionEdgeTolerance()
{
    // lrint rounds ties to even in the default rounding mode; the tiny addend lifts a tie, so 4.5
    // gives 5 instead of 4.
    return int(std::lrint(CDPI::getInstance().scaleX(4.0) + 1e-11));
}

bool RangedViewBase::startSelectionDrag(const QPoint&, int)
{
    return false;
}

bool RangedViewBase::isTimeAxisHorizontal() const
{
    return true;
}

const ViewRange* RangedViewBase::viewRange() const
{
    TimeRulerModel* model = session ? session->getTimeRulerModel() : nullptr;
    if (!model)
        return nullptr;
    // The model's separate view range takes precedence; its own range serves when there is none.
    return model->getViewRange() ? model->getViewRange() : &model->getRange();
}

bool RangedViewBase::isNearSelectionEdge(const QPoint& point) const
{
    TimeRulerModel* model = session ? session->getTimeRulerModel() : nullptr;
    const ViewRange* range = viewRange();
    if (!model || !range)
        return false;
    const FrameRange& selection = model->getSelection();
    if (selection.start >= selection.end)
        return false;
    const RangeMapping& mapping = range->getMapping();
    const int startPixel = int(mapping.toTarget(double(selection.start)));
    const int endPixel = int(mapping.toTarget(double(selection.end)));
    const int coordinate = isTimeAxisHorizontal() ? point.x() : point.y();
    const int tolerance = selectionEdgeTolerance();
    // The comparison is strict: with a tolerance of 4 and an edge at pixel 100, pixels 97 to 103
    // hit.
    return std::abs(coordinate - startPixel) < tolerance || std::abs(coordinate - endPixel) < tolerance;
}

void RangedViewBase::cursorMoved(const QPoint&, bool, bool, bool updateNow)
{
    if (session)
        session->getFreqViewModelInput()->invalidate(FreqViewUpdateLevels::HoverCursor);
    if (updateNow)
    {
        // Without a working engine the input is still invalidated; only the immediate update is
        // skipped.
        AppEngine* engine = AppEngine::instance();
        if (engine && engine->hasImplementation())
            engine->updateViews();
    }
}

void RangedViewBase::clearHover()
{
}

void RangedViewBase::startInputTimer()
{
}

void RangedViewBase::stopInputTimer()
{
}

void RangedViewBase::pointerLeft()
{
    clearHover();
}

void RangedViewBase::notifyUICursor()
{
}

void RangedViewBase::setHoverPixel(int pixel)
{
    if (!session)
        return;
    FreqViewModelInput& input = *session->getFreqViewModelInput();
    // Pixel and frame are written together so that they match; -1 for no hover goes through the
    // same conversion.
    input.cursorPixel = pixel;
    input.cursorFrame = input.pixelToFrame(pixel);
    input.invalidate(FreqViewUpdateLevels::HoverCursor);
}

int RangedViewBase::timeCoordinate(const QPoint& point) const
{
    return isTimeAxisHorizontal() ? point.x() : point.y();
}

int RangedViewBase::timeAxisLength() const
{
    const QRect& rect = localRect();
    return isTimeAxisHorizontal() ? rect.width() : rect.height();
}

double RangedViewBase::pixelToFrameExact(int pixel) const
{
    if (!session)
        return 0.0;
    const FreqViewModelInput& input = *session->getFreqViewModelInput();
    const RangeMapping& m = input.pixelMapping;
    // With centres at pixel 400 and frame 10000 and 50 frames per pixel, pixel 500 maps to frame
    // 15000. In a file of 12000 frames the clamp makes that 12000, so the result can equal the
    // file length, one past the last frame.
    const double frame = (pixel - m.targetCentre) * m.inverseScale + m.sourceCentre;
    return std::max(0.0, std::min(double(input.fileLength), frame));
}

int RangedViewBase::pixelToFrameRounded(int pixel) const
{
    return int(std::lrint(pixelToFrameExact(pixel) + 1e-11));
}

double RangedViewBase::frameToPixelExact(int frame) const
{
    if (!session)
        return 0.0;
    const RangeMapping& m = session->getFreqViewModelInput()->pixelMapping;
    // Not clamped, unlike the opposite direction: a frame outside the visible range gives a pixel
    // outside the view.
    return (frame - m.sourceCentre) * m.scale + m.targetCentre;
}

double RangedViewBase::framesPerPixel() const
{
    return session ? std::fabs(session->getFreqViewModelInput()->pixelMapping.inverseScale) : 0.0;
}

int RangedViewBase::firstVisibleColumn() const
{
    return session ? session->getFreqViewModelInput()->requestedColumns.start : 0;
}

int RangedViewBase::lastVisibleColumn() const
{
    return session ? session->getFreqViewModelInput()->requestedColumns.end : 0;
}

int RangedViewBase::framesPerColumn() const
{
    // The fallback is 1 rather than 0, which keeps it usable as a factor or divisor.
    return session ? session->getFreqViewModelInput()->framesPerColumn : 1;
}

int RangedViewBase::columnCount() const
{
    return session ? session->getFreqViewModelInput()->totalColumns() : 0;
}

bool RangedViewBase::usesHoverCursor() const
{
    return session && session->getFreqViewModelInput()->useHoverCursor;
}

void RangedViewBase::setInteractionMode(int mode)
{
    if (session)
        session->getFreqViewModelInput()->interactionMode = mode;
}

void RangedViewBase::setScrollTarget(int mode, int frame)
{
    if (!session || mode != 0)
        return;
    FreqViewModelInput& input = *session->getFreqViewModelInput();
    if (input.displayMode)
        input.displayMode->ensureVisible(input, frame);
}

int RangedViewBase::snappedFrame(int pixel) const
{
    const double d = pixelToFrameExact(pixel);
    // Frame 1000 has 1024 as its nearest grid frame. At 50 frames per pixel that is about half a
    // pixel away and is taken; at 10 it is 2.4 pixels away, beyond the limit of two, and 1000
    // stays.
    const int grid = int(std::lrint(d / 256.0 + 1e-11)) * 256;
    if (std::fabs(frameToPixelExact(grid) - pixel) < 2.0)
        return grid;
    return int(std::lrint(d + 1e-11));
}

void RangedViewBase::moveCursorToPixel(Qt::KeyboardModifiers modifiers, int pixel, bool animate)
{
    AppEngine* engine = AppEngine::instance();
    if (!engine || !engine->hasImplementation())
        return;
    // Decides only whether the scroll may be animated; the cursor is set even when this is false.
    const bool allowed = engine->stateAllowsSelection();
    const int frame = pixelToFrameRounded(pixel);
    const Options::VarnikGraphOptions& options = engine->getOptions();
    const bool clear = (modifiers & Qt::ControlModifier) || !options.lockSelection2;
    // Widened before multiplying, since column times frames per column could overflow an int.
    const long long first = (long long)firstVisibleColumn() * framesPerColumn();
    const long long last = (long long)lastVisibleColumn() * framesPerColumn();
    // The end is exclusive: columns 10 to 20 of 512 frames cover frames 5120 to 10239, and 10240
    // already needs a scroll.
    if (frame < first || frame >= last)
    {
        if (allowed && animate)
        {
            // The animation is given the target frame and the clear flag, so the direct cursor
            // change and selectionFinished below are skipped.
            engine->animateTimeRange(-1, -1, frame, clear);
            return;
        }
        // Scrolls before the cursor is set, so the views updated by the engine find the frame's
        // new range already requested.
        setScrollTarget(0, frame);
    }
    setEngineCursor(frame, clear);
    engine->selectionFinished();
}

void RangedViewBase::setEngineCursor(int frame, bool clearSelection)
{
    AppEngine* engine = AppEngine::instance();
    if (!engine || !engine->hasImplementation())
        return;
    // The engine's notify clears the selection; a kept selection is
    // announced through the update pass instead.
    engine->setCursorFrame(frame, clearSelection, false);
    if (!clearSelection)
        engine->updateViews();
}
