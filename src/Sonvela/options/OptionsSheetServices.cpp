/*
 * Gives the default behaviour of the services: the main-window operations do nothing or answer
 * null, while the device rescan and the MIDI reopening go to the engine and are skipped when there
 * is none.
 */
#include "options/OptionsSheetServices.h"

#include "engine/AppEngine.h"

OptionsSheetServices::~OptionsSheetServices() = default;

QAction* OptionsSheetServices::mainWindowAction(const QString&)
{
    return nullptr;
}

void OptionsSheetServices::updateChannelDisplay() {}

void OptionsSheetServices::notifyInputVolumeChanged() {}

void OptionsSheetServices::applyHotkeys() {}

MainWindowBase* OptionsSheetServices::mainWindow()
{
    return nullptr;
}

void OptionsSheetServices::rescanAudioDevices()
{
    if (AppEngine* engine = AppEngine::instance())
        engine->onDeviceListChanged();
}

void OptionsSheetServices::reopenMidi()
{
    if (AppEngine* engine = AppEngine::instance())
        engine->reopenMidi();
}
