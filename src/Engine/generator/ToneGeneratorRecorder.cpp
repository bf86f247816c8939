#include "generator/ToneGeneratorRecorder.h"

#include "audio/AudioFormat.h"
#include "devices/AudioStreamFactories.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/RecorderClient.h"
#include "foundation/Log.h"

#include <algorithm>
#include <cmath>

ToneGeneratorRecorder::ToneGeneratorRecorder(DeviceOptionsManager* options)
    : deviceOptions(options),
      convertBuffer(static_cast<std::size_t>(convertFrames) * 2),
      integerBuffer(static_cast<std::size_t>(convertFrames) * 2)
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
    const int deviceChannels = format.getDeviceChannelCount();
    bytesPerFrame.store(format.getBytesPerFrame());
    channels.store(deviceChannels);
    integerSamples.store(AudioFormat::deviceBytesPerSample(format.bitDepthType) == 2);
    if (!silent.load())
    {
        const QByteArray name = deviceOptions ? deviceOptions->selectedInputName().toUtf8() : QByteArray();
        const int latencyMs = deviceOptions ? deviceOptions->inputLatencyMs : 0;
        Logger::logf(Logger::Message, "starting recording on '%s' with %i Hz, sampleformat %lu, %i channels, latency %.3f",
                     name.constData(), format.sampleRate,
                     static_cast<unsigned long>(format.getPortAudioSampleFormat()), deviceChannels,
                     latencyMs / 1000.0);
    }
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
    if (!buffer || frameCount <= 0 || sampleCount < frameCount)
        return;
    const int inChannels = sampleCount / frameCount;
    const int outChannels = channels.load() == 2 ? 2 : 1;
    const bool integers = integerSamples.load();
    const int frameBytes = bytesPerFrame.load();
    const int sampleBytes = integers ? 2 : 4;
    if (frameBytes != outChannels * sampleBytes)
        return;

    for (int done = 0; done < frameCount;)
    {
        const int frames = std::min(frameCount - done, static_cast<int>(convertFrames));
        const float* in = buffer + static_cast<std::size_t>(done) * inChannels;
        float* out = convertBuffer.data();
        for (int f = 0; f < frames; ++f)
        {
            const float* frame = in + static_cast<std::size_t>(f) * inChannels;
            const float left = frame[0];
            const float right = inChannels > 1 ? frame[1] : frame[0];
            if (outChannels == 1)
            {
                out[f] = inChannels > 1 ? 0.5f * (left + right) : left;
            }
            else
            {
                out[2 * f] = left;
                out[2 * f + 1] = right;
            }
        }
        const int samples = frames * outChannels;
        if (integers)
        {
            for (int i = 0; i < samples; ++i)
            {
                const float clipped = std::clamp(out[i], -1.0f, 1.0f);
                integerBuffer[i] = static_cast<int16_t>(std::lrint(clipped * 32767.0f));
            }
            receiver->audioData(integerBuffer.data(), frames * frameBytes);
        }
        else
        {
            receiver->audioData(out, frames * frameBytes);
        }
        done += frames;
    }
}
