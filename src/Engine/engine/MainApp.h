#pragma once
// What the engine needs of the application object, which implements this and
// registers once with AppEngine::setMainApp. The engine never includes the
// user interface: it calls these and checks for a registration each time
// (an engine without a user interface has none).
//
// playerThreadEnded may come on the audio output thread and must hand the
// reason to the GUI thread (a queued call) before it touches the model; all
// other operations are called on the GUI thread. Not deleted through this
// interface.
class QPoint;
class QString;
class QObject;

class MainApp
{
public:
    // Lays out and repaints every analysis window; reason and caller position
    // are for diagnostics.
    virtual void updateAllViews(const char* reason, const char* sourceFile, int line) = 0;
    // Creates an empty document as the "new file" command does; it becomes
    // the active session.
    virtual void createNewFile() = 0;
    // Queues AppEngine::playbackEvent(reason) to the GUI thread.
    virtual void playerThreadEnded(int reason) = 0;
    // The time model's maximum recording length was reached.
    virtual void recordingLengthReached() {}
    // Continuous repaint of the hosting OpenGL window: while on, every
    // swapped frame calls AppEngine::onFrameSwapped.
    virtual void setContinuousRepaint(bool on) = 0;
    // Context menus by id; true when one was shown.
    // child: the child view asking (a QObject of the pane, not a widget);
    // position in its local coordinates.
    virtual bool showContextMenu(int menuId, const QPoint& position, QObject* child, bool extraItems)
    {
        (void)menuId;
        (void)position;
        (void)child;
        (void)extraItems;
        return false;
    }
    virtual void applyHotkeys() {}
    // Recording or playback ended by a failure (the input went away, the
    // disk is full, no output could be opened): the engine is back in
    // waiting and has logged it; the text tells the user in plain words what
    // happened and what was kept. The implementation shows it once, after
    // the caller has returned (the call only queues it).
    virtual void reportAudioFailure(const QString& text) { (void)text; }
    // The file of an open document was changed, shortened or removed by
    // another program: the text says so in plain words; shown once, as
    // reportAudioFailure shows its texts, under a title of its own.
    virtual void reportFileChanged(const QString& text) { reportAudioFailure(text); }
    // Record did not start because the chosen input is missing or would not
    // open; the engine stays waiting and has logged it. The implementation
    // shows the text once (queued like reportAudioFailure) and offers the
    // recording settings, where another input can be chosen.
    virtual void reportRecordingInputProblem(const QString& text) { (void)text; }

protected:
    ~MainApp() = default;
};
