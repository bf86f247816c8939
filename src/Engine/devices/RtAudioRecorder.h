#pragma once
// Records the selected RtAudio input device (ALSA, PulseAudio or JACK) and
// hands every buffer to the client.
//
// GUI thread for starting, stopping, format checks and the device-change
// notification; the input callback runs on RtAudio's thread, takes no lock
// and only calls the client's audioData. RtAudio's errors are caught, logged
// at level Error with their type name and text, and answered false; a
// missing device is shown once (message 59). The RtAudio client is kept
// between recordings of the same API and dropped when devices change.
#include "devices/RecorderBase.h"
#include "devices/DeviceChangeListener.h"

#include <QMutex>

#include <memory>

class DeviceOptionsManagerBase;
class RtAudio;

class RtAudioRecorder : public RecorderBase, public DeviceChangeListener
{
public:
    explicit RtAudioRecorder(DeviceOptionsManagerBase* deviceOptions);
    ~RtAudioRecorder() override;
    RtAudioRecorder(const RtAudioRecorder&) = delete;
    RtAudioRecorder& operator=(const RtAudioRecorder&) = delete;

    bool isFormatSupported(const InputFormatRequest& request) override;
    bool startRecording() override;
    void setRecording(bool on) override;
    void setClient(RecorderClient* newClient) override { client = newClient; }
    void setSilent(bool isSilent) override { silent = isSilent; }

    // The device lists changed: with changed the client is deleted, so the
    // next start builds a new one. Registered as a device-change listener
    // for the recorder's lifetime.
    void devicesChanged(bool changed, int kind) override;

    bool isStreamRunning();
    bool isStreamAlive() override;
    bool opensInputDevice() const override { return true; }
    int getBytesPerFrame() const { return bytesPerFrame; }
    // The sample format of the open stream (RtAudio's bit value), 0 when
    // none has been opened.
    unsigned long getStreamSampleFormat() const { return streamSampleFormat; }
    // The device index of the last start.
    int getStreamDeviceIndex() const { return streamDeviceIndex; }

    // RtAudio's input callback (its thread; not for other callers).
    void inputCallback(const void* input, unsigned frameCount);

private:
    QMutex mutex;
    std::unique_ptr<RtAudio> rtAudio;
    DeviceOptionsManagerBase* deviceOptions;
    RecorderClient* client = nullptr;
    bool silent = false;
    int bytesPerFrame = 0;
    unsigned long streamSampleFormat = 0;
    int streamDeviceIndex = -1;
};
