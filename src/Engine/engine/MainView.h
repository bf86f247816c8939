#pragma once
// The analysis window of one file-session view, as the engine, the pane
// model and the main window call it. Declared here, implemented by the analysis views; a
// session's view data refers to it once the window exists (setMainView).
// GUI thread. The defaults do nothing, so a window overrides what it draws.
#include <QRect>

#include <cstdint>

class FileSession;
class VGViewBase;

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

    // The width the keyboard and vocal-range column beside the frequency
    // view takes; with onlyWhenVertical 0 while that axis runs across.
    virtual int getKeyboardColumnWidth(bool onlyWhenVertical)
    {
        (void)onlyWhenVertical;
        return 0;
    }
    // The union of the chosen children's rectangles (right and bottom
    // exclusive) in screen coordinates, and optionally in the pane's own.
    virtual void getViewsBoundingRect(int viewSetMask, QRect& rect, QRect* localRect)
    {
        (void)viewSetMask;
        (void)rect;
        (void)localRect;
    }
    // Shows a frame around rect (right and bottom exclusive); hides it.
    virtual void drawBoundingRect(const QRect& rect) { (void)rect; }
    virtual void hideBoundingRect() {}
    virtual void slidersChanged() {}
    // The global bounding rectangle of the panes whose bits are set (the
    // image export's pane capture); empty when the window has none of them.
    virtual QRect getPanesScreenRect(std::uint32_t paneBits)
    {
        (void)paneBits;
        return QRect();
    }
    // Closes the view after the save question; false when it stays open.
    virtual bool closeView() { return false; }
    // The view's command interface (the menus' view commands), or null for a
    // view without one.
    virtual VGViewBase* getViewBase() { return nullptr; }
};
