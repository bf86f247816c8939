#pragma once

// TonePlayer: turns the changing list of selected tones of one tone group into sound.
//
// The tone selection (ToneDispatcher) hands every new state of a group to that group's player
// as one complete list; the player works out which tones started, ended or changed and sends
// only the difference. Implementations: PianoMidiPlayer (every tone on MIDI channel 0),
// MidiTonePlayer2 (a MIDI channel per tone, so each carries its own pitch bend) and the tone
// generator's wave adapter.
//
// Threads: a player is called from the GUI thread and, for the group fed by the MIDI input,
// from the MIDI input thread. Implementations keep those calls from overlapping themselves.
// A player never owns the device or stream it drives.

#include "devices/ToneEntry.h"

#include <vector>

class TonePlayer
{
public:
    // The tones of one group, sorted by id ascending, ids unique. Players rely on the order
    // and never sort it themselves.
    typedef std::vector<ToneEntry> ToneGroup;

    virtual ~TonePlayer() = default;

    // The group's complete new list of tones.
    virtual void playTones(const ToneGroup& group) = 0;

    // Silence everything. stopStream asks a player that owns an output stream to stop that
    // stream as well; MIDI players ignore it.
    virtual void stopAll(bool stopStream) = 0;

    // A tone already in the group was added again or changed; MIDI players strike it anew.
    virtual void updateTone(const ToneEntry& tone) = 0;
};
