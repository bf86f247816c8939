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
    // The block size the device granted at the last start (frames), 0 before.
    int getStreamBlockFrames() const { return streamBlockFrames; }

    // What a start asks of the device: blocks of blockFrames (2.9 ms at
    // 44.1 kHz; a sound waits in the driver until its block is full, so this
    // is latency of everything the views show) in blockCount buffers, which
    // together hold as much input (23 ms) as ALSA's default of four buffers
    // of 256 frames: a callback thread held up by a busy machine may be as
    // late as with those without losing input. PulseAudio takes the block
    // size as its fragment and ignores the count; JACK uses its own period.
    static constexpr unsigned blockFrames = 128;
    static constexpr unsigned blockCount = 8;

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
    int streamBlockFrames = 0;
};
