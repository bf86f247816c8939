#pragma once
// Moves every tone of a group by whole semitones before a MIDI tone player
// sends it: the piano's part of keeping MIDI output in tune with the user's
// concert pitch. The MIDI device is detuned on channel 0 by the cents left
// over (below one semitone); the whole semitones go into the note numbers
// here, so that a concert pitch of 415 Hz sounds a1 at 415 Hz and not a
// semitone higher. Note indexes stay at 0 or above.
//
// Owned by the engine; the inner player is not owned and outlives it. Called
// by the tone dispatcher from the GUI and the MIDI input thread: one mutex
// guards the shift and the conversion buffer.
#include "devices/TonePlayer.h"

#include <mutex>

class TransposingTonePlayer : public TonePlayer
{
public:
    explicit TransposingTonePlayer(TonePlayer& inner);

    void playTones(const ToneGroup& group) override;
    void stopAll(bool stopStream) override;
    void updateTone(const ToneEntry& tone) override;

    void setSemitones(int semitones);
    int getSemitones() const;
    TonePlayer& getInner() const { return inner; }

    static ToneEntry shifted(const ToneEntry& tone, int semitones);

private:
    TonePlayer& inner;
    mutable std::mutex mutex;
    int semitones = 0;
    ToneGroup buffer;
};
