#pragma once
// The device options as recorders, players and the file model see them:
// read-only queries about the selected input and output devices.
//
// Implemented by the device options record; callers never own it. Read on
// the GUI thread and, by the recorders, on the thread that starts a stream.
// The values are plain fields of the record: no query fails.

class DeviceInfo;

class DeviceOptionsManagerBase
{
public:
    virtual ~DeviceOptionsManagerBase() = default;

    // The selected input is the tone-generator pseudo input; the file model
    // then records with float policies.
    virtual bool isGeneratorInputSelected() = 0;
    // AudioFormat::ChannelFormat, 0 to 5.
    virtual int inputChannelFormat() = 0;
    // AudioFormat::BitDepthType: 0 16-bit, 1 24-bit, 2 32-bit float.
    virtual int inputBitDepthType() = 0;
    // Hz.
    virtual int inputSampleRate() = 0;
    virtual int inputChannelCount() = 0;
    // The device at the input index, or null.
    virtual DeviceInfo* selectedInputDevice() = 0;
    virtual DeviceInfo* selectedOutputDevice() = 0;
    virtual int outputDeviceCount() = 0;
    // The PortAudio index of the output for `role` (0 playback, 1 signal
    // output), writing its host API type; -1 when none.
    virtual int outputPortAudioDevice(int* hostApiTypeOut, int role) = 0;
};
