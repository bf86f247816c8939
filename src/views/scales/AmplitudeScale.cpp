#include "scales/AmplitudeScale.h"

#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/MainApp.h"
#include "input/CursorManager.h"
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
    painter.kind = AxisPainter::Amplitude;
    painter.timeLabels = false;
    topDown = false;
    rangeFromOptions();
    if (Options::VarnikGraphOptions* o = options())
        o->addAmplitudeChangeListener(this);
    controller->addState(waitStateIndex, new ScaleWindowStates::AmplitudeScaleWaitState(controller.get(), this));
    controller->addState(moveRulerStateIndex,
                         new ScaleWindowStates::AmplitudeScaleMoveRulerState(controller.get(), this));
    controller->setState(waitStateIndex);
    axisBottom = int(std::lrint(textHeight * 1.5 + 1e-11));
}

AmplitudeScale::~AmplitudeScale()
{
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
    if (!o || !std::isfinite(value))
        return;
    bool written = false;
    if (useDB)
    {
        const double range = std::clamp(o->dbRange, minimumRange, maximumRange);
        if (range != o->dbRange)
            o->dbRange = range;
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
    const double w = (p - mapping.targetCentre) * mapping.inverseScale + mapping.sourceCentre;
    const double u = w - (w - minValue) * f;
    const double range = (maxValue - w) * f + w - u;
    if (!(range >= minimumRange))
        return;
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

namespace ScaleWindowStates
{
namespace
{
bool insideAxis(AmplitudeScale* scale, const QPoint& point)
{
    const int along = scale->isHorizontal() ? point.x() : point.y();
    return along > scale->axisExtentStart() && along < scale->axisExtentEnd();
}

int rulerPixel(AmplitudeScale* scale, const QPoint& point)
{
    return scale->isHorizontal() ? point.x() : point.y();
}

void setSizeCursor(AmplitudeScale* scale)
{
    CursorManager::setCursor(scale->isHorizontal() ? CursorManager::SizeHorizontal : CursorManager::SizeVertical);
}
} // namespace

AmplitudeScaleWaitState::AmplitudeScaleWaitState(GuiControllerQt* controller, AmplitudeScale* scale)
    : SWWaitState(controller, scale), scale(scale)
{
}

bool AmplitudeScaleWaitState::mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    RulerData* data = scale->rulers();
    if (data && insideAxis(scale, point) &&
        data->findNearest(rulerPixel(scale, point), scale->getRulerAxisIndex()).first)
    {
        setSizeCursor(scale);
        return true;
    }
    return SWWaitState::mouseMove(modifiers, point);
}

bool AmplitudeScaleWaitState::leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    if (RulerData* data = scale->rulers())
        if (Line* ruler = data->findNearest(rulerPixel(scale, point), scale->getRulerAxisIndex()).first)
        {
            scale->draggedRuler = ruler;
            controller->setState(AmplitudeScale::moveRulerStateIndex);
            return true;
        }
    return SWWaitState::leftButtonDown(modifiers, point);
}

AmplitudeScaleMoveRulerState::AmplitudeScaleMoveRulerState(GuiControllerQt* controller, AmplitudeScale* scale)
    : GuiState(controller), scale(scale)
{
}

void AmplitudeScaleMoveRulerState::enter()
{
    setSizeCursor(scale);
    removeOnRelease = false;
}

void AmplitudeScaleMoveRulerState::leave(int)
{
    RulerData* data = scale->rulers();
    if (data && scale->draggedRuler)
    {
        if (removeOnRelease)
        {
            const auto at = data->rulers.begin() + (scale->draggedRuler - data->rulers.data());
            if (data->movingRuler == scale->draggedRuler)
                data->movingRuler = nullptr;
            data->rulers.erase(at);
        }
        else
            data->sort();
    }
    scale->draggedRuler = nullptr;
    if (AppEngine* engine = AppEngine::instance())
        engine->updateViews();
}

bool AmplitudeScaleMoveRulerState::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    if (!scale->draggedRuler)
        return true;
    const int pixel = rulerPixel(scale, point);
    const double value = scale->valueAtPixel(scale->isHorizontal() ? pixel : scale->axisBottom - pixel);
    removeOnRelease = !insideAxis(scale, point);
    if (RulerData* data = scale->rulers())
        data->replaceRuler(*scale->draggedRuler, scale->getRulerAxisIndex(), pixel, float(value));
    if (AppEngine* engine = AppEngine::instance())
        engine->updateViews();
    return true;
}

bool AmplitudeScaleMoveRulerState::leftButtonUp(Qt::KeyboardModifiers, const QPoint&)
{
    controller->setState(AmplitudeScale::waitStateIndex);
    return true;
}
} // namespace ScaleWindowStates
