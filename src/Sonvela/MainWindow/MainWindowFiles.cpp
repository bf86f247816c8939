// Window state, title and file lists; opening, creating and closing files.
#include "MainWindow/MainWindow.h"
#include "MainWindow/WindowFileOperations.h"
#include "RecordingNumber.h"

#include "FileProgressDialog.h"
#include "UserPrompter.h"
#include "VuvidizeZidavEzez/VuvidizeZidavEzez.h"

#include "audio/FileManager.h"
#include "engine/AppEngineImplementation.h"
#include "commands/CommandIds.h"
#include "commands/VGViewBase.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/FileSessionOperations.h"
#include "engine/MdiPaneManager.h"
#include "foundation/Log.h"
#include "host/MdiChildWidget.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QMimeData>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

namespace
{
AppEngine* mainWindowFilesEngine() { return AppEngine::instance(); }

// Sessions and options are reached only after this test, so a call made before the engine has its
// implementation, or after it is gone, falls through without touching them.
bool mainWindowFilesEngineReady() { return mainWindowFilesEngine() && mainWindowFilesEngine()->hasImplementation(); }

// The last number handed out for a new recording in this process.
int recordingNumber = 0;

// Bounds both the stored list and the loops over recentFileActs, so that array must hold at least
// this many actions.
constexpr int recentFileCount = 10;
constexpr int windowListCount = 10;
} // namespace

// --- window state --------------------------------------------------------------

void MainWindow::restoreWindowState()
{
    // The keys read here are those saveWindowState writes, in the same group; a key renamed in one
    // place must be renamed in the other.
    QSettings settings;
    settings.beginGroup("mainwindow");
    // The default is the window's own current geometry, so with nothing stored the restore changes
    // nothing; the state below works the same way.
    restoreGeometry(settings.value("geometry", saveGeometry()).toByteArray());
    restoreState(settings.value("savestate", saveState(0)).toByteArray(), 0);
    // saveWindowState leaves "size" out while the window is maximized. Until one save with a
    // normal window the key is missing, the invalid -1 x -1 comes back, and the first-start
    // geometry is used.
    const QSize size = settings.value("size", QSize(-1, -1)).toSize();
    const bool maximized = settings.value("maximized", true).toBool();
    if (size.width() <= 0 || size.height() <= 0)
        applyFirstStartGeometry(maximized);
    else if (maximized)
        showMaximized();
    settings.endGroup();
}

// Puts the window at the top left of the primary screen's available area with three quarters of
// its width and height: 1920 x 1040 gives 1440 x 780.
void MainWindow::applyFirstStartGeometry(bool maximized)
{
    // Without it a window that reads nothing stored (safe mode) would keep
    // the toolkit's size for a new window: the height of its menus and bars
    // alone, with no room for the analysis.
    if (QGuiApplication::primaryScreen()) {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        move(area.topLeft());
        resize(int(std::lround(area.width() * 0.75)), int(std::lround(area.height() * 0.75)));
    }
    // Maximizing follows the resize, so the three-quarter size is what the window returns to when
    // it is restored.
    if (maximized)
        showMaximized();
}

void MainWindow::saveWindowState()
{
    QSettings settings;
    settings.beginGroup("mainwindow");
    settings.setValue("geometry", saveGeometry());
    settings.setValue("savestate", saveState(0));
    settings.setValue("maximized", isMaximized());
    // A maximized window keeps the "pos" and "size" stored earlier; writing them now would replace
    // the normal extent with that of the whole screen.
    if (!isMaximized()) {
        settings.setValue("pos", pos());
        settings.setValue("size", size());
    }
    settings.setValue("sessionFiles", sessionFileList());
    QString activeFile;
    if (VuvidizeZidavEzez* window = activeAnalysisWindow())
        if (FileManager* file = window->getSession()->getFileManager())
            activeFile = QString::fromStdString(file->getFilePath());
    // Written even when empty, so that a path from an earlier run does not stay behind when no
    // analysis window is active.
    settings.setValue("activeSessionFile", activeFile);
    // The pane layout goes into the engine's options record, not into the settings group written
    // here.
    if (paneManager && mainWindowFilesEngineReady())
        paneManager->saveToWindowLayout(mainWindowFilesEngine()->getOptions().getWindowLayout());
    settings.endGroup();
}

// Gives one path at most, that of the active session. The list is empty without an engine, without
// a session, or for a recording that has no file yet.
QStringList MainWindow::sessionFileList() const
{
    QStringList files;
    if (mainWindowFilesEngineReady() && mainWindowFilesEngine()->hasActiveFileSession())
        if (FileSession* session = mainWindowFilesEngine()->getActiveFileSession())
            if (FileManager* file = session->getFileManager())
                // A recording not saved yet has no file to reopen.
                if (!file->getFilePath().empty())
                    files.append(QString::fromStdString(file->getFilePath()));
    return files;
}

// --- title and lists -----------------------------------------------------------

void MainWindow::updateTitleAndActions()
{
    FileSessionOperations::UpdateWindowTitle titles;
    if (mainWindowFilesEngineReady())
        mainWindowFilesEngine()->applyToFileSessions(&titles);
    // actionForCommand may give null for each of these, which is why the uses below test the
    // pointers.
    QAction* save = actionForCommand(ID_FILE_SAVE);
    QAction* saveAs = actionForCommand(ID_FILE_SAVE_AS);
    QAction* close = actionForCommand(ID_FILE_CLOSE);
    QAction* saveAll = actionForCommand(ID_FILE_SAVEALL);
    const QString product = QStringLiteral("Sonvela");
    // Cheap to call on each title update: it clears the status fields only if the session id or
    // the path differs from the last ones seen.
    forgetStaleStatus();
    if (VuvidizeZidavEzez* window = activeAnalysisWindow()) {
        // A window without a title shows the product name alone, with no separator in front.
        QString title = analysisWindowTitle(window);
        if (!title.isEmpty())
            title += tr(" - ");
        setWindowTitle(title + product);
        for (QAction* action : {save, saveAs, saveAll, close})
            if (action)
                action->setVisible(true);
        // Save follows the modified flag of the window, so it goes grey again at the first title
        // update after a save.
        if (save)
            save->setEnabled(window->isModified());
    } else {
        setWindowTitle(product);
        for (QAction* action : {save, saveAs, saveAll, close})
            if (action)
                action->setVisible(false);
        if (save)
            save->setEnabled(false);
    }
    updateActions();
    updateWindowListActions();
}

void MainWindow::updateWindowListActions()
{
    // The list is empty until createWindowListActions has run, and there is nothing to fill.
    if (windowListActs.isEmpty())
        return;
    FileSessionOperations::WindowActionsUpdater updater(windowListActs);
    if (mainWindowFilesEngineReady())
        mainWindowFilesEngine()->applyToFileSessions(&updater);
    // The updater fills the list from the front, so the entries from count() on belong to no
    // session; hiding them keeps closed sessions out of the menu.
    for (int i = updater.count(); i < windowListActs.size(); ++i)
        windowListActs[i]->setVisible(false);
}

// Makes the entries once, hidden and without text; addRecentFileActions puts them into the menu
// and updateRecentFileActions later fills and shows them. The window is their parent and deletes
// them.
void MainWindow::createRecentFileActions()
{
    for (QAction*& action : recentFileActs) {
        action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::openRecentFile);
    }
}

// Needs the actions from createRecentFileActions, since it adds the pointers as they stand at this
// moment.
void MainWindow::addRecentFileActions()
{
    if (!m_fileMenu)
        return;
    for (QAction* action : recentFileActs)
        m_fileMenu->addAction(action);
}

void MainWindow::createWindowListActions()
{
    // Sizing comes first, as the loop writes through references to the existing slots.
    windowListActs.resize(windowListCount);
    for (QAction*& action : windowListActs) {
        action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::activateListedSession);
    }
}

// Run before createWindowListActions it would add nothing, because the list is still empty then.
void MainWindow::addWindowListActions()
{
    if (!m_windowMenu)
        return;
    for (QAction* action : windowListActs)
        m_windowMenu->addAction(action);
}

void MainWindow::updateRecentFileActions()
{
    // The first slot stands for the whole array: while it is null the actions have not been made.
    if (!recentFileActs[0])
        return;
    // Read afresh from the settings at each call, so callers store the changed list first and
    // refresh afterwards.
    const QStringList files = QSettings().value("recentFileList").toStringList();
    const int shown = std::min<int>(int(files.size()), recentFileCount);
    for (int k = 0; k < shown; ++k) {
        QAction* action = recentFileActs[k];
        // The ampersand makes the digit the menu shortcut: the second file, b.wav, gets the text
        // "&2 b.wav".
        action->setText(tr("&%1 %2").arg(k + 1).arg(QFileInfo(files[k]).fileName()));
        // The full path travels in the action's data, in the native form that addRecentFile
        // stores, so openRecentFile can find the entry again by comparing text.
        action->setData(QDir::toNativeSeparators(files[k]));
        action->setVisible(true);
    }
    for (int k = shown; k < recentFileCount; ++k)
        recentFileActs[k]->setVisible(false);
}

void MainWindow::openRecentFile()
{
    // The same slot serves all the entries, and the sender tells which one was chosen; a direct
    // call has no sender and does nothing.
    QAction* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QString path = action->data().toString();
    if (!QFileInfo(path).isFile()) {
        // The file went away since it was listed: say so and drop the entry,
        // or the menu would keep offering a file that can never open.
        warnOpenFailure(path, openObstacleText(path));
        QSettings settings;
        QStringList files = settings.value("recentFileList").toStringList();
        files.removeAll(path);
        settings.setValue("recentFileList", files);
        // The entries behind the dropped one move up, so texts and paths have to be set again at
        // once.
        updateRecentFileActions();
        return;
    }
    // A failure from here on is left to openFilePath, and the entry stays in the list.
    openFilePath(path);
}

void MainWindow::activateListedSession()
{
    QAction* action = qobject_cast<QAction*>(sender());
    // Without an action as sender there is no session to pick, so the window itself is just
    // brought forward.
    if (!action) {
        activateWindow();
        return;
    }
    if (mainWindowFilesEngineReady())
        mainWindowFilesEngine()->activateFileSessionById(int(action->data().toLongLong()));
}

QString MainWindow::makeNewRecordingName()
{
    return takeNewRecordingName(recordingNumber, recordingNameLockMs);
}

void MainWindow::forgetStaleStatus()
{
    // The fields show what the mouse last pointed at; after another file or
    // document became the active one, that belongs to something no longer
    // shown (an empty new document would show the old time).
    FileSession* session = mainWindowFilesEngineReady() && mainWindowFilesEngine()->hasActiveFileSession()
                               ? mainWindowFilesEngine()->getActiveFileSession()
                               : nullptr;
    const FileManager* file = session ? session->getFileManager() : nullptr;
    const QString path = file ? QString::fromStdString(file->getFilePath()) : QString();
    // The id -1 stands for no session, so going from a document to none counts as a change too.
    const int id = session ? session->getId() : -1;
    // Both parts are needed: another session has another id, while a session that takes on a new
    // path keeps its id and differs in the path alone.
    if (id == statusShownFor && path == statusShownForPath)
        return;
    statusShownFor = id;
    statusShownForPath = path;
    clearStatus(true);
}

// closeView queues this with a zero timer, so it runs from the event loop, after the view and its
// session are gone.
void MainWindow::refreshAfterViewChange()
{
    if (centralPane)
        centralPane->updateContents();
    updateTitleAndActions();
    updateChannelDisplay();
}

void MainWindow::updateChannelDisplay()
{
    // No toolbar element makes a channel-display control (ID_CHANNEL_DISPLAY
    // has no action), so there is nothing to refill.
}

// --- opening, creating, closing -----------------------------------------------

QString MainWindow::openObstacleText(const QString& path)
{
    // An empty answer means that nothing stands in the way of reading the file; openFilePath asks
    // the same question to choose its branch.
    const FileProblem obstacle = FileProblem::readObstacle(path.toStdString());
    if (obstacle.isEmpty())
        return QString();
    QString text = obstacle.cause().shown();
    // The cause starts its own paragraph in the message box, hence the capital. The test is needed
    // because an empty string has no first character to write.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

void MainWindow::warnOpenFailure(const QString& path, const QString& reason)
{
    // The path shortened to fit the box; the log has it whole.
    QString text = tr("Could not open the file: %1").arg(UserReason::shortPath(QDir::toNativeSeparators(path)));
    // Without a reason the box shows the first sentence alone, with no blank lines below it.
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    prompter().warn(this, tr("Open Error"), text);
}

// True when the file is open at the end, newly or already, or when a profile file was taken. The
// old document is closed only after the new one has loaded; until then both exist side by side.
bool MainWindow::openFilePath(const QString& path)
{
    const std::string utf8 = path.toStdString();
    if (!mainWindowFilesEngineReady())
        return false;
    // A FIFO, device or socket (or a folder) is refused with its reason
    // before anything reads it: reading a FIFO would wait for a writer.
    const FileProblem::Kind obstacle = FileProblem::readObstacle(utf8).getKind();
    // A path that is gone opens nothing, silently: each caller that names
    // one (the command line, the recent list) says so in its own words.
    if (obstacle == FileProblem::Missing)
        return false;
    if (!QFileInfo(path).isFile() || obstacle != FileProblem::None) {
        const QString reason = openObstacleText(path);
        Logger::logError(QStringLiteral("Could not open the file %1: %2").arg(path, reason));
        warnOpenFailure(path, reason);
        return false;
    }
    // The open filter offers exported profiles: they are imported into the
    // profile list and applied, not opened as audio.
    if (QFileInfo(path).suffix().compare(QLatin1String("svpr"), Qt::CaseInsensitive) == 0)
        return openProfileFile(path);
    // A file that is already open is brought forward instead of being loaded twice, before audio
    // is stopped or a save question is asked.
    FileSessionOperations::MatchesFileName match(utf8);
    if (mainWindowFilesEngine()->queryFileSessions(&match)) {
        mainWindowFilesEngine()->activateFileSessionById(match.getResult());
        return true;
    }
    bool accepted = false;
    // The document the file replaces stays until the file has opened: a
    // file that cannot be opened leaves the user's take as it was. Its save
    // question comes first, as closing it would ask.
    VuvidizeZidavEzez* previous = mainWindowFilesEngine()->hasActiveFileSession() ? activeAnalysisWindow() : nullptr;
    // An empty document needs no such care: with a null previous the file goes through newFile,
    // which deals with the active document itself.
    if (previous && mainWindowFilesEngine()->isActiveSessionEmptyDocument())
        previous = nullptr;
    if (previous) {
        mainWindowFilesEngine()->stopAudio(true, true);
        FileSession* kept = previous->getSession();
        // No question is asked if the session is saved or has at least two views. A false from
        // saveFile ends the opening before a window has been made, so nothing has to be undone.
        if (kept->getViewCount() < 2 && !kept->isSaved() && !previous->saveFile(false, true))
            return false;
    }
    VuvidizeZidavEzez* window = nullptr;
    if (previous) {
        // Built here and not by newFile, which would close the previous document before it is
        // known whether the file opens.
        window = new VuvidizeZidavEzez(centralPane ? static_cast<QWidget*>(centralPane.data()) : this, nullptr);
        if (paneManager)
            paneManager->addSessionToActivePane(window->getSession()->getId());
        setAnalysisWindowTitle(window, QFileInfo(path).fileName());
    } else {
        // May give null, for instance when the user keeps the active document; the loading is then
        // skipped and the result stays false.
        window = newFile(false, QFileInfo(path).fileName(), nullptr);
    }
    if (window) {
        bool cancelled = false;
        {
            // The dialog works on the window's session. The inner block destroys it before that
            // session may be closed below.
            FileProgressDialog dialog(window->getSession(), QDir::toNativeSeparators(path), FileProgressDialog::Open,
                                      this, true);
            const int result = runDialog(dialog);
            accepted = result == QDialog::Accepted;
            // Kept apart from the result, as a cancelled load and a failed one are both not
            // accepted, but only the failure gets a warning.
            cancelled = dialog.wasCanceled();
            dialog.close();
        }
        if (accepted) {
            if (previous) {
                // Its question was answered above.
                previous->getSession()->setNoSaveQuestion(true);
                closeView(previous);
                // Activated after the close, because addRecentFile gives its display name to
                // whichever window is active and that must be the new one.
                mainWindowFilesEngine()->activateFileSession(window->getSession());
            }
            addRecentFile(path);
            if (FileManager* model = window->getSession()->getFileManager())
                if (!model->getOpenNoticeReason().isEmpty())
                    prompter().inform(this, tr("Open"), model->getOpenNoticeReason().shown());
        } else {
            // The reason the file model gave, in the one message.
            QString reason;
            // Has to be read before closeView, which deletes the window and closes the session
            // that holds the file model.
            if (FileManager* model = window->getSession()->getFileManager())
                reason = model->getLastReason().shown();
            // The half-loaded document is thrown away, so closing it must not ask whether to save
            // it.
            window->getSession()->setNoSaveQuestion(true);
            closeView(window);
            if (previous)
                mainWindowFilesEngine()->activateFileSession(previous->getSession());
            if (!cancelled)
                warnOpenFailure(path, reason);
        }
    }
    if (centralPane)
        centralPane->updateContents();
    updateTitleAndActions();
    updateChannelDisplay();
    mainWindowFilesEngine()->requestUpdate(3);
    return accepted;
}

// Makes a document and returns its window, or null if no engine is ready or the active document
// could not be closed. A recording draws its own name and ignores the one passed in.
VuvidizeZidavEzez* MainWindow::newFile(bool recording, const QString& name, FileSession* source)
{
    if (!mainWindowFilesEngineReady())
        return nullptr;
    mainWindowFilesEngine()->stopAudio(true, true);
    if (mainWindowFilesEngine()->hasActiveFileSession()) {
        VuvidizeZidavEzez* current = activeAnalysisWindow();
        if (!current)
            return nullptr;
        // One file at a time: the document that is replaced goes first,
        // after its save question.
        if (!closeView(current))
            return nullptr;
    }
    VuvidizeZidavEzez* window = nullptr;
    bool created = false;
    // A recording gets a window of its own. Otherwise an empty document that is still active is
    // used again, and created stays false so that its session is not added to the pane a second
    // time.
    if (!recording && mainWindowFilesEngine()->isActiveSessionEmptyDocument())
        window = activeAnalysisWindow();
    if (!window) {
        window = new VuvidizeZidavEzez(centralPane ? static_cast<QWidget*>(centralPane.data()) : this, source);
        created = true;
    }
    const QString title = recording ? makeNewRecordingName() : name;
    if (created && paneManager)
        paneManager->addSessionToActivePane(window->getSession()->getId());
    setAnalysisWindowTitle(window, title);
    if (centralPane)
        centralPane->updateContents();
    updateTitleAndActions();
    updateChannelDisplay();
    if (recording) {
        // Running out of memory is reported here and goes no further; the window is returned to
        // the caller all the same.
        try {
            window->getSession()->setDisplayName(title.toStdString());
            window->getSession()->reinitialize();
            if (centralPane)
                centralPane->updateContents();
            updateTitleAndActions();
            mainWindowFilesEngine()->stopAudio(true, true);
        } catch (const std::bad_alloc&) {
            prompter().warn(this, tr("Not enough Memory"), tr("Not enough memory"));
        }
    }
    return window;
}

void MainWindow::addRecentFile(const QString& path)
{
    // The name goes to the active window, so the opened document has to be the active one before
    // this is called.
    if (VuvidizeZidavEzez* window = activeAnalysisWindow())
        window->getSession()->setDisplayName(QFileInfo(path).fileName().toStdString());
    updateTitleAndActions();
    const QString native = QDir::toNativeSeparators(path);
    setWindowFilePath(native);
    QSettings settings;
    QStringList files = settings.value("recentFileList").toStringList();
    // Removing before prepending moves a known file to the top without a duplicate: from a, b, c,
    // opening b leaves b, a, c. An eleventh entry then drops off the end.
    files.removeAll(native);
    files.prepend(native);
    while (files.size() > recentFileCount)
        files.removeLast();
    settings.setValue("recentFileList", files);
    updateRecentFileActions();
}

void MainWindow::OnFileOpen(const QString& startFolder)
{
    std::string patterns;
    FileManager::getOpenFileFilter(patterns);
    const QString filter = tr("Audio Files (") + QString::fromStdString(patterns) + ")";
    QFileDialog dialog(this, tr("Open Audio or Video File"), startFolder, filter);
    // This mode lets one file be chosen, so the loop below normally runs once.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    for (const QUrl& url : dialog.selectedUrls()) {
        const QString file = url.toLocalFile();
        if (!openFilePath(file))
            break;
        QSettings settings;
        // Folder and file are remembered only after a successful open; a failure leaves the
        // earlier values.
        settings.setValue("lastpath", dialog.directory().absolutePath());
        settings.setValue("lastfile", file);
        setWindowFilePath(file);
    }
}

// False means the view still exists, because it was null or the user refused. After true the
// pointer is dangling and must not be used again.
bool MainWindow::closeView(VuvidizeZidavEzez* view)
{
    if (!view || !view->queryCloseSession())
        return false;
    // The window goes before its session: its child views still use the
    // session while they are torn down.
    FileSession* session = view->getSession();
    delete view;
    if (mainWindowFilesEngineReady() && session)
        mainWindowFilesEngine()->closeFileSession(session);
    // Queued, so the refresh waits until the calling code has returned to the event loop. With the
    // window as context it is dropped if the window goes first.
    QTimer::singleShot(0, this, &MainWindow::refreshAfterViewChange);
    return true;
}

bool MainWindow::closeView(MainView* view)
{
    // Not one of ours: nothing of the window keeps it open.
    auto* window = dynamic_cast<VuvidizeZidavEzez*>(view);
    // The cast pointer selects the other overload, so this does not call itself. A null or foreign
    // view answers true, which callers take as closed.
    return !window || closeView(window);
}

// With no active window this passes null, which closeView turns away.
void MainWindow::closeActiveFile() { closeView(activeAnalysisWindow()); }

void MainWindow::saveActiveFile()
{
    if (VuvidizeZidavEzez* window = activeAnalysisWindow())
        window->saveFile(false, false);
}

void MainWindow::saveActiveFileAs()
{
    if (VuvidizeZidavEzez* window = activeAnalysisWindow())
        window->saveFile(true, false);
    // The document may carry a new name now, so pane, title and actions are renewed.
    if (centralPane)
        centralPane->updateContents();
    updateTitleAndActions();
    updateChannelDisplay();
}

bool MainWindow::closeSessionsNewestFirst(bool includeActive)
{
    if (!mainWindowFilesEngineReady())
        return true;
    // Kept as a copy, since closing sessions while walking the engine's own list would disturb the
    // loop.
    const std::vector<FileSession*> sessions = mainWindowFilesEngine()->getImplementation()->sessionsByRecency();
    FileSession* active = mainWindowFilesEngine()->getActiveFileSession();
    for (auto it = sessions.rbegin(); it != sessions.rend(); ++it) {
        if (!includeActive && *it == active)
            continue;
        VuvidizeZidavEzez* window = dynamic_cast<VuvidizeZidavEzez*>((*it)->getMainView());
        if (window) {
            // A refusal ends the whole run; sessions closed before it stay closed.
            if (!closeView(window))
                return false;
        } else {
            // A session without an analysis window has no view to ask, so it is closed directly.
            mainWindowFilesEngine()->closeFileSession(*it);
        }
    }
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Whatever carries URLs is accepted here; whether a file can be opened is decided at the drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        paths.append(url.toLocalFile());
    // Sorting makes the result independent of the order in which the files were dragged. Audio
    // files replace one another, so of 2.wav and 1.wav the second, 2.wav, stays open.
    std::sort(paths.begin(), paths.end());
    for (const QString& path : paths)
        openFilePath(path);
}

// --- file commands ---------------------------------------------------------------

void MainWindow::OnFileNew() { newFile(true, QString(), nullptr); }

void MainWindow::OnFileOpen()
{
    if (mainWindowFilesEngineReady())
        mainWindowFilesEngine()->stopAudio(false, true);
    OnFileOpen(UserPrompter::workFolder());
}

void MainWindow::OnFileSaveall()
{
    FileSessionOperations::SaveModifiedOrAbortClosing save;
    if (mainWindowFilesEngineReady())
        mainWindowFilesEngine()->queryFileSessions(&save);
    // Runs however the query ended, because some sessions may have been saved before it stopped.
    updateTitleAndActions();
}

// The result is dropped: a refused save question simply leaves the remaining documents open.
void MainWindow::OnWindowCloseAll() { closeSessionsNewestFirst(true); }

void MainWindow::OnWindowCloseallbutactive() { closeSessionsNewestFirst(false); }

// The view is looked up after newFile, so a document made here is the one that records. If none
// could be made, nothing starts.
void MainWindow::OnToolsStartanalyzer()
{
    // With no document the take makes its own, as "&New" does.
    if (!activeAnalysisWindow())
        newFile(true, QString(), nullptr);
    // Every take goes through the view's command: it first closes a
    // read-only file, whose take then makes its own document.
    if (VGViewBase* view = activeView())
        view->OnToolsStartanalyzer();
}
