/*
 * Plays one sound file on the given device options: speakerTest only resolves the shipped file's
 * path, and speakerTestWithFile opens it, giving up before play when that fails.
 */
#include "generator/SpeakerTest.h"

#include "foundation/Log.h"
#include "foundation/StandardLocations.h"
#include "generator/SoundFilePlayer.h"

bool speakerTest(DeviceOptionsManager* deviceOptions)
{
    return speakerTestWithFile(deviceOptions, getResourcePath("speakertest.ogg"));
}

bool speakerTestWithFile(DeviceOptionsManager* deviceOptions, const std::string& path)
{
    SoundFilePlayer player(deviceOptions);
    if (!player.open(path))
    {
        Logger::logError("Could not locate speakertest file");
        return false;
    }
    return player.play();
}
