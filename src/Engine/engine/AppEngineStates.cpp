/*
 * Runs the engine's modes: idle with an input level meter, recording a take, and playing a
 * document. Each state takes over the shared devices in enter, does its periodic GUI work in tick,
 * whose result says whether ticking goes on, and gives everything back in leave. Audio callbacks
 * leave bytes, time stamps, flags or a level behind, and the next tick acts on them. For
 * recording, the path is audioData to ring to writeArrivedInput to file, peaks and views; for
 * playback, the fade controller feeds the player while tick derives the drawn cursor from its read
 * position. State shared with the output thread is guarded by filePlaybackMutex, and the player is
 * started and stopped outside that lock.
 */
#include "engine/AppEngineStates.h"

#include "audio/AudioFormat.h"
#include "audio/FileManager.h"
#include "audio/InputLatencyTrace.h"
#include "audio/PeakData.h"
#include "devices/PlayerBase.h"
#include "devices/RecorderBase.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/FileSession.h"
#include "engine/FileSessionManager.h"
#include "engine/FileSessionOperations.h"
#include "engine/MainApp.h"
#include "engine/MainView.h"
#include "foundation/Log.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace AppEngineStates
{
namespace
{
// Smallest and largest sample of a block into the meter's block input.
void feedMeter(InputLevelMeter& meter, const float* samples, int count)
{
    // An empty range has no smallest or largest element, so the dereferences below need at least
    // one sample.
    if (count <= 0)
        return;
    const auto range = std::minmax_element(samples, samples + count);
    meter.blockMinimum = *range.first;
    meter.blockMaximum = *range.second;
    meter.addBlockPeak();
}

// The length of a take as a person reads it: "0:42 min".
QString takeLengthText(double seconds)
{
    // Rounds down to whole seconds and lifts negative lengths to zero: 125.7 s becomes 125 and
    // reads "2:05 min", the seconds padded to two digits.
    const long whole = std::max(0L, std::lrint(std::floor(seconds)));
    return QStringLiteral("%1:%2 min").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// Converts a duration to the nearest frame count, or 0 when the frame duration is unknown or not
// positive. With 1/44100 s per frame, 0.01 s gives 441.
int framesFor(double seconds, double secondsPerFrame)
{
    // The tiny addend lifts a result that sits exactly on a half: by default lrint rounds 0.5 to
    // the even 0, while 0.5 plus the addend gives 1.
    return secondsPerFrame > 0.0 ? static_cast<int>(std::lrint(seconds / secondsPerFrame + 1e-11)) : 0;
}
} // namespace

// --- Waiting -----------------------------------------------------------------------------

Waiting::Waiting(AppEngineImplementation* engine)
    : AppEngineState(engine),
      converter(std::make_unique<FileManager>(&engine->deviceOptions, nullptr, &engine->options)),
      floatBuffer(conversionFrames)
{
}

Waiting::~Waiting() = default;

// Becomes the recorder's client, so input buffers arrive in this state's audioData. The meter
// itself is not started here; that happens in startLevelMeter.
bool Waiting::enter()
{
    if (RecorderBase* recorder = engine->inputRecorder.get())
    {
        // The old stream is told to stop before the client changes, so that the buffers of a
        // finished take are not what the meter listens to next.
        recorder->setRecording(false);
        recorder->setClient(this);
    }
    // What a take or playback showed last is no level of the input now;
    // the meter shows the input again once monitoring resumes.
    levelMeterRunning = false;
    clearLevel();
    if (engine->getCount() > 0 && engine->getActiveSession())
    {
        FileSessionOperations::SetUseHoverCursor hover;
        engine->applyToFileSessions(hover);
    }
    // From here on the engine's timer calls this state's tick; ensureTicking starts it when there
    // is something to deliver.
    engine->timer.setTickable(this);
    return true;
}

// Undoes what enter set up: the ticks stop, the hover cursor setting is reset, and a meter start
// still waiting in the window's timer is cancelled so that it cannot fire into the next state.
void Waiting::leave()
{
    levelMeterRunning = false;
    engine->timer.stop();
    if (engine->getActiveSession())
    {
        FileSessionOperations::ResetUseHoverCursor hover;
        engine->applyToFileSessions(hover);
    }
    if (FileSessionManager::MainAppWindow* window = FileSessionManager::mainAppWindow())
        window->stopLevelMeterTimer();
}

// Needed when the meter starts, because tick ends its own run by returning false once neither the
// meter nor an animation needs it.
void Waiting::ensureTicking()
{
    engine->timer.start(5);
}

// Empties the meter and shows that at once. Publishing and delivering both happen here because no
// tick may follow to hand the empty level on.
void Waiting::clearLevel()
{
    // The flag goes down before the lock is taken: blocks that arrive from now on turn back at the
    // top of audioData, and one that is already converting sees the flag before it would publish.
    meterAccepting.store(false, std::memory_order_release);
    // A block being converted right now finishes under the converter's
    // mutex before the meter is emptied.
    QMutexLocker lock(converter->getMutex());
    engine->levelMeter = InputLevelMeter();
    engine->publishInputLevel();
    engine->deliverInputLevel();
}

// Decides on the GUI thread whether the running meter has lost its input. The signs are: no first
// buffer in time, a silence that is too long, far more data than the elapsed time can yield, or a
// stream that reports itself dead.
bool Waiting::meterInputGone() const
{
    // Only a device or its server can go away; the tone generator's pseudo
    // input is silent whenever nothing plays.
    RecorderBase* recorder = engine->inputRecorder.get();
    if (!recorder || !recorder->opensInputDevice() || engine->deviceOptions.isGeneratorInputSelected())
        return false;
    const int64_t now = AppEngineImplementation::PlayClock::now();
    // Pairs with the release in audioData, which stamps the time before it adds the bytes. A count
    // above zero therefore means that the stamp of a real buffer is visible too.
    const uint64_t received = receivedBytes.load(std::memory_order_acquire);
    if (received == 0)
        return now - meterStartedNs > meterFirstInputLimitNs;
    // A buffer may arrive after the clock was read above; the difference is then negative and,
    // being signed, stays below the limit.
    if (now - lastInputNs.load(std::memory_order_acquire) > meterSilenceLimitNs)
        return true;
    // A stream whose server went away may hand one buffer over again and
    // again, far faster than the clock runs.
    const double elapsed = static_cast<double>(now - meterStartedNs) * 1e-9;
    // The margin is half as much again as real time plus two seconds for a burst at the start. At
    // 384000 bytes per second, ten seconds allow 17 * 384000 = 6528000 bytes before the stream
    // counts as runaway.
    if (meterBytesPerSecond > 0.0 && static_cast<double>(received) > (elapsed * 1.5 + 2.0) * meterBytesPerSecond)
        return true;
    return !recorder->isStreamAlive();
}

// Watches the meter's input, hands the published level to the listeners and advances session
// animations. Returns true while the meter runs or a session still animates, which keeps the timer
// going.
bool Waiting::tick()
{
    if (levelMeterRunning && meterInputGone())
    {
        Logger::logError("The input of the level meter went away; the meter shows no level until the input returns");
        // Cleared before the restart below, so the loss is handled and logged once rather than on
        // every tick.
        levelMeterRunning = false;
        if (RecorderBase* recorder = engine->inputRecorder.get())
            recorder->setRecording(false);
        clearLevel();
        if (meterRestarts < meterRestartLimit && engine->monitoringWanted)
            if (FileSessionManager::MainAppWindow* window = FileSessionManager::mainAppWindow())
            {
                // Counts restarts in a row. At the limit the meter stays off until
                // resumeInputMonitoring sets the count back to zero, so a dead input is not
                // reopened forever.
                ++meterRestarts;
                // The restart goes through the window's timer instead of reopening the device
                // inside this tick.
                window->startLevelMeterTimer();
            }
    }
    else if (levelMeterRunning && receivedBytes.load(std::memory_order_acquire) > 0 &&
             AppEngineImplementation::PlayClock::now() - meterStartedNs > 2 * meterFirstInputLimitNs)
    {
        // Input has been running for more than twice the time allowed for a first buffer, so the
        // restart worked and a later loss gets the full number of attempts again.
        meterRestarts = 0;
    }
    engine->deliverInputLevel();
    // While the meter listens the timer keeps running for its deliveries.
    const bool metering = levelMeterRunning && engine->options.enableLevelMeter;
    // With no document open there is nothing to animate, and the meter alone decides whether the
    // timer goes on.
    if (engine->getCount() == 0 || !engine->getActiveSession())
        return metering;
    bool any = metering;
    // A local copy of the list, so the loop keeps its order and its iterators even if a session's
    // tick changes which one was used last.
    const std::vector<FileSession*> sessions = engine->sessionsByRecency();
    for (FileSession* session : sessions)
    {
        // The tick stands before the "or": the other way round, the first session that wants more
        // ticks would keep the later ones from being ticked at all.
        if (session->hasAnimation())
            any = session->tick(false) || any;
    }
    return any;
}

// Ignores the command during the first 80 ms after playback ended. The time is measured by
// stopClock, which PlaybackFile::leave restarts.
void Waiting::play(bool)
{
    // A play command right after playback ended is the same key press.
    if (engine->stopClock.nsecsElapsed() < 80 * 1000000LL)
        return;
    engine->startPlayback(0);
}

void Waiting::record()
{
    engine->startRecording();
}

void Waiting::stopTones()
{
    FileSessionOperations::SetPlaySelectedFrequencies stop(false);
    engine->applyToFileSessions(stop);
}

// Stops any metering, shows an empty level and, if the meter is enabled and monitoring is wanted,
// asks the window for a delayed start. The restart count begins anew, so an input that was given
// up on gets another chance.
void Waiting::resumeInputMonitoring()
{
    RecorderBase* recorder = engine->inputRecorder.get();
    levelMeterRunning = false;
    meterRestarts = 0;
    if (recorder)
        recorder->setRecording(false);
    clearLevel();
    if (engine->options.enableLevelMeter && engine->monitoringWanted)
    {
        // The conversion model is brought up to date ahead of the delayed start; startLevelMeter
        // does it again, since the input may change in between.
        converter->updateRecordPolicy();
        if (FileSessionManager::MainAppWindow* window = FileSessionManager::mainAppWindow())
            window->startLevelMeterTimer();
        return;
    }
    if (recorder)
        recorder->setRecording(false);
}

// Opens the input for the level meter. It returns without effect when the engine is shutting down,
// monitoring is not wanted, the meter is off, nobody listens to the level, or no usable input
// exists.
void Waiting::startLevelMeter()
{
    // A start asked for before the window closed (its timer may fire after
    // the close) must not open the input again: its stream would run on
    // into the engine's destruction and hand its buffers to a freed state.
    if (engine->shutDown || !engine->monitoringWanted)
        return;
    // Without a selected input (the chosen one is missing) the meter shows no
    // level; Record tells the user about the input, the meter does not.
    if (!engine->options.enableLevelMeter || engine->inputLevelListeners.empty() || !engine->inputRecorder ||
        (engine->inputRecorder->opensInputDevice() && !engine->deviceOptions.selectedInputDevice()))
        return;
    converter->updateRecordPolicy();
    Logger::logMessage("starting level meter");
    const AudioFormat input = engine->currentInputFormat();
    // The expected data rate, against which meterInputGone spots a runaway stream. 44100 Hz with
    // two channels of 2 bytes gives 176400 bytes per second; the lower bounds of 1 keep an unset
    // rate or channel count from turning that check off.
    meterBytesPerSecond = static_cast<double>(std::max(1, input.sampleRate)) *
                          std::max(1, input.getDeviceChannelCount()) *
                          AudioFormat::deviceBytesPerSample(input.bitDepthType);
    // Counters, time stamps and the accept flag are set before the stream starts, because the
    // first buffer may arrive before startRecording returns. Resetting them afterwards would lose
    // it.
    receivedBytes.store(0);
    meterStartedNs = AppEngineImplementation::PlayClock::now();
    lastInputNs.store(meterStartedNs);
    meterAccepting.store(true, std::memory_order_release);
    levelMeterRunning = engine->inputRecorder->startRecording();
    // Nothing was opened, so the flag raised for the early buffers is taken back.
    if (!levelMeterRunning)
        meterAccepting.store(false, std::memory_order_release);
    if (levelMeterRunning)
        ensureTicking();
}

void Waiting::setCursor(int frame, bool)
{
    if (FileSession* session = engine->getActiveSession())
        session->setCursorFrame(frame);
}

void Waiting::gotoStart()
{
    engine->facade->goToFileStart(false);
}

void Waiting::devicesChanged()
{
    engine->rescanDevices();
}

// Audio thread. Converts a device block to floats, widens the meter's range with it and publishes
// the level without waiting for the GUI thread.
void Waiting::audioData(const void* bytes, int byteCount)
{
    if (!engine->options.enableLevelMeter || !bytes || byteCount <= 0 ||
        !meterAccepting.load(std::memory_order_acquire))
        return;
    // Time and byte count are noted before the lock is tried: a block skipped for the meter still
    // proves that the input is alive. The stamp comes first because meterInputGone reads the count
    // first.
    lastInputNs.store(AppEngineImplementation::PlayClock::now(), std::memory_order_release);
    receivedBytes.fetch_add(static_cast<uint64_t>(byteCount), std::memory_order_release);
    // The GUI thread holds the conversion model only to re-read the format or
    // to empty the meter; a block that meets it is skipped rather than
    // waited for.
    QMutex* mutex = converter->getMutex();
    // Waiting here could stall the audio thread behind GUI work. One skipped block merely leaves
    // out a single meter update.
    if (!mutex->tryLock())
        return;
    const int frames = converter->bytesToFrames(byteCount);
    if (frames > 0)
    {
        // Taken from the block itself, so it matches the conversion model's own idea of a frame:
        // 1024 bytes that make 256 frames give a step of 4 bytes.
        const int bytesPerFrame = byteCount / frames;
        const auto* input = static_cast<const unsigned char*>(bytes);
        for (int done = 0; done < frames;)
        {
            // floatBuffer holds conversionFrames samples and is not resized here, so a longer
            // block is converted in pieces. A block of two and a half times that size takes three
            // passes, the last one half full.
            const int chunk = std::min(conversionFrames, frames - done);
            converter->convertSamplesToFloat(input + static_cast<std::ptrdiff_t>(done) * bytesPerFrame, 0,
                                             floatBuffer.data(), chunk);
            feedMeter(engine->levelMeter, floatBuffer.data(), chunk);
            done += chunk;
        }
    }
    // Read while the mutex is still held. If clearLevel lowered the flag during the conversion,
    // this block must not be published, or an old level would follow the emptied meter.
    const bool accepting = meterAccepting.load(std::memory_order_acquire);
    mutex->unlock();
    if (!accepting)
        return;
    // The listeners live on the GUI thread: the level is only published
    // here, and the waiting state's tick hands it on.
    engine->publishInputLevel();
}

AudioFormat Waiting::recordingFormat()
{
    return engine->currentInputFormat();
}

// --- Recording ---------------------------------------------------------------------------

Recording::Recording(AppEngineImplementation* engine) : AppEngineState(engine)
{
}

Recording::~Recording() = default;

// Takes back a partly finished enter. The notice flag tells whether the view has already heard
// recordingStarted, so that each start it saw is matched by one recordingStopped.
void Recording::undoEnter(bool startedNotice)
{
    if (RecorderBase* recorder = engine->inputRecorder.get())
    {
        // The recorder returns to the waiting state, so later buffers do not land in the ring of a
        // take that does not exist.
        recorder->setRecording(false);
        recorder->setClient(engine->getWaitingState());
    }
    if (session)
    {
        session->setLiveMode(false);
        if (startedNotice && session->getMainView())
            session->getMainView()->recordingStopped();
    }
    session = nullptr;
}

// Prepares the session, the buffers and the temporary file first and starts the stream last, since
// audioData may run as soon as the stream does. Each failure passes through undoEnter and returns
// false.
bool Recording::enter()
{
    startFailed = false;
    // Bytes left from an earlier take would otherwise become the beginning of this one.
    ring.clear();
    RecorderBase* recorder = engine->inputRecorder.get();
    if (recorder)
        recorder->setClient(this);
    noInputDeviceReported.store(false);
    session = engine->prepareRecordingSession();
    if (!session)
    {
        Logger::logError("Failed to open recording temp file");
        undoEnter(false);
        return false;
    }
    session->setLiveMode(true);
    const bool notice = session->getMainView() != nullptr;
    if (notice)
        session->getMainView()->recordingStarted();
    // Marks where the document ended before the take. endTake measures the kept length from here,
    // and commitRecording receives it in leave.
    startFrameCount = session->getFrameCount();
    lastTimestampNs.store(AppEngineImplementation::PlayClock::now());
    receivedBytes.store(0);
    discardArrivedInput = false;
    writeFailed = false;
    reportedDrops = 0;

    // The ring and the work buffers are sized before the stream starts; the
    // audio thread never allocates.
    const AudioFormat input = engine->currentInputFormat();
    const std::size_t bytesPerSecond = static_cast<std::size_t>(std::max(1, input.sampleRate)) *
                                       static_cast<std::size_t>(std::max(1, input.getDeviceChannelCount())) *
                                       static_cast<std::size_t>(AudioFormat::deviceBytesPerSample(input.bitDepthType));
    inputBytesPerSecond = static_cast<double>(bytesPerSecond);
    // Room for ringSeconds of input, but at least 1 << 20 = 1048576 bytes, so that a low data rate
    // does not lead to a tiny ring. At 48000 Hz with two channels of 4 bytes, each second takes
    // 384000 bytes.
    const std::size_t capacity = std::max<std::size_t>(bytesPerSecond * ringSeconds, 1 << 20);
    if (ring.capacity() != capacity)
        ring.reserve(capacity);
    // As large as the ring, so a single read in writeArrivedInput can empty it completely.
    workBuffer.resize(capacity);
    recordingPosition = session->getCursorFrame();
    takenBytes = 0;
    // Used as a divisor when bytes are turned into frames for the latency trace, hence the lower
    // bound of 1.
    inputFrameBytes = std::max(1, input.getBytesPerFrame());
    InputLatencyTrace::instance().begin(recordingPosition, input.getDeviceChannelCount(),
                                        AudioFormat::deviceBytesPerSample(input.bitDepthType) == 4,
                                        input.sampleRate);

    if (!session->openRecordingTempFile())
    {
        Logger::logError("Failed to open recording temp file");
        undoEnter(notice);
        return false;
    }
    const double secondsPerFrame = session->getSecondsPerFrame();
    // The option counts minutes: 5 minutes at 48000 frames per second become 14400000 frames. Zero
    // turns the automatic restart in tick off.
    loopLimit = engine->options.clearRecordingTimeM > 0.0
                    ? framesFor(engine->options.clearRecordingTimeM * 60.0, secondsPerFrame)
                    : 0;
    if (!recorder || !recorder->startRecording())
    {
        // Sets this failure apart from the ones above, where no session or file could be prepared
        // and the input was not even tried.
        startFailed = true;
        Logger::logError("Failed to start recording");
        undoEnter(notice);
        return false;
    }
    // Only a recording that runs drops the redo part of the history.
    session->discardRedo();
    // Taken again after the start, so the time spent opening the file and the device does not
    // count towards the limit for the first input buffer.
    enteredNs = AppEngineImplementation::PlayClock::now();
    lastTimestampNs.store(enteredNs);
    engine->playClock.restart();
    session->setLiveMode(true);
    if (engine->mainApp)
        engine->mainApp->setContinuousRepaint(true);
    // Listeners hear of the recording only once the stream runs; the failed paths above have
    // returned without telling them.
    engine->recordingStatusListeners.notify(
        [](RecordingStatusListener* listener) { listener->recordingStatusChanged(true); });
    return true;
}

// Finishes the take in a fixed order: the last input is written, the take is committed, the file
// header is completed, and then the view and the listeners are told. The recorder goes back to the
// waiting state.
void Recording::leave()
{
    if (engine->mainApp)
        engine->mainApp->setContinuousRepaint(false);
    if (session)
    {
        // The recorder has stopped: what it handed over since the last frame
        // still belongs to the take (not after the input broke down, when
        // the ring holds what the broken stream repeated).
        if (!discardArrivedInput && !writeFailed)
            writeArrivedInput();
        discardArrivedInput = false;
        // Live mode ends before the commit, so the session is no longer treated as growing when
        // the take becomes part of it.
        session->setLiveMode(false);
        session->commitRecording(startFrameCount);
        // After the pause that the commit may append: the header counts it.
        if (RecordingDestination* file = session->getRecordingDestination())
            file->finishRecordingFile();
        if (MainView* view = session->getMainView())
            view->recordingStopped();
    }
    session = nullptr;
    if (RecorderBase* recorder = engine->inputRecorder.get())
        recorder->setClient(engine->getWaitingState());
    // A take of the tone generator's output goes back to the input it replaced.
    if (previousInputIndex >= 0 && inputActive())
    {
        // The stored index is cleared before the device changes, so the switch back is made once
        // even if the change leads into this state again.
        const int previous = previousInputIndex;
        previousInputIndex = -1;
        engine->engineDevices.changeInputDevice(previous);
    }
    engine->recordingStatusListeners.notify(
        [](RecordingStatusListener* listener) { listener->recordingStatusChanged(false); });
}

// Moves everything in the ring into the recording file, the peak data and the views. Returns false
// when nothing had arrived. It needs a session with an open destination and runs on the GUI
// thread.
bool Recording::writeArrivedInput()
{
    const std::size_t byteCount = ring.read(workBuffer.data(), workBuffer.size());
    // The ring's count of lost bytes is a running total, so a difference from the last reported
    // value means a new loss.
    const uint64_t dropped = ring.droppedBytes();
    if (dropped != reportedDrops)
    {
        // Once per take: a stream that floods the ring would flood the log.
        if (reportedDrops == 0)
            Logger::logErrorf("Recording input overflowed: %llu bytes lost so far",
                              static_cast<unsigned long long>(dropped));
        reportedDrops = dropped;
    }
    if (byteCount == 0)
        return false;
    takenBytes += byteCount;
    // The trace wants whole frames since the take began: 7056 bytes at 4 bytes per frame are frame
    // 1764.
    InputLatencyTrace::instance().inputRead(static_cast<int64_t>(takenBytes / static_cast<uint64_t>(inputFrameBytes)),
                                            AppEngineImplementation::PlayClock::now());
    RecordingDestination* file = session->getRecordingDestination();
    const int frames = file->bytesToFrames(static_cast<int>(byteCount));
    if (frames > 0)
    {
        // Grows on the GUI thread, which may allocate; the audio thread does not touch this
        // buffer.
        floatBuffer.resize(static_cast<std::size_t>(frames));
        file->convertSamplesToFloat(workBuffer.data(), 0, floatBuffer.data(), frames);
        if (engine->options.enableLevelMeter)
            feedMeter(engine->levelMeter, floatBuffer.data(), frames);
    }
    RecordingDestination::RecordedWriteReport report;
    file->writeRecordedData(workBuffer.data(), static_cast<int>(byteCount), &report);
    // The flag stays set for the rest of the take. It makes tick end the recording and keeps leave
    // from writing to the same file again.
    if (report.writeFailed)
        writeFailed = true;
    FileSessionViewData& view = session->getViewData();
    if (report.framesWritten > 0)
    {
        // After a partial write, just the frames that reached the file get peaks: with 1000
        // converted and 600 written, 600 are appended. The waveform thus stays in step with the
        // file, and the read stays inside floatBuffer.
        session->getPeakData()->append(floatBuffer.data(), std::min(frames, report.framesWritten));
        session->growDuringRecording(report.editLength);
    }
    // Read after the write and the growth, which move the cursor. tick adds the clock's share to
    // this position until the next input arrives.
    recordingPosition = view.cursorFrame;
    session->markChanged();
    for (FileSession* other : engine->sessionsByRecency())
    {
        // Another session on the same underlying file has its own view data, so its length is
        // brought up to date here.
        if (other != session && other->getImplementation() == session->getImplementation() &&
            report.framesWritten > 0)
            other->getViewData().fileLength = report.editLength;
    }
    return true;
}

// Says whether the take must end, with a write failure ranking first. The input checks follow:
// silence, a runaway stream, then a dead one; they are passed over for the tone generator or when
// input timing is not checked.
Recording::Failure Recording::inputFailure()
{
    if (writeFailed)
        return Failure::WriteFailed;
    // The tone generator's pseudo input has no device that could go away.
    if (engine->deviceOptions.isGeneratorInputSelected() || !inputTimingChecked)
        return Failure::None;
    const int64_t now = AppEngineImplementation::PlayClock::now();
    const uint64_t received = receivedBytes.load(std::memory_order_acquire);
    const int64_t sinceLast = now - lastTimestampNs.load(std::memory_order_acquire);
    // Before the first buffer the time counts from the start of the recording, afterwards from the
    // last buffer. Each case has its own limit.
    if (received == 0 ? now - enteredNs > firstInputLimitNs : sinceLast > silentInputLimitNs)
        return Failure::InputLost;
    // A stream whose server went away may hand over one buffer again and
    // again, far faster than the clock runs.
    const double elapsed = static_cast<double>(now - enteredNs) * 1e-9;
    // After ten seconds this allows fifteen seconds' worth of data plus inputAheadSeconds;
    // anything beyond that cannot come from a device running at its stated rate.
    if (inputBytesPerSecond > 0.0 &&
        static_cast<double>(received) > (elapsed * 1.5 + inputAheadSeconds) * inputBytesPerSecond)
        return Failure::InputLost;
    RecorderBase* recorder = engine->inputRecorder.get();
    if (recorder && !recorder->isStreamAlive())
        return Failure::InputLost;
    return Failure::None;
}

// Stops a broken take, keeps what was written and tells the user why. The log entry and the
// message differ for a lost input and a failed write.
void Recording::endTake(Failure failure)
{
    // Kept locally because leave clears the member while the engine stops.
    FileSession* recorded = session;
    if (!recorded)
        return;
    RecordingDestination* file = recorded->getRecordingDestination();
    // Fetched before the stop, since finishing the file comes between the failure and the message.
    const std::string reason = file ? file->recordingWriteError() : std::string();
    // Must be set before stopAudio: leave reads it to decide whether the rest of the ring still
    // belongs to the take.
    discardArrivedInput = failure == Failure::InputLost;
    engine->stopAudio(false, false);
    // Read after the stop, so it covers what was committed. A document that grew from 48000 to
    // 144000 frames at 48000 per second gives 2.0 s, shown as "0:02 min".
    const double seconds = static_cast<double>(recorded->getFrameCount() - startFrameCount) *
                           recorded->getSecondsPerFrame();
    const QString kept = takeLengthText(seconds);
    QString text;
    if (failure == Failure::InputLost)
    {
        Logger::logErrorf("Recording stopped: the input device or the sound server went away (%.1f s kept)",
                          seconds);
        text = QCoreApplication::translate("AppEngine", "Recording stopped: the input device or the sound server "
                                                        "went away.\n\nWhat was recorded before (%1) is kept in "
                                                        "the document; save it to keep it.")
                   .arg(kept);
    }
    else
    {
        Logger::logErrorf("Recording stopped: the recorded audio could not be written (%s; %.1f s kept)",
                          reason.c_str(), seconds);
        text = QCoreApplication::translate("AppEngine",
                                           "Recording stopped: the recorded audio could not be written to the "
                                           "recording folder (%1).\n\nThe disk may be full. What was written "
                                           "before (%2) is kept in the document; free some space and save it to "
                                           "keep it.")
                   .arg(QString::fromStdString(reason), kept);
    }
    if (engine->mainApp)
        engine->mainApp->reportAudioFailure(text);
}

// One frame of the recording: failure check, writing, then redrawing. Returns false when there is
// no session, the engine is busy or the take has ended.
bool Recording::tick()
{
    if (!session || engine->isBusy())
        return false;
    // Checked before the ring is emptied, so that what a runaway stream repeated is not written
    // into the take.
    const Failure failure = inputFailure();
    if (failure != Failure::None)
    {
        endTake(failure);
        return false;
    }
    const bool arrived = writeArrivedInput();
    if (writeFailed)
    {
        endTake(Failure::WriteFailed);
        return false;
    }
    if (!arrived)
    {
        // No new input since the last frame: the cursor moves on by the clock.
        const int64_t sinceLast =
            AppEngineImplementation::PlayClock::now() - lastTimestampNs.load(std::memory_order_acquire);
        // With 48000 frames per second, 16 ms since the last buffer move the cursor 768 frames
        // ahead. The bound at zero covers a buffer stamped while the clock was being read.
        const int elapsed = std::max(0, framesFor(sinceLast * 1e-9, session->getSecondsPerFrame()));
        FileSessionViewData& view = session->getViewData();
        const int smooth = recordingPosition + elapsed;
        // Nothing is redrawn when the estimate rounds to the frame that is already shown.
        if (smooth != view.drawnCursorFrame)
        {
            // The clock runs ahead of the written frames, so the cursor goes
            // past the file end here; the time model must hear of it all the
            // same, or the views see no change.
            view.cursorFrame = smooth;
            view.drawnCursorFrame = smooth;
            view.timeRuler.setCursor(smooth);
            session->tick(false);
        }
        for (FileSession* other : engine->sessionsByRecency())
        {
            if (other != session && other->hasAnimation())
                other->tick(false);
        }
        return true;
    }
    session->tick(false);
    if (engine->options.enableLevelMeter)
        engine->notifyInputLevel();
    for (FileSession* other : engine->sessionsByRecency())
    {
        if (other != session)
            other->tick(false);
    }
    // Comes after the drawing because it replaces the running take; the recording goes on
    // afterwards, so the tick still returns true.
    if (loopLimit > 0 && session->getFrameCount() >= loopLimit)
        loopRestart();
    return true;
}

// Stops at the length limit, deletes the whole content of the document and records again from
// empty. That includes whatever was there before the take began.
void Recording::loopRestart()
{
    FileSession* recorded = session;
    if (!recorded)
        return;
    engine->activateFileSession(recorded, false);
    engine->stopAudio(false, true);
    // The length is read after the stop, since the commit may have added frames, and those must go
    // as well.
    recorded->setSelection({0, recorded->getFrameCount()});
    recorded->deleteSelectionForLoopRestart();
    engine->startRecording();
}

void Recording::selectionFinished()
{
    if (!session || session != engine->getActiveSession())
        return;
    FileSessionViewData& view = session->getViewData();
    // The view follows the recording only if its position has not passed the right edge. With a
    // visible end of 50000, position 48000 is followed and 60000 is not, so someone looking at an
    // earlier passage is not pulled away.
    view.followsCursor = recordingPosition <= view.visibleRange.end;
}

void Recording::play(bool stop)
{
    if (stop)
        engine->stopAudio(true, true);
    else
        engine->startPlayback(0);
}

// A second record command ends the take, so the same key starts and stops it.
void Recording::record()
{
    engine->stopAudio(true, true);
}

void Recording::stopRecording()
{
    engine->stopAudio(true, true);
}

void Recording::restartActivity()
{
    engine->startRecording();
}

// True while the tone generator is the selected input; leave then switches back to the input that
// was used before.
bool Recording::inputActive()
{
    return engine->deviceOptions.isGeneratorInputSelected();
}

// Audio thread. Copies the block into the ring sized by enter and leaves file and view work to
// tick. An empty call renews the time stamp but does not count as received input.
void Recording::audioData(const void* bytes, int byteCount)
{
    // A plain time stamp: the play clock belongs to the GUI thread.
    const int64_t now = AppEngineImplementation::PlayClock::now();
    if (byteCount > 0)
    {
        ring.write(bytes, static_cast<std::size_t>(byteCount));
        receivedBytes.fetch_add(static_cast<uint64_t>(byteCount), std::memory_order_release);
        InputLatencyTrace::instance().blockArrived(bytes, byteCount, now);
    }
    lastTimestampNs.store(now, std::memory_order_release);
}

AudioFormat Recording::recordingFormat()
{
    return engine->currentInputFormat();
}

// --- PlaybackFile ------------------------------------------------------------------------

PlaybackFile::PlaybackFile(AppEngineImplementation* engine)
    : AppEngineState(engine), fadeController(this), fadeBuffer(this)
{
}

PlaybackFile::~PlaybackFile() = default;

void PlaybackFile::resetRegression()
{
    regression.reset();
}

// Loads the controller with the file, format, gain and range of the current session. The callers
// hold filePlaybackMutex, and the session must have a destination with a wave format, as both are
// dereferenced. Only a fresh start sets the position; a reconfiguration leaves it alone.
void PlaybackFile::configureFadeController(bool starting)
{
    RecordingDestination* file = session->getRecordingDestination();
    const double secondsPerFrame = session->getSecondsPerFrame();
    fadeController.setDataSource(file);
    fadeController.setCurrentSourceId(session->getId());
    fadeController.setOutputFormat(*file->getWaveFormat(), engine->deviceOptions.outputLatencyMs, 0);
    // The option is in milliseconds: 50 ms at 44100 frames per second make a fade of 2205 frames.
    fadeController.setFadeLength(framesFor(engine->options.fadeInOutTimeMs2 / 1000.0, secondsPerFrame), false);
    if (starting)
        fadeController.setLastPosition(session->getCursorFrame());
    fadeController.setGain(engine->deviceOptions.playbackGain());
    fadeController.setPlayRange(playRange.start, playRange.end);
    fadeController.setDataLength(session->getFrameCount());
    fadeController.setLoop(engine->options.loopSelection);
}

// Builds the filter before taking the lock and only swaps it in under it, so the output thread is
// not held up by the design. A null file or a missing format leaves no filter installed.
void PlaybackFile::installFrequencyFilter(FileSession* file)
{
    std::unique_ptr<PlaybackFrequencyFilter> designed;
    if (file)
        if (const RecordingDestination* destination = file->getRecordingDestination())
            if (const WaveFormat* format = destination->getWaveFormat())
                designed = PlaybackFrequencyFilter::design(file->frequencyFilterResponse(),
                                                           static_cast<double>(format->samplesPerSec), format->channels);
    {
        QMutexLocker lock(&engine->filePlaybackMutex);
        // Pointer and owner change under the same lock. The old filter ends up in the local
        // variable and is destroyed after the lock is released, when the controller no longer
        // refers to it.
        fadeController.setFrequencyFilter(designed.get());
        frequencyFilter.swap(designed);
    }
}

void PlaybackFile::frequencyFiltersChanged()
{
    if (session)
        installFrequencyFilter(session);
}

// Connects the active document to the player and starts the stream. Returns false when there is no
// document or player, or when the stream does not start; in that last case it cleans up after
// itself.
bool PlaybackFile::enter()
{
    FileSession* active = engine->getActiveSession();
    PlayerBase* player = engine->filePlayer.get();
    if (!active || !player)
        return false;
    {
        // The session is set under the lock because sourceSwitched reads it on the audio thread.
        QMutexLocker lock(&engine->filePlaybackMutex);
        player->setSource(&fadeController);
        session = active;
    }
    installFrequencyFilter(session);
    session->getViewData().followsCursor = true;
    session->prepareForPlayback();
    session->setLiveMode(false);
    // Pressing play with the cursor at the end starts over from frame 0 instead of ending at once.
    if (session->getCursorFrame() >= session->getFrameCount())
        session->setCursorFrame(0);
    startSliderTones();
    jumpPending = false;
    displayedEnd = session->getFrameCount();
    restartClock = false;
    wrapPending = false;
    resynchronise = false;
    playRange = session->getSelection();
    fadeOutFinished = false;
    running = true;
    {
        // The controller is fully set up before the player starts, since the first request for
        // samples can come immediately.
        QMutexLocker lock(&engine->filePlaybackMutex);
        configureFadeController(true);
        fadeController.startWithFade(false);
    }
    session->getViewData().drawnCursorFrame = session->getCursorFrame();
    player->setStopReason(0);
    player->startPlayback();
    if (player->lastStartFailed())
    {
        // Nothing plays: back to waiting at once instead of a playing
        // engine that waits for a stream that never runs.
        const bool noDevice = !player->hasOutputDevice();
        player->setStopReason(PlayerBase::silentStopReason);
        player->stopPlayback(true);
        leave();
        {
            // The player must not keep this controller as its source once the state has been left.
            QMutexLocker lock(&engine->filePlaybackMutex);
            player->setSource(nullptr);
        }
        Logger::logError("Playback did not start: the output stream could not be opened or started");
        // Without any device the player has said so itself.
        if (!noDevice && engine->mainApp)
            engine->mainApp->reportAudioFailure(QCoreApplication::translate(
                "AppEngine", "Playback could not start: the playback device could not be opened. Check that the "
                             "sound server runs and that the output chosen in the audio settings is there."));
        return false;
    }
    engine->playClock.restart();
    // -1 is no frame, so the first tick sees a moved position and the stall time counts from
    // there.
    lastSeenPosition = -1;
    positionMovedNs = AppEngineImplementation::PlayClock::now();
    if (engine->mainApp)
        engine->mainApp->setContinuousRepaint(true);
    resetRegression();
    return true;
}

void PlaybackFile::endLostPlayback()
{
    Logger::logError("Playback stopped: the output device or the sound server went away");
    // Stopped before the message is shown, so playback is already over while the user reads it.
    engine->stopAudio(true, false);
    if (engine->mainApp)
        engine->mainApp->reportAudioFailure(QCoreApplication::translate(
            "AppEngine", "Playback stopped: the playback device or the sound server went away.\n\nConnect the "
                         "device or start the sound server, then play again."));
}

void PlaybackFile::leave()
{
    if (engine->mainApp)
        engine->mainApp->setContinuousRepaint(false);
    if (session)
        session->stopAnimation();
    stopSliderTones();
    {
        // The audio thread may be in sourceSwitched right now; the lock makes it see either the
        // session or null.
        QMutexLocker lock(&engine->filePlaybackMutex);
        session = nullptr;
    }
    // Called after the block above because it takes the same mutex itself.
    installFrequencyFilter(nullptr);
    running = false;
    // Waiting::play measures from here to ignore a play command that follows too closely.
    engine->stopClock.restart();
}

// Reads the playback position under the lock, estimates the cursor from it and notes a lost or
// ended stream. Those two are handled after the lock is released, since stopping the player needs
// the same mutex.
bool PlaybackFile::tick()
{
    if (!session || !running || engine->isBusy())
        return false;
    PlayerBase* player = engine->filePlayer.get();
    double t = engine->playClock.nsecsElapsed() * 1e-9;
    bool ended = false;
    bool lost = false;
    {
        QMutexLocker lock(&engine->filePlaybackMutex);
        // One reading serves the stall check, the regression and the range limit, so they agree
        // within a frame.
        const int p = fadeController.getReadPosition();
        // The tail of the fade-out is playing from fadeBuffer, and the controller's position no
        // longer says what is heard.
        if (fadeOutFinished)
            return false;
        // A stream whose device or server went away takes no more samples
        // but may still count as playing: the position stands still.
        const int64_t now = AppEngineImplementation::PlayClock::now();
        if (p != lastSeenPosition)
        {
            lastSeenPosition = p;
            positionMovedNs = now;
        }
        else if (player->shouldContinue() && now - positionMovedNs > stalledOutputLimitNs)
            lost = true;
        // The time measured above belongs to the round before the loop wrapped, so it starts again
        // from zero together with the clock.
        if (wrapPending.exchange(false))
        {
            engine->playClock.restart();
            t = 0.0;
        }
        if (lost)
        {
        }
        else if (!player->shouldContinue())
        {
            ended = true;
        }
        else if (session->hasAnimation())
        {
            // An animation moves the view by itself. Clock and regression start afresh, so points
            // from before it do not bend the estimate afterwards.
            engine->playClock.restart();
            resetRegression();
        }
        else
        {
            // After a wrap the old points lie on another line, and mixing them with new ones would
            // place the cursor between the two rounds.
            if (restartClock.exchange(false))
                resetRegression();
            else if (p > 0)
                regression.add(t, p);
            FileSessionViewData& view = session->getViewData();
            if (resynchronise.exchange(false))
                view.followsCursor = true;

            // The cursor stays where it was put until resynchronise or a new cursor position makes
            // the view follow again.
            if (!view.followsCursor)
                return true;
            // The line through the collected points gives a smoother cursor than the raw position,
            // which is used until three points exist. A slope of 48000 and an intercept of 1000
            // give frame 25000 at 0.5 s.
            const int a = regression.count() >= 3 ? static_cast<int>(std::trunc(t * regression.slope() +
                                                                                 regression.intercept()))
                                                  : p;
            const int advance = a - view.drawnCursorFrame;
            // Estimates may fall slightly behind what is drawn. The cursor does not step back for
            // that, only for a real jump.
            if (advance <= 0 && !jumpPending)
                return true;
            // If the two differ, something else has moved the cursor since the last frame, and its
            // position is not overwritten.
            if (view.cursorFrame == view.drawnCursorFrame)
            {
                const int c = jumpPending ? a : std::max(a, view.drawnCursorFrame);
                const int frames = session->getFrameCount();
                int limit = displayedEnd;
                // Keeps the estimate from overshooting the selection. With a range of 1000 to
                // 5000, a read position of 4900 and an estimate of 5100, the cursor is held at
                // 4999.
                if (playRange.start < playRange.end && p < playRange.end)
                    limit = std::min(limit, playRange.end - 1);
                const int cursor = c >= frames ? frames : std::min(c, limit);
                // Through the session, so that the time model's level drops:
                // the update manager then moves the playback cursor, the
                // spectrum and the scrolling view in this frame.
                session->setCursorFrame(cursor);
                view.drawnCursorFrame = cursor;
            }
            jumpPending = false;
            float peak = 0.0f;
            // The meter shows what was just played, taken from the stored peaks. One absolute
            // value serves for both sides, so the block runs from -peak to +peak.
            const FrameRange played{fadeController.playedRangeStart, fadeController.playedRangeEnd};
            if (session->getPeakData()->getAbsPeakInRange(played, peak))
            {
                engine->levelMeter.blockMinimum = -peak;
                engine->levelMeter.blockMaximum = peak;
                engine->levelMeter.addBlockPeak();
            }
        }
    }
    if (lost)
    {
        endLostPlayback();
        return false;
    }
    if (ended)
    {
        playbackEnded(0);
        return false;
    }
    session->tick(true);
    if (engine->options.enableLevelMeter)
        engine->notifyInputLevel();
    updateSliderTones();
    for (FileSession* other : engine->sessionsByRecency())
    {
        if (other != session)
            other->tick(false);
    }
    // Asked again because the stream may have ended while the views were drawn.
    if (player->shouldContinue())
        return true;
    playbackEnded(0);
    return false;
}

// Reports the end of the stream. It is ignored while a document is being activated, because the
// player is then being rearranged and not finished.
void PlaybackFile::playbackEnded(int reason)
{
    if (engine->activationInProgress)
        return;
    if (engine->mainApp)
        engine->mainApp->playerThreadEnded(reason);
    else
        // Without an application this runs on the GUI thread only (from the
        // tick); the audio thread's report is left to the next tick.
        engine->playbackEvent(reason);
}

// Runs on the GUI thread. Reason 1, set by sourceSwitched, means that the format changed and the
// stream must be opened anew; any other reason shows the final position and returns to waiting.
void PlaybackFile::playbackEvent(int reason)
{
    if (!session)
        return;
    PlayerBase* player = engine->filePlayer.get();
    if (reason == 1)
    {
        {
            QMutexLocker lock(&engine->filePlaybackMutex);
            // Keeps the position, so the new stream carries on where the old one broke off.
            configureFadeController(false);
            displayedEnd = session->getFrameCount();
            fadeController.enable();
        }
        // Removes the 1 left by sourceSwitched, so that the next end of the stream is not taken
        // for another format change.
        player->setStopReason(0);
        player->startPlayback();
        running = true;
        restartClock = false;
        resynchronise = true;
        positionMovedNs = AppEngineImplementation::PlayClock::now();
        return;
    }
    session->setCursorFrame(fadeController.getReadPosition());
    session->tick(true);
    // If the player runs again by the time this event is handled, the state stays in place.
    if (!engine->activationInProgress && !player->shouldContinue())
        engine->setState(AppEngineImplementation::WaitingState);
}

// Brings playback to a new cursor position, possibly in another document. A running stream of the
// right format is faded over to the target; a document of another format gets a newly opened
// stream.
void PlaybackFile::cursorMoved(int frame, bool restartAtCursor)
{
    engine->playClock.restart();
    FileSession* active = engine->getActiveSession();
    PlayerBase* player = engine->filePlayer.get();
    if (!active)
    {
        QMutexLocker lock(&engine->filePlaybackMutex);
        jumpPending = true;
        resetRegression();
        return;
    }
    // Another file: its playback files are synced and its fade table is
    // built before the lock is taken, so that the audio thread never waits
    // for file work or an allocation; under the lock they are only swapped in.
    const bool otherFile = session != active;
    FadeRamp preparedRamp;
    if (otherFile)
    {
        active->prepareForPlayback();
        RecordingDestination* file = active->getRecordingDestination();
        // A file without a playback format is not switched to; the current
        // one plays on.
        if (!file || !file->selectPlaybackPolicy())
            return;
        preparedRamp.resize(framesFor(engine->options.fadeInOutTimeMs2 / 1000.0, active->getSecondsPerFrame()),
                            false);
    }
    bool reopen = false;
    {
        QMutexLocker lock(&engine->filePlaybackMutex);
        jumpPending = true;
        resetRegression();
        if (otherFile)
        {
            // A copy, not a reference: configuring the controller for the other file changes the
            // format it returns, and the comparison needs both.
            const WaveFormat streamFormat = *fadeController.format();
            session = active;
            // preparedRamp was declared outside the lock, so whatever the swap hands back is freed
            // after the audio thread can go on.
            fadeController.swapRamp(preparedRamp);
            configureFadeController(false);
            const WaveFormat& fileFormat = *fadeController.format();
            // The open stream plays at its own rate and channel count: a file
            // of another format needs a stream of its own.
            reopen = player && (fileFormat.samplesPerSec != streamFormat.samplesPerSec ||
                                fileFormat.channels != streamFormat.channels ||
                                fileFormat.bitsPerSample != streamFormat.bitsPerSample);
        }
        else if (frame == fadeController.getReadPosition())
            return;
        // A new stream has nothing to fade out from, so it starts at the target with a fade-in.
        // Otherwise the controller handles the change within the running stream.
        if (reopen)
        {
            fadeController.setLastPosition(frame);
            fadeController.startWithFade(false);
            fadeController.enable();
        }
        else
            fadeController.scheduleFade(frame, session->getId());
        if (restartAtCursor)
        {
            session->getViewData().followsCursor = true;
            resynchronise = false;
        }
    }
    if (reopen)
    {
        // Done after the lock is released, because the player takes that mutex itself while
        // stopping. The reason is set back to 0 before the new start.
        player->setStopReason(PlayerBase::silentStopReason);
        player->stopPlayback(true);
        player->setStopReason(0);
        player->startPlayback();
        running = true;
        positionMovedNs = AppEngineImplementation::PlayClock::now();
    }
}

void PlaybackFile::selectionFinished()
{
    engine->playClock.restart();
    resetRegression();
    // A running playback already gets its range through playRangeChanged, so a start is needed
    // only when nothing plays.
    if (engine->filePlayer->isPlaying(true))
        return;
    engine->startPlayback(0);
}

void PlaybackFile::setCursor(int frame, bool)
{
    if (FileSession* active = engine->getActiveSession())
        active->setCursorFrame(frame);
    // The session's cursor is set first and the sound follows; passing true makes the view follow
    // playback from there.
    cursorMoved(frame, true);
}

// Lets playback die away instead of cutting it. The rest of the sound is rendered into fadeBuffer,
// which then replaces the controller as the player's source. Without a running stream or a tail,
// the player is stopped directly.
void PlaybackFile::stopWithFade()
{
    PlayerBase* player = engine->filePlayer.get();
    // The player takes the playback mutex itself when it stops its stream:
    // the stop is made after the lock is released, never under it.
    bool stopNow = false;
    {
        QMutexLocker lock(&engine->filePlaybackMutex);
        fadeOutFinished = true;
        const int frames = fadeController.stop();
        // The buffer counts single samples, not frames: 2205 frames in stereo need 4410. A missing
        // channel count is taken as 1.
        const int samples = frames * std::max(1, fadeController.getChannels());
        if (samples > 0 && player && player->isPlaying(false))
        {
            float* tail = fadeBuffer.resize(samples);
            fadeController.render(tail, samples, frames);
            player->setSource(&fadeBuffer);
        }
        else
        {
            stopNow = player != nullptr;
        }
        // Read after the rendering, so it includes the faded tail.
        displayedEnd = fadeController.getReadPosition();
        if (playRange.start < playRange.end && displayedEnd >= playRange.start && displayedEnd < playRange.end)
            displayedEnd = std::min(displayedEnd, playRange.end - 1);
        if (session)
            session->getViewData().followsCursor = false;
    }
    if (stopNow)
        player->stopPlayback(true);
    Logger::logDebug("finished fadeout");
}

// The argument is ignored; the gain comes from the device options, the same source that
// configureFadeController uses.
void PlaybackFile::volumeChanged(float)
{
    QMutexLocker lock(&engine->filePlaybackMutex);
    fadeController.setGain(engine->deviceOptions.playbackGain());
}

void PlaybackFile::play(bool)
{
    engine->stopAudio(true, true);
}

void PlaybackFile::record()
{
    engine->startRecording();
}

void PlaybackFile::restartActivity()
{
    engine->startPlayback(0);
}

void PlaybackFile::gotoStart()
{
    // The cursor move restarts playback at the start.
    engine->facade->goToFileStart(true);
}

void PlaybackFile::playRangeChanged()
{
    QMutexLocker lock(&engine->filePlaybackMutex);
    // A selection made in another document must not change the range of the one that is playing.
    if (!session || session != engine->getActiveSession())
        return;
    playRange = session->getSelection();
    fadeController.setPlayRange(playRange.start, playRange.end);
}

void PlaybackFile::loopChanged()
{
    QMutexLocker lock(&engine->filePlaybackMutex);
    fadeController.setLoop(engine->options.loopSelection);
}

// Makes the next tick drop the collected regression points instead of adding to them.
void PlaybackFile::stopStarted()
{
    restartClock = true;
}

// Cancels that request and has the next tick follow the playback cursor again.
void PlaybackFile::fadeOutReached()
{
    restartClock = false;
    resynchronise = true;
}

void PlaybackFile::positionWrapped()
{
    // Audio output thread: the next tick restarts the play clock (it is read
    // and restarted on the GUI thread only).
    jumpPending = true;
    wrapPending = true;
    restartClock = true;
}

void PlaybackFile::playbackFinished(int reason)
{
    // Audio output thread: only an application can queue this; without one
    // the next tick sees the ended stream.
    if (engine->mainApp && !engine->activationInProgress)
        engine->mainApp->playerThreadEnded(reason);
}

// Reports whether the session's file no longer fits the open stream in rate or channel count.
// Without a session, file or format the answer is false.
bool PlaybackFile::sourceSwitched(const WaveFormat& outputFormat)
{
    // Called under the player mutex on the audio thread: compare only; the
    // restart (playbackEvent 1) reconfigures on the GUI thread.
    RecordingDestination* file = session ? session->getRecordingDestination() : nullptr;
    const WaveFormat* current = file ? file->getWaveFormat() : nullptr;
    if (!current || (current->samplesPerSec == outputFormat.samplesPerSec &&
                     current->channels == outputFormat.channels))
        return false;
    // The reason goes to playbackEvent, which opens the new stream. Clearing running makes tick
    // stand aside until then.
    engine->filePlayer->setStopReason(1);
    running = false;
    return true;
}
} // namespace AppEngineStates
