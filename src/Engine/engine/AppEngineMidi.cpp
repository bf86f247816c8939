// The facade's MIDI, tone-output and device operations: forwards to the
// engine's device part (AppEngineDevices); without an implementation they do
// nothing and the queries answer none.
#include "engine/AppEngine.h"

#include "engine/AppEngineDevices.h"
#include "engine/AppEngineImplementation.h"

// Gives null while there is no implementation, so the callers below test the result before use.
// The part is a member of the implementation, which keeps the ownership.
AppEngineDevices* AppEngine::devices() const
{
    return implementation ? &implementation->engineDevices : nullptr;
}

void AppEngine::openMidi(bool reset)
{
    if (AppEngineDevices* engineDevices = devices())
        engineDevices->openMidi(reset);
}

void AppEngine::resetMidi()
{
    if (AppEngineDevices* engineDevices = devices())
        engineDevices->resetMidi();
}

int AppEngine::changeInputDevice(int index)
{
    AppEngineDevices* engineDevices = devices();
    // Without a device part the answer is -1, which cannot be mistaken for a device index.
    return engineDevices ? engineDevices->changeInputDevice(index) : -1;
}

void AppEngine::toggleRecording()
{
    if (AppEngineDevices* engineDevices = devices())
        engineDevices->toggleRecording();
}

void AppEngine::applyInputSettings(DeviceOptionsManager& record)
{
    if (AppEngineDevices* engineDevices = devices())
        engineDevices->applyInputSettings(record);
}

AudioFormat AppEngine::getInputFormat(bool forRecording) const
{
    AppEngineDevices* engineDevices = devices();
    // The fallback is a value-initialised format, so a caller has to check its fields before using
    // it to open or size something.
    return engineDevices ? engineDevices->getInputFormat(forRecording) : AudioFormat{};
}

void AppEngine::onDeviceListChanged()
{
    if (AppEngineDevices* engineDevices = devices())
        engineDevices->onDeviceListChanged();
}

void AppEngine::setMasterVolume(float volume)
{
    if (AppEngineDevices* engineDevices = devices())
        engineDevices->setMasterVolume(volume);
}

// Does not go through the device part: it only tells the registered listeners, and of the three
// flags only restart reaches them.
void AppEngine::playSelectedFrequencies(AppEngineListener* sender, bool, bool restart, bool)
{
    if (!implementation)
        return;
    implementation->appEngineListeners.notify([&](AppEngineListener* listener) {
        // Senders are compared by address, so a null sender leaves nobody out and every registered
        // listener is told.
        if (listener != sender)
            listener->toneGeneratorChanged(restart);
    });
}

void AppEngine::replaySelectedFrequencies()
{
    if (AppEngineDevices* engineDevices = devices())
        engineDevices->replaySelectedFrequencies();
}

void AppEngine::stopPlayingSelectedFrequencies(bool notify)
{
    if (AppEngineDevices* engineDevices = devices())
        engineDevices->stopPlayingSelectedFrequencies(notify);
}

void AppEngine::deselectAllTones()
{
    if (AppEngineDevices* engineDevices = devices())
        engineDevices->deselectAllTones();
}

void AppEngine::openInputVolumeControl(VolumeControlListener* listener, InputMixer::Opener opener)
{
    // The opener is this call's own by-value copy, so it can be moved on; without a device part it
    // is dropped unused.
    if (AppEngineDevices* engineDevices = devices())
        engineDevices->openInputVolumeControl(listener, std::move(opener));
}

PortMixerVolumeControl* AppEngine::getInputVolumeControl() const
{
    return implementation ? implementation->engineDevices.getInputVolumeControl() : nullptr;
}

MidiOutDevice* AppEngine::getMidiOutDevice() const
{
    return implementation ? implementation->engineDevices.getMidiOutDevice() : nullptr;
}

WavePlayerAdapter* AppEngine::getSineWavePlayer() const
{
    return implementation ? implementation->engineDevices.getSineWavePlayer() : nullptr;
}

// Needs an existing implementation: a reference cannot express none, as the null pointers of the
// getters above do.
ToneDispatcher& AppEngine::getToneSelection() const
{
    return implementation->toneDispatcher;
}
