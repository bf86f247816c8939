#include "generator/SpeakerTest.h"

#include "foundation/Log.h"
#include "foundation/StandardLocations.h"
#include "generator/SoundFilePlayer.h"

bool speakerTest(DeviceOptionsManager* deviceOptions)
{
    SoundFilePlayer player(deviceOptions);
    if (!player.open(getResourcePath("speakertest.ogg")))
    {
        Logger::logError("Could not locate speakertest file");
        return false;
    }
    return player.play();
}
