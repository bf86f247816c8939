#pragma once
// What the options sheet and its pages need of the running application: the
// help pages, writing the user settings file, the main window's update pass,
// actions, hot keys, menus and toolbars, the channel display, the
// input-volume notice and the engine's device rescan and MIDI reopening.
//
// The application implements it; tests give a fake. The main-window
// operations do nothing (or answer null) while there is no main window.
// GUI thread only; not owned by the sheet.
#include <QString>

class MainWindowBase;
class QAction;

class OptionsSheetServices
{
public:
    virtual ~OptionsSheetServices();

    // Opens the help page of that file name (topic + ".html").
    virtual void openHelpTopic(const QString& topicFile) = 0;
    // Writes the user settings file; reports a failure itself.
    virtual void saveUserSettings() = 0;
    // The main window's update pass over its actions' states.
    virtual void updateMainWindowActions() = 0;
    // The main window's action of a command name ("ID_EDIT_LOCKSELECTION"),
    // or null.
    virtual QAction* mainWindowAction(const QString& commandName);
    // The main window shows the input channel layout anew.
    virtual void updateChannelDisplay();
    // The input volume or its device changed.
    virtual void notifyInputVolumeChanged();
    // The main window gives its actions the keys of the live hot-key table.
    virtual void applyHotkeys();
    // The main window's menus, toolbars and action texts, or null.
    virtual MainWindowBase* mainWindow();
    // The engine rescans the audio devices of its current back end.
    virtual void rescanAudioDevices();
    // The engine opens its MIDI outputs, tone players and MIDI input again.
    virtual void reopenMidi();
};
