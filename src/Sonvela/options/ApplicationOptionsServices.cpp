/*
 * Passes requests from the options pages on to the application object or its main window. The
 * window is fetched anew on each call and never kept, so a call made before it exists or after it
 * has gone does nothing or returns null.
 */
#include "options/ApplicationOptionsServices.h"

#include "startup/ApplicationWindow.h"
#include "startup/CVarnikGraphApp.h"
#include "commands/CommandIdTable.h"
#include "commands/CommandIds.h"
#include "menus/MainWindowBase.h"

// Only a reference is kept, so the application object has to outlive this one.
ApplicationOptionsServices::ApplicationOptionsServices(CVarnikGraphApp& application)
    : application(application)
{
}

void ApplicationOptionsServices::openHelpTopic(const QString& topicFile)
{
    // The UTF-8 buffer is a temporary that lives until this call returns.
    application.openHelpTopic(topicFile.toUtf8().constData());
}

void ApplicationOptionsServices::saveUserSettings()
{
    // A failure is reported to the user by the application object.
    application.saveUserSettings();
}

void ApplicationOptionsServices::updateMainWindowActions()
{
    ApplicationWindow* window = application.getMainWindow();
    if (!window)
        return;
    // A window widget of another type gives null from the cast, and the update is skipped.
    if (auto* mainWindow = dynamic_cast<MainWindowBase*>(window->windowWidget()))
        mainWindow->updateActions();
}

QAction* ApplicationOptionsServices::mainWindowAction(const QString& commandName)
{
    ApplicationWindow* window = application.getMainWindow();
    if (!window)
        return nullptr;
    const int id = CommandIdTable::idOf(commandName.toStdString());
    // An id at or past CommandIdCount is answered with null, without asking the window.
    if (id >= CommandIdCount)
        return nullptr;
    return window->actionForCommand(id);
}

void ApplicationOptionsServices::applyHotkeys()
{
    application.applyHotkeys();
}

// Null means either that there is no main window or that its widget is not a MainWindowBase.
MainWindowBase* ApplicationOptionsServices::mainWindow()
{
    ApplicationWindow* window = application.getMainWindow();
    return window ? dynamic_cast<MainWindowBase*>(window->windowWidget()) : nullptr;
}

void ApplicationOptionsServices::updateChannelDisplay()
{
    if (ApplicationWindow* window = application.getMainWindow())
        window->updateChannelDisplay();
}
