#pragma once
// The three modes of the engine.
//
// Waiting: idle; converts input in place for the level meter on the audio
// input thread (no allocation, a try-lock of the conversion model so the
// audio thread never waits) and ticks view animations from the engine's
// 5 ms timer.
// Recording: the audio input thread only writes each buffer into a
// pre-allocated single-producer/single-consumer ring and stores a time
// stamp; every swapped frame the GUI thread takes what arrived, converts it,
// writes it through the file model into the recording's temporary file and
// grows the views. Leaving commits the take as one undoable command.
// PlaybackFile: the file player renders the fade controller on the audio
// output thread under the engine's file-playback mutex; every swapped frame
// places the cursor from a least-squares line over the reported positions.
#include "audio/FrameRange.h"
#include "devices/FadeController.h"
#include "devices/PlaybackControllerListener.h"
#include "devices/PlaybackFrequencyFilter.h"
#include "devices/RecorderClient.h"
#include "devices/WavePlaybackFadeBuffer.h"
#include "engine/AppEngineState.h"
#include "engine/LinearRegression.h"
#include "engine/RecordingInputRing.h"
#include "engine/Tickable.h"
#include "engine/DispatcherToneSink.h"
#include "sliders/SliderPlaybackTracker.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class FileManager;
class FileSession;
struct AudioFormat;

namespace AppEngineStates
{
class Waiting : public AppEngineState, public Tickable, public RecorderClient
{
public:
    explicit Waiting(AppEngineImplementation* engine);
    ~Waiting() override;

    bool enter() override;
    void leave() override;
    void ensureTicking() override;
    bool tick() override;
    void play(bool stop) override;
    void record() override;
    void stopTones() override;
    void resumeInputMonitoring() override;
    void startLevelMeter() override;
    void setCursor(int frame, bool notify) override;
    void gotoStart() override;
    void devicesChanged() override;
    bool isIdle() override { return true; }
    bool allowsCursorJump() override { return true; }

    // Audio input thread: level meter only.
    void audioData(const void* bytes, int byteCount) override;
    AudioFormat recordingFormat() override;

    // Frames the in-place conversion takes per callback; larger buffers are
    // converted in pieces.
    static constexpr int conversionFrames = 8192;

    // How long the level meter's input may stay silent (after its first
    // block, and before it) before the input counts as gone; the meter then
    // shows no level instead of the last one.
    static constexpr int64_t meterSilenceLimitNs = 1000000000LL;
    static constexpr int64_t meterFirstInputLimitNs = 3000000000LL;
    bool isLevelMeterRunning() const { return levelMeterRunning; }

private:
    // The meter and every level display back to no level (GUI thread, with
    // the input stream closed).
    void clearLevel();
    // The input of a running meter went away: a silent, stopped or runaway
    // stream (looked at once per tick).
    bool meterInputGone() const;

    std::unique_ptr<FileManager> converter;
    std::vector<float> floatBuffer;
    // The input runs for the level meter: the tick delivers its levels.
    bool levelMeterRunning = false;
    // Written by the audio input thread, read by the tick.
    std::atomic<int64_t> lastInputNs{0};
    std::atomic<uint64_t> receivedBytes{0};
    // Input is taken for the meter only between its start and the moment it
    // stops or its input counts as gone (a broken stream may go on calling).
    std::atomic<bool> meterAccepting{false};
    int64_t meterStartedNs = 0;
    double meterBytesPerSecond = 0.0;
    // Restarts of a meter whose input went away before it ran a while: a
    // stream that broke for a moment comes back, a server that is gone is
    // not asked again and again.
    int meterRestarts = 0;
    static constexpr int meterRestartLimit = 3;
};

class Recording : public AppEngineState, public Tickable, public RecorderClient
{
public:
    explicit Recording(AppEngineImplementation* engine);
    ~Recording() override;

    bool enter() override;
    void leave() override;
    bool tick() override;
    void frameTick() override { tick(); }
    void loopRestart() override;
    void selectionFinished() override;
    void play(bool stop) override;
    void record() override;
    void stopRecording() override;
    void restartActivity() override;
    bool inputActive() override;
    void updateViews() override {}
    bool updateAllSessions() override { return false; }
    bool isIdle() override { return false; }
    bool allowsCursorJump() override { return false; }

    // Audio input thread: ring write and time stamp only.
    void audioData(const void* bytes, int byteCount) override;
    AudioFormat recordingFormat() override;

    FileSession* getSession() const { return session; }
    int getLoopLimit() const { return loopLimit; }
    // The last enter failed because the recorder did not start.
    bool recorderStartFailed() const { return startFailed; }
    int previousInputIndex = -1;

    // Seconds of input the ring holds: ticks may stall this long without
    // losing input.
    static constexpr int ringSeconds = 4;
    const RecordingInputRing& getRing() const { return ring; }
    // Bytes the ring refused since recording started (0 in every correct run).
    uint64_t droppedBytes() const { return ring.droppedBytes(); }

    // Why a take ended by itself.
    enum class Failure
    {
        None,
        InputLost,  // the device or the sound server went away
        WriteFailed // the recorded audio could not be written (disk full, ...)
    };
    // How long the input may stay silent, and how far ahead of the clock it
    // may run, before the input counts as lost.
    static constexpr int64_t silentInputLimitNs = 4000000000LL;
    static constexpr int64_t firstInputLimitNs = 10000000000LL;
    static constexpr double inputAheadSeconds = 2.0;
    // Off: input is not held against the clock (for tests that hand over
    // input in virtual time, faster than real time).
    void setInputTimingChecked(bool on) { inputTimingChecked = on; }

private:
    void undoEnter(bool startedNotice);
    // Takes what the ring holds into the file; false when nothing arrived.
    bool writeArrivedInput();
    // What ended the take by itself, looked at once per tick before the
    // arrived input is written (input that runs ahead of the clock is a
    // broken stream repeating itself and is not taken).
    Failure inputFailure();
    // Ends the take at a failure: stop, keep what was recorded, log it and
    // tell the user once.
    void endTake(Failure failure);

    RecordingInputRing ring;
    std::atomic<int64_t> lastTimestampNs{0};
    // Written by the audio input thread, read by the tick.
    std::atomic<uint64_t> receivedBytes{0};
    int64_t enteredNs = 0;
    double inputBytesPerSecond = 0.0;
    // Bytes the ticks took from the ring since the take started.
    uint64_t takenBytes = 0;
    int inputFrameBytes = 1;
    bool discardArrivedInput = false;
    bool writeFailed = false;
    bool inputTimingChecked = true;
    bool startFailed = false;
    std::vector<unsigned char> workBuffer;
    std::vector<float> floatBuffer;
    FileSession* session = nullptr;
    int startFrameCount = 0;
    int recordingPosition = 0;
    int loopLimit = 0;
    uint64_t reportedDrops = 0;
};

class PlaybackFile : public AppEngineState, public Tickable, public PlaybackControllerListener
{
public:
    explicit PlaybackFile(AppEngineImplementation* engine);
    ~PlaybackFile() override;

    bool enter() override;
    void leave() override;
    bool tick() override;
    void frameTick() override { tick(); }
    void playbackEnded(int reason);
    void playbackEvent(int reason) override;
    void cursorMoved(int frame, bool restartAtCursor) override;
    void selectionFinished() override;
    void setCursor(int frame, bool notify) override;
    void stopWithFade() override;
    void volumeChanged(float volume) override;
    void play(bool stop) override;
    void record() override;
    void restartActivity() override;
    void gotoStart() override;
    bool allowsCursorJump() override { return true; }
    bool isIdle() override { return false; }
    // How long the play position may stand still while the stream claims to
    // play before the output counts as lost.
    static constexpr int64_t stalledOutputLimitNs = 2500000000LL;
    // Selection and loop changes from the engine's selection commands.
    void playRangeChanged();
    void loopChanged();

    // PlaybackControllerListener (audio output thread or GUI thread).
    void stopStarted() override;
    void fadeOutReached() override;
    void positionWrapped() override;
    void playbackFinished(int reason) override;
    bool sourceSwitched(const WaveFormat& outputFormat) override;

    FileSession* getSession() const { return session; }
    FadeController& getFadeController() { return fadeController; }
    // The playing file's frequency filters changed (GUI thread): a new filter
    // is designed from them, or none when filtering is off, and swapped in.
    void frequencyFiltersChanged();
    // The tracker of temporal slider tones while it plays, else null.
    const SliderPlaybackTracker* getSliderTracker() const { return sliderTracker.get(); }

private:
    void configureFadeController(bool starting);
    // Designs outside the player mutex, swaps under it, frees after it.
    void installFrequencyFilter(FileSession* file);
    void resetRegression();
    // The tones of temporal sliders under the play position
    // (PlaybackSliderTones.cpp): made when playback starts and the file's
    // sliders ask for it, fed by every tick, stopped and deleted on leave.
    void startSliderTones();
    void updateSliderTones();
    void stopSliderTones();
    // Ends playback whose output stopped taking samples (its device or the
    // sound server went away): back to waiting, logged, the user told once.
    void endLostPlayback();

    std::atomic<bool> jumpPending{false};
    std::atomic<bool> restartClock{false};
    // Set by the audio thread when the play position wrapped round.
    std::atomic<bool> wrapPending{false};
    std::atomic<bool> resynchronise{false};
    int displayedEnd = 0;
    FadeController fadeController;
    std::unique_ptr<PlaybackFrequencyFilter> frequencyFilter;
    WavePlaybackFadeBuffer fadeBuffer;
    FrameRange playRange{0, 0};
    FileSession* session = nullptr;
    std::atomic<bool> fadeOutFinished{false};
    std::atomic<bool> running{false};
    LinearRegression regression;
    std::unique_ptr<DispatcherToneSink> sliderToneSink;
    std::unique_ptr<SliderPlaybackTracker> sliderTracker;
    // The file whose sliders the tracker follows (compared only).
    const SliderData* sliderTonesData = nullptr;
    // The play position the last tick saw and when it last moved (GUI thread).
    int lastSeenPosition = -1;
    int64_t positionMovedNs = 0;
};
} // namespace AppEngineStates
