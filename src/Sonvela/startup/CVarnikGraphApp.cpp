// Construction, the log header, the engine's and the log's callbacks.
#include "startup/CVarnikGraphApp.h"

#include "profiles/ApplicationProfileServices.h"
#include "startup/ApplicationWindow.h"
#include "startup/LanguageManager.h"
#include "widgets/UserPrompter.h"

#include "SonvelaVersion.h"
#include "commands/CommandIds.h"
#include "engine/AppEngine.h"
#include "foundation/Log.h"
#include "host/OpenGLChildWindow.h"
#include "engine/ProfileProxies.h"
#include "settings/SettingsProfilesLookup.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace
{
CVarnikGraphApp* theApplication = nullptr;
// Instances that each keep a log of their own; beyond that many at once the
// last name is shared (appended to, never rotated).
constexpr int maxLogInstances = 16;
} // namespace

CVarnikGraphApp::CVarnikGraphApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The proxies reach the live state through the services, which reach it
    // through the process-wide engine at the time of each call.
    services = std::make_unique<ApplicationProfileServices>(*this);
    timeZoom = std::make_unique<ProfileProxies::TimeZoom>(services.get());
    sliderSettings = std::make_unique<ProfileProxies::SliderSettings>(services.get());
    sliderLayout = std::make_unique<ProfileProxies::SliderLayout>(services.get());
    rulerLayout = std::make_unique<ProfileProxies::RulerLayout>(services.get());
    auxWindowLayout = std::make_unique<ProfileProxies::AuxWindowLayoutProxy>(services.get());

    theApplication = this;

    startFolder = QDir::currentPath();
    applicationFolder = QDir::toNativeSeparators(QDir(QCoreApplication::applicationDirPath()).absolutePath()).toStdString();
    // The working directory stays where the user started the program: file
    // dialogs and relative paths on the command line belong to the user, and
    // shipped files are found through the program's own folder.
    bundlePath = QDir(QCoreApplication::applicationDirPath()).absolutePath().remove("/Contents/MacOS");
    qDebug().noquote() << "bundlepath: " << bundlePath;
    qDebug().noquote() << "apppath:" << QString::fromStdString(applicationFolder);

    setApplicationName("Sonvela");
    setOrganizationName("Talvik Software");
    setOrganizationDomain("talvik-software.example");

    const char* user = std::getenv("USER");
    userName = user ? user : "";

    connect(this, &CVarnikGraphApp::playerThreadEndedSignal, this, &CVarnikGraphApp::onPlayerThreadEnded,
            Qt::AutoConnection);

    startLog(arguments().contains("--crash"));
}

CVarnikGraphApp::~CVarnikGraphApp()
{
    if (Logger::getAppBase() == this)
        Logger::setAppBase(nullptr);
    if (theApplication == this)
        theApplication = nullptr;
    profilesLookupRegistration.reset();
    profilesLookup.reset();
    auxWindowLayout.reset();
    rulerLayout.reset();
    sliderLayout.reset();
    sliderSettings.reset();
    fontAndColorScheme.reset();
    toolbarScheme.reset();
    colorMapScheme.reset();
    timeZoom.reset();
    innerWindowLayout.reset();
    services.reset();
}

CVarnikGraphApp* CVarnikGraphApp::instance()
{
    return theApplication;
}

AppEngine* CVarnikGraphApp::engine() const
{
    AppEngine* engine = AppEngine::instance();
    return engine && engine->hasImplementation() ? engine : nullptr;
}

ApplicationProfileServices& CVarnikGraphApp::profileServices()
{
    return *services;
}

UserPrompter& CVarnikGraphApp::prompter() const
{
    return customPrompter ? *customPrompter : UserPrompter::standard();
}

bool CVarnikGraphApp::hasArgument(const char* word) const
{
    return arguments().contains(QString::fromLatin1(word));
}

void CVarnikGraphApp::computeDataFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + "/.local/share/" + organizationName() + "/" + applicationName();
    if (!folder.endsWith('/'))
        folder += '/';
    dataFolderPath = QDir::toNativeSeparators(folder);
}

void CVarnikGraphApp::startLog(bool continueLog)
{
    computeDataFolder();
    QString baseName = applicationName();
    baseName.remove(' ').remove('\t').remove('\r').remove('\n');
    QDir().mkpath(dataFolderPath);
    // Each running instance holds one log name; the first free one is
    // taken (that of an instance that ended or crashed is free again, and
    // after "--crash" it is the crashed run's own).
    QString name = baseName;
    for (int instance = 1; instance <= maxLogInstances; ++instance) {
        name = instance == 1 ? baseName : baseName + "-" + QString::number(instance);
        auto lock = std::make_unique<QLockFile>(dataFolderPath + name + ".log.lock");
        lock->setStaleLockTime(0);
        bool held = lock->tryLock(0);
        qint64 owner = 0;
        QString host;
        QString program;
        // A restart after a crash replaces the process image under the same
        // process id: the lock it finds is its own.
        if (!held && lock->error() == QLockFile::LockFailedError && lock->getLockInfo(&owner, &host, &program) &&
            owner == QCoreApplication::applicationPid()) {
            lock->removeStaleLockFile();
            held = lock->tryLock(0);
        }
        if (held) {
            logLock = std::move(lock);
            break;
        }
        // A folder that takes no lock file takes no other instance's either:
        // the plain name, as without locks.
        if (lock->error() != QLockFile::LockFailedError) {
            name = baseName;
            break;
        }
    }
    const QString path = dataFolderPath + name + ".log";
    previousLogFilePath = path;
    if (!continueLog && QFileInfo::exists(path) && logLock) {
        // The previous run's log may hold the lines of a crash whose report
        // this start offers: kept as "<name>.1.log", not truncated.
        const QString rotated = dataFolderPath + name + ".1.log";
        QFile::remove(rotated);
        if (QFile::rename(path, rotated))
            previousLogFilePath = rotated;
    }
    Logger::Log::getInstance().open(path.toUtf8().constData(), Logger::Message, !continueLog && logLock);
    Logger::setAppBase(this);

    Logger::logf(Logger::Message, "running Sonvela %s", SONVELA_VERSION_STRING);
    Logger::logf(Logger::Message, "Current dir: %s", QDir::currentPath().toUtf8().constData());
    Logger::logMessage("### Command Line Arguments: ###");
    const QStringList words = arguments();
    Logger::logf(Logger::Message, "argc: %i", static_cast<int>(words.size()));
    for (int index = 0; index < words.size(); ++index)
        Logger::logf(Logger::Message, "%i: %s", index, words[index].toUtf8().constData());

    logFilePath = path;
    userSettingsPath = dataFolderPath + "UserSettings.sv";
}

// --- MainApp ---

void CVarnikGraphApp::updateAllViews(const char* reason, const char* sourceFile, int line)
{
    (void)reason;
    (void)sourceFile;
    (void)line;
    if (mainWindow)
        mainWindow->updateViewLayout();
}

void CVarnikGraphApp::createNewFile()
{
    if (mainWindow)
        mainWindow->createNewFile();
}

void CVarnikGraphApp::playerThreadEnded(int reason)
{
    emit playerThreadEndedSignal(reason);
}

void CVarnikGraphApp::recordingLengthReached() {}

void CVarnikGraphApp::setContinuousRepaint(bool on)
{
    if (mainWindow)
        mainWindow->setContinuousRepaint(on);
}

bool CVarnikGraphApp::showContextMenu(int menuId, const QPoint& position, QObject* child, bool extraItems)
{
    if (!mainWindow)
        return false;
    QMenu* menu = mainWindow->popupMenu(menuId);
    if (!menu)
        return false;
    for (int command : {ID_AMPLITUDESCALE_DELETERULER, ID_FREQSCALE_DELETERULER})
        if (QAction* action = mainWindow->actionForCommand(command))
            action->setVisible(extraItems);
    QPoint global = position;
    if (auto* widget = qobject_cast<QWidget*>(child))
        global = widget->mapToGlobal(position);
    else if (auto* window = qobject_cast<QWindow*>(child))
        global = window->mapToGlobal(position);
    else if (auto* view = dynamic_cast<OpenGLChildWindow*>(child))
        global = view->mapToGlobal(position);
    menu->popup(global);
    return true;
}

void CVarnikGraphApp::applyHotkeys()
{
    if (mainWindow)
        mainWindow->applyHotkeys();
}

void CVarnikGraphApp::onPlayerThreadEnded(int reason)
{
    if (AppEngine* running = engine())
        running->playbackEvent(reason);
}

void CVarnikGraphApp::reportAudioFailure(const QString& text)
{
    warnLater(tr("Audio stopped"), text);
}

void CVarnikGraphApp::reportFileChanged(const QString& text)
{
    warnLater(tr("File Changed by Another Program"), text);
}

void CVarnikGraphApp::warnLater(const QString& title, const QString& text)
{
    if (text.isEmpty() || pendingAudioFailures.contains(text))
        return;
    pendingAudioFailures << text;
    // Shown from the event loop: the engine's state change that reported it
    // has finished by then, and the modal box cannot re-enter it.
    QTimer::singleShot(0, this, [this, title, text] {
        prompter().warn(nullptr, title, text);
        pendingAudioFailures.removeAll(text);
    });
}

void CVarnikGraphApp::reportRecordingInputProblem(const QString& text)
{
    if (text.isEmpty() || pendingAudioFailures.contains(text))
        return;
    pendingAudioFailures << text;
    QTimer::singleShot(0, this, [this, text] {
        QMessageBox box(QMessageBox::Warning, tr("Recording not started"), text, QMessageBox::NoButton,
                        mainWindow ? mainWindow->windowWidget() : nullptr);
        QPushButton* settings = box.addButton(tr("Recording Settings..."), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Close);
        box.setDefaultButton(settings);
        box.exec();
        pendingAudioFailures.removeAll(text);
        if (box.clickedButton() == settings && mainWindow)
            if (QAction* action = mainWindow->actionForCommand(ID_OPTIONS_AUDIO))
                action->trigger();
    });
}

// --- Logger::AppBase ---

std::string CVarnikGraphApp::loadString(int captionId)
{
    (void)captionId;
    return "CVarnikGraphApp::loadString not yet ported";
}

void CVarnikGraphApp::showMessageLater(const char* text)
{
    const QString message = QString::fromUtf8(text ? text : "");
    if (message.isEmpty() || pendingAudioFailures.contains(message))
        return;
    pendingAudioFailures << message;
    QTimer::singleShot(0, this, [this, message] {
        prompter().warn(nullptr, tr("Application message"), message);
        pendingAudioFailures.removeAll(message);
    });
}

void CVarnikGraphApp::showMessage(const char* text, int captionId)
{
    (void)captionId;
    prompter().warn(nullptr, tr("Application message"), QString::fromUtf8(text ? text : ""));
}
