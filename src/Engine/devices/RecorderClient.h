#pragma once
// The receiver of a recorder's input buffers (the engine's waiting and
// recording states).
//
// audioData runs on the audio input thread without any lock of the recorder
// and must neither allocate nor block: it hands the bytes on through a
// pre-allocated ring or converts them in place. recordingFormat is asked on
// the thread that starts recording.
struct AudioFormat;

class RecorderClient
{
public:
    // One buffer of interleaved samples in the recording format;
    // byteCount = frames × bytes per frame.
    virtual void audioData(const void* bytes, int byteCount) = 0;
    // The format to open the input with.
    virtual AudioFormat recordingFormat() = 0;

protected:
    ~RecorderClient() = default;
};
