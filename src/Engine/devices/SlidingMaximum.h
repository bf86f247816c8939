#pragma once
// The largest of the last n values pushed: the peak hold of the input level
// meter.
//
// Owned by its user; one thread at a time (the level meter pushes on the
// audio input thread while waiting and on the GUI thread otherwise, never at
// once). Construction and reset allocate; push and maximum never allocate and
// never lock. A push costs one comparison unless the current maximum has just
// left the window, which costs one scan of the buffer.
#include <vector>

class SlidingMaximum
{
public:
    // A window of n values (n below 1 counts as 1), all 0.
    explicit SlidingMaximum(int n = 1);

    // As construction, reusing the object.
    void reset(int n);
    void push(float value);
    float maximum() const { return values[maximumIndex]; }
    int size() const { return static_cast<int>(values.size()); }

private:
    std::vector<float> values;
    int writeIndex = 0;
    int maximumIndex = 0;
};
