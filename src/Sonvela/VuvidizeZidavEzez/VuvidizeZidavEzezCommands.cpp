// The analysis window's command interface (VGViewBase): one handler per view
// command of the menus, toolbars and hot keys, and the update handlers that
// set their actions' states before a menu shows; the undo lists, slider
// layout files and MIDI export. Each handler works on this window's session
// and the process-wide settings, usually through one engine or session call.
#include "VuvidizeZidavEzez/VuvidizeZidavEzez.h"

#include "ApplicationProfileServices.h"
#include "CVarnikGraphApp.h"
#include "ExportMidiFileDialog.h"
#include "FileProgressDialog.h"
#include "FileProgressEditScope.h"
#include "InsertSilenceDialog.h"
#include "MainWindowHooks.h"
#include "NormalizeDialog.h"
#include "UndoRedoMenu.h"
#include "widgets/UserPrompter.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "audio/FileManager.h"
#include "audio/FileMarker.h"
#include "audio/FileMarkerData.h"
#include "commands/CommandIds.h"
#include "display/CDPI.h"
#include "edit/CommandHistory.h"
#include "engine/AppEngine.h"
#include "engine/CustomUIListenerRegistry.h"
#include "engine/FileSession.h"
#include "engine/FileSessionOperations.h"
#include "analysis/FreqViewModelInput.h"
#include "engine/MainApp.h"
#include "engine/TimeRulerModel.h"
#include "foundation/Log.h"
#include "foundation/NMException.h"
#include "foundation/StringTable.h"
#include "frequency/FrequencyView.h"
#include "frequency/FrequencyViewBase.h"
#include "scales/AmplitudeScale.h"
#include "settings/AmbitusData.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/ProfileProxies.h"
#include "settings/SettingsLocaleGuard.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"
#include "sliders/OvertoneSlider.h"
#include "sliders/RulerData.h"
#include "sliders/SliderData.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

#include <exception>
#include <vector>

namespace
{
// The engine is looked up again on each call and dereferenced without a test, so every handler
// here counts on an engine existing before it runs.
AppEngine& vuvidizeZidavEzezCommandsEngine()
{
    return *AppEngine::instance();
}

// Returned by reference: a handler that assigns through it changes the engine's settings directly,
// with no separate step to store them. The two accessors below hand out parts of the same object.
Options::VarnikGraphOptions& options()
{
    return vuvidizeZidavEzezCommandsEngine().getOptions();
}

Options::WindowLayout& windowLayout()
{
    return options().getWindowLayout();
}

Options::AnalyzerDisplayType& vuvidizeZidavEzezCommandsDisplayType()
{
    return options().getAnalyzerDisplayType();
}

// Checkable is set first because Qt shows no check on an action that is not checkable. Setting the
// check from code emits toggled but not triggered, so bringing a state up to date does not run a
// command bound to triggered.
void toggle(QAction* action, bool checked)
{
    action->setCheckable(true);
    action->setChecked(checked);
}

QString sliderLayoutFilter()
{
    return QCoreApplication::translate("VuvidizeZidavEzez", "Rovarezi Slider Layout Files (*.sv);;All Files (*.*)");
}

// The ruler its scale's last context menu was opened on, if any.
void deleteSelectedRuler(RulerData& rulers)
{
    // movingRuler points into the rulers container itself, so the loop compares addresses and not
    // values: of two rulers at the same position only the one the pointer names is erased.
    Line* selected = rulers.movingRuler;
    if (!selected)
        return;
    for (auto it = rulers.rulers.begin(); it != rulers.rulers.end(); ++it)
        if (&*it == selected)
        {
            // Erasing invalidates the iterator, so the loop has to end right after it.
            rulers.rulers.erase(it);
            break;
        }
    // The pointer would otherwise refer to a ruler that is gone. With it cleared, a second delete
    // returns at the test above.
    rulers.movingRuler = nullptr;
}

QStringList toList(const std::vector<std::string>& texts)
{
    QStringList out;
    for (const std::string& text : texts)
        out << QString::fromStdString(text);
    return out;
}
} // namespace

// --- helpers ---

bool VuvidizeZidavEzez::hasSelection() const
{
    // A range whose start equals its end counts as no selection: 500 to 500 gives false, 500 to
    // 501 gives true. The update handlers of the range commands rest on this test.
    const FrameRange selection = session->getSelection();
    return selection.start < selection.end;
}

// The file and line passed on are those of this helper, the same for every caller, so the reason
// text is what tells the callers apart. Without a main app object nothing is updated.
void VuvidizeZidavEzez::viewsChanged(const char* reason)
{
    if (MainApp* app = vuvidizeZidavEzezCommandsEngine().getMainApp())
        app->updateAllViews(reason, __FILE__, __LINE__);
}

// The registry may be absent; then there is nobody to tell and the call does nothing.
void VuvidizeZidavEzez::notifyCustomUI()
{
    if (CustomUIListenerRegistry* registry = vuvidizeZidavEzezCommandsEngine().getCustomUIListeners())
        registry->notifyAll();
}

void VuvidizeZidavEzez::requestUpdate(int level)
{
    vuvidizeZidavEzezCommandsEngine().requestUpdate(level);
}

void VuvidizeZidavEzez::refreshActions()
{
    updateToolbar(session);
}

// Wider than refreshActions, which hands only this window's session to updateToolbar: this asks
// the main window to bring its actions up to date. With no hooks installed it does nothing.
void VuvidizeZidavEzez::runMainWindowUpdatePass()
{
    if (MainWindowHooks* hooks = MainWindowHooks::instance())
        hooks->updateActions();
}

void VuvidizeZidavEzez::markLabels()
{
    if (primaryView)
        primaryView->labelsInvalidated(false);
}

void VuvidizeZidavEzez::replayRulers()
{
    vuvidizeZidavEzezCommandsEngine().playSelectedFrequencies(nullptr, true, false, true);
}

// Gives null in two cases: the primary view is not a FrequencyView, or the line its context menu
// belongs to has no slider. The update handlers of the slider context menu use the null to disable
// their entries.
OvertoneSlider* VuvidizeZidavEzez::contextSlider() const
{
    auto* view = dynamic_cast<FrequencyView*>(primaryView.get());
    return view ? view->contextSliderLine().slider : nullptr;
}

// The mode is a set of bits: the commands below pass 1 for the spectrum alone, 2 for the
// spectrogram alone, 3 for both and 0 for neither. Choosing the mode already in force returns
// early, so it costs no update.
void VuvidizeZidavEzez::setDisplayMode(int mode)
{
    if (int(options().getAnalyzerDisplayModeBits()) == mode)
        return;
    options().setAnalyzerDisplayMode(unsigned(mode));
    requestUpdate(3);
    runMainWindowUpdatePass();
}

// Both flags are written together, so one call moves from any of the four waveform styles to any
// other. The settings are complete before the custom UI and the engine hear of the change.
void VuvidizeZidavEzez::setWaveformDisplay(bool symmetric, bool decibel)
{
    windowLayout().symmetricWaveform = symmetric;
    windowLayout().waveformUseDB = decibel;
    notifyCustomUI();
    requestUpdate(3);
}

// A set dialogRunner takes the place of the modal loop and supplies the result code that the
// callers compare with QDialog::Accepted. The marker text prompt does not pass through here, since
// it uses a static QInputDialog call.
int VuvidizeZidavEzez::runDialog(QDialog& dialog)
{
    return dialogRunner ? dialogRunner(dialog) : dialog.exec();
}

// --- file ---

void VuvidizeZidavEzez::OnFileFileinfo()
{
    StringTable* table = StringTable::getInstance();
    FileManager* manager = session->getFileManager();
    QString text;
    // Stays false when the string table or the file manager is missing; the box then opens with an
    // empty text and without the widening below.
    bool filled = false;
    if (table && manager)
        filled = manager->getFileInfoText(16, *session->getFrameFormatter(), *table, text);
    // The fallback title, used as it stands when there is no string table to look it up in.
    QString title = QStringLiteral("File Info");
    if (table)
        table->getText(static_cast<StringTable::StringID>(563), title);
    QMessageBox box(parentWidget);
    // Set explicitly so that the text is read as markup; the default lets Qt decide from the text
    // itself.
    box.setTextFormat(Qt::RichText);
    box.setWindowTitle(title);
    box.setText(text);
    // The figures can be selected and copied (into a report or a mail).
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A message box sizes itself from its contents. The empty row added below the last one spans
    // all columns and holds the box at least 500 scaled units wide. The grid layout takes
    // ownership of the spacer, so it is not deleted here.
    if (filled)
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(CDPI::getInstance().scaleX(500), 0, QSizePolicy::Expanding, QSizePolicy::Fixed),
                          grid->rowCount(), 0, 1, grid->columnCount());
    runDialog(box);
}

void VuvidizeZidavEzez::OnUpdateFileFileinfo(QAction*) {}
void VuvidizeZidavEzez::OnFileExportdata() {}

// --- edit ---

void VuvidizeZidavEzez::OnEditUndo()
{
    // Audio stops before the undo, so that nothing goes on playing from a file whose contents are
    // about to change. The action states are refreshed last, because the undo changes what can be
    // undone and redone.
    vuvidizeZidavEzezCommandsEngine().stopAudio(true, true);
    session->undo();
    refreshActions();
}

void VuvidizeZidavEzez::OnUpdateEditUndo(QAction* action)
{
    // A session may have no command history; the entry is then disabled just as with nothing left
    // to undo.
    action->setEnabled(session->getCommandHistory() && session->getCommandHistory()->canUndo());
}

void VuvidizeZidavEzez::OnEditRedo()
{
    vuvidizeZidavEzezCommandsEngine().stopAudio(true, true);
    session->redo();
    refreshActions();
}

void VuvidizeZidavEzez::OnUpdateEditRedo(QAction* action)
{
    action->setEnabled(session->getCommandHistory() && session->getCommandHistory()->canRedo());
}

void VuvidizeZidavEzez::OnEditCut()
{
    vuvidizeZidavEzezCommandsEngine().cut();
    refreshActions();
}

void VuvidizeZidavEzez::OnUpdateEditCut(QAction* action)
{
    action->setEnabled(hasSelection());
}

void VuvidizeZidavEzez::OnEditCopy()
{
    vuvidizeZidavEzezCommandsEngine().copy();
    refreshActions();
}

void VuvidizeZidavEzez::OnUpdateEditCopy(QAction* action)
{
    action->setEnabled(hasSelection());
}

void VuvidizeZidavEzez::OnEditPaste()
{
    vuvidizeZidavEzezCommandsEngine().paste();
    refreshActions();
}

void VuvidizeZidavEzez::OnUpdateEditPaste(QAction* action)
{
    // Depends on what the engine can paste and not on a selection, unlike cut and copy.
    action->setEnabled(vuvidizeZidavEzezCommandsEngine().canPaste());
}

void VuvidizeZidavEzez::OnEditClear()
{
    session->deleteSelection();
}

void VuvidizeZidavEzez::OnUpdateEditClear(QAction*) {}

void VuvidizeZidavEzez::OnEditCroptoselection()
{
    session->cropToSelection();
}

void VuvidizeZidavEzez::OnUpdateEditCroptoselection(QAction* action)
{
    action->setEnabled(hasSelection());
}

void VuvidizeZidavEzez::OnEditSelectAll()
{
    vuvidizeZidavEzezCommandsEngine().selectAll();
}

void VuvidizeZidavEzez::OnUpdateEditSelectAll(QAction*) {}

void VuvidizeZidavEzez::OnSelectvisiblerange()
{
    vuvidizeZidavEzezCommandsEngine().selectVisibleRange();
}

void VuvidizeZidavEzez::OnToolsClearselection()
{
    vuvidizeZidavEzezCommandsEngine().selectNone(true);
}

void VuvidizeZidavEzez::OnEditLockselection()
{
    // The lock is kept in the options and not in the session, and the update handler reads the
    // check from there.
    options().lockSelection2 = !options().lockSelection2;
    refreshActions();
}

void VuvidizeZidavEzez::OnUpdateEditLockselection(QAction* action)
{
    toggle(action, options().lockSelection2);
}

void VuvidizeZidavEzez::runUnderEditProgress(const QString& title,
                                             const std::function<void(WaveViewLoadListener*)>& edit)
{
    // A long file takes seconds to rewrite: the window shows how far it got
    // and lets the user stop; the scope closes it however the edit ends.
    FileProgressEditScope progress(parentWidget ? parentWidget->window() : nullptr, title);
    // The hook must run before the edit, since the edit returns only when it is done or stopped.
    // The progress scope may have no window, in which case the hook is not called.
    if (onEditProgress && progress.dialog())
        onEditProgress(*progress.dialog());
    // The listener comes from the scope above, which ends with this method, so an edit must finish
    // with it before it returns and not keep it.
    edit(progress.listener());
}

// Both fades are the same session call: true fades in, false fades out. The lambda may capture
// this because it runs to its end inside the call.
void VuvidizeZidavEzez::OnEditFadein()
{
    runUnderEditProgress(QCoreApplication::translate("VuvidizeZidavEzez", "Fade In"),
                         [this](WaveViewLoadListener* progress) { session->fadeInOut(true, progress); });
}

void VuvidizeZidavEzez::OnEditFadeout()
{
    runUnderEditProgress(QCoreApplication::translate("VuvidizeZidavEzez", "Fade Out"),
                         [this](WaveViewLoadListener* progress) { session->fadeInOut(false, progress); });
}

void VuvidizeZidavEzez::OnEditNormalizevolume()
{
    // The dialog is built before anything is tested because it works out the range. An empty range
    // ends the command before the dialog is shown.
    NormalizeDialog dialog(session, parentWidget);
    const FrameRange range = dialog.range();
    if (!(range.start < range.end))
        return;
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    // Read only after the dialog was accepted, and captured by value, so the edit works with the
    // figure the user confirmed.
    const double target = dialog.target();
    runUnderEditProgress(QCoreApplication::translate("VuvidizeZidavEzez", "Normalize Volume"),
                         [this, target](WaveViewLoadListener* progress) { session->normalize(target, progress); });
}

void VuvidizeZidavEzez::OnUpdateEditNormalizevolume(QAction* action)
{
    // Unlike the commands that need a selection, one frame in the file is enough here: with no
    // selection the entry is enabled for a frame count of 1 and disabled for 0.
    action->setEnabled(hasSelection() || session->getFrameCount() > 0);
}

void VuvidizeZidavEzez::OnEditReplacewithsilence()
{
    runUnderEditProgress(QCoreApplication::translate("VuvidizeZidavEzez", "Replace with Silence"),
                         [this](WaveViewLoadListener* progress) { session->replaceWithSilence(progress); });
}

void VuvidizeZidavEzez::OnUpdateEditReplacewithsilence(QAction* action)
{
    action->setEnabled(hasSelection());
}

void VuvidizeZidavEzez::OnEditInsertsilence()
{
    // The dialog gets the session and the prompter and its result is not looked at, so there is
    // nothing left to do here after it closes.
    InsertSilenceDialog dialog(session, parentWidget, &getPrompter());
    runDialog(dialog);
}

void VuvidizeZidavEzez::OnToolsZoomtoselection()
{
    vuvidizeZidavEzezCommandsEngine().zoomToSelection();
}

void VuvidizeZidavEzez::OnViewZoomoutfully()
{
    vuvidizeZidavEzezCommandsEngine().zoomToFullFile();
}

// --- pane visibility ---

void VuvidizeZidavEzez::OnViewTimeruler()
{
    // The handlers of this group flip a stored flag and then tell the views. The check mark is
    // derived from the flag in the update handler, so the state of the action itself is not
    // consulted.
    windowLayout().windowVisibility.toggle(Options::WindowVisibility::TimeRuler);
    viewsChanged("time ruler visibility changed");
}

void VuvidizeZidavEzez::OnUpdateViewTimeruler(QAction* action)
{
    toggle(action, windowLayout().windowVisibility.isSet(Options::WindowVisibility::TimeRuler));
}

void VuvidizeZidavEzez::OnViewWaveview()
{
    windowLayout().windowVisibility.toggle(Options::WindowVisibility::Waveform);
    viewsChanged("wave view visibility changed");
}

void VuvidizeZidavEzez::OnUpdateViewWaveview(QAction* action)
{
    toggle(action, windowLayout().windowVisibility.isSet(Options::WindowVisibility::Waveform));
}

void VuvidizeZidavEzez::OnViewVideo()
{
    windowLayout().windowVisibility.setVideo(true);
    viewsChanged("video visibility changed");
}

void VuvidizeZidavEzez::OnUpdateViewVideo(QAction* action)
{
    toggle(action, false);
}

void VuvidizeZidavEzez::OnViewFrequencyscale()
{
    windowLayout().windowVisibility.toggle(Options::WindowVisibility::FrequencyScale);
    viewsChanged("frequency scale visibility changed");
}

void VuvidizeZidavEzez::OnUpdateViewFrequencyscale(QAction* action)
{
    toggle(action, windowLayout().windowVisibility.isSet(Options::WindowVisibility::FrequencyScale));
}

void VuvidizeZidavEzez::OnViewIntensityscale()
{
    windowLayout().windowVisibility.toggle(Options::WindowVisibility::IntensityScale);
    viewsChanged("intensity scale visibility changed");
}

void VuvidizeZidavEzez::OnUpdateViewIntensityscale(QAction* action)
{
    toggle(action, windowLayout().windowVisibility.isSet(Options::WindowVisibility::IntensityScale));
    // The check is set whatever the display mode, so the user's choice stays visible while the
    // entry is disabled. It can be changed only while the mode includes the spectrum pane.
    action->setEnabled((options().getAnalyzerDisplayModeBits() & Options::VarnikGraphOptions::spectrumPane) != 0);
}

void VuvidizeZidavEzez::OnViewFreqviewscale()
{
    windowLayout().windowVisibility.toggle(Options::WindowVisibility::FrequencyViewScale);
    viewsChanged("frequency view scale visibility changed");
}

void VuvidizeZidavEzez::OnUpdateViewFreqviewscale(QAction* action)
{
    toggle(action, windowLayout().windowVisibility.isSet(Options::WindowVisibility::FrequencyViewScale));
    // The same rule as for the intensity scale, but tied to the spectrogram pane. With both panes
    // shown, both entries are enabled.
    action->setEnabled((options().getAnalyzerDisplayModeBits() & Options::VarnikGraphOptions::spectrogramPane) != 0);
}

void VuvidizeZidavEzez::OnViewTimelinetimescale()
{
    windowLayout().windowVisibility.toggle(Options::WindowVisibility::TimeRulerTimeScale);
    viewsChanged("timeline time scale visibility changed");
}

void VuvidizeZidavEzez::OnUpdateViewTimelinetimescale(QAction* action)
{
    toggle(action, windowLayout().windowVisibility.isSet(Options::WindowVisibility::TimeRulerTimeScale));
}

void VuvidizeZidavEzez::OnDisplaystafflinesandclef()
{
    currentAmbitusData.displayNoteLines = !currentAmbitusData.displayNoteLines;
    runMainWindowUpdatePass();
    notifyCustomUI();
    requestUpdate(3);
}

void VuvidizeZidavEzez::OnUpdateDisplaystafflinesandclef(QAction* action)
{
    toggle(action, currentAmbitusData.displayNoteLines);
}

// --- rulers, layout, filters ---

void VuvidizeZidavEzez::OnRulerAdd()
{
    showNotImplementedMessage(parentWidget, getPrompter());
}

void VuvidizeZidavEzez::OnFreqscaleDeleteallrulers()
{
    session->getSliderData()->rulers.clear();
    replayRulers();
}

void VuvidizeZidavEzez::OnViewResetwindowlayout()
{
    // More than the panes is reset: the amplitude limit returns to 1.0, the frequency axis to 65
    // through 4186 and the desired time range to 10. All of this is set before the update is
    // requested, so one request covers it.
    windowLayout().resetLayout();
    options().maxAmplitude = 1.0;
    vuvidizeZidavEzezCommandsEngine().getFrequencyAxisSettings().setRange(false, 65.0, 4186.0);
    // The time range is reached through the application's profile services, so this part is
    // skipped when there is no application object.
    if (CVarnikGraphApp* application = CVarnikGraphApp::instance())
        ProfileProxies::TimeZoom(&application->profileServices()).setDesiredTimeRange(10.0);
    requestUpdate(4);
}

void VuvidizeZidavEzez::OnFilterAddFilter()
{
    session->addFrequencyFilter(0.0);
    if (primaryView)
        primaryView->requestRepaint();
    // Changing the list is not enough: the commands that alter the filters, their mode or their
    // active flag all end with this call, which lets the session act on the new data. One that
    // leaves it out would change only what is stored.
    session->updateFrequencyFilters();
}

void VuvidizeZidavEzez::OnFilterDeleteall()
{
    session->getSliderData()->frequencyFilters.clear();
    if (primaryView)
        primaryView->requestRepaint();
    session->updateFrequencyFilters();
}

void VuvidizeZidavEzez::OnFilterFilterplayback()
{
    FrequencyFilterData& filters = session->getSliderData()->frequencyFilters;
    // Only the flag changes and the filters stay in the list, so playback can be switched between
    // filtered and unfiltered without setting them up again.
    filters.active = !filters.active;
    session->updateFrequencyFilters();
}

void VuvidizeZidavEzez::OnUpdateFilterFilterplayback(QAction* action)
{
    const FrequencyFilterData& filters = session->getSliderData()->frequencyFilters;
    // With an empty list the entry is disabled, but it still shows the stored flag, so the choice
    // is visible again as soon as a filter is added.
    action->setEnabled(!filters.empty());
    toggle(action, filters.active);
}

// Applying filters to the audio is not there: the entry stays disabled
// rather than promising an edit.
void VuvidizeZidavEzez::OnFilterApplyfilters()
{
    session->beforeEdit();
}

void VuvidizeZidavEzez::OnUpdateFilterApplyfilters(QAction* action)
{
    action->setEnabled(false);
}

void VuvidizeZidavEzez::OnFilterIsinclusive()
{
    // Sets a fixed value and does not toggle: choosing the entry that is already checked keeps the
    // mode. The exclusive command writes the opposite value to the same flag, so exactly one of
    // the two entries is checked.
    session->getSliderData()->frequencyFilters.setInclusive(true);
    session->updateFrequencyFilters();
}

void VuvidizeZidavEzez::OnUpdateFilterIsinclusive(QAction* action)
{
    const FrequencyFilterData& filters = session->getSliderData()->frequencyFilters;
    action->setEnabled(!filters.empty());
    toggle(action, filters.inclusive);
}

void VuvidizeZidavEzez::OnFilterIsexclusive()
{
    session->getSliderData()->frequencyFilters.setInclusive(false);
    session->updateFrequencyFilters();
}

void VuvidizeZidavEzez::OnUpdateFilterIsexclusive(QAction* action)
{
    const FrequencyFilterData& filters = session->getSliderData()->frequencyFilters;
    action->setEnabled(!filters.empty());
    toggle(action, !filters.inclusive);
}

// Commands without an effect yet show disabled.
void VuvidizeZidavEzez::OnFilterShapeRectangles() {}
void VuvidizeZidavEzez::OnUpdateFilterShapeRectangles(QAction* action)
{
    action->setEnabled(false);
}
void VuvidizeZidavEzez::OnFilterShapeFormants() {}
void VuvidizeZidavEzez::OnUpdateFilterShapeFormants(QAction* action)
{
    action->setEnabled(false);
}
void VuvidizeZidavEzez::OnFilterShowresponsecurve() {}
void VuvidizeZidavEzez::OnUpdateFilterShowresponsecurve(QAction* action)
{
    action->setEnabled(false);
}

// --- markers ---

int64_t VuvidizeZidavEzez::addMarkerHere(int32_t colorRequest, bool askText)
{
    // With a selection the marker covers it, say 1000 to 2000. Without one it is a point whose
    // start and end are both the cursor frame, such as 1500 to 1500. The lookups that follow run
    // from the exact range to a looser search near the cursor, and a marker is added only when
    // none of them finds one.
    const FrameRange selection = session->getSelection();
    const FrameRange place = selection.start < selection.end
                                 ? selection
                                 : FrameRange(session->getCursorFrame(), session->getCursorFrame());
    // A marker already over these frames is the one the command means.
    int64_t existing = 0;
    // Only an exact match of start and end counts, and description markers are passed over. The
    // loop does not stop at a hit, so among several markers with the same range the last one is
    // taken.
    for (const FileMarker& marker : session->getMarkers().getMarkers())
        if (marker.kind() != FileMarker::DescriptionMarker && marker.range == place)
            existing = marker.id;
    // A thumb rates the marker at the cursor; only without one it adds.
    const bool thumb = colorRequest == FileMarker::thumbUpWord || colorRequest == FileMarker::thumbDownWord;
    if (!existing && thumb)
        existing = markerAtCursor();
    // Add and edit at a marker renames it: a marker line cannot be clicked
    // on its exact frame.
    if (!existing && askText && !(selection.start < selection.end))
        existing = markerAtCursor(false);
    // Stays empty when no text is asked for, and a new marker is then added without text.
    std::string text;
    if (askText)
    {
        // Finding the marker before the prompt opens lets the field start with its present text;
        // for a new marker the field starts empty.
        const FileMarker* current = existing ? session->getMarkers().findMarker(existing) : nullptr;
        bool accepted = false;
        const QString entered = QInputDialog::getText(
            parentWidget, QCoreApplication::translate("VuvidizeZidavEzez", "Edit Marker"),
            QCoreApplication::translate("VuvidizeZidavEzez", "Marker text:"), QLineEdit::Normal,
            current ? QString::fromStdString(current->getText()) : QString(), &accepted);
        // Leaves before anything was changed, with 0 as the id for no marker. Confirming an empty
        // field is not a cancel: the empty text is then stored.
        if (!accepted)
            return 0;
        text = entered.toStdString();
    }
    // For an existing marker the colour request is used only by the thumb commands. A plain add at
    // a marked place changes nothing and returns the id found, so giving the command twice at one
    // cursor position leaves one marker.
    if (existing)
    {
        if (askText)
            session->setMarkerText(existing, text);
        else if (thumb)
            session->setMarkerColor(existing, colorRequest);
    }
    else
    {
        existing = session->addMarker(place, text, colorRequest);
    }
    refreshActions();
    return existing;
}

// Turns a tolerance in pixels into frames, so that a marker is equally easy to hit at every zoom.
// With a tolerance of 5 pixels and 256 frames per column the search reaches 1280 frames.
int64_t VuvidizeZidavEzez::markerAtCursor(bool orHolding) const
{
    const FreqViewModelInput* input = session->getFreqViewModelInput();
    // Without a model input, or with a served value below 1, one frame per column is assumed, so
    // the tolerance cannot shrink to zero.
    const int framesPerColumn = input ? std::max(1, input->servedFramesPerColumn) : 1;
    const SliderData* sliders = session->getSliderData();
    // Never less than 3 pixels, even when the slider setting is smaller. With neither model input
    // nor slider data the result is 3 times 1, which is 3 frames.
    const int pixels = std::max(3, sliders ? sliders->hitTolerancePx : 3);
    return session->markerAtCursor(pixels * framesPerColumn, orHolding);
}

void VuvidizeZidavEzez::OnMarkerAdd()
{
    addMarkerHere(FileMarkerData::automaticColorRequest, false);
}

void VuvidizeZidavEzez::OnMarkerAddandedit()
{
    addMarkerHere(FileMarkerData::automaticColorRequest, true);
}

void VuvidizeZidavEzez::OnMarkerThumbUp()
{
    // The word serves as colour request and also tells addMarkerHere that this is a rating: a
    // marker near the cursor is recoloured before a new one is considered.
    addMarkerHere(FileMarker::thumbUpWord, false);
}

void VuvidizeZidavEzez::OnMarkerThumbDown()
{
    addMarkerHere(FileMarker::thumbDownWord, false);
}

void VuvidizeZidavEzez::OnMarkersMerge() {}
void VuvidizeZidavEzez::OnUpdateMarkersMerge(QAction* action)
{
    action->setEnabled(false);
}

void VuvidizeZidavEzez::OnMarkerDelete()
{
    // The current marker: the one at the cursor, else the one last added,
    // named or rated.
    int64_t id = markerAtCursor();
    if (!id)
    {
        const FileMarkerData& markers = session->getMarkers();
        const FileMarker* current = markers.findMarker(markers.getCurrentId());
        // The current id may match no marker, or it may name the description marker. In both cases
        // id stays 0 and this fallback deletes nothing.
        if (current && current->kind() != FileMarker::DescriptionMarker)
            id = current->id;
    }
    if (id)
        session->deleteMarker(id);
    refreshActions();
}

void VuvidizeZidavEzez::OnUpdateMarkerDelete(QAction* action)
{
    // Offered while the file has a marker: the cursor moves without an
    // update pass, so the state cannot follow what lies under it.
    bool any = false;
    for (const FileMarker& marker : session->getMarkers().getMarkers())
        any = any || marker.kind() != FileMarker::DescriptionMarker;
    action->setEnabled(any);
}

void VuvidizeZidavEzez::OnMarkersExportmarkers() {}
void VuvidizeZidavEzez::OnFileSavedatapoint() {}
void VuvidizeZidavEzez::OnMarkerInsertrangemarker()
{
    // A range marker needs a range: without a selection nothing is added.
    if (hasSelection())
        addMarkerHere(FileMarkerData::automaticColorRequest, false);
}
void VuvidizeZidavEzez::OnMarkerEditfiledescription() {}

// --- tones and sliders ---

void VuvidizeZidavEzez::OnToolsStarttonegenerator()
{
    vuvidizeZidavEzezCommandsEngine().replaySelectedFrequencies();
}

void VuvidizeZidavEzez::OnToolsStoptonegenerator()
{
    vuvidizeZidavEzezCommandsEngine().stopPlayingSelectedFrequencies(true);
}

void VuvidizeZidavEzez::OnToolsDeselectalltones()
{
    vuvidizeZidavEzezCommandsEngine().deselectAllTones();
}

void VuvidizeZidavEzez::OnSlidersShowsliders()
{
    SliderData* sliders = session->getSliderData();
    // The flag belongs to this session's slider data, so refreshing this window is enough and no
    // engine update is requested.
    sliders->showSliders = !sliders->showSliders;
    refresh();
}

void VuvidizeZidavEzez::OnUpdateSlidersShowsliders(QAction* action)
{
    toggle(action, session->getSliderData()->showSliders);
}

void VuvidizeZidavEzez::OnToolbarFixslidersonscreen()
{
    session->setSlidersFixed(true, false);
}

void VuvidizeZidavEzez::OnUpdateToolbarFixslidersonscreen(QAction* action)
{
    // Fixed on screen is the reverse of temporal, so the check shows the negated flag.
    toggle(action, !session->getSliderData()->temporal);
}

void VuvidizeZidavEzez::OnUseTranscribeTool()
{
    // OnDisplayPitch is a toggle, so this test is what makes it only ever switch the pitch on.
    // Switching the tool off again leaves the pitch display as it is.
    if (!vuvidizeZidavEzezCommandsDisplayType().isPitchShown())
        OnDisplayPitch();
    if (auto* view = dynamic_cast<FrequencyView*>(primaryView.get()))
        view->toggleTranscribeTool();
    refreshActions();
}

void VuvidizeZidavEzez::OnUpdateUseTranscribeTool(QAction* action)
{
    auto* view = dynamic_cast<FrequencyView*>(primaryView.get());
    toggle(action, view && view->isTranscribeToolActive());
}

void VuvidizeZidavEzez::OnInsertnoteslider()
{
    session->insertSliderAtSelection();
}

void VuvidizeZidavEzez::OnUpdateInsertnoteslider(QAction* action)
{
    action->setEnabled(hasSelection());
}

void VuvidizeZidavEzez::OnToolsDeletenoteslider()
{
    session->deleteSelectedSliders();
}

void VuvidizeZidavEzez::OnUpdateToolsDeletenoteslider(QAction* action)
{
    // What counts is a selected slider in the active list, not a selected time range, unlike the
    // neighbouring slider commands.
    bool any = false;
    for (const OvertoneSlider& slider : session->getSliderData()->activeList())
        any = any || slider.selected;
    action->setEnabled(any);
}

void VuvidizeZidavEzez::OnToolsSpaceslidersevenlyacrossselection()
{
    session->sliderCommandKind6();
}

void VuvidizeZidavEzez::OnUpdateToolsSpaceslidersevenlyacrossselection(QAction* action)
{
    action->setEnabled(hasSelection());
}

void VuvidizeZidavEzez::OnSlidersSortascending()
{
    session->sliderCommandKind9();
}

void VuvidizeZidavEzez::OnUpdateSlidersSortascending(QAction* action)
{
    action->setEnabled(hasSelection());
}

void VuvidizeZidavEzez::OnSlidersUselowestundertoneasfundamental()
{
    // The slider may be null here, because the update handler also enables the entry for a
    // selection alone. The session is handed whichever it is.
    session->sliderCommandKind10(contextSlider());
}

void VuvidizeZidavEzez::OnUpdateSlidersUselowestundertoneasfundamental(QAction* action)
{
    action->setEnabled(hasSelection() || contextSlider() != nullptr);
}

// --- slider layout files and MIDI ---

void VuvidizeZidavEzez::OnFileLoadsliderlayout()
{
    const QString caption = QCoreApplication::translate("VuvidizeZidavEzez", "Open");
    const QString path = getPrompter().openFileName(parentWidget, caption, sliderLayoutFilter());
    // An empty path means the user closed the file dialog without a choice.
    if (path.isEmpty())
        return;
    loadLayoutFile(path);
}

void VuvidizeZidavEzez::loadLayoutFile(const QString& path)
{
    const std::string file = path.toUtf8().toStdString();
    // A failed load is both logged and shown, and the handler then goes on. Catching
    // std::exception covers more than the program's own NMException, which is all that the save
    // and export commands below turn into a message.
    try
    {
        session->loadSliderLayout(file);
    }
    catch (const std::exception& error)
    {
        Logger::logf(Logger::Error, "Error loading file: %s: %s", file.c_str(), error.what());
        getPrompter().warn(parentWidget, QCoreApplication::translate("VuvidizeZidavEzez", "Error"),
                           QCoreApplication::translate("VuvidizeZidavEzez", "The file %1 could not be loaded").arg(path)
                               + QStringLiteral("\n") + NMException::shownText(error));
    }
    // Also runs after a failed load, so that the views are laid out for whatever the session holds
    // at that point.
    layoutViews(true);
}

void VuvidizeZidavEzez::OnFileSavesliderlayout()
{
    // The numbers of the layout file are written in the C form on this
    // thread only; the process locale is never switched.
    SettingsLocaleGuard guard;
    const QString caption = QCoreApplication::translate("VuvidizeZidavEzez", "Save");
    const QString path = getPrompter().saveFileName(parentWidget, caption, sliderLayoutFilter());
    if (path.isEmpty())
        return;
    const std::string file = path.toUtf8().toStdString();
    try
    {
        session->saveSliderLayout(file);
        Logger::logf(Logger::Message, "Saved layout file %s", file.c_str());
    }
    catch (const NMException& error)
    {
        // An NMException brings its own text for the user. Exceptions of other types are not
        // caught here and go on to the caller.
        getPrompter().warn(parentWidget, QCoreApplication::translate("VuvidizeZidavEzez", "Error"),
                           error.shown());
    }
}

void VuvidizeZidavEzez::OnFileExportnoteslidersasmidi()
{
    // The dialog receives the options and the prompter and is only asked for the file name
    // afterwards; anything but an accept leaves without writing.
    ExportMidiFileDialog dialog(options(), &getPrompter(), parentWidget);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    // On Windows this turns a path such as C:\songs\a.mid into C:/songs/a.mid before it is
    // converted to UTF-8; on other systems the path stays as it is.
    const std::string file = QDir::fromNativeSeparators(dialog.getFileName()).toUtf8().toStdString();
    try
    {
        session->exportSlidersAsMidi(file);
        Logger::logf(Logger::Message, "Exported MIDI file %s", file.c_str());
    }
    catch (const NMException& error)
    {
        getPrompter().warn(parentWidget, QCoreApplication::translate("VuvidizeZidavEzez", "Error"),
                           error.shown());
    }
}

// --- transport ---

void VuvidizeZidavEzez::OnToolsRewindToStart()
{
    vuvidizeZidavEzezCommandsEngine().gotoStart(false);
}

void VuvidizeZidavEzez::OnToolsPlay()
{
    // A set playClock replaces the system time, so the debounce below can be driven without
    // waiting.
    const qint64 now = playClock ? playClock() : QDateTime::currentMSecsSinceEpoch();
    // Key repeat or a double click sends a burst: it starts playback once.
    const bool fresh = lastPlayCommand < 0 || now - lastPlayCommand > playDebounceMs;
    // The time is kept for rejected commands too, so the gap is measured from the last command and
    // not from the last start. If the limit were 300 ms, commands at 0, 200 and 400 ms would start
    // playback once, although the third comes 400 ms after the first.
    lastPlayCommand = now;
    if (!fresh)
        return;
    // A set playAction takes over completely; the engine is asked to play only when there is none.
    if (playAction)
        playAction();
    else
        vuvidizeZidavEzezCommandsEngine().play(true);
}

void VuvidizeZidavEzez::OnToolsStopanalyzer()
{
    vuvidizeZidavEzezCommandsEngine().stopTonePlayback();
    vuvidizeZidavEzezCommandsEngine().stopAudio(true, true);
    refreshActions();
}

void VuvidizeZidavEzez::OnToolsStartanalyzer()
{
    // The question is about the engine's active session, which need not be the one this window
    // shows. Without an active session the manager is null and the read-only test is passed over.
    FileSession* active = vuvidizeZidavEzezCommandsEngine().getActiveFileSession();
    FileManager* manager = active ? active->getFileManager() : nullptr;
    // The main window may close this very window here: after that only the
    // engine and the guard are touched.
    const QPointer<VuvidizeZidavEzez> self(this);
    // Fetched before the window may close, because it is needed at the end when this object no
    // longer exists.
    MainWindowHooks* hooks = MainWindowHooks::instance();
    // A read-only file has its window closed before recording starts. If closeView reports that
    // the window did not close, the command ends here and nothing is recorded. Without hooks no
    // close is attempted and recording is started directly.
    if (manager && manager->isReadOnly() && hooks && !hooks->closeView(this))
        return;
    vuvidizeZidavEzezCommandsEngine().record();
    // The guard turns null when the window is destroyed. refreshActions uses members and may be
    // called only while the window lives; otherwise the main window brings its actions up to date.
    if (self)
        refreshActions();
    else if (hooks)
        hooks->updateActions();
}

void VuvidizeZidavEzez::OnToolsForwardToEnd()
{
    vuvidizeZidavEzezCommandsEngine().gotoEnd(false);
}

void VuvidizeZidavEzez::OnToolsLoopselection()
{
    // The engine call takes both loop settings, so the one for the entire file is passed on
    // unchanged while the one for the selection is reversed.
    vuvidizeZidavEzezCommandsEngine().setLoopPlayback(!options().loopSelection, options().loopEntireFile);
}

void VuvidizeZidavEzez::OnUpdateToolsLoopselection(QAction* action)
{
    toggle(action, options().loopSelection);
}

void VuvidizeZidavEzez::OnReplaylasttake()
{
    session->findLastRecording();
}

void VuvidizeZidavEzez::OnSnapoptionsSnaptomusicnotes()
{
    // One number holds the snap mode: 1 stands for music notes and 2 for spectral peaks, so
    // choosing one replaces the other. From mode 2 this command gives 1, and given again it gives
    // 3, where neither of the two entries is checked.
    options().snapMode = options().snapMode == 1 ? 3 : 1;
    runMainWindowUpdatePass();
}

void VuvidizeZidavEzez::OnUpdateSnapoptionsSnaptomusicnotes(QAction* action)
{
    toggle(action, options().snapMode == 1);
}

void VuvidizeZidavEzez::OnSnapoptionsSnaptospectralpeaks()
{
    // Works like the command for notes: from mode 1 it gives 2, and from 2 it gives 0, which also
    // leaves both entries unchecked.
    options().snapMode = options().snapMode == 2 ? 0 : 2;
    runMainWindowUpdatePass();
}

void VuvidizeZidavEzez::OnUpdateSnapoptionsSnaptospectralpeaks(QAction* action)
{
    toggle(action, options().snapMode == 2);
}

// --- display ---

void VuvidizeZidavEzez::OnDisplaySpectrogram()
{
    options().toggleDisplaySpectrogram();
    requestUpdate(3);
}

void VuvidizeZidavEzez::OnUpdateDisplaySpectrogram(QAction* action)
{
    toggle(action, vuvidizeZidavEzezCommandsDisplayType().getDisplaySpectrogram());
}

void VuvidizeZidavEzez::OnDisplayPitch()
{
    options().toggleDisplayPitch();
    requestUpdate(3);
}

void VuvidizeZidavEzez::OnUpdateDisplayPitch(QAction* action)
{
    toggle(action, vuvidizeZidavEzezCommandsDisplayType().isPitchShown());
}

void VuvidizeZidavEzez::OnDisplaySpectrum()
{
    options().toggleDisplaySpectrum();
    requestUpdate(3);
}

void VuvidizeZidavEzez::OnUpdateDisplaySpectrum(QAction* action)
{
    toggle(action, vuvidizeZidavEzezCommandsDisplayType().getDisplaySpectrum());
}

void VuvidizeZidavEzez::OnDisplayAveragespectrum()
{
    options().showAverageSpectrum();
    requestUpdate(3);
}

void VuvidizeZidavEzez::OnUpdateDisplayAveragespectrum(QAction* action)
{
    toggle(action, false);
    action->setEnabled(false);
}

void VuvidizeZidavEzez::OnDisplayPitchOnSpectrum()
{
    options().togglePitchOnSpectrum();
    requestUpdate(3);
}

void VuvidizeZidavEzez::OnUpdateDisplayPitchOnSpectrum(QAction* action)
{
    toggle(action, vuvidizeZidavEzezCommandsDisplayType().isPitchOnSpectrum());
}

void VuvidizeZidavEzez::OnToolbarShowNotename()
{
    SliderData& defaults = vuvidizeZidavEzezCommandsEngine().getSliderData();
    // The engine's default is flipped and its new value copied to the session. Flipping both
    // separately would keep them apart once they differ: with the default off and the session on,
    // both are on afterwards.
    defaults.showNoteName = !defaults.showNoteName;
    session->getSliderData()->showNoteName = defaults.showNoteName;
    // The labels have to be marked as outdated before the update is requested, since their text
    // depends on the flag just changed.
    markLabels();
    requestUpdate(2);
}

void VuvidizeZidavEzez::OnUpdateToolbarShowNotename(QAction* action)
{
    toggle(action, session->getSliderData()->showNoteName);
}

void VuvidizeZidavEzez::OnToolbarShowFrequency()
{
    SliderData& defaults = vuvidizeZidavEzezCommandsEngine().getSliderData();
    defaults.showFrequency = !defaults.showFrequency;
    // Copied and not flipped, for the same reason as the note name above.
    session->getSliderData()->showFrequency = defaults.showFrequency;
    markLabels();
    requestUpdate(2);
}

void VuvidizeZidavEzez::OnUpdateToolbarShowFrequency(QAction* action)
{
    toggle(action, session->getSliderData()->showFrequency);
}

void VuvidizeZidavEzez::OnUsesharpaccidental()
{
    FrequencyConverter& converter = frequencyConverter();
    // The setting sits in the frequency converter and not in the slider data, so there is no
    // session copy to keep in step; the labels still have to be marked.
    converter.setUseSharpAccidental(!converter.getUseSharpAccidental());
    markLabels();
    requestUpdate(2);
}

void VuvidizeZidavEzez::OnUpdateUsesharpaccidental(QAction* action)
{
    toggle(action, frequencyConverter().getUseSharpAccidental());
}

void VuvidizeZidavEzez::OnToolbarDrawTransparent()
{
    // The option changes before the sessions are visited, so the operation finds the new value in
    // each of them.
    options().drawTransparentSliders = !options().drawTransparentSliders;
    FileSessionOperations::CommitTransparencyChange operation;
    vuvidizeZidavEzezCommandsEngine().applyToFileSessions(&operation);
}

void VuvidizeZidavEzez::OnUpdateToolbarDrawTransparent(QAction* action)
{
    toggle(action, options().drawTransparentSliders);
}

void VuvidizeZidavEzez::OnToolbarDrawtempered()
{
    options().drawTempered = !options().drawTempered;
    viewsChanged("draw tempered state changed");
}

void VuvidizeZidavEzez::OnUpdateToolbarDrawtempered(QAction* action)
{
    toggle(action, options().drawTempered);
}

void VuvidizeZidavEzez::OnToolbarSnaptotempered()
{
    options().toggleSliderSnapping();
    runMainWindowUpdatePass();
}

void VuvidizeZidavEzez::OnUpdateToolbarSnaptotempered(QAction* action)
{
    // Checked for both snap targets, notes (1) and spectral peaks (2); the modes 0 and 3 show it
    // unchecked.
    toggle(action, options().snapMode == 1 || options().snapMode == 2);
}

void VuvidizeZidavEzez::OnEditReinsertsilence()
{
    // Takes the length stored in the options and asks nothing, so the same silence can be inserted
    // again without the dialog.
    session->insertSilence(options().insertSilenceLength);
}

void VuvidizeZidavEzez::OnToolsCenterOnReticule()
{
    vuvidizeZidavEzezCommandsEngine().scrollToCursor(0);
}

void VuvidizeZidavEzez::OnToolsRewindPage()
{
    vuvidizeZidavEzezCommandsEngine().pageLeft();
}

void VuvidizeZidavEzez::OnToolsRewind()
{
    vuvidizeZidavEzezCommandsEngine().scrollLeft();
}

void VuvidizeZidavEzez::OnToolsForward()
{
    vuvidizeZidavEzezCommandsEngine().scrollRight();
}

void VuvidizeZidavEzez::OnToolsForwardPage()
{
    vuvidizeZidavEzezCommandsEngine().pageRight();
}

void VuvidizeZidavEzez::OnNormalizespectrum()
{
    // This is the same flag that the spectrum's context menu flips further down. Here the
    // listeners for the output zoom are told as well.
    vuvidizeZidavEzezCommandsDisplayType().normalizeSpectrum = !vuvidizeZidavEzezCommandsDisplayType().normalizeSpectrum;
    requestUpdate(2);
    options().notifyOutputZoomChanged();
}

void VuvidizeZidavEzez::OnDisplayAnalyzerOff()
{
    setDisplayMode(0);
}

void VuvidizeZidavEzez::OnDisplayShowonlyspectrogram()
{
    setDisplayMode(2);
}

void VuvidizeZidavEzez::OnDisplayShowonlyspectrum()
{
    setDisplayMode(1);
}

void VuvidizeZidavEzez::OnDisplayShowSpectrogramSpectrum()
{
    // 3 is the spectrum bit 1 together with the spectrogram bit 2.
    setDisplayMode(3);
}

void VuvidizeZidavEzez::OnSpectrumcontextNormalizespectrum()
{
    vuvidizeZidavEzezCommandsDisplayType().normalizeSpectrum = !vuvidizeZidavEzezCommandsDisplayType().normalizeSpectrum;
    requestUpdate(3);
}

void VuvidizeZidavEzez::OnUpdateSpectrumcontextNormalizespectrum(QAction* action)
{
    toggle(action, vuvidizeZidavEzezCommandsDisplayType().normalizeSpectrum);
}

void VuvidizeZidavEzez::OnSpectrumcontextShownotename()
{
    // The choice lives in the display type's own flag and not in the showNoteName of the sliders,
    // so the toolbar's note name switch and this entry do not affect each other.
    vuvidizeZidavEzezCommandsDisplayType().trackPitchOn2ndSpectrum = !vuvidizeZidavEzezCommandsDisplayType().trackPitchOn2ndSpectrum;
    requestUpdate(3);
}

void VuvidizeZidavEzez::OnUpdateSpectrumcontextShownotename(QAction* action)
{
    toggle(action, vuvidizeZidavEzezCommandsDisplayType().trackPitchOn2ndSpectrum);
}

void VuvidizeZidavEzez::OnSpectrumcontextShowcurrentfrequency()
{
    vuvidizeZidavEzezCommandsDisplayType().showFreqOn2ndSpectrum = !vuvidizeZidavEzezCommandsDisplayType().showFreqOn2ndSpectrum;
    requestUpdate(3);
}

void VuvidizeZidavEzez::OnUpdateSpectrumcontextShowcurrentfrequency(QAction* action)
{
    toggle(action, vuvidizeZidavEzezCommandsDisplayType().showFreqOn2ndSpectrum);
}

void VuvidizeZidavEzez::OnSpectrumcontextShowcurrentintensity()
{
    vuvidizeZidavEzezCommandsDisplayType().showIntensityOn2ndSpectrum = !vuvidizeZidavEzezCommandsDisplayType().showIntensityOn2ndSpectrum;
    requestUpdate(3);
}

void VuvidizeZidavEzez::OnUpdateSpectrumcontextShowcurrentintensity(QAction* action)
{
    toggle(action, vuvidizeZidavEzezCommandsDisplayType().showIntensityOn2ndSpectrum);
}

void VuvidizeZidavEzez::OnRepeatalloctaves()
{
    currentAmbitusData.repeatAllOctaves = !currentAmbitusData.repeatAllOctaves;
    notifyCustomUI();
    requestUpdate(3);
}

void VuvidizeZidavEzez::OnUpdateRepeatalloctaves(QAction* action)
{
    toggle(action, currentAmbitusData.repeatAllOctaves);
    // The entry keeps its check but can be changed only while the ambitus display mode is not 0.
    action->setEnabled(currentAmbitusData.displayMode != 0);
}

void VuvidizeZidavEzez::OnVerticalscaletext()
{
    windowLayout().useVerticalScaleText = !windowLayout().useVerticalScaleText;
    notifyCustomUI();
    requestUpdate(3);
}

void VuvidizeZidavEzez::OnUpdateVerticalscaletext(QAction* action)
{
    toggle(action, windowLayout().useVerticalScaleText);
}

void VuvidizeZidavEzez::OnNoteslidercontextSelecttimerangeofthisslider()
{
    // The slider is looked up again when the command runs and tested again, because the update
    // handler only decided how the entry was shown.
    if (OvertoneSlider* slider = contextSlider())
        vuvidizeZidavEzezCommandsEngine().selectSliderRange(*slider);
}

void VuvidizeZidavEzez::OnUpdateNoteslidercontextSelecttimerangeofthisslider(QAction* action)
{
    action->setEnabled(contextSlider() != nullptr);
}

void VuvidizeZidavEzez::OnNoteslidercontextDeletethisnoteslider()
{
    // The engine is not involved: the session removes the slider. The update pass afterwards lets
    // the entries that depend on sliders follow.
    session->deleteSlider(contextSlider());
    runMainWindowUpdatePass();
}

void VuvidizeZidavEzez::OnUpdateNoteslidercontextDeletethisnoteslider(QAction* action)
{
    action->setEnabled(contextSlider() != nullptr);
}

void VuvidizeZidavEzez::OnNoteslidercontextLocklabelformat()
{
    OvertoneSlider* slider = contextSlider();
    if (!slider)
        return;
    SliderData& sliders = *session->getSliderData();
    // A mask other than 0 means the slider carries its own label settings. The first use copies
    // the session's six current settings to the slider, which keeps its labels as they are now
    // when the session's settings change later. The second use clears the copy, and the slider
    // follows the session again.
    if (slider->labelOverrideMask != 0)
        slider->clearLabelOverrides();
    else
        slider->setLabelOverrides(sliders.showLabels, sliders.showNoteName, sliders.showFrequency,
                                  sliders.hideMiddleLabels, sliders.showLineNumbers, sliders.drawOnlyUndertoneOctaves);
    // The lines are rebuilt after the overrides changed, because they are made for the label
    // settings in force. Only then is the slider flagged as changed and the window refreshed.
    sliders.rebuildLines(*slider);
    slider->changed = true;
    refresh();
}

void VuvidizeZidavEzez::OnUpdateNoteslidercontextLocklabelformat(QAction* action)
{
    OvertoneSlider* slider = contextSlider();
    action->setCheckable(true);
    action->setEnabled(slider != nullptr);
    // The slider is tested first, so without one the entry is unchecked as well as disabled.
    action->setChecked(slider && slider->labelOverrideMask != 0);
}

void VuvidizeZidavEzez::OnFreqscaleNewruler()
{
    const float frequency = vuvidizeZidavEzezCommandsEngine().getMouseFrequency();
    // Without a positive mouse frequency there is no place for a ruler and none is added; the
    // replay below still runs.
    if (frequency > 0.0f)
        session->getSliderData()->rulers.addRuler(frequency);
    replayRulers();
}

void VuvidizeZidavEzez::OnFreqscaleDeleteruler()
{
    RulerData& rulers = session->getSliderData()->rulers;
    deleteSelectedRuler(rulers);
    replayRulers();
}

void VuvidizeZidavEzez::OnAmplitudescaleNewruler()
{
    // 44 is the number under which the amplitude scale is registered as a child. The cast gives
    // null when that cell has no child or holds another kind, and there is then no value to place
    // a ruler at.
    auto* scale = dynamic_cast<AmplitudeScale*>(childInCell(44));
    if (!scale)
        return;
    RulerData& rulers = session->getSliderData()->amplitudeRulers;
    // The unit is set before the ruler is added, so that the value taken from the scale is stored
    // under the unit the waveform shows at this moment.
    rulers.setAmplitudeInDecibels(windowLayout().waveformUseDB);
    rulers.addRuler(scale->getContextValue());
    replayRulers();
}

void VuvidizeZidavEzez::OnAmplitudescaleDeleteruler()
{
    RulerData& rulers = session->getSliderData()->amplitudeRulers;
    deleteSelectedRuler(rulers);
    replayRulers();
}

void VuvidizeZidavEzez::OnWaveformSymmetricLinear()
{
    setWaveformDisplay(true, false);
}

void VuvidizeZidavEzez::OnUpdateWaveformSymmetricLinear(QAction* action)
{
    // The four style entries test the two flags in all their combinations, so exactly one of them
    // is checked. With symmetric true and decibel false it is this one.
    toggle(action, windowLayout().symmetricWaveform && !windowLayout().waveformUseDB);
}

void VuvidizeZidavEzez::OnWaveformSymmetricDecibel()
{
    setWaveformDisplay(true, true);
}

void VuvidizeZidavEzez::OnUpdateWaveformSymmetricDecibel(QAction* action)
{
    toggle(action, windowLayout().symmetricWaveform && windowLayout().waveformUseDB);
}

void VuvidizeZidavEzez::OnWaveformSkylineLinear()
{
    setWaveformDisplay(false, false);
}

void VuvidizeZidavEzez::OnUpdateWaveformSkylineLinear(QAction* action)
{
    toggle(action, !windowLayout().symmetricWaveform && !windowLayout().waveformUseDB);
}

void VuvidizeZidavEzez::OnWaveformSkylineDecibel()
{
    setWaveformDisplay(false, true);
}

void VuvidizeZidavEzez::OnUpdateWaveformSkylineDecibel(QAction* action)
{
    toggle(action, !windowLayout().symmetricWaveform && windowLayout().waveformUseDB);
}

// --- undo lists ---

void VuvidizeZidavEzez::undoStep()
{
    // Unlike OnEditUndo this does not stop audio playback; it performs the step and then updates
    // the toolbar.
    session->undo();
    updateToolbar(session);
}

// Sets the state of the button and refills the list that drops down from it. An action without an
// UndoRedoMenu gets the enabled state only, because the cast gives null for a missing or different
// menu.
void VuvidizeZidavEzez::updateUndoButton(QAction* action)
{
    CommandHistory* history = session->getCommandHistory();
    action->setEnabled(history && history->canUndo());
    if (auto* menu = qobject_cast<UndoRedoMenu*>(action->menu()))
    {
        std::vector<std::string> texts;
        if (history)
            history->undoDescriptions(texts);
        // The items are set even when there is no history or nothing to undo, so the menu then
        // receives an empty list and does not keep the entries of an earlier state.
        menu->setItems(toList(texts));
    }
}

void VuvidizeZidavEzez::redoStep()
{
    session->redo();
    updateToolbar(session);
}

void VuvidizeZidavEzez::updateRedoButton(QAction* action)
{
    CommandHistory* history = session->getCommandHistory();
    // The counterpart of the undo button: the state comes from canRedo and the list from the redo
    // descriptions, with a missing history handled the same way.
    action->setEnabled(history && history->canRedo());
    if (auto* menu = qobject_cast<UndoRedoMenu*>(action->menu()))
    {
        std::vector<std::string> texts;
        if (history)
            history->redoDescriptions(texts);
        menu->setItems(toList(texts));
    }
}

// Repeats single steps, so choosing the third entry of the undo list calls undo three times. A
// count of zero or less does nothing. Stopping the audio and updating the toolbar are left to the
// callers, which do each once for the whole run.
void VuvidizeZidavEzez::undoSteps(int steps, bool redo)
{
    Logger::logf(Logger::Message, redo ? "Calling Redo List with selNum=%i" : "Calling Undo List with selNum=%i",
                 steps);
    for (int i = 0; i < steps; ++i)
    {
        if (redo)
            session->redo();
        else
            session->undo();
    }
}

void VuvidizeZidavEzez::DoUndo(int numActions)
{
    // Audio stops once before the first step, and the toolbar is updated once after the last.
    vuvidizeZidavEzezCommandsEngine().stopAudio(false, true);
    undoSteps(numActions, false);
    updateToolbar(session);
    Logger::logMessage("finished UndoList Operation");
}

void VuvidizeZidavEzez::DoRedo(int numActions)
{
    vuvidizeZidavEzezCommandsEngine().stopAudio(false, true);
    undoSteps(numActions, true);
    updateToolbar(session);
    // The closing log line is the same for undo and redo; the direction is in the line that
    // undoSteps writes at the start.
    Logger::logMessage("finished UndoList Operation");
}

void VuvidizeZidavEzez::DoUndoRedo(int selNum, int commandId)
{
    vuvidizeZidavEzezCommandsEngine().stopAudio(false, true);
    // Takes the direction from the command id. Any other id performs no steps, but the audio has
    // been stopped by then and the toolbar is still updated.
    if (commandId == ID_EDIT_REDO)
        undoSteps(selNum, true);
    else if (commandId == ID_EDIT_UNDO)
        undoSteps(selNum, false);
    updateToolbar(session);
    Logger::logMessage("finished UndoList Operation");
}
