#pragma once
// Receives the input level meter's (average, peak hold) pair: while waiting
// on the engine's tick after input arrived, while recording for every written
// block and while playing on every playback tick.
//
// Registered explicitly with the engine. Every call comes on the GUI thread
// (the audio input thread only publishes the level), so listeners may be
// added and removed there at any time. Not deleted through this interface.

class InputLevelListener
{
public:
    virtual void inputLevel(float average, float peakHold) = 0;

protected:
    ~InputLevelListener() = default;
};
