/*
 * Keeps the recorder's device options and limits how often a missing input is reported.
 */
#include "devices/AudioRecorderBase.h"

#include "foundation/Log.h"

AudioRecorderBase::AudioRecorderBase(DeviceOptionsManager* options) : deviceOptions(options)
{
}

AudioRecorderBase::~AudioRecorderBase() = default;

void AudioRecorderBase::reportNoInputDevice()
{
    if (silent || noInputDeviceReported.load())
        return;
    // Set before reporting, so that a call arriving during the report returns early.
    noInputDeviceReported.store(true);
    Logger::reportError(static_cast<StringTable::StringID>(59));
}
