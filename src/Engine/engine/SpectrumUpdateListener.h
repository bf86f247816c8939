#pragma once
// The spectrum view hears that a spectrum was computed. Called on the spectrum
// update thread: an implementation only emits a queued signal.
// Registered with the view's TimeRulerEventManager, which never owns it;
// not deleted through this interface.
class SpectrumUpdateListener
{
public:
    virtual void spectrumComputed() = 0;

protected:
    ~SpectrumUpdateListener() = default;
};
