#pragma once
// The analysis window of one file-session view, as the engine and the pane
// model call it. Declared here, implemented by the analysis views; a
// session's view data refers to it once the window exists (setMainView).
// GUI thread. The defaults do nothing, so a window overrides what it draws.
class FileSession;

class MainView
{
public:
    virtual ~MainView() = default;

    virtual void invalidateLayout() {}
    virtual void layout(bool force) { (void)force; }
    virtual void hideOverlay() {}
    // This session became active.
    virtual void activated() {}
    virtual void refresh() {}
    virtual void updatePlaybackStatus(int value, FileSession* session)
    {
        (void)value;
        (void)session;
    }
    // The close question; false refuses the close.
    virtual bool queryClose() { return true; }
    virtual void analyzersReinitialized() {}
    virtual void transparencyChanged(FileSession* session) { (void)session; }
    virtual void fileEdited() {}
    virtual void scaleChanged() {}
    virtual void updateToolbar(FileSession* session) { (void)session; }
    virtual void recordingStarted() {}
    virtual void recordingStopped() {}
    // The save question (Yes, No, Cancel); true when closing must be aborted.
    virtual bool askSaveChanges() { return false; }
};
