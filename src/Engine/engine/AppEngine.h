#pragma once
// The single way from the user interface into the model: one process-wide
// object that owns an AppEngineImplementation and forwards to it or to its
// current state.
//
// Every construction makes the new object the process-wide engine
// (AppEngine::instance), destruction clears it; the self-registering
// listener bases depend on that. An engine built with initialise false has
// no implementation until create (hasImplementation tells). Until then every
// operation that returns a value or nothing answers as an engine with no
// state, no file and no device would: commands do nothing, listeners are not
// registered, queries answer false, 0, null or empty (confirmCloseFileSessions
// true, changeInputDevice and getMouseFrame -1). Only the accessors that
// return a reference to an engine member (options, device options, slider
// data, tone-generator options, export options, frequency axis, caches, tone
// selection) need the implementation and are not to be called then. So a
// start that never built the engine (as with "/verify") can still run
// commands and shut down in order. GUI thread only.
#include "audio/AudioFormat.h"
#include "audio/FrameRange.h"
#include "platform/InputMixer.h"

#include <cstdint>
#include <string>
#include <utility>

class LinLogConverter;
class OvertoneSlider;
class AppEngineImplementation;
class AppEngineDevices;
class AppEngineListener;
class AppEngineState;
class CustomUIListenerRegistry;
class DeviceChangeListener;
class DeviceOptionsManager;
class FileMarker;
class FileMarkerData;
class FileMarkerListener;
class FileSession;
class FileSessionManagerBase;
class MdiPaneManager;
class FileSessionOperation;
class FileSessionQueryOperation;
class InputLevelListener;
class MainApp;
class PlayerBase;
class RecorderBase;
class RecordingStatusListener;
class SliderData;
class FileConverterCache;
class PeakFileCache;
class MidiOutDevice;
class PortMixerVolumeControl;
class ToneDispatcher;
class VolumeControlListener;
class WavePlayerAdapter;

class SliderDataCache;

namespace Options
{
class ExportDataOptions;
class ImageExportOptions;
class ToneGeneratorOptions;
class VarnikGraphOptions;
} // namespace Options

class AppEngine
{
public:
    // With initialise: builds and fully initialises the implementation
    // (device rescan, players, Waiting entered).
    explicit AppEngine(bool initialise);
    ~AppEngine();
    AppEngine(const AppEngine&) = delete;
    AppEngine& operator=(const AppEngine&) = delete;

    // The process-wide engine, or null.
    static AppEngine* instance();

    // Builds the implementation of an empty engine; with initialise also
    // both initialisation steps.
    void create(bool initialise);
    bool hasImplementation() const { return implementation != nullptr; }
    AppEngineImplementation* getImplementation() const { return implementation; }

    void setMainApp(MainApp* app);
    MainApp* getMainApp() const;
    // The cache index files become folder + "Cache.xml" and folder +
    // "pfCache.xml" (null or empty: the per-user cache location).
    void setCacheFolder(const char* folder);
    // The per-user data folder (UTF-8); empty until the application sets it.
    void setDataFolder(const char* folderUtf8);
    std::string getDataFolder() const;
    void applyOptions();
    void init();
    void storeRuntimeSettings();
    void stopEngine();
    void resumeEngine();
    // Before the main window asks its files: recording, playback and tones
    // stop, the file player is awaited at most playerWaitMs on the calling
    // (GUI) thread, then its stream is aborted and logged; the sessions'
    // update threads stop. resumeAfterClosingCancelled lets the engine take
    // work again after a refused close; nothing stopped is restarted.
    static constexpr int closingPlayerWaitMs = 2000;
    void stopForClosing(int playerWaitMs = closingPlayerWaitMs);
    void resumeAfterClosingCancelled();
    // Logged shut-down; idempotent.
    void shutdown();

    // States and audio
    void play(bool stop);
    void record();
    void stopAudio(bool resumeMonitoring, bool fade);
    void setState(AppEngineState* state);
    AppEngineState* getCurrentState() const;
    void startRecording();
    void startPlayback(int startNow);
    void stopTonePlayback();
    void playbackEvent(int reason);
    void startLevelMeter();
    void resumeInputMonitoring();
    void onFrameSwapped();
    void selectionFinished();
    void setCursorFromState(int frame, bool notify);
    bool stateAllowsSelection() const;
    bool stateAllowsCursorJump() const;
    void updateViews();
    void gotoStart();
    void gotoEnd();
    bool isBusy() const;

    // Listener registries
    void addAppEngineListener(AppEngineListener* listener);
    void removeAppEngineListener(AppEngineListener* listener);
    void notifyOptionsChanged();
    void addRecordingStatusListener(RecordingStatusListener* listener);
    void removeRecordingStatusListener(RecordingStatusListener* listener);
    // Both do nothing while there is no implementation.
    void addDeviceChangeListener(DeviceChangeListener* listener);
    void removeDeviceChangeListener(DeviceChangeListener* listener);
    void addInputLevelListener(InputLevelListener* listener);
    void removeInputLevelListener(InputLevelListener* listener);
    bool hasInputLevelListeners() const;
    void addFileMarkerListener(FileMarkerListener* listener);
    void removeFileMarkerListener(FileMarkerListener* listener);
    // Tells every FileMarkerListener, in registration order, that the
    // markers of a file changed (added, removed, moved, loaded). The single-
    // marker notice passes one marker to singleMarkerChanged. A notice asked
    // for while one is running is dropped, so that a listener that edits
    // markers cannot recurse. GUI thread.
    void notifyFileMarkersChanged(const FileMarkerData* markers);
    void notifySingleMarkerChange(const FileMarker* marker);
    CustomUIListenerRegistry* getCustomUIListeners() const;

    // Sessions
    FileSession* createFileSession(bool activate, FileSession* source);
    void closeFileSession(FileSession* session);
    void activateFileSession(FileSession* session);
    bool activateFileSessionById(int id);
    bool activateFileSessionByLoadSerial(int64_t key);
    FileSession* getActiveFileSession() const;
    bool hasActiveFileSession() const;
    int getFileSessionCount() const;
    FileSessionManagerBase* getFileSessionManager() const;
    MdiPaneManager* getMdiPaneManager() const;
    // Copy, cut and paste between files (AppEngineClipboard.cpp).
    void copy();
    void cut();
    void paste();
    bool canPaste();
    FileSession* prepareRecordingSession();
    bool confirmCloseFileSessions(bool includeActive);
    bool queryFileSessions(FileSessionQueryOperation* query);
    void applyToFileSessions(FileSessionOperation* operation);
    bool isActiveSessionEmptyDocument() const;

    // Updates
    void requestUpdate(int level);
    void holdUpdates(bool hold);
    // Engine-wide changes (levels: 1 views, 2 options and views, 3 options
    // and layout, 4 colours, fonts or scale).
    void commitScaleChange();
    // Copies the axis (but its pixel size) into the engine's frequency axis.
    void setFrequencyRange(const LinLogConverter& axis);
    const LinLogConverter& getFrequencyAxis() const;
    void setLoopPlayback(bool loopSelection, bool loopEntireFile);
    // A file's frequency filters changed: a running playback of that file
    // plays through the new ones.
    void frequencyFiltersChanged(FileSession* session);
    void selectNoteNaming(bool first);
    void reinitializeAnalyzers();
    void onFileChanged() {}
    void invalidateActiveView();
    void commitSliderChange();

    // Cursor and selection of the active view.
    void setCursorFrame(int frame, bool notify, bool restartAtCursor);
    // force: the file start or end; else the current state decides.
    void gotoStart(bool force);
    void gotoEnd(bool force);
    // Called by the states and by gotoStart/gotoEnd with force.
    void goToFileStart(bool restartAtCursor);
    void goToFileEnd(bool force);
    void selectTimeRange(const FrameRange& range, int scrollMode, int offset, bool notify);
    void selectAll();
    void selectVisibleRange();
    void selectSliderRange(const OvertoneSlider& slider);
    void selectNone(bool notify);
    void selectTimeRangeSeconds(const std::pair<double, double>& seconds);
    void setCursorSeconds(bool notify, double seconds);

    // Scrolling and zooming of the active view.
    void scrollRight();
    void scrollLeft();
    void pageRight();
    void pageLeft();
    // step in tenths of the visible width (9.5 a page, 1.0 a scroll step).
    void scrollByTenths(double step);
    void animateTimeRange(int startFrame, int width, int cursorFrame, bool clearSelection);
    void scrollTimeByWheel(int delta);
    void zoomTimeByWheel(int delta, int pixel, bool timeRuler, double seconds);
    void zoomTimeAround(int frame, double factor);
    void zoomIn(int frame);
    void zoomOut(int frame);
    void zoomToFullFile();
    void zoomToSelection();
    void scrollToCursor(int mode);

    // Pointer
    void setMouseFrame(int frame);
    int getMouseFrame() const;
    void setMouseFrequency(float frequency);
    float getMouseFrequency() const;
    void clearHoverCursor();


    // MIDI, tone outputs and devices (AppEngineMidi.cpp; the work is done by
    // AppEngineDevices).
    void openMidi(bool reset);
    void reopenMidi() { openMidi(false); }
    void resetMidi();
    int changeInputDevice(int index);
    void toggleRecording();
    void applyInputSettings(DeviceOptionsManager& record);
    AudioFormat getInputFormat(bool forRecording) const;
    void onDeviceListChanged();
    void setMasterVolume(float volume);
    // The tones selected for playing changed (sliders or rulers): every
    // engine listener but the sender hears toneGeneratorChanged(restart).
    void playSelectedFrequencies(AppEngineListener* sender, bool fromSliders, bool restart, bool toRulers);
    void replaySelectedFrequencies();
    void stopPlayingSelectedFrequencies(bool notify);
    void deselectAllTones();
    // The mixer backend comes from `opener` (empty: the platform's).
    void openInputVolumeControl(VolumeControlListener* listener, InputMixer::Opener opener = {});
    PortMixerVolumeControl* getInputVolumeControl() const;
    MidiOutDevice* getMidiOutDevice() const;
    WavePlayerAdapter* getSineWavePlayer() const;
    ToneDispatcher& getToneSelection() const;

    // Accessors
    Options::VarnikGraphOptions& getOptions() const;
    DeviceOptionsManager& getDeviceOptions() const;
    SliderData& getSliderData() const;
    // The active session's slider data, else the engine's default.
    SliderData& getCurrentSliderData() const;
    // The tone-generator set the dialog edits and Generate renders, and the
    // global set ("DefaultToneGeneratorOptions") the presets fall back to.
    Options::ToneGeneratorOptions& getToneGeneratorOptions() const;
    Options::ToneGeneratorOptions& getDefaultToneGeneratorOptions() const;
    // The tone generator's mode (0 idle); stored only, since no live
    // generator player runs.
    void setToneGeneratorMode(int mode);
    int getToneGeneratorMode() const;
    Options::ImageExportOptions& getImageExportOptions() const;
    Options::ExportDataOptions& getDataExportOptions() const;
    SliderDataCache& getSliderDataCache() const;
    // The engine's frequency axis, writable: the settings files and profiles
    // read into it (commitScaleChange hands it to the views).
    LinLogConverter& getFrequencyAxisSettings() const;
    PlayerBase* getFilePlayer() const;
    RecorderBase* getRecorder() const;
    // The conversion cache (file opening and saving) and the peak cache.
    FileConverterCache& getConverterCache() const;
    PeakFileCache& getPeakFileCache() const;
    // A scope guard without effect; sessions keep its address.
    struct EngineLock
    {
    };
    EngineLock& getEngineLock() { return engineLock; }

private:
    // The implementation's device part, or null while there is none.
    AppEngineDevices* devices() const;

    AppEngineImplementation* implementation = nullptr;
    EngineLock engineLock;
};
