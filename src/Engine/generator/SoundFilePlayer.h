#pragma once
// Plays one sound file once through an output player of its own: the output
// test of the playback settings page.
//
// GUI thread: construct, open, play (which blocks until the file has played,
// for at most the file's length and a margin), destroy. fill runs on the
// audio thread under `mutex`, reads straight from the file and pads the last
// block with silence, which ends playback. The output player (role 4) is
// made at construction and deleted with this object. A file that cannot be
// opened leaves the player silent; open answers false.
#include "audio/SoundFile.h"
#include "audio/WaveFormat.h"
#include "devices/PlayerSource.h"

#include <QMutex>

#include <string>

class DeviceOptionsManager;
class PlayerBase;

class SoundFilePlayer : public PlayerSource
{
public:
    static constexpr int outputTestRole = 4;

    // With a path the file is opened at once.
    explicit SoundFilePlayer(DeviceOptionsManager* deviceOptions, const std::string& path = std::string());
    virtual ~SoundFilePlayer();
    SoundFilePlayer(const SoundFilePlayer&) = delete;
    SoundFilePlayer& operator=(const SoundFilePlayer&) = delete;

    // Checked open for reading; the format becomes the file's channels and
    // rate as 32-bit float.
    bool open(const std::string& path);
    // Plays the open file to its end; false when no file is open or the
    // player did not stop in time.
    bool play();
    // How long play waits for a file of that length: its duration (capped
    // at one hour) and a five-second margin, so a stalled output never
    // blocks the caller for good.
    static int playWaitLimitMs(long long frames, int sampleRate);

    // PlayerSource. fill answers false once the file has no more samples.
    bool fill(float* buffer, int sampleCount) override;
    // Null while no file is open.
    const WaveFormat* format() override { return file.isOpen() ? &waveFormat : nullptr; }
    int latencyMs() override { return 250; }

    PlayerBase* getPlayer() const { return player; }

private:
    DeviceOptionsManager* deviceOptions;
    SoundFile file;
    WaveFormat waveFormat;
    QMutex mutex;
    PlayerBase* player = nullptr;
};
