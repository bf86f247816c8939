/*
 * Logs how long a loud sound at the input takes to reach the later stages up to the screen, as
 * nanosecond times to be compared in the log. After begin, blockArrived searches the incoming
 * samples for the first loud frame and publishes it through atomics; inputRead reports it and
 * later re-arms the search. The remaining stages log only once an onset is known, at most 16 lines
 * each per onset. Unless an environment variable is set, the tracing methods return at once.
 */
#include "audio/InputLatencyTrace.h"

#include "foundation/Log.h"

#include <QtGlobal>

#include <chrono>
#include <cmath>
#include <cstring>

InputLatencyTrace& InputLatencyTrace::instance()
{
    static InputLatencyTrace trace;
    return trace;
}

// Read once, when instance is first called. Only whether the variable is set counts, not its
// value.
InputLatencyTrace::InputLatencyTrace() : on(qEnvironmentVariableIsSet("SONVELA_INPUT_LATENCY_TRACE"))
{
}

// Has to run before the blocks it describes, as blockArrived takes the frame size from the channel
// count and sample format stored here.
void InputLatencyTrace::begin(int64_t first, int channelCount, bool isFloat, int rate)
{
    if (!on)
        return;
    firstFrame = first;
    // At least one channel, since blockArrived and loudFrame divide by a size made from this
    // number.
    channels = channelCount > 0 ? channelCount : 1;
    floatSamples = isFloat;
    sampleRate = rate > 0 ? rate : 44100;
    framesArrived = 0;
    readLogged = false;
    onsetFileFrame.store(-1);
    passesLogged.store(0);
    swapsLogged.store(0);
    // Stored last with release order, so a thread that reads this value with acquire also sees the
    // fields set above.
    onsetFrame.store(-1, std::memory_order_release);
}

// Samples are interleaved, so dividing the value index by the channel count gives the frame: value
// 7 of a stereo block lies in frame 3. One loud channel is enough.
int InputLatencyTrace::loudFrame(const void* bytes, int frames, int channelCount, bool isFloat)
{
    const int values = frames * channelCount;
    if (isFloat)
    {
        const auto* samples = static_cast<const float*>(bytes);
        for (int i = 0; i < values; ++i)
            if (std::fabs(samples[i]) >= loudLevel)
                return i / channelCount;
        return -1;
    }
    const auto* samples = static_cast<const int16_t*>(bytes);
    // Brings the level, a fraction of full scale, to 16-bit units: a level of 0.5 would give
    // 16384.
    const int limit = static_cast<int>(loudLevel * 32768.0f);
    for (int i = 0; i < values; ++i)
        if (samples[i] >= limit || samples[i] <= -limit)
            return i / channelCount;
    return -1;
}

void InputLatencyTrace::blockArrived(const void* bytes, int byteCount, int64_t nowNs)
{
    if (!on || !bytes || byteCount <= 0)
        return;
    // Stereo float takes 8 bytes a frame, so 4096 bytes are 512 frames. An incomplete frame at the
    // end is not counted.
    const int frameBytes = channels * (floatSamples ? 4 : 2);
    const int frames = byteCount / frameBytes;
    const int64_t blockStart = framesArrived;
    // Counted before the early return, so that positions stay right while an earlier onset is
    // still being followed.
    framesArrived += frames;
    if (onsetFrame.load(std::memory_order_acquire) >= 0)
        return;
    const int loud = loudFrame(bytes, frames, channels, floatSamples);
    if (loud < 0)
        return;
    onsetArrivedNs.store(nowNs, std::memory_order_relaxed);
    onsetFileFrame.store(firstFrame + blockStart + loud, std::memory_order_relaxed);
    passesLogged.store(0, std::memory_order_relaxed);
    swapsLogged.store(0, std::memory_order_relaxed);
    // Written after the other onset values: the acquire load in inputRead then guarantees that the
    // arrival time belongs to this onset.
    onsetFrame.store(blockStart + loud, std::memory_order_release);
}

void InputLatencyTrace::inputRead(int64_t framesRead, int64_t nowNs)
{
    if (!on)
        return;
    const int64_t onset = onsetFrame.load(std::memory_order_acquire);
    // framesRead is a count, so the onset frame has been read only when the count exceeds its
    // index.
    if (onset < 0 || framesRead <= onset)
        return;
    if (!readLogged)
    {
        // Gives one line per onset and starts the plain counters of the later stages afresh.
        readLogged = true;
        ticksLogged = 0;
        deliveriesLogged = 0;
        drawingsLogged = 0;
        Logger::logf(Logger::Message,
                     "input latency trace: onset at take frame %lld (file frame %lld) arrived %lld ns, read by the "
                     "frame tick %lld ns",
                     static_cast<long long>(onset), static_cast<long long>(firstFrame + onset),
                     static_cast<long long>(onsetArrivedNs.load(std::memory_order_relaxed)),
                     static_cast<long long>(nowNs));
    }
    // The search opens again once enough sound behind the onset has been read. onsetFileFrame
    // keeps its value, so passes and swaps still refer to the old onset until a new one is found.
    if (framesRead >= onset + static_cast<int64_t>(rearmSeconds * sampleRate))
    {
        readLogged = false;
        onsetFrame.store(-1, std::memory_order_release);
    }
}

// A window of 1024 frames ending at 5000 covers frames 3976 to 4999, so an onset at 4500 is logged
// as 500 frames before the window's end.
void InputLatencyTrace::columnsComputed(int64_t windowEnd, int windowLength, int64_t nowNs)
{
    if (!on)
        return;
    const int64_t onset = onsetFileFrame.load(std::memory_order_relaxed);
    // Passes whose newest window holds the onset: how far into the window
    // it had to be before the picture showed it.
    if (onset < 0 || windowEnd <= onset || windowEnd - windowLength > onset)
        return;
    // fetch_add returns the old count, which lets 16 lines through. A count above 0 also tells
    // frameSwapped and logAfterPass that a pass has held the onset.
    if (passesLogged.fetch_add(1, std::memory_order_relaxed) >= 16)
        return;
    Logger::logf(Logger::Message,
                 "input latency trace: pass for file frame %lld done %lld ns, newest window ends %lld frames "
                 "after it (window %d frames)",
                 static_cast<long long>(onset), static_cast<long long>(nowNs),
                 static_cast<long long>(windowEnd - onset), windowLength);
}

void InputLatencyTrace::frameSwapped(int64_t nowNs)
{
    if (!on)
        return;
    const int64_t onset = onsetFileFrame.load(std::memory_order_relaxed);
    // Only frames that may show the onset: after a pass held it.
    if (onset < 0 || passesLogged.load(std::memory_order_relaxed) == 0)
        return;
    if (swapsLogged.fetch_add(1, std::memory_order_relaxed) >= 16)
        return;
    Logger::logf(Logger::Message, "input latency trace: frame for file frame %lld swapped %lld ns",
                 static_cast<long long>(onset), static_cast<long long>(nowNs));
}

int64_t InputLatencyTrace::nowNs()
{
    // The steady clock never runs backwards, but its zero point is arbitrary, so these times mean
    // something only when compared with each other.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void InputLatencyTrace::tickEnded(int64_t nowNs)
{
    // Depends on inputRead having logged the onset, which also set ticksLogged back to 0.
    if (!on || !readLogged || ticksLogged >= 16)
        return;
    const int64_t onset = onsetFileFrame.load(std::memory_order_relaxed);
    if (onset < 0)
        return;
    ++ticksLogged;
    Logger::logf(Logger::Message, "input latency trace: tick for file frame %lld ended %lld ns",
                 static_cast<long long>(onset), static_cast<long long>(nowNs));
}

// The counter is the caller's own plain int, which inputRead resets, so the callers have to run on
// the thread that calls inputRead.
void InputLatencyTrace::logAfterPass(const char* what, int& logged, int64_t nowNs)
{
    if (!on || logged >= 16)
        return;
    const int64_t onset = onsetFileFrame.load(std::memory_order_relaxed);
    if (onset < 0 || passesLogged.load(std::memory_order_relaxed) == 0)
        return;
    ++logged;
    Logger::logf(Logger::Message, "input latency trace: %s for file frame %lld at %lld ns", what,
                 static_cast<long long>(onset), static_cast<long long>(nowNs));
}

void InputLatencyTrace::columnsDelivered(int64_t nowNs)
{
    logAfterPass("columns delivered", deliveriesLogged, nowNs);
}

void InputLatencyTrace::spectrogramDrawn(int64_t nowNs)
{
    logAfterPass("spectrogram drawn", drawingsLogged, nowNs);
}
