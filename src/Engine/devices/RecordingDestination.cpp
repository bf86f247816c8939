/*
 * Creates destinations through one installed creator, held in an atomic pointer; until one is
 * installed, create answers null.
 */
#include "devices/RecordingDestination.h"

#include <atomic>

namespace
{
std::atomic<RecordingDestination::Creator*> installedCreator{nullptr};
}

void RecordingDestination::setCreator(Creator* creator)
{
    // The exchange succeeds only while the pointer is null, so the first creator stays and later
    // calls change nothing.
    Creator* none = nullptr;
    installedCreator.compare_exchange_strong(none, creator);
}

RecordingDestination* RecordingDestination::create(Options::VarnikGraphOptions* options,
                                                   DeviceOptionsManagerBase* deviceOptions,
                                                   CommandHistory* commandHistory)
{
    Creator* creator = installedCreator.load();
    return creator ? creator->create(options, deviceOptions, commandHistory) : nullptr;
}

bool RecordingDestination::save(const std::string&, FileConversionProvider*, WaveViewLoadListener*, Profile*)
{
    return false;
}

// Compares rate and channels only: 16-bit and float files at 44100 Hz stereo both match. An
// unreadable format never matches.
bool RecordingDestination::matchesFormat(int rate, int channels)
{
    int fileRate = 0;
    int fileChannels = 0;
    int bits = 0;
    bool isFloat = false;
    return getFileFormat(fileRate, fileChannels, bits, isFloat) && fileRate == rate && fileChannels == channels;
}
