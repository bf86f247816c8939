/*
 * Turns pixels into frames, seconds and levels and back, and keeps the state the waveform painter
 * draws from. Two horizontal mappings are in use: the view range gives the frames for input, while
 * the column model and prepareFrame give the pixels drawn and the seconds read out. The amplitude
 * axis depends on height, options and layout flags, so a change to one of them has to go through
 * amplitudeChanged. readout fills the hover fields for the mouse lines and the status bar.
 * prepareFrame must run before each paint.
 */
#include "wave/WaveViewBase.h"

#include "analysis/FreqViewModelInput.h"
#include "display/CDPI.h"
#include "display/FrameNumberFormatter.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/MainApp.h"
#include "engine/TimeRulerModel.h"
#include "engine/ViewRange.h"
#include "engine/WaveViewModel.h"
#include "host/MultiOpenGLWindow.h"
#include "input/GuiControllerQt.h"
#include "input/GuiState.h"
#include "settings/ColorTable.h"
#include "settings/StatusbarHost.h"
#include "settings/StatusbarInfo.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"
#include "wave/WaveViewGLPainter.h"

#include <QContextMenuEvent>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <limits>

WaveViewBase::WaveViewBase(FileSession* session, WaveViewModel* rulerModel, ViewRange* viewRange,
                           WaveViewModelOutput* columns, int rmsColourIndex, int minMaxColourIndex,
                           int borderColourIndex, MultiOpenGLWindow* parent, int id)
    : RangedViewBase(session, parent, id),
      controller(std::make_unique<GuiControllerQt>(false)),
      painter(std::make_unique<WaveViewGLPainter>(this)),
      rmsColourIndex(rmsColourIndex),
      minMaxColourIndex(minMaxColourIndex),
      borderColourIndex(borderColourIndex),
      rulerModel(rulerModel),
      range(viewRange),
      columns(columns)
{
    // The options are handed this pointer, so the destructor has to take it back.
    if (Options::VarnikGraphOptions* o = options())
        o->addAmplitudeChangeListener(this);
}

WaveViewBase::~WaveViewBase()
{
    autoScrollTimer.stop();
    removeEventFilter(controller.get());
    if (Options::VarnikGraphOptions* o = options())
        o->removeAmplitudeChangeListener(this);
}

AppEngine* WaveViewBase::engine()
{
    AppEngine* e = AppEngine::instance();
    // An engine without an implementation counts as none, so callers need just one null test.
    return e && e->hasImplementation() ? e : nullptr;
}

Options::VarnikGraphOptions* WaveViewBase::options() const
{
    FileSession* s = getSession();
    return s ? s->getOptions() : nullptr;
}

const Options::WindowLayout& WaveViewBase::layoutOptions() const
{
    static const Options::WindowLayout factory;
    if (Options::VarnikGraphOptions* o = options())
        return o->getWindowLayout();
    return factory;
}

FreqViewModelInput* WaveViewBase::getInput() const
{
    FileSession* s = getSession();
    return s ? s->getFreqViewModelInput() : nullptr;
}

bool WaveViewBase::backgroundColor(int* colour) const
{
    if (colour)
        *colour = borderColour;
    return true;
}

bool WaveViewBase::handleInput(QEvent* event)
{
    return controller->eventFilter(this, event);
}

void WaveViewBase::customUIChanged()
{
    borderColour = ColorTable::getColor(unsigned(borderColourIndex));
    if (range)
        range->invalidate(ViewRange::LevelAll);
    const Options::WindowLayout& layout = layoutOptions();
    // Both flags must be set before amplitudeChanged, which chooses the axis by them.
    symmetric = layout.symmetricWaveform;
    useDB = layout.waveformUseDB;
    amplitudeChanged();
    painter->updateColors();
    update();
}

void WaveViewBase::amplitudeChanged()
{
    if (range)
        range->invalidate(ViewRange::LevelAll);
    const Options::VarnikGraphOptions* o = options();
    // At least 1, so that a view not yet laid out does not give the axis an empty target.
    const int extent = std::max(1, pixelHeight - topMargin - bottomMargin);
    double low, high;
    if (useDB)
    {
        // A floor of -60 and a range of 55 span -60 to -5 dB; with 200 usable rows, row 0 is -5,
        // row 100 is -32.5 and row 200 is -60.
        dbFloor = o ? o->dbFloor : -60.0;
        dbRange = o ? o->dbRange : 55.0;
        dbMapping = DbAmplitudeMapping::make(symmetric, dbFloor, dbFloor + dbRange);
        low = dbFloor;
        high = dbFloor + dbRange;
    }
    else
    {
        // A maximum of zero would break the division below and a negative one would flip the axis,
        // so 1.0 is used instead. A maximum of 0.5 gives a scale of 2, and an axis from -0.5 to
        // 0.5 when symmetric.
        const double maximum = o && o->maxAmplitude > 0.0 ? o->maxAmplitude : 1.0;
        linearScale = float(1.0 / maximum);
        low = symmetric ? -maximum : 0.0;
        high = maximum;
    }
    // Row 0 is the top, the largest value.
    amplitudeAxis.setRanges(low, high, double(extent), 0.0);
    update();
}

double WaveViewBase::valueAtRow(int row) const
{
    return amplitudeAxis.toSource(double(row - topMargin));
}

int WaveViewBase::rowOfValue(double value) const
{
    return int(std::lrint(amplitudeAxis.toTarget(value))) + topMargin;
}

void WaveViewBase::resized(int width, int height)
{
    (void)width;
    (void)height;
    // The geometry comes first, since it sets the pixel size given to the painter; the size passed
    // in is not used.
    updateGeometry();
    painter->resize(pixelWidth, pixelHeight);
}

void WaveViewBase::updateGeometry()
{
    const QRect r = localRect();
    // QRect's right() is one less than left plus width, hence the 1: a width of 800 from 0 gives
    // 799 - 0 + 1.
    pixelWidth = std::max(0, r.right() - r.left() + 1);
    pixelHeight = std::max(0, r.bottom() - r.top() + 1);
    if (range)
        range->setPixelWidth(pixelWidth);
    amplitudeChanged();
}

void WaveViewBase::setRange(double startSeconds, double endSeconds)
{
    rangeStartSeconds = startSeconds;
    rangeEndSeconds = endSeconds;
}

int WaveViewBase::pixelOfFrame(int frame) const
{
    // Rounded down, so 12.9 is pixel 12 and -0.5 is pixel -1.
    const double p = std::floor(columns->getMapping().toTarget(double(frame)));
    // A double outside the range of int must not be cast, so it is held at the nearest limit. The
    // negated test also catches NaN, which ends up at the lowest value.
    if (!(p > -2147483648.0 && p < 2147483647.0))
        return p > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return int(p);
}

void WaveViewBase::updateCursorAndSelection()
{
    const int cursor = rulerModel ? rulerModel->getCursor() : -1;
    cursorPixel = cursor >= 0 ? pixelOfFrame(cursor) : -1;
    if (acceptsTimeInput() && rulerModel)
    {
        // The column model's pixels already count the left margin.
        const FrameRange& selection = rulerModel->getSelection();
        selectionStartPixel = pixelOfFrame(selection.start);
        selectionEndPixel = pixelOfFrame(selection.end);
    }
    else
    {
        selectionStartPixel = -1;
        selectionEndPixel = -1;
    }
}

void WaveViewBase::renderGL()
{
    prepareFrame();
    painter->draw();
}

void WaveViewBase::prepareGL()
{
    prepareFrame();
    painter->prepare();
}

void WaveViewBase::prepareFrame()
{
    // The margin must be known before the mapping is set. With 2 to 4 seconds, a margin of 10 and
    // 200 columns, pixel 10 is 2 s, 110 is 3 s and 210 is 4 s.
    leftMargin = columns->hasMargins() ? ViewRange::leftWaveMargin() : 0;
    const int n = columns->getPixelCount();
    if (!secondsMapping.setRanges(rangeStartSeconds, rangeEndSeconds, double(leftMargin), double(leftMargin + n)))
        secondsMapping = RangeMapping();
    updateCursorAndSelection();
}

void WaveViewBase::paintWithDeviceContext(int, int)
{
}

void WaveViewBase::contextMenuEvent(QContextMenuEvent* event)
{
    AppEngine* e = engine();
    if (!e)
        return;
    // Set before the menu is shown, so the frame under the click is in place when it opens.
    e->setMouseFrame(frameAt(event->pos().x()));
    if (MainApp* app = e->getMainApp())
        app->showContextMenu(viewKind(), event->pos(), this, false);
}

StatusbarInfo& WaveViewBase::getStatusbarInfo()
{
    if (FileSession* s = getSession())
        return s->getStatusInfo();
    static StatusbarInfo none;
    return none;
}

void WaveViewBase::fillStatusbarInfo(StatusbarInfo& info)
{
    info.time = hoverTime;
    if (hoverTime >= 0.0)
        if (FileSession* s = getSession())
            if (FrameNumberFormatter* formatter = s->getFrameFormatter())
                info.timeText = formatter->readout(2, hoverTime);
    info.levelText.clear();
    if (!showsLevelText)
        return;
    if (useDB)
    {
        if (hoverLevel < 0.0)
            info.setLevel(hoverLevel);
    }
    else
    {
        // A linear amplitude: its true level, for either sign; silence has
        // none (the infinite level leaves the text empty).
        info.setLevel(20.0 * std::log10(std::fabs(hoverLevel)));
    }
}

int WaveViewBase::frameAt(int x) const
{
    return pixelToFrameRounded(x);
}

double WaveViewBase::pixelToFrameExact(int pixel) const
{
    if (!range)
        return 0.0;
    double frame = range->getMapping().toSource(double(pixel));
    FileSession* s = getSession();
    const double length = s ? double(std::max(0, s->getFrameCount())) : 0.0;
    // Held between 0 and the frame count, so a pixel past the end gives the count itself, one more
    // than the last frame's index. Without a session the result is 0.
    return std::max(0.0, std::min(length, frame));
}

double WaveViewBase::frameToPixelExact(int frame) const
{
    return range ? range->getMapping().toTarget(double(frame)) : 0.0;
}

double WaveViewBase::framesPerPixel() const
{
    return range ? std::fabs(range->getFramesPerPixel()) : 0.0;
}

bool WaveViewBase::hasTime() const
{
    // No file yet (no frames, or no seconds per frame): no time to show.
    FileSession* s = getSession();
    return s && s->getFrameCount() > 0 && rulerModel && rulerModel->getSecondsPerFrame() > 0.0
           && rangeEndSeconds > rangeStartSeconds;
}

// Sets the hover fields for a pixel and returns the column used, which may differ from x. The time
// is taken from x before any snapping, and is -1 when there is none. Without showLines the column
// and row become -1, while time and level are still set.
int WaveViewBase::readout(int x, bool showLines, int y, bool readColumns)
{
    hoverTime = hasTime() ? secondsMapping.toSource(double(x)) : -1.0;
    bool found = false;
    if (x >= 0 && x < pixelWidth && readColumns && showsColumnReadout)
    {
        const int entries = std::min(int(columns->getPeaks().size()), columns->getPixelCount());
        float best = -100000.0f;
        int bestPixel = -1;
        // Ten pixels are searched, cut off at the view's ends: for x = 100, 95 to 104. The strict
        // comparison below keeps the leftmost of equal peaks.
        for (int p = std::max(0, x - 5); p <= std::min(pixelWidth - 1, x + 4); ++p)
        {
            const int i = p - leftMargin;
            if (i < 0 || i >= entries)
                continue;
            const float level = columns->peakAt(i).peakDb;
            if (level > best)
            {
                best = level;
                bestPixel = p;
            }
        }
        if (bestPixel >= 0)
        {
            found = true;
            hoverLevel = best;
            x = bestPixel;
            // The peak is in dB, so a linear axis needs it as an amplitude first: -20 dB becomes
            // 0.1.
            y = rowOfValue(useDB ? double(best) : std::pow(10.0, double(best) / 20.0));
        }
    }
    if (!found)
        hoverLevel = valueAtRow(y);
    hoverColumn = showLines ? x : -1;
    hoverRow = showLines ? y : -1;
    return x;
}

void WaveViewBase::pointerLeft()
{
    if (AppEngine* e = engine())
        e->clearHoverCursor();
}

void WaveViewBase::setHoverPixel(int x)
{
    FreqViewModelInput* input = getInput();
    if (!input)
        return;
    // The frame is stored even when the hover cursor is off; that option only decides whether
    // updateViews is called.
    input->setCursorFrame(x < 0 ? -1 : frameAt(x));
    if (input->useHoverCursor)
        if (AppEngine* e = engine())
            e->updateViews();
}

void WaveViewBase::trackCursor(const QPoint& point, bool showPositionLine, bool, bool)
{
    // Comes before the status update, so that fillStatusbarInfo has the new position to report.
    readout(point.x(), showPositionLine, point.y(), true);
    FreqViewModelInput* input = getInput();
    if (input && input->useHoverCursor)
        if (StatusbarHost* host = StatusbarHost::instance())
            host->updateStatus(this);
    update();
}

void WaveViewBase::startInputTimer()
{
    autoScrollTimer.start(autoScrollMilliseconds, this);
}

void WaveViewBase::stopInputTimer()
{
    autoScrollTimer.stop();
}

void WaveViewBase::timerEvent(QTimerEvent* event)
{
    // Reached only when the controller did not take it (no state).
    controller->forwardTimerEvent(event);
}

bool WaveViewBase::wheelZoom(Qt::KeyboardModifiers modifiers, int delta, int x, bool timeRuler)
{
    // There is nothing to zoom over the left margin or without a time range; false tells the
    // caller that the wheel was not used.
    if (x <= leftMargin || !hasTime())
        return false;
    AppEngine* e = engine();
    if (!e)
        return false;
    const double seconds = secondsMapping.toSource(double(x));
    (void)modifiers;
    // The engine gets the pixel counted from the first column: x = 110 with a margin of 10 is
    // passed as 100.
    e->zoomTimeByWheel(delta, x - leftMargin, timeRuler, seconds);
    return true;
}

bool WaveViewBase::startSelectionDrag(const QPoint& point, int kind)
{
    if (MultiOpenGLWindow* pane = container())
        if (MultiOpenGLWindow::MultiOpenGLParentView* window = pane->parentView())
            window->deferInputToChild(this);
    // The controller learns the position before the state change, since entering a state may
    // already ask for it.
    controller->setMousePos(point);
    const SelectionStates states = selectionStates();
    // Kind 1 first selects from the active session's cursor to the point, as an Alt press does in
    // WaveView's wait state. Kind 2 goes straight to changing the existing selection, and any
    // other kind starts like a plain press that waits for a drag.
    if (kind == 1)
    {
        AppEngine* e = engine();
        FileSession* active = e ? e->getActiveFileSession() : nullptr;
        if (e && active)
        {
            const int cursor = active->getTimeRulerModel()->getCursor();
            const int frame = frameAt(point.x());
            e->selectTimeRange(FrameRange{std::min(cursor, frame), std::max(cursor, frame)}, 0, 0, true);
        }
        controller->setState(states.modifyDragSelect);
    }
    else if (kind == 2)
        controller->setState(states.modifyDragSelect);
    else
        controller->setState(states.enterDragSelect);
    return true;
}
