/*
 * Fills output blocks from a data source and puts short fades around jumps, loops and stops. The
 * work is a ring of jobs: calls such as scheduleFade and stop append to it, and render consumes it
 * from the front, reading frames and applying ramps. While the ring is empty, render compares the
 * frames it is about to read with the end zones of the play range and of the data, and queues what
 * those need. readPosition is where reading goes on, while lastPosition can already hold a jump's
 * target when tracking is off. No lock is taken here, so callers must keep control calls and
 * render apart.
 */
#include "devices/FadeController.h"

#include "devices/FadeControllerJobTypes.h"
#include "devices/PlaybackControllerListener.h"
#include "devices/PlaybackDataSource.h"
#include "devices/PlaybackFrequencyFilter.h"

#include <algorithm>
#include <cstring>

namespace
{
using FadeJobType = FadeController::FadeJob::FadeJobType;

// Jobs point to shared singletons, so queueing one copies a pointer and allocates nothing.
const FadeJobType* noFading()
{
    return &FadeJobTypes::Singleton<FadeJobTypes::NoFading>::getInstance();
}
const FadeJobType* fadeIn()
{
    return &FadeJobTypes::Singleton<FadeJobTypes::FadeIn>::getInstance();
}
const FadeJobType* fadeOut()
{
    return &FadeJobTypes::Singleton<FadeJobTypes::FadeOut>::getInstance();
}
const FadeJobType* fadeOutAndStop()
{
    return &FadeJobTypes::Singleton<FadeJobTypes::FadeOutAndStop>::getInstance();
}
const FadeJobType* stopPlaybackAndFadeOut()
{
    return &FadeJobTypes::Singleton<FadeJobTypes::StopPlaybackAndFadeOut>::getInstance();
}

// Spans are half-open: the end frame is outside, and an empty span contains nothing.
bool contains(const FadeController::Span& span, int frame)
{
    return span.start <= frame && frame < span.end;
}

// A zone of zero width (a fade length of 0) is a point that the window must
// cover; without it a loop at the end of the data would never come round
// when fades are off. The point 0 is "no zone".
bool overlaps(const FadeController::Span& window, const FadeController::Span& zone)
{
    if (zone.start < zone.end)
        return window.start < zone.end && window.end > zone.start;
    if (zone.start == zone.end && zone.end > 0)
        return window.start <= zone.start && zone.start < window.end;
    return false;
}

// Accepts a count of zero or less, so callers can pass a computed remainder unchecked.
void silence(float* buffer, int sampleCount)
{
    if (buffer && sampleCount > 0)
        std::memset(buffer, 0, static_cast<std::size_t>(sampleCount) * sizeof(float));
}

// Zone checks that keep queueing jobs of no length without moving the read
// position (an end anchor inside a zero-width zone) would spin the audio
// thread; past this many such passes the rest of the block is silence.
constexpr int maximumIdlePasses = 8;
}

FadeController::FadeController(PlaybackControllerListener* playbackListener)
    : listener(playbackListener)
{
    // The job kinds are built here so that the audio thread never builds one.
    for (int id = 0; id <= 4; ++id)
        FadeJobType::byId(id);
}

// Delivers nothing and leaves the buffer untouched; samples come from render.
bool FadeController::fill(float*, int)
{
    return false;
}

int FadeController::framesPerBuffer(double)
{
    return bufferFrames;
}

void FadeController::playbackFinished(int reason)
{
    if (listener)
        listener->playbackFinished(reason);
}

void FadeController::setOutputFormat(const WaveFormat& format, int latencyMs, int framesPerBuffer)
{
    outputFormat = format;
    latency = latencyMs;
    bufferFrames = framesPerBuffer;
    // A format without channels would divide every block by zero.
    channels = std::max<int>(1, format.channels);
}

// Forgets the play range, because its zone was computed from the old length; set the range again
// afterwards. With 10000 frames of data and a fade of 400, the end zone becomes 9600 to 10000.
void FadeController::setFadeLength(int frames, bool linear)
{
    fadeLength = std::max(0, std::min(frames, maximumFadeLength));
    ramp.resize(fadeLength, linear);
    playRange = Span();
    rangeZone = Span();
    endAnchor = 0;
    endZone = Span{dataLength - fadeLength, dataLength};
}

void FadeController::setPlayRange(int start, int end)
{
    if (start == playRange.start && end == playRange.end)
        return;
    const Span newRange{start, end};
    // This test needs the old range and zone, so it comes before they are replaced: a looping
    // position that the new range leaves outside fades over to the new start.
    if (loop && (contains(playRange, lastPosition) || contains(rangeZone, lastPosition)) && end > start
        && !contains(newRange, lastPosition))
        scheduleFade(start, currentSourceId);
    playRange = newRange;
    const int length = end - start;
    // With a fade of 400, the range 1000 to 5000 gets the zone 4600 to 5000. The range 1000 to
    // 1500 is too short for two fades and gets 1000 to 1800.
    if (length > 2 * fadeLength)
        rangeZone = Span{end - fadeLength, end};
    else if (length > 0)
        rangeZone = Span{start, start + 2 * fadeLength};
    else
        rangeZone = Span();
}

// Data shorter than a fade gives a zone with a negative start: 300 frames and a fade of 400 make
// -100 to 300, which is met from the first frame.
void FadeController::setDataLength(int frames)
{
    endAnchor = 0;
    dataLength = frames;
    endZone = Span{frames - fadeLength, frames};
}

void FadeController::startWithFade(bool fromStart)
{
    // Must precede clearJobs, which copies lastPosition into readPosition.
    if (fromStart)
        lastPosition = 0;
    clearJobs();
    queueFadeIn(-1, -1, true);
    enabled = true;
}

void FadeController::clearJobs()
{
    firstJob = 0;
    queuedJobs = 0;
    tracking = true;
    // Nothing is sounding once the queue is empty, so the next jump or stop needs no fade-out
    // first.
    fadedOut = true;
    readPosition = lastPosition;
}

void FadeController::scheduleFade(int target, int sourceId)
{
    // A fade-in that began closer to the end than two fade lengths would run
    // into the end of the data (or into the end fade-out half-way) and be cut
    // to silence mid-ramp: an audible click. Such targets move back so that
    // the fade-in and the closing fade-out both fit.
    if (dataEndHandling && dataLength > 0)
        target = std::min(target, std::max(0, dataLength - 2 * fadeLength));
    // With 10000 frames and a fade of 400, target 9900 has become 9200 here; a negative target
    // becomes 0.
    target = std::max(0, target);
    removeUnstarted();
    // A fade-out already running is kept and only gets a new target in queueFadeIn; a second one
    // would delay the jump.
    if (!(queuedJobs > 0 && back().type->isFadeOut()) && !fadedOut)
        queueFadeOutJob(target, true, fadeOut());
    queueFadeIn(target, sourceId, true);
    // The running fade-out still reads at the old place, so render must not overwrite the target
    // stored in lastPosition.
    tracking = false;
    lastPosition = target;
}

// Returns the frames still queued, which is how long the output needs before it has ended. A
// running fade-out is turned into a stopping one in place, so its ramp goes on without a step.
int FadeController::stop()
{
    removeUnstarted();
    if (queuedJobs > 0 && back().type->isFadeOut())
    {
        back().type = fadeOutAndStop();
    }
    else
    {
        FadeJob job;
        job.jumpTarget = lastPosition;
        job.length = fadedOut ? 0 : fadeLength;
        job.progress = 0;
        job.applyRamp = true;
        job.type = stopPlaybackAndFadeOut();
        pushJob(job);
    }
    int frames = 0;
    for (int i = 0; i < queuedJobs; ++i)
        frames += std::max(0, jobAt(i).length);
    return frames;
}

// With a fade of 400 and blocks of 512 frames this gives 912; with a fade of 1000 it gives 2000.
int FadeController::longestStopTailFrames() const
{
    // The running job's rest (a fade-in, or a plain stretch up to one block)
    // and the closing fade-out.
    return fadeLength + std::max(fadeLength, bufferFrames);
}

void FadeController::queuePlainJob(int frames)
{
    FadeJob job;
    job.length = frames;
    job.type = noFading();
    pushJob(job);
}

// Appends without dropping waiting jobs or looking at fadedOut, unlike scheduleFade.
void FadeController::queueFadeOut(int target)
{
    queueFadeOutJob(target, true, fadeOut());
}

// A job that has started stays and runs to its end, since cutting it would break the ramp.
void FadeController::cancelPendingJobs()
{
    removeUnstarted();
}

bool FadeController::render(float* buffer, int sampleCount, int)
{
    const int previous = lastPosition;
    bool moreData = false;
    if (enabled)
        moreData = renderJobs(buffer, sampleCount);
    else
        silence(buffer, sampleCount);

    if (tracking)
    {
        lastPosition = readPosition;
        // True only in the block that crosses the range's end: with the end at 5000, a step from
        // 4800 to 5312 counts, the next block does not. An empty range at 0 never matches.
        if (previous < playRange.end && playRange.end <= readPosition)
        {
            if (loop)
            {
                scheduleFade(playRange.start, currentSourceId);
            }
            else
            {
                // Set before stop, which takes lastPosition as the jump target of its job.
                lastPosition = playRange.start;
                stop();
            }
        }
        if (listener && lastPosition < previous)
            listener->positionWrapped();
    }

    if (gain < 1.0f && buffer)
    {
        for (int k = 0; k < sampleCount; ++k)
            buffer[k] *= gain;
    }
    // Queued jobs keep playback alive after the source has run out, so a closing fade is still
    // heard.
    return enabled && (queuedJobs > 0 || moreData);
}

bool FadeController::renderJobs(float* buffer, int sampleCount)
{
    const int frames = sampleCount / channels;
    // Less than one frame to render is not the end of the data, hence true.
    if (frames <= 0 || !buffer)
        return true;
    // The cursor's offset counts samples, its framesLeft counts frames.
    RenderCursor cursor;
    cursor.buffer = buffer;
    cursor.framesLeft = frames;
    int idlePasses = 0;
    for (;;)
    {
        // Gives up after nine passes in a row that rendered no frame.
        if (!enabled || idlePasses > maximumIdlePasses)
        {
            silence(buffer + cursor.offset, sampleCount - cursor.offset);
            return enabled ? cursor.moreData : false;
        }
        const Span window{readPosition, readPosition + cursor.framesLeft};
        if (queuedJobs == 0)
        {
            // The order matters: the play range goes before the end of the data, and a source
            // change is considered only if neither zone was met and end handling is off.
            if (!checkZone(window, rangeZone, playRange.start, rangeEndHandling, loop)
                && !checkZone(window, endZone, endAnchor, dataEndHandling, loop) && !dataEndHandling
                && currentSourceId != nextSourceId)
                switchSourceAtEnd(window, endZone);
            if (queuedJobs == 0)
            {
                cursor.moreData = readFromSource(buffer + cursor.offset, cursor.framesLeft);
                // Samples beyond whole frames stay silent rather than stale.
                silence(buffer + cursor.offset + cursor.framesLeft * channels,
                        sampleCount - cursor.offset - cursor.framesLeft * channels);
                return cursor.moreData;
            }
        }
        const int framesBefore = cursor.framesLeft;
        while (processJob(cursor) && queuedJobs > 0)
        {
        }
        idlePasses = cursor.framesLeft == framesBefore ? idlePasses + 1 : 0;
        if (cursor.framesLeft <= 0)
        {
            silence(buffer + cursor.offset, sampleCount - cursor.offset);
            return cursor.moreData;
        }
    }
}

// Runs the front job for as many frames as fit; one of 400 frames with 256 left in the block
// continues in the next, where begin is called again. Returns whether the caller may go on with
// the next job.
bool FadeController::processJob(RenderCursor& cursor)
{
    FadeJob& job = front();
    job.type->begin(job, *this);
    const int frames = std::max(0, std::min(job.length, cursor.framesLeft));
    if (frames > 0)
    {
        float* at = cursor.buffer + cursor.offset;
        cursor.moreData = readFromSource(at, frames);
        if (job.applyRamp)
            job.type->applyRamp(*this, at, frames, job.progress);
    }
    bool switchStopped = false;
    if (job.type->advance(job, *this, frames))
    {
        // Read before popFront, which shifts the index of the following job.
        const int followingSource = queuedJobs > 1 ? jobAt(1).sourceId : -1;
        popFront();
        if (followingSource != -1 && followingSource != currentSourceId)
        {
            currentSourceId = followingSource;
            // A true answer from the listener ends playback here; renderJobs then silences the
            // rest of the block.
            if (listener && listener->sourceSwitched(outputFormat))
            {
                enabled = false;
                switchStopped = true;
            }
        }
    }
    cursor.offset += frames * channels;
    cursor.framesLeft -= frames;
    return !switchStopped && enabled && cursor.framesLeft > 0;
}

bool FadeController::enterZone(const Span& window, const Span& zone)
{
    if (!overlaps(window, zone))
        return false;
    // Plays unramped up to the zone, so that the fade starts exactly on its first frame.
    if (window.start < zone.start)
        queuePlainJob(zone.start - window.start);
    return true;
}

// For a loop with a fade of 400 and data ending at 10000, a window of 512 frames from 9500 queues
// 100 plain frames, the fade-out to 10000 and a fade-in, whose first 12 frames complete the block.
// Returns true once the zone is met, even if nothing was queued.
bool FadeController::checkZone(const Span& window, const Span& zone, int anchor, bool on, bool loopOn)
{
    if (!on || !enterZone(window, zone))
        return false;
    if (loopOn)
    {
        if (!fadedOut)
            queueFadeOutJob(anchor, true, fadeOut());
        queueFadeIn(anchor, -1, true);
    }
    else if (!fadedOut)
    {
        queueFadeOutJob(anchor, true, fadeOutAndStop());
    }
    return true;
}

// Both jobs go without a ramp, so one source follows the other at full level; the id on the second
// job makes processJob change the source.
bool FadeController::switchSourceAtEnd(const Span& window, const Span& zone)
{
    if (!enterZone(window, zone))
        return false;
    if (!fadedOut)
        queueFadeOutJob(endAnchor, false, fadeOut());
    queueFadeIn(endAnchor, nextSourceId, false);
    return true;
}

// Sources and filters are given a length in samples, not frames.
bool FadeController::readFromSource(float* buffer, int frames)
{
    if (!dataSource)
    {
        silence(buffer, frames * channels);
        return false;
    }
    if (frequencyFilter)
        return frequencyFilter->fill(*dataSource, buffer, frames * channels, channels, readPosition, currentSourceId);
    return dataSource->fillPlaybackBuffer(buffer, frames * channels, readPosition, currentSourceId);
}

void FadeController::queueFadeIn(int target, int sourceId, bool withRamp)
{
    // Redirects the job before it, so that a fade-out ends by jumping to the newest target.
    if (queuedJobs > 0 && back().jumpTarget >= 0)
        back().jumpTarget = target;
    FadeJob job;
    job.sourceId = sourceId;
    job.jumpTarget = target;
    job.length = fadeLength;
    job.progress = fadeLength;
    job.applyRamp = withRamp;
    job.type = fadeIn();
    pushJob(job);
}

void FadeController::queueFadeOutJob(int target, bool withRamp, const FadeJob::FadeJobType* type)
{
    FadeJob job;
    job.jumpTarget = target;
    job.length = fadeLength;
    job.progress = 0;
    job.applyRamp = withRamp;
    job.type = type;
    pushJob(job);
}

void FadeController::pushJob(const FadeJob& job)
{
    // A full ring drops the new job and counts it, rather than overwrite one still waiting.
    if (queuedJobs == jobCapacity)
    {
        ++droppedJobs;
        return;
    }
    jobs[(firstJob + queuedJobs) % jobCapacity] = job;
    ++queuedJobs;
}

void FadeController::popFront()
{
    if (queuedJobs == 0)
        return;
    firstJob = (firstJob + 1) % jobCapacity;
    --queuedJobs;
}

// Keeps the unbroken run of started jobs at the front. Lowering the count is enough, as pushJob
// overwrites the slots behind it.
void FadeController::removeUnstarted()
{
    int kept = 0;
    while (kept < queuedJobs && jobAt(kept).started)
        ++kept;
    queuedJobs = kept;
}
