#pragma once
// A tap on every buffer a player renders (the tone-generator recorder records
// what the players play through it).
//
// setRecordedPlayer is called on the GUI thread; playerOutput on the audio
// output thread, under the player's mutex, after each render: it must not
// allocate or block.
class PlayerBase;

class PlayerListener
{
public:
    // Buffers of other players are ignored by the listener.
    virtual void setRecordedPlayer(PlayerBase* player) = 0;
    virtual void playerOutput(PlayerBase* player, const float* buffer, int sampleCount, int frameCount) = 0;

protected:
    ~PlayerListener() = default;
};
