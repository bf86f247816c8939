#pragma once
// Common base of the PortAudio recorder: the device options it opens with,
// the mutex that serialises opening, starting and closing, the client and
// the bytes per frame of the open stream.
//
// GUI thread only, apart from the input callbacks of subclasses, which read
// the client and the bytes per frame without a lock (both are set before the
// stream starts and stay put while it runs).
#include "devices/RecorderBase.h"

#include <QMutex>

class DeviceOptionsManager;

class AudioRecorderBase : public RecorderBase
{
public:
    explicit AudioRecorderBase(DeviceOptionsManager* deviceOptions);
    ~AudioRecorderBase() override;

    void setClient(RecorderClient* newClient) override { client = newClient; }
    void setSilent(bool isSilent) override { silent = isSilent; }
    bool isSilent() const { return silent; }
    int getBytesPerFrame() const { return bytesPerFrame; }

protected:
    // Reports message 59 once until noInputDeviceReported is cleared; never
    // when silent.
    void reportNoInputDevice();

    DeviceOptionsManager* deviceOptions;
    QMutex mutex;
    RecorderClient* client = nullptr;
    bool silent = false;
    int bytesPerFrame = 0;
};
