// What runs once the window is shown (the OpenGL surface, the documents, the
// automatic recording) and the close sequence.
#include "MainWindow/MainWindow.h"

#include "profiles/ApplicationProfileServices.h"
#include "startup/CVarnikGraphApp.h"
#include "recording/RecordingRecovery.h"
#include "widgets/UserPrompter.h"
#include "about/WelcomeDialogQNV.h"
#include "analysiswindow/VuvidizeZidavEzez.h"
#include "audio/AbandonedRecordings.h"
#include "audio/SaveTemporaries.h"
#include "audio/UnsavedEdit.h"

#include "analysis/AnalyzerDisplayModes.h"
#include "devices/DeviceOptionsManager.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/MdiPaneManager.h"
#include "foundation/Log.h"
#include "foundation/StringTable.h"
#include "host/MdiChildWidget.h"
#include "host/MultiOpenGLMdiParentWindow.h"
#include "input/CursorManager.h"
#include "settings/VarnikGraphOptions.h"

#include <QCloseEvent>
#include <QDir>
#include <QOpenGLContext>
#include <QFileInfo>
#include <QSettings>
#include <QScreen>
#include <QWindow>

namespace
{
AppEngine* mainWindowStartupEngine() { return AppEngine::instance(); }

bool mainWindowStartupEngineReady() { return mainWindowStartupEngine() && mainWindowStartupEngine()->hasImplementation(); }

// The words of the argument list that select behaviour rather than name a
// document; the parser hands them on with the files.
bool isRawStartWord(const QString& word)
{
    static const char* const words[] = {"/install", "/verify", "/safemode", "/legacyProfile", "/autostart", "/record"};
    for (const char* raw : words)
        if (word == QLatin1String(raw))
            return true;
    return false;
}
} // namespace

void MainWindow::warnCommandLineFileMissing(const QString& path)
{
    const QFileInfo info(path);
    // A folder, FIFO, device or socket is said as what it is, in the words
    // File > Open uses.
    const QString reason = info.exists() || info.isSymLink()
                               ? openObstacleText(path)
                           : StringTable::getInstance() ? StringTable::getInstance()->getString(StringTable::StringID(55))
                                                        : QString();
    // The log has the whole path; the box a shortened one.
    QString text = tr("Could not open the file: %1").arg(QDir::toNativeSeparators(info.absoluteFilePath()));
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    Logger::logError(QStringLiteral("Command line: %1").arg(text));
    warnOpenFailure(info.absoluteFilePath(), reason);
}

void MainWindow::postStartup()
{
    if (postStartupDone)
        return;
    postStartupDone = true;
    if (!centralPane)
        return;
    runStartupActions();

    // A platform without OpenGL (a display-less run) would fail inside the
    // surface's first paint; the documents still open, only undrawn.
    QOpenGLContext probe;
    if (probe.create()) {
        MultiOpenGLMdiParentWindow* surface = new MultiOpenGLMdiParentWindow(paneManager, windowHandle());
        glWindow = surface;
        VuvidizeZidavEzez::setGLSurface(surface);
        surface->setFileDropHandler([this](const QString& path) { openFilePath(path); });
        centralPane->setHostedWindow(surface);
        centralPane->setShown(true);
        surface->installEventFilter(this);
        surface->setPaintingEnabled(true);
    } else {
        Logger::logError("No OpenGL on this display: the analysis windows are not drawn");
    }

    CVarnikGraphApp* application = CVarnikGraphApp::instance();
    const QStringList files = application ? application->commandLineFiles() : QStringList();
    if (files.isEmpty()) {
        reopenSessionFiles();
    } else {
        for (const QString& word : files) {
            QString path = word;
            if (QFileInfo(path).isRelative() && application)
                path = application->getStartFolder() + "/" + path;
            if (!QFileInfo(path).isFile()) {
                // Raw words such as "/record" land here too and are skipped
                // quietly; a file the user named that is not there is said,
                // or a mistyped name would start an empty take unexplained.
                if (!isRawStartWord(word))
                    warnCommandLineFileMissing(path);
                continue;
            }
            if (!openFilePath(path))
                break;
        }
    }

    // Hidden save files of programs killed while they saved are as large as
    // the audio and of no use to anyone.
    SaveTemporaries::removeStale();

    // Takes left behind by a program that ended without closing them come
    // back after the documents opened, so that the recovered take is the
    // document on screen.
    if (mainWindowStartupEngineReady())
        offerAbandonedRecordings(mainWindowStartupEngine()->getDeviceOptions().recordingTempSubfolder(), prompter(), this,
                                 [this](const std::string& path) {
                                     VuvidizeZidavEzez* window = newFile(true, QString(), nullptr);
                                     FileSession* session = window ? window->getSession() : nullptr;
                                     if (!session || !session->recoverRecording(path))
                                         return false;
                                     if (centralPane)
                                         centralPane->updateContents();
                                     updateTitleAndActions();
                                     return true;
                                 },
                                 [this](const AbandonedRecording& left, QString* why) {
                                     return reopenUnsavedEdit(left, why);
                                 });

    // The automatic recording starts only now, after the documents of the
    // command line or of the last session opened, so that opening them does
    // not close the take's document; with none active the take makes its
    // own.
    if (mainWindowStartupEngineReady() && !mainWindowStartupEngine()->hasActiveFileSession())
        newFile(true, QString(), nullptr);
    if (autoRecordPending) {
        autoRecordPending = false;
        OnToolsStartanalyzer();
        if (mainWindowStartupEngineReady() && mainWindowStartupEngine()->hasActiveFileSession())
            mainWindowStartupEngine()->getActiveFileSession()->markChanged();
    }

    endProfileAppliedNotice();
    // The engine waited for this window to start the level meter's input.
    if (mainWindowStartupEngineReady())
        mainWindowStartupEngine()->resumeInputMonitoring();
    setFocus();
    if (centralPane)
        centralPane->updateContents();
    updateTitleAndActions();
    updateChannelDisplay();
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(connectActionsEventType)));
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, &MainWindow::onScreenChanged, Qt::UniqueConnection);
    Logger::logMessage("post-start-up sequence finished");
}

bool MainWindow::reopenUnsavedEdit(const AbandonedRecording& left, QString* why)
{
    const UnsavedEdit& edit = left.edit;
    FileSession* session = nullptr;
    if (!edit.source.empty()) {
        const QString source = QString::fromStdString(edit.source);
        int64_t size = -1;
        int64_t modified = 0;
        fileStamp(edit.source, size, modified);
        if (size < 0) {
            *why = tr("the file %1 is no longer there.").arg(source);
            return false;
        }
        if (size != edit.sourceSize || modified != edit.sourceModifiedNs) {
            *why = tr("the file %1 was changed after Sonvela ended.").arg(source);
            return false;
        }
        // The last session may have opened the file already: the changes go
        // onto it while it is unchanged.
        if (!openFilePath(source) || !mainWindowStartupEngine()->hasActiveFileSession()) {
            *why = tr("the file %1 could not be opened.").arg(source);
            return false;
        }
        session = mainWindowStartupEngine()->getActiveFileSession();
        if (!session->isSaved() || session->getFilePath() != edit.source) {
            *why = tr("the file %1 is open with other changes.").arg(source);
            return false;
        }
    } else {
        VuvidizeZidavEzez* window = newFile(true, QString(), nullptr);
        session = window ? window->getSession() : nullptr;
    }
    std::string reason;
    if (!session || !session->recoverUnsavedEdit(edit, left.folders, &reason)) {
        *why = tr("the audio left behind is not complete.");
        return false;
    }
    if (centralPane)
        centralPane->updateContents();
    updateTitleAndActions();
    return true;
}

void MainWindow::runStartupActions()
{
    CursorManager::setCursor(CursorManager::None);
    QSettings settings;
    settings.beginGroup("Settings");
    const int firstStart = settings.value("Install", 1).toInt();
    settings.setValue("BuildNumber", buildNumber);
    settings.setValue("Install", 0);
    settings.endGroup();
    settings.sync();
    DeviceAccessChecker::setListener(this);

    const QStringList arguments = QCoreApplication::arguments();
    const bool autoRecord = (mainWindowStartupEngineReady() && mainWindowStartupEngine()->getOptions().autoStartRecording) ||
                            arguments.contains("/autostart") || arguments.contains("/record");
    checkSoundfont();
    startAutomaticUpdateCheck();
    if (firstStart == 1)
        OnHelpShowWelcomeDialog();
    else if (autoRecord)
        // Recorded at the end of the post-start-up sequence, once the
        // documents to open are open.
        autoRecordPending = true;
}

void MainWindow::reopenSessionFiles()
{
    if (!mainWindowStartupEngineReady() || !mainWindowStartupEngine()->getOptions().reopenLastSession)
        return;
    QSettings settings;
    settings.beginGroup("mainwindow");
    const QStringList stored = settings.value("sessionFiles").toStringList();
    Logger::logMessage(QStringLiteral("reopenSessionFiles: %1").arg(stored.join(";")));
    settings.setValue("sessionFiles", QStringList());
    settings.sync();
    for (const QString& path : stored) {
        if (!QFileInfo(path).isFile())
            continue;
        if (openFilePath(path)) {
            settings.setValue("sessionFiles", QStringList{path});
            settings.sync();
        }
        break;
    }
    settings.endGroup();
    if (paneManager) {
        const bool spectrumOnly = getAnalyzerDisplayMode(mainWindowStartupEngine()->getOptions()).getMode() == 1;
        paneManager->restoreFromWindowLayout(mainWindowStartupEngine()->getOptions().getWindowLayout(), !spectrumOnly);
    }
    if (centralPane)
        centralPane->updateContents();
    updateTitleAndActions();
    updateChannelDisplay();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    Logger::logMessage("MainWindow: closing");
    if (mainWindowStartupEngineReady())
        mainWindowStartupEngine()->stopForClosing();
    // Written before any file is asked, so a cancelled close has it too.
    saveWindowState();
    if (closeSessionsNewestFirst(true)) {
        // The level meter's start timer may still be pending (it is started
        // at the end of the start-up): it must not fire into the engine
        // shut down here.
        stopUpdateTimer();
        if (mainWindowStartupEngineReady())
            mainWindowStartupEngine()->shutdown();
        event->accept();
        return;
    }
    Logger::logMessage("MainWindow: close cancelled");
    if (mainWindowStartupEngineReady())
        mainWindowStartupEngine()->resumeAfterClosingCancelled();
    event->ignore();
}

void MainWindow::OnHelpShowWelcomeDialog()
{
    CVarnikGraphApp* application = CVarnikGraphApp::instance();
    WelcomeDialogQNV dialog(this, application ? &application->profileServices() : nullptr, &prompter());
    runDialog(dialog);
}
