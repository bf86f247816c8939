#pragma once
// The one registered main window of the process and the objects that follow
// it. The main window derives from FileSessionManager::MainAppWindow,
// registers itself in its constructor (setMainAppWindow(this)) and clears the
// registration in its destructor; while none is registered every caller
// skips what needs it. MainWindowListener objects register with the window
// registered when they are built and leave it when they go.
//
// GUI thread only. The volume operations stand in for the input-volume
// listener interface that the main window also offers.
#include <string>
#include <vector>

class QString;
class QWidget;
class QWindow;
class WaveViewLoadListener;

namespace FileSessionManager
{
class MainWindowListener;

class MainAppWindow
{
public:
    MainAppWindow() = default;
    virtual ~MainAppWindow() = default;
    MainAppWindow(const MainAppWindow&) = delete;
    MainAppWindow& operator=(const MainAppWindow&) = delete;

    // Input and output volume changed (the window forwards them queued).
    virtual void inputVolumeChanged() {}
    virtual void outputVolumeChanged() {}
    // The 1000 ms timer that restarts the input level meter.
    virtual void startLevelMeterTimer() {}
    virtual void stopLevelMeterTimer() {}
    virtual QWidget* getWidget() { return nullptr; }
    // After every cursor or selection change: is the active selection empty.
    virtual void setSelectionEmpty(bool empty) { (void)empty; }
    virtual void ltasFinished() {}
    // The OpenGL surface that hosts the analysis windows, or null before
    // the window made it.
    virtual QWindow* getGLParentWindow() { return nullptr; }
    // Opens a document (path in UTF-8) as the window's own open does; false
    // when nothing opened.
    virtual bool openFile(const std::string& pathUtf8)
    {
        (void)pathUtf8;
        return false;
    }
    // The progress report of a long edit of the active file (a modal window
    // without cancel, an empty caption shows "Edit file"); null without an
    // active file. The report's completion closes the window.
    virtual WaveViewLoadListener* createEditProgress(const QString& caption)
    {
        (void)caption;
        return nullptr;
    }

    // Windows that hear volume changes: no duplicates, order kept.
    void addVolumeListener(MainAppWindow* listener);
    void removeVolumeListener(MainAppWindow* listener);
    void broadcastVolumeChanged(bool input);

    void addMainWindowListener(MainWindowListener* listener);
    void removeMainWindowListener(MainWindowListener* listener);
    void notifyMoved();
    void notifyApplicationDeactivated();
    void notifyMenuShown();

private:
    std::vector<MainAppWindow*> volumeListeners;
    std::vector<MainWindowListener*> windowListeners;
};

class MainWindowListener
{
public:
    MainWindowListener();
    virtual ~MainWindowListener();
    MainWindowListener(const MainWindowListener&) = delete;
    MainWindowListener& operator=(const MainWindowListener&) = delete;

    virtual void mainWindowMoved() = 0;
    virtual void applicationDeactivated() = 0;
    virtual void mainWindowMenuShown() = 0;

private:
    // The window it registered with (the one registered then), or null.
    MainAppWindow* window = nullptr;
};

// The registered main window, or null.
MainAppWindow* mainAppWindow();
void setMainAppWindow(MainAppWindow* window);
// getWidget of the registered window, or null.
QWidget* getMainWindowWidget();
} // namespace FileSessionManager
