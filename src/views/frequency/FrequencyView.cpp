/*
 * Presents a session's spectrogram or spectrum along a frequency axis and turns mouse, wheel, key
 * and timer events into cursor, slider, selection and zoom actions. The base class owns the
 * geometry both kinds share: axis index, orientation, size, the hertz mapping through the
 * session's scale and the level mapping through the intensity converter. A cursor move passes
 * through trackCursor and the display mode's tracker, then on to the hover pixel, the status bar
 * and the session's cursor listeners. The derived classes supply the matching painter and register
 * with the event manager, whose threads they stop before changing its lists. Computed data comes
 * back as a signal that ends in a repaint. A resize with a real size has to come before drawing,
 * as it sets up context, mapping and viewport.
 */
#include "frequency/FrequencyView.h"

#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewModelSpectrogram.h"
#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "audio/InputLatencyTrace.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/MainApp.h"
#include "engine/FileSessionViewData.h"
#include "engine/TimeRulerEventManager.h"
#include "frequency/FreqViewGLPainter.h"
#include "frequency/FreqViewStates.h"
#include "analysis/AnalyzerDisplayMode.h"
#include "analysis/AnalyzerDisplayModes.h"
#include "display/CDPI.h"
#include "engine/FileSessionImplementation.h"
#include "engine/ToneDispatcher.h"
#include "input/CursorManager.h"
#include "sliders/SliderData.h"
#include "sliders/SliderDrawing.h"
#include "sliders/SliderPainterTarget.h"

#include <QPainter>
#include "frequency/SpectrumGLPainter.h"
#include "gl/LineSinkPen.h"
#include "host/MultiOpenGLWindow.h"
#include "settings/ColorTable.h"
#include "settings/FontTable.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"
#include "settings/SearchHistoryData.h"
#include "audio/FileMarkerData.h"
#include "display/FrameNumberFormatter.h"
#include "settings/StatusbarInfo.h"
#include "settings/StatusbarHost.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/AnalyzerData.h"
#include "host/MultiOpenGLMdiParentWindow.h"
#include "foundation/StringTable.h"
#include "engine/TimeRulerModel.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStyleHints>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QThread>

#include <algorithm>
#include <cmath>

// A null session is accepted: the listener bases, the tone source and the drawing context then get
// null. An axis index other than 1 becomes 0. The scale is chosen with this->axisIndex, the
// corrected member and not the raw parameter, so the member has to be declared ahead of
// drawContext.
FrequencyView::FrequencyView(FileSession* session, int axisIndex, bool secondary, MultiOpenGLWindow* parent, int id)
    : RangedViewBase(session, parent, id),
      UICursorListener(session ? &session->getViewData().cursorListeners : nullptr),
      MidiInputSource(session && session->getAppEngine() ? &session->getAppEngine()->getToneSelection() : nullptr,
                      session ? session->getImplementation() : nullptr),
      axisIndex(axisIndex == 1 ? 1 : 0),
      secondary(secondary),
      drawContext(session ? &session->getFrequencyScale(this->axisIndex) : nullptr)
{
    // FrameRange is an argument of the signal that announces new columns, and Qt can queue a
    // signal across threads only for argument types it knows.
    FrameRange::registerMetaType();
    // The kind is not known to this base yet: a spectrum is built on the
    // spectrum's axis.
    updateDeviceContext(this->axisIndex == 1);
    FreqViewStates::createStates(this, controller);
    // No painter exists at this point, so this loads the fonts, marks the axis changed and drops
    // the labels without updating painter colours.
    customUIChanged();
}

// Switches the view between the session's two frequency scales. The drawing context holds a
// pointer to its scale, so it has to be moved along with the index; otherwise slider labels would
// be placed on the old axis while frequencyAt and pixelOfFrequency use the new one.
void FrequencyView::setFrequencyAxisIndex(int index)
{
    index = index == 1 ? 1 : 0;
    if (index == axisIndex)
        return;
    axisIndex = index;
    if (FileSession* session = getSession())
        drawContext.converter = &session->getFrequencyScale(axisIndex);
    refresh();
}

// Reacts to new values inside the current scale, in contrast to setFrequencyAxisIndex, which
// exchanges the scale itself. The converter is marked dirty before the labels are invalidated, so
// whatever is measured next starts from the changed axis.
void FrequencyView::frequencyScaleChanged()
{
    if (drawContext.converter)
        drawContext.converter->setDirty(true);
    drawContext.setSliderTransparency(sliderTransparency());
    labelsInvalidated(false);
    update();
}

void FrequencyView::customUIChanged()
{
    // The slider labels are painted and measured in the context's fonts.
    // The axis is marked changed, as after a change of its range.
    drawContext.refreshFonts();
    if (drawContext.converter)
        drawContext.converter->setDirty(true);
    // The painter is made on the first real resize or draw, so a change of colours can arrive
    // before there is one.
    if (painter)
        painter->updateColors();
    labelsInvalidated(false);
    update();
}

// Falls back to 0.0 when there is no session or the session has no options.
double FrequencyView::sliderTransparency() const
{
    FileSession* session = getSession();
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    return options ? options->sliderTransparencyValue : 0.0;
}

// Spectrum views and the secondary view repaint at once. The session's input is invalidated in
// either case, which for a plain spectrogram view is the whole effect.
void FrequencyView::refresh()
{
    if (secondary || isSpectrumView())
        update();
    if (FileSession* session = getSession())
        if (FreqViewModelInput* input = session->getFreqViewModelInput())
            input->invalidate(0);
}

void FrequencyView::updateDeviceContext()
{
    updateDeviceContext(isSpectrumView());
}

// Takes the kind as an argument because the constructor runs before the derived class exists and
// cannot ask isSpectrumView. A secondary view counts as a spectrum whatever is passed in. The size
// set here may still be zero; resized calls again once it is known.
void FrequencyView::updateDeviceContext(bool spectrum)
{
    drawContext.setSliderTransparency(sliderTransparency());
    drawContext.setSpectrumView(secondary || spectrum);
    drawContext.setViewSlot(secondary ? 1 : 0);
    drawContext.setFrequencyAxisVertical(frequencyVertical);
    drawContext.setSize(width, height);
}

FrequencyView::~FrequencyView()
{
    hoverTimer.stop();
    flashTimer.stop();
    dragTimer.stop();
}

TimeRulerEventManager* FrequencyView::manager() const
{
    return getSession() ? getSession()->getTimeRulerEventManager() : nullptr;
}

// The order matters: context and level mapping are brought to the new orientation first, then
// createPainter sees that the present painter has the other orientation and replaces it.
void FrequencyView::setFrequencyAxisVertical(bool on)
{
    if (frequencyVertical == on)
        return;
    frequencyVertical = on;
    updateDeviceContext();
    updateIntensityMapping();
    createPainter();
}

// createPainter keeps a painter whose kind and orientation still fit, so the colours are refreshed
// separately; without that call a kept painter would go on with the old table.
void FrequencyView::reloadSettings()
{
    updateDeviceContext();
    updateIntensityMapping();
    createPainter();
    if (painter)
        painter->updateColors();
    update();
}

// Top is the highest level shown and range the span below it: top 0 with range 80 shows -80 to 0.
// The input is invalidated and given the new range before this view's own mapping follows.
void FrequencyView::setIntensityRange(double top, double range)
{
    if (FileSession* session = getSession())
    {
        FreqViewModelInput& input = *session->getFreqViewModelInput();
        input.invalidate(0);
        input.setIntensityRange(top, range);
    }
    setIntensityMapping(top, range);
}

void FrequencyView::updateIntensityMapping()
{
    FileSession* session = getSession();
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    if (options)
        setIntensityMapping(options->getAnalyzerData().colorMapTop, options->getAnalyzerData().colorMapRange);
}

// Maps levels to pixels across the axis that frequency does not use. With top -20 and range 100, a
// vertical frequency axis and width 500 put -120 at x 0 and -20 at x 500. With a horizontal
// frequency axis and height 300, -120 lies at y 300 and -20 at y 0, because y grows downwards.
void FrequencyView::setIntensityMapping(double top, double range)
{
    FileSession* session = getSession();
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    // A normalised spectrum has its peak at 0 dB by definition, so the caller's top and range are
    // replaced here. This makes setIntensityRange ineffective on the mapping of such a view,
    // though the input still receives the values.
    if (isSpectrumView() && options && options->getAnalyzerDisplayType().getNormalizeSpectrum())
    {
        top = 0.0;
        range = options->getAnalyzerData().normalizedSpectrumRange;
    }
    // The top level at the right edge, or at the top edge.
    if (frequencyVertical)
        intensity.setRanges(top - range, top, 0.0, width);
    else
        intensity.setRanges(top - range, top, height, 0.0);
}

int FrequencyView::levelPixel(double level) const
{
    // In its default mode lrint rounds an exact half to the even neighbour, so 2.5 would give 2
    // and 3.5 would give 4. The tiny addend lifts halves just over the edge, and 2.5 gives 3. The
    // same addend serves the other roundings in these methods.
    return static_cast<int>(std::lrint(intensity.toTarget(level) + 1e-11));
}

// Safe to call after any change, since it does nothing while the painter still matches the view's
// kind and orientation. A new painter is told the viewport only if the size is real; with a zero
// size, resized hands it over later.
void FrequencyView::createPainter()
{
    if (painter && painter->drawsSpectrum() == isSpectrumView() && painter->isFrequencyVertical() == frequencyVertical)
        return;
    painter = makePainter();
    if (painter && width > 0 && height > 0)
        painter->setViewportSize(width, height, devicePixelRatio());
}

// Strips the top byte of the table colour. The caller may pass null to learn merely that the view
// has a background colour.
bool FrequencyView::backgroundColor(int* colour) const
{
    if (colour)
        *colour = ColorTable::getColor(ColorTable::Background) & 0xFFFFFF;
    return true;
}

void FrequencyView::renderGL()
{
    if (!painter)
        createPainter();
    if (!painter)
        return;
    ++drawCount;
    // A true result from draw leads to a second draw within the same frame. If that one returns
    // true as well, a repaint is scheduled instead of looping here, so a painter that stays
    // unfinished cannot block the event loop.
    if (painter->draw() && painter->draw())
        update();
}

// Width and height are stored first because the context, the level mapping and the painter all
// read them from the members.
void FrequencyView::resized(int w, int h)
{
    width = w;
    height = h;
    // A collapsed view keeps drawing context, mappings and painter as they
    // were, ready for its next real size.
    if (w <= 0 || h <= 0)
        return;
    updateDeviceContext();
    updateIntensityMapping();
    // The filter strength slider lies along the time axis, so its length is the width when
    // frequency runs vertically and the height otherwise.
    if (FilterStrengthSliderGeometry* strength = filterStrengthGeometry())
        strength->layout(timeAxisLength(), frequencyVertical);
    createPainter();
    if (painter)
        painter->setViewportSize(w, h, devicePixelRatio());
}

// Converts a view pixel into hertz by stretching the view's length onto the scale's own pixel
// range. With a scale range of 0 to 1000 and a view 500 wide, pixel 250 becomes scale pixel 500.
// On a vertical axis the count starts at the bottom, so y 0 in a view 500 high is the upper end.
// Without a session the result is 0.0, which callers treat as no frequency.
double FrequencyView::frequencyAt(int pixel) const
{
    FileSession* session = getSession();
    if (!session)
        return 0.0;
    const LinLogConverter& axis = session->getFrequencyScale(axisIndex);
    const int length = frequencyVertical ? height : width;
    const double fromLow = frequencyVertical ? length - pixel : pixel;
    const double span = axis.getPixelMax() - axis.getPixelMin();
    // The double factor comes first, so the division by the integer length keeps its fraction. A
    // length of zero leaves the pixel unscaled.
    const double scaled = length > 0 ? fromLow * span / length : fromLow;
    return axis.pixelToValue(axis.getPixelMin() + scaled);
}

// Inverse of frequencyAt without rounding, used where a line may sit between pixels. It returns -1
// for a missing session, an empty axis, or a frequency that is zero, negative, infinite or NaN;
// the negated comparison is what catches NaN. Frequencies outside the shown range are not clipped
// and can land beyond either edge.
double FrequencyView::exactPixelOfFrequency(double hertz) const
{
    FileSession* session = getSession();
    if (!session || !(hertz > 0.0) || !std::isfinite(hertz))
        return -1.0;
    const LinLogConverter& axis = session->getFrequencyScale(axisIndex);
    const int length = frequencyVertical ? height : width;
    const double span = axis.getPixelMax() - axis.getPixelMin();
    if (length <= 0 || !(span > 0.0))
        return -1.0;
    const double fromLow = (axis.valueToPixelExact(hertz) - axis.getPixelMin()) * length / span;
    return frequencyVertical ? length - fromLow : fromLow;
}

// Same path as exactPixelOfFrequency, rounded to a whole pixel. On a horizontal axis a frequency
// well below the range gives a negative pixel, which the line drawing and the ruler labels take as
// not visible.
int FrequencyView::pixelOfFrequency(double hertz) const
{
    FileSession* session = getSession();
    if (!session || !(hertz > 0.0) || !std::isfinite(hertz))
        return -1;
    const LinLogConverter& axis = session->getFrequencyScale(axisIndex);
    const int length = frequencyVertical ? height : width;
    const double span = axis.getPixelMax() - axis.getPixelMin();
    if (length <= 0 || !(span > 0.0))
        return -1;
    const double fromLow = (axis.valueToPixelExact(hertz) - axis.getPixelMin()) * length / span;
    const double pixel = frequencyVertical ? length - fromLow : fromLow;
    return static_cast<int>(std::lrint(pixel + 1e-11));
}

// Splits the point into a frequency coordinate and a position coordinate. The position is time in
// a spectrogram and level in a spectrum, and is kept as a bare pixel for the caller to interpret.
void FrequencyView::trackCursor(const QPoint& point)
{
    const int frequencyCoordinate = frequencyVertical ? point.y() : point.x();
    cursorPositionPixel = frequencyVertical ? point.x() : point.y();
    cursorFrequency = frequencyAt(frequencyCoordinate);
    // Goes back from the frequency instead of keeping the mouse coordinate, so the cursor line is
    // rounded in the same way as other lines placed by frequency.
    cursorFrequencyPixel = pixelOfFrequency(cursorFrequency);
    cursorInside = true;
}

// Starts a fresh cursor reading at the point. The steps depend on each other: the tracker may move
// frequency and level, and hover pixel, status bar and listeners must see the moved values.
// Listeners are told only if at least one of the two lines is shown.
void FrequencyView::cursorMoved(const QPoint& point, bool showPosition, bool showFrequency, bool notify)
{
    showPositionLine = showPosition;
    showFrequencyLine = showFrequency;
    trackCursor(point);
    // Level and trace state are wiped so the tracker does not continue from the previous position.
    // traceCursor leaves them in place for just that purpose.
    cursorLevel = 0.0f;
    cursorLevelValid = false;
    traceFlag = 0;
    FileSession* session = getSession();
    if (!session)
        return;
    runCursorTracker(false);
    publishHover(isSpectrogramView(), notify);
    refreshStatus();
    if (showPosition || showFrequency)
    {
        // In a spectrum the position pixel stands for a level and is announced with HasPixel. In a
        // spectrogram it stands for time, so the flag is left out and a receiver such as
        // uiCursorMoved does not read it as a level line.
        const int flags = isSpectrumView() ? (HasFrequency | HasPixel | HasLevel) : (HasFrequency | HasLevel);
        session->notifyUICursorListeners(this, flags, cursorPositionPixel, cursorFrequency, cursorLevel);
    }
    update();
}

// Lends the cursor state to the display mode as a record and copies back what the mode may have
// changed. With continuing set, the mode goes on with a trace already begun; otherwise it
// evaluates the cursor anew.
void FrequencyView::runCursorTracker(bool continuing)
{
    FileSession* session = getSession();
    if (!session)
        return;
    AnalyzerDisplayMode::CursorRecord record;
    record.frequencyPixel = cursorFrequencyPixel;
    record.positionPixel = cursorPositionPixel;
    record.frequency = cursorFrequency;
    record.level = cursorLevel;
    record.levelValid = cursorLevelValid;
    record.inside = cursorInside;
    record.trace = traceFlag;
    const Options::VarnikGraphOptions* options = session->getOptions();
    AnalyzerDisplayMode::CursorRequest request;
    request.spectrum = session->getSpectrumModel();
    request.intensity = &intensity;
    // Snap modes 1 and 2 both switch snapping on for the tracker; other values, or missing
    // options, leave it off.
    request.snap = options && (options->snapMode == 1 || options->snapMode == 2);
    request.viewId = session->getId();
    request.cursor = &record;
    const AnalyzerDisplayMode& mode = displayMode();
    const bool levelSet = continuing ? mode.continueTrace(request) : mode.trackCursor(request);
    cursorFrequency = record.frequency;
    cursorLevel = record.level;
    cursorLevelValid = record.levelValid;
    traceFlag = record.trace;
    // The tracker may have shifted the frequency, so its pixel is derived again. Without this the
    // line would stay at the mouse while the readout shows the shifted value.
    cursorFrequencyPixel = pixelOfFrequency(cursorFrequency);
    // When the mode reports that it set a level, the position line jumps from the mouse to that
    // level.
    if (levelSet)
        cursorPositionPixel = levelPixel(cursorLevel);
}

// Follows the mouse while keeping level and trace state from the last call, which the tracker
// needs to continue. The two line flags stay as cursorMoved left them. The status bar is refreshed
// only if the hover cursor is in use, as publishHover reports.
void FrequencyView::traceCursor(const QPoint& point, bool notify, bool withStatus)
{
    trackCursor(point);
    runCursorTracker(true);
    if (publishHover(!displayMode().cursorIsNotTime(), notify) && withStatus)
        refreshStatus();
}

// Hands the hover position to the shared input and repaints. The result is false without a session
// or with the hover cursor switched off; in the latter case the input is invalidated and its
// cursor pixel stays untouched.
bool FrequencyView::publishHover(bool setPixel, bool notify)
{
    FileSession* session = getSession();
    if (!session)
        return false;
    FreqViewModelInput& input = *session->getFreqViewModelInput();
    if (!input.useHoverCursor)
    {
        input.invalidate(5);
        return false;
    }
    // Callers pass setPixel only when the position pixel means time, since the input would
    // otherwise take a level for a place on the time axis.
    if (setPixel)
        input.setCursorPixel(cursorPositionPixel);
    update();
    if (notify)
        if (AppEngine* engine = AppEngine::instance(); engine && engine->hasImplementation())
            engine->updateViews();
    return true;
}

// Resets the cursor, its lines and its readout. With notify set, the listeners hear that frequency
// and position have left; uiCursorMoved passes false, so a leave message that came from another
// view is not sent round again.
void FrequencyView::clearCursor(bool notify)
{
    setHovered(false);
    // Has to be read before the fields are cleared, as it decides below whether the input and the
    // status bar need to change.
    const bool had = cursorPositionPixel >= 0 || cursorFrequencyPixel >= 0;
    cursorInside = false;
    cursorFrequency = 0.0;
    cursorFrequencyPixel = -1;
    cursorPositionPixel = -1;
    cursorLevel = 0.0f;
    cursorLevelValid = false;
    showPositionLine = false;
    showFrequencyLine = false;
    if (had)
    {
        traceFlag = 0;
        if (FileSession* session = getSession())
            if (isSpectrogramView())
                session->getFreqViewModelInput()->setCursorPixel(-1);
    }
    if (had)
        refreshStatus();
    if (notify)
        if (FileSession* session = getSession())
            session->notifyUICursorListeners(this, FrequencyLeft | PositionLeft, -1, 0.0, 0.0);
    update();
}

// Mirrors a cursor that is moving in another view. A message without a frequency is ignored unless
// it says the cursor left. The frequency is turned into a pixel on this view's own axis, so views
// of different size or orientation still mark the same hertz.
void FrequencyView::uiCursorMoved(int flags, int pixel, double value, double level)
{
    if (flags & (FrequencyLeft | PositionLeft))
    {
        clearCursor(false);
        return;
    }
    if (!(flags & HasFrequency))
        return;
    // The mouse is elsewhere, and the flag keeps both the status bar readout and the cursor info
    // text of this view quiet.
    cursorInside = false;
    cursorFrequency = value;
    cursorFrequencyPixel = pixelOfFrequency(value);
    // The sender's position is dropped first and comes back below only in a spectrum view, where a
    // level line makes sense.
    cursorPositionPixel = -1;
    showFrequencyLine = true;
    if (isSpectrumView() && (flags & (HasPixel | HasLevel)))
    {
        // The level line at the reported pixel or level (truncated).
        cursorPositionPixel = (flags & HasPixel) ? pixel : static_cast<int>(intensity.toTarget(level));
        showPositionLine = true;
        cursorLevelValid = true;
    }
    update();
}

// Gives -1 when there is no input to convert with, the same value the callers use for no frame.
int FrequencyView::frameAt(int timePixel) const
{
    FileSession* session = getSession();
    const FreqViewModelInput* input = session ? session->getFreqViewModelInput() : nullptr;
    if (!input)
        return -1;
    return input->pixelToFrame(timePixel);
}

// --- input -------------------------------------------------------------------

SliderData* FrequencyView::sliders() const
{
    return getSession() ? getSession()->getSliderData() : nullptr;
}

// Picks the mode in this order: a secondary view is fixed to mode 1, then comes the mode set in
// the session's input, and failing that mode 1 for a spectrum or 2 for a spectrogram. The result
// is a reference, so callers need no null check.
const AnalyzerDisplayMode& FrequencyView::displayMode() const
{
    if (secondary)
        return AnalyzerDisplayModes::getDisplayMode(1);
    FileSession* session = getSession();
    const FreqViewModelInput* input = session ? session->getFreqViewModelInput() : nullptr;
    if (input && input->displayMode)
        return *input->displayMode;
    return AnalyzerDisplayModes::getDisplayMode(isSpectrumView() ? 1 : 2);
}

bool FrequencyView::allowsSelection() const
{
    // Spectrum views have no time axis to select on.
    return !isSpectrumView() && !displayMode().isSpectrumOnly();
}

// Sliders need an entry in the active list and the show switch. Temporal ones additionally need a
// spectrogram whose mode shows them, because they are bound to times that a spectrum view has no
// axis for.
bool FrequencyView::showsSliders() const
{
    const SliderData* data = sliders();
    if (!data || data->activeList().empty() || !data->showSliders)
        return false;
    return !data->temporal || (isSpectrogramView() && displayMode().showsTemporalSliders(true));
}

// Describes this view's geometry to the slider hit tests. The reversed flag is set for a spectrum
// with a horizontal frequency axis, where levels rise against the y direction; timeFraction flips
// under the same condition, and the two have to stay in step.
OvertoneSlider::HitContext FrequencyView::hitContext() const
{
    OvertoneSlider::HitContext context;
    context.axis = frequencyVertical ? 0 : 1;
    context.verticalFrequencyAxis = frequencyVertical;
    context.width = width;
    context.height = height;
    context.reversed = drawContext.spectrumView && !frequencyVertical;
    return context;
}

int FrequencyView::timeAxisLength() const
{
    return frequencyVertical ? width : height;
}

double FrequencyView::frequencyAtPoint(const QPoint& point) const
{
    return frequencyAt(frequencyVertical ? point.y() : point.x());
}

// Position along the time axis as a share from 0 to 1, clamped for points outside. With a length
// of 400, coordinate 100 gives 0.25. In a spectrum with a horizontal frequency axis the same point
// gives 0.75, counted from the bottom. An empty axis gives 0.0.
double FrequencyView::timeFraction(const QPoint& point) const
{
    const int length = timeAxisLength();
    if (length <= 0)
        return 0.0;
    const double f = std::max(0.0, std::min(1.0, double(timeCoordinate(point)) / length));
    return !frequencyVertical && drawContext.spectrumView ? 1.0 - f : f;
}

// True near either end of the selection. An empty selection has no ends to grab. The comparison is
// strict, so with a tolerance of 4 a distance of 3 pixels counts and 4 does not.
bool FrequencyView::isAtSelectionEnd(const QPoint& point) const
{
    FileSession* session = getSession();
    if (!session)
        return false;
    const FrameRange selection = session->getTimeRulerModel()->getSelection();
    if (!(selection.start < selection.end))
        return false;
    const int t = timeCoordinate(point);
    const int tolerance = selectionEdgeTolerance();
    const int a = int(frameToPixelExact(selection.start));
    const int b = int(frameToPixelExact(selection.end));
    return std::abs(t - a) < tolerance || std::abs(t - b) < tolerance;
}

// Finds what lies under the mouse, sets the cursor shape and remembers the hit for a following
// press. Results 2 to 8 are slider parts, 9 is a selection end, 10 a filter part and 0 nothing.
// The order is the priority: a slider line over a selection end wins, and filters come last.
int FrequencyView::hoverTest(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    lastHit = SliderLineRef();
    lastHitKind = 0;
    const double margin = CDPI::getInstance().scaleY(3.5);
    const int t = timeCoordinate(point);
    // Points within a small margin at both ends of the time axis hit nothing. An axis shorter than
    // two margins therefore has no sensitive area.
    if (!(t > margin && t < timeAxisLength() - margin))
    {
        setCursorShape(CursorManager::None);
        return 0;
    }
    const int alongFrequency = frequencyVertical ? CursorManager::SizeVertical : CursorManager::SizeHorizontal;
    const int alongTime = frequencyVertical ? CursorManager::SizeHorizontal : CursorManager::SizeVertical;
    if (showsSliders())
    {
        SliderLineRef found = sliders()->hitTest(point.x(), point.y(), hitContext());
        const int kind = found.slider ? found.part : 0;
        if (kind >= 2 && kind <= 8)
        {
            // With Ctrl held, parts 4 and 5 are passed over and the test ends at once, without
            // trying the selection ends or filters beneath.
            if ((kind == 4 || kind == 5) && (modifiers & Qt::ControlModifier))
            {
                setCursorShape(CursorManager::None);
                return 0;
            }
            lastHit = found;
            lastHitKind = kind;
            // Indexed by the hit kind. Here -1 stands for the resize shape along the frequency
            // axis and -2 for the one along the time axis, resolved below by orientation. Kind 4,
            // for example, gives -2, which is a horizontal resize shape when frequency runs
            // vertically.
            static const int shapes[] = {0, 0, CursorManager::PointingHand, -1, -2, -2, CursorManager::Move, -1, -1};
            const int shape = shapes[kind];
            setCursorShape(shape == -1 ? alongFrequency : shape == -2 ? alongTime : shape);
            return kind;
        }
    }
    if (!(modifiers & Qt::ControlModifier) && isAtSelectionEnd(point))
    {
        lastHitKind = 9;
        setCursorShape(frequencyVertical ? CursorManager::SplitHorizontal : CursorManager::SplitVertical);
        return 9;
    }
    setCursorShape(CursorManager::None);
    FrequencyFilter* filter = nullptr;
    if (const int part = filterHitTest(point, filter))
    {
        lastHitKind = 10;
        lastFilter = filter;
        lastFilterPart = part;
        return 10;
    }
    return 0;
}

void FrequencyView::setCursorShape(int type)
{
    CursorManager::setCursor(type);
}

// Shows the slider handles, and with hideLater arms a one second timer to remove them. Passing
// show as false does not hide anything; that is left to viewTimer. Without hideLater a pending
// timer is cancelled and the handles stay.
void FrequencyView::setEditHandles(bool show, bool hideLater)
{
    if (!showsSliders())
        return;
    if (hideLater)
        hoverTimer.start(1000, this);
    else
        hoverTimer.stop();
    if (show && !editHandles)
    {
        editHandles = true;
        update();
    }
}

// Null until the engine has its implementation, so callers test the result before use.
ToneDispatcher* FrequencyView::toneSelection() const
{
    AppEngine* engine = AppEngine::instance();
    return engine && engine->hasImplementation() ? &engine->getToneSelection() : nullptr;
}

ToneSelectionOwner* FrequencyView::toneOwner() const
{
    return getSession() ? getSession()->getImplementation() : nullptr;
}

void FrequencyView::reannounceSliderTones()
{
    if (ToneDispatcher* tones = toneSelection())
        tones->setGroupTones(nullptr, 1, toneOwner());
}

// Turns on the highlighting of matching lines for two seconds. A further call restarts the timer,
// which extends the period; viewTimer switches the highlighting off again.
void FrequencyView::flashSelectedLine()
{
    flashTimer.start(2000, this);
    if (SliderData* data = sliders())
        data->setFlashMatchingLines(true);
    reannounceSliderTones();
}

// Handles the hover and flash timers and returns true if the id was one of them. Both are stopped
// on their first tick, as these timers repeat by themselves. The id of the drag timer gives false,
// leaving it to the caller.
bool FrequencyView::viewTimer(int timerId)
{
    if (timerId == hoverTimer.timerId())
    {
        hoverTimer.stop();
        if (editHandles)
        {
            editHandles = false;
            update();
        }
        return true;
    }
    if (timerId == flashTimer.timerId())
    {
        flashTimer.stop();
        if (SliderData* data = sliders())
            data->setFlashMatchingLines(false);
        reannounceSliderTones();
        update();
        return true;
    }
    return false;
}

// Ticks every 25 ms, about 40 times a second, until stopInputTimer. The ticks arrive as timer
// events, which handleInput passes to the controller.
void FrequencyView::startInputTimer()
{
    dragTimer.start(25, this);
}

void FrequencyView::stopInputTimer()
{
    dragTimer.stop();
}

// Returns true when the wheel was used up, which includes the case where nothing moves. A spectrum
// view scrolls time, or zooms with Ctrl, around the middle of the visible columns; a spectrogram
// zooms around the mouse.
bool FrequencyView::wheelAt(Qt::KeyboardModifiers modifiers, int delta, const QPoint& at)
{
    AppEngine* engine = AppEngine::instance();
    if (!engine || !engine->hasImplementation())
        return false;
    FileSession* session = getSession();
    const FreqViewModelInput* input = session ? session->getFreqViewModelInput() : nullptr;
    if (isSpectrumView())
    {
        if (!(modifiers & Qt::ControlModifier) || !input)
        {
            engine->scrollTimeByWheel(delta);
            return true;
        }
        // One wheel notch is 120, so a step forward gives 0.9 and a step back 1.1.
        const double factor = 1.0 - delta * 0.1 / 120.0;
        const int first = input->requestedColumns.start;
        const int last = input->requestedColumns.end;
        const double fpc = input->framesPerColumn;
        // Middle of the requested columns in frames. With columns 100 to 300 at 10 frames each,
        // that is 1000 plus half of 2000, so frame 2000.
        const int centre = int(std::lrint(first * fpc + (last - first) * fpc * 0.5 + 1e-11));
        engine->zoomTimeAround(centre, factor);
        return true;
    }
    const int pixel = frequencyVertical ? at.x() : at.y();
    const int length = timeAxisLength();
    // The ends of the time axis zoom nowhere.
    if (pixel <= 0 || pixel >= length)
        return true;
    // Time under the mouse, so that the zoom can be anchored at the place pointed to. Without an
    // input it is 0.
    const double seconds = input ? frameAt(pixel) * input->secondsPerFrame : 0.0;
    engine->zoomTimeByWheel(delta, pixel, (modifiers & Qt::ControlModifier) != 0, seconds);
    return true;
}

// The controller's current state is asked through a checked cast, so a missing state or one of
// another type reads as inactive.
bool FrequencyView::isTranscribeToolActive() const
{
    const auto* state = dynamic_cast<const FreqViewStates::FreqViewState*>(controller.current());
    return state && state->isTranscribeTool();
}

void FrequencyView::toggleTranscribeTool()
{
    if (isTranscribeToolActive())
    {
        controller.setState(FreqViewStates::Wait);
        setCursorShape(CursorManager::None);
        return;
    }
    // Sliders are released before the tool starts. Leaving the tool does not fix them again.
    if (FileSession* session = getSession())
        session->setSlidersFixed(false, false);
    controller.setState(FreqViewStates::EnterTranscribeTool);
    setCursorShape(CursorManager::Transcribe);
}

// Mode 0 starts a new selection at the point, mode 1 first stretches the selection from the
// playback cursor to the point, and other modes go on with the selection as it is. It returns
// false, with no state changed, in views without a time axis.
bool FrequencyView::startSelectionDrag(const QPoint& point, int mode)
{
    if (!allowsSelection())
        return false;
    if (MultiOpenGLWindow* host = container())
        if (MultiOpenGLWindow::MultiOpenGLParentView* window = host->parentView())
            window->deferInputToChild(this);
    // The states entered below begin from the controller's mouse position, so it is set before the
    // state changes.
    controller.setMousePos(point);
    if (mode == 0)
    {
        controller.setState(FreqViewStates::EnterDragSelect);
        return true;
    }
    if (mode == 1)
    {
        AppEngine* engine = AppEngine::instance();
        FileSession* session = getSession();
        if (engine && engine->hasImplementation() && session)
        {
            const int from = session->getCursorFrame();
            const int to = pixelToFrameRounded(timeCoordinate(point));
            // The ends are sorted since the point may lie before the cursor: cursor frame 500 and
            // point frame 200 select 200 to 500.
            engine->selectTimeRange(FrameRange{std::min(from, to), std::max(from, to)}, 0, 0, true);
        }
    }
    controller.setState(FreqViewStates::ModifyDragSelect);
    return true;
}

// Offers just the listed event types to the controller. Paint, resize and similar events return
// false and take the normal route through the base class.
bool FrequencyView::handleInput(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Leave:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Timer:
        return controller.eventFilter(this, event);
    default:
        return false;
    }
}

// The controller goes first; an event it consumed does not reach the base class, which would
// otherwise react to the same input a second time.
bool FrequencyView::event(QEvent* event)
{
    if (handleInput(event))
        return true;
    return RangedViewBase::event(event);
}

// Adds the lines that lie over the picture: cursor, window ticks, file markers, playback position
// and pitch. Markers and playback line are left out in the spectrum pass, which has no time axis
// and adds the info text instead. A pitch of zero or less draws no pitch line.
void FrequencyView::addOverlayLines(LineSinkPen& pen, bool spectrumPass, float pitchHz, float pitchLevel)
{
    FileSession* session = getSession();
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    const FreqViewModelInput* input = session ? session->getFreqViewModelInput() : nullptr;
    // Reads an option by member pointer and falls back to the given default if there are no
    // options.
    const auto option = [options](bool Options::VarnikGraphOptions::*member, bool fallback) {
        return options ? options->*member : fallback;
    };
    const auto line = [&](int colour, int pixel, bool acrossFrequency) {
        if (pixel < 0)
            return;
        // Equal flags mean a horizontal line: either a frequency line on a vertical frequency
        // axis, or a position line when frequency runs horizontally. The other two combinations
        // give a vertical line. Negative pixels were dropped above, which is how hidden cursors
        // stay undrawn.
        pen.setColour(colour);
        // A line at a frequency crosses the frequency axis.
        if (acrossFrequency == frequencyVertical)
            pen.addHorizontalLine(pixel);
        else
            pen.addVerticalLine(pixel);
    };
    const int cursorColour = LineSink::opaque(ColorTable::getColor(ColorTable::TimeCursorLine));
    const bool timeAxis = allowsSelection();
    // A secondary view listens to the intensity cursor option alone. Other views follow the time
    // cursor option, and those without a time axis accept either of the two.
    const bool positionWanted = secondary ? option(&Options::VarnikGraphOptions::showIntensityCursor, true)
                                          : option(&Options::VarnikGraphOptions::showTimeCursor, true) ||
                                                (!timeAxis && option(&Options::VarnikGraphOptions::showIntensityCursor, true));
    if (positionWanted && showPositionLine)
        line(cursorColour, cursorPositionPixel, false);
    if (option(&Options::VarnikGraphOptions::showFrequencyCursor, true) && showFrequencyLine)
        line(cursorColour, cursorFrequencyPixel, true);

    const Options::AnalyzerDisplayType* display = options ? &options->getAnalyzerDisplayType() : nullptr;
    // Half the analysis and pitch windows as ticks beside the cursor.
    if (option(&Options::VarnikGraphOptions::showTimeRangeCrosshair, false) && frequencyVertical && input &&
        displayMode().hasSpectrogram() && cursorPositionPixel >= 0 && cursorFrequencyPixel >= 0)
    {
        // Frames are turned into columns, with at least one frame per column to keep the division
        // valid. A window of 4096 frames at 256 per column puts the ticks 8 columns to each side
        // of the cursor.
        const double framesPerColumn = std::max(1, input->framesPerColumn);
        const int analysisHalf = int(std::lrint(input->windowLength * 0.5 / framesPerColumn + 1e-11));
        const int pitchHalf = int(std::lrint(input->pitchWindow * 0.5 / framesPerColumn + 1e-11));
        LineSink* sink = pen.getSink();
        pen.setColour(cursorColour);
        const auto tick = [&](int x, int fromRow, int toRow) {
            pen.addVerticalSegment(x + 0.5f, sink->toClipY(fromRow), sink->toClipY(toRow), 1.0f);
        };
        // Analysis ticks rise 10 pixels above the cursor's frequency and pitch ticks hang 10
        // below, so the two pairs stay apart even at equal widths. A half width that rounds to
        // zero draws none.
        if (analysisHalf > 0 && (!display || display->getDisplaySpectrogram()))
            for (int x : {cursorPositionPixel - analysisHalf, cursorPositionPixel + analysisHalf})
                tick(x, cursorFrequencyPixel - 10, cursorFrequencyPixel);
        if (pitchHalf >= 1 && (!display || display->isPitchOnSpectrogram()))
            for (int x : {cursorPositionPixel - pitchHalf, cursorPositionPixel + pitchHalf})
                tick(x, cursorFrequencyPixel, cursorFrequencyPixel + 10);
    }

    if (!spectrumPass)
        for (const FileMarkerLine& marker : fileMarkerLinesOfView())
        {
            pen.setColour(LineSink::opaque(marker.colour));
            // Thin markers share the one pixel path of the cursor lines. Wider ones become
            // segments over the full clip range from -1 to 1, centred on the pixel by the added
            // half.
            if (marker.width <= 1.0f)
                line(pen.getColour(), marker.pixel, false);
            else if (frequencyVertical)
                pen.addVerticalSegment(float(marker.pixel) + 0.5f, 1.0f, -1.0f, marker.width);
            else
                pen.addHorizontalSegment(float(marker.pixel) + 0.5f, -1.0f, 1.0f, marker.width);
        }

    if (!spectrumPass && input && session && option(&Options::VarnikGraphOptions::showPlaybackCursor, true) &&
        displayMode().hasSpectrogram())
    {
        const TimeRulerModel* ruler = session->getTimeRulerModel();
        const int frame = ruler ? ruler->getDrawnCursor() : -1;
        if (frame >= 0 && !ruler->isNearRightEdge())
        {
            // Uses the columns actually served to the painter, not those last requested, so the
            // line stays on the picture while new data is pending. Frame 10240 at 256 per column
            // with first column 30 gives column 40 less 30, pixel 10.
            const double column = double(frame) / std::max(1, input->servedFramesPerColumn) - input->servedColumns.start;
            const int pixel = int(std::lrint(std::floor(column) + 1e-11));
            // The last three pixels are kept free: at width 800 the line is drawn up to pixel 796.
            if (pixel < input->width - 3)
                line(LineSink::opaque(ColorTable::getColor(ColorTable::PlaybackPositionLine)), pixel, false);
        }
    }

    if (pitchHz > 0.0f)
    {
        // The unrounded position lets the pitch line glide between pixels instead of stepping.
        const double at = exactPixelOfFrequency(pitchHz);
        if (at >= 0.0)
        {
            const float lineWidth = std::max(1.0f, ColorTable::getLineWidth(ColorTable::PitchLine));
            pen.setColour(LineSink::opaque(ColorTable::getColor(ColorTable::PitchLine)));
            if (frequencyVertical)
                pen.addHorizontalSegment(float(at), -1.0f, 1.0f, lineWidth);
            else
                pen.addVerticalSegment(float(at), 1.0f, -1.0f, lineWidth);
        }
    }

    if (spectrumPass)
    {
        const MultiOpenGLWindow* pane = container();
        const MultiOpenGLMdiParentWindow* host = pane ? pane->host() : nullptr;
        const QFontMetrics metrics(host ? host->overlayFont(0) : QFont());
        // As wide as the host's text box of the paint-over pass.
        const auto width = [&metrics](const QString& text) {
            return metrics.horizontalAdvance(text) + metrics.averageCharWidth();
        };
        for (const InfoText& text : infoTexts(pitchHz, pitchLevel, overlayLineHeight(), width))
            addOverlayText(0, text.centre, text.text, true);
    }
}

// Gives 0 without a host window, and infoTexts then returns no rows.
int FrequencyView::overlayLineHeight() const
{
    const MultiOpenGLWindow* pane = container();
    const MultiOpenGLMdiParentWindow* host = pane ? pane->host() : nullptr;
    return host ? host->overlayLineHeight(0) : 0;
}

// Builds the text block for the upper right corner, one entry per visible row. The cursor readout
// takes precedence; pitch values appear when the mouse is outside or the cursor info is switched
// off. The caller supplies the width function, and without one the block is placed as if it had no
// width.
std::vector<FrequencyView::InfoText> FrequencyView::infoTexts(float pitchHz, float pitchLevel, int lineHeight,
                                                              const std::function<int(const QString&)>& textWidth) const
{
    std::vector<InfoText> texts;
    FileSession* session = getSession();
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    if (!options || lineHeight <= 0)
        return texts;
    const Options::AnalyzerDisplayType& display = options->getAnalyzerDisplayType();
    const int digits = options->getAnalyzerData().getFreqDisplayDigits();
    StringTable* strings = StringTable::getInstance();
    const auto tableText = [strings](int id, const char* fallback) {
        return strings ? strings->getString(static_cast<StringTable::StringID>(id)) : QString::fromLatin1(fallback);
    };
    // Appends the deviation in cents with its sign, so 7 cents read as "+7ct" after the note name.
    const auto noteText = [](double hertz) {
        std::string name;
        int cents = 0;
        frequencyConverter().noteNameAndCents(hertz, name, cents);
        return QString::fromStdString(name) + QString::asprintf("%+2ict", cents);
    };
    const auto hertzText = [digits](double hertz) { return QString::asprintf("%.*f Hz", digits, hertz); };

    // Rows as (text or empty to keep the row); the title counts only when shown.
    std::vector<QString> rows;
    int enabled = 0;
    bool title = false;
    if (cursorInside && display.writeCursorInfo)
    {
        title = display.pitchCursorLabel;
        if (title)
            rows.push_back(tableText(89, "Cursor:"));
        // Without a frequency the rows are added empty. They are not drawn but keep their place,
        // so the rows beneath do not jump.
        const bool voiced = cursorFrequency > 0.0;
        if (display.trackPitchOn2ndSpectrum)
        {
            ++enabled;
            rows.push_back(voiced ? noteText(cursorFrequency) : QString());
        }
        if (display.showFreqOn2ndSpectrum)
        {
            ++enabled;
            rows.push_back(voiced ? hertzText(cursorFrequency) : QString());
        }
        if (display.showIntensityOn2ndSpectrum)
        {
            ++enabled;
            rows.push_back(cursorLevelValid && std::isfinite(cursorLevel)
                               ? QString::asprintf("%.*f dB", digits, double(cursorLevel))
                               : QString());
        }
    }
    else if (display.writePitchInfo && (pitchHz > 0.0f || pitchLevel > 0.0f))
    {
        title = display.pitchCursorLabel && pitchHz > 0.0f;
        if (title)
            rows.push_back(tableText(88, "Pitch:"));
        if (display.trackPitchOn2ndSpectrum)
        {
            ++enabled;
            rows.push_back(pitchHz > 0.0f ? noteText(pitchHz) : QString());
        }
        if (display.showFreqOn2ndSpectrum)
        {
            ++enabled;
            rows.push_back(pitchHz > 0.0f ? hertzText(pitchHz) : QString());
        }
        if (display.showIntensityOn2ndSpectrum)
        {
            ++enabled;
            // The pitch level is a linear ratio: 0.01 gives 20 times -2, or -40 dB. The result is
            // clamped to -150 to 0, and the logarithm is taken only for a positive level.
            const double dB = pitchLevel > 0.0f ? std::clamp(20.0 * std::log10(double(pitchLevel)), -150.0, 0.0) : 0.0;
            rows.push_back(pitchLevel > 0.0f ? QString::asprintf("%.3f dB", dB) : QString());
        }
    }
    int blockWidth = 0;
    if (textWidth)
        for (const QString& row : rows)
            if (!row.isEmpty())
                blockWidth = std::max(blockWidth, textWidth(row));
    // Right aligned with half a line of margin: width 800, line height 16 and a block of 100 give
    // 692. In a narrow view the text starts at half a line from the left instead of leaving the
    // view.
    const int left = std::max(lineHeight / 2, width - lineHeight / 2 - blockWidth);
    const int start = lineHeight;
    // The index counts empty rows as well, which is what holds their place. Row 0 lies one line
    // height below the top.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].isEmpty())
            texts.push_back({QPoint(left, start + int(i) * lineHeight), rows[i]});
    return texts;
}

// The frame under the mouse is stored in the engine before the menu opens, so it is already set
// when a menu entry is chosen.
void FrequencyView::contextMenuEvent(QContextMenuEvent* event)
{
    FileSession* session = getSession();
    AppEngine* engine = session ? session->getAppEngine() : nullptr;
    if (!engine || !event)
        return;
    const QPoint point = event->pos();
    engine->setMouseFrame(frameAt(timeCoordinate(point)));
    const int kind = contextMenuKind(point);
    if (MainApp* app = engine->getMainApp())
        app->showContextMenu(kind, point, this, false);
}

// One position per ruler in the order of the ruler list; paintOver numbers the labels by that
// order. The result is empty for a vertical frequency axis, without slider data, and in a
// secondary view unless its ruler labels are switched on.
std::vector<QPoint> FrequencyView::rulerLabelPositions() const
{
    std::vector<QPoint> positions;
    const SliderData* data = sliders();
    if (frequencyVertical || (secondary && !drawRulerLabels) || !data)
        return positions;
    // A little right of the ruler's line, 20 pixels above the bottom.
    const int labelOffset = int(std::lrint(CDPI::getInstance().scaleX(3.0) + 1e-11));
    for (const Line& ruler : data->rulers.rulers)
    {
        const int x = pixelOfFrequency(ruler.frequency);
        // A ruler left of the view gets a place far outside instead of being skipped, since
        // skipping would shift the numbers of the rulers after it.
        positions.push_back(QPoint(x < 0 ? -1000 : x + labelOffset, height - 20));
    }
    return positions;
}

// Empty unless this is a spectrogram view in a mode that shows one, with the marker display
// switched on and markers present. Both the overlay lines and the flags of paintOver come from
// here, so they agree on the pixels.
std::vector<FileMarkerLine> FrequencyView::fileMarkerLinesOfView() const
{
    FileSession* session = getSession();
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    const FreqViewModelInput* input = session ? session->getFreqViewModelInput() : nullptr;
    if (!isSpectrogramView() || !input || !options || !displayMode().hasSpectrogram() ||
        !options->getWindowLayout().windowVisibility.isSet(Options::WindowVisibility::SpectrogramMarkers))
        return {};
    const FileMarkerData& markers = session->getMarkers();
    if (markers.getMarkers().empty())
        return {};
    // The columns as the painter shows them, as for the playback line.
    const double framesPerColumn = std::max(1, input->servedFramesPerColumn);
    const double firstColumn = input->servedColumns.start;
    // Rounds down to the column that holds the frame: frame 1000 at 256 per column is 3.9, less
    // first column 2 gives 1.9, so pixel 1.
    const auto pixelOfFrame = [framesPerColumn, firstColumn](int frame) {
        return int(std::lrint(std::floor(double(frame) / framesPerColumn - firstColumn) + 1e-11));
    };
    return fileMarkerLines(markers, &options->getSearchHistory(), pixelOfFrame, frequencyVertical ? width : height);
}

// Paints what needs a QPainter instead of the GL pen, flags first and ruler numbers after. The
// painter belongs to the caller, so pen and font are restored at the end.
void FrequencyView::paintOver(QPainter* painter)
{
    if (!painter)
        return;
    const std::vector<FileMarkerLine> markerLines = fileMarkerLinesOfView();
    if (!markerLines.empty())
        paintFileMarkerFlags(*painter, markerLines, !frequencyVertical);
    const std::vector<QPoint> positions = rulerLabelPositions();
    if (positions.empty())
        return;
    painter->save();
    // Written as the scales write: their tick colour and their font, light
    // over the dark picture.
    painter->setPen(SliderPainterTarget::colourOfWord(std::uint32_t(ColorTable::getColor(ColorTable::ScaleTicks))));
    QFont font = painter->font();
    FontTable::getFont(FontTable::Scales).applyTo(font, 1.0);
    painter->setFont(font);
    // Label numbers start at 1, while the positions count from 0.
    for (std::size_t i = 0; i < positions.size(); ++i)
        painter->drawStaticText(positions[i], rulerLabels.label(int(i) + 1));
    painter->restore();
}

// Chooses the menu: 1 for spectrum views, 5 over a slider part, 2 elsewhere on a spectrogram. In
// the slider case the hit is kept in contextLine; it is cleared before the test, so an earlier hit
// does not survive a click on empty ground.
int FrequencyView::contextMenuKind(const QPoint& point)
{
    if (secondary || isSpectrumView() || displayMode().isSpectrumOnly())
        return 1;
    contextLine = SliderLineRef();
    SliderData* data = sliders();
    if (!data)
        return 2;
    const SliderLineRef found = data->hitTest(point.x(), point.y(), hitContext());
    switch (found.slider ? found.part : 0)
    {
    case OvertoneSlider::HitLabel:
    case OvertoneSlider::HitLine:
    case OvertoneSlider::HitGrip:
    case OvertoneSlider::HitTopHandle:
    case OvertoneSlider::HitBottomHandle:
        contextLine = found;
        return 5;
    default:
        return 2;
    }
}

// Without a session a shared static object is returned, so the reference stays valid.
StatusbarInfo& FrequencyView::getStatusbarInfo()
{
    if (FileSession* session = getSession())
        return session->getStatusInfo();
    static StatusbarInfo none;
    return none;
}

// Fills time, frequency, note and level for the status bar. Nothing is written without a session,
// with the mouse outside or with no position.
void FrequencyView::fillStatusbarInfo(StatusbarInfo& info)
{
    FileSession* session = getSession();
    // -1 is "no position"; a level below the shown range maps to a pixel
    // left of or below the axis and still reads out.
    if (!session || !cursorInside || cursorPositionPixel == -1)
        return;
    const FreqViewModelInput* input = session->getFreqViewModelInput();
    const TimeRulerModel* ruler = session->getTimeRulerModel();
    const double secondsPerFrame = input ? input->secondsPerFrame : 0.0;
    int frame = -1;
    // A spectrum has no time under the mouse, so the drawn playback cursor supplies the frame. In
    // a spectrogram it comes from the pixel pointed at.
    if (isSpectrumView() || displayMode().isSpectrumOnly())
        frame = ruler ? ruler->getDrawnCursor() : -1;
    else if (input)
        frame = input->pixelToFrame(cursorPositionPixel);
    if (frame >= 0 && secondsPerFrame > 0.0)
    {
        info.time = frame * secondsPerFrame;
        if (const FrameNumberFormatter* formatter = session->getFrameFormatter())
            info.timeText = formatter->readout(2, info.time);
    }
    if (cursorFrequency > 0.0)
    {
        const Options::VarnikGraphOptions* options = session->getOptions();
        info.setFrequency(options ? options->getAnalyzerData().getFreqDisplayDigits() : 1, cursorFrequency);
        info.frequency = cursorFrequency;
        std::string name;
        int cents = 0;
        frequencyConverter().noteNameAndCents(cursorFrequency, name, cents);
        // A deviation of at most one cent is left out as being in tune. At 5 cents the note is
        // followed by "+5ct".
        info.noteText = std::abs(cents) <= 1 ? QString::asprintf(" %s ", name.c_str())
                                             : QString::asprintf(" %s%+ict ", name.c_str(), cents);
    }
    if (cursorLevelValid && std::isfinite(cursorLevel))
        info.setLevel(cursorLevel);
    else
        info.levelText.clear();
}

// Calls the status bar only while the hover cursor is in use; otherwise the cursor is not what the
// bar should follow.
void FrequencyView::refreshStatus()
{
    FileSession* session = getSession();
    if (session && session->getFreqViewModelInput()->useHoverCursor)
        if (StatusbarHost* host = StatusbarHost::instance())
            host->updateStatus(this);
}

// Frequency with one decimal and the nearest note, as in "440.0 Hz " followed by its name. Empty
// when there is no cursor frequency.
QString FrequencyView::cursorText() const
{
    if (!(cursorFrequency > 0.0))
        return QString();
    const FrequencyConverter& converter = frequencyConverter();
    const std::string note = converter.noteName(converter.noteIndex(cursorFrequency, false));
    return QString::number(cursorFrequency, 'f', 1) + QStringLiteral(" Hz ") + QString::fromStdString(note);
}

// Uses frequency axis 0 and is not a secondary view. The signal is connected before the view is
// registered, so a delivery from a thread finds its receiver.
FrequencyViewSpectrogram::FrequencyViewSpectrogram(FileSession* session, MultiOpenGLWindow* parent, int id)
    : FrequencyView(session, 0, false, parent, id)
{
    connect(this, &FrequencyViewSpectrogram::updatedSpectrogramBitmap, this,
            &FrequencyViewSpectrogram::onUpdateSpectrogramBitmap);
    if (TimeRulerEventManager* m = manager())
    {
        // The lists change only while the threads stand.
        m->stopThreads();
        m->addFreqViewRangeThreadListener(this);
        m->addPlaybackCursorListener(this);
        m->setSpectrogramViewRegistered(true);
    }
    if (session && session->getAppEngine())
        session->getAppEngine()->addFileMarkerListener(this);
}

// Undoes the registrations of the constructor. The threads are stopped first, since a running one
// could still call into a view that is being destroyed.
FrequencyViewSpectrogram::~FrequencyViewSpectrogram()
{
    if (FileSession* session = getSession())
        if (AppEngine* engine = session->getAppEngine())
            engine->removeFileMarkerListener(this);
    if (TimeRulerEventManager* m = manager())
    {
        m->stopThreads();
        m->removeFreqViewRangeThreadListener(this);
        m->removePlaybackCursorListener(this);
        m->setSpectrogramViewRegistered(false);
    }
}

// May be called from a computing thread. It merely emits the signal, which Qt queues if the caller
// is not in the view's thread, so the members are changed in the view's own thread.
void FrequencyViewSpectrogram::columnsComputed(const FrameRange& frames)
{
    emit updatedSpectrogramBitmap(frames);
}

void FrequencyViewSpectrogram::playbackCursorMoved()
{
    update();
}

void FrequencyViewSpectrogram::fileMarkersChanged(const FileMarkerData*)
{
    markersNoticed();
}

void FrequencyViewSpectrogram::singleMarkerChanged(const FileMarker*)
{
    markersNoticed();
}

void FrequencyViewSpectrogram::singleMarkerSelected(const FileMarker*)
{
    markersNoticed();
}

// Moves itself to the view's thread when called from another, so the counter and the repaint
// request need no lock. With the view as context, Qt discards the queued call if the view is gone
// by then.
void FrequencyViewSpectrogram::markersNoticed()
{
    if (QThread::currentThread() != thread())
    {
        QMetaObject::invokeMethod(this, [this] { markersNoticed(); }, Qt::QueuedConnection);
        return;
    }
    ++markerNotices;
    requestRepaint();
}

// Runs in the view's thread. The manager is told about the delivered range before the repaint is
// requested.
void FrequencyViewSpectrogram::onUpdateSpectrogramBitmap(FrameRange frames)
{
    InputLatencyTrace& trace = InputLatencyTrace::instance();
    if (trace.enabled())
        trace.columnsDelivered(InputLatencyTrace::nowNs());
    lastRange = frames;
    ++deliveries;
    if (TimeRulerEventManager* m = manager())
        m->notifyFreqViewRangeUpdated(frames);
    update();
}

// The exchange through which columns reach the painter belongs to the session's spectrogram model;
// without a session the painter gets null for both.
std::unique_ptr<FreqViewGLPainterBase> FrequencyViewSpectrogram::makePainter()
{
    FileSession* session = getSession();
    SpectrogramColumnExchange* exchange = session ? &session->getSpectrogramModel()->getExchange() : nullptr;
    return std::make_unique<FreqViewGLPainter>(this, session, isFrequencyAxisVertical(), exchange);
}

// Primary and secondary spectra both use frequency axis 1. As in the spectrogram view, the threads
// are stopped before the listener list changes.
FrequencyViewSpectrum::FrequencyViewSpectrum(FileSession* session, bool secondary, MultiOpenGLWindow* parent, int id)
    : FrequencyView(session, 1, secondary, parent, id)
{
    connect(this, &FrequencyViewSpectrum::updatedSpectrum, this, &FrequencyViewSpectrum::onUpdateSpectrum);
    if (TimeRulerEventManager* m = manager())
    {
        m->stopThreads();
        m->addSpectrumUpdateListener(this);
        m->setSpectrumViewRegistered(true);
    }
}

// Stops the threads before removing the listener, so spectrumComputed cannot arrive during
// destruction.
FrequencyViewSpectrum::~FrequencyViewSpectrum()
{
    if (TimeRulerEventManager* m = manager())
    {
        m->stopThreads();
        m->removeSpectrumUpdateListener(this);
        m->setSpectrumViewRegistered(false);
    }
}

// Same handover as columnsComputed: the signal carries the notice into the view's thread, where
// onUpdateSpectrum repaints.
void FrequencyViewSpectrum::spectrumComputed()
{
    emit updatedSpectrum();
}

void FrequencyViewSpectrum::onUpdateSpectrum()
{
    ++deliveries;
    update();
}

std::unique_ptr<FreqViewGLPainterBase> FrequencyViewSpectrum::makePainter()
{
    FileSession* session = getSession();
    return std::make_unique<SpectrumGLPainter>(this, session, isFrequencyAxisVertical(),
                                               session ? session->getSpectrumModel() : nullptr);
}

// --- slider images ------------------------------------------------------------

namespace
{
// The table keeps red in the lowest byte, then green, then blue, so 0x0000FF is pure red. QColor's
// own integer constructor would read that value as blue.
QColor tableColour(int entry)
{
    const int c = ColorTable::getColor(entry);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
} // namespace

// Renders the slider labels and frames into the cached image and returns false if there is nothing
// to show. The image is sized in device pixels but painted in view coordinates: a 400 by 300 view
// at ratio 1.5 has an image of 600 by 450.
bool FrequencyView::paintSliderImage()
{
    SliderData* data = sliders();
    if (!data || !showsSliders() || width <= 0 || height <= 0)
        return false;
    const double ratio = devicePixelRatio();
    const QSize deviceSize(int(width * ratio), int(height * ratio));
    if (sliders_image.size() != deviceSize)
        sliders_image = QImage(deviceSize, QImage::Format_RGBA8888);
    sliders_image.setDevicePixelRatio(ratio);
    // The image is reused while its size stays the same, so the previous content has to be wiped.
    sliders_image.fill(Qt::transparent);
    QPainter painter(&sliders_image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(drawContext.normalFont);
    painter.setPen(tableColour(ColorTable::LabelText));
    painter.setBackground(tableColour(ColorTable::LabelBackground));
    painter.setBackgroundMode(Qt::OpaqueMode);
    // The context borrows a painter that lives on this stack frame. It is set back to null before
    // returning, or the context would keep a dangling pointer.
    drawContext.setPainter(&painter);
    SliderPainterTarget target(drawContext, painter, tableColour);
    // The handles are the painter's atlas icons, not part of the image.
    if (!handle_atlas.isNull())
        target.setIconEdge(handle_icon_edge);
    SliderDrawing::draw(*data, target, false);
    SliderDrawing::drawFrames(*data, target);
    drawContext.setPainter(nullptr);
    // Marks the whole view as changed, since the image was redrawn completely.
    drawContext.sliderUpdateRect = QRect(0, 0, width, height);
    return true;
}

// Scales an edge of 13 to the display and makes it odd, so 16 becomes 17. An odd edge gives the
// handle a middle pixel for the tip of its triangle.
int FrequencyView::handleIconEdge()
{
    int s = int(std::lrint(CDPI::getInstance().scaleX(13.0) + 1e-11));
    if (s % 2 == 0)
        ++s;
    return s;
}

// Draws the handle icons into one image: five style columns, with an upward triangle, a downward
// triangle and a circle beneath each other. The fourth row stays transparent apart from column 0.
// An edge of 13 at ratio 1 gives 66 by 52 pixels, the extra column being the dash pattern.
QImage FrequencyView::makeHandleAtlas(int s, double ratio)
{
    QImage atlas(int((5 * s + 1) * ratio), int(4 * s * ratio), QImage::Format_RGBA8888);
    atlas.setDevicePixelRatio(ratio);
    atlas.fill(Qt::transparent);
    {
        // The enclosing block ends this painter before the loop below writes pixels straight into
        // the image.
        QPainter painter(&atlas);
        painter.setRenderHint(QPainter::Antialiasing);
        struct Cell
        {
            int fill;
            double pen;
        };
        const Cell cells[5] = {{ColorTable::SizerHandleFill, 1.3},
                               {ColorTable::SizerHandleFill, 1.9},
                               {ColorTable::ActiveHandleFill, 2.1},
                               {ColorTable::Selected, 1.3},
                               {ColorTable::Selected, 1.9}};
        for (int k = 0; k < 5; ++k)
        {
            // The icons start at 1 because column 0 is taken by the dash pattern.
            const double x0 = 1 + k * s;
            QPen pen(tableColour(ColorTable::SizerHandleFrame), cells[k].pen, Qt::SolidLine, Qt::SquareCap,
                     Qt::BevelJoin);
            painter.setPen(pen);
            painter.setBrush(tableColour(cells[k].fill));
            // The half pixels put corners on pixel centres. With an edge of 13 the left corner is
            // at 1.5, the right at 11.5 and the tip at 6.5, each relative to the cell.
            const double l = x0 + 1 + 0.5, r = x0 + s - 2 + 0.5, mid = (l + r) / 2.0;
            const QPointF up[3] = {QPointF(mid, 1 + 0.5), QPointF(r, s - 2 + 0.5), QPointF(l, s - 2 + 0.5)};
            painter.drawPolygon(up, 3);
            const QPointF down[3] = {QPointF(l, s + 1 + 0.5), QPointF(r, s + 1 + 0.5), QPointF(mid, 2 * s - 2 + 0.5)};
            painter.drawPolygon(down, 3);
            painter.drawEllipse(QRectF(x0 + 1.5, 2 * s + 1.5, s - 3, s - 3));
        }
    }
    // Column 0: the dash pattern of a temporal slider's time limits, black
    // and white at half alpha on even and odd rows.
    for (int y = 0; y < atlas.height(); ++y)
        atlas.setPixel(0, y, (y % 2 == 0) ? 0x7f000000u : 0x7fffffffu);
    return atlas;
}

// Builds the atlas when asked to and reports whether handles are to be drawn now. The two are
// independent: the atlas can be made while the handles are hidden.
bool FrequencyView::prepareSliderImages(bool buildAtlas)
{
    if (buildAtlas)
    {
        // The edge is stored along with the atlas because paintSliderImage passes it to the
        // drawing target, and both must describe the same icons.
        handle_icon_edge = handleIconEdge();
        handle_atlas = makeHandleAtlas(handle_icon_edge, devicePixelRatio());
    }
    return editHandles && showsSliders();
}
