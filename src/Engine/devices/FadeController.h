#pragma once
// The source that the file player plays: samples from a PlaybackDataSource
// with every start, stop, loop and jump covered by a short fade-out and
// fade-in, so that playback never clicks.
//
// The controller runs a first-in-first-out queue of fade jobs (plain
// stretches, fade-ins, fade-outs, fade-outs that end playback), follows a play
// range with optional looping, fades out at the end of the data, can hand
// over seamlessly to the next of two alternating sources, applies an output
// gain and reports to a PlaybackControllerListener.
//
// Threads: render runs on the audio output thread inside the player mutex;
// the controller has no lock of its own, so its owner (the file playback
// state) holds the same mutex whenever it changes the range, the loop flag,
// the gain, the data source, or schedules a jump or a stop while the stream
// runs. setFadeLength resizes the fade table (it allocates) and is called
// only while the stream is stopped. render never allocates: the job queue is
// a fixed ring (a push beyond its capacity is dropped and counted). The data
// source and the listener are not owned; the listener may be null.
#include "audio/WaveFormat.h"
#include "devices/FadeRamp.h"
#include "devices/PlayerSource.h"

#include <array>

class PlaybackControllerListener;
class PlaybackDataSource;
class PlaybackFrequencyFilter;

class FadeController : public PlayerSource
{
public:
    struct FadeJob
    {
        class FadeJobType;

        int sourceId = -1;
        int jumpTarget = -1;
        // Frames still to render.
        int length = 0;
        // Ramp offset of the next frame.
        int progress = 0;
        bool started = false;
        bool applyRamp = false;
        const FadeJobType* type = nullptr;
    };

    // A frame range [start, end).
    struct Span
    {
        int start = 0;
        int end = 0;
    };

    // The most jobs the queue holds; the controller itself never needs more
    // than four at once.
    static constexpr int jobCapacity = 32;

    explicit FadeController(PlaybackControllerListener* listener);

    // PlayerSource
    bool fill(float* buffer, int sampleCount) override;
    bool render(float* buffer, int sampleCount, int frameCount) override;
    void playbackFinished(int reason) override;
    const WaveFormat* format() override { return &outputFormat; }
    int latencyMs() override { return latency; }
    int framesPerBuffer(double latencySeconds) override;

    void setOutputFormat(const WaveFormat& format, int latencyMs, int framesPerBuffer);
    // The longest fade accepted (about 6 s at 44.1 kHz); the fade time comes
    // from the settings file and sizes the fade tables.
    static constexpr int maximumFadeLength = 1 << 18;

    // Fade length in frames (clamped to 0 … maximumFadeLength); clears the
    // play range and the end anchor, so callers set the range again
    // afterwards.
    void setFadeLength(int frames, bool linear);
    // Exchanges the fade table with one built beforehand (without a lock);
    // a following setFadeLength of the prepared length then allocates
    // nothing. Answers the old table in `prepared`.
    void swapRamp(FadeRamp& prepared) { ramp.swap(prepared); }
    void setPlayRange(int start, int end);
    void setDataLength(int frames);
    void setLoop(bool on) { loop = on; }
    void enable() { enabled = true; }
    // Clears the queue and fades in at the last position (at 0 when
    // fromStart).
    void startWithFade(bool fromStart);
    void clearJobs();
    // A jump with a fade-out and a fade-in to `target`. While the data end is
    // handled, targets past dataLength - 2·fade length move back to it (and
    // negative ones to 0), so that no fade is cut off by the end of the data.
    void scheduleFade(int target, int sourceId);
    // Turns the queue into its way to silence; answers the frames still to
    // render until playback ends.
    int stop();

    // The most frames stop can answer with the current fade length and
    // buffer size: what the stop tail buffer should reserve.
    int longestStopTailFrames() const;

    // Seldom used queue operations.
    void queuePlainJob(int frames);
    void queueFadeOut(int target);
    void cancelPendingJobs();

    void setDataSource(PlaybackDataSource* source) { dataSource = source; }
    // Reads go through the file's frequency filters while one is set (not
    // owned; the owner swaps it under the player mutex and deletes the old
    // one after releasing it).
    void setFrequencyFilter(PlaybackFrequencyFilter* filter) { frequencyFilter = filter; }
    PlaybackFrequencyFilter* getFrequencyFilter() const { return frequencyFilter; }
    PlaybackDataSource* getDataSource() const { return dataSource; }
    // 0 … 1; 1 or more is not applied.
    void setGain(float value) { gain = value; }
    float getGain() const { return gain; }
    void setRangeEndHandling(bool on) { rangeEndHandling = on; }
    void setDataEndHandling(bool on) { dataEndHandling = on; }
    void setEndAnchor(int frame) { endAnchor = frame; }
    void setCurrentSourceId(int id) { currentSourceId = id; }
    void setNextSourceId(int id) { nextSourceId = id; }
    // Where the next fade-in starts (the owner sets the cursor before
    // startWithFade(false)).
    void setLastPosition(int frame) { lastPosition = frame; }

    bool isEnabled() const { return enabled; }
    bool isLooping() const { return loop; }
    bool isTracking() const { return tracking; }
    bool isFadedOut() const { return fadedOut; }
    int getFadeLength() const { return fadeLength; }
    Span getPlayRange() const { return playRange; }
    Span getRangeZone() const { return rangeZone; }
    Span getEndZone() const { return endZone; }
    int getDataLength() const { return dataLength; }
    int getEndAnchor() const { return endAnchor; }
    int getCurrentSourceId() const { return currentSourceId; }
    int getNextSourceId() const { return nextSourceId; }
    int getLastPosition() const { return lastPosition; }
    int getReadPosition() const { return readPosition; }
    int getChannels() const { return channels; }
    const FadeRamp& getRamp() const { return ramp; }
    int jobCount() const { return queuedJobs; }
    // Job i from the front (0 = the running one).
    const FadeJob& jobAt(int i) const { return jobs[(firstJob + i) % jobCapacity]; }
    // Pushes refused because the queue was full (0 in every correct use).
    int droppedJobCount() const { return droppedJobs; }

    // Kept by the file playback state for the level meter; never read here.
    int playedRangeStart = 0;
    int playedRangeEnd = 0;

private:
    struct RenderCursor
    {
        float* buffer = nullptr;
        int offset = 0;
        int framesLeft = 0;
        bool moreData = true;
    };

    bool renderJobs(float* buffer, int sampleCount);
    bool processJob(RenderCursor& cursor);
    bool checkZone(const Span& window, const Span& zone, int anchor, bool on, bool loopOn);
    bool switchSourceAtEnd(const Span& window, const Span& zone);
    // Steps shared by the zone checks: false when the window misses the zone,
    // else queues the plain lead-in before the zone.
    bool enterZone(const Span& window, const Span& zone);
    bool readFromSource(float* buffer, int frames);

    void queueFadeIn(int target, int sourceId, bool withRamp);
    void queueFadeOutJob(int target, bool withRamp, const FadeJob::FadeJobType* type);
    void pushJob(const FadeJob& job);
    void popFront();
    void removeUnstarted();
    FadeJob& front() { return jobs[firstJob]; }
    FadeJob& back() { return jobs[(firstJob + queuedJobs - 1) % jobCapacity]; }

    bool enabled = false;
    bool loop = false;
    bool rangeEndHandling = true;
    bool dataEndHandling = true;
    int fadeLength = 0;
    Span playRange;
    int endAnchor = 0;
    int dataLength = 0;
    Span rangeZone;
    Span endZone;
    FadeRamp ramp;
    std::array<FadeJob, jobCapacity> jobs;
    int firstJob = 0;
    int queuedJobs = 0;
    int droppedJobs = 0;
    PlaybackDataSource* dataSource = nullptr;
    PlaybackFrequencyFilter* frequencyFilter = nullptr;
    PlaybackControllerListener* listener = nullptr;
    int currentSourceId = -1;
    int nextSourceId = -1;
    int lastPosition = 0;
    int readPosition = 0;
    bool tracking = true;
    bool fadedOut = true;
    WaveFormat outputFormat;
    int latency = 0;
    int bufferFrames = 0;
    int channels = 1;
    float gain = 1.0f;
};
