#include "host/MultiOpenGLMdiParentWindow.h"

#include "audio/InputLatencyTrace.h"

#include "engine/FileSession.h"
#include "engine/FileSessionManagerBase.h"
#include "engine/MainView.h"
#include "engine/MdiPaneManager.h"
#include "foundation/Log.h"
#include "gl/GLFunctions.h"
#include "gl/LineSink.h"
#include "host/HostEngineLink.h"
#include "host/MultiOpenGLWindow.h"
#include "host/OpenGLChildWindow.h"
#include "host/PaneContainerOwner.h"
#include "settings/ColorTable.h"
#include "settings/FontTable.h"

#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QPalette>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>

namespace
{
// 0x00BBGGRR, as the line sinks take colours.
int sinkColour(QRgb rgb)
{
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

// The most samples, from the asked-for count down, with which a context of
// the format can be made; drivers that refuse a count would otherwise leave
// the window without a context.
QSurfaceFormat grantableFormat(QSurfaceFormat format)
{
    for (int samples = format.samples(); samples > 0; samples /= 2)
    {
        format.setSamples(samples);
        QOpenGLContext probe;
        probe.setFormat(format);
        if (probe.create())
            return format;
    }
    format.setSamples(0);
    return format;
}
} // namespace

MultiOpenGLMdiParentWindow::MultiOpenGLMdiParentWindow(MdiPaneManager* paneManager, QWindow* parent,
                                                       QOpenGLWindow::UpdateBehavior behaviour,
                                                       HostEngineLink* engineLink)
    : QOpenGLWindow(behaviour, parent), panes(paneManager),
      ownLink(engineLink ? nullptr : std::make_unique<AppEngineHostLink>()),
      link(engineLink ? engineLink : ownLink.get()), splitterSink(std::make_unique<LineSink>())
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    if (useOpenGLCoreProfile())
    {
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        format.setSamples(requestedSamples);
        format = grantableFormat(format);
    }
    setFormat(format);

    connect(this, &MultiOpenGLMdiParentWindow::requestUpdateFromThreadSignal, this,
            &MultiOpenGLMdiParentWindow::onRequestUpdate);
    frameTimer.setSingleShot(true);
    frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer, &QTimer::timeout, this, &MultiOpenGLMdiParentWindow::runLoopSlot);
    deliveryTimer.setSingleShot(true);
    deliveryTimer.setTimerType(Qt::PreciseTimer);
    connect(&deliveryTimer, &QTimer::timeout, this, &MultiOpenGLMdiParentWindow::finishSlot);
    frameClock.start();
    customUIChanged();
}

MultiOpenGLMdiParentWindow::~MultiOpenGLMdiParentWindow()
{
    frameTimer.stop();
    deliveryTimer.stop();
    if (context())
        makeCurrent();
    splitterSink.reset();
    releaseOpenGLFunctions();
    if (context())
        doneCurrent();
}

double MultiOpenGLMdiParentWindow::surfaceDevicePixelRatio() const
{
    return devicePixelRatio();
}

void MultiOpenGLMdiParentWindow::initializeGL()
{
    if (!initOpenGLFunctions(useOpenGLCoreProfile()))
        Logger::logError("MultiOpenGLMdiParentWindow: no OpenGL 3.3 core functions");
    const QSurfaceFormat granted = context()->format();
    Logger::logf(Logger::Message, "OpenGL surface %d.%d, %d samples (%d asked for)", granted.majorVersion(),
                 granted.minorVersion(), granted.samples(), requestedSamples);
    splitterSink->initializeGL();
    // Mesa's software renderers (the virtual machines', remote desktops' and
    // driverless machines' OpenGL) keep their one back buffer between swaps
    // on X11; whether this one does is checked at each loop's start.
    const auto* renderer = reinterpret_cast<const char*>(context()->functions()->glGetString(GL_RENDERER));
    const QByteArray name = renderer ? QByteArray(renderer).toLower() : QByteArray();
    softwareRenderer = QGuiApplication::platformName() == QLatin1String("xcb")
                       && (name.contains("llvmpipe") || name.contains("softpipe"));
    keepState = softwareRenderer ? KeepState::Unknown : KeepState::NotKept;
    wholeFrameWanted = true;
}

void MultiOpenGLMdiParentWindow::resizeGL(int, int)
{
    wholeFrameWanted = true;
}

bool MultiOpenGLMdiParentWindow::keepPictureThisFrame()
{
    QOpenGLFunctions* gl = context()->functions();
    const QSize size(width(), height());
    const bool sameSurface = size == lastFrameSize;
    lastFrameSize = size;
    if (keepState == KeepState::Marked)
    {
        // Read before anything of this frame is drawn: the marker is there
        // only if the back buffer kept the last frame. This frame is drawn
        // whole, which also covers the marker.
        quint32 found = 0;
        gl->glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &found);
        keepState = found == keepMarker ? KeepState::Kept : KeepState::NotKept;
        Logger::logf(Logger::Message, "frame loop: the back buffer %s its picture between frames",
                     keepState == KeepState::Kept ? "keeps" : "does not keep");
        wholeFrameWanted = false;
        return false;
    }
    const bool keep = loopFrame && keepState == KeepState::Kept && sameSurface && !wholeFrameWanted;
    wholeFrameWanted = false;
    return keep;
}

void MultiOpenGLMdiParentWindow::leaveKeepMarker()
{
    // One pixel in the surface's bottom-left corner, shown for one frame.
    QOpenGLFunctions* gl = context()->functions();
    GLfloat clearColour[4] = {0, 0, 0, 0};
    gl->glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    gl->glEnable(GL_SCISSOR_TEST);
    gl->glScissor(0, 0, 1, 1);
    const int shade = 0x20 + (paintedFrames % 0xC0);
    gl->glClearColor(float(shade) / 255.0f, 0.0f, float(0xFF - shade) / 255.0f, 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    gl->glDisable(GL_SCISSOR_TEST);
    gl->glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    keepMarker = 0;
    gl->glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &keepMarker);
    keepState = KeepState::Marked;
}

void MultiOpenGLMdiParentWindow::setPaintingEnabled(bool on)
{
    paintingEnabled = on;
    wholeFrameWanted = true;
    if (on && !isVisible())
        show();
}

MultiOpenGLWindow* MultiOpenGLMdiParentWindow::containerOf(FileSession* session) const
{
    MainView* view = session ? session->getMainView() : nullptr;
    auto* owner = dynamic_cast<PaneContainerOwner*>(view);
    return owner ? owner->getPaneContainer() : nullptr;
}

void MultiOpenGLMdiParentWindow::paintGL()
{
    if (!paintingEnabled)
        return;
    ++paintedFrames;
    for (auto& list : overlays)
        list.clear();
    QOpenGLFunctions* gl = context()->functions();
    const double dpr = devicePixelRatio();
    const int deviceWidth = int(width() * dpr);
    const int deviceHeight = int(height() * dpr);
    gl->glViewport(0, 0, deviceWidth, deviceHeight);
    const bool layoutChanged =
        panes && link->sessionCount() > 0 && panes->setArea(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
    bool keep = keepPictureThisFrame() && !layoutChanged;
    const QColor background = QGuiApplication::palette().color(QPalette::Window);
    gl->glClearColor(float(background.redF()), float(background.greenF()), float(background.blueF()),
                     float(background.alphaF()));
    // A whole frame clears the whole surface: rows that the pane layout
    // leaves over would otherwise show what the last swap left there.
    if (!keep)
        gl->glClear(GL_COLOR_BUFFER_BIT);
    lastRendered.swap(rendered);
    rendered.clear();
    frameKept = keep;
    if (!panes || link->sessionCount() == 0)
        return;

    if (layoutChanged)
    {
        splitterSink->clear();
        if (panes->getMode() != 0)
        {
            splitterSink->setViewportSize(width(), height());
            const auto rects = panes->getSplitterRects();
            const auto& colours = panes->getSplitterColors();
            for (std::size_t i = 0; i < rects.size(); ++i)
                splitterSink->addRect(rects[i], sinkColour(colours[i]));
        }
        splitterSink->begin(false);
        splitterSink->uploadVertices();
        splitterSink->uploadIndices();
        splitterSink->end();
        ++splitterUploadCount;
        emit resized();
    }
    if (!keep && panes->getMode() != 0 && splitterSink->indexCount() > 0)
    {
        splitterSink->begin(false);
        splitterSink->draw();
        splitterSink->end();
    }

    FileSessionManagerBase* registry = panes->getRegistry();
    for (const MdiPaneManager::Pane& pane : panes->getPanes())
    {
        if (pane.ids.empty() || !registry)
            continue;
        MultiOpenGLWindow* container = containerOf(registry->findById(pane.activeId()));
        if (!container)
            continue;
        if (!container->isGLInitialized())
            container->initializeGL();
        // A pane that was not drawn in the last frame is drawn whole.
        const bool paneKept =
            keep && std::find(lastRendered.begin(), lastRendered.end(), container) != lastRendered.end();
        if (keep && !paneKept)
            container->invalidatePicture();
        container->render(keep);
        rendered.push_back(container);
    }
    if (keep)
        ++keptFrameCount;
}

void MultiOpenGLMdiParentWindow::paintOverGL()
{
    if (!paintingEnabled)
        return;
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        OpenGLChildWindow* currentOwner = nullptr;
        bool clipSet = false;
        for (std::size_t list = 0; list < overlays.size(); ++list)
        {
            painter.setPen(overlayPens[list]);
            painter.setFont(overlayFonts[list]);
            for (const OverlayText& entry : overlays[list])
            {
                // Over a kept picture a text may only go where this frame
                // redrew (its owner): anywhere else it would be drawn over
                // its last frame's self, so the next frame draws everything.
                if (frameKept && !drawnThisFrame(entry.owner))
                    wholeFrameWanted = true;
                if (entry.owner != currentOwner || !clipSet)
                {
                    if (entry.owner)
                        painter.setClipRect(entry.owner->logicalRect(), Qt::ReplaceClip);
                    else
                        painter.setClipping(false);
                    currentOwner = entry.owner;
                    clipSet = true;
                }
                if (entry.owner && entry.centred)
                    painter.drawText(centredOverlayTextRect(QFontMetrics(overlayFonts[list]), entry.position,
                                                            entry.text, entry.owner->logicalRect()),
                                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, entry.text);
                else
                    painter.drawText(QPointF(entry.position), entry.text);
            }
        }
        painter.setClipping(false);
        for (MultiOpenGLWindow* pane : rendered)
        {
            for (OpenGLChildWindow* child : pane->paintOverChildren())
            {
                if (!pane->drewWholePane()
                    && std::find(pane->drawnChildren().begin(), pane->drawnChildren().end(), child)
                           == pane->drawnChildren().end())
                    continue;
                painter.save();
                painter.setClipRect(child->logicalRect(), Qt::ReplaceClip);
                painter.translate(child->logicalRect().topLeft());
                child->paintOver(&painter);
                painter.restore();
            }
        }
    }
    if (QOpenGLContext* current = QOpenGLContext::currentContext())
        current->functions()->glEnable(GL_MULTISAMPLE);
    if (loopFrame && keepState == KeepState::Unknown && !frameKept)
        leaveKeepMarker();
}

bool MultiOpenGLMdiParentWindow::drawnThisFrame(const OpenGLChildWindow* owner) const
{
    if (!owner)
        return false;
    for (const MultiOpenGLWindow* pane : rendered)
    {
        if (pane->drewWholePane())
        {
            if (std::find(pane->children().begin(), pane->children().end(), owner) != pane->children().end())
                return true;
        }
        else if (std::find(pane->drawnChildren().begin(), pane->drawnChildren().end(), owner)
                 != pane->drawnChildren().end())
        {
            return true;
        }
    }
    return false;
}

void MultiOpenGLMdiParentWindow::addOverlayText(int list, const QPoint& position, const QString& text,
                                                OpenGLChildWindow* owner, bool centred)
{
    if (list < 0 || list > 1)
        return;
    overlays[std::size_t(list)].push_back(OverlayText{position, text, owner, centred});
}

QRect MultiOpenGLMdiParentWindow::centredOverlayTextRect(const QFontMetrics& metrics, const QPoint& point,
                                                         const QString& text, const QRect& ownerRect)
{
    const int height = metrics.lineSpacing();
    // A little wider than the advance: italic and antialiased glyphs reach
    // past it, and the text must not be cut at the right.
    const int width = metrics.horizontalAdvance(text) + metrics.averageCharWidth();
    return QRect(point.x(), point.y() - height / 2, width, height).intersected(ownerRect);
}

void MultiOpenGLMdiParentWindow::setOverlayFont(int index, const QFont& font)
{
    if (index < 0 || index > 1)
        return;
    overlayFonts[std::size_t(index)] = font;
    overlayLineSpacings[std::size_t(index)] = QFontMetrics(font).lineSpacing();
}

void MultiOpenGLMdiParentWindow::customUIChanged()
{
    wholeFrameWanted = true;
    overlayPens[0] = QPen(ColorTable::getQColor(15));
    overlayFonts[0] = FontTable::getFont(FontTable::PitchDisplay).toQFont();
    overlayPens[1] = QPen(ColorTable::getQColor(2));
    for (std::size_t i = 0; i < overlayFonts.size(); ++i)
        overlayLineSpacings[i] = QFontMetrics(overlayFonts[i]).lineSpacing();
}

void MultiOpenGLMdiParentWindow::forgetPane(MultiOpenGLWindow* pane)
{
    lastRendered.erase(std::remove(lastRendered.begin(), lastRendered.end(), pane), lastRendered.end());
    wholeFrameWanted = true;
    rendered.erase(std::remove(rendered.begin(), rendered.end(), pane), rendered.end());
    for (auto& list : overlays)
        list.clear();
}

void MultiOpenGLMdiParentWindow::forgetOverlayOwner(OpenGLChildWindow* owner)
{
    for (auto& list : overlays)
        list.erase(std::remove_if(list.begin(), list.end(), [owner](const OverlayText& entry) {
                       return entry.owner == owner;
                   }),
                   list.end());
}

FileSession* MultiOpenGLMdiParentWindow::sessionAtPoint(const QPoint& point) const
{
    FileSession* active = link->activeSession();
    if (!active)
        return nullptr;
    if (active->getPaneRect().contains(point))
        return active;
    const int id = panes ? panes->tabAtPoint(point) : -1;
    FileSessionManagerBase* registry = panes ? panes->getRegistry() : nullptr;
    FileSession* found = id >= 0 && registry ? registry->findById(id) : nullptr;
    return found ? found : active;
}

void MultiOpenGLMdiParentWindow::hoverTo(MultiOpenGLWindow* target)
{
    if (hoveredPane && hoveredPane.data() != target)
    {
        QEvent leave(QEvent::Leave);
        hoveredPane->event(&leave);
    }
    hoveredPane = target;
}

bool MultiOpenGLMdiParentWindow::routeToActive(QEvent* event)
{
    if (mouseGrab)
        return mouseGrab->event(event);
    if (MultiOpenGLWindow* container = containerOf(link->activeSession()))
        return container->event(event);
    return QOpenGLWindow::event(event);
}

bool MultiOpenGLMdiParentWindow::routeMove(QEvent* event)
{
    if (mouseGrab)
        return mouseGrab->event(event);
    FileSession* active = link->activeSession();
    if (!active)
        return QOpenGLWindow::event(event);
    const QPoint point = static_cast<QMouseEvent*>(event)->localPos().toPoint();
    FileSession* target = active;
    if (!active->getPaneRect().contains(point) && panes)
    {
        const int id = panes->tabAtPoint(point);
        FileSessionManagerBase* registry = panes->getRegistry();
        if (FileSession* found = id >= 0 && registry ? registry->findById(id) : nullptr)
            target = found;
    }
    MultiOpenGLWindow* container = containerOf(target);
    if (!container)
        return QOpenGLWindow::event(event);
    hoverTo(container);
    return container->event(event);
}

bool MultiOpenGLMdiParentWindow::routeWheel(QEvent* event)
{
    const QPoint point = static_cast<QWheelEvent*>(event)->position().toPoint();
    FileSession* target = sessionAtPoint(point);
    MultiOpenGLWindow* container = containerOf(target);
    if (!container)
        return QOpenGLWindow::event(event);
    hoverTo(container);
    link->activateSessionById(target->getId());
    return container->event(event);
}

bool MultiOpenGLMdiParentWindow::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Leave:
    case QEvent::ContextMenu: return routeToActive(event);
    case QEvent::MouseMove: return routeMove(event);
    case QEvent::Wheel: return routeWheel(event);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData() && drag->mimeData()->hasUrls())
        {
            drag->setDropAction(drag->proposedAction());
            drag->accept();
        }
        return true;
    }
    case QEvent::Drop:
    {
        if (!dropHandler)
            return QOpenGLWindow::event(event);
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData* mime = drop->mimeData();
        if (mime && mime->hasUrls())
        {
            // Only files on this machine: a remote URL names nothing to open
            // here, and its text never becomes a path.
            for (const QUrl& url : mime->urls())
            {
                if (!url.isLocalFile())
                    continue;
                const QString path = url.toLocalFile();
                if (!path.isEmpty())
                    dropHandler(path);
            }
            drop->acceptProposedAction();
        }
        return true;
    }
    default: return QOpenGLWindow::event(event);
    }
}

void MultiOpenGLMdiParentWindow::requestRepaint()
{
    if (!isContinuousRepaint())
    {
        update();
        return;
    }
    repaintWanted.store(true, std::memory_order_relaxed);
    if (insideTick)
        return;
    ++requestsBetweenTicks;
    if (slotWaiting && deliveryTimer.isActive())
    {
        // Drawn from the event loop, not inside the caller that asked.
        ++deliveryArrivedCount;
        deliveryTimer.stop();
        QMetaObject::invokeMethod(this, &MultiOpenGLMdiParentWindow::finishSlot, Qt::QueuedConnection);
    }
}

void MultiOpenGLMdiParentWindow::onRequestUpdate()
{
    requestRepaint();
}

void MultiOpenGLMdiParentWindow::requestUpdateFromThread()
{
    // While the loop runs the next slot draws what arrived; no queued
    // signal per delivery.
    if (isContinuousRepaint())
        repaintWanted.store(true, std::memory_order_relaxed);
    else
        emit requestUpdateFromThreadSignal();
}

void MultiOpenGLMdiParentWindow::setContinuousRepaint(bool on)
{
    const bool wasOn = continuousRepaint.exchange(on, std::memory_order_relaxed);
    if (on)
    {
        if (!swapConnection)
            swapConnection = connect(this, &QOpenGLWindow::frameSwapped, this,
                                     &MultiOpenGLMdiParentWindow::onFrameSwapped);
        if (!wasOn)
        {
            loopStartNs = frameClock.nsecsElapsed();
            loopStartTicks = loopTickCount;
            loopStartFrames = paintedFrames;
            loopStartWaits = deliveryWaitCount;
            loopStartArrivals = deliveryArrivedCount;
            loopStartKept = keptFrameCount;
            loopFrameStarts.clear();
            loopFrameDurations.clear();
            // Checked anew at each loop's start: the first frame leaves the
            // marker, the second looks for it.
            if (softwareRenderer)
                keepState = KeepState::Unknown;
            wholeFrameWanted = true;
            // The first slot is due now: what started the loop is drawn at once.
            lastSlotNs = frameClock.nsecsElapsed() - frameIntervalNs;
            repaintWanted.store(true, std::memory_order_relaxed);
            framePending = false;
            slotWaiting = false;
            requestsBetweenTicks = 0;
            frameTimer.start(0);
        }
    }
    else
    {
        if (swapConnection)
            disconnect(swapConnection);
        swapConnection = QMetaObject::Connection();
        frameTimer.stop();
        deliveryTimer.stop();
        slotWaiting = false;
        framePending = false;
        // What the last tick changed still shows.
        if (wasOn)
        {
            update();
            logFrameLoop();
        }
    }
}

void MultiOpenGLMdiParentWindow::runLoopSlot()
{
    if (!isContinuousRepaint())
        return;
    // Reached with a frame still pending only when its swap never came (the
    // slot after next, see below): the loop goes on without it.
    framePending = false;
    ++loopTickCount;
    const bool deliveriesCome = requestsBetweenTicks > 0;
    requestsBetweenTicks = 0;
    insideTick = true;
    link->frameSwapped();
    insideTick = false;
    // The tick may have ended the loop; setContinuousRepaint(false) asked
    // for the last frame then.
    if (!isContinuousRepaint())
        return;
    if (deliveriesCome && isExposed() && paintingEnabled)
    {
        ++deliveryWaitCount;
        slotWaiting = true;
        const qint64 waited = frameClock.nsecsElapsed() - lastSlotNs;
        deliveryTimer.start(int(std::max<qint64>(0, deliveryWaitNs - waited) / 1000000));
        return;
    }
    drawOrSkipSlot();
}

void MultiOpenGLMdiParentWindow::finishSlot()
{
    if (!slotWaiting)
        return;
    slotWaiting = false;
    deliveryTimer.stop();
    if (isContinuousRepaint())
        drawOrSkipSlot();
}

void MultiOpenGLMdiParentWindow::drawOrSkipSlot()
{
    // A request stays wanted until a frame draws it: one that came while the
    // window was hidden, not yet exposed or not painting is drawn in the
    // first slot that can.
    if (!isExposed() || !paintingEnabled || !repaintWanted.exchange(false, std::memory_order_relaxed))
    {
        ++skippedFrameCount;
        scheduleNextSlot();
        return;
    }
    framePending = true;
    const int before = paintedFrames;
    const qint64 startNs = frameClock.nsecsElapsed();
    const bool logged = loopFrameStarts.size() < maxLoggedFrames;
    if (logged)
        loopFrameStarts.push_back(startNs);
    // Drawn now: update() would wait for the platform's update timer first,
    // which adds its idle time to every frame of the loop (and, sent after
    // a direct paint, draws the same frame twice).
    QEvent request(QEvent::UpdateRequest);
    loopFrame = true;
    QCoreApplication::sendEvent(this, &request);
    loopFrame = false;
    if (logged)
        loopFrameDurations.push_back(frameClock.nsecsElapsed() - startNs);
    if (paintedFrames == before)
    {
        // The window had nothing marked for painting: the ordinary way,
        // and the next slot on the grid whether or not it paints.
        update();
        framePending = false;
        scheduleNextSlot();
        return;
    }
    // The swap normally came within the paint. A platform that drops it
    // (or sends it late) must not stop the loop: the slot after next ticks
    // on in any case.
    if (framePending && !frameTimer.isActive())
        frameTimer.start(int(2 * frameIntervalNs / 1000000));
}

void MultiOpenGLMdiParentWindow::logFrameLoop()
{
    const double seconds = double(frameClock.nsecsElapsed() - loopStartNs) * 1e-9;
    std::vector<double> intervals;
    for (std::size_t i = 1; i < loopFrameStarts.size(); ++i)
        intervals.push_back(double(loopFrameStarts[i] - loopFrameStarts[i - 1]) * 1e-6);
    const double slotMs = double(frameIntervalNs) * 1e-6;
    const auto uneven = std::count_if(intervals.begin(), intervals.end(),
                                      [slotMs](double ms) { return ms > 1.5 * slotMs; });
    // The same for the frames after the first second: the start of a
    // playback or a take (devices, first analyses) apart from its course.
    int steadyUneven = 0;
    double steadyLongest = 0.0;
    for (std::size_t i = 1; i < loopFrameStarts.size(); ++i)
    {
        if (loopFrameStarts[i - 1] - loopStartNs < 1000000000)
            continue;
        const double ms = double(loopFrameStarts[i] - loopFrameStarts[i - 1]) * 1e-6;
        steadyLongest = std::max(steadyLongest, ms);
        if (ms > 1.5 * slotMs)
            ++steadyUneven;
    }
    // Median and longest of a list of milliseconds (0 for none).
    const auto medianAndLongest = [](std::vector<double> ms) {
        if (ms.empty())
            return std::make_pair(0.0, 0.0);
        const double most = *std::max_element(ms.begin(), ms.end());
        std::nth_element(ms.begin(), ms.begin() + std::ptrdiff_t(ms.size() / 2), ms.end());
        return std::make_pair(ms[ms.size() / 2], most);
    };
    const auto [median, longest] = medianAndLongest(intervals);
    std::vector<double> durations;
    for (qint64 d : loopFrameDurations)
        durations.push_back(double(d) * 1e-6);
    const auto [durationMedian, durationLongest] = medianAndLongest(durations);
    Logger::logf(Logger::Message,
                 "frame loop: %d slots, %d frames drawn in %.2f s; frame interval median %.2f ms, longest %.2f ms, "
                 "%d longer than 1.5 slots; %d slots waited for an analysis delivery, %d got it; drawing and swap "
                 "median %.2f ms, longest %.2f ms; after the first second %d longer than 1.5 slots, longest %.2f ms; %d "
                 "frames kept the last one's picture",
                 loopTickCount - loopStartTicks, paintedFrames - loopStartFrames, seconds, median, longest,
                 int(uneven), deliveryWaitCount - loopStartWaits, deliveryArrivedCount - loopStartArrivals,
                 durationMedian, durationLongest, steadyUneven, steadyLongest, keptFrameCount - loopStartKept);
}

void MultiOpenGLMdiParentWindow::scheduleNextSlot()
{
    if (!isContinuousRepaint() || frameTimer.isActive())
        return;
    const qint64 now = frameClock.nsecsElapsed();
    qint64 due = lastSlotNs + frameIntervalNs;
    // A slot that overran its successor starts the grid anew from now,
    // instead of a burst of frames that would catch up.
    if (due < now - frameIntervalNs / 2)
        due = now;
    lastSlotNs = due;
    const qint64 waitNs = std::max<qint64>(0, due - now);
    frameTimer.start(int((waitNs + 999999) / 1000000));
}

void MultiOpenGLMdiParentWindow::onFrameSwapped()
{
    if (!framePending)
        return;
    framePending = false;
    InputLatencyTrace& trace = InputLatencyTrace::instance();
    if (trace.enabled())
        trace.frameSwapped(InputLatencyTrace::nowNs());
    // A late swap replaces the wait for it by the next slot on the grid.
    frameTimer.stop();
    scheduleNextSlot();
}
