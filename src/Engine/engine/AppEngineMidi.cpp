// The facade's MIDI, tone-output and device operations: forwards to the
// engine's device part (AppEngineDevices).
#include "engine/AppEngine.h"

#include "engine/AppEngineDevices.h"
#include "engine/AppEngineImplementation.h"

void AppEngine::openMidi(bool reset)
{
    implementation->engineDevices.openMidi(reset);
}

void AppEngine::resetMidi()
{
    implementation->engineDevices.resetMidi();
}

int AppEngine::changeInputDevice(int index)
{
    return implementation->engineDevices.changeInputDevice(index);
}

void AppEngine::toggleRecording()
{
    implementation->engineDevices.toggleRecording();
}

void AppEngine::applyInputSettings(DeviceOptionsManager& record)
{
    implementation->engineDevices.applyInputSettings(record);
}

AudioFormat AppEngine::getInputFormat(bool forRecording) const
{
    return implementation->engineDevices.getInputFormat(forRecording);
}

void AppEngine::onDeviceListChanged()
{
    implementation->engineDevices.onDeviceListChanged();
}

void AppEngine::setMasterVolume(float volume)
{
    implementation->engineDevices.setMasterVolume(volume);
}

void AppEngine::playSelectedFrequencies(AppEngineListener* sender, bool, bool restart, bool)
{
    if (!implementation)
        return;
    implementation->appEngineListeners.notify([&](AppEngineListener* listener) {
        if (listener != sender)
            listener->toneGeneratorChanged(restart);
    });
}

void AppEngine::replaySelectedFrequencies()
{
    implementation->engineDevices.replaySelectedFrequencies();
}

void AppEngine::stopPlayingSelectedFrequencies(bool notify)
{
    implementation->engineDevices.stopPlayingSelectedFrequencies(notify);
}

void AppEngine::deselectAllTones()
{
    implementation->engineDevices.deselectAllTones();
}

void AppEngine::openInputVolumeControl(VolumeControlListener* listener, InputMixer::Opener opener)
{
    implementation->engineDevices.openInputVolumeControl(listener, std::move(opener));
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

ToneDispatcher& AppEngine::getToneSelection() const
{
    return implementation->toneDispatcher;
}
