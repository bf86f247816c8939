#pragma once
// Records the selected PortAudio input device and hands every buffer to the
// client.
//
// GUI thread for starting, stopping and format checks; the input callback
// runs on PortAudio's thread, takes no lock and only calls the client's
// audioData. Failures are logged at level Error with PortAudio's text and
// answered false; a missing device is shown once (message 59). Destroying
// the recorder closes its stream. A stream is never handed to PortAudio
// again after the PortAudio session it was opened in has ended.
#include "devices/AudioRecorderBase.h"

typedef void PaStream;

class PortAudioRecorder : public AudioRecorderBase
{
public:
    explicit PortAudioRecorder(DeviceOptionsManager* deviceOptions);
    ~PortAudioRecorder() override;

    bool isFormatSupported(const InputFormatRequest& request) override;
    bool startRecording() override;
    void setRecording(bool on) override;
    bool isStreamAlive() override;
    bool opensInputDevice() const override { return true; }

    bool isStreamOpen() const { return stream != nullptr; }
    // PortAudio's input callback (audio thread; not for other callers).
    void inputCallback(const void* input, unsigned long frameCount);

private:
    // Drops a stream of an ended PortAudio session (its handle is dead) with
    // a logged error; the caller holds the mutex.
    void dropDeadStream();

    PaStream* stream = nullptr;
    int streamSession = 0;
};
