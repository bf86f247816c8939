#pragma once
// Anything driven by repeated ticks: the engine states and the per-view
// animations. Timer calls tick on the GUI thread; an answer of false means
// there is nothing more to do and stops the timer.
//
// No virtual destructor: a Tickable is never deleted through this interface.

class Tickable
{
public:
    // True: keep ticking.
    virtual bool tick() = 0;

protected:
    ~Tickable() = default;
};
