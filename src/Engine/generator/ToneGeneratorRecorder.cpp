/*
 * Passes the output blocks of one chosen player to a client as if they had been recorded. Starting
 * a recording fixes the channel count and frame size from the client's format, then raises the
 * recording flag. From then on each block that arrives from the followed player is clamped, mixed
 * or duplicated to one or two channels, and delivered in pieces within the same call. The client
 * must be set before the start, and blocks are dropped until a player is followed.
 */
#include "generator/ToneGeneratorRecorder.h"

#include "audio/AudioFormat.h"
#include "devices/AudioStreamFactories.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/RecorderClient.h"
#include "foundation/Log.h"

#include <algorithm>
#include <cmath>

// Sized for the widest case, two channels: 4096 frames need 8192 floats, so a full piece fits
// without resizing.
ToneGeneratorRecorder::ToneGeneratorRecorder(DeviceOptionsManager* options)
    : deviceOptions(options), convertBuffer(static_cast<std::size_t>(convertFrames) * 2)
{
}

ToneGeneratorRecorder::~ToneGeneratorRecorder() = default;

void ToneGeneratorRecorder::installMaker()
{
    setToneGeneratorRecorderMaker([](DeviceOptionsManager* options, ToneGeneratorContext*) -> RecorderBase* {
        return new ToneGeneratorRecorder(options);
    });
}

bool ToneGeneratorRecorder::isFormatSupported(const InputFormatRequest& request)
{
    return deviceOptions && request.sampleRate == deviceOptions->generatorSampleRate;
}

bool ToneGeneratorRecorder::startRecording()
{
    QMutexLocker locker(&mutex);
    RecorderClient* receiver = client.load();
    if (!receiver)
    {
        Logger::logError("The tone generator recorder was started without a client");
        return false;
    }
    const AudioFormat format = receiver->recordingFormat();
    // Any device channel count other than 2 is recorded as mono.
    const int deviceChannels = format.getDeviceChannelCount() == 2 ? 2 : 1;
    // The file model takes this input through its float policy whatever the
    // recording's bit depth (the sound-file library converts on writing), so
    // the samples go over as floats: 16-bit integers read as floats were
    // noise at half the length.
    bytesPerFrame.store(deviceChannels * static_cast<int>(sizeof(float)));
    channels.store(deviceChannels);
    if (!silent.load())
    {
        const QByteArray name = deviceOptions ? deviceOptions->selectedInputName().toUtf8() : QByteArray();
        const int latencyMs = deviceOptions ? deviceOptions->inputLatencyMs : 0;
        Logger::logf(Logger::Message, "starting recording on '%s' with %i Hz, sampleformat %lu, %i channels, latency %.3f",
                     name.constData(), format.sampleRate,
                     static_cast<unsigned long>(format.getPortAudioSampleFormat()), deviceChannels,
                     latencyMs / 1000.0);
    }
    // Stored last with release order, so a block that sees the flag through its acquire load also
    // sees the frame size and channel count set above.
    recording.store(true, std::memory_order_release);
    return true;
}

void ToneGeneratorRecorder::setRecording(bool on)
{
    QMutexLocker locker(&mutex);
    if (!on)
        recording.store(false);
}

void ToneGeneratorRecorder::setClient(RecorderClient* newClient)
{
    client.store(newClient);
}

void ToneGeneratorRecorder::setSilent(bool on)
{
    silent.store(on);
}

void ToneGeneratorRecorder::setRecordedPlayer(PlayerBase* player)
{
    QMutexLocker locker(&mutex);
    followedPlayer.store(player);
}

void ToneGeneratorRecorder::playerOutput(PlayerBase* player, const float* buffer, int sampleCount, int frameCount)
{
    RecorderClient* receiver = client.load(std::memory_order_acquire);
    if (!receiver || !recording.load(std::memory_order_acquire) || !player
        || player != followedPlayer.load(std::memory_order_acquire))
        return;
    // At least one sample per frame keeps the channel count below from becoming 0; 1024 samples in
    // 512 frames give 2.
    if (!buffer || frameCount <= 0 || sampleCount < frameCount)
        return;
    const int inChannels = sampleCount / frameCount;
    const int outChannels = channels.load() == 2 ? 2 : 1;
    const int frameBytes = bytesPerFrame.load();
    // A block arriving while a restart changes the format can pair the old channel count with the
    // new frame size; it is dropped.
    if (frameBytes != outChannels * static_cast<int>(sizeof(float)))
        return;

    // With 10000 frames the pieces are 4096, 4096 and 1808. Each overwrites the same buffer, so
    // its contents hold only until the next piece.
    for (int done = 0; done < frameCount;)
    {
        const int frames = std::min(frameCount - done, static_cast<int>(convertFrames));
        const float* in = buffer + static_cast<std::size_t>(done) * inChannels;
        float* out = convertBuffer.data();
        for (int f = 0; f < frames; ++f)
        {
            const float* frame = in + static_cast<std::size_t>(f) * inChannels;
            const float left = std::clamp(frame[0], -1.0f, 1.0f);
            const float right = inChannels > 1 ? std::clamp(frame[1], -1.0f, 1.0f) : left;
            if (outChannels == 1)
            {
                // Both sides are clamped before averaging: 1.5 and 0.5 give 0.75, not 1.0. Input
                // channels beyond the second are ignored.
                out[f] = inChannels > 1 ? 0.5f * (left + right) : left;
            }
            else
            {
                out[2 * f] = left;
                out[2 * f + 1] = right;
            }
        }
        receiver->audioData(out, frames * frameBytes);
        done += frames;
    }
}
