#pragma once
// The running program's side of the options sheet, over the application
// object: help pages, the user settings file, and the main window's update
// pass, actions, hot keys, menus and toolbars (nothing, or null, while there
// is no main window). The main window makes one on its stack when it opens
// the sheet. GUI thread only.
#include "options/OptionsSheetServices.h"

class CVarnikGraphApp;

class ApplicationOptionsServices : public OptionsSheetServices
{
public:
    explicit ApplicationOptionsServices(CVarnikGraphApp& application);

    void openHelpTopic(const QString& topicFile) override;
    void saveUserSettings() override;
    void updateMainWindowActions() override;
    QAction* mainWindowAction(const QString& commandName) override;
    void applyHotkeys() override;
    void updateChannelDisplay() override;
    MainWindowBase* mainWindow() override;

private:
    CVarnikGraphApp& application;
};
