/*
 * Runs the engine's life cycle: it switches between the waiting, recording and playback states,
 * owns the open sessions, and passes input levels from the audio input thread to listeners.
 * Starting a take or playback first goes through stopAudio, which returns to waiting, and then
 * through changeState, which falls back to the old state when the new one refuses to enter.
 * Sessions sit in three lists that must agree: recency (last activated at the back), creation
 * order, and a map sorted by id. The busy counter marks stops in progress and stays raised while
 * the engine is stopped.
 */
#include "engine/AppEngineImplementation.h"

#include "analysis/FrequencyConverter.h"
#include "audio/FileManagerCreator.h"
#include "audio/InputLatencyTrace.h"
#include "devices/AudioStreamFactories.h"
#include "devices/DeviceInfo.h"
#include "devices/RtMidiClients.h"
#include "devices/PlayerBase.h"
#include "devices/RecorderBase.h"
#include "devices/RecordingDestination.h"
#include "engine/AppEngineStates.h"
#include "engine/FileSession.h"
#include "engine/FileSessionImplementation.h"
#include "engine/FileSessionManager.h"
#include "engine/FileSessionOperations.h"
#include "engine/InputLevelListener.h"
#include "engine/MainApp.h"
#include "engine/MainView.h"
#include "edit/AudioFileEditCommands.h"
#include "engine/NullFilePlayer.h"
#include "foundation/DuplicateNameException.h"
#include "foundation/Log.h"
#include "foundation/NotFoundException.h"
#include "foundation/StringConversions.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace
{
// Every file session's file model is a FileManager unless a creator was
// installed before the engine.
FileManagerCreator& fileManagerCreator()
{
    // Built on first use and kept until the program exits, so the address handed to
    // RecordingDestination stays valid after an engine is gone.
    static FileManagerCreator creator;
    return creator;
}

// Keeps the busy counter balanced on every way out of a scope, exceptions included. It holds a
// reference, so the counter must outlive it.
struct BusyScope
{
    explicit BusyScope(int& counter) : counter(counter) { ++counter; }
    ~BusyScope() { --counter; }
    int& counter;
};
} // namespace

AppEngineImplementation::AppEngineImplementation(AppEngine* engineFacade) : facade(engineFacade)
{
    inputFormat.set(0, 0, 0, 0);
    RecordingDestination::setCreator(&fileManagerCreator());
    Logger::logMessage("AppEngine created");
    // One slot per StateIndex value; the constructor fills all three, and the slots own the state
    // objects.
    states.resize(3);
    states[WaitingState] = std::make_unique<AppEngineStates::Waiting>(this);
    auto recording = std::make_unique<AppEngineStates::Recording>(this);
    // The typed pointer is taken before the move, since the unique_ptr is empty afterwards. It is
    // a plain view of the object the slot owns.
    recordingState = recording.get();
    states[RecordingState] = std::move(recording);
    auto playback = std::make_unique<AppEngineStates::PlaybackFile>(this);
    playbackState = playback.get();
    states[PlaybackFileState] = std::move(playback);
    // A stand-by player, so that filePlayer is not null before the real devices are built.
    filePlayer = std::make_unique<NullFilePlayer>(&deviceOptions, &filePlaybackMutex);
    stopClock.restart();
}

AppEngineImplementation::~AppEngineImplementation()
{
    // Does nothing when the owner has already shut the engine down, because shutdown runs once.
    shutdown(false);
    Logger::logMessage("AppEngine destroyed");
    // The recorder outlives the states (it is declared before them): an input
    // stream still open here would hand its next buffer to a destroyed
    // state. It stops, and forgets its client, while the states exist.
    if (inputRecorder)
    {
        inputRecorder->setRecording(false);
        inputRecorder->setClient(nullptr);
    }
    // Sessions go before the states and devices they may still name.
    activeSession = nullptr;
    // These lists and pointers do not own the sessions; they are emptied first so that none of
    // them names a session being deleted below.
    copySource = nullptr;
    idMap.clear();
    creationOrder.clear();
    toneDispatcher.clear(true);
    std::vector<FileSession*> remaining;
    // The swap empties the registry before the first delete, so code that asks for the sessions
    // while one is being destroyed finds none rather than a half-deleted one.
    remaining.swap(recency);
    for (FileSession* session : remaining)
    {
        // Must come before the delete: the owner is found through the session.
        toneDispatcher.forgetOwner(session->getImplementation());
        delete session;
    }
    timer.setTickable(nullptr);
    timer.stop();
}

AudioFormat AppEngineImplementation::currentInputFormat()
{
    AudioFormat format;
    format.set(deviceOptions.inputSampleRate(), deviceOptions.inputBitDepthType(), deviceOptions.inputChannelCount(),
               deviceOptions.inputChannelFormat());
    // The result is also kept in the member, so asking for the format refreshes inputFormat as a
    // side effect.
    inputFormat = format;
    return format;
}

AppEngineStates::Waiting* AppEngineImplementation::getWaitingState() const
{
    // The constructor puts a Waiting object into this slot, so the cast needs no check at run
    // time.
    return static_cast<AppEngineStates::Waiting*>(states[WaitingState].get());
}

// --- lifecycle -------------------------------------------------------------------------

AppEngineImplementation::Transposition AppEngineImplementation::transpositionFor(double concertPitch,
                                                                                double standardPitch)
{
    Transposition result;
    // Written as !(x > 0) so that NaN is caught along with zero and negative pitches; the result
    // is then no transposition at all.
    if (!(concertPitch > 0.0) || !(standardPitch > 0.0) || concertPitch == standardPitch)
        return result;
    // 1200 / ln 2: cents per natural-log unit of the frequency ratio.
    result.cents = std::log(concertPitch / standardPitch) * 1731.2340490667873;
    // Truncation and fmod both go toward zero, so semitones * 100 + bendCents gives cents again.
    // For 415 against 440 Hz, cents is about -101.27, which splits into -1 semitone and -1.27
    // cents; rounding down would give -2 and +98.73. For 442 Hz it is 0 semitones and about +7.85
    // cents.
    result.semitones = static_cast<int>(std::trunc(result.cents / 100.0));
    result.bendCents = std::fmod(result.cents, 100.0);
    return result;
}

void AppEngineImplementation::applyOptions()
{
    Logger::Log::getInstance().setThreshold(options.getLogLevel());
    // Transposes the piano and sends the remaining bend to the MIDI output.
    engineDevices.applyTransposition();
    applyCacheOptions();
    if (deviceOptions.getAudioApi() != audioInterfaceInUse)
    {
        // Noted before the rebuild; applying options again with the same interface then leaves the
        // running devices alone.
        audioInterfaceInUse = deviceOptions.getAudioApi();
        engineDevices.rebuildPlayers();
        engineDevices.rebuildRecorder();
    }
    FileSessionOperations::InitializeAnalyzer initialise;
    applyToFileSessions(initialise);
}

void AppEngineImplementation::init()
{
    // The tone outputs, the MIDI output and input as the device options ask.
    engineDevices.openMidi(true);
    deviceChangeListeners.notify([](DeviceChangeListener* listener) { listener->devicesChanged(true, 0); });
    if (inputRecorder)
        deviceOptions.probeInputFormats(inputRecorder.get());
    // The level meter follows the input whenever the engine waits (while
    // "enableLevelMeter" is on): before, between and after takes.
    monitoringWanted = true;
    changeState(states[WaitingState].get());
    if (deviceOptions.outputDeviceCount() == 0)
    {
        // Once, for everything that plays: the players only log it while the
        // program starts.
        Logger::logError("No playback device: playback, the piano and MIDI sound are unavailable");
        if (mainApp)
            mainApp->reportAudioFailure(QCoreApplication::translate(
                "AppEngine", "There is no playback device: playback, the piano and MIDI sound are unavailable. "
                             "Connect a device or start the sound server, then choose it in the audio settings."));
    }
    Logger::logMessage("initialized AppEngine");
}

void AppEngineImplementation::initializeFully()
{
    // The device lists are made first, because applying the options and init both work from them.
    deviceOptions.rescanDevices(false);
    applyOptions();
    init();
}

void AppEngineImplementation::rebuildAudioDevices()
{
    // Either factory may answer null; installAudioDevices then keeps the device already in place.
    PlayerBase* player = createPlayer(&deviceOptions, &filePlaybackMutex, 0);
    RecorderBase* recorder = createRecorder(&deviceOptions, nullptr);
    installAudioDevices(player, recorder);
}

void AppEngineImplementation::installAudioDevices(PlayerBase* player, RecorderBase* recorder)
{
    if (player)
    {
        if (filePlayer)
        {
            // The reason is set before the stop so that it is in force when the old player ends.
            filePlayer->setStopReason(PlayerBase::silentStopReason);
            filePlayer->stopPlayback(true);
            filePlayer->setSource(nullptr);
        }
        // Destroys the old player, which by now is stopped and has no source.
        filePlayer.reset(player);
    }
    if (recorder)
    {
        if (inputRecorder)
            inputRecorder->setRecording(false);
        inputRecorder.reset(recorder);
        // A new recorder starts with the waiting state as its client; the check below hands it to
        // the recording state when that one is current, so its input reaches the state that is
        // running.
        inputRecorder->setClient(getWaitingState());
        if (currentState)
        {
            if (currentState == recordingState)
                inputRecorder->setClient(recordingState);
        }
    }
}

void AppEngineImplementation::rescanDevices()
{
    // Players, recorder, MIDI and the input volume follow the new lists.
    engineDevices.rescanDevices();
}

bool AppEngineImplementation::waitForFilePlayer(int timeoutMs)
{
    // Having no player counts as stopped.
    return !filePlayer || filePlayer->waitUntilStopped(timeoutMs);
}

void AppEngineImplementation::stopEngine(int playerWaitMs)
{
    if (engineStopped)
        return;
    engineStopped = true;
    // Set to a fixed 1 instead of counted up: the engine stays busy until resumeEngine. The scope
    // in stopAudio below raises it to 2 and brings it back to 1, so monitoring cannot resume.
    busyCounter = 1;
    timer.stop();
    stopAudio(false, true);
    // The answer is ignored on purpose of order: after a timeout the sessions' threads are still
    // stopped.
    waitForFilePlayer(playerWaitMs);
    FileSessionOperations::StopAllThreads stopThreads;
    applyToFileSessions(stopThreads);
}

void AppEngineImplementation::resumeEngine()
{
    engineStopped = false;
    // Matches the fixed 1 that stopEngine stored, so the engine is idle again whatever the count
    // was.
    busyCounter = 0;
}

void AppEngineImplementation::shutdown(bool log)
{
    if (shutDown)
        return;
    // Returns at once when the engine is already stopped; the steps below therefore stop the
    // player and the recorder again themselves.
    stopEngine();
    monitoringWanted = false;
    if (log)
    {
        Logger::logMessage("AppEngine: begin shutdown");
        stopAudio(false, false);
    }
    {
        // The output thread renders under this mutex, so the source cannot vanish in the middle of
        // a buffer. The lock ends with this block, before stopPlayback, so that the stop does not
        // wait for a thread that is itself waiting for the mutex.
        QMutexLocker lock(&filePlaybackMutex);
        if (filePlayer)
            filePlayer->setSource(nullptr);
    }
    if (filePlayer)
    {
        filePlayer->setStopReason(PlayerBase::silentStopReason);
        filePlayer->stopPlayback(true);
    }
    // Destroys the real player but leaves an object behind, so later calls through filePlayer
    // still have a target.
    filePlayer = std::make_unique<NullFilePlayer>(&deviceOptions, &filePlaybackMutex);
    busyCounter = 1;
    // Files are closed after the player has lost its source and stopped, since it could otherwise
    // still be reading from one.
    FileSessionOperations::CloseAllFiles closeAll;
    applyToFileSessions(closeAll);
    if (log)
        Logger::logMessage("AppEngine: stopped recording and playback");
    FileSessionOperations::SetPlaySelectedFrequencies stopSelected(false);
    applyToFileSessions(stopSelected);
    toneDispatcher.clear(true);
    if (log)
        Logger::logMessage("AppEngine: stopped tone generator");
    if (log)
        Logger::logMessage("AppEngine: stopped tone generator player");
    if (inputRecorder)
        inputRecorder->setRecording(false);
    // The MIDI devices go before the RtMidi clients released below.
    engineDevices.shutdown();
    RtMidiClients::releaseOutputClient();
    RtMidiClients::releaseInputClient();
    if (log)
    {
        Logger::logMessage("AppEngine: stopped midi");
        Logger::logMessage("AppEngine: finished shutdown");
    }
    // Set last: the destructor's own call then returns at once after a complete shutdown.
    shutDown = true;
}

// --- states ----------------------------------------------------------------------------

void AppEngineImplementation::changeState(AppEngineState* next)
{
    // A leave() or enter() that asks for another change while one is running is ignored, not
    // queued. Without this the calls would nest and currentState could end up naming a state that
    // was already left.
    if (stateChangeGuard)
        return;
    stateChangeGuard = true;
    AppEngineState* old = currentState;
    // Asking for the current state does not leave and enter it again.
    if (next == old)
    {
        stateChangeGuard = false;
        return;
    }
    if (old)
        old->leave();
    // Set before enter(), so code that runs during the entry already sees the new state as
    // current.
    currentState = next;
    if (!next->enter())
    {
        // A refused entry goes back to the old state by entering it anew, with its answer ignored.
        // Callers learn the outcome by comparing currentState, as startRecording does: from
        // Waiting, a failed Recording ends in Waiting.
        currentState = old;
        if (old)
            old->enter();
    }
    stateChangeGuard = false;
}

void AppEngineImplementation::setState(int index)
{
    // An index outside the slots is ignored. Unlike setStateObject, this changes the state
    // directly, without stopping audio or checking devices first.
    if (index < 0 || index >= static_cast<int>(states.size()))
        return;
    changeState(states[static_cast<std::size_t>(index)].get());
}

void AppEngineImplementation::setStateObject(AppEngineState* state)
{
    if (state == currentState)
        return;
    // Goes through the full start sequence rather than changeState, so running audio is stopped
    // and the preconditions are checked.
    if (state == recordingState)
        startRecording();
    else if (state == playbackState)
        startPlayback(0);
}

void AppEngineImplementation::stopAudio(bool resumeMonitoring, bool fade)
{
    if (filePlayer)
    {
        filePlayer->setStopReason(PlayerBase::silentStopReason);
        // The fade belongs to the current state. Before the first state is entered there is none,
        // and the player is stopped directly.
        if (fade && currentState)
            currentState->stopWithFade();
        else
            filePlayer->stopPlayback(true);
    }
    // Raised for the rest of the method, so the engine counts as busy while the recorder stops and
    // the state changes.
    BusyScope busy(busyCounter);
    if (inputRecorder)
        inputRecorder->setRecording(false);
    changeState(states[WaitingState].get());
    // A rescan that was put off runs here, once the player has been told to stop, the recorder is
    // off and the waiting state has been asked for.
    if (pendingRescan)
        rescanDevices();
    // A count of 1 means that this call's own scope is the sole holder. Inside another busy
    // section, or with the engine stopped, the count is 2 or more and monitoring stays off.
    if (resumeMonitoring && monitoringWanted && busyCounter == 1 && currentState)
        currentState->resumeInputMonitoring();
}

void AppEngineImplementation::startRecording()
{
    Logger::logMessage("startRecording()");
    recordingState->previousInputIndex = -1;
    stopAudio(false, true);
    // Asked anew each time because a rescan may replace the recorder. A recorder that opens no
    // input device skips the device checks; a missing recorder counts as needing one.
    const auto needsDevice = [this] { return !inputRecorder || inputRecorder->opensInputDevice(); };
    // One rescan gives a device that appeared late a chance; the same test after it decides
    // whether to give up.
    if (needsDevice() && !deviceOptions.selectedInputDevice())
        rescanDevices();
    if (needsDevice() && !deviceOptions.selectedInputDevice())
    {
        reportRecordingInputProblem(false);
        return;
    }
    changeState(recordingState);
    // Finished when the recording runs, when the entry was refused for a reason other than the
    // recorder's start, or when no device is involved. A rescan could not help in the last two
    // cases.
    if (currentState == recordingState || !recordingState->recorderStartFailed() || !needsDevice())
        return;
    // The device is listed but did not open: the lists may be stale.
    rescanDevices();
    // A single second try, so a device that keeps failing cannot loop here.
    if (deviceOptions.selectedInputDevice())
        changeState(recordingState);
    if (currentState != recordingState)
        reportRecordingInputProblem(deviceOptions.selectedInputDevice() != nullptr);
}

void AppEngineImplementation::reportRecordingInputProblem(bool openFailed)
{
    // When opening failed, a device was selected and its name is used. Otherwise no device
    // matched, and the name stored in the options is what the user chose.
    const QString chosen = openFailed ? deviceOptions.selectedInputName() : deviceOptions.inputDeviceName;
    // Entries whose apiType is 0 do not count as devices. A stored name with no real device in the
    // list therefore gives the "no recording device" message, not the one about the missing input.
    const bool anyDevice = std::any_of(deviceOptions.getInputDevices().begin(), deviceOptions.getInputDevices().end(),
                                       [](const DeviceInfo* device) { return device->apiType != 0; });
    QString text;
    if (openFailed)
    {
        Logger::logErrorf("Recording did not start: the input '%s' could not be opened", chosen.toUtf8().constData());
        text = QCoreApplication::translate("AppEngine",
                                           "Recording did not start: the input \"%1\" could not be opened.\n\nCheck "
                                           "that the sound server runs and that the device is connected, or choose "
                                           "another input in the recording settings.")
                   .arg(chosen);
    }
    else if (!chosen.isEmpty() && anyDevice)
    {
        Logger::logErrorf("Recording did not start: the input '%s' is missing", chosen.toUtf8().constData());
        text = QCoreApplication::translate("AppEngine",
                                           "Recording did not start: the input \"%1\" is not there.\n\nConnect it or "
                                           "start the sound server, or choose another input in the recording "
                                           "settings.")
                   .arg(chosen);
    }
    else
    {
        Logger::logError("Recording did not start: there is no recording device");
        text = QCoreApplication::translate("AppEngine",
                                           "Recording did not start: there is no recording device.\n\nConnect one or "
                                           "start the sound server, then choose it in the recording settings.");
    }
    if (mainApp)
        mainApp->reportRecordingInputProblem(text);
}

void AppEngineImplementation::startPlayback(int startNow)
{
    // Monitoring is not resumed, as playback is about to start.
    stopAudio(false, true);
    // A player that never reports idle must not hang the GUI thread.
    if (!waitForFilePlayer(5000))
        return;
    // Checked after the stop, so asking for playback without a session still ends what was
    // running.
    if (!activeSession)
        return;
    // Another program changed the file under the open document: the user
    // hears of it once, before what plays may be silence or another sound.
    const QString sourceNotice = activeSession->takeSourceChangeNotice();
    if (!sourceNotice.isEmpty() && mainApp)
        mainApp->reportFileChanged(sourceNotice);
    activeSession->prepareForPlayback();
    // The length is read after prepareForPlayback; an empty document ends here without a state
    // change.
    if (activeSession->getFrameCount() < 1)
        return;
    RecordingDestination* file = activeSession->getRecordingDestination();
    if (!file || !file->selectPlaybackPolicy())
    {
        Logger::logError("Cannot start playback because your soundcard does not support the selected playback format.");
        return;
    }
    changeState(playbackState);
    // With startNow at 1 the call blocks until the player has stopped, here without a time limit.
    if (startNow == 1 && filePlayer)
        filePlayer->waitUntilStopped();
}

void AppEngineImplementation::onFrameSwapped()
{
    // The current state does its periodic work on this call; before init there may be none.
    if (currentState)
        currentState->frameTick();
    InputLatencyTrace& trace = InputLatencyTrace::instance();
    if (trace.enabled())
        trace.tickEnded(PlayClock::now());
}

void AppEngineImplementation::playbackEvent(int reason)
{
    if (currentState)
        currentState->playbackEvent(reason);
}

void AppEngineImplementation::notifyInputLevel()
{
    const float average = levelMeter.average();
    const float peak = levelMeter.peakHold();
    inputLevelListeners.notify([average, peak](InputLevelListener* listener) { listener->inputLevel(average, peak); });
}

void AppEngineImplementation::publishInputLevel()
{
    // The pair may tear against a concurrent delivery by one block: the
    // next tick shows the newer pair.
    publishedLevelAverage.store(levelMeter.average(), std::memory_order_relaxed);
    publishedLevelPeak.store(levelMeter.peakHold(), std::memory_order_relaxed);
    // The release pairs with the acquire in deliverInputLevel: a reader that sees this serial also
    // sees the two values stored above, or newer ones. Raising the serial first would let it read
    // the old pair as new.
    publishedLevelSerial.fetch_add(1, std::memory_order_release);
}

bool AppEngineImplementation::deliverInputLevel()
{
    const uint32_t serial = publishedLevelSerial.load(std::memory_order_acquire);
    // Tests for a difference, not for a larger number, so the serial may wrap around. If it went
    // from 7 to 10 between two ticks, the listeners are called once, with the latest pair.
    if (serial == deliveredLevelSerial)
        return false;
    deliveredLevelSerial = serial;
    const float average = publishedLevelAverage.load(std::memory_order_relaxed);
    const float peak = publishedLevelPeak.load(std::memory_order_relaxed);
    inputLevelListeners.notify([average, peak](InputLevelListener* listener) { listener->inputLevel(average, peak); });
    return true;
}

// Update requests and their commit: AppEngineUpdateRequests.cpp.

// --- sessions --------------------------------------------------------------------------

FileSession* AppEngineImplementation::findById(int id) const
{
    // Needs idMap sorted by id. With ids 1, 3 and 5, a search for 4 stops at 5, and the comparison
    // below turns that into null.
    auto found = std::lower_bound(idMap.begin(), idMap.end(), id,
                                  [](const std::pair<int, FileSession*>& entry, int key) { return entry.first < key; });
    return found != idMap.end() && found->first == id ? found->second : nullptr;
}

bool AppEngineImplementation::activateById(int id)
{
    for (auto it = recency.rbegin(); it != recency.rend(); ++it)
    {
        if ((*it)->getId() == id)
        {
            activateFileSession(*it, true);
            // The return must follow at once: activation moves the session within recency, which
            // makes the iterator invalid.
            return true;
        }
    }
    return false;
}

bool AppEngineImplementation::activateFileSessionByLoadSerial(int64_t key)
{
    // Walks from the most recently activated session, so when several carry the same serial the
    // latest one wins.
    for (auto it = recency.rbegin(); it != recency.rend(); ++it)
    {
        if ((*it)->getLoadSerial() == key)
        {
            activateFileSession(*it, true);
            return true;
        }
    }
    return false;
}

FileSession* AppEngineImplementation::createFileSession(bool activate, FileSession* source)
{
    stopAudio(true, true);
    FileSessionOperations::SetPlaySelectedFrequencies stopSelected(false);
    applyToFileSessions(stopSelected);
    toneDispatcher.clear(true);
    // Held by unique_ptr until the id is known to be free, so the throw below does not leak the
    // session.
    auto session = std::make_unique<FileSession>(facade, source);
    const int id = session->getId();
    auto at = std::lower_bound(idMap.begin(), idMap.end(), id,
                               [](const std::pair<int, FileSession*>& entry, int key) { return entry.first < key; });
    if (at != idMap.end() && at->first == id)
        throw DuplicateNameException("FileSession", intToString(id));
    // From here the registry owns the session; closeFileSession or the destructor deletes it.
    FileSession* created = session.release();
    recency.push_back(created);
    creationOrder.push_back(created);
    // The position found above is still good because idMap has not changed since; inserting there
    // keeps the ids sorted.
    idMap.insert(at, {id, created});
    if (activate)
    {
        activateFileSession(created, false);
        // A new view of an open file must not empty the file it shares.
        if (!source)
            created->reinitialize();
        // Done after activation and after the possible reinitialize, so the views start from the
        // session's final content.
        created->initViews(1, 1, 1, 1, 1.0, 1, 1);
    }
    return created;
}

void AppEngineImplementation::activateFileSession(FileSession* session, bool notify)
{
    if (!session)
        return;
    // Activating the active session again does nothing: no listener is told, even with notify set.
    if (session == activeSession)
        return;
    activationInProgress = true;
    if (activeSession)
        activeSession->deactivate();
    // Set before the session's own activate(), so code called from there already finds it as the
    // active one.
    activeSession = session;
    auto found = std::find(recency.begin(), recency.end(), session);
    if (found != recency.end())
    {
        // Moves the session to the back: activating A in [A, B, C] gives [B, C, A].
        recency.erase(found);
        recency.push_back(session);
    }
    session->activate();
    session->getImplementation()->activateTones(toneDispatcher);
    if (notify)
        session->notifyActivated();
    // The engine's listeners are told even when notify is false; that flag covers the session's
    // own notification alone.
    appEngineListeners.notify([session](AppEngineListener* listener) { listener->activeFileSessionChanged(session); });
    activationInProgress = false;
}

void AppEngineImplementation::closeFileSession(FileSession* session)
{
    if (!session)
        return;
    stopAudio(true, true);
    FileSessionOperations::SetPlaySelectedFrequencies stopSelected(false);
    applyToFileSessions(stopSelected);
    toneDispatcher.clear(true);
    // Listeners hear of it while the session still exists and is registered, so they can still
    // read from it.
    appEngineListeners.notify([session](AppEngineListener* listener) { listener->fileSessionClosing(session); });
    if (copySource == session)
        copySource = nullptr;
    // Other views of the same file share the implementation, so its tones are forgotten when the
    // last view closes.
    if (session->getViewCount() == 1)
        toneDispatcher.forgetOwner(session->getImplementation());
    const int id = session->getId();
    auto at = std::lower_bound(idMap.begin(), idMap.end(), id,
                               [](const std::pair<int, FileSession*>& entry, int key) { return entry.first < key; });
    // An unknown session is reported before the lists are touched and before the delete.
    if (at == idMap.end() || at->first != id)
        throw NotFoundException("FileSession", intToString(id));
    idMap.erase(at);
    creationOrder.erase(std::remove(creationOrder.begin(), creationOrder.end(), session), creationOrder.end());
    recency.erase(std::remove(recency.begin(), recency.end(), session), recency.end());
    const bool wasActive = session == activeSession;
    // Cleared before the delete, so nothing can reach the dying session as the active one.
    if (wasActive)
        activeSession = nullptr;
    delete session;
    paneManager.removeClosedSessions();
    // The back of recency is the session used last before this one. Closing C in [A, B, C]
    // activates B; closing an inactive session leaves the active one in place.
    if (!activeSession && !recency.empty())
        activateFileSession(recency.back(), false);
    // With sessions left, activateFileSession has already told the listeners; an empty registry is
    // announced here with null.
    if (recency.empty())
        appEngineListeners.notify([](AppEngineListener* listener) { listener->activeFileSessionChanged(nullptr); });
    if (activeSession)
        paneManager.activateSession(activeSession->getId());
    // The next frame lays the panes out anew.
    paneManager.invalidateLayout();
}

bool AppEngineImplementation::confirmCloseFileSessions(bool includeActive)
{
    // A copy, most recent first: a save question may change the lists while the walk goes on.
    const std::vector<FileSession*> walk(recency.rbegin(), recency.rend());
    for (FileSession* session : walk)
    {
        if (!includeActive && session == activeSession)
            continue;
        if (MainView* view = session->getMainView())
        {
            // The first refusal ends the questions. Nothing is closed here; the caller acts on the
            // answer.
            if (!view->queryClose())
                return false;
        }
    }
    return true;
}

FileSession* AppEngineImplementation::findRecordingCandidate()
{
    const AudioFormat input = currentInputFormat();
    // The most recently activated match wins. A file without a format takes any input; one that
    // has a format must agree in rate, channels and bit depth, so a 44100 Hz stereo file is passed
    // over for a 48000 Hz input.
    for (auto it = recency.rbegin(); it != recency.rend(); ++it)
    {
        RecordingDestination* file = (*it)->getRecordingDestination();
        if (!file || file->refusesRecording())
            continue;
        int rate = 0;
        int channels = 0;
        int bitDepth = 0;
        const bool hasFormat = file->getFormatType(rate, channels, bitDepth);
        // The take's own channel count decides (one channel for a picked
        // side of a stereo input), not the device's.
        if (!hasFormat || (rate == input.sampleRate && channels == input.channels &&
                           bitDepth == input.bitDepthType))
            return (*it)->getViews().empty() ? *it : (*it)->getViews().front();
    }
    return nullptr;
}

FileSession* AppEngineImplementation::prepareRecordingSession()
{
    if (FileSession* candidate = findRecordingCandidate())
    {
        activateFileSession(candidate, true);
        // Read back from the engine, since the candidate may be a different view from the one that
        // was active.
        return activeSession;
    }
    // Without an application window layer the session is made directly, and no save question can
    // stand in the way.
    if (mainApp)
        mainApp->createNewFile();
    else
        createFileSession(true, nullptr);
    // The new document replaces the active one after its save question; a
    // Cancel there keeps that document, which cannot take the audio, and
    // ends the command that asked (nothing recorded, nothing generated).
    if (!findRecordingCandidate())
    {
        Logger::logMessage("No document to record into: the new document was not made");
        return nullptr;
    }
    FileSessionOperations::CommitChangesAndUpdateViews commit;
    applyToFileSessions(commit);
    return activeSession;
}

bool AppEngineImplementation::isActiveSessionEmptyDocument() const
{
    // Empty means saved, without frames, and shown in a main view; a session without a view does
    // not qualify.
    return activeSession && activeSession->isSaved() && activeSession->getFrameCount() == 0 &&
           activeSession->getMainView() != nullptr;
}

void AppEngineImplementation::applyToFileSessions(FileSessionOperation& operation)
{
    // A copy: an operation must not change the lists, but a session's reply
    // may (a view that closes itself) and the walk stays valid.
    const std::vector<FileSession*> walk(recency);
    // The active session comes first and is skipped in the walk, so it is not handled twice. The
    // others follow from the least recently activated on.
    if (activeSession)
        operation.apply(*activeSession);
    for (FileSession* session : walk)
    {
        if (session != activeSession)
            operation.apply(*session);
    }
}

bool AppEngineImplementation::queryFileSessions(FileSessionQueryOperation& query)
{
    const std::vector<FileSession*> walk(recency);
    // Stops at the first session that answers true; the sessions after it are not asked.
    if (activeSession && query.query(*activeSession))
        return true;
    for (FileSession* session : walk)
    {
        if (session != activeSession && query.query(*session))
            return true;
    }
    return false;
}

FileSession* AppEngineImplementation::getCopySource()
{
    // Compares addresses and does not look inside the session, so the test is valid for one that
    // has already been deleted.
    if (copySource && std::find(recency.begin(), recency.end(), copySource) == recency.end())
        copySource = nullptr;
    return copySource;
}
