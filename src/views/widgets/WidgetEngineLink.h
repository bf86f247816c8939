#pragma once
// What the shared widgets need of the application engine and its device
// options, as one small interface: the level meter registers for input
// levels, the volume sliders list and choose devices, the colour swatch
// asks for a repaint of the views.
//
// The application installs one implementation (set) at start-up, on the GUI
// thread, before it creates any of these widgets, and removes it (set with
// null) before the engine goes away; the link is not owned. Without a link
// the widgets still work: they have no devices, register nowhere and
// request nothing. Every call comes on the GUI thread.
#include <QString>
#include <QStringList>

class InputLevelListener;
class LinLogConverter;

class WidgetEngineLink
{
public:
    virtual ~WidgetEngineLink() = default;

    virtual void addInputLevelListener(InputLevelListener* listener) = 0;
    virtual void removeInputLevelListener(InputLevelListener* listener) = 0;
    virtual void resumeInputMonitoring() = 0;
    virtual void changeInputDevice(int index) = 0;

    // The engine state to hand back after a device change.
    virtual int getCurrentState() = 0;
    virtual void setState(int state) = 0;
    virtual void resetMidi() = 0;
    virtual void requestUpdate(int level) = 0;

    // The device lists of the device options, in list order, and the
    // selected positions (-1 for none).
    virtual QStringList inputDeviceNames() = 0;
    virtual int selectedInputIndex() = 0;
    virtual QStringList outputDeviceNames() = 0;
    virtual int selectedOutputIndex() = 0;
    virtual void selectOutputDevice(int index) = 0;

    // The engine's frequency axis (the range every view shows), or null.
    virtual const LinLogConverter* frequencyAxis() { return nullptr; }

    static WidgetEngineLink* get();
    static void set(WidgetEngineLink* link);
};
