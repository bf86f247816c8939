#pragma once
// The two sides of the shared editing of the device options by the device
// pages of the options sheet (recording form, playback page, analysis-input
// page). All of them edit the engine's own DeviceOptionsManager in place, so
// an edit is visible to the engine and to the other pages at once; these
// interfaces only carry the notices between them.
//
// The sheet implements DeviceOptionsDialogParent and hands it to each device
// page's constructor; each device page implements DeviceOptionsDialogListener.
// Neither is deleted through these interfaces. GUI thread only.
#include <QString>

class DeviceOptionsManager;
class DeviceOptionsDialogListener;

class DeviceOptionsDialogParent
{
public:
    virtual const DeviceOptionsManager* getDeviceOptions() const = 0;
    virtual DeviceOptionsManager* getDeviceOptions() = 0;
    // With a folder: the recording temporary folder becomes it (with a
    // trailing '/'). With commitInput the engine takes the input settings
    // (negotiating a format the recorder accepts when the rate or channels
    // changed). The engine's state is restored afterwards.
    virtual void applyDeviceOptions(bool commitInput, const QString& recordingFolder = QString()) = 0;
    // Every other registered listener, in registration order, gets
    // onDeviceOptionsChanged.
    virtual void notifyDeviceOptionsChanged(DeviceOptionsDialogListener* sender) = 0;

protected:
    ~DeviceOptionsDialogParent() = default;
};

class DeviceOptionsDialogListener
{
public:
    // Another device page changed the device options.
    virtual void onDeviceOptionsChanged() = 0;
    // The engine reported that the system's audio or MIDI devices changed.
    virtual void onPreliminaryChangeDeviceNumber() = 0;

protected:
    ~DeviceOptionsDialogListener() = default;
};
