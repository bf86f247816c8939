#pragma once
// The application's one top-level window: the actions, menus and routing of
// MainWindowBase, plus the central pane widget over which the one OpenGL
// surface of the analysis windows lies, the toolbars built from the live
// toolbar table, the status bar, the window state, title and file lists, the
// icons and hot keys, and the listener roles through which the engine, the
// options record and the platform reach the user interface.
//
// Life cycle: the entry point constructs it (it registers its roles and
// shows nothing), hands it to the application object, lets the engine open
// the input volume control, calls initWindow once, shows it and runs the
// event loop. The first show posts the post-start-up sequence (OpenGL
// surface, documents, recording); the actions are connected once at its
// end, so no command runs before the window can serve it. Closing the window
// (E&xit, the frame's close button, SIGTERM or SIGINT) stops the engine,
// writes the window state and closes the files newest first after their
// save questions; the first refusal keeps the window open.
//
// Widgets made after construction are held through guarded pointers and
// tested before each use; their Qt parents own them. Questions go through
// the prompter and the file progress window through the dialog runner, so
// tests answer in place of a person. GUI thread only.
#include "ApplicationWindow.h"
#include "MainWindow/SlidersSpinBox.h"
#include "UndoRedoMenu.h"
#include "host/MdiChildWidget.h"
#include "widgets/FontStyleComboBox.h"
#include "widgets/LevelMeterSlider.h"
#include "widgets/OutputVolumeSlider.h"
#include "widgets/SVSlider.h"
#include "MainWindowHooks.h"
#include "menus/MainWindowBase.h"
#include "widgets/IconStrip.h"

#include "engine/DeviceChangeListener.h"
#include "engine/FileMarkerListener.h"
#include "engine/FileSessionManager.h"
#include "engine/RecordingStatusListener.h"
#include "platform/DeviceAccessChecker.h"
#include "platform/SystemMonitor.h"
#include "platform/VolumeControlListener.h"
#include "settings/OptionsChangeListener.h"
#include "settings/OutputZoomListener.h"
#include "settings/StatusbarHost.h"
#include "download/SoundfontCheck.h"
#include "support/SupportEndpoint.h"
#include "update/UpdateOffer.h"

#include <QBasicTimer>
#include <QKeySequence>
#include <QLabel>
#include <QSignalMapper>
#include <QStatusBar>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVector>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct AbandonedRecording;
class BoundingRectWidget;
class FileProgressDialog;
class FileSession;
class FontStyleComboBox;
class LevelMeterSlider;
class MdiChildWidget;
class MdiPaneManager;
class MultiOpenGLMdiParentWindow;
class NumericEditButton;
class NumericEditSpinBox;
class OptionsSheetServices;
class OutputVolumeSlider;
class ProcessStarter;
class ProfileDialogServices;
class QDialog;
class QDockWidget;
class QLabel;
class QSignalMapper;
class QStatusBar;
class QSystemTrayIcon;
class SettingsSchema;
class QToolBar;
class SlidersSpinBox;
class SVSlider;
class UndoRedoMenu;
class UserPrompter;
class VuvidizeZidavEzez;
class WaveViewLoadListener;

// Turns the Zoom In and Zoom Out key presses into zooms of the view or scale
// under the mouse; choosing the menu entries still runs the ordinary
// commands. Installed on the two actions by the window.
class ZoomActionProxy : public QObject
{
    Q_OBJECT

public:
    explicit ZoomActionProxy(class MainWindow* window);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class MainWindow* window;
};

// The icon edge, in pixels, of every toolbar of the program: 17 scaled by
// the vertical screen factor, times 0.5, 0.75, 1, 1.5 or 2 for the option
// toolbarIconSize 0 to 4 (1 for any other value), rounded half away from 0.
int toolbarIconSize();
// The same for a given base edge and option value.
int toolbarIconSizeFor(int baseEdge, int option);

class MainWindow : public MainWindowBase,
                   public ApplicationWindow,
                   public MainWindowHooks,
                   public FileSessionManager::MainAppWindow,
                   public VolumeControlListener,
                   public Options::OptionsChangeListener,
                   public RecordingStatusListener,
                   public DeviceChangeListener,
                   public Options::OutputZoomListener,
                   public StatusbarHost,
                   public SystemMonitor::Client,
                   public DeviceAccessChecker::Listener,
                   public FileMarkerListener
{
    Q_OBJECT

public:
    // Private event types: run the post-start-up sequence; connect the
    // actions (once).
    static constexpr int postStartupEventType = 0xfffe;
    static constexpr int connectActionsEventType = 0xffff;
    // What runStartupActions writes as "Settings/BuildNumber".
    static constexpr int buildNumber = 5435;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Second-phase set-up; once, before the first show.
    void initWindow();

    // --- MainWindowBase handlers ---
#define SONVELA_WINDOW_HANDLER(id, name) void On##name() override;
#define SONVELA_WINDOW_UPDATE(id, name) void OnUpdate##name(QAction* action) override;
#define SONVELA_VIEW_CALLED(id, name)
#define SONVELA_VIEW_COMMAND(id, name)
#define SONVELA_VIEW_UPDATE(id, name)
    SONVELA_FOR_EACH_ROUTE()
#include "commands/CommandRouteMacrosEnd.h"

    // --- MainWindowBase framework ---
    QAction* actionForCommand(int id) const override { return MainWindowBase::actionForCommand(id); }
    QMenu* popupMenu(int number) const override { return MainWindowBase::popupMenu(number); }
    void createActions() override;
    void retranslateActions() override;
    void createMenuBar() override;
    // Gives the keyboard back to the window once a menu of the bar closed.
    void leaveMenuBarKeyboardMode();
    void popupMenusCreated() override;
    void createToolBars() override;
    void connectActions() override;
    void updateActions() override;
    void onMenuAboutToShow() override;
    void createRecentFileActions() override;
    void addRecentFileActions() override;
    void createWindowListActions() override;
    void addWindowListActions() override;
    VGViewBase* activeView() const override;
    void addContextMenuHeader(QMenu* menu, QPointer<QLabel>& header) override;

    // --- ApplicationWindow ---
    QWidget* windowWidget() override { return this; }
    void updateViewLayout() override;
    void createNewFile() override;
    void applyHotkeys() override;
    void setContinuousRepaint(bool on) override;
    QMenu* popupMenu(int menuNumber) override { return MainWindowBase::popupMenu(menuNumber); }
    QAction* actionForCommand(int commandId) override { return MainWindowBase::actionForCommand(commandId); }
    int openFile(const QString& path) override { return openFilePath(path) ? 1 : 0; }
    void openFileDialog(const QString& startFolder) override { OnFileOpen(startFolder); }

    // --- MainWindowHooks ---
    void refreshAfterViewChange() override;
    void updateTitleAndActions() override;
    void addRecentFile(const QString& path) override;
    // An analysis window asks to be closed (a read-only file before a
    // take): its save question, then window and file close at once; the
    // caller must not touch the window once this answered true.
    bool closeView(MainView* view) override;

    // --- FileSessionManager::MainAppWindow ---
    void inputVolumeChanged() override { emitVolumeHasChanged(); }
    void outputVolumeChanged() override { emitVolumeHasChanged(); }
    void startLevelMeterTimer() override { startUpdateTimer(); }
    void stopLevelMeterTimer() override { stopUpdateTimer(); }
    QWidget* getWidget() override { return this; }
    void setSelectionEmpty(bool empty) override { onRecordingStateChanged(empty); }
    void ltasFinished() override { notifyLtasThreadFinished(); }
    QWindow* getGLParentWindow() override;
    bool openFile(const std::string& pathUtf8) override { return openFilePath(QString::fromStdString(pathUtf8)); }
    WaveViewLoadListener* createEditProgress(const QString& caption) override;

    // --- listener roles ---
    void optionsChanged() override { onOptionsChanged(); }
    void recordingStatusChanged(bool) override { onRecordingStatusChanged(); }
    void devicesChanged(bool changed, int) override { onDeviceChanged(changed); }
    void outputZoomChanged() override { onOutputZoomChanged(); }
    void frequencyScaleChanged() override { onFrequencyScaleRangeChanged(); }
    void intensityScaleChanged() override {}
    void updateStatusbar(StatusbarSource& source) override { showStatus(source); }
    void clearStatus(bool all) override;
    void devicesChanged() override { onSystemDeviceChange(); }
    void accessResult(bool granted) override { onDeviceAccessChecked(granted); }
    void fileMarkersChanged(const FileMarkerData*) override { onMarkersChanged(); }
    void singleMarkerChanged(const FileMarker*) override {}
    void singleMarkerSelected(const FileMarker*) override { onMarkersChanged(); }

    // --- files (opening, creating, closing) ---
    // Opens a file by path; false for a missing file (silently), a cancelled
    // save question of the replaced document or a failed load.
    // A "*.svpr" file is an exported profile: it is imported into the
    // profile list and applied (openProfileFile).
    bool openFilePath(const QString& path);
    bool openProfileFile(const QString& path);
    // Tells the user that a document named on the command line is missing
    // or is no file (the start goes on without it).
    void warnCommandLineFileMissing(const QString& path);
    // What stands in the way of opening path (a folder, FIFO, device,
    // socket, an empty or unreadable file) as the box says it; empty when
    // nothing does.
    static QString openObstacleText(const QString& path);
    // The one box of a file that does not open: its shortened path and the
    // reason.
    void warnOpenFailure(const QString& path, const QString& reason);
    // The view of a new document, or null when the save question of the
    // document it replaces was cancelled.
    VuvidizeZidavEzez* newFile(bool recording, const QString& name, FileSession* source);
    void OnFileOpen(const QString& startFolder);
    bool closeView(VuvidizeZidavEzez* view);
    void closeActiveFile();
    void saveActiveFile();
    void saveActiveFileAs();
    // The active file session's analysis window, or null.
    VuvidizeZidavEzez* activeAnalysisWindow() const;

    // --- window state, title and lists ---
    void restoreWindowState();
    // Empties the status fields once another session or file is active.
    void forgetStaleStatus();
    // The View menu's "Spectrum" entry (shows or hides the short-term view).
    void addSpectrumToViewMenu();
    void updateViewSpectrumAction();
    // The size and place of a first start: three quarters of the screen at
    // its top-left, maximised unless told otherwise. Used when nothing
    // stored may be read.
    void applyFirstStartGeometry(bool maximized = true);
    void updateRecentFileActions();
    void updateWindowListActions();
    QString makeNewRecordingName();
    void updateChannelDisplay();
    void saveWindowState();
    QStringList sessionFileList() const;

    // --- start-up ---
    void postStartup();
    void runStartupActions();
    void reopenSessionFiles();
    // Opens the unsaved changes a program left behind when it ended (the
    // edited document, unsaved); false with the reason for the user.
    bool reopenUnsavedEdit(const AbandonedRecording& left, QString* why);
    // The piano soundfont check of the start-up: silent while a soundfont is
    // in place, else a note or the build's verified download.
    void checkSoundfont();

    // --- view, marker and help commands ---
    // Shows or leaves full screen as the window layout's fullScreen says.
    void applyFullScreen();
    // Shows the marker type of `bit` when hidden and hides it when shown.
    void toggleMarkerType(std::uint64_t bit);
    // The support web page the help menu opens (the build's; only https)
    // and the update source "Check for Updates" asks (the build's); each
    // command is shown only while its address is usable.
    void setSupportWebPage(const QUrl& page);
    void setUpdateSource(const UpdateSource& source);

    // --- updates ---
    // Closes every file after its save question, downloads the offered
    // installer with its signed size and digest and hands it to the root
    // helper; the window closes only when the helper reports success.
    void downloadAndInstallUpdate(const UpdateOffer& offer);
    bool isInstallingUpdate() const;
    // The start-up's check (with a configured source and the option
    // autoCheckUpdates): quiet unless a newer release is on offer, which the
    // user is then asked to install.
    void startAutomaticUpdateCheck();
    bool isCheckingForUpdates() const { return !automaticUpdateCheck.isNull(); }
    // Every file closed, newest first, each after its save question; false
    // at the first refusal (the older ones stay open).
    bool closeAllFilesForUpdate();

    // --- status bar and sliders ---
    void createStatusBar();
    void showStatus(StatusbarSource& source);

    // --- toolbars ---
    bool addActionById(QWidget* widget, int id);

    // --- engine services ---
    void startUpdateTimer();
    void stopUpdateTimer();
    void onRecordingStateChanged(bool noFileOrEmptySelection);
    void notifyLtasThreadFinished() { emit ltasThreadHasFinished(); }
    void emitVolumeHasChanged() { emit volumeHasChanged(); }
    void onOptionsChanged();
    void onRecordingStatusChanged() { updateActions(); }
    void onDeviceChanged(bool changed);
    void onSystemDeviceChange();
    void onDeviceAccessChecked(bool granted);
    void onMarkersChanged();
    void onDeviceChangeTimer();

    // --- the control and settings reactions of the toolbar (filled by the
    // settings, profile and toolbar-control handlers) ---
    void endProfileAppliedNotice();
    void showProfileAppliedNotice();
    // Applies a profile; false (reported to the user and the log) when it fails.
    bool applyProfileReported(const SettingsSchema& profile);
    void fillProfileCombo();
    void updateNumSlidersControls();
    void updateNoteRangeCombos();
    void updateScaleRangeControls();
    void updateDisplayRangeSliders();
    void onMixerControlsChanged();
    void onInputLevelSliderChanged(int value);
    void changeInputLevel(int step);
    void changeMasterVolume(int step);
    void onOutputZoomChanged();
    void onFrequencyScaleRangeChanged();
    void undoOnce();
    void redoOnce();
    void onMasterVolumeSliderChanged();
    // The Preferences on a start page (0: the page shown last), run through
    // the dialog runner; the sheet deletes itself when closed.
    void showOptions(int page);

    // --- seams for tests ---
    void setPrompter(UserPrompter* prompter) { customPrompter = prompter; }
    UserPrompter& prompter() const;
    // Runs a modal dialog of the window (the file progress window, the
    // welcome dialog); the standard runner exec()s it.
    using DialogRunner = std::function<int(QDialog& dialog)>;
    void setDialogRunner(DialogRunner runner) { dialogRunner = std::move(runner); }
    int runDialog(QDialog& dialog);
    // What the profile and options commands use of the application (null:
    // the running application's own). Not owned.
    void setProfileServices(ProfileDialogServices* services) { customProfileServices = services; }
    void setOptionsServices(OptionsSheetServices* services) { customOptionsServices = services; }
    // The starter of the update helper's child process and where the helper
    // is looked for (the real ones by default). Not owned.
    void setProcessStarter(ProcessStarter* starter) { customProcessStarter = starter; }
    void setUpdateHelperPath(const QString& path) { updateHelperPath = path; }
    // Where the start-up soundfont check looks and what it may fetch (the
    // data folder's copy, Debian's soundfonts and the build's source).
    void setSoundfontPlaces(const SoundfontPlaces& places) { customSoundfontPlaces = places; }
    // The longest makeNewRecordingName waits for another instance's lock.
    void setRecordingNameLockTimeout(int milliseconds) { recordingNameLockMs = milliseconds; }

    // --- what tests and neighbours read ---
    MdiChildWidget* centralPaneWidget() const { return centralPane.data(); }
    MultiOpenGLMdiParentWindow* glParentWindow() const;
    const QList<QToolBar*>& toolBars() const { return builtToolBars; }
    QAction* recentFileAction(int index) const { return recentFileActs[index]; }
    QAction* windowListAction(int index) const { return windowListActs.value(index); }
    QStatusBar* statusBarWidget() const { return statusBarPtr.data(); }
    QLabel* statusValueLabel(int field) const { return valueLabels[field].data(); }
    QLabel* statusCaptionLabel(int field) const { return captionLabels[field].data(); }
    LevelMeterSlider* inputLevelSlider() const { return inputSlider.data(); }
    OutputVolumeSlider* masterVolumeSlider() const { return masterSlider.data(); }
    SVSlider* brightnessSlider() const { return brightness.data(); }
    SVSlider* contrastSlider() const { return contrast.data(); }
    SlidersSpinBox* numSlidersSpinBox() const { return numSlidersSpin.data(); }
    FontStyleComboBox* profileComboBox() const { return profileCombo.data(); }
    QAction* undoToolAction() const { return undoTool.data(); }
    QAction* redoToolAction() const { return redoTool.data(); }
    UndoRedoMenu* undoStepMenu() const { return undoMenu.data(); }
    UndoRedoMenu* redoStepMenu() const { return redoMenu.data(); }
    const std::vector<QPointer<QWidget>>& toolbarSpacers() const { return spacers; }
    QObject* scaleController() const { return scaleControllerPtr.data(); }
    QWidget* scaleMinContainer() const { return scaleMinBox.data(); }
    QWidget* scaleMaxContainer() const { return scaleMaxBox.data(); }
    const QKeySequence& swallowedKeySequence() const { return swallowedKey; }
    QSignalMapper* profileHotkeyMapper() const { return profileMapper.data(); }
    bool hasRunPostStartup() const { return postStartupDone; }
    bool actionsConnected() const { return actionsConnectedFlag; }
    bool updateStateCache() const { return stateCache; }
    bool isEngineTimerActive() const { return engineTimer.isActive(); }
    bool isDeviceChangeTimerActive() const { return deviceChangeTimer.isActive(); }
    int lastContextMenu() const { return lastContextMenuNumber; }
    BoundingRectWidget* overlay() const { return overlayWidget; }
    FontStyleComboBox* noteMinComboBox() const { return noteMinCombo.data(); }
    FontStyleComboBox* noteMaxComboBox() const { return noteMaxCombo.data(); }
    bool isProfileNoticeShown() const { return noticeShown; }
    QTimer& profileNoticeTimer() { return noticeTimer; }
    QSystemTrayIcon* profileNoticeTrayIcon() const { return trayIcon; }
    QWidget* setSelectionWindow() const { return setSelectionDialog.data(); }

signals:
    void mainWindowHasMoved();
    void ltasThreadHasFinished();
    void volumeHasChanged();

public slots:
    void commitChangeNumSliders(double value);
    void onSliderChangeDynRangeTop(int value);
    void onSliderChangeOutputZoom(int value);
    void updateSliderLabels();
    void resetFocus();
    void onChangeChannelDisplay();
    void OnSelectProfile();
    void OnToolsSelectprofileCmd(int row);
    void DoUndo(int steps);
    void DoRedo(int steps);
    void commitScaleChange();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void enterEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void openRecentFile();
    void activateListedSession();
    void onScreenChanged();
    void tearDownToolBars();
    void buildToolBarRow(QToolBar* toolBar, const std::vector<class ToolbarElement>& row, int iconEdge,
                         int controlWidth, const IconStrip& calibration, const IconStrip& sliders,
                         const IconStrip& microphone);
    QWidget* sliderContainer(QToolBar* toolBar, int controlWidth, QLabel*& label);
    void addUndoRedoTool(QToolBar* toolBar, bool redo);
    // Closes the sessions newest first, each after its save question; false
    // at the first refusal (the older ones stay open).
    bool closeSessionsNewestFirst(bool includeActive);
    // What the update pass caches: no file, or the active file's selection
    // is empty.
    bool selectionEmptyOrNoFile() const;
    // The toolbar's undo and redo buttons from the view's steps.
    void updateUndoRedoTools(VuvidizeZidavEzez* window);
    // "Save Profile..." (and the profile manager when its dialog asks).
    void onSaveProfiles();
    QString statusCaption(int field) const { return captionTexts.value(field); }
    void changeVisibility(std::initializer_list<int> setBits, std::initializer_list<int> clearBits, int updateLevel);
    void followOptionChange(bool changed, int updateLevel);
    void markerTypesChanged(bool anyShownBefore);
    void setCqMethod(int method);
    bool zoomCurrentView(bool in);

    QAction* recentFileActs[10] = {};
    QVector<QAction*> windowListActs;
    MdiPaneManager* paneManager = nullptr;
    QPointer<QWindow> glWindow;
    QPointer<MdiChildWidget> centralPane;
    QMap<QDockWidget*, QRect> dockGeometry;
    QMap<QDockWidget*, bool> dockFloating;

    // Toolbar controls (rebuilt with the toolbars).
    std::vector<QPointer<QWidget>> spacers;
    QPointer<QWidget> profileSpacer;
    QPointer<FontStyleComboBox> profileCombo;
    std::vector<std::string> profileNames;
    QPointer<QWidget> numSlidersBox;
    QPointer<SlidersSpinBox> numSlidersSpin;
    QPointer<NumericEditButton> numSlidersButton;
    QPointer<LevelMeterSlider> inputSlider;
    QPointer<OutputVolumeSlider> masterSlider;
    QPointer<SVSlider> brightness;
    QPointer<SVSlider> contrast;
    QPointer<FontStyleComboBox> noteMinCombo;
    QPointer<FontStyleComboBox> noteMaxCombo;
    QPointer<QWidget> scaleMinBox;
    QPointer<NumericEditSpinBox> scaleMinSpin;
    QPointer<NumericEditButton> scaleMinButton;
    QPointer<QWidget> scaleMaxBox;
    QPointer<NumericEditSpinBox> scaleMaxSpin;
    QPointer<NumericEditButton> scaleMaxButton;
    QPointer<QObject> scaleControllerPtr;
    QPointer<QAction> undoTool;
    QPointer<QAction> redoTool;
    QPointer<UndoRedoMenu> undoMenu;
    QPointer<UndoRedoMenu> redoMenu;
    QList<QToolBar*> builtToolBars;

    bool mixerUpdateGuard = false;
    std::unique_ptr<SystemMonitor> deviceWatcher;
    QKeySequence swallowedKey;

    // Status bar.
    QPointer<QStatusBar> statusBarPtr;
    QPointer<QLabel> valueLabels[4];
    QPointer<QLabel> captionLabels[4];
    QStringList captionTexts;
    int maximumWidths[4] = {0, 0, 0, 0};
    // The session (its id) and file whose readouts the fields may show.
    QPointer<QAction> viewSpectrumAction;
    int statusShownFor = -1;
    QString statusShownForPath;

    QBasicTimer engineTimer;
    QTimer noticeTimer;
    QTimer focusTimer;
    QTimer deviceChangeTimer;
    QPointer<QSignalMapper> profileMapper;
    std::unique_ptr<ZoomActionProxy> zoomProxy;
    bool stateCache = true;
    bool postStartupDone = false;
    bool actionsConnectedFlag = false;
    bool autoRecordPending = false;
    bool noticeShown = false;
    bool spectrogramIconState = true;
    bool spectrumIconState = true;
    IconStrip mainframeStrip;
    IconStrip vowelChartStrip;
    QSystemTrayIcon* trayIcon = nullptr;
    BoundingRectWidget* overlayWidget = nullptr;
    int lastContextMenuNumber = 0;
    QPointer<QWidget> updateCheckDialog;
    QPointer<QWidget> setSelectionDialog;

    void hideUnconfiguredCommands();
    QUrl supportWebPage = SupportEndpoint::webPage();
    UpdateSource updateSource = UpdateSource::fromBuild();
    // The installation of an accepted update (its services, starter and
    // installer), made on first use.
    std::shared_ptr<struct UpdateFlow> updateFlow;
    ProcessStarter* customProcessStarter = nullptr;
    QString updateHelperPath;
    QPointer<QObject> automaticUpdateCheck;
    std::optional<SoundfontPlaces> customSoundfontPlaces;

    UserPrompter* customPrompter = nullptr;
    ProfileDialogServices* customProfileServices = nullptr;
    OptionsSheetServices* customOptionsServices = nullptr;
    DialogRunner dialogRunner;
    int recordingNameLockMs = 2000;
};
