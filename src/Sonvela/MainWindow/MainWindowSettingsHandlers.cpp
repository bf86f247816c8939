// The main window's settings, profile and toolbar-control commands: undo and
// redo from the toolbar, the profile combo box with its applied notice, the
// refresh of the toolbar controls from the settings and the settings changes
// those controls make (overtone slider count, scale range, brightness and
// contrast, input level and master volume), the Preferences and the commands
// that open it on a page, the vowel-chart switches and the set-selection
// window.
//
// Every refresh blocks the signals of the control it writes, so showing a
// value never feeds back into a settings change. A control the toolbar
// layout does not hold is skipped silently. GUI thread only, except
// onMixerControlsChanged, which the mixer may call from its own thread.
#include "MainWindow/MainWindow.h"

#include "startup/CVarnikGraphApp.h"
#include "profiles/ApplicationProfileServices.h"
#include "profiles/ProfileDialogServices.h"
#include "profiles/ProfileImportExport.h"
#include "profiles/ProfileList.h"
#include "profiles/ProfileManagerDlg.h"
#include "profiles/SaveProfileDialog.h"
#include "editdialogs/SetSelectionDialog.h"
#include "widgets/UserPrompter.h"
#include "analysiswindow/VuvidizeZidavEzez.h"
#include "options/ApplicationOptionsServices.h"
#include "options/OptionsSheet.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "commands/CommandIds.h"
#include "engine/AppEngine.h"
#include "engine/CustomUIListenerRegistry.h"
#include "engine/FileSession.h"
#include "foundation/Log.h"
#include "foundation/NMException.h"
#include "platform/PortMixerVolumeControl.h"
#include "settings/AnalyzerData.h"
#include "devices/DeviceOptionsManager.h"
#include "settings/HotkeyTable.h"
#include "settings/SettingsSchemaSchemes.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/SliderData.h"
#include "widgets/FontStyleComboBox.h"
#include "widgets/LevelMeterSlider.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/OutputVolumeSlider.h"
#include "widgets/SVSlider.h"
#include "widgets/ScaleWidgetController.h"

#include <QAction>
#include <QFile>
#include <QSignalBlocker>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <memory>

namespace
{
// Null unless the engine exists and has its implementation. The handlers below return on null, so
// a control used too early or during shutdown changes nothing.
AppEngine* readyEngine()
{
    AppEngine* engine = AppEngine::instance();
    return engine && engine->hasImplementation() ? engine : nullptr;
}

// The options record's byte behind a vowel-chart switch.
bool* vowelChartSwitch(int command)
{
    // The result points into the engine's own options record, so writing through it changes the
    // setting itself. Null means no engine or a command that is not one of the five switches.
    AppEngine* engine = readyEngine();
    if (!engine)
        return nullptr;
    Options::VarnikGraphOptions& options = engine->getOptions();
    switch (command) {
    case ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX:
        return &options.vowelChartShowResonanceMatrix;
    case ID_VOWELCHARTCONTEXT_SHOWHARMONICVOWELS:
        return &options.vowelChartHarmonicVowels;
    case ID_VOWELCHARTCONTEXT_LOGARITHMIC:
        return &options.vowelChartIsLog;
    case ID_VOWELCHARTCONTEXT_PLAYVOWELS:
        return &options.vowelChartPlayVowels;
    case ID_VOWELCHARTCONTEXT_CONTROLRULERS:
        return &options.vowelChartControlRulers;
    default:
        return nullptr;
    }
}

// Flips the switch and tells the views (but for "Play vowels", which only
// the next played vowel reads); answers the new value.
bool flipVowelChartSwitch(int command)
{
    bool* value = vowelChartSwitch(command);
    // Without an engine the answer is false, which a caller cannot tell from "switched off";
    // either way there is nothing further to do.
    if (!value)
        return false;
    *value = !*value;
    // readyEngine is not tested again, as vowelChartSwitch has just found its value through the
    // same engine.
    if (command != ID_VOWELCHARTCONTEXT_PLAYVOWELS)
        if (CustomUIListenerRegistry* views = readyEngine()->getCustomUIListeners())
            views->notifyAll();
    return *value;
}

// Shared by the update handlers of the switches. With no engine ready the check mark stays as it
// was.
void showVowelChartSwitch(int command, QAction* action)
{
    // Comes before setChecked, because a check mark has an effect only on a checkable action.
    action->setCheckable(true);
    if (const bool* value = vowelChartSwitch(command))
        action->setChecked(*value);
}

// A double as an int; one outside the int range (or NaN) gives the lowest
// int, which the slider data then clamps to no sliders.
int toIntOrLowest(double value)
{
    // Written as a negated range test on purpose: comparisons with NaN are false, so NaN ends up
    // here too. Testing for "below or above" would let it through to a conversion that is
    // undefined.
    if (!(value >= double(INT_MIN) && value <= double(INT_MAX)))
        return INT_MIN;
    // The fraction is cut off, so 3.9 gives 3.
    return int(value);
}
} // namespace

// --- services -----------------------------------------------------------------

namespace
{
// The services belong to the application object; without one the callers get null and give up.
ProfileDialogServices* applicationProfileServices()
{
    CVarnikGraphApp* application = CVarnikGraphApp::instance();
    return application ? &application->profileServices() : nullptr;
}
} // namespace

// --- undo and redo --------------------------------------------------------------

void MainWindow::undoOnce()
{
    if (VuvidizeZidavEzez* window = activeAnalysisWindow())
        window->undoStep();
}

void MainWindow::redoOnce()
{
    if (VuvidizeZidavEzez* window = activeAnalysisWindow())
        window->redoStep();
}

// Takes several steps at once, where undoOnce takes one. The actions are updated afterwards, since
// a step back can change which commands are available.
void MainWindow::DoUndo(int steps)
{
    VuvidizeZidavEzez* window = activeAnalysisWindow();
    if (!window)
        return;
    window->DoUndo(steps);
    updateActions();
}

void MainWindow::DoRedo(int steps)
{
    VuvidizeZidavEzez* window = activeAnalysisWindow();
    if (!window)
        return;
    window->DoRedo(steps);
    updateActions();
}

// The window must not be null: the tools are tested here, the window is not.
void MainWindow::updateUndoRedoTools(VuvidizeZidavEzez* window)
{
    if (undoTool)
        window->updateUndoButton(undoTool);
    if (redoTool)
        window->updateRedoButton(redoTool);
}

// --- profiles -------------------------------------------------------------------

void MainWindow::OnSelectProfile()
{
    if (!profileCombo)
        return;
    // Kept in a local because applying the profile may replace the combo box, and the new one has
    // to be set to the same row.
    const int index = profileCombo->currentIndex();
    bool outOfRange = false;
    int row = index;
    SettingsSchema* profile = ProfileList::selectedProfile(profileNames, profileCombo, outOfRange, row);
    // A row without a profile, or a profile that failed to apply, ends here without a notice.
    if (!profile || !applyProfileReported(*profile))
        return;
    // The apply may have rebuilt the toolbars, and the combo box with them.
    if (profileCombo) {
        // Blocked, since a change of row seen by the selection handler would apply the profile a
        // second time.
        const QSignalBlocker blocker(profileCombo.data());
        profileCombo->setCurrentIndex(index);
        // Queued so that the notice comes after the toolbar changes have settled; it reads the
        // profile's name from the row just set.
        QTimer::singleShot(0, this, &MainWindow::showProfileAppliedNotice);
    }
}

// The way in for the hot keys. The combo box keeps its row and no applied notice is shown, unlike
// in OnSelectProfile.
void MainWindow::OnToolsSelectprofileCmd(int row)
{
    if (const SettingsSchema* profile = HotkeyTable::instance().getProfileForSlot(row))
        applyProfileReported(*profile);
}

bool MainWindow::openProfileFile(const QString& path)
{
    // Services set on the window win over those of the application; the other profile commands
    // choose in the same way.
    ProfileDialogServices* services = customProfileServices ? customProfileServices : applicationProfileServices();
    if (!services)
        return false;
    const bool taken = importAndApplyProfile(QFile::encodeName(path).constData(), true, *services, prompter(), this);
    // Refilled whether or not the import went through, so the combo box agrees with the stored
    // profiles in both cases.
    fillProfileCombo();
    updateTitleAndActions();
    return taken;
}

// True means the profile was applied. False comes with a warning if applying threw, and silently
// if there are no services.
bool MainWindow::applyProfileReported(const SettingsSchema& profile)
{
    ProfileDialogServices* services = customProfileServices ? customProfileServices : applicationProfileServices();
    if (!services)
        return false;
    // A profile that cannot be applied is reported; the exception must not
    // leave the slot of the combo box or the hot key.
    try {
        services->applyProfile(profile);
    } catch (const std::exception& error) {
        Logger::logf(Logger::Error, "Applying the profile failed: %s", error.what());
        prompter().warn(this, tr("Sonvela"), NMException::shownText(error));
        return false;
    }
    return true;
}

// Shows the name of the current row, sets noticeShown and starts the timer;
// endProfileAppliedNotice is the counterpart that takes all three back.
void MainWindow::showProfileAppliedNotice()
{
    if (!profileCombo)
        return;
    const QString name = profileCombo->currentText().trimmed();
    if (trayIcon) {
        // A tray icon without an icon is never shown, and neither would be
        // its message: the program has no icon of its own, so the style's
        // information sign stands in.
        if (trayIcon->icon().isNull())
            trayIcon->setIcon(windowIcon().isNull() ? style()->standardIcon(QStyle::SP_MessageBoxInformation)
                                                     : windowIcon());
        // The icon has to be visible before showMessage, as a hidden tray icon shows no message.
        trayIcon->setVisible(true);
        trayIcon->showMessage(tr("%1 applied.").arg(name), tr("The profile '%1' was applied.").arg(name),
                              QSystemTrayIcon::Information, 2000);
    }
    // Set and timed even without a tray icon, because the combo box still has to return to its
    // first row.
    noticeShown = true;
    noticeTimer.start();
}

void MainWindow::endProfileAppliedNotice()
{
    noticeShown = false;
    if (!profileCombo)
        return;
    noticeTimer.stop();
    {
        const QSignalBlocker blocker(profileCombo.data());
        // Going back to the first row is not a choice by the user, so the signals are blocked to
        // keep it from being handled as one.
        profileCombo->setCurrentIndex(0);
    }
    if (trayIcon)
        trayIcon->hide();
}

void MainWindow::fillProfileCombo()
{
    if (!profileCombo)
        return;
    // Read before ProfileList works on the combo box and put back afterwards. No row at all, -1,
    // becomes the first row.
    const int index = profileCombo->currentIndex();
    {
        const ProfileList list(profileCombo);
        // OnSelectProfile passes these names to the lookup together with the combo box, so they
        // must be renewed whenever the rows are.
        profileNames = list.rowNames;
    }
    const QSignalBlocker blocker(profileCombo.data());
    profileCombo->setCurrentIndex(index == -1 ? 0 : index);
}

void MainWindow::onSaveProfiles()
{
    ProfileDialogServices* services = customProfileServices ? customProfileServices : applicationProfileServices();
    if (!services)
        return;
    // Carries the answer out of the block, so the save dialog is destroyed before the manager
    // opens.
    bool advanced = false;
    {
        SaveProfileDialog dialog(this, *services, prompter());
        runDialog(dialog);
        advanced = dialog.advancedRequested;
    }
    if (advanced) {
        ProfileManagerDlg manager(this, *services, prompter());
        runDialog(manager);
    }
    if (profileCombo) {
        const QSignalBlocker blocker(profileCombo.data());
        // Has to come before the refill: fillProfileCombo keeps the row it finds, so the box ends
        // on its first row.
        profileCombo->setCurrentIndex(0);
    }
    fillProfileCombo();
}

// "&Manage profiles..." is reached through "Save profile..." and its
// Advanced button; the command of its own opens nothing.
void MainWindow::OnToolsManageprofiles() {}

void MainWindow::OnToggleLanguage()
{
    if (CVarnikGraphApp* application = CVarnikGraphApp::instance())
        application->OnToggleLanguage();
}

// --- toolbar controls from the settings ----------------------------------------

void MainWindow::updateNumSlidersControls()
{
    AppEngine* engine = readyEngine();
    if (!engine)
        return;
    // The spin box and the button show the same count, and a toolbar may hold either, so each is
    // tested by itself.
    const SliderData& sliders = engine->getCurrentSliderData();
    if (numSlidersSpin) {
        const QSignalBlocker blocker(numSlidersSpin.data());
        // Range before value, so the count is measured against the current maximum and not against
        // the one set earlier.
        numSlidersSpin->setRange(0, sliders.maximumSliders);
        numSlidersSpin->setValue(sliders.numSliders);
    }
    if (numSlidersButton) {
        const QSignalBlocker blocker(numSlidersButton.data());
        numSlidersButton->setRange(0, sliders.maximumSliders);
        numSlidersButton->setValue(sliders.numSliders);
    }
}

namespace
{
void setNoteComboIndex(QComboBox* combo, int index)
{
    // An index of -1 means that no note was found for the frequency; the combo box then keeps its
    // row instead of going blank.
    if (!combo || index == -1)
        return;
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}
} // namespace

void MainWindow::updateNoteRangeCombos()
{
    AppEngine* engine = readyEngine();
    if (!engine)
        return;
    const LinLogConverter& axis = engine->getFrequencyAxisSettings();
    const FrequencyConverter& notes = frequencyConverter();
    setNoteComboIndex(noteMinCombo, notes.noteComboIndex(axis.getRequiredMin()));
    setNoteComboIndex(noteMaxCombo, notes.noteComboIndex(axis.getRequiredMax()));
}

void MainWindow::updateScaleRangeControls()
{
    AppEngine* engine = readyEngine();
    if (!engine)
        return;
    const LinLogConverter& axis = engine->getFrequencyAxisSettings();
    auto show = [](NumericEditButton* button, NumericEditSpinBox* spin, double value) {
        // QSignalBlocker accepts a null pointer and then does nothing, so both blockers can be
        // made before the pointers are tested.
        const QSignalBlocker buttonBlocker(button);
        const QSignalBlocker spinBlocker(spin);
        if (button)
            button->setValue(value);
        if (spin)
            spin->setValue(value);
    };
    show(scaleMinButton, scaleMinSpin, axis.getRequiredMin());
    show(scaleMaxButton, scaleMaxSpin, axis.getRequiredMax());
}

void MainWindow::updateDisplayRangeSliders()
{
    AppEngine* engine = readyEngine();
    if (!engine)
        return;
    const Options::AnalyzerData& analyzer = engine->getOptions().getAnalyzerData();
    if (brightness) {
        const QSignalBlocker blocker(brightness.data());
        // The setting is stored with the opposite sign: a top of -20 is shown as 20, and
        // onSliderChangeDynRangeTop turns it back.
        brightness->setValue(int(-analyzer.colorMapTop));
    }
    if (contrast) {
        const QSignalBlocker blocker(contrast.data());
        contrast->setValue(int(analyzer.colorMapRange));
    }
    // Called by hand, because the blocked sliders send no signal that could lead to it.
    updateSliderLabels();
}

// Follows a change of the two display settings. With the top at -30 the slider goes to 30, its
// handler compares -30 with the setting, finds them equal and returns, which ends the round.
void MainWindow::onOutputZoomChanged()
{
    AppEngine* engine = readyEngine();
    if (!engine)
        return;
    // Unblocked: the settings hold these values already, so the slider
    // handlers find nothing to change.
    const Options::AnalyzerData& analyzer = engine->getOptions().getAnalyzerData();
    if (brightness)
        brightness->setValue(int(-analyzer.colorMapTop));
    if (contrast)
        contrast->setValue(int(analyzer.colorMapRange));
}

void MainWindow::onFrequencyScaleRangeChanged()
{
    // The cast gives null if the controller is gone or of another type, and the change is then
    // ignored.
    if (auto* controller = qobject_cast<ScaleWidgetController*>(scaleControllerPtr.data()))
        controller->onChangeScaleText(false, false);
}

// --- settings changes from the toolbar controls --------------------------------

void MainWindow::onSliderChangeDynRangeTop(int value)
{
    AppEngine* engine = readyEngine();
    if (!engine)
        return;
    Options::VarnikGraphOptions& options = engine->getOptions();
    // Stops the echo: the notification below can write the slider again, and that second call
    // finds the value already stored.
    if (double(-value) == options.getAnalyzerData().colorMapTop)
        return;
    // Stored before the notification, so listeners read the new value and the test above
    // recognises their echo.
    options.getAnalyzerData().setColorMapTop(-value);
    options.notifyOutputZoomChanged();
    engine->requestUpdate(1);
}

void MainWindow::onSliderChangeOutputZoom(int value)
{
    AppEngine* engine = readyEngine();
    if (!engine)
        return;
    Options::VarnikGraphOptions& options = engine->getOptions();
    // The same echo test as for the top, but without the change of sign: the slider holds the
    // range as it is.
    if (double(value) == options.getAnalyzerData().colorMapRange)
        return;
    options.getAnalyzerData().setColorMapRange(value);
    options.notifyOutputZoomChanged();
    engine->requestUpdate(1);
}

// Takes the count as a double, as the number was entered. The fix action toggles when triggered,
// so it is triggered only while unchecked; otherwise it would release the sliders again.
void MainWindow::commitChangeNumSliders(double count)
{
    AppEngine* engine = readyEngine();
    if (!engine)
        return;
    // A count typed while the sliders follow the time axis fixes them on
    // the screen first, so the count is not ignored.
    if (QAction* fix = actionForCommand(ID_TOOLBAR_FIXSLIDERSONSCREEN))
        if (!fix->isChecked())
            fix->trigger();
    // A count of 3.7 becomes 3; one beyond the int range, such as 1e12, becomes the lowest int and
    // so no sliders.
    engine->getCurrentSliderData().setNumSliders(toIntOrLowest(count), false);
    // The open document is redrawn at once; with no session the new count is only stored and
    // announced.
    if (engine->hasActiveFileSession())
        if (FileSession* session = engine->getActiveFileSession())
            session->refreshView();
    engine->notifyOptionsChanged();
}

void MainWindow::commitScaleChange()
{
    if (AppEngine* engine = readyEngine())
        engine->commitScaleChange();
}

// The toolbars never hold a channel-display combo box.
void MainWindow::onChangeChannelDisplay() {}

// --- mixer and volume -----------------------------------------------------------

void MainWindow::onMixerControlsChanged()
{
    // On a foreign thread the call is queued to the window's own thread and nothing else is
    // touched. The window is the context object, so a call still waiting is dropped when the
    // window is destroyed.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { onMixerControlsChanged(); }, Qt::QueuedConnection);
        return;
    }
    // Tested after the change of thread, so the flag needs no lock.
    if (mixerUpdateGuard)
        return;
    AppEngine* engine = readyEngine();
    if (!engine)
        return;
    PortMixerVolumeControl* control = engine->getInputVolumeControl();
    if (inputSlider && control) {
        const QSignalBlocker blocker(inputSlider.data());
        if (control->isOpen()) {
            inputSlider->setEnabled(true);
            inputSlider->setRange(0, 100);
            inputSlider->setValue(control->getVolume());
        } else {
            // A closed mixer control has no volume to show: the slider drops to 0 and is disabled
            // until a later notice finds the control open.
            inputSlider->setValue(0);
            inputSlider->setEnabled(false);
        }
    }
    if (masterSlider) {
        const QSignalBlocker blocker(masterSlider.data());
        masterSlider->show();
        masterSlider->setRange(0, 500);
        const double volume = engine->getDeviceOptions().playbackVolume;
        const int minimum = masterSlider->minimum();
        const int maximum = masterSlider->maximum();
        // Maps the volume from 0..1 to the slider's 0..500, so 0.5 gives 250. The tiny addend
        // lifts a product that falls just short of a half, so that it still rounds up.
        masterSlider->setValue(int(std::lround(volume * (maximum - minimum) + minimum + 1e-11)));
    }
    updateSliderLabels();
}

void MainWindow::onInputLevelSliderChanged(int value)
{
    AppEngine* engine = readyEngine();
    PortMixerVolumeControl* control = engine ? engine->getInputVolumeControl() : nullptr;
    // Writing a volume the control already has is skipped, so a slider that merely follows the
    // mixer does not write back to it.
    if (!control || control->getVolume() == value)
        return;
    // The guard keeps the mixer's change notice from writing the slider
    // back while the window writes.
    mixerUpdateGuard = true;
    control->setVolume(value);
    mixerUpdateGuard = false;
}

// Used by the volume commands. The step is added to the control's own volume and held within 0 to
// 100: from 98, a step of 5 gives 100.
void MainWindow::changeInputLevel(int step)
{
    AppEngine* engine = readyEngine();
    PortMixerVolumeControl* control = engine ? engine->getInputVolumeControl() : nullptr;
    if (!control || !control->isOpen())
        return;
    const int volume = std::clamp(control->getVolume() + step, 0, 100);
    mixerUpdateGuard = true;
    control->setVolume(volume);
    mixerUpdateGuard = false;
}

void MainWindow::onMasterVolumeSliderChanged()
{
    AppEngine* engine = readyEngine();
    if (!engine || !masterSlider)
        return;
    const int span = masterSlider->maximum() - masterSlider->minimum();
    // An empty range would make the division below divide by zero.
    if (span <= 0)
        return;
    // The reverse of the mapping in onMixerControlsChanged: 250 of 500 gives 0.5. It relies on the
    // slider's minimum being 0, as set there.
    engine->setMasterVolume(float(double(masterSlider->value()) / double(span)));
}

void MainWindow::changeMasterVolume(int step)
{
    AppEngine* engine = readyEngine();
    if (!engine)
        return;
    // The step counts in hundredths of the full volume: 0.98 with a step of 5 is held at 1.0, and
    // 0.03 with -5 at 0.0.
    const double volume =
        std::clamp(double(step) / 100.0 + double(engine->getDeviceOptions().playbackVolume), 0.0, 1.0);
    engine->setMasterVolume(float(volume));
    // Brings the slider to the new volume; it must follow setMasterVolume, since it reads the
    // volume back from the device options.
    onMixerControlsChanged();
}

void MainWindow::OnVolumeIncreaseinput() { changeInputLevel(5); }
void MainWindow::OnVolumeDecreaseinput() { changeInputLevel(-5); }
void MainWindow::OnVolumeIncreaseoutput() { changeMasterVolume(5); }
void MainWindow::OnVolumeDecreaseoutput() { changeMasterVolume(-5); }

// --- Preferences ------------------------------------------------------------------

void MainWindow::showOptions(int page)
{
    if (!readyEngine())
        return;
    // Declared outside the branch so that services made here live until the sheet has closed;
    // services points into it.
    std::unique_ptr<ApplicationOptionsServices> own;
    OptionsSheetServices* services = customOptionsServices;
    if (!services) {
        CVarnikGraphApp* application = CVarnikGraphApp::instance();
        if (!application)
            return;
        own = std::make_unique<ApplicationOptionsServices>(*application);
        services = own.get();
    }
    // The sheet is run through the window's own runDialog, like the other dialogs opened here.
    showOptionsSheet(this, page, *services, [this](QDialog& sheet) { return runDialog(sheet); });
}

// The numbers are page positions in the options sheet. If pages are added or moved there, the
// calls below must follow, or a command opens the wrong page.
void MainWindow::OnToolsOptions() { showOptions(0); }
void MainWindow::OnOptionsAudio() { showOptions(1); }
void MainWindow::OnOptionsDevice() { showOptions(2); }
void MainWindow::OnOptionsAnalyzer() { showOptions(3); }
void MainWindow::OnOptionsAnalyzerview() { showOptions(4); }
void MainWindow::OnOptionsColormap() { showOptions(5); }
void MainWindow::OnOptionsScale() { showOptions(6); }
void MainWindow::OnOptionsSliders() { showOptions(7); }
void MainWindow::OnEditfundamentalrangescheme() { showOptions(10); }
void MainWindow::OnUpdateEditfundamentalrangescheme(QAction* action) { action->setEnabled(true); }
void MainWindow::OnVowelchartcontextEditfrequencyranges() { showOptions(12); }

// --- vowel-chart switches ---------------------------------------------------------

void MainWindow::OnVowelchartcontextShowresonancematrix()
{
    // The matrix is drawn from the overtone sliders: switched on without
    // any, it brings one.
    if (!flipVowelChartSwitch(ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX))
        return;
    AppEngine* engine = readyEngine();
    // Reached only when the matrix was just switched on. Sliders that exist are left alone; a
    // count of 0 becomes 1, and the actions are updated because that commit can also change the
    // fix action.
    if (engine && engine->getCurrentSliderData().numSliders == 0) {
        commitChangeNumSliders(1);
        updateActions();
    }
}
void MainWindow::OnUpdateVowelchartcontextShowresonancematrix(QAction* action)
{
    showVowelChartSwitch(ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX, action);
}
void MainWindow::OnVowelchartcontextShowharmonicvowels()
{
    flipVowelChartSwitch(ID_VOWELCHARTCONTEXT_SHOWHARMONICVOWELS);
}
void MainWindow::OnUpdateVowelchartcontextShowharmonicvowels(QAction* action)
{
    showVowelChartSwitch(ID_VOWELCHARTCONTEXT_SHOWHARMONICVOWELS, action);
}
void MainWindow::OnVowelchartcontextLogarithmic() { flipVowelChartSwitch(ID_VOWELCHARTCONTEXT_LOGARITHMIC); }
void MainWindow::OnUpdateVowelchartcontextLogarithmic(QAction* action)
{
    showVowelChartSwitch(ID_VOWELCHARTCONTEXT_LOGARITHMIC, action);
}
// The one switch that does not notify the views, as nothing they draw depends on it.
void MainWindow::OnVowelchartcontextPlayvowels() { flipVowelChartSwitch(ID_VOWELCHARTCONTEXT_PLAYVOWELS); }
void MainWindow::OnUpdateVowelchartcontextPlayvowels(QAction* action)
{
    showVowelChartSwitch(ID_VOWELCHARTCONTEXT_PLAYVOWELS, action);
}
void MainWindow::OnVowelchartcontextControlrulers() { flipVowelChartSwitch(ID_VOWELCHARTCONTEXT_CONTROLRULERS); }
void MainWindow::OnUpdateVowelchartcontextControlrulers(QAction* action)
{
    showVowelChartSwitch(ID_VOWELCHARTCONTEXT_CONTROLRULERS, action);
}

// --- set selection ------------------------------------------------------------------

void MainWindow::OnEditSetselection()
{
    // One window: a second command brings it to the front.
    if (!setSelectionDialog) {
        // The window is the dialog's parent and deletes it with itself. show() does not wait for
        // the dialog to close, so the main window stays usable.
        auto* dialog = new SetSelectionDialog(this);
        setSelectionDialog = dialog;
        dialog->show();
    }
    // Runs for a new dialog and for one already open, which may lie behind other windows.
    setSelectionDialog->activateWindow();
    setSelectionDialog->raise();
}
