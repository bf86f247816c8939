#pragma once
// The one native OpenGL surface of the main window. Every visible pane of
// the pane model (MdiPaneManager) is drawn into it: the splitter bars between
// panes, then each pane's container (the active tab's session), then the
// queued overlay texts and the children's painter overlays. Mouse, wheel and
// context-menu input goes to the pane under the pointer (a wheel also
// activates that pane's session); dropped local files are handed, as paths,
// to the file-drop handler; while recording or playing, the frame-swap loop
// ticks the engine on every swapped frame.
//
// Surface: 3.3 core without multisampling: the panes are textures, axis text
// and one-pixel lines, which samples would only make dearer (on a software
// renderer every sample is CPU work); the thick curves (pitch, spectrum) are
// the one thing it smoothed, and they stay legible with hard edges.
//
// The frame loop (while recording or playing) runs on a fixed grid of
// frameIntervalNs slots, so that without vsync (a virtual display) it does
// not spin and with it the frames stay evenly spaced: each slot first ticks
// the engine, then draws a frame only when something asked for one since the
// last frame (a view's update, a delivery from an analysis thread). A frame
// in which nothing changed uploads nothing and lays nothing out.
//
// An analysis thread computes its columns from the input that the tick
// handed it, so they arrive a few milliseconds after the tick. While such
// deliveries come (a request for a frame between two ticks in the slot
// before), a slot waits for one after its tick, at most deliveryWaitNs, and
// draws as soon as it is there: the new column is on screen in the slot of
// its input instead of the next. The grid of ticks stays even, and so, within
// that wait, do the frames.
//
// Kept pictures: a frame of the loop redraws only what may have changed (the
// pane containers' GL children, painter overlays and bitmaps that were
// repainted; MultiOpenGLWindow) when the back buffer still holds the last
// frame. Qt promises nothing about it (NoPartialUpdate), so that is used only
// where it was seen to hold: Mesa's software renderers on X11 keep one back
// buffer that a swap copies to the window. At the start of each loop a
// frame leaves a marker pixel in the back buffer's corner and the next frame
// reads it back before it draws; only when it is still there do the loop's
// frames keep their pictures. Frames outside the loop, after a resize or a
// change of the layout, colours or fonts, and a frame whose overlay texts
// fall outside what it redrew, draw everything.
//
// Created once by the main window with the engine's pane model (not owned)
// and a link to the engine (AppEngineHostLink when none is given). GUI thread
// only, except requestUpdateFromThread, which any thread may call.
#include "engine/AppEngineListener.h"
#include "engine/CustomUIListener.h"

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QOpenGLWindow>
#include <QPen>
#include <QPointer>
#include <QTimer>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class FileSession;
class HostEngineLink;
class LineSink;
class MdiPaneManager;
class MultiOpenGLWindow;
class OpenGLChildWindow;

class MultiOpenGLMdiParentWindow : public QOpenGLWindow, public AppEngineListener, public CustomUIListener
{
    Q_OBJECT

public:
    static constexpr int frameIntervalMs = 16;
    // 60 Hz exactly: rounding to whole milliseconds would make every third
    // frame late and move the cursor by uneven steps.
    static constexpr qint64 frameIntervalNs = 16666667;
    static constexpr int requestedSamples = 0;
    // An analysis delivery comes within a millisecond or two of the tick
    // that handed over its input, or late (a busy machine): waiting longer
    // than 5 ms would only push the frame towards the next slot, and the
    // time from a sound to its picture with it.
    static constexpr qint64 deliveryWaitNs = 5000000;

    struct OverlayText
    {
        QPoint position;
        QString text;
        OpenGLChildWindow* owner = nullptr;
        bool centred = false;
    };

    // Gives the path of one dropped local file to whoever opens files.
    using FileDropHandler = std::function<void(const QString& path)>;

    explicit MultiOpenGLMdiParentWindow(MdiPaneManager* paneManager, QWindow* parent = nullptr,
                                        QOpenGLWindow::UpdateBehavior behaviour = QOpenGLWindow::NoPartialUpdate,
                                        HostEngineLink* engineLink = nullptr);
    ~MultiOpenGLMdiParentWindow() override;

    void setPaintingEnabled(bool on);
    bool isPaintingEnabled() const { return paintingEnabled; }
    void setContinuousRepaint(bool on);
    bool isContinuousRepaint() const { return continuousRepaint.load(std::memory_order_relaxed); }
    void requestRepaint();
    // Any thread.
    void requestUpdateFromThread();
    // A centred text with an owner is drawn on the row whose middle is its
    // point, from the point's x (clipped to the owner), so that texts queued
    // one line height apart stack without overlap; any other text has its
    // baseline at its point.
    void addOverlayText(int list, const QPoint& position, const QString& text, OpenGLChildWindow* owner,
                        bool centred);
    // The rectangle a centred text of an owner takes in the given font: one
    // line spacing high with its middle at the point, as wide as the text,
    // within the owner's rectangle (a text that reaches past it is clipped).
    static QRect centredOverlayTextRect(const QFontMetrics& metrics, const QPoint& point, const QString& text,
                                        const QRect& ownerRect);
    void setOverlayFont(int index, const QFont& font);
    // Slot 0 or 1; any other index answers slot 0.
    const QFont& overlayFont(int index) const { return overlayFonts[index == 1 ? 1 : 0]; }
    // The line spacing of that font: the rows of stacked overlay texts.
    int overlayLineHeight(int index) const { return overlayLineSpacings[index == 1 ? 1 : 0]; }
    void customUIChanged() override;
    FileSession* sessionAtPoint(const QPoint& point) const;
    // While set, every mouse event goes to this pane container (a drag that
    // began in one of its children); null routes by position again.
    void setMouseGrabber(QObject* grabber) { mouseGrab = grabber; }
    QObject* mouseGrabber() const { return mouseGrab; }
    // Without a handler, drops open nothing.
    void setFileDropHandler(FileDropHandler handler) { dropHandler = std::move(handler); }

    double surfaceDevicePixelRatio() const;
    MdiPaneManager* paneManager() const { return panes; }
    const std::vector<MultiOpenGLWindow*>& renderedPanes() const { return rendered; }
    const std::array<std::vector<OverlayText>, 2>& overlayTexts() const { return overlays; }
    int framesPainted() const { return paintedFrames; }
    // Slots of the frame loop that ticked the engine, and those of them that
    // drew nothing because nothing had changed.
    int loopTicks() const { return loopTickCount; }
    int skippedFrames() const { return skippedFrameCount; }
    // Slots that waited after their tick for an analysis thread's delivery,
    // and those of them that it ended (the rest ran out of time).
    int deliveryWaits() const { return deliveryWaitCount; }
    int deliveriesAwaited() const { return deliveryArrivedCount; }
    int splitterUploads() const { return splitterUploadCount; }
    // Frames of the loop that kept the last frame's picture and redrew only
    // what may have changed, and whether the back buffer was found to keep
    // its picture between frames (known after a loop's first two frames).
    int keptFrames() const { return keptFrameCount; }
    bool backBufferKeepsPicture() const { return keepState == KeepState::Kept; }
    // The frame being (or last) drawn kept the one before it.
    bool frameKeptPicture() const { return frameKept; }
    // Whether this renderer's back buffer is checked for a kept picture.
    bool checksKeptPicture() const { return softwareRenderer; }
    // The next frame draws everything (a change that the panes cannot see,
    // such as a colour of the window's own).
    void invalidatePicture() { wholeFrameWanted = true; }
    // A container that goes away leaves the lists of the current frame.
    void forgetPane(MultiOpenGLWindow* pane);
    // A child that goes away takes its queued texts with it.
    void forgetOverlayOwner(OpenGLChildWindow* owner);

signals:
    void resized();
    void requestUpdateFromThreadSignal();

public slots:
    void onFrameSwapped();
    void onRequestUpdate();

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void paintOverGL() override;
    bool event(QEvent* event) override;

private:
    MultiOpenGLWindow* containerOf(FileSession* session) const;
    bool routeToActive(QEvent* event);
    bool routeMove(QEvent* event);
    bool routeWheel(QEvent* event);
    void hoverTo(MultiOpenGLWindow* target);
    void runLoopSlot();
    void finishSlot();
    void drawOrSkipSlot();
    void scheduleNextSlot();
    void logFrameLoop();
    bool keepPictureThisFrame();
    bool drawnThisFrame(const OpenGLChildWindow* owner) const;
    void leaveKeepMarker();
    enum class KeepState
    {
        Unknown,   // not checked (or not for this loop yet)
        Marked,    // the marker was left in the last frame
        Kept,      // found again: the back buffer keeps its picture
        NotKept    // lost, or a renderer that is not checked
    };
    static constexpr std::size_t maxLoggedFrames = 60 * 60 * 10;

    MdiPaneManager* panes;
    std::unique_ptr<HostEngineLink> ownLink;
    HostEngineLink* link;
    bool paintingEnabled = false;
    std::atomic<bool> continuousRepaint{false};
    std::unique_ptr<LineSink> splitterSink;
    QPointer<QObject> mouseGrab;
    QPointer<MultiOpenGLWindow> hoveredPane;
    std::array<QPen, 2> overlayPens;
    std::array<QFont, 2> overlayFonts;
    std::array<int, 2> overlayLineSpacings{{0, 0}};
    std::array<std::vector<OverlayText>, 2> overlays;
    std::vector<MultiOpenGLWindow*> rendered;
    FileDropHandler dropHandler;
    QMetaObject::Connection swapConnection;
    QTimer frameTimer;
    QTimer deliveryTimer;
    // A slot has ticked and waits for a delivery before it draws.
    bool slotWaiting = false;
    bool insideTick = false;
    // Requests for a frame that came between ticks since the last tick.
    int requestsBetweenTicks = 0;
    int deliveryWaitCount = 0;
    int deliveryArrivedCount = 0;
    QElapsedTimer frameClock;
    // The due time of the last slot on the frame clock (ns), -1 before the loop.
    qint64 lastSlotNs = -1;
    // Set by every repaint request while the loop runs (any thread).
    std::atomic<bool> repaintWanted{false};
    bool framePending = false;
    int loopTickCount = 0;
    qint64 loopStartNs = 0;
    int loopStartTicks = 0;
    int loopStartFrames = 0;
    int loopStartWaits = 0;
    int loopStartArrivals = 0;
    int loopStartKept = 0;
    // Start times of the frames the loop drew (ns on the frame clock), for
    // the log line that says how evenly they came; bounded.
    std::vector<qint64> loopFrameStarts;
    // How long each of those frames kept the GUI thread: drawing and swap.
    std::vector<qint64> loopFrameDurations;
    int skippedFrameCount = 0;
    int paintedFrames = 0;
    int splitterUploadCount = 0;
    // Set around the loop's own paint, so that only its frames may keep.
    bool loopFrame = false;
    // This frame kept the last one's picture.
    bool frameKept = false;
    bool wholeFrameWanted = true;
    bool softwareRenderer = false;
    KeepState keepState = KeepState::Unknown;
    // The marker as the back buffer stores it, read right after it was left.
    quint32 keepMarker = 0;
    int keptFrameCount = 0;
    QSize lastFrameSize;
    std::vector<MultiOpenGLWindow*> lastRendered;
};
