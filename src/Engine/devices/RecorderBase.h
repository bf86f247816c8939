#pragma once
// An input recorder: owns one input stream and hands every input buffer to
// its RecorderClient.
//
// Created by createRecorder on the GUI thread and owned by the engine; all
// operations run on the GUI thread (the client's audioData runs on the input
// library's thread). Failures are logged and answered false; a missing
// device is shown to the user once (message 59) until the engine clears
// noInputDeviceReported.
#include "devices/InputFormatRequest.h"

#include <atomic>

class RecorderClient;

// Set when "no recording devices" has been shown; cleared by the engine when
// it rescans the devices and when it enters the recording state.
extern std::atomic<bool> noInputDeviceReported;

class RecorderBase
{
public:
    virtual ~RecorderBase();

    // The default accepts nothing.
    virtual bool isFormatSupported(const InputFormatRequest& request);
    // Opens the input stream if needed and starts it.
    virtual bool startRecording() = 0;
    // true starts recording; false closes the input stream.
    virtual void setRecording(bool on) = 0;
    // Not owned.
    virtual void setClient(RecorderClient* client) = 0;
    // A silent recorder shows no "no recording devices" message and logs no
    // start line. Default: nothing.
    virtual void setSilent(bool silent);
    // False once a started input stream has stopped by itself (its device or
    // sound server went away); true while it runs and while none is open.
    // GUI thread.
    virtual bool isStreamAlive() { return true; }
    // True for recorders that open the selected input device (the PortAudio
    // and RtAudio recorders): they need one selected, and a failed start may
    // mean stale device lists. GUI thread.
    virtual bool opensInputDevice() const { return false; }
};
