/*
 * Stands in for the engine behind WidgetEngineLink and logs requests as text in call order, so
 * changeInputDevice(2) leaves "changeInputDevice 2". Device names, selected indices and the axis
 * are public fields for a test to fill; reading them leaves no log entry. A separate loop runs Qt
 * events until a condition holds.
 */
#pragma once
// Helpers of the widget tests: a recording engine link and event pumping.
#include "engine/InputLevelListener.h"
#include "widgets/WidgetEngineLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

class RecordingEngineLink : public WidgetEngineLink
{
public:
    RecordingEngineLink() { WidgetEngineLink::set(this); }
    // Passes nullptr whichever link is set by then, so two instances must not overlap.
    ~RecordingEngineLink() override { WidgetEngineLink::set(nullptr); }

    void addInputLevelListener(InputLevelListener* listener) override
    {
        listeners.push_back(listener);
        calls.push_back("addInputLevelListener");
    }
    void removeInputLevelListener(InputLevelListener* listener) override
    {
        // Drops every entry equal to the pointer, so a listener added twice is gone after one
        // call.
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
        calls.push_back("removeInputLevelListener");
    }
    void resumeInputMonitoring() override { calls.push_back("resumeInputMonitoring"); }
    // Only logs; selectedInput keeps its value, whereas selectOutputDevice updates selectedOutput.
    void changeInputDevice(int index) override { calls.push_back("changeInputDevice " + std::to_string(index)); }
    int getCurrentState() override
    {
        calls.push_back("getCurrentState");
        return 7;
    }
    void setState(int state) override { calls.push_back("setState " + std::to_string(state)); }
    void resetMidi() override { calls.push_back("resetMidi"); }
    void requestUpdate(int level) override { calls.push_back("requestUpdate " + std::to_string(level)); }
    QStringList inputDeviceNames() override { return inputs; }
    int selectedInputIndex() override { return selectedInput; }
    QStringList outputDeviceNames() override { return outputs; }
    int selectedOutputIndex() override { return selectedOutput; }
    void selectOutputDevice(int index) override
    {
        calls.push_back("selectOutputDevice " + std::to_string(index));
        selectedOutput = index;
    }
    const LinLogConverter* frequencyAxis() override { return axis; }

    std::vector<InputLevelListener*> listeners;
    const LinLogConverter* axis = nullptr;
    std::vector<std::string> calls;
    QStringList inputs;
    QStringList outputs;
    int selectedInput = -1;
    int selectedOutput = -1;
};

// Processes events until done() answers true or the time limit passes;
// answers done()'s last result.
inline bool pumpUntil(const std::function<bool()>& done, int limitMs = 2000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        // done() is asked before the clock, so a condition met during the last pass still counts,
        // even past the limit.
        if (timer.elapsed() > limitMs)
            return false;
        // Does not wait for events, so an idle queue makes this loop poll.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
