#pragma once
// Everything of the engine that is not a window: the global options record,
// the device options, the file player and the input recorder with their
// mutexes, the three engine states and the guarded change between them, the
// busy counter, the listener registries, the input level meter and the
// registry of open file sessions (by recency, by creation, by id).
//
// Owned by AppEngine; GUI thread, except where a member says otherwise (the
// play clock is read on the audio input thread; the file player renders on
// the audio output thread under filePlaybackMutex). Failures of devices are
// logged and leave the engine waiting.
#include "analysis/LinLogConverter.h"
#include "audio/AudioFormat.h"
#include "audio/FileConverterCache.h"
#include "audio/PeakFileCache.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/InputLevelMeter.h"
#include "engine/AppEngineDevices.h"
#include "engine/AppEngineListener.h"
#include "engine/CustomUIListenerRegistry.h"
#include "devices/DeviceChangeListener.h"
#include "engine/FileSessionManagerBase.h"
#include "foundation/ListenerRegistry.h"
#include "engine/MdiPaneManager.h"
#include "engine/RecordingStatusListener.h"
#include "engine/Timer.h"
#include "engine/ToneDispatcher.h"
#include "generator/ToneGeneratorOptions.h"
#include "settings/ExportDataOptions.h"
#include "settings/ImageExportOptions.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/SliderData.h"
#include "sliders/SliderDataCache.h"

#include <QMutex>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AppEngine;
class AppEngineState;
class FileMarkerListener;
class FileSession;
class FileSessionOperation;
class FileSessionQueryOperation;
class InputLevelListener;
class MainApp;
class PeakData;
class PlayerBase;
class RecorderBase;
class WaveViewLoadListener;

namespace AppEngineStates
{
class PlaybackFile;
class Recording;
class Waiting;
} // namespace AppEngineStates

class AppEngineImplementation final : public FileSessionManagerBase
{
public:
    enum StateIndex
    {
        WaitingState = 0,
        RecordingState = 1,
        PlaybackFileState = 2
    };

    // A monotonic clock that the audio input thread may read while the GUI
    // thread restarts it: the origin is one atomic value.
    class PlayClock
    {
    public:
        void restart() { origin.store(now(), std::memory_order_release); }
        bool isValid() const { return origin.load(std::memory_order_acquire) != 0; }
        int64_t nsecsElapsed() const
        {
            const int64_t start = origin.load(std::memory_order_acquire);
            return start == 0 ? 0 : now() - start;
        }
        static int64_t now()
        {
            return std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        }

    private:
        std::atomic<int64_t> origin{0};
    };

    explicit AppEngineImplementation(AppEngine* facade);
    ~AppEngineImplementation();
    AppEngineImplementation(const AppEngineImplementation&) = delete;
    AppEngineImplementation& operator=(const AppEngineImplementation&) = delete;

    // The MIDI transposition for a concert pitch: whole semitones toward
    // zero and the remaining pitch bend in cents (same sign).
    struct Transposition
    {
        double cents = 0.0;
        int semitones = 0;
        double bendCents = 0.0;
    };
    static Transposition transpositionFor(double concertPitch, double standardPitch);

    // --- lifecycle ---
    // First initialisation step: log level, caches, players when the audio
    // interface changed, analyzers of every session.
    void applyOptions();
    // Second step: device listeners told, input formats probed, Waiting entered.
    void init();
    // Rescans devices and installs the file-model creator, then both steps.
    void initializeFully();
    // Stops recording, playback and tones, waits at most playerWaitMs for
    // the file player (then its stream is aborted and logged) and stops the
    // sessions' update threads; a second call does nothing until resumed.
    void stopEngine(int playerWaitMs = 5000);
    void resumeEngine();
    void shutdown(bool log);
    // Replaces the file player and the input recorder (owned from now on);
    // null keeps the one in place. Used by initialisation and by headless
    // drivers that bring their own devices.
    void installAudioDevices(PlayerBase* player, RecorderBase* recorder);
    // Builds player and recorder for the device options' audio interface.
    void rebuildAudioDevices();
    void rescanDevices();

    // --- states ---
    void setState(int index);
    AppEngineState* getCurrentState() const { return currentState; }
    AppEngineState* getState(int index) const { return states[static_cast<std::size_t>(index)].get(); }
    AppEngineStates::Waiting* getWaitingState() const;
    AppEngineStates::Recording* getRecordingState() const { return recordingState; }
    AppEngineStates::PlaybackFile* getPlaybackState() const { return playbackState; }
    // AppEngine::setState: the Recording object starts recording, the
    // PlaybackFile object playback; anything else is ignored.
    void setStateObject(AppEngineState* state);
    void stopAudio(bool resumeMonitoring, bool fade);
    // Logs and tells the user why Record did nothing: the chosen input is
    // missing (or there is none), or with openFailed it did not open.
    void reportRecordingInputProblem(bool openFailed);
    // Enters recording only when an input delivers: a missing chosen input
    // or one that does not open makes the device lists anew first (a sound
    // server started late, a device plugged in again), and when that does
    // not help the user is told and nothing is recorded.
    void startRecording();
    void startPlayback(int startNow);
    void onFrameSwapped();
    void playbackEvent(int reason);
    int busyCount() const { return busyCounter; }
    bool isBusy() const { return busyCounter > 0; }

    // Waits while the file player plays, at most timeoutMs; false (and an
    // error line) when it still plays then, and its stream is aborted.
    bool waitForFilePlayer(int timeoutMs);

    // --- sessions (FileSessionManagerBase) ---
    bool activateById(int id) override;
    int getCount() const override { return static_cast<int>(recency.size()); }
    FileSession* findById(int id) const override;
    FileSession* getAtCreationIndex(int index) const override { return creationOrder[static_cast<std::size_t>(index)]; }
    bool hasActiveSession() const override { return !recency.empty() && activeSession; }
    FileSession* getActiveSession() const override { return activeSession; }

    FileSession* createFileSession(bool activate, FileSession* source);
    void activateFileSession(FileSession* session, bool notify);
    bool activateFileSessionByLoadSerial(int64_t key);
    void closeFileSession(FileSession* session);
    bool confirmCloseFileSessions(bool includeActive);
    // The session a recording goes into (activated); may create a document.
    // Null when none can take it: the new document was not made because
    // the user cancelled the save question of the one it would replace.
    FileSession* prepareRecordingSession();
    // The candidate of prepareRecordingSession without activating it, or null.
    FileSession* findRecordingCandidate();
    bool isActiveSessionEmptyDocument() const;
    void applyToFileSessions(FileSessionOperation& operation);
    bool queryFileSessions(FileSessionQueryOperation& query);
    // Least recently activated first.
    const std::vector<FileSession*>& sessionsByRecency() const { return recency; }
    // The copy source when still open, else null (and forgotten).
    FileSession* getCopySource();
    void setCopySource(FileSession* session) { copySource = session; }

    // --- update requests (held while busy) ---
    void requestUpdate(int level);
    void holdUpdates(bool hold);
    int pendingUpdateLevel() const { return pendingUpdate; }
    // Carries out the pending level (nothing without an active session).
    void commitPendingUpdate();
    // The engine-wide re-application of levels 2..4 (view update only with
    // withViewUpdate).
    void reapplyOptions(bool withViewUpdate);
    bool updatesAreHeld() const { return updatesHeld; }

    // The engine's frequency axis (what CommitScaleChange hands the views)
    // and the pointer under the mouse.
    LinLogConverter frequencyAxis = defaultFrequencyAxis();
    static LinLogConverter defaultFrequencyAxis();
    int mouseFrame = -1;
    float mouseFrequency = 0.0f;

    // --- members ---
    AppEngine* facade;
    MainApp* mainApp = nullptr;
    bool monitoringWanted = false;
    bool engineStopped = false;
    bool shutDown = false;

    Options::VarnikGraphOptions options{true};
    SliderData defaultSliderData;
    // The global tone-generator set ("DefaultToneGeneratorOptions") must be
    // constructed first so that it becomes the global instance; the second is
    // the one the dialog edits and Generate renders.
    Options::ToneGeneratorOptions defaultToneGeneratorOptions{true};
    Options::ToneGeneratorOptions toneGeneratorOptions{false};
    int toneGeneratorMode = 0;
    Options::ImageExportOptions imageExportOptions;
    Options::ExportDataOptions dataExportOptions;
    SliderDataCache sliderDataCache;
    // The per-user data folder (UTF-8, with a trailing separator) as the
    // application set it; empty until then.
    std::string dataFolder;
    AudioFormat inputFormat;
    // The input format the device options select (rate, bit depth, channels).
    AudioFormat currentInputFormat();
    DeviceOptionsManager deviceOptions{false};

    bool pendingRescan = false;
    int audioInterfaceInUse = 4;
    QMutex toneOutputMutex;
    QMutex secondToneOutputMutex;
    QMutex filePlaybackMutex;
    std::unique_ptr<PlayerBase> filePlayer;
    std::unique_ptr<RecorderBase> inputRecorder;

    Timer timer;
    PlayClock playClock;
    PlayClock stopClock;

    // The engine's tone selection: the active file's tone groups.
    ToneDispatcher toneDispatcher;
    // MIDI, tone outputs and device changes; built after the dispatcher and
    // gone before it (AppEngineDevices.cpp).
    AppEngineDevices engineDevices{this};
    // The conversion and peak caches with their index files in the cache
    // folder (AppEngineCaches.cpp).
    // Which session the host window shows where; its registry is this
    // engine, for the whole run.
    MdiPaneManager paneManager{this};
    FileConverterCache converterCache{&options, defaultCacheIndexPath("Cache.xml")};
    PeakFileCache peakFileCache{&options, defaultCacheIndexPath("pfCache.xml")};
    std::string cacheFolder = withCacheFolders(defaultCacheFolder());
    static std::string defaultCacheFolder();
    static std::string defaultCacheIndexPath(const char* name);
    // Index files go to folder + "Cache.xml" and + "pfCache.xml"; empty: the
    // per-user cache location.
    void setCacheFolder(const std::string& folder);
    // The conversion cache's limit from the options and the folder of the
    // derived files of both caches.
    void applyCacheOptions();
    // Points the derived files of both caches at their folder for the cache
    // folder `base`; answers base.
    std::string withCacheFolders(const std::string& base);
    // The waveform overview of an opened file from the peak cache, or
    // computed (and cached); false only when the listener cancelled.
    bool loadWaveformOverview(const std::string& path, PeakData& overview, WaveViewLoadListener* listener);

    CustomUIListenerRegistry customUIListeners;
    AppEngineListener::Registry appEngineListeners;
    RecordingStatusListener::Registry recordingStatusListeners;
    DeviceChangeListener::Registry deviceChangeListeners;
    ListenerRegistry<InputLevelListener> inputLevelListeners;
    ListenerRegistry<FileMarkerListener> fileMarkerListeners;

    InputLevelMeter levelMeter;
    // GUI thread: tells every input level listener the meter's pair (taken
    // once). Only for a meter the GUI thread feeds (recording, playback).
    void notifyInputLevel();
    // Audio input thread (the meter while waiting): stores the meter's pair
    // for the GUI thread; no listener is called and nothing locks.
    void publishInputLevel();
    // GUI thread, on the waiting state's tick: hands a pair published since
    // the last delivery to the listeners; false when there was none.
    bool deliverInputLevel();

private:
    // The level the audio input thread published last; the serial counts
    // publications, so the GUI thread delivers each one once.
    std::atomic<float> publishedLevelAverage{0.0f};
    std::atomic<float> publishedLevelPeak{0.0f};
    std::atomic<uint32_t> publishedLevelSerial{0};
    uint32_t deliveredLevelSerial = 0;

    void changeState(AppEngineState* next);
    void applyToAll(FileSessionOperation& operation);

    std::vector<std::unique_ptr<AppEngineState>> states;
    AppEngineState* currentState = nullptr;
    bool stateChangeGuard = false;
    int busyCounter = 0;
    AppEngineStates::Recording* recordingState = nullptr;
    AppEngineStates::PlaybackFile* playbackState = nullptr;

    bool updatesHeld = false;
    int pendingUpdate = 0;

public:
    bool activationInProgress = false;

private:
    std::vector<FileSession*> recency;
    std::vector<FileSession*> creationOrder;
    std::vector<std::pair<int, FileSession*>> idMap;
    FileSession* activeSession = nullptr;
    FileSession* copySource = nullptr;
};
