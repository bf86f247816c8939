#pragma once
// One mode of the engine: waiting, recording or playing a file. The engine
// owns one object of each for its whole life and switches with a guarded
// change (AppEngineImplementation::setState): a state whose enter answers
// false leaves the previous state current, entered again.
//
// Every operation runs on the GUI thread unless a derived state says
// otherwise (audioData of its RecorderClient part, the fade controller's
// reports). The defaults are the behaviour of a state that does not care.
class AppEngineImplementation;

class AppEngineState
{
public:
    explicit AppEngineState(AppEngineImplementation* engine) : engine(engine) {}
    virtual ~AppEngineState() = default;
    AppEngineState(const AppEngineState&) = delete;
    AppEngineState& operator=(const AppEngineState&) = delete;

    // False when the mode cannot start; the state has then undone what it
    // changed and logged why.
    virtual bool enter() = 0;
    // Nothing while the engine is busy, else updateAllSessions.
    virtual void updateViews();
    // Passes over all sessions (least recently activated first) until one
    // pass changes nothing; false at once when the engine becomes busy.
    virtual bool updateAllSessions();
    virtual void leave() {}
    virtual void gotoStart() {}
    virtual void gotoEnd();
    virtual void play(bool stop) { (void)stop; }
    virtual void record() {}
    virtual void stopTones() {}
    virtual bool inputActive() { return false; }
    virtual void resumeInputMonitoring() {}
    virtual void stopWithFade() {}
    virtual bool isIdle() { return false; }
    virtual bool allowsCursorJump() { return true; }
    virtual void cursorMoved(int frame, bool restartAtCursor)
    {
        (void)frame;
        (void)restartAtCursor;
    }
    // Updates the views of the current state.
    virtual void selectionFinished();
    virtual void setCursor(int frame, bool notify)
    {
        (void)frame;
        (void)notify;
    }
    virtual void playbackEvent(int reason) { (void)reason; }
    virtual void stopRecording() {}
    // Starts the mode again after a device change (AppEngine::setState).
    virtual void restartActivity() {}
    virtual bool allowsSelection() { return true; }
    virtual void loopRestart() {}
    // Asks for a device rescan at the end of the next stopAudio.
    virtual void devicesChanged();
    virtual void startLevelMeter() {}
    virtual void volumeChanged(float volume) { (void)volume; }
    // Every swapped frame of the continuous repaint.
    virtual void frameTick() {}
    // Starts the waiting state's timer for a view animation.
    virtual void ensureTicking() {}

protected:
    AppEngineImplementation* engine;
};
