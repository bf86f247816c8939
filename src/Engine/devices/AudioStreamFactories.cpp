/*
 * Chooses the concrete player and recorder classes from the device options and logs each choice.
 * The tone generator's recorder is made through an installed function, so this code needs no
 * knowledge of its class.
 */
#include "devices/AudioStreamFactories.h"

#include "devices/DeviceOptionsManager.h"
#include "devices/PortAudioPlayer.h"
#include "devices/PortAudioRecorder.h"
#include "devices/RtAudioRecorder.h"
#include "foundation/Log.h"

namespace
{
ToneGeneratorRecorderMaker& generatorRecorderMaker()
{
    // Constructed at first use, so a maker can be installed even during static initialisation,
    // whatever the order of the source files.
    static ToneGeneratorRecorderMaker maker;
    return maker;
}
}

void setToneGeneratorRecorderMaker(ToneGeneratorRecorderMaker maker)
{
    generatorRecorderMaker() = std::move(maker);
}

PlayerBase* createPlayer(DeviceOptionsManager* deviceOptions, QMutex* playerMutex, int outputSelector)
{
    Logger::logMessage(QStringLiteral("Creating player for API %1").arg(deviceOptions->apiName()));
    return new PortAudioPlayer(deviceOptions, playerMutex, outputSelector);
}

RecorderBase* createRecorder(DeviceOptionsManager* deviceOptions, ToneGeneratorContext* generatorContext)
{
    // Tested before the API, because the pseudo input takes precedence whichever API is set.
    if (deviceOptions->isGeneratorInputSelected())
    {
        Logger::logMessage("Creating ToneGeneratorRecorder");
        // An empty std::function would throw when called, so it is tested first.
        if (!generatorRecorderMaker())
        {
            Logger::logError("No tone generator recorder is available");
            return nullptr;
        }
        return generatorRecorderMaker()(deviceOptions, generatorContext);
    }
    Logger::logMessage(QStringLiteral("Creating recorder for API %1").arg(deviceOptions->apiName()));
    if (deviceOptions->audioApi == DeviceOptionsManager::RtAudioApi)
        return new RtAudioRecorder(deviceOptions);
    return new PortAudioRecorder(deviceOptions);
}
