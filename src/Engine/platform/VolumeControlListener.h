#pragma once
// Told when the hardware volume of the device behind a volume control
// changes, also when the change comes from outside the program (the system's
// sound settings, another mixer program) or from the control's own setVolume.
//
// Implemented by the main application window. The calls may come on a thread
// other than the GUI thread (on this platform they come from the event loop
// of the thread that opened the mixer, but implementations must not rely on
// it): an implementation only hands the event over to the GUI thread, for
// example by emitting a queued Qt signal, and returns.
class VolumeControlListener
{
public:
    virtual ~VolumeControlListener() = default;
    virtual void inputVolumeChanged() = 0;
    virtual void outputVolumeChanged() = 0;
};
