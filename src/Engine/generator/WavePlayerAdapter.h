#pragma once
// Plays the selected tones as sine voices (SineVoiceBank) on an output
// player: the synthesized alternative to the MIDI tone players.
//
// The engine owns it and the output player; the adapter makes itself the
// player's source at construction and takes that back in its destructor.
// The tone operations, setFormat and setVolume run on the GUI thread and take
// `mutex` (the player's callback mutex, so that they exclude fill; null means
// no locking); fill runs on the audio thread under that mutex and neither
// allocates nor blocks. A changed rate or channel count rebuilds the bank
// outside the lock and swaps it in. Nothing fails.
#include "audio/WaveFormat.h"
#include "devices/PlayerSource.h"
#include "generator/SineTone.h"
#include "generator/SineVoiceBank.h"

#include <memory>
#include <vector>

class PlayerBase;
class QMutex;

class WavePlayerAdapter : public PlayerSource
{
public:
    WavePlayerAdapter(PlayerBase* outputPlayer, QMutex* callbackMutex, int sampleRate);
    virtual ~WavePlayerAdapter();
    WavePlayerAdapter(const WavePlayerAdapter&) = delete;
    WavePlayerAdapter& operator=(const WavePlayerAdapter&) = delete;

    // PlayerSource; fill always answers true (silence when nothing sounds).
    bool fill(float* buffer, int sampleCount) override;
    const WaveFormat* format() override { return &waveFormat; }
    int latencyMs() override { return latency; }

    // The complete new list of selected tones (sorted by id); starts the
    // output player when a voice sounds.
    virtual void playTones(const std::vector<SineTone>& tones);
    // immediately: silence at once and stop the output; else every tone
    // goes into its release.
    virtual void stopAll(bool immediately);
    // Strikes the tone anew from its present level.
    virtual void retrigger(const SineTone& tone);

    // channels 1 or 2; a change of rate or channels drops the voices, and
    // that or a changed latency stops the output, so that the next
    // playTones opens the stream afresh.
    void setFormat(int sampleRate, int latencyMs, int channels);
    // 0..1.
    void setVolume(float value);

    // For the owner's tests and views: the bank, read under the owner's lock.
    const SineVoiceBank& getVoices() const { return *voices; }
    float getVolume() const { return volume; }

private:
    WaveFormat waveFormat;
    int latency = 250;
    std::unique_ptr<SineVoiceBank> voices;
    PlayerBase* player;
    QMutex* mutex;
    float volume = 1.0f;
};
