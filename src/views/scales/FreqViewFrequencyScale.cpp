/*
 * Shows the frequency axis of a session as a scale window and lets the user scroll it, zoom it and
 * move rulers on it. The axis belongs to the session: drags and wheel turns change a copy and hand
 * that to the engine, and the window takes its own range from the shared axis again when told of a
 * change. Pointer positions become frequencies for the status bar, the cursor listeners and the
 * rulers. A vertical scale has its low end at the bottom, so its pixels are mirrored before they
 * are converted.
 */
#include "scales/FreqViewFrequencyScale.h"

#include "analysis/FrequencyConverter.h"
#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/MainApp.h"
#include "input/GuiControllerQt.h"
#include "settings/ColorTable.h"
#include "settings/FontTable.h"
#include "settings/StatusbarHost.h"
#include "settings/StatusbarInfo.h"
#include "sliders/Line.h"
#include "sliders/RulerData.h"
#include "sliders/SliderData.h"

#include <QContextMenuEvent>
#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace
{
// The result points into the session, so it must not be used after the session is gone.
LinLogConverter* axisOf(FileSession* session, int index)
{
    return session ? &session->getFrequencyScale(index) : nullptr;
}

// Runs at each step of a ruler drag and once more at its end; without an engine it does nothing.
void playRulers()
{
    if (AppEngine* engine = AppEngine::instance())
        engine->playSelectedFrequencies(nullptr, true, false, true);
}
} // namespace

// The direction is fixed here: a reversed axis makes the scale vertical, and a missing one counts
// as horizontal. The wait state is given the index of the move state, and both are added before
// the controller is set to waiting. The two calls at the end fill the label font, label position
// and range before the first paint.
FreqViewFrequencyScale::FreqViewFrequencyScale(FileSession* session, int axisIndex, MultiOpenGLWindow* parent,
                                               int id)
    : ScaleWindow(session, axisOf(session, axisIndex), nullptr, freqWaitStateIndex, parent, id),
      frequencyAxis(axisOf(session, axisIndex)),
      axisIndex(axisIndex)
{
    horizontal = frequencyAxis ? !frequencyAxis->isReversed() : true;
    painter.timeLabels = false;
    painter.kind = AxisPainter::Frequency;
    if (AppEngine* engine = AppEngine::instance())
        if (engine->hasImplementation())
            engine->addAppEngineListener(this);
    controller->addState(freqWaitStateIndex,
                         new ScaleWindowStates::RulerWaitState(controller.get(), this, moveRulerStateIndex));
    controller->addState(moveRulerStateIndex, new ScaleWindowStates::RulerMoveState(controller.get(), this));
    controller->setState(freqWaitStateIndex);
    customUIChanged();
    frequencyAxisChanged();
}

// Unregisters under the same conditions as the constructor registered, so the engine does not go
// on calling a destroyed window.
FreqViewFrequencyScale::~FreqViewFrequencyScale()
{
    if (AppEngine* engine = AppEngine::instance())
        if (engine->hasImplementation())
            engine->removeAppEngineListener(this);
}

// Null without a session or slider data, which callers have to test; the rulers stay owned by the
// session's data.
RulerData* FreqViewFrequencyScale::rulers() const
{
    SliderData* data = session ? session->getSliderData() : nullptr;
    return data ? &data->rulers : nullptr;
}

void FreqViewFrequencyScale::customUIChanged()
{
    ScaleWindow::customUIChanged();
    labelX = CDPI::getInstance().scaleX(2);
    FontTable::getFont(FontTable::Scales).applyTo(labelFont, 1.2);
}

double FreqViewFrequencyScale::frequencyAt(int pixel) const
{
    if (!frequencyAxis)
        return 0.0;
    // For pixels 0 to 399 on a vertical scale, y 0 becomes 399 and y 399 becomes 0.
    const double p = horizontal ? pixel : frequencyAxis->getPixelMax() - pixel + frequencyAxis->getPixelMin();
    return frequencyAxis->pixelToValue(p);
}

void FreqViewFrequencyScale::fillStatusbarInfo(StatusbarInfo& info)
{
    // Written as a negation so that NaN is turned away along with 0, the value frequencyAt returns
    // without an axis.
    if (!(currentFrequency > 0.0f))
        return;
    info.setFrequency(0, currentFrequency);
    info.frequency = currentFrequency;
    std::string name;
    int cents = 0;
    frequencyConverter().noteNameAndCents(currentFrequency, name, cents);
    char buffer[64];
    // A deviation of at most 1 cent shows the bare note name; 12 cents would add "+12ct", with the
    // sign always written.
    if (std::abs(cents) <= 1)
        std::snprintf(buffer, sizeof buffer, " %s ", name.c_str());
    else
        std::snprintf(buffer, sizeof buffer, " %s%+ict ", name.c_str(), cents);
    info.noteText = QString::fromUtf8(buffer);
}

void FreqViewFrequencyScale::trackValueAt(const QPoint& point)
{
    currentFrequency = float(frequencyAt(horizontal ? point.x() : point.y()));
}

void FreqViewFrequencyScale::syncWithFrequencyAxis(int bottom)
{
    if (!frequencyAxis)
        return;
    minValue = frequencyAxis->getMinValue();
    maxValue = frequencyAxis->getMaxValue();
    logarithmic = frequencyAxis->isLogarithmic();
    axisStart = 0;
    axisBottom = bottom;
}

void FreqViewFrequencyScale::frequencyAxisChanged()
{
    if (frequencyAxis)
    {
        minValue = frequencyAxis->getMinValue();
        maxValue = frequencyAxis->getMaxValue();
        logarithmic = frequencyAxis->isLogarithmic();
    }
    update();
}

// Keeps a copy of the axis as it was at the press. Each dragTo scrolls this copy by the whole
// distance from the press, so successive moves do not add up rounding errors.
void FreqViewFrequencyScale::beginDrag(double)
{
    if (frequencyAxis)
        dragStartAxis = *frequencyAxis;
}

// Returns the pixel of the press, not a frequency; dragTo subtracts the current pixel from it.
double FreqViewFrequencyScale::getDragAnchorValue()
{
    const QPoint press = controller->anchor();
    return horizontal ? press.x() : press.y();
}

namespace
{
// Exact comparison is enough, since it only has to spot a scroll or zoom that left both ends
// untouched and spare the engine a needless range change.
bool sameRange(const LinLogConverter& a, const LinLogConverter& b)
{
    return a.getMinValue() == b.getMinValue() && a.getMaxValue() == b.getMaxValue();
}
} // namespace

void FreqViewFrequencyScale::dragTo(Qt::KeyboardModifiers, int position, double anchorValue)
{
    if (!frequencyAxis)
        return;
    // Pressed at 200 and now at 230, a vertical scale scrolls by -30 and a horizontal one by 30,
    // because vertical pixels grow downward while the values grow upward.
    double delta = anchorValue - position;
    if (horizontal)
        delta = -delta;
    LinLogConverter moved = dragStartAxis;
    moved.scrollByPixels(delta);
    if (!sameRange(moved, *frequencyAxis))
        if (AppEngine* engine = AppEngine::instance())
            engine->setFrequencyRange(moved);
}

void FreqViewFrequencyScale::autoScroll(int distance)
{
    if (!frequencyAxis)
        return;
    LinLogConverter moved = *frequencyAxis;
    moved.scrollByPixels(horizontal ? -distance : distance);
    if (sameRange(moved, *frequencyAxis))
        return;
    // The scrolled axis becomes the new drag start; otherwise the next dragTo would begin from the
    // range before the scroll and undo it.
    dragStartAxis = moved;
    if (AppEngine* engine = AppEngine::instance())
        engine->setFrequencyRange(moved);
}

void FreqViewFrequencyScale::wheelZoom(Qt::KeyboardModifiers, int delta, int position)
{
    if (!frequencyAxis)
        return;
    const int pixel = horizontal ? position - axisStart : localRect().bottom() - position;
    LinLogConverter zoomed = *frequencyAxis;
    // One wheel notch is a delta of 120 and gives a factor of 1.1, or 0.9 when turned the other
    // way.
    if (zoomed.zoomAtPixel(pixel, true, 0.0, 1.0 + delta * 0.1 / 120.0) && !sameRange(zoomed, *frequencyAxis))
        if (AppEngine* engine = AppEngine::instance())
            engine->setFrequencyRange(zoomed);
}

void FreqViewFrequencyScale::contextMenuEvent(QContextMenuEvent* event)
{
    const QPoint local = event->pos();
    const int pixel = horizontal ? local.x() : local.y();
    const double frequency = frequencyAt(pixel);
    bool found = false;
    if (RulerData* data = rulers())
    {
        // Overwritten even when no ruler is near, so the menu does not act on one left from an
        // earlier click.
        data->movingRuler = data->findNearest(pixel, getRulerAxisIndex()).first;
        found = data->movingRuler != nullptr;
    }
    AppEngine* engine = AppEngine::instance();
    if (!engine)
        return;
    // Set before the menu opens, so that its commands can use the frequency under the pointer.
    engine->setMouseFrequency(float(frequency));
    if (MainApp* app = engine->getMainApp())
        app->showContextMenu(contextMenuKind, event->pos(), this, found);
}

void FreqViewFrequencyScale::notifyCursorLeft()
{
    if (session && session->getMainView())
        session->notifyUICursorListeners(this, 1, -1, 0.0, 0.0);
}

void FreqViewFrequencyScale::notifyCursorMoved()
{
    if (!session || !session->getMainView() || !frequencyAxis)
        return;
    int pixel = cursorPixel;
    // Undoes the mirroring, as pixelToValue expects pixels counted from the low end.
    if (frequencyAxis->isReversed())
        pixel = int(frequencyAxis->getPixelMax() - pixel + frequencyAxis->getPixelMin());
    session->notifyUICursorListeners(this, 4, -1, frequencyAxis->pixelToValue(pixel), 0.0);
}

// Counterpart of the two notify methods: flag 1 means the cursor has left and wins over flag 4,
// which marks the frequency as valid.
void FreqViewFrequencyScale::uiCursorMoved(int flags, int, double frequency, double)
{
    if (flags & 1)
    {
        clearCursor();
        return;
    }
    if (!(flags & 4) || !frequencyAxis)
        return;
    currentFrequency = float(frequency);
    cursorPixel = frequencyAxis->valueToPixel(frequency) + (horizontal ? axisStart : 0);
    update();
}

void FreqViewFrequencyScale::paintScale(QPainter* qp)
{
    ScaleWindow::paintScale(qp);
    RulerData* data = rulers();
    if (horizontal || !data || data->empty() || !session)
        return;
    const LinLogConverter& axis = session->getFrequencyScale(axisIndex);
    qp->setPen(ColorTable::getQColor(ColorTable::ScaleTicks));
    qp->setFont(labelFont);
    // Numbers follow the order of the ruler list from 1, and a ruler outside the visible range
    // still uses up its number.
    int number = 1;
    for (const Line& ruler : data->rulers)
    {
        const int y = axis.valueToPixel(ruler.frequency);
        qp->drawStaticText(labelX, y, labelCache.label(number++));
    }
}

void FreqViewFrequencyScale::toneGeneratorChanged(bool)
{
    update();
}

void FreqViewFrequencyScale::moveRuler(Line& ruler, const QPoint& point)
{
    const int pixel = horizontal ? point.x() : point.y();
    // Rounds to whole hertz. The tiny addition lifts exact halves, which lrint by default rounds
    // to the even neighbour, so 440.5 becomes 441 and not 440.
    const float frequency = float(std::lrint(float(frequencyAt(pixel)) + 1e-11));
    // Stored before the status bar update, because fillStatusbarInfo reads it from here.
    currentFrequency = frequency;
    if (StatusbarHost* host = StatusbarHost::instance())
        host->updateStatus(this);
    if (RulerData* data = rulers())
        data->replaceRuler(ruler, getRulerAxisIndex(), pixel, frequency);
    playRulers();
}

void FreqViewFrequencyScale::rulerDragDone()
{
    playRulers();
}
