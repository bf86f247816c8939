#include "frequency/FrequencyView.h"

#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewModelSpectrogram.h"
#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/FileSessionViewData.h"
#include "engine/TimeRulerEventManager.h"
#include "frequency/FreqViewGLPainter.h"
#include "frequency/SpectrumGLPainter.h"
#include "gl/LineSinkPen.h"
#include "host/MultiOpenGLWindow.h"
#include "settings/ColorTable.h"
#include "settings/VarnikGraphOptions.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QMouseEvent>

#include <cmath>

namespace
{
int opaque(int colour)
{
    return (colour & 0xFFFFFF) | int(0xFF000000u);
}
} // namespace

FrequencyView::FrequencyView(FileSession* session, int axisIndex, bool secondary, MultiOpenGLWindow* parent, int id)
    : RangedViewBase(session, parent, id),
      UICursorListener(session ? &session->getViewData().cursorListeners : nullptr),
      axisIndex(axisIndex),
      secondary(secondary),
      deviceContext(session ? &session->getFrequencyScale(axisIndex) : nullptr)
{
    FrameRange::registerMetaType();
    updateDeviceContext();
}

void FrequencyView::updateDeviceContext()
{
    FileSession* session = getSession();
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    deviceContext.sliderAlpha = DeviceContextQt::sliderAlphaFor(options ? options->sliderTransparencyValue : 0);
    deviceContext.spectrumView = secondary || axisIndex == 1;
    deviceContext.viewSlot = secondary ? 1 : 0;
    deviceContext.valueAxisVertical = frequencyVertical;
    deviceContext.width = width;
    deviceContext.height = height;
}

FrequencyView::~FrequencyView() = default;

TimeRulerEventManager* FrequencyView::manager() const
{
    return getSession() ? getSession()->getTimeRulerEventManager() : nullptr;
}

void FrequencyView::setFrequencyAxisVertical(bool on)
{
    if (frequencyVertical == on)
        return;
    frequencyVertical = on;
    updateDeviceContext();
    createPainter();
}

void FrequencyView::reloadSettings()
{
    updateDeviceContext();
    createPainter();
    if (painter)
        painter->updateColors();
    update();
}

void FrequencyView::createPainter()
{
    if (painter && painter->drawsSpectrum() == isSpectrumView() && painter->isFrequencyVertical() == frequencyVertical)
        return;
    painter = makePainter();
    if (painter && width > 0 && height > 0)
        painter->setViewportSize(width, height, devicePixelRatio());
}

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
    if (painter->draw() && painter->draw())
        update();
}

void FrequencyView::resized(int w, int h)
{
    width = w;
    height = h;
    updateDeviceContext();
    if (w <= 0 || h <= 0)
        return;
    createPainter();
    if (painter)
        painter->setViewportSize(w, h, devicePixelRatio());
}

double FrequencyView::frequencyAt(int pixel) const
{
    FileSession* session = getSession();
    if (!session)
        return 0.0;
    const LinLogConverter& axis = session->getFrequencyScale(axisIndex);
    const int length = frequencyVertical ? height : width;
    const double fromLow = frequencyVertical ? length - pixel : pixel;
    const double span = axis.getPixelMax() - axis.getPixelMin();
    const double scaled = length > 0 ? fromLow * span / length : fromLow;
    return axis.pixelToValue(axis.getPixelMin() + scaled);
}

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

void FrequencyView::trackCursor(const QPoint& point)
{
    const int frequencyCoordinate = frequencyVertical ? point.y() : point.x();
    cursorPositionPixel = frequencyVertical ? point.x() : point.y();
    cursorFrequency = frequencyAt(frequencyCoordinate);
    cursorFrequencyPixel = pixelOfFrequency(cursorFrequency);
    cursorInside = true;
    if (FileSession* session = getSession())
    {
        const int flags = isSpectrumView() ? (HasFrequency | HasPixel | HasLevel) : (HasFrequency | HasLevel);
        session->notifyUICursorListeners(this, flags, cursorPositionPixel, cursorFrequency, 0.0);
    }
    update();
}

void FrequencyView::clearCursor(bool notify)
{
    cursorInside = false;
    cursorFrequency = 0.0;
    cursorFrequencyPixel = -1;
    cursorPositionPixel = -1;
    if (notify)
        if (FileSession* session = getSession())
            session->notifyUICursorListeners(this, FrequencyLeft | PositionLeft, -1, 0.0, 0.0);
    update();
}

void FrequencyView::uiCursorMoved(int flags, int, double value, double)
{
    if (flags & (FrequencyLeft | PositionLeft))
    {
        clearCursor(false);
        return;
    }
    if (!(flags & HasFrequency))
        return;
    cursorInside = false;
    cursorFrequency = value;
    cursorFrequencyPixel = pixelOfFrequency(value);
    cursorPositionPixel = -1;
    update();
}

bool FrequencyView::arrowKey(int key)
{
    if (cursorFrequencyPixel < 0)
        return false;
    int step = 0;
    if (key == Qt::Key_Up)
        step = frequencyVertical ? -1 : 0;
    else if (key == Qt::Key_Down)
        step = frequencyVertical ? 1 : 0;
    else if (key == Qt::Key_Left)
        step = frequencyVertical ? 0 : -1;
    else if (key == Qt::Key_Right)
        step = frequencyVertical ? 0 : 1;
    if (step == 0)
        return false;
    const int length = frequencyVertical ? height : width;
    const int pixel = std::max(0, std::min(length - 1, cursorFrequencyPixel + step));
    QPoint point = frequencyVertical ? QPoint(std::max(0, cursorPositionPixel), pixel)
                                     : QPoint(pixel, std::max(0, cursorPositionPixel));
    trackCursor(point);
    return true;
}

int FrequencyView::frameAt(int timePixel) const
{
    FileSession* session = getSession();
    const FreqViewModelInput* input = session ? session->getFreqViewModelInput() : nullptr;
    if (!input)
        return -1;
    return input->pixelToFrame(timePixel);
}

bool FrequencyView::mousePress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isSpectrogramView())
        return false;
    pressed = true;
    dragging = false;
    pressPoint = event->pos();
    pressFrame = frameAt(frequencyVertical ? pressPoint.x() : pressPoint.y());
    return true;
}

bool FrequencyView::mouseMove(QMouseEvent* event)
{
    trackCursor(event->pos());
    if (!pressed)
        return true;
    if (!dragging && (event->pos() - pressPoint).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
        return true;
    dragging = true;
    const int frame = frameAt(frequencyVertical ? event->pos().x() : event->pos().y());
    if (frame >= 0 && pressFrame >= 0)
        if (AppEngine* engine = AppEngine::instance())
            engine->selectTimeRange(FrameRange{std::min(pressFrame, frame), std::max(pressFrame, frame)}, 0, 0, true);
    return true;
}

bool FrequencyView::mouseRelease(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed)
        return false;
    pressed = false;
    dragging = false;
    return true;
}

bool FrequencyView::wheel(QWheelEvent* event)
{
    AppEngine* engine = AppEngine::instance();
    if (!engine || (event->modifiers() & Qt::ShiftModifier))
        return false;
    const int delta = event->angleDelta().y();
    if (isSpectrumView())
    {
        engine->scrollTimeByWheel(delta);
        return true;
    }
    const QPoint at = event->position().toPoint();
    const int pixel = frequencyVertical ? at.x() : at.y();
    const int length = frequencyVertical ? width : height;
    // The ends of the time axis zoom nowhere.
    if (pixel <= 0 || pixel >= length)
        return true;
    FileSession* session = getSession();
    const FreqViewModelInput* input = session ? session->getFreqViewModelInput() : nullptr;
    const double seconds = input ? frameAt(pixel) * input->secondsPerFrame : 0.0;
    engine->zoomTimeByWheel(delta, pixel, (event->modifiers() & Qt::ControlModifier) != 0, seconds);
    return true;
}

bool FrequencyView::handleInput(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        return mousePress(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return mouseMove(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return mouseRelease(static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
        return wheel(static_cast<QWheelEvent*>(event));
    case QEvent::Leave:
        clearCursor(true);
        return true;
    case QEvent::KeyPress:
        return arrowKey(static_cast<QKeyEvent*>(event)->key());
    case QEvent::KeyRelease:
        // The controller passes releases too; acting on them would move the
        // cursor twice per key stroke.
        return false;
    default:
        return false;
    }
}

bool FrequencyView::event(QEvent* event)
{
    if (handleInput(event))
        return true;
    return RangedViewBase::event(event);
}

void FrequencyView::addOverlayLines(LineSinkPen& pen, bool spectrumPass, float pitchHz, float)
{
    const auto line = [&](int colour, int pixel, bool acrossFrequency) {
        if (pixel < 0)
            return;
        pen.setColour(colour);
        // A line at a frequency crosses the frequency axis.
        if (acrossFrequency == frequencyVertical)
            pen.addHorizontalLine(pixel);
        else
            pen.addVerticalLine(pixel);
    };
    const int cursorColour = opaque(ColorTable::getColor(ColorTable::TimeCursorLine));
    line(cursorColour, cursorFrequencyPixel, true);
    if (cursorInside && isSpectrogramView())
        line(cursorColour, cursorPositionPixel, false);
    if (spectrumPass && pitchHz > 0.0f)
        line(opaque(ColorTable::getColor(ColorTable::PitchLine)), pixelOfFrequency(pitchHz), true);
}

QString FrequencyView::cursorText() const
{
    if (!(cursorFrequency > 0.0))
        return QString();
    const FrequencyConverter& converter = frequencyConverter();
    const std::string note = converter.noteName(converter.noteIndex(cursorFrequency, false));
    return QString::number(cursorFrequency, 'f', 1) + QStringLiteral(" Hz ") + QString::fromStdString(note);
}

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
        m->setSpectrogramViewRegistered(true);
    }
}

FrequencyViewSpectrogram::~FrequencyViewSpectrogram()
{
    if (TimeRulerEventManager* m = manager())
    {
        m->stopThreads();
        m->removeFreqViewRangeThreadListener(this);
        m->setSpectrogramViewRegistered(false);
    }
}

void FrequencyViewSpectrogram::columnsComputed(const FrameRange& frames)
{
    emit updatedSpectrogramBitmap(frames);
}

void FrequencyViewSpectrogram::onUpdateSpectrogramBitmap(FrameRange frames)
{
    lastRange = frames;
    ++deliveries;
    if (TimeRulerEventManager* m = manager())
        m->notifyFreqViewRangeUpdated(frames);
    update();
}

std::unique_ptr<FreqViewGLPainterBase> FrequencyViewSpectrogram::makePainter()
{
    FileSession* session = getSession();
    SpectrogramColumnExchange* exchange = session ? &session->getSpectrogramModel()->getExchange() : nullptr;
    return std::make_unique<FreqViewGLPainter>(this, session, isFrequencyAxisVertical(), exchange);
}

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

FrequencyViewSpectrum::~FrequencyViewSpectrum()
{
    if (TimeRulerEventManager* m = manager())
    {
        m->stopThreads();
        m->removeSpectrumUpdateListener(this);
        m->setSpectrumViewRegistered(false);
    }
}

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
