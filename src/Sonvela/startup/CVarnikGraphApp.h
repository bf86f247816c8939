#pragma once
// CVarnikGraphApp is the one application object of the process: the Qt application, the owner
// of the string table, the language manager and the profile proxies, of the
// paths every later step needs (application folder, start folder, per-user
// data folder, log file, user settings file), and the application's answers
// to the engine (MainApp) and the log (Logger::AppBase).
//
// The entry point constructs it on its stack first and destroys it last;
// between the two CVarnikGraphApp::instance() is this object. Construction
// opens the log (a fresh "Sonvela.log" in the data folder, continued when the
// arguments hold "--crash"; a second instance that runs meanwhile keeps its
// own "Sonvela-2.log", and so on, each held by a lock file beside it so that
// no start renames or removes the log of a running instance) and never
// shows a window. InitInstance then loads
// the settings and starts the engine (AppEngine::instance(), which must exist
// before it runs); ExitInstance saves the language and the user settings.
//
// Data folder: QStandardPaths' application data location
// ($XDG_DATA_HOME/Talvik Software/Sonvela/), always with a trailing '/'.
//
// Settings files, in load order: "DefaultSettings.sv" (application resources
// only), "UserSettings.sv" (data folder only), then the current scheme of
// every collection into the live tables, then "DefaultSliderLayout.sv" (data
// folder, then resources). A file that cannot be read is reported through
// the prompter; an unreadable user settings file is kept beside itself as
// "UserSettings.sv.bad" and the defaults stay in force, so the save at exit
// never writes a half-read file over the user's. The user settings are
// written through a temporary beside the file and renamed over it: a failed
// write leaves the old file and is reported.
//
// Messages go through a UserPrompter (the standard one unless a test sets
// another). GUI thread only, except MainApp::playerThreadEnded, which may
// come on a player thread and is queued to the GUI thread.
#include "engine/MainApp.h"
#include "foundation/LogAppBase.h"
#include "settings/StringTableQt.h"
#include "foundation/UserReason.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class ApplicationProfileServices;
class ApplicationWindow;
class AppEngine;
class LanguageManager;
class LoadableFromXML;
class Profile;
class SettingsProfilesLookup;
class SettingsProfilesLookupRegistration;
class SettingsSchema;
class UserPrompter;
class QLockFile;
class QTextStream;

namespace ProfileProxies
{
class AuxWindowLayoutProxy;
class FontAndColorSchemeProxy;
class InnerWindowLayout;
class RulerLayout;
class SliderLayout;
class SliderSettings;
class TimeZoom;
class ToolbarSchemeProxy;
} // namespace ProfileProxies

class CVarnikGraphApp : public QApplication, public MainApp, public Logger::AppBase
{
    Q_OBJECT

public:
    // What InitInstance answers in install mode ("/install").
    static constexpr int installExitCode = 231158;

    CVarnikGraphApp(int& argc, char** argv);
    ~CVarnikGraphApp() override;
    CVarnikGraphApp(const CVarnikGraphApp&) = delete;
    CVarnikGraphApp& operator=(const CVarnikGraphApp&) = delete;

    static CVarnikGraphApp* instance();

    // --- start-up and exit ---
    // 1 to go on; installExitCode after "/install" (the sample files written,
    // or not: see sampleFilesWritten); after "/verify" 1 without an engine.
    int InitInstance();
    // Saves the language choice and the user settings; 0.
    int ExitInstance();
    // Withdraws what InitInstance lent the widgets (the engine link); the
    // entry point calls it before AppEngine::shutdown.
    void releaseEngineLinks();
    // Whether the last writeSampleFiles wrote all of its files.
    bool sampleFilesWritten() const { return sampleFilesOk; }
    // Whether InitInstance created and started the engine.
    bool engineStarted() const { return startedEngine; }

    // --- paths ---
    const QString& getDataFolder() const { return dataFolderPath; }
    const QString& getLogFilePath() const { return logFilePath; }
    // The log of the run before this one: a normal start keeps it under
    // "<name>.1.log"; after "--crash" the log is continued, so it is the log.
    const QString& getPreviousLogFilePath() const { return previousLogFilePath; }
    const QString& getUserSettingsPath() const { return userSettingsPath; }
    const QString& getLoadedUserSettingsPath() const { return loadedUserSettingsPath; }
    const QString& getStartFolder() const { return startFolder; }
    const QString& getTranslationQueryFilePath() const { return translationQueryFilePath; }
    const std::string& getUserSettingsTag() const { return userSettingsTag; }
    bool userSettingsWereLoaded() const { return userSettingsLoaded; }
    const QStringList& commandLineFiles() const { return commandLineFileList; }
    void setCommandLineFiles(const QStringList& files) { commandLineFileList = files; }

    // --- the main window ---
    void setMainWindow(ApplicationWindow* window) { mainWindow = window; }
    ApplicationWindow* getMainWindow() const { return mainWindow; }

    // --- messages ---
    UserPrompter& prompter() const;
    // null: the standard prompter again. Not owned.
    void setPrompter(UserPrompter* userPrompter) { customPrompter = userPrompter; }

    // --- settings files, translations and profiles ---
    // Loads `name` into target: from the data folder first when
    // searchDataFolder (pathOut receives that path even when the file is
    // missing), else from the resources when searchResources. False when no
    // file exists or it could not be read (then reported).
    bool loadXmlSettingsFile(const char* name, QString* pathOut, LoadableFromXML& target, bool searchResources,
                             bool searchDataFolder);
    void loadTranslations();
    void copyCurrentSchemesToLiveTables();
    // Writes "UserSettings.sv" (nothing before the settings load recorded its
    // path). False with the reason in error when it failed; the failure is
    // also reported through the prompter unless quiet.
    bool saveUserSettings(QString* error = nullptr, bool quiet = false);
    void saveSettingsToProfile(SettingsSchema& schema);
    void applyProfile(const SettingsSchema& schema);
    // Group 0: all 25 parts of the current settings; group 5: the 20 parts
    // of a profile's "all user settings".
    void registerSettingsParts(Profile& profile, int group);
    // The parts registerSettingsParts registers, in registry order.
    std::vector<LoadableFromXML*> settingsParts(int group) const;
    void loadSettingsFiles();
    void applyLanguage(bool force);
    void writeLibraryVersions(QTextStream& stream);

    // The profile services the profile dialogs and the welcome dialog use.
    ApplicationProfileServices& profileServices();

    // The proxies profiles register (renewProxies replaces the four that hold
    // a private copy by new ones over the live state).
    void renewProxies();
    // Renews the proxy of content bit 3, 4, 5 or 7 and answers it (null for
    // another bit).
    LoadableFromXML* renewProxy(int contentBit);
    ProfileProxies::InnerWindowLayout* innerWindowLayoutProxy() const { return innerWindowLayout.get(); }
    LoadableFromXML* colorMapSchemeProxy() const { return colorMapScheme.get(); }
    ProfileProxies::ToolbarSchemeProxy* toolbarSchemeProxy() const { return toolbarScheme.get(); }
    ProfileProxies::FontAndColorSchemeProxy* fontAndColorSchemeProxy() const { return fontAndColorScheme.get(); }
    ProfileProxies::TimeZoom* timeZoomProxy() const { return timeZoom.get(); }
    ProfileProxies::SliderSettings* sliderSettingsProxy() const { return sliderSettings.get(); }
    ProfileProxies::SliderLayout* sliderLayoutProxy() const { return sliderLayout.get(); }
    ProfileProxies::RulerLayout* rulerLayoutProxy() const { return rulerLayout.get(); }
    ProfileProxies::AuxWindowLayoutProxy* auxWindowLayoutProxy() const { return auxWindowLayout.get(); }

    // --- user services ---
    void selectHelpFile();
    // Opens webhelp/<interface language>/<page> of the resources, or
    // webhelp/en/<page> where that language has none; only a plain file name (no
    // folder part, no "..") is accepted, anything else answers false.
    // When no browser can be started (the desktop has no launcher for it)
    // or the page is missing, the user is told where the help pages are.
    bool openHelpTopic(const char* page);
    // The box that says where the help pages lie (the page's folder).
    void tellWhereHelpIs(const QString& pagePath);
    // The path openHelpTopic would open, or empty for a refused name.
    static QString helpPagePath(const QString& page);
    // Writes the sample files into <application data>/Sample_Files: copied
    // from the resources' "Sample Files/" when shipped, else generated.
    void writeSampleFiles();
    void openSampleFiles();
    void installApplicationFont();
    void setUseANGLE(bool on);
    int loadFile(const QString& fileName);
    // The help file chosen by selectHelpFile (empty when it does not exist).
    const QString& getHelpFile() const { return helpFile; }
    LanguageManager* getLanguageManager() const { return languageManager; }
    // The language manager, made (as a child of this object) on first call;
    // InitInstance makes it before it reads the stored choice.
    LanguageManager& createLanguageManager();
    // Makes the language manager when there is none, reads the stored choice
    // (not in safe mode) and installs the catalogues of the interface
    // language with its locale as the default one: every window, the crash
    // hand-off's included, comes after this.
    void installInterfaceLanguage();
    bool isSafeMode() const;

    // --- MainApp ---
    void updateAllViews(const char* reason, const char* sourceFile, int line) override;
    void createNewFile() override;
    void playerThreadEnded(int reason) override;
    void recordingLengthReached() override;
    void setContinuousRepaint(bool on) override;
    // Pops up main-window menu menuId at position, given in the child's own
    // coordinates (a widget, a window or a child view of the OpenGL window).
    bool showContextMenu(int menuId, const QPoint& position, QObject* child, bool extraItems) override;
    void applyHotkeys() override;
    void reportAudioFailure(const QString& text) override;
    void reportFileChanged(const QString& text) override;
    void reportRecordingInputProblem(const QString& text) override;
    const std::string& getApplicationFolder() const { return applicationFolder; }

    // --- Logger::AppBase ---
    std::string loadString(int captionId) override;
    void showMessage(const char* text, int captionId) override;
    void showMessageLater(const char* text) override;

signals:
    void playerThreadEndedSignal(int reason);

public slots:
    void OnToggleLanguage();
    void reloadLanguage();
    void OnHelpOpensamplefiles();
    int OpenDocumentFile(const QString& fileName);
    void onPlayerThreadEnded(int reason);

private:
    void computeDataFolder();
    void startLog(bool continueLog);
    void loadUserSettingsFile();
    void keepUnreadableUserSettings(const UserReason& reason);
    // The user settings file's text as this instance would write it now.
    std::string currentUserSettingsText();
    // Empty when the data folder can be read and written (it is created when
    // missing), else why not; `readable` tells whether it can be read.
    UserReason settingsFolderProblem(bool& readable) const;
    bool hasArgument(const char* word) const;
    AppEngine* engine() const;

    StringTableQt stringTable;
    std::string applicationFolder;
    QString bundlePath;
    QString dataFolderPath;
    QString loadedUserSettingsPath;
    QString logFilePath;
    QString previousLogFilePath;
    // A warning box from the event loop, once per text while it is pending.
    void warnLater(const QString& title, const QString& text);
    // Held while this instance writes its log.
    std::unique_ptr<QLockFile> logLock;
    QString userSettingsPath;
    std::string userName;
    std::string userSettingsTag;
    // The user settings file as this instance read it or last wrote it (or,
    // when there was none, as it would have written it at its start): what
    // it holds and the file does not any more was changed by another
    // instance, and is kept when this one writes.
    std::string userSettingsBase;
    bool userSettingsLoaded = false;
    QString startFolder;
    QStringList commandLineFileList;
    std::unique_ptr<ProfileProxies::InnerWindowLayout> innerWindowLayout;
    std::unique_ptr<ProfileProxies::TimeZoom> timeZoom;
    std::unique_ptr<LoadableFromXML> colorMapScheme;
    std::unique_ptr<ProfileProxies::ToolbarSchemeProxy> toolbarScheme;
    std::unique_ptr<ProfileProxies::FontAndColorSchemeProxy> fontAndColorScheme;
    std::unique_ptr<ProfileProxies::SliderSettings> sliderSettings;
    std::unique_ptr<ProfileProxies::SliderLayout> sliderLayout;
    std::unique_ptr<ProfileProxies::RulerLayout> rulerLayout;
    std::unique_ptr<ProfileProxies::AuxWindowLayoutProxy> auxWindowLayout;
    QString translationQueryFilePath;
    ApplicationWindow* mainWindow = nullptr;
    // Audio failure texts queued or on screen: the same one is shown once.
    QStringList pendingAudioFailures;

    std::unique_ptr<ApplicationProfileServices> services;
    LanguageManager* languageManager = nullptr; // a child of this object
    std::unique_ptr<SettingsProfilesLookup> profilesLookup;
    std::unique_ptr<SettingsProfilesLookupRegistration> profilesLookupRegistration;
    UserPrompter* customPrompter = nullptr;
    QString helpFile;
    bool sampleFilesOk = false;
    bool startedEngine = false;
    bool widgetLinkInstalled = false;
};
