#pragma once
// The two values of the level displays from the peaks of successive audio
// blocks: a moving average of the last six block peaks and a peak held over
// the last sixty.
//
// The engine owns one meter. It writes the block's smallest and largest
// sample into blockMinimum/blockMaximum and calls addBlockPeak, on the audio
// input thread while waiting and on the GUI thread while recording or
// playing (never on two threads at once); readers take average and peakHold
// on the same thread and hand them on. Nothing here allocates after
// construction, locks or fails.
#include "devices/SlidingMaximum.h"

class InputLevelMeter
{
public:
    static constexpr int averageWindow = 6;
    static constexpr int peakHoldWindow = 60;

    InputLevelMeter();

    // Folds the current block input into the average and the peak hold.
    void addBlockPeak();
    // Sum of the remembered peaks over their count; 0 before the first block.
    float average() const;
    // The largest peak of the last sixty blocks (0 until a larger one came).
    float peakHold() const { return peakHoldValues.maximum(); }

    // The block input, written by the caller before addBlockPeak.
    float blockMinimum = 0.0f;
    float blockMaximum = 0.0f;

private:
    SlidingMaximum peakHoldValues;
    int count = 0;
    int writeIndex = 0;
    // Kept incrementally, never recomputed from the ring.
    double runningSum = 0.0;
    double ring[averageWindow] = {};
};
