#pragma once
// PianoMidiPlayer: plays every tone of its group on MIDI channel 0, as one
// piano would, sending only the difference between the tones that sound and
// the group's new list.
//
// Owned by the engine (group 0: keyboard and MIDI input). The device is not
// owned and may be null; the owner replaces it whenever the MIDI output
// changes (setDevice) and calls stopAll where old notes must end. Called from
// the GUI thread and the MIDI input thread: every operation runs under the
// player's own mutex, so calls never overlap. The device is called on the
// calling thread. A steady state allocates nothing (the two lists swap).
#include "devices/TonePlayer.h"

#include <mutex>

class MidiOutDevice;

class PianoMidiPlayer : public TonePlayer
{
public:
    explicit PianoMidiPlayer(MidiOutDevice* device);

    // Without a device nothing is sent and the sounding list stays.
    void playTones(const ToneGroup& group) override;
    void stopAll(bool stopStream) override;
    // Strikes the given tone anew, whether or not it sounds.
    void updateTone(const ToneEntry& tone) override;

    // Sends programChange (0, program modulo 256) when a device is set.
    void setInstrument(int program);
    void setDevice(MidiOutDevice* device);
    MidiOutDevice* getDevice() const;
    // A copy of the tones the player believes are sounding.
    ToneGroup soundingTones() const;

private:
    mutable std::mutex mutex;
    MidiOutDevice* device;
    ToneGroup current;
    ToneGroup merged;
};
