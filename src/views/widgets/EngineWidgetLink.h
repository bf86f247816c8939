#pragma once
// The program's WidgetEngineLink: the shared widgets' calls go to the
// process-wide engine (AppEngine::instance()) and its device options at the
// time of each call; without an engine with an implementation every call does
// nothing and the lists are empty. The application installs one at start-up
// before any widget exists and removes it before the engine shuts down.
// GUI thread only.
#include "widgets/WidgetEngineLink.h"

class EngineWidgetLink : public WidgetEngineLink
{
public:
    void addInputLevelListener(InputLevelListener* listener) override;
    void removeInputLevelListener(InputLevelListener* listener) override;
    void resumeInputMonitoring() override;
    void changeInputDevice(int index) override;
    // The index of the engine's current state (0 waiting, 1 recording,
    // 2 playback), -1 without an engine.
    int getCurrentState() override;
    void setState(int state) override;
    void resetMidi() override;
    void requestUpdate(int level) override;
    QStringList inputDeviceNames() override;
    int selectedInputIndex() override;
    QStringList outputDeviceNames() override;
    int selectedOutputIndex() override;
    void selectOutputDevice(int index) override;
    const LinLogConverter* frequencyAxis() override;
};
