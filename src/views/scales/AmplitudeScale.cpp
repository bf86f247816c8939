/*
 * Maps pixels beside the waveform to amplitudes or decibels and turns pointer gestures into option
 * edits. rangeFromOptions copies mode and limits from the options into minValue and maxValue,
 * which valueAtPixel and pixelOfValue convert with. Drags, auto-scroll and the wheel go the other
 * way: they compute a new floor or amplitude for applyValue, whose notification comes back through
 * amplitudeChanged to refresh the range. Axis pixels count upward from axisBottom while Qt points
 * count downward, so alongAxis converts a point first.
 */
#include "scales/AmplitudeScale.h"

#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/MainApp.h"
#include "input/GuiControllerQt.h"
#include "settings/StatusbarInfo.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"
#include "sliders/RulerData.h"
#include "sliders/SliderData.h"

#include <QContextMenuEvent>

#include <algorithm>
#include <cmath>

AmplitudeScale::AmplitudeScale(FileSession* session, MultiOpenGLWindow* parent, int id)
    : ScaleWindow(session, nullptr, nullptr, waitStateIndex, parent, id)
{
    horizontal = false;
    // The kind is set before rangeFromOptions runs, because that method compares it with the dB
    // mode.
    painter.kind = AxisPainter::Amplitude;
    painter.timeLabels = false;
    topDown = false;
    rangeFromOptions();
    if (Options::VarnikGraphOptions* o = options())
        o->addAmplitudeChangeListener(this);
    controller->addState(waitStateIndex,
                         new ScaleWindowStates::RulerWaitState(controller.get(), this, moveRulerStateIndex));
    controller->addState(moveRulerStateIndex, new ScaleWindowStates::RulerMoveState(controller.get(), this));
    controller->setState(waitStateIndex);
    // lrint rounds an exact half to the even neighbour; the tiny addend lifts it instead, so a
    // text height of 15 gives 22.5 and then 23, not 22.
    axisBottom = int(std::lrint(textHeight * 1.5 + 1e-11));
}

AmplitudeScale::~AmplitudeScale()
{
    // Unregisters so that the options keep no pointer to a destroyed listener. The session must
    // therefore outlive this scale.
    if (Options::VarnikGraphOptions* o = options())
        o->removeAmplitudeChangeListener(this);
}

Options::VarnikGraphOptions* AmplitudeScale::options() const
{
    return session ? session->getOptions() : nullptr;
}

RulerData* AmplitudeScale::rulers() const
{
    SliderData* data = session ? session->getSliderData() : nullptr;
    return data ? &data->amplitudeRulers : nullptr;
}

void AmplitudeScale::rangeFromOptions()
{
    const Options::WindowLayout& layout = layoutOptions();
    symmetric = layout.symmetricWaveform;
    if (layout.waveformUseDB != useDB || painter.kind != (useDB ? AxisPainter::Intensity : AxisPainter::Amplitude))
    {
        useDB = layout.waveformUseDB;
        painter.kind = useDB ? AxisPainter::Intensity : AxisPainter::Amplitude;
    }
    const Options::VarnikGraphOptions* o = options();
    const double floor = o ? o->dbFloor : -60.0;
    const double range = o ? o->dbRange : 55.0;
    const double amplitude = o ? o->maxAmplitude : 1.0;
    if (useDB)
    {
        // Symmetric decibels keep their range and set halfHeight; symmetric amplitude instead
        // extends the range itself, so 0.8 gives -0.8 to 0.8 over the full height.
        halfHeight = symmetric;
        minValue = floor;
        maxValue = floor + range;
    }
    else
    {
        halfHeight = false;
        minValue = symmetric ? -amplitude : 0.0;
        maxValue = amplitude;
    }
}

void AmplitudeScale::applyValue(double value)
{
    Options::VarnikGraphOptions* o = options();
    // std::clamp would pass a NaN through into the options, so non-finite values stop here.
    if (!o || !std::isfinite(value))
        return;
    bool written = false;
    if (useDB)
    {
        const double range = std::clamp(o->dbRange, minimumRange, maximumRange);
        if (range != o->dbRange)
            o->dbRange = range;
        // With a range of 55, a requested floor of -40 becomes -55 and the top lands on 0 dB; a
        // floor of -70 is kept.
        double v = std::max(value, lowestFloor);
        // The floor lies at least one range below 0 dB, so the top never
        // rises above full scale.
        if (std::fabs(v) < o->dbRange)
            v = -o->dbRange;
        if (v != o->dbFloor)
        {
            o->dbFloor = v;
            written = true;
        }
    }
    else
    {
        const double v = std::clamp(value, minimumAmplitude, maximumAmplitude);
        if (v != o->maxAmplitude)
        {
            o->maxAmplitude = v;
            written = true;
        }
    }
    // An edit that ends on the stored value sends no notification, for instance a drag that goes
    // on past a limit.
    if (!written)
        return;
    o->notifyAmplitudeChanged();
    if (AppEngine* engine = AppEngine::instance())
        engine->updateViews();
}

void AmplitudeScale::customUIChanged()
{
    rangeFromOptions();
    ScaleWindow::customUIChanged();
}

bool AmplitudeScale::canDrag(Qt::KeyboardModifiers, const QPoint&)
{
    return true;
}

void AmplitudeScale::fillStatusbarInfo(StatusbarInfo& info)
{
    if (useDB)
        info.setLevel(currentValue);
    else
        // The true level of the amplitude; silence has none (-inf clears it).
        info.setLevel(20.0 * std::log10(std::fabs(currentValue)));
}

int AmplitudeScale::axisPixels() const
{
    return axisBottom;
}

double AmplitudeScale::valueAtPixel(int pixel) const
{
    const int n = axisPixels();
    if (n <= 0)
        return minValue;
    // Pixels outside the axis are extrapolated, not clamped: from -1 to 1 over 200 pixels, pixel
    // 150 gives 0.5 and pixel 220 gives 1.2.
    return minValue + (maxValue - minValue) * double(pixel) / double(n);
}

int AmplitudeScale::pixelOfValue(double value) const
{
    if (maxValue == minValue)
        return 0;
    return int((value - minValue) * double(axisPixels()) / (maxValue - minValue));
}

int AmplitudeScale::alongAxis(const QPoint& point) const
{
    return horizontal ? point.x() : axisPixels() - point.y();
}

void AmplitudeScale::trackValueAt(const QPoint& point)
{
    currentValue = valueAtPixel(alongAxis(point));
}

double AmplitudeScale::getDragAnchorValue()
{
    const Options::VarnikGraphOptions* o = options();
    if (!o)
        return 0.0;
    return useDB ? o->dbFloor : o->maxAmplitude;
}

void AmplitudeScale::dragTo(Qt::KeyboardModifiers, int position, double anchorValue)
{
    const QPoint press = controller->anchor();
    // Distances count from the press point and apply to anchorValue, so repeated moves do not add
    // up. Moving down is positive: 50 pixels on a height of 200 turn 0.8 into 1.0.
    const int d = horizontal ? press.x() - position : position - press.y();
    if (useDB)
    {
        updateMapping();
        applyValue(anchorValue + d * mapping.inverseScale);
    }
    else
    {
        const int n = horizontal ? localRect().width() : localRect().height();
        if (n > 0)
            applyValue(anchorValue * (1.0 + double(d) / n));
    }
}

void AmplitudeScale::autoScroll(int distance)
{
    if (useDB)
    {
        updateMapping();
        // The rounded distance moves the floor in tenths of a decibel: 30 pixels at 0.5 dB each
        // give 15, so a vertical scale lowers the floor by 1.5 dB.
        long r = std::lrint(distance * mapping.inverseScale + 1e-11);
        if (!horizontal)
            r = -r;
        if (const Options::VarnikGraphOptions* o = options())
            applyValue(o->dbFloor + r * 0.1);
    }
    else
    {
        const int n = horizontal ? localRect().width() : localRect().height();
        if (n > 0)
            applyValue(getDragAnchorValue() * (1.0 - double(distance) / n));
    }
}

void AmplitudeScale::wheelZoom(Qt::KeyboardModifiers, int delta, int position)
{
    // One wheel notch of 120 gives 0.9, which shrinks the shown range by a tenth; -120 gives 1.1
    // and widens it.
    const double f = 1.0 - delta * 0.1 / 120.0;
    if (!useDB)
    {
        applyValue(getDragAnchorValue() * f);
        return;
    }
    Options::VarnikGraphOptions* o = options();
    if (!o)
        return;
    updateMapping();
    const int p = (symmetric ? axisBottom / 2 : axisBottom) - position;
    // w is the level under the pointer and stays in place while the ends move toward or away from
    // it. With -60 to -5, w at -30 and f 0.9, u becomes -57 and the range 49.5, so the top is
    // -7.5.
    const double w = (p - mapping.targetCentre) * mapping.inverseScale + mapping.sourceCentre;
    const double u = w - (w - minValue) * f;
    const double range = (maxValue - w) * f + w - u;
    // Written as a negated comparison so that a NaN range is rejected too.
    if (!(range >= minimumRange))
        return;
    // The range is stored first, because applyValue checks the new floor against it.
    o->dbRange = range;
    applyValue(u);
    // A floor that did not move still changed the range: show it.
    rangeFromOptions();
    update();
}

void AmplitudeScale::notifyCursorLeft()
{
    if (session && session->getMainView())
        session->notifyUICursorListeners(this, 2, -1, 0.0, 0.0);
}

void AmplitudeScale::notifyCursorMoved()
{
    // Bit 16 marks a message that carries a level and bit 2 one that takes the cursor away;
    // uiCursorMoved tests the same bits.
    if (session && session->getMainView())
        session->notifyUICursorListeners(this, 16, 0, 0.0, currentValue);
}

void AmplitudeScale::uiCursorMoved(int flags, int, double, double level)
{
    if (flags & 2)
    {
        clearCursor();
        return;
    }
    if (!(flags & 16))
        return;
    currentValue = level;
    cursorPixel = axisPixels() - pixelOfValue(level);
    update();
}

void AmplitudeScale::amplitudeChanged()
{
    rangeFromOptions();
    update();
}

void AmplitudeScale::contextMenuEvent(QContextMenuEvent* event)
{
    const QPoint local = event->pos();
    const int pixel = horizontal ? local.x() : local.y();
    contextValue = valueAtPixel(alongAxis(local));
    bool found = false;
    if (RulerData* data = rulers())
    {
        Line* nearest = data->findNearest(pixel, getRulerAxisIndex()).first;
        data->movingRuler = nearest;
        found = nearest != nullptr;
    }
    AppEngine* engine = AppEngine::instance();
    if (MainApp* app = engine ? engine->getMainApp() : nullptr)
        app->showContextMenu(contextMenuKind, event->pos(), this, found);
}

void AmplitudeScale::moveRuler(Line& ruler, const QPoint& point)
{
    const int pixel = horizontal ? point.x() : point.y();
    const double value = valueAtPixel(horizontal ? pixel : axisBottom - pixel);
    if (RulerData* data = rulers())
        data->replaceRuler(ruler, getRulerAxisIndex(), pixel, float(value));
    if (AppEngine* engine = AppEngine::instance())
        engine->updateViews();
}

void AmplitudeScale::rulerDragDone()
{
    if (AppEngine* engine = AppEngine::instance())
        engine->updateViews();
}
