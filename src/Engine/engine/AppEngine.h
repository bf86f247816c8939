#pragma once
// The single way from the user interface into the model: one process-wide
// object that owns an AppEngineImplementation and forwards to it or to its
// current state.
//
// Every construction makes the new object the process-wide engine
// (AppEngine::instance), destruction clears it; the self-registering
// listener bases depend on that. An engine built with initialise false has
// no implementation until create; accessors that need one are then not to be
// called (hasImplementation tells). GUI thread only.
#include "audio/AudioFormat.h"

#include <cstdint>

class AppEngineImplementation;
class AppEngineListener;
class AppEngineState;
class CustomUIListenerRegistry;
class DeviceChangeListener;
class DeviceOptionsManager;
class FileMarkerListener;
class FileSession;
class FileSessionManagerBase;
class FileSessionOperation;
class FileSessionQueryOperation;
class InputLevelListener;
class MainApp;
class PlayerBase;
class RecorderBase;
class RecordingStatusListener;
class SliderData;
class MidiOutDevice;
class PortMixerVolumeControl;
class ToneDispatcher;
class VolumeControlListener;
class WavePlayerAdapter;
class FileConverterCache;
class PeakFileCache;

namespace Options
{
class VarnikGraphOptions;
}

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
    void applyOptions();
    void init();
    void storeRuntimeSettings();
    void stopEngine();
    void resumeEngine();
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
    FileSession* prepareRecordingSession();
    bool confirmCloseFileSessions(bool includeActive);
    bool queryFileSessions(FileSessionQueryOperation* query);
    void applyToFileSessions(FileSessionOperation* operation);
    bool isActiveSessionEmptyDocument() const;

    // Updates
    void requestUpdate(int level);
    void holdUpdates(bool hold);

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
    void replaySelectedFrequencies();
    void stopPlayingSelectedFrequencies(bool notify);
    void deselectAllTones();
    void openInputVolumeControl(VolumeControlListener* listener);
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
    AppEngineImplementation* implementation = nullptr;
    EngineLock engineLock;
};
