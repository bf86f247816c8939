// Construction, set-up and tear-down of the main window, its listener roles,
// events and timers, and the services it gives the engine.
#include "MainWindow/MainWindow.h"

#include "BoundingRectWidget.h"
#include "CVarnikGraphApp.h"
#include "FileProgressDialog.h"
#include "FileProgressWorker.h"
#include "UserPrompter.h"
#include "VuvidizeZidavEzez/VuvidizeZidavEzez.h"
#include "options/OptionsResources.h"

#include "commands/VGViewBase.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/FileSessionOperations.h"
#include "engine/MainApp.h"
#include "engine/MdiPaneManager.h"
#include "foundation/Log.h"
#include "host/MdiChildWidget.h"
#include "host/MultiOpenGLMdiParentWindow.h"
#include "input/CursorManager.h"
#include "settings/VarnikGraphOptions.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalMapper>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QSystemTrayIcon>
#include <QWidgetAction>
#include <QWindow>

namespace
{
AppEngine* engine() { return AppEngine::instance(); }

// True only when the engine exists and has its implementation. Code here tests this before using
// engine(), so the window can be built, used and destroyed without one.
bool engineReady()
{
    AppEngine* current = engine();
    return current && current->hasImplementation();
}

template <typename T> void appendOnce(std::vector<T*>& list, T* item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}
} // namespace

// First phase of set-up: registers the window in its roles but builds no widgets, which is left to
// initWindow. The comma expression registers the option resources before the first icon strip
// loads; vowelChartStrip is declared later in the class, so it loads after that too.
MainWindow::MainWindow(QWidget* parent)
    : MainWindowBase(parent),
      mainframeStrip((registerOptionsResources(), loadIconStrip(":/res/hiresMainframe@2x.png"))),
      vowelChartStrip(loadIconStrip(":/res/hiresTransportVowelChart@2x.png"))
{
    if (engineReady())
        paneManager = engine()->getMdiPaneManager();
    deviceWatcher = std::make_unique<SystemMonitor>();
    zoomProxy = std::make_unique<ZoomActionProxy>(this);
    trayIcon = new QSystemTrayIcon(this);

    // These are process-wide slots with room for one window. The destructor empties each only
    // while it still names this window, so a later holder is not cleared by mistake.
    FileSessionManager::setMainAppWindow(this);
    MainWindowHooks::setInstance(this);
    if (engineReady()) {
        Options::VarnikGraphOptions& options = engine()->getOptions();
        // Both lists ignore repeated additions.
        options.addOptionsChangeListener(this);
        options.addOutputZoomListener(this);
        engine()->addFileMarkerListener(this);
        engine()->addRecordingStatusListener(this);
        engine()->addDeviceChangeListener(this);
    }
    // Needs no engine, so it stands outside the test above; the destructor removes it outside its
    // own test in the same way.
    addVolumeListener(this);

    setAcceptDrops(true);
    // Keeps QMainWindow from popping up its own menu of toolbars and docks on a right click.
    setContextMenuPolicy(Qt::NoContextMenu);
    // The volume notices only emit this signal. With Qt's automatic connection, an emit from
    // another thread is queued to the window's thread instead of touching the controls directly.
    connect(this, &MainWindow::volumeHasChanged, this, &MainWindow::onMixerControlsChanged);
    StatusbarHost::setInstance(this);
}

MainWindow::~MainWindow()
{
    // The application object may be gone already. Removing a filter that was never installed, when
    // initWindow did not run, does nothing.
    if (qApp)
        qApp->removeEventFilter(this);
    // Tested afresh rather than remembered from construction: if the engine has gone in the
    // meantime, its lists are not touched.
    if (engineReady()) {
        Options::VarnikGraphOptions& options = engine()->getOptions();
        options.removeOutputZoomListener(this);
        engine()->removeFileMarkerListener(this);
        engine()->removeRecordingStatusListener(this);
        engine()->removeDeviceChangeListener(this);
        options.removeOptionsChangeListener(this);
    }
    removeVolumeListener(this);
    if (FileSessionManager::mainAppWindow() == this)
        FileSessionManager::setMainAppWindow(nullptr);
    if (MainWindowHooks::instance() == this)
        MainWindowHooks::setInstance(nullptr);
    if (StatusbarHost::instance() == this)
        StatusbarHost::setInstance(nullptr);
    if (SystemMonitor::client() == this)
        SystemMonitor::setClient(nullptr);
    if (DeviceAccessChecker::listener() == this)
        DeviceAccessChecker::setListener(nullptr);
    // Must come before glWindow is deleted below, or the analysis windows' shared surface pointer
    // would dangle.
    if (VuvidizeZidavEzez::getGLSurface() == glParentWindow())
        VuvidizeZidavEzez::setGLSurface(nullptr);
    engineTimer.stop();
    // The analysis windows are children of the central pane widget and must
    // go while the surface they draw into still exists.
    if (centralPane) {
        // The list is separate from the pane's own child list, so the deletions, which change the
        // latter, do not disturb the loop.
        const QList<VuvidizeZidavEzez*> views = centralPane->findChildren<VuvidizeZidavEzez*>(QString(), Qt::FindDirectChildrenOnly);
        for (const QPointer<VuvidizeZidavEzez> view : views)
            delete view.data();
    }
    // Last, after the views that draw into it. The guarded pointer is null if the surface has
    // already been destroyed, and deleting null does nothing.
    delete glWindow.data();
}

// Second phase of set-up. Actions, menus and bars exist before the window state and hot keys are
// applied, and the timers are connected before device watching starts.
void MainWindow::initWindow()
{
    centralPane = new MdiChildWidget(this);
    centralPane->setReferenceWidget(this);
    setCentralWidget(centralPane);

    createActions();
    createMenuBar();
    createToolBars();
    createStatusBar();
    retranslateActions();
    // Safe mode skips the stored window state and takes the first-start geometry. Without an
    // engine the option cannot be read, and the stored state is used.
    if (!engineReady() || !engine()->getOptions().getSafeMode())
        restoreWindowState();
    else
        applyFirstStartGeometry();
    setUnifiedTitleAndToolBarOnMac(false);
    applyHotkeys();

    noticeTimer.setInterval(2000);
    connect(&noticeTimer, &QTimer::timeout, this, &MainWindow::endProfileAppliedNotice);
    // Installed on the application, the filter sees events of other objects too, so a swallowed
    // key or a deactivation is noticed whichever widget has the focus.
    qApp->installEventFilter(this);
    focusTimer.setInterval(5000);
    focusTimer.setSingleShot(true);
    connect(&focusTimer, &QTimer::timeout, this, &MainWindow::resetFocus);
    connect(trayIcon, &QSystemTrayIcon::messageClicked, this, &MainWindow::endProfileAppliedNotice);
    overlayWidget = new BoundingRectWidget(this);
    overlayWidget->hide();
    deviceChangeTimer.setInterval(1500);
    deviceChangeTimer.setSingleShot(true);
    connect(&deviceChangeTimer, &QTimer::timeout, this, &MainWindow::onDeviceChangeTimer);

    // The client is set before the monitor starts, so an early notice already finds its receiver.
    // The fresh monitor replaces the constructor's, which was never started.
    SystemMonitor::setClient(this);
    deviceWatcher = std::make_unique<SystemMonitor>();
    deviceWatcher->start();
    if (engineReady())
        engine()->openMidi(true);
}

UserPrompter& MainWindow::prompter() const
{
    return customPrompter ? *customPrompter : UserPrompter::standard();
}

// An empty runner means the dialog's own modal loop; either way the dialog's result code is passed
// back.
int MainWindow::runDialog(QDialog& dialog) { return dialogRunner ? dialogRunner(dialog) : dialog.exec(); }

// Null before the surface is made, after it is destroyed, or when the window is of another class,
// so callers must test the answer.
MultiOpenGLMdiParentWindow* MainWindow::glParentWindow() const
{
    return qobject_cast<MultiOpenGLMdiParentWindow*>(glWindow.data());
}

QWindow* MainWindow::getGLParentWindow() { return glWindow.data(); }

// Null without an engine, without an active session, or when the session's main view is missing or
// of another class; the cast passes a null view through as null.
VuvidizeZidavEzez* MainWindow::activeAnalysisWindow() const
{
    if (!engineReady() || !engine()->hasActiveFileSession())
        return nullptr;
    FileSession* session = engine()->getActiveFileSession();
    return session ? dynamic_cast<VuvidizeZidavEzez*>(session->getMainView()) : nullptr;
}

VGViewBase* MainWindow::activeView() const
{
    if (!engineReady() || !engine()->hasActiveFileSession())
        return nullptr;
    FileSession* session = engine()->getActiveFileSession();
    return session ? dynamic_cast<VGViewBase*>(session->getMainView()) : nullptr;
}

// When no title is added, header keeps its former value. The label starts without text and header
// is the caller's handle to it; the guarded pointer turns null once the label is destroyed. The
// widget action takes ownership of the label.
void MainWindow::addContextMenuHeader(QMenu* menu, QPointer<QLabel>& header)
{
    if (!menu || !engineReady() || !engine()->getOptions().showContextMenuTitles)
        return;
    QLabel* label = new QLabel();
    header = label;
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    QWidgetAction* action = new QWidgetAction(this);
    action->setDefaultWidget(label);
    menu->addAction(action);
}

// --- engine services -------------------------------------------------------

void MainWindow::startUpdateTimer() { engineTimer.start(1000, this); }

void MainWindow::stopUpdateTimer() { engineTimer.stop(); }

// Compares with the state the last update pass cached and runs a new pass only on a difference, so
// repeated notices of the same state cost nothing. The cache is not written here.
void MainWindow::onRecordingStateChanged(bool noFileOrEmptySelection)
{
    if (noFileOrEmptySelection != stateCache)
        updateActions();
}

// Null without an active session, so callers must test the answer. The dialog deletes itself when
// closed, and the window keeps no pointer to it.
WaveViewLoadListener* MainWindow::createEditProgress(const QString& caption)
{
    if (!engineReady() || !engine()->hasActiveFileSession())
        return nullptr;
    const QString text = caption.isEmpty() ? tr("Edit file") : caption;
    FileProgressDialog* dialog =
        new FileProgressDialog(engine()->getActiveFileSession(), text, FileProgressDialog::Edit, this, false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog->worker();
}

// Without a surface the request is dropped, not remembered for a later one.
void MainWindow::setContinuousRepaint(bool on)
{
    if (MultiOpenGLMdiParentWindow* surface = glParentWindow())
        surface->setContinuousRepaint(on);
}

void MainWindow::createNewFile() { newFile(true, QString(), nullptr); }

void MainWindow::updateViewLayout()
{
    if (paneManager)
        paneManager->applyLayout();
    FileSessionOperations::InvalidateViewLayout invalidate;
    if (engineReady())
        engine()->applyToFileSessions(&invalidate);
    // The sessions forgot their pane rectangles: the pane pass of the next
    // frame must hand them out again, even though the surface kept its size,
    // or every window stays unplaced (drawn into an empty viewport) until
    // the surface is resized. The layout itself runs in that frame, with the
    // surface's context current, as at the first frame and after a resize.
    if (paneManager)
        paneManager->invalidateLayout();
    if (centralPane)
        centralPane->updateContents();
}

// If applyLanguage installs a translator, Qt sends LanguageChange and event() then renews the
// action texts.
void MainWindow::onOptionsChanged()
{
    updateActions();
    applyHotkeys();
    if (CVarnikGraphApp* application = CVarnikGraphApp::instance())
        application->applyLanguage(false);
    onMixerControlsChanged();
}

void MainWindow::onDeviceChanged(bool changed)
{
    if (changed)
        onMixerControlsChanged();
}

void MainWindow::onSystemDeviceChange()
{
    Logger::logMessage(" starting device change timer");
    // Starting a running timer begins its 1500 ms again, so a burst is handled once: notices at 0,
    // 400 and 900 ms lead to one pass at about 2400 ms.
    deviceChangeTimer.start();
}

void MainWindow::onDeviceChangeTimer()
{
    Logger::logMessage(" processing device change");
    if (engineReady())
        engine()->onDeviceListChanged();
}

void MainWindow::onDeviceAccessChecked(bool granted)
{
    // Deferred to the event loop, so the command starts after this callback has returned. With the
    // window as context object, the call is dropped if the window is destroyed first.
    if (granted)
        QTimer::singleShot(0, this, [this] { OnToolsStartanalyzer(); });
}

// Refreshes just the delete-marker action instead of running a whole update pass.
void MainWindow::onMarkersChanged()
{
    if (VGViewBase* view = activeView())
        if (QAction* action = actionForCommand(ID_MARKER_DELETE))
            view->OnUpdateMarkerDelete(action);
}

void MainWindow::resetFocus() { setFocus(Qt::OtherFocusReason); }

// --- events ------------------------------------------------------------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const int type = event->type();
    // Reached as the application's filter or by a direct call from event(). Answering true ends
    // delivery, so the sequence is not run a second time through event(). The test of watched
    // leaves other objects' events with the same number alone.
    if (type == postStartupEventType && watched == this) {
        postStartup();
        return true;
    }
    if (type == connectActionsEventType && watched == this) {
        // A second connect event is consumed without effect; connecting again would make one click
        // run its command twice.
        if (!actionsConnectedFlag) {
            connectActions();
            actionsConnectedFlag = true;
        }
        return true;
    }
    if (type == QEvent::KeyPress && !swallowedKey.isEmpty()) {
        const QKeyEvent* key = static_cast<const QKeyEvent*>(event);
        // Key and modifiers are packed into one number as QKeySequence stores them: Ctrl+Z is
        // 0x04000000 | 0x5A = 0x0400005A. The match is exact, so an extra modifier, the keypad
        // flag included, lets the key through.
        const QKeySequence pressed(key->key() | int(key->modifiers()));
        if (pressed == swallowedKey)
            return true;
    }
    // Only observed: the event still goes on to its receiver unless the base class filters it.
    if (type == QEvent::ApplicationDeactivate)
        notifyApplicationDeactivated();
    return MainWindowBase::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Posted rather than called, so the show completes before the start-up work begins. Once
        // postStartupDone is set, hiding and showing the window again posts nothing.
        if (!postStartupDone && isVisible())
            QCoreApplication::postEvent(this, new QEvent(QEvent::Type(postStartupEventType)));
        break;
    case QEvent::StatusTip: {
        // The & binds tighter than &&, so this tests bit 10 (mask 1024) of the visibility set, and
        // only when the engine is there to be asked.
        const bool barOn =
            engineReady() && engine()->getOptions().getWindowLayout().windowVisibility.bits() & (1u << 10);
        if (barOn && statusBarPtr) {
            // A tip holds the status text and the tool tip, split by a line
            // break; only the status text belongs in the bar.
            const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
            // "Open a file\nOpen" shows "Open a file". The timeout of 0 keeps the text until
            // another message replaces or clears it.
            statusBarPtr->showMessage(tip.section('\n', 0, 0), 0);
        } else {
            event->ignore();
        }
        // Returns without the base class, since QMainWindow would put the whole tip, line break
        // included, into the bar.
        return true;
    }
    case QEvent::LanguageChange:
        retranslateActions();
        break;
    default:
        break;
    }
    // The private events reach the window also without the application
    // filter (before initWindow installed it).
    if (event->type() == postStartupEventType || event->type() == connectActionsEventType)
        return eventFilter(this, event);
    return MainWindowBase::event(event);
}

void MainWindow::showEvent(QShowEvent* event) { MainWindowBase::showEvent(event); }

void MainWindow::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == engineTimer.timerId()) {
        // A QBasicTimer repeats until stopped; stopping it here makes each startUpdateTimer lead
        // to a single start of the level meter, about a second later.
        engineTimer.stop();
        if (engineReady())
            engine()->startLevelMeter();
        event->accept();
        return;
    }
    MainWindowBase::timerEvent(event);
}

void MainWindow::enterEvent(QEvent* event)
{
    if (QApplication::overrideCursor())
        CursorManager::setCursor(CursorManager::None);
    MainWindowBase::enterEvent(event);
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    notifyMoved();
    emit mainWindowHasMoved();
    MainWindowBase::moveEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) { MainWindowBase::resizeEvent(event); }

void MainWindow::onScreenChanged()
{
    if (engineReady())
        if (MainApp* application = engine()->getMainApp())
            application->updateAllViews("Qt screen changed", __FILE__, __LINE__);
}
