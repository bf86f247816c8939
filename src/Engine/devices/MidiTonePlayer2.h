#pragma once
// MidiTonePlayer2: gives every sounding tone a MIDI channel of its own, so
// that each tone carries its own pitch bend and sounds at its exact,
// non-tempered frequency (the overtone sliders' tones).
//
// Channels come from a pool of 14: 1–8 and 10–15 (0 is the piano's, 9 the
// General MIDI percussion channel); a tone that finds the pool empty is
// dropped and treated as new again the next time its group is played. The
// channel a tone holds is kept in the channel field of the player's copy.
//
// Owned by the engine and by the playback settings page. The device is not
// owned and may be null (setDevice). Calls may come from two threads; every
// operation runs under the player's own mutex. A steady state allocates
// nothing.
#include "devices/TonePlayer.h"

#include <array>
#include <mutex>

class MidiOutDevice;

class MidiTonePlayer2 : public TonePlayer
{
public:
    // Marks the end of the free list.
    static constexpr int poolEnd = 16;
    static constexpr int poolSize = 14;

    explicit MidiTonePlayer2(MidiOutDevice* device);

    void playTones(const ToneGroup& group) override;
    // With a device, All Sound Off on channels 1–15; always empties the list
    // and refills the pool.
    void stopAll(bool stopStream) override;
    // Strikes a sounding tone anew with its stored note; others are ignored.
    void updateTone(const ToneEntry& tone) override;

    // programChange (channel, program modulo 256) on every pool channel.
    void setInstrument(int program);
    void setDevice(MidiOutDevice* device);
    MidiOutDevice* getDevice() const;
    // A copy of the sounding tones, each with its channel.
    ToneGroup soundingTones() const;
    // The channel the next new tone would take, or poolEnd.
    int nextFreeChannel() const;

private:
    void refillPool();
    int takeChannel();
    void releaseChannel(int channel);

    mutable std::mutex mutex;
    MidiOutDevice* device;
    std::array<int, 16> nextChannel{};
    int head = poolEnd;
    ToneGroup current;
    ToneGroup merged;
};
