/*
 * Opens a sound file, starts an output player on it and waits until playback ends. The player
 * pulls samples through fill, while open replaces the file under the mutex.
 */
#include "generator/SoundFilePlayer.h"

#include "devices/AudioStreamFactories.h"
#include "devices/PlayerBase.h"
#include "foundation/Log.h"

#include <algorithm>

SoundFilePlayer::SoundFilePlayer(DeviceOptionsManager* options, const std::string& path) : deviceOptions(options)
{
    if (deviceOptions)
    {
        player = createPlayer(deviceOptions, &mutex, outputTestRole);
        if (player)
            player->setSource(this);
    }
    if (!path.empty())
        open(path);
}

SoundFilePlayer::~SoundFilePlayer()
{
    if (player)
    {
        // Playback is stopped while the file and the mutex still exist, since the player calls
        // back into this object.
        player->stopPlayback(true);
        delete player;
    }
}

bool SoundFilePlayer::open(const std::string& path)
{
    QMutexLocker locker(&mutex);
    file.clearInfo();
    std::string problem;
    if (!file.openForReading(path, &problem))
    {
        Logger::logError(problem);
        return false;
    }
    waveFormat = WaveFormat(file.channels(), file.sampleRate(), 32);
    return true;
}

bool SoundFilePlayer::play()
{
    if (!file.isOpen() || !player)
        return false;
    player->startPlayback();
    return player->waitUntilStopped(playWaitLimitMs(file.frames(), file.sampleRate()));
}

int SoundFilePlayer::playWaitLimitMs(long long frames, int sampleRate)
{
    // 441000 frames at 44100 Hz give 10000 + 5000 = 15000 ms; an unknown rate or length leaves the
    // margin alone.
    const double seconds =
        sampleRate > 0 && frames > 0 ? static_cast<double>(frames) / static_cast<double>(sampleRate) : 0.0;
    return static_cast<int>(std::min(seconds, 3600.0) * 1000.0) + 5000;
}

bool SoundFilePlayer::fill(float* buffer, int sampleCount)
{
    if (sampleCount <= 0)
        return file.isOpen();
    const int channels = std::max(1, file.channels());
    const sf_count_t wanted = sampleCount / channels;
    // With 100 stereo frames left, a request for 1024 samples delivers 200, zeroes 824 and answers
    // false.
    const sf_count_t frames = file.isOpen() ? std::max<sf_count_t>(0, file.readf_float(buffer, wanted)) : 0;
    const int delivered = static_cast<int>(frames * channels);
    std::fill(buffer + delivered, buffer + sampleCount, 0.0f);
    return delivered == sampleCount;
}
