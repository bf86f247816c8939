#pragma once
// The spectrogram view hears that the playback cursor moved (GUI thread).
// Registered with the view's TimeRulerEventManager, which never owns it;
// not deleted through this interface.
class PlaybackCursorListener
{
public:
    virtual void playbackCursorMoved() = 0;

protected:
    ~PlaybackCursorListener() = default;
};
