/*
 * Hands calls from the rest of the program to the AppEngineImplementation or, where the answer
 * depends on what the engine is doing, to the AppEngineState that is current. State calls go
 * through getCurrentState, so one null test covers both a lack of implementation and a lack of
 * state. Listener calls go to registries held by the implementation, and the two marker notices
 * also share a guard flag. The constructor publishes the object before it builds anything, and the
 * destructor withdraws it before it stops and deletes the implementation. The accessors that
 * return a reference follow the implementation pointer without a test, so create must have run
 * before them.
 */
#include "engine/AppEngine.h"

#include "engine/AppEngineImplementation.h"
#include "engine/AppEngineState.h"
#include "engine/FileSession.h"
#include "engine/FileMarkerListener.h"
#include "foundation/Log.h"

#include <atomic>

namespace
{
// Holds the engine constructed last, since the constructor stores over whatever was there. Nothing
// is owned through this pointer.
std::atomic<AppEngine*> processEngine{nullptr};
}

AppEngine::AppEngine(bool initialise)
{
    // Stored before create runs, so that code called while the implementation is built and
    // initialised can already find this object through instance().
    processEngine.store(this);
    if (initialise)
        create(true);
}

AppEngine::~AppEngine()
{
    // A local copy, because compare_exchange_strong writes the value it found into its first
    // argument when the comparison fails.
    AppEngine* self = this;
    // Clears the pointer only if it still names this object. If engine B was constructed after
    // engine A, destroying A leaves B registered.
    processEngine.compare_exchange_strong(self, nullptr);
    if (implementation)
    {
        // Stopped while the pointer is still set, so calls that come back to this object during
        // the stop still reach the implementation. The pointer becomes null only after the delete.
        implementation->stopEngine();
        delete implementation;
        implementation = nullptr;
    }
}

AppEngine* AppEngine::instance()
{
    return processEngine.load();
}

// Call this only while hasImplementation is false: the pointer is overwritten, and the object it
// named before would not be deleted.
void AppEngine::create(bool initialise)
{
    // The member is set only when the constructor has returned, so calls through AppEngine made
    // during construction still find no implementation. initializeFully runs afterwards, and what
    // it calls can use this object.
    implementation = new AppEngineImplementation(this);
    if (initialise)
        implementation->initializeFully();
}

void AppEngine::setMainApp(MainApp* app)
{
    if (implementation)
        implementation->mainApp = app;
}

MainApp* AppEngine::getMainApp() const
{
    return implementation ? implementation->mainApp : nullptr;
}

void AppEngine::setCacheFolder(const char* folder)
{
    if (implementation)
        implementation->setCacheFolder(folder ? folder : "");
}

void AppEngine::setDataFolder(const char* folderUtf8)
{
    // The null test is needed because a std::string must not be assigned from a null pointer.
    if (implementation)
        implementation->dataFolder = folderUtf8 ? folderUtf8 : "";
}

std::string AppEngine::getDataFolder() const
{
    // Returns a copy, so the caller's string stays valid when the folder is set again later.
    return implementation ? implementation->dataFolder : std::string();
}

void AppEngine::applyOptions()
{
    if (implementation)
        implementation->applyOptions();
}

void AppEngine::init()
{
    if (implementation)
        implementation->init();
}

void AppEngine::storeRuntimeSettings()
{
    if (!implementation)
        return;
    // The active session is handled first if there is one. The log level below is stored either
    // way.
    if (FileSession* session = implementation->getActiveSession())
        session->prepareForPlayback();
    // Takes the threshold in force back from the logger, so that the options hold the level now in
    // use and not the one they were filled with.
    implementation->options.logLevel = Logger::Log::getInstance().getThreshold();
}

void AppEngine::stopEngine()
{
    if (implementation)
        implementation->stopEngine();
}

void AppEngine::resumeEngine()
{
    if (implementation)
        implementation->resumeEngine();
}

void AppEngine::stopForClosing(int playerWaitMs)
{
    if (implementation)
        implementation->stopEngine(playerWaitMs);
}

void AppEngine::resumeAfterClosingCancelled()
{
    // The same call as resumeEngine, under the name that pairs with stopForClosing.
    if (implementation)
        implementation->resumeEngine();
}

void AppEngine::shutdown()
{
    if (implementation)
        implementation->shutdown(true);
}

void AppEngine::play(bool stop)
{
    // The current state object decides what play does, and likewise record below. With no state
    // the command is dropped, not kept for later.
    if (AppEngineState* state = getCurrentState())
        state->play(stop);
}

void AppEngine::record()
{
    if (AppEngineState* state = getCurrentState())
        state->record();
}

void AppEngine::stopAudio(bool resumeMonitoring, bool fade)
{
    // Goes to the implementation and not to the state, unlike play and record, so it works without
    // a current state.
    if (implementation)
        implementation->stopAudio(resumeMonitoring, fade);
}

void AppEngine::setState(AppEngineState* state)
{
    if (implementation)
        implementation->setStateObject(state);
}

AppEngineState* AppEngine::getCurrentState() const
{
    return implementation ? implementation->getCurrentState() : nullptr;
}

void AppEngine::startRecording()
{
    if (implementation)
        implementation->startRecording();
}

void AppEngine::startPlayback(int startNow)
{
    if (implementation)
        implementation->startPlayback(startNow);
}

void AppEngine::stopTonePlayback()
{
    if (AppEngineState* state = getCurrentState())
        state->stopTones();
}

void AppEngine::playbackEvent(int reason)
{
    if (implementation)
        implementation->playbackEvent(reason);
}

void AppEngine::startLevelMeter()
{
    if (AppEngineState* state = getCurrentState())
        state->startLevelMeter();
}

void AppEngine::resumeInputMonitoring()
{
    if (AppEngineState* state = getCurrentState())
        state->resumeInputMonitoring();
}

void AppEngine::onFrameSwapped()
{
    if (implementation)
        implementation->onFrameSwapped();
}

void AppEngine::selectionFinished()
{
    if (AppEngineState* state = getCurrentState())
        state->selectionFinished();
}

void AppEngine::setCursorFromState(int frame, bool notify)
{
    if (AppEngineState* state = getCurrentState())
        state->setCursor(frame, notify);
}

bool AppEngine::stateAllowsSelection() const
{
    AppEngineState* state = getCurrentState();
    // With no state nothing restricts the selection, so the answer is true. The cursor jump query
    // below follows the same rule.
    return state ? state->allowsSelection() : true;
}

bool AppEngine::stateAllowsCursorJump() const
{
    AppEngineState* state = getCurrentState();
    return state ? state->allowsCursorJump() : true;
}

void AppEngine::updateViews()
{
    if (AppEngineState* state = getCurrentState())
        state->updateViews();
}

void AppEngine::gotoStart()
{
    if (AppEngineState* state = getCurrentState())
        state->gotoStart();
}

void AppEngine::gotoEnd()
{
    if (AppEngineState* state = getCurrentState())
        state->gotoEnd();
}

bool AppEngine::isBusy() const
{
    return implementation && implementation->isBusy();
}

void AppEngine::addAppEngineListener(AppEngineListener* listener)
{
    // A listener offered before create is dropped and not queued, so it has to be added again once
    // the implementation exists. The other add methods behave alike.
    if (implementation)
        implementation->appEngineListeners.add(listener);
}

void AppEngine::removeAppEngineListener(AppEngineListener* listener)
{
    if (implementation)
        implementation->appEngineListeners.remove(listener);
}

void AppEngine::notifyOptionsChanged()
{
    if (implementation)
        implementation->appEngineListeners.notify([](AppEngineListener* listener) { listener->optionsChanged(); });
}

void AppEngine::addRecordingStatusListener(RecordingStatusListener* listener)
{
    if (implementation)
        implementation->recordingStatusListeners.add(listener);
}

void AppEngine::removeRecordingStatusListener(RecordingStatusListener* listener)
{
    if (implementation)
        implementation->recordingStatusListeners.remove(listener);
}

void AppEngine::addDeviceChangeListener(DeviceChangeListener* listener)
{
    if (implementation)
        implementation->deviceChangeListeners.add(listener);
}

void AppEngine::removeDeviceChangeListener(DeviceChangeListener* listener)
{
    if (implementation)
        implementation->deviceChangeListeners.remove(listener);
}

void AppEngine::addInputLevelListener(InputLevelListener* listener)
{
    if (implementation)
        implementation->inputLevelListeners.add(listener);
}

void AppEngine::removeInputLevelListener(InputLevelListener* listener)
{
    if (implementation)
        implementation->inputLevelListeners.remove(listener);
}

bool AppEngine::hasInputLevelListeners() const
{
    return implementation && !implementation->inputLevelListeners.empty();
}

void AppEngine::addFileMarkerListener(FileMarkerListener* listener)
{
    if (implementation)
        implementation->fileMarkerListeners.add(listener);
}

void AppEngine::removeFileMarkerListener(FileMarkerListener* listener)
{
    if (implementation)
        implementation->fileMarkerListeners.remove(listener);
}

namespace
{
// Set while a marker notice runs (GUI thread only).
bool markerNoticeRunning = false;

// Tells the listeners from a snapshot of the registry and asks the registry again before each
// call. With A, B and C registered, if A removes C then C is still in the snapshot but contains
// answers false, and it is skipped without being touched. A listener added during the notice is
// not in the snapshot and first hears the next one.
template <typename Action>
void notifyMarkerListeners(const ListenerRegistry<FileMarkerListener>& registry, Action&& action)
{
    // The flag is shared by both kinds of notice: a single-marker notice asked for from within
    // fileMarkersChanged is dropped too, and not delivered later.
    if (markerNoticeRunning)
        return;
    markerNoticeRunning = true;
    // A copy: a listener may unregister itself, or another, while told.
    const std::vector<FileMarkerListener*> listeners = registry.listeners();
    for (FileMarkerListener* listener : listeners)
        if (registry.contains(listener))
            action(listener);
    markerNoticeRunning = false;
}
} // namespace

void AppEngine::notifyFileMarkersChanged(const FileMarkerData* markers)
{
    if (!implementation)
        return;
    // The pointer is handed on as it came, null included, and the lambda captures it by value. It
    // has to stay valid until the last listener has returned.
    notifyMarkerListeners(implementation->fileMarkerListeners,
                          [markers](FileMarkerListener* listener) { listener->fileMarkersChanged(markers); });
}

void AppEngine::notifySingleMarkerChange(const FileMarker* marker)
{
    if (!implementation)
        return;
    Logger::logDebug("notifySingleMarkerChange");
    notifyMarkerListeners(implementation->fileMarkerListeners,
                          [marker](FileMarkerListener* listener) { listener->singleMarkerChanged(marker); });
}

CustomUIListenerRegistry* AppEngine::getCustomUIListeners() const
{
    // The address of a member of the implementation, so it must not be kept beyond the life of
    // this engine.
    return implementation ? &implementation->customUIListeners : nullptr;
}

FileSession* AppEngine::createFileSession(bool activate, FileSession* source)
{
    return implementation ? implementation->createFileSession(activate, source) : nullptr;
}

void AppEngine::closeFileSession(FileSession* session)
{
    if (implementation)
        implementation->closeFileSession(session);
}

void AppEngine::activateFileSession(FileSession* session)
{
    if (implementation)
        implementation->activateFileSession(session, false);
}

bool AppEngine::activateFileSessionById(int id)
{
    return implementation && implementation->activateById(id);
}

bool AppEngine::activateFileSessionByLoadSerial(int64_t key)
{
    return implementation && implementation->activateFileSessionByLoadSerial(key);
}

FileSession* AppEngine::getActiveFileSession() const
{
    return implementation ? implementation->getActiveSession() : nullptr;
}

bool AppEngine::hasActiveFileSession() const
{
    return implementation && implementation->hasActiveSession();
}

int AppEngine::getFileSessionCount() const
{
    return implementation ? implementation->getCount() : 0;
}

FileSessionManagerBase* AppEngine::getFileSessionManager() const
{
    // The implementation is itself a session manager, so this is a plain conversion to its base
    // class. A null pointer stays null.
    return implementation;
}

MdiPaneManager* AppEngine::getMdiPaneManager() const
{
    return implementation ? &implementation->paneManager : nullptr;
}

FileSession* AppEngine::prepareRecordingSession()
{
    return implementation ? implementation->prepareRecordingSession() : nullptr;
}

bool AppEngine::confirmCloseFileSessions(bool includeActive)
{
    // True means that closing may go on. Without an implementation there are no sessions to ask
    // about, so nothing stands in the way.
    return !implementation || implementation->confirmCloseFileSessions(includeActive);
}

bool AppEngine::queryFileSessions(FileSessionQueryOperation* query)
{
    // False has three causes: no implementation, a null query, or the answer of the query itself.
    // Callers that must tell them apart have to test the first two themselves.
    return implementation && query && implementation->queryFileSessions(*query);
}

void AppEngine::applyToFileSessions(FileSessionOperation* operation)
{
    if (implementation && operation)
        implementation->applyToFileSessions(*operation);
}

bool AppEngine::isActiveSessionEmptyDocument() const
{
    return implementation && implementation->isActiveSessionEmptyDocument();
}

void AppEngine::requestUpdate(int level)
{
    if (implementation)
        implementation->requestUpdate(level);
}

void AppEngine::holdUpdates(bool hold)
{
    if (implementation)
        implementation->holdUpdates(hold);
}

Options::VarnikGraphOptions& AppEngine::getOptions() const
{
    // A reference into the implementation, not a copy: changes made through it take effect on the
    // engine's own options, and it ends with the implementation.
    return implementation->options;
}

DeviceOptionsManager& AppEngine::getDeviceOptions() const
{
    return implementation->deviceOptions;
}

SliderData& AppEngine::getSliderData() const
{
    return implementation->defaultSliderData;
}

SliderData& AppEngine::getCurrentSliderData() const
{
    // The choice is made anew at each call. Do not keep the reference while sessions are activated
    // or closed, since it may then name the data of another or a deleted session.
    FileSession* session = implementation->getActiveSession();
    return session ? *session->getSliderData() : implementation->defaultSliderData;
}

Options::ToneGeneratorOptions& AppEngine::getToneGeneratorOptions() const
{
    return implementation->toneGeneratorOptions;
}

Options::ToneGeneratorOptions& AppEngine::getDefaultToneGeneratorOptions() const
{
    return implementation->defaultToneGeneratorOptions;
}

void AppEngine::setToneGeneratorMode(int mode)
{
    if (implementation)
        implementation->toneGeneratorMode = mode;
}

int AppEngine::getToneGeneratorMode() const
{
    return implementation ? implementation->toneGeneratorMode : 0;
}

Options::ImageExportOptions& AppEngine::getImageExportOptions() const
{
    return implementation->imageExportOptions;
}

Options::ExportDataOptions& AppEngine::getDataExportOptions() const
{
    return implementation->dataExportOptions;
}

SliderDataCache& AppEngine::getSliderDataCache() const
{
    return implementation->sliderDataCache;
}

LinLogConverter& AppEngine::getFrequencyAxisSettings() const
{
    return implementation->frequencyAxis;
}

PlayerBase* AppEngine::getFilePlayer() const
{
    // The implementation keeps ownership. Fetch the pointer when it is needed and do not store it,
    // because a change of the audio interface installs another file player.
    return implementation ? implementation->filePlayer.get() : nullptr;
}

RecorderBase* AppEngine::getRecorder() const
{
    // Owned by the implementation as well, and replaced when the input changes between a device
    // and the generator, so this pointer is not to be stored either.
    return implementation ? implementation->inputRecorder.get() : nullptr;
}
