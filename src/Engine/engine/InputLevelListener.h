#pragma once
// Receives the input level meter's (average, peak hold) pair after every
// block of input while waiting, every written block while recording and every
// playback tick.
//
// Registered explicitly with the engine. While waiting the call comes on the
// audio input thread: an implementation only stores the values and hands them
// to the GUI thread (no lock held long, no allocation, no widget calls). Not
// deleted through this interface.

class InputLevelListener
{
public:
    virtual void inputLevel(float average, float peakHold) = 0;

protected:
    ~InputLevelListener() = default;
};
