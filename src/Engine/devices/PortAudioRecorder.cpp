/*
 * Keeps one PortAudio input stream, opened on the first start in the client's format and reused by
 * later starts until setRecording(false) closes it. The mutex guards the handle among start, stop
 * and the liveness test, and the first two drop a handle from an ended session before using it.
 * Input buffers bypass that lock: they go from recorderCallback through inputCallback straight to
 * the client.
 */
#include "devices/PortAudioRecorder.h"

#include "audio/AudioFormat.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/PortAudioSession.h"
#include "devices/RecorderClient.h"
#include "foundation/Log.h"

#include <portaudio.h>

namespace
{
// Asks for more input each time, so the stream does not end through this callback's answer but by
// being closed or failing.
int recorderCallback(const void* input, void*, unsigned long frameCount, const PaStreamCallbackTimeInfo*,
                     PaStreamCallbackFlags, void* userData)
{
    static_cast<PortAudioRecorder*>(userData)->inputCallback(input, frameCount);
    return paContinue;
}

// Shared by the real start and the format probe, so both ask PortAudio for the same channel count,
// sample format and latency.
PaStreamParameters inputParameters(int device, const AudioFormat& format, int latencyMs)
{
    PaStreamParameters parameters{};
    parameters.device = device;
    parameters.channelCount = format.getDeviceChannelCount();
    parameters.sampleFormat = static_cast<PaSampleFormat>(format.getPortAudioSampleFormat());
    parameters.suggestedLatency = latencyMs / 1000.0;
    parameters.hostApiSpecificStreamInfo = nullptr;
    return parameters;
}
}

PortAudioRecorder::PortAudioRecorder(DeviceOptionsManager* options) : AudioRecorderBase(options)
{
}

PortAudioRecorder::~PortAudioRecorder()
{
    setRecording(false);
}

// Converts frames to bytes: 512 frames of 16-bit stereo, at 4 bytes per frame, are passed on as
// 2048 bytes.
void PortAudioRecorder::inputCallback(const void* input, unsigned long frameCount)
{
    // PortAudio hands a null buffer when input underflowed; there is nothing
    // to pass on then.
    if (client && input)
        client->audioData(input, static_cast<int>(frameCount) * bytesPerFrame);
}

// Opening and starting are separate steps: with a stream of the current session at hand, the
// device, client and format are not consulted again. A changed format or device therefore takes
// effect only after setRecording(false) has closed the old stream.
bool PortAudioRecorder::startRecording()
{
    if (deviceOptions->getInputDevices().empty())
    {
        reportNoInputDevice();
        return false;
    }
    QMutexLocker locker(&mutex);
    dropDeadStream();
    if (!stream)
    {
        const int device = deviceOptions->selectedInputPortAudioIndex();
        if (device < 0)
        {
            Logger::logError("PaError: No default input device.");
            return false;
        }
        if (!client)
            return false;
        const AudioFormat format = client->recordingFormat();
        const PaStreamParameters parameters = inputParameters(device, format, deviceOptions->inputLatencyMs);
        // Set before the stream exists, because inputCallback reads it on the audio thread without
        // a lock.
        bytesPerFrame = format.getBytesPerFrame();
        if (!silent)
            Logger::logf(Logger::Message,
                         "starting recording on PortAudio:'%s' with %i Hz, sampleformat %s, %i channels (%s), "
                         "latency %.3f",
                         deviceOptions->selectedInputName().toUtf8().constData(), format.sampleRate,
                         AudioFormat::bitDepthName(format.bitDepthType), parameters.channelCount,
                         AudioFormat::channelFormatName(format.channelFormat), parameters.suggestedLatency);
        PaStream* opened = nullptr;
        const PaError result = Pa_OpenStream(&opened, &parameters, nullptr, format.sampleRate,
                                             paFramesPerBufferUnspecified, paClipOff, &recorderCallback, this);
        if (result != paNoError)
        {
            Logger::logf(Logger::Error, "Pa_OpenStream returned %s", Pa_GetErrorText(result));
            return false;
        }
        stream = opened;
        streamSession = PortAudioSession::streamOpened();
    }
    // A repeated start on a running stream succeeds here; Pa_StartStream would answer it with an
    // error.
    if (Pa_IsStreamActive(stream) == 1)
        return true;
    const PaError result = Pa_StartStream(stream);
    if (result != paNoError)
    {
        Logger::logf(Logger::Error, "Pa_StartStream returned %s", Pa_GetErrorText(result));
        // The stream stays open after a failed start, so the next call goes straight to starting
        // it again.
        return false;
    }
    return true;
}

// The start branch comes before the lock because startRecording takes the mutex itself; its result
// is discarded, so callers that need it call startRecording directly.
void PortAudioRecorder::setRecording(bool on)
{
    if (on)
    {
        startRecording();
        return;
    }
    QMutexLocker locker(&mutex);
    dropDeadStream();
    if (!stream)
        return;
    // Closing an active stream discards its pending buffers, so no separate stop is needed.
    // Holding the mutex meanwhile cannot block the input callback, which takes none.
    const PaError result = Pa_CloseStream(stream);
    if (result != paNoError)
        Logger::logf(Logger::Error, "Pa_CloseStream (rec) returned %s", Pa_GetErrorText(result));
    PortAudioSession::streamClosed(streamSession);
    stream = nullptr;
}

// Answers false in one case only: a stream of the current session that PortAudio does not report
// as active. A busy mutex, no stream or a stream of an older session all count as alive.
bool PortAudioRecorder::isStreamAlive()
{
    // Never waits for the mutex: a start or stop that holds it is no loss.
    if (!mutex.tryLock())
        return true;
    const bool alive = !stream || streamSession != PortAudioSession::currentSerial() || Pa_IsStreamActive(stream) == 1;
    mutex.unlock();
    return alive;
}

// Does not call streamClosed: the ending session has already moved its open streams out of the
// count.
void PortAudioRecorder::dropDeadStream()
{
    if (!stream || streamSession == PortAudioSession::currentSerial())
        return;
    Logger::logError("The input stream outlived its PortAudio session; its handle is dropped");
    stream = nullptr;
}

// Probes by opening a stream and closing it at once, without starting it, so no callback is
// needed. The probe is not registered with PortAudioSession because it is gone before this
// returns.
bool PortAudioRecorder::isFormatSupported(const InputFormatRequest& request)
{
    AudioFormat format;
    format.set(request.sampleRate, request.bitDepthType, channelCountOfFormat(request.channelFormat),
               request.channelFormat);
    const int device = deviceOptions->selectedInputPortAudioIndex();
    if (device < 0)
        return false;
    const PaStreamParameters parameters = inputParameters(device, format, deviceOptions->inputLatencyMs);
    PaStream* probe = nullptr;
    const PaError result = Pa_OpenStream(&probe, &parameters, nullptr, format.sampleRate,
                                         paFramesPerBufferUnspecified, paClipOff, nullptr, nullptr);
    if (result != paNoError)
        return false;
    Pa_CloseStream(probe);
    return true;
}
