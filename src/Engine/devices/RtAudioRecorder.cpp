/*
 * Opens an input-only RtAudio stream on the selected device and passes its buffers to the client.
 * startRecording finds the device, asks the client for the format, then opens and starts the
 * stream; from there RtAudio's thread goes through recorderCallback to inputCallback and on to the
 * client. The mutex guards the RtAudio instance during starts, stops, state queries and device
 * changes, while the callback works without it. A client has to be set before a start can succeed.
 */
#include "devices/RtAudioRecorder.h"

#include "audio/AudioFormat.h"
#include "devices/DeviceInfoRtAudio.h"
#include "devices/DeviceOptionsManagerBase.h"
#include "devices/RecorderClient.h"
#include "devices/RtAudioNames.h"
#include "foundation/Log.h"

#include <RtAudio.h>

#include <algorithm>
#include <cstdio>

namespace
{
// openStream was given the recorder as user data, hence the cast. Returning 0 tells RtAudio to
// keep the stream going.
int recorderCallback(void*, void* input, unsigned int frameCount, double, RtAudioStreamStatus, void* userData)
{
    static_cast<RtAudioRecorder*>(userData)->inputCallback(input, frameCount);
    return 0;
}

void errorCallback(RtAudioError::Type type, const std::string& text)
{
    Logger::logf(Logger::Error, "RtAudioRecorder Error %s: %s", rtAudioErrorTypeName(static_cast<int>(type)),
                 text.c_str());
}

// Also null when the selected device is of another kind, so callers need only one test.
DeviceInfoRtAudio* selectedRtAudioInput(DeviceOptionsManagerBase* options)
{
    return options ? dynamic_cast<DeviceInfoRtAudio*>(options->selectedInputDevice()) : nullptr;
}
}

RtAudioRecorder::RtAudioRecorder(DeviceOptionsManagerBase* options) : deviceOptions(options)
{
}

RtAudioRecorder::~RtAudioRecorder()
{
    // Closing the stream first keeps callbacks from reaching an object being destroyed.
    // setRecording takes and releases the mutex itself, so it must finish before the lock below.
    setRecording(false);
    QMutexLocker locker(&mutex);
    rtAudio.reset();
}

void RtAudioRecorder::inputCallback(const void* input, unsigned frameCount)
{
    // Frames become bytes here: 128 frames of 4 bytes are 512. The callback may run as soon as the
    // stream starts, so a start sets bytesPerFrame before that.
    if (client && input)
        client->audioData(input, static_cast<int>(frameCount) * bytesPerFrame);
}

bool RtAudioRecorder::startRecording()
{
    DeviceInfoRtAudio* device = selectedRtAudioInput(deviceOptions);
    if (!device)
    {
        // The flag is set only when the message is really shown, so a silent attempt does not use
        // up the one report.
        if (!silent && !noInputDeviceReported.load())
        {
            noInputDeviceReported.store(true);
            Logger::reportError(static_cast<StringTable::StringID>(59));
        }
        return false;
    }
    QMutexLocker locker(&mutex);
    try
    {
        const auto api = static_cast<RtAudio::Api>(device->apiType);
        // Must be worked out before the old instance goes; it only decides whether the new one is
        // logged.
        const bool otherApi = !rtAudio || rtAudio->getCurrentApi() != api;
        // Every start gets an instance of its own: one that ever had a stream
        // keeps that stream's error callback, and the next error (a device
        // query while the sound server is gone) makes RtAudio abort the
        // closed stream, which crashes inside it.
        if (rtAudio && rtAudio->isStreamOpen())
            rtAudio->closeStream();
        rtAudio.reset();
        rtAudio = std::make_unique<RtAudio>(api);
        rtAudio->showWarnings(false);
        if (otherApi)
            Logger::logf(Logger::Message, "Creating new instance of RtAudioRecorder %s",
                         apiPrefix(device->apiType).toUtf8().constData());

        // The stored index may name another device after the server changed;
        // the name finds it again.
        const unsigned count = rtAudio->getDeviceCount();
        // Index 0 stands when neither the stored index nor the search finds the name. With 3
        // stored and the device now at 1, the search gives 1.
        unsigned index = 0;
        const std::string& wanted = device->rtInfo.name;
        if (device->deviceIndex >= 0 && static_cast<unsigned>(device->deviceIndex) < count
            && rtAudio->getDeviceInfo(static_cast<unsigned>(device->deviceIndex)).name == wanted)
        {
            index = static_cast<unsigned>(device->deviceIndex);
        }
        else
        {
            for (unsigned i = 0; i < count; ++i)
            {
                if (rtAudio->getDeviceInfo(i).name == wanted)
                {
                    index = i;
                    break;
                }
            }
        }

        if (!client)
            return false;
        const AudioFormat format = client->recordingFormat();
        RtAudio::StreamParameters parameters;
        parameters.deviceId = index;
        parameters.nChannels = static_cast<unsigned>(format.getDeviceChannelCount());
        parameters.firstChannel = 0;
        bytesPerFrame = format.getBytesPerFrame();
        // openStream takes this as a wish and overwrites it with the granted size, so the constant
        // is copied into a variable.
        unsigned bufferFrames = blockFrames;
        RtAudio::StreamOptions options;
        options.numberOfBuffers = blockCount;
        const auto sampleFormat = static_cast<RtAudioFormat>(format.getRtAudioSampleFormat());
        if (!silent)
            Logger::logf(Logger::Message, "starting recording on '%s' with %i Hz, sampleformat %lu, %i channels",
                         rtAudio->getDeviceInfo(index).name.c_str(), format.sampleRate, sampleFormat,
                         static_cast<int>(parameters.nChannels));
        rtAudio->openStream(nullptr, &parameters, sampleFormat, static_cast<unsigned>(format.sampleRate),
                            &bufferFrames, &recorderCallback, this, &options, &errorCallback);
        // What the device granted sets how late a sound reaches the analysis:
        // a block waits whole in the driver before the callback sees it.
        if (!silent)
            Logger::logf(Logger::Message,
                         "recording stream: blocks of %u frames (%.1f ms; %u asked for) in %u buffers (%u asked "
                         "for), stream latency %ld frames",
                         bufferFrames, 1000.0 * bufferFrames / std::max(1, format.sampleRate), blockFrames,
                         options.numberOfBuffers, blockCount, rtAudio->getStreamLatency());
        // Set only after openStream succeeds, so a failed open leaves the values of an earlier
        // start.
        streamBlockFrames = static_cast<int>(bufferFrames);
        streamSampleFormat = sampleFormat;
        streamDeviceIndex = static_cast<int>(index);
        rtAudio->startStream();
        return true;
    }
    catch (const RtAudioError& error)
    {
        // A stream that opened but did not start remains open here; the next start or stop closes
        // it.
        Logger::logf(Logger::Error, "RtAudioRecorder::startRecording Error %s: %s",
                     rtAudioErrorTypeName(static_cast<int>(error.getType())), error.getMessage().c_str());
        return false;
    }
}

void RtAudioRecorder::setRecording(bool on)
{
    if (on)
    {
        // startRecording locks the mutex itself and this QMutex is not recursive, so the call must
        // come before the lock below.
        startRecording();
        return;
    }
    QMutexLocker locker(&mutex);
    if (!rtAudio)
        return;
    try
    {
        if (rtAudio->isStreamOpen())
            rtAudio->closeStream();
    }
    catch (const RtAudioError& error)
    {
        std::printf("%s\n", error.getMessage().c_str());
    }
}

bool RtAudioRecorder::isStreamRunning()
{
    QMutexLocker locker(&mutex);
    return rtAudio && rtAudio->isStreamRunning();
}

bool RtAudioRecorder::isStreamAlive()
{
    // Never waits for the mutex: a start or stop that holds it is no loss.
    if (!mutex.tryLock())
        return true;
    // Only a stream that is open yet not running counts as dead; no instance or a closed stream
    // answers true.
    const bool alive = !rtAudio || !rtAudio->isStreamOpen() || rtAudio->isStreamRunning();
    mutex.unlock();
    return alive;
}

bool RtAudioRecorder::isFormatSupported(const InputFormatRequest& request)
{
    const DeviceInfoRtAudio* device = selectedRtAudioInput(deviceOptions);
    if (!device)
        return false;
    const std::vector<unsigned>& rates = device->rtInfo.sampleRates;
    // The sign test comes first because a negative rate cast to unsigned would turn into a huge
    // one.
    if (request.sampleRate <= 0
        || std::find(rates.begin(), rates.end(), static_cast<unsigned>(request.sampleRate)) == rates.end())
        return false;
    // Formats other than Mono need two inputs, so a device with one input refuses them.
    const unsigned needed = request.channelFormat == AudioFormat::Mono ? 1u : 2u;
    return device->rtInfo.inputChannels >= needed;
}

void RtAudioRecorder::devicesChanged(bool changed, int)
{
    if (!changed)
        return;
    QMutexLocker locker(&mutex);
    // Until the next start, isStreamRunning now answers false and isStreamAlive true.
    rtAudio.reset();
}
