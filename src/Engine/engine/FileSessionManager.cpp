/*
 * Keeps one registered main window and passes its events on to listeners. Window listeners join
 * the registered window when they are constructed and leave it when destroyed, while volume
 * listeners are added and removed by explicit calls. The lists hold plain pointers and own
 * nothing, so a volume listener must be removed before it is deleted.
 */
#include "engine/FileSessionManager.h"

#include <algorithm>

namespace FileSessionManager
{
namespace
{
MainAppWindow* registeredWindow = nullptr;

// Null and already listed items are ignored, so a listener added twice is still called once per
// event, and one removal is enough.
template <typename T>
void addUnique(std::vector<T*>& list, T* item)
{
    if (item && std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

template <typename T>
void removeFirst(std::vector<T*>& list, T* item)
{
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end())
        list.erase(found);
}
} // namespace

MainAppWindow* mainAppWindow()
{
    return registeredWindow;
}

void setMainAppWindow(MainAppWindow* window)
{
    registeredWindow = window;
}

QWidget* getMainWindowWidget()
{
    return registeredWindow ? registeredWindow->getWidget() : nullptr;
}

void MainAppWindow::addVolumeListener(MainAppWindow* listener)
{
    addUnique(volumeListeners, listener);
}

void MainAppWindow::removeVolumeListener(MainAppWindow* listener)
{
    removeFirst(volumeListeners, listener);
}

void MainAppWindow::broadcastVolumeChanged(bool input)
{
    // The loop runs over the list itself: a listener must not join or leave from inside its
    // callback. The notify methods below have the same rule.
    for (MainAppWindow* listener : volumeListeners)
    {
        if (input)
            listener->inputVolumeChanged();
        else
            listener->outputVolumeChanged();
    }
}

void MainAppWindow::addMainWindowListener(MainWindowListener* listener)
{
    addUnique(windowListeners, listener);
}

void MainAppWindow::removeMainWindowListener(MainWindowListener* listener)
{
    removeFirst(windowListeners, listener);
}

void MainAppWindow::notifyMoved()
{
    for (MainWindowListener* listener : windowListeners)
        listener->mainWindowMoved();
}

void MainAppWindow::notifyApplicationDeactivated()
{
    for (MainWindowListener* listener : windowListeners)
        listener->applicationDeactivated();
}

void MainAppWindow::notifyMenuShown()
{
    for (MainWindowListener* listener : windowListeners)
        listener->mainWindowMenuShown();
}

// The window has to be registered before a listener is constructed; one created earlier keeps a
// null window and is not joined later.
MainWindowListener::MainWindowListener() : window(registeredWindow)
{
    if (window)
        window->addMainWindowListener(this);
}

MainWindowListener::~MainWindowListener()
{
    // Only while the window it joined is still the registered one.
    if (window && window == registeredWindow)
        window->removeMainWindowListener(this);
}
} // namespace FileSessionManager
