/*
 * Forwards widget calls to the running engine. Each method asks runningEngine() afresh and keeps
 * no pointer, so calls made before the engine is ready or after it is gone fall back to doing
 * nothing, -1, an empty list or null. Device names and selected indices come from the same device
 * options, so an index refers to a row of the matching name list.
 */
#include "widgets/EngineWidgetLink.h"

#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManager.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"

#include <vector>

namespace
{
// An engine object without an implementation counts as no engine, so callers may use
// getImplementation() after a single null test.
AppEngine* runningEngine()
{
    AppEngine* engine = AppEngine::instance();
    return engine && engine->hasImplementation() ? engine : nullptr;
}

QStringList namesOf(const std::vector<DeviceInfo*>& devices)
{
    QStringList names;
    // A null entry still adds an empty name: dropping it would shift the later rows. Devices A,
    // null, B give "A", "", "B", and B stays at index 2.
    for (const DeviceInfo* device : devices)
        names << (device ? device->name : QString());
    return names;
}

int indexOf(const std::vector<DeviceInfo*>& devices, const DeviceInfo* selected)
{
    for (std::size_t index = 0; index < devices.size(); ++index)
        if (selected && devices[index] == selected)
            return static_cast<int>(index);
    return -1;
}
} // namespace

void EngineWidgetLink::addInputLevelListener(InputLevelListener* listener)
{
    if (AppEngine* engine = runningEngine())
        engine->addInputLevelListener(listener);
}

void EngineWidgetLink::removeInputLevelListener(InputLevelListener* listener)
{
    if (AppEngine* engine = runningEngine())
        engine->removeInputLevelListener(listener);
}

void EngineWidgetLink::resumeInputMonitoring()
{
    if (AppEngine* engine = runningEngine())
        engine->resumeInputMonitoring();
}

void EngineWidgetLink::changeInputDevice(int index)
{
    if (AppEngine* engine = runningEngine())
        engine->changeInputDevice(index);
}

int EngineWidgetLink::getCurrentState()
{
    AppEngine* engine = runningEngine();
    if (!engine)
        return -1;
    AppEngineImplementation* implementation = engine->getImplementation();
    const AppEngineState* current = implementation->getCurrentState();
    // The state index is found by comparing the current state's pointer with each state object in
    // turn, which relies on the enumerators from WaitingState to PlaybackFileState being
    // consecutive. A current state outside that range gives -1.
    for (int index = AppEngineImplementation::WaitingState; index <= AppEngineImplementation::PlaybackFileState; ++index)
        if (implementation->getState(index) == current)
            return index;
    return -1;
}

void EngineWidgetLink::setState(int state)
{
    AppEngine* engine = runningEngine();
    // A state outside the known range is dropped silently, so -1 from getCurrentState() can be
    // passed back without effect.
    if (engine && state >= AppEngineImplementation::WaitingState && state <= AppEngineImplementation::PlaybackFileState)
        engine->getImplementation()->setState(state);
}

void EngineWidgetLink::resetMidi()
{
    if (AppEngine* engine = runningEngine())
        engine->resetMidi();
}

void EngineWidgetLink::requestUpdate(int level)
{
    if (AppEngine* engine = runningEngine())
        engine->requestUpdate(level);
}

QStringList EngineWidgetLink::inputDeviceNames()
{
    AppEngine* engine = runningEngine();
    return engine ? namesOf(engine->getDeviceOptions().getInputDevices()) : QStringList();
}

int EngineWidgetLink::selectedInputIndex()
{
    AppEngine* engine = runningEngine();
    if (!engine)
        return -1;
    DeviceOptionsManager& devices = engine->getDeviceOptions();
    // No row is marked while no input is selected (the chosen one is missing).
    return devices.selectedInputDevice() ? devices.selectedInputIndex() : -1;
}

QStringList EngineWidgetLink::outputDeviceNames()
{
    AppEngine* engine = runningEngine();
    return engine ? namesOf(engine->getDeviceOptions().getOutputDevices()) : QStringList();
}

int EngineWidgetLink::selectedOutputIndex()
{
    AppEngine* engine = runningEngine();
    if (!engine)
        return -1;
    DeviceOptionsManager& devices = engine->getDeviceOptions();
    // The output row is searched for in the list, so a selected device that is not listed gives
    // -1.
    return indexOf(devices.getOutputDevices(), devices.selectedOutputDevice());
}

void EngineWidgetLink::selectOutputDevice(int index)
{
    if (AppEngine* engine = runningEngine())
        engine->getDeviceOptions().selectOutputDevice(index);
}

const LinLogConverter* EngineWidgetLink::frequencyAxis()
{
    AppEngine* engine = runningEngine();
    // The pointer refers to the engine's own axis; callers must expect null and not keep it beyond
    // the engine's life.
    return engine ? &engine->getFrequencyAxis() : nullptr;
}
