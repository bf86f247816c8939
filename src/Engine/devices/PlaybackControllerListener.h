#pragma once
// What the fade controller and the stop tail report during file playback.
//
// Called on the audio output thread (and on the owner's thread while it
// renders the stop tail): an implementation only sets flags, restarts clocks
// or forwards to a queued call; it never blocks, allocates or touches
// widgets. Not deleted through this interface.

struct WaveFormat;

class PlaybackControllerListener
{
public:
    // A fade-out that ends playback is being rendered.
    virtual void stopStarted() = 0;
    // A fade-out finished and the position moved to its jump target.
    virtual void fadeOutReached() = 0;
    // The play position moved backwards (loop restart or jump back).
    virtual void positionWrapped() = 0;
    // The controller stopped itself (0) or the stream ended (the player's reason).
    virtual void playbackFinished(int reason) = 0;
    // The next stretch of source data became current; true when the output
    // must be restarted for `outputFormat` (the controller then stops).
    virtual bool sourceSwitched(const WaveFormat& outputFormat) = 0;

protected:
    ~PlaybackControllerListener() = default;
};
