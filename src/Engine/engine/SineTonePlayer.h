#pragma once
// A tone group played as sine voices: the TonePlayer face of a
// WavePlayerAdapter (the engine's sine players on its tone outputs).
//
// Each tone becomes a SineTone of its id and frequency; its value (the side
// the overtone sliders give it: 1 left, 2 right) chooses the channel of a
// stereo output. stopAll(true) silences at once and stops the output stream,
// stopAll(false) lets every voice release.
//
// Owned by the engine beside its adapter, which it does not own and which
// must outlive it (or be detached with setAdapter(nullptr)). Called by the
// tone dispatcher from the GUI thread and the MIDI input thread: one mutex
// guards the conversion buffer and the adapter pointer, so calls never
// overlap.
#include "devices/TonePlayer.h"
#include "generator/SineTone.h"

#include <mutex>
#include <vector>

class WavePlayerAdapter;

class SineTonePlayer : public TonePlayer
{
public:
    explicit SineTonePlayer(WavePlayerAdapter* adapter = nullptr);

    void playTones(const ToneGroup& group) override;
    void stopAll(bool stopStream) override;
    void updateTone(const ToneEntry& tone) override;

    void setAdapter(WavePlayerAdapter* adapter);
    WavePlayerAdapter* getAdapter() const;

    static SineTone sineToneOf(const ToneEntry& tone);

private:
    mutable std::mutex mutex;
    WavePlayerAdapter* adapter;
    std::vector<SineTone> buffer;
};
