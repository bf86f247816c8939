#pragma once
// What the application object needs of its main window: the main window
// implements this and the entry point hands it to the application object
// (CVarnikGraphApp::setMainWindow) right after constructing it, and takes it
// back before deleting it. Without a window the application's callbacks do
// nothing and answer none or false. GUI thread only; not owned.
class QAction;
class QMenu;
class QString;
class QWidget;

class ApplicationWindow
{
public:
    virtual ~ApplicationWindow();

    virtual QWidget* windowWidget() = 0;
    // Lays out and repaints every analysis window.
    virtual void updateViewLayout() = 0;
    // The "new file" command.
    virtual void createNewFile() = 0;
    // The live hot-key table's keys onto the actions.
    virtual void applyHotkeys() = 0;
    // Continuous repaint of the OpenGL window that hosts the views (nothing
    // before it exists).
    virtual void setContinuousRepaint(bool on) = 0;
    // Context menu 1..15, or null.
    virtual QMenu* popupMenu(int menuNumber) = 0;
    // The action of a command, or null for an id without one.
    virtual QAction* actionForCommand(int commandId) = 0;
    // Builds the toolbars again from the live toolbar table.
    virtual void createToolBars() = 0;
    // Opens a document; the main window's result (0 when nothing opened).
    virtual int openFile(const QString& path) = 0;
    // The open dialog, starting in the folder.
    virtual void openFileDialog(const QString& startFolder) = 0;
    // The window's own channel display control shows the active file's
    // channel view anew (after the recording settings changed it).
    virtual void updateChannelDisplay() {}
};
