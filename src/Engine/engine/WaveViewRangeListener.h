#pragma once
// The waveform views hear of their range and cursor (GUI thread).
// Registered with the view's TimeRulerEventManager, which never owns it;
// not deleted through this interface.
class WaveViewRangeListener
{
public:
    // The shown range in seconds.
    virtual void rangeChanged(double startSeconds, double endSeconds) = 0;
    virtual void refresh() = 0;
    virtual void cursorTimeChanged(double seconds) = 0;

protected:
    ~WaveViewRangeListener() = default;
};
