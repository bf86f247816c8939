/*
 * Runs one PortAudio output stream that pulls its samples from the source. startPlayback closes a
 * leftover stream, opens a new one in the source's format and starts it; PortAudio then calls
 * renderCallback for buffer after buffer until the source answers false or the player is stopped.
 * The end is reported through finishedCallback, but the handle stays in place until the next start
 * or stop closes it. Handles leave the object through takeStream, which guards against closing one
 * twice.
 */
#include "devices/PortAudioPlayer.h"

#include "audio/WaveFormat.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManagerBase.h"
#include "devices/PlayerListener.h"
#include "devices/PlayerSource.h"
#include "devices/PortAudioSession.h"
#include "foundation/Log.h"

#include <portaudio.h>

#include <algorithm>

namespace
{
PaSampleFormat outputSampleFormat(int bitsPerSample)
{
    if (bitsPerSample == 32)
        return paFloat32;
    if (bitsPerSample == 24)
        return paInt24;
    return paInt16;
}

// PortAudio takes plain functions, so the player travels as the userData given to Pa_OpenStream;
// the finished callback receives the same pointer.
struct PlayerCallbacks
{
    static int render(const void*, void* output, unsigned long frameCount, const PaStreamCallbackTimeInfo*,
                      PaStreamCallbackFlags, void* userData)
    {
        return static_cast<PortAudioPlayer*>(userData)->renderCallback(static_cast<float*>(output),
                                                                        static_cast<int>(frameCount));
    }
    static void finished(void* userData) { static_cast<PortAudioPlayer*>(userData)->finishedCallback(); }
};
}

PortAudioPlayer::PortAudioPlayer(DeviceOptionsManagerBase* options, QMutex* mutex, int selector)
    : PlayerBase(options, mutex, selector)
{
}

PortAudioPlayer::~PortAudioPlayer()
{
    stopPlayback(true);
}

// The mutex covers both the source and the listener, so the listener gets exactly the samples just
// rendered. Counts are in samples, not frames: 256 frames of 2 channels make 512. Without a source
// the buffer is zeroed, since PortAudio expects it to be filled, and playback completes.
int PortAudioPlayer::renderCallback(float* output, int frameCount)
{
    if (playerMutex)
        playerMutex->lock();
    const int sampleCount = frameCount * channels;
    bool more = false;
    if (source)
        more = source->render(output, sampleCount, frameCount);
    else
        std::fill(output, output + sampleCount, 0.0f);
    continueFlag.exchange(more);
    if (listener)
        listener->playerOutput(this, output, sampleCount, frameCount);
    if (playerMutex)
        playerMutex->unlock();
    // paComplete still lets PortAudio play out the rendered buffers, this one included, before it
    // reports the finish.
    return more ? paContinue : paComplete;
}

void PortAudioPlayer::finishedCallback()
{
    const int reason = stopReason.load();
    // A stop with silentStopReason ends the stream without telling the source.
    if (source && reason != silentStopReason)
        source->playbackFinished(reason);
}

// Reading and clearing the member in one locked step hands the stream to a single caller: a second
// call finds null. The session's count drops here already, so whoever receives a non-null handle
// must close it.
PaStream* PortAudioPlayer::takeStream()
{
    PaStream* taken = nullptr;
    if (playerMutex)
    {
        QMutexLocker locker(playerMutex);
        taken = stream;
        stream = nullptr;
    }
    else
    {
        taken = stream;
        stream = nullptr;
    }
    // For a stream opened in session 2 while the current serial is 3, PortAudio has already freed
    // the handle, and closing it would touch dead memory.
    if (taken && streamSession != PortAudioSession::currentSerial())
    {
        Logger::logError("The output stream outlived its PortAudio session; its handle is dropped");
        return nullptr;
    }
    if (taken)
        PortAudioSession::streamClosed(streamSession);
    return taken;
}

bool PortAudioPlayer::hasLiveStream() const
{
    return stream && streamSession == PortAudioSession::currentSerial();
}

void PortAudioPlayer::closeFinishedStream()
{
    PaStream* finished = takeStream();
    if (!finished)
        return;
    const PaError result = Pa_CloseStream(finished);
    if (result != paNoError)
        Logger::logf(Logger::Error, "Pa_CloseStream (play) returned %s", Pa_GetErrorText(result));
}

bool PortAudioPlayer::openStream()
{
    int hostApiType = 0;
    const int device = deviceOptions->outputPortAudioDevice(&hostApiType, outputSelector);
    if (device < 0)
    {
        Logger::logError("PaError: No default output device.");
        return false;
    }
    const WaveFormat* waveFormat = source ? source->format() : nullptr;
    if (!waveFormat)
        return false;
    PaStreamParameters parameters{};
    parameters.device = device;
    parameters.channelCount = waveFormat->channels;
    parameters.sampleFormat = outputSampleFormat(waveFormat->bitsPerSample);
    // Milliseconds to seconds: 50 becomes 0.05, where an integer divisor would give 0.
    parameters.suggestedLatency = source->latencyMs() / 1000.0;
    parameters.hostApiSpecificStreamInfo = nullptr;
    channels = waveFormat->channels;
    const int frames = source->framesPerBuffer(parameters.suggestedLatency);
    const double rate = static_cast<double>(static_cast<int32_t>(waveFormat->samplesPerSec));
    PaStream* opened = nullptr;
    const PaError result = Pa_OpenStream(&opened, nullptr, &parameters, rate,
                                         frames > 0 ? static_cast<unsigned long>(frames) : paFramesPerBufferUnspecified,
                                         paClipOff, &PlayerCallbacks::render, this);
    if (result != paNoError)
    {
        const DeviceInfo* selected = deviceOptions->selectedOutputDevice();
        Logger::logf(Logger::Error,
                     "Pa_OpenStream returned '%s' while starting playback on '%s' with %i Hz, sampleformat %lu, "
                     "%i channels, latency %.3f",
                     Pa_GetErrorText(result), selected ? selected->name.toUtf8().constData() : "",
                     static_cast<int>(rate), static_cast<unsigned long>(parameters.sampleFormat), channels,
                     parameters.suggestedLatency);
        return false;
    }
    // PortAudio accepts this callback only while the stream is stopped, hence before
    // Pa_StartStream.
    Pa_SetStreamFinishedCallback(opened, &PlayerCallbacks::finished);
    stream = opened;
    streamSession = PortAudioSession::streamOpened();
    return true;
}

void PortAudioPlayer::startPlayback()
{
    // hasLiveStream is tested first so that Pa_IsStreamActive never gets a null or dead handle.
    // Starting a player that already plays changes nothing but the flag.
    if (hasLiveStream() && Pa_IsStreamActive(stream) == 1)
    {
        startFailed.store(false);
        return;
    }
    // Assumed failed until the very end, so the early returns below leave the flag set without
    // touching it.
    startFailed.store(true);
    if (deviceOptions->outputDeviceCount() == 0)
    {
        // Queued: a modal box opened here would run the event loop inside
        // whatever device or engine step started the player.
        Logger::reportErrorLater(static_cast<StringTable::StringID>(58));
        return;
    }
    // A stream that ended by itself is closed here, so that its device is
    // released and the new start opens afresh.
    closeFinishedStream();
    stopReason.store(0);
    continueFlag.store(true);
    bool opened = false;
    if (playerMutex)
    {
        QMutexLocker locker(playerMutex);
        opened = openStream();
    }
    else
    {
        opened = openStream();
    }
    if (!opened)
        return;
    // Called with the mutex released, because the render callback locks it and may run before
    // Pa_StartStream returns.
    const PaError result = Pa_StartStream(stream);
    if (result != paNoError)
    {
        Logger::logf(Logger::Error, "Pa_StartStream returned %s", Pa_GetErrorText(result));
        closeFinishedStream();
        return;
    }
    startFailed.store(false);
}

void PortAudioPlayer::stopPlayback(bool abort)
{
    PaStream* running = takeStream();
    if (!running)
        return;
    // Outside the mutex: a render callback waiting for it must be able to
    // finish before the stream stops.
    const PaError stopResult = abort ? Pa_AbortStream(running) : Pa_StopStream(running);
    // A stream that is already stopped is no failure here; it only remains to be closed.
    if (stopResult != paNoError && stopResult != paStreamIsStopped)
        Logger::logf(Logger::Error, abort ? "Pa_AbortStream (play) returned %s" : "Pa_StopStream (play) returned %s",
                     Pa_GetErrorText(stopResult));
    const PaError closeResult = Pa_CloseStream(running);
    if (closeResult != paNoError)
        Logger::logf(Logger::Error, "Pa_CloseStream (play) returned %s", Pa_GetErrorText(closeResult));
}

// Callers that already hold the player mutex pass false, since locking a non-recursive QMutex
// twice on one thread deadlocks.
bool PortAudioPlayer::isPlaying(bool lock)
{
    if (lock && playerMutex)
    {
        QMutexLocker locker(playerMutex);
        return hasLiveStream() && Pa_IsStreamActive(stream) == 1;
    }
    return hasLiveStream() && Pa_IsStreamActive(stream) == 1;
}
