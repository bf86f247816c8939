// Start-up and exit of the application object, and its user services.
#include "startup/CVarnikGraphApp.h"

#include "analysiswindow/AnalysisViewKinds.h"
#include "startup/ApplicationWindow.h"
#include "startup/CurrentSettings.h"
#include "download/SoundfontCheck.h"
#include "startup/LanguageManager.h"
#include "progress/SaveRunner.h"
#include "profiles/SaveSchemaDialog.h"
#include "widgets/UserPrompter.h"

#include "audio/FFmpegMedia.h"
#include "audio/FileManagerCreator.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/FSMidiOutDevice.h"
#include "devices/RecordingDestination.h"
#include "devices/RtMidiClients.h"
#include "engine/AppEngine.h"
#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/StandardLocations.h"
#include "generator/SampleFileGenerator.h"
#include "generator/ToneGeneratorRecorder.h"
#include "platform/DesktopOpener.h"
#include "platform/SystemInfo.h"
#include "settings/AmbitusData.h"
#include "settings/SettingsProfilesLookup.h"
#include "settings/SettingsSchemaSchemes.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/EngineWidgetLink.h"
#include "widgets/MusicFont.h"

#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

#include <sndfile.h>

#include <cstdio>

namespace
{
FileManagerCreator& sharedFileManagerCreator()
{
    static FileManagerCreator creator;
    return creator;
}

EngineWidgetLink& sharedWidgetLink()
{
    static EngineWidgetLink link;
    return link;
}

// The soundfont the synthesizer loads: the program's own download in the
// data folder, else the General MIDI soundfont a Debian package installs.
QString chooseSoundFont(const QString& dataFolder)
{
    const QString own = dataFolder + "SoundFont/" + FSMidiOutDevice::soundFontFileName();
    if (QFileInfo(own).isFile())
        return own;
    for (const QString& candidate : SoundfontCheck::systemSoundfonts())
        if (QFileInfo(candidate).isFile())
            return candidate;
    return own;
}
} // namespace

int CVarnikGraphApp::InitInstance()
{
    const bool installMode = hasArgument("/install");
    const bool skipInitialisation = installMode || hasArgument("/verify");

    RecordingDestination::setCreator(&sharedFileManagerCreator());
    UserPrompter::setSchemeNameDialog(&askSchemeNameWithDialog);

    if (!skipInitialisation) {
        AppEngine* facade = AppEngine::instance();
        if (!facade) {
            Logger::logError("no engine to start");
            return 1;
        }
        if (!facade->hasImplementation())
            facade->create(false);
        facade->setMainApp(this);
        facade->setDataFolder(dataFolderPath.toUtf8().constData());
        // Before the first device scan: the MIDI port lists come from the
        // RtMidi clients, and the "Tone Generator" input needs its recorder.
        RtMidiClients::installPortListers();
        ToneGeneratorRecorder::installMaker();
        // Saves show their progress (and Cancel on Save As).
        SaveRunner::install(&SaveRunner::progressWindow());
        // Before any widget exists: the shared widgets reach the engine
        // through it.
        WidgetEngineLink::set(&sharedWidgetLink());
        widgetLinkInstalled = true;

        const bool safeMode = isSafeMode();
        if (safeMode) {
            Logger::logMessage("Starting in Safe Mode.");
            std::printf("Starting in Safe Mode.\n");
            std::fflush(stdout);
            facade->getOptions().setSafeMode(true);
        }
        installInterfaceLanguage();

        profilesLookup = std::make_unique<SettingsProfilesLookup>(settingsProfiles);
        profilesLookupRegistration = std::make_unique<SettingsProfilesLookupRegistration>(*profilesLookup);

        registerSettingsParts(currentSettings, 0);
        loadSettingsFiles();

        if (safeMode) {
            Logger::logMessage("skipping log sysinfo");
        } else {
            SystemInfo::getInstance().logSystemInfo();
            QString report;
            QTextStream stream(&report);
            writeLibraryVersions(stream);
            stream.flush();
            Logger::logMessage(report);
        }
    }

    if (installMode) {
        writeSampleFiles();
        Logger::logf(Logger::Message, "exit 5 %i", installExitCode);
        return installExitCode;
    }
    if (skipInitialisation) {
        // A check of the installation: everything up to here ran, nothing is
        // started.
        Logger::logMessage("verified installation");
        return 0;
    }

    installApplicationFont();
    registerAnalysisViewKinds();
    const QString soundFont = chooseSoundFont(dataFolderPath);
    FSMidiOutDevice::setSoundFontPath(soundFont);
    Logger::logMessage(QStringLiteral("Using local soundfont path '%1'").arg(soundFont));

    AppEngine* facade = AppEngine::instance();
    // The device lists the recorder and the players choose from; without
    // them a recording finds no input.
    facade->getDeviceOptions().rescanDevices(false);
    // Written once the lists are filled: before the scan they are empty.
    if (!facade->getOptions().getSafeMode())
        facade->getDeviceOptions().logDeviceLists();
    facade->init();
    facade->resumeInputMonitoring();
    facade->stopAudio(true, true);
    startedEngine = true;
    Logger::logMessage("completed initialization");
    return 1;
}

LanguageManager& CVarnikGraphApp::createLanguageManager()
{
    if (!languageManager)
        languageManager = new LanguageManager(this);
    return *languageManager;
}

bool CVarnikGraphApp::isSafeMode() const
{
    return hasArgument("/safemode") || hasArgument("--safemode");
}

void CVarnikGraphApp::installInterfaceLanguage()
{
    // The crash hand-off shows its dialog before InitInstance; the stored
    // choice is read once, so that the later call keeps what it installed
    // (safe mode keeps the system's language).
    const bool first = !languageManager;
    createLanguageManager();
    if (first && !isSafeMode())
        languageManager->loadSetting();
    applyLanguage(false);
    // A hand-off installed the language before the engine existed.
    if (AppEngine* running = engine())
        running->selectNoteNaming(languageManager->isGerman());
}

void CVarnikGraphApp::releaseEngineLinks()
{
    if (widgetLinkInstalled && WidgetEngineLink::get() == &sharedWidgetLink())
        WidgetEngineLink::set(nullptr);
    widgetLinkInstalled = false;
}

void CVarnikGraphApp::writeLibraryVersions(QTextStream& stream)
{
    char version[128] = {};
    sf_command(nullptr, SFC_GET_LIB_VERSION, version, sizeof(version));
    version[sizeof(version) - 1] = '\0';
    stream << "\n";
    stream << "libsndfile version: " << version << "\n";
    stream << getFFmpegVersionReport() << "\n";
    stream << getFFmpegProgramVersion() << "\n";
}

int CVarnikGraphApp::ExitInstance()
{
    if (languageManager)
        languageManager->saveSetting();
    saveUserSettings();
    return 0;
}

void CVarnikGraphApp::OnToggleLanguage()
{
    saveUserSettings();
    if (!languageManager)
        return;
    languageManager->setLanguage(languageManager->currentLanguage() == 1 ? 2 : 1);
    applyLanguage(false);
    if (AppEngine* running = engine())
        if (MainApp* app = running->getMainApp())
            app->updateAllViews("toggling language", __FILE__, __LINE__);
}

void CVarnikGraphApp::reloadLanguage()
{
    saveUserSettings();
    applyLanguage(true);
    if (AppEngine* running = engine())
        if (MainApp* app = running->getMainApp())
            app->updateAllViews("toggling language", __FILE__, __LINE__);
}

void CVarnikGraphApp::selectHelpFile()
{
    const bool english = languageManager && languageManager->locale().language() == QLocale::English;
    const QString path = QString::fromStdString(applicationFolder) + (english ? "/SonvelaEN.chm" : "/SonvelaDE.chm");
    helpFile.clear();
    if (QFileInfo(path).isFile()) {
        helpFile = path;
        Logger::logf(Logger::Message, "Helpfile was set to %s", path.toUtf8().constData());
    }
}

QString CVarnikGraphApp::helpPagePath(const QString& page)
{
    // Callers pass page names such as "index.html"; a name that reaches out
    // of the help folder is refused, since it would open any file.
    if (page.isEmpty() || page == "." || page == ".." || page.contains('/') || page.contains('\\') ||
        page.contains(QChar(0)))
        return QString();
    // The interface language's pages where they exist (webhelp/de/...),
    // else the English ones.
    const std::string language = QLocale().name().section('_', 0, 0).toStdString();
    if (!language.empty() && language != "en" && language != "C") {
        const std::string own = getResourcePath("webhelp/" + language + "/" + page.toStdString());
        if (QFileInfo(QString::fromStdString(own)).isFile())
            return QString::fromStdString(own);
    }
    return QString::fromStdString(getResourcePath("webhelp/en/" + page.toStdString()));
}

bool CVarnikGraphApp::openHelpTopic(const char* page)
{
    const QString path = helpPagePath(QString::fromUtf8(page ? page : ""));
    if (path.isEmpty())
        return false;
    if (!QFileInfo(path).isFile()) {
        tellWhereHelpIs(path);
        return false;
    }
    // The opener's exit code is watched: an xdg-open that finds no browser
    // starts fine and then ends with a failure, which the user is told.
    if (DesktopOpener::open(QUrl::fromLocalFile(path), this, [this, path](const QString&) { tellWhereHelpIs(path); }))
        return true;
    tellWhereHelpIs(path);
    return false;
}

void CVarnikGraphApp::tellWhereHelpIs(const QString& pagePath)
{
    const QFileInfo page(pagePath);
    const QString folder = QDir::toNativeSeparators(page.absolutePath());
    Logger::logError(QStringLiteral("Help: no browser showed %1").arg(pagePath).toStdString());
    const QString text =
        page.isFile() ? tr("No web browser could be started to show the help.\n\nThe help pages are in the folder\n"
                           "%1\n\nOpen the page %2 there with a web browser.")
                            .arg(folder, page.fileName())
                      : tr("The help page %1 is missing from this installation. The help pages belong in the "
                           "folder\n%2")
                            .arg(page.fileName(), folder);
    prompter().inform(QApplication::activeWindow(), tr("Help"), text);
}

void CVarnikGraphApp::writeSampleFiles()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Sample_Files";
    RecordingDestination::setCreator(&sharedFileManagerCreator());
    const QString shipped = QString::fromStdString(getResourcePath("Sample Files/"));
    if (QFileInfo(shipped).isDir()) {
        QDir().mkpath(folder);
        sampleFilesOk = copyFolder(shipped, folder, false);
    } else {
        // As the copy above: files already there stay as they are.
        SampleFileGenerator generator(folder.toStdString(), true);
        sampleFilesOk = generator.writtenCount() == static_cast<int>(SampleFileGenerator::sampleFileNames().size());
    }
    if (!sampleFilesOk)
        Logger::logf(Logger::Error, "could not write the sample files into %s", folder.toUtf8().constData());
}

void CVarnikGraphApp::openSampleFiles()
{
    setOverrideCursor(QCursor(Qt::WaitCursor));
    processEvents();
    QString target = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).replace('\\', '/') +
                     "/Sample_Files/";
    createDirectoryForFile(target + "dummy.txt");
    const QString shipped = QString::fromStdString(getResourcePath("Sample Files/"));
    if (QFileInfo(shipped).isDir())
        copyFolder(QFileInfo(shipped).absoluteFilePath(), target, false);
    else
        SampleFileGenerator generator(target.toStdString(), true); // the user's changes stay
    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    for (const QFileInfo& entry : QDir(target).entryInfoList(QDir::Files))
        if (entry.isWritable())
            QFile::setPermissions(entry.absoluteFilePath(), readOnly);
    restoreOverrideCursor();
    if (mainWindow)
        mainWindow->openFileDialog(target);
}

void CVarnikGraphApp::OnHelpOpensamplefiles()
{
    openSampleFiles();
}

int CVarnikGraphApp::OpenDocumentFile(const QString& fileName)
{
    return mainWindow ? mainWindow->openFile(fileName) : 0;
}

int CVarnikGraphApp::loadFile(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "sv" || suffix == "svi")
        return 0;
    return OpenDocumentFile(fileName);
}

void CVarnikGraphApp::installApplicationFont()
{
    MusicFont::registerApplicationFont();
    // The sans face the font table names first is used only when shipped;
    // otherwise the table's sans fallback stands in for it.
    const QString accidentals = QString::fromStdString(getResourcePath("AccidentSansSerif3.ttf"));
    if (QFileInfo(accidentals).isFile())
        QFontDatabase::addApplicationFont(accidentals);
}

void CVarnikGraphApp::setUseANGLE(bool on)
{
    QSettings().setValue("useANGLE", on);
}
