// The main window's commands that change what the analysis views show
// (panes, scales, display modes, EGG and vibrato panes, marker filters),
// move the playback position, drive the tone generator's menu commands and
// open the help, support, update and about dialogs.
//
// Most change one field of the global options record and then make the
// views follow in one of three ways: a re-layout of the panes, an engine
// update request of a level (1 views; 2 options, analyzers and views; 3
// options and layout; 4 also the customisation listeners and the scale), or
// a scale commit. Update handlers make their action checkable and set its
// check state from the same field. Commands that need an engine or an
// active view do nothing without one. GUI thread only.
#include "MainWindow/MainWindow.h"

#include "startup/CVarnikGraphApp.h"
#include "about/AboutDialog.h"
#include "analysis/AnalyzerDisplayModes.h"
#include "analysis/LinLogConverter.h"
#include "commands/CommandIds.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "foundation/Log.h"
#include "host/MultiOpenGLMdiParentWindow.h"
#include "input/CursorManager.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/EggDisplaySettings.h"
#include "settings/SearchHistoryData.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/VibratoDisplaySettings.h"
#include "support/SendSupportRequestDialog.h"
#include "support/SupportEndpoint.h"
#include "widgets/UserPrompter.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMenuBar>
#include <QStatusBar>
#include <QWheelEvent>

namespace
{
// Hands out the engine only when it exists and has an implementation behind it, so the callers
// below get by with one null test. The result is fetched again on each call and not kept, so no
// handler holds on to an engine between two commands.
AppEngine* mainWindowViewHandlersReadyEngine()
{
    AppEngine* engine = AppEngine::instance();
    return engine && engine->hasImplementation() ? engine : nullptr;
}

// Points into the engine's own record, not at a copy: a write through it changes the live options
// at once. The views do not follow by themselves, so a handler that writes here must also re-lay
// out or request an update.
Options::VarnikGraphOptions* liveOptions()
{
    AppEngine* engine = mainWindowViewHandlersReadyEngine();
    return engine ? &engine->getOptions() : nullptr;
}

// Null passes down the chain: no engine gives no options, and no options gives no visibility bits.
// Callers test the last pointer and nothing before it.
Options::WindowVisibility* visibility()
{
    Options::VarnikGraphOptions* options = liveOptions();
    return options ? &options->getWindowLayout().windowVisibility : nullptr;
}

// Without an engine the request is dropped. Nothing is lost by that, because the options that a
// handler would have changed are reached through the same engine.
void requestUpdate(int level)
{
    if (AppEngine* engine = mainWindowViewHandlersReadyEngine())
        engine->requestUpdate(level);
}

// The action is made checkable first, since a QAction that is not checkable shows no check mark.
// Qt reports a changed check state through toggled() and not triggered(), so refreshing the mark
// does not count as choosing the command.
void showCheck(QAction* action, bool checked)
{
    action->setCheckable(true);
    action->setChecked(checked);
}

// Without an engine the bit counts as clear, so the action is shown unchecked.
void showVisibilityBit(QAction* action, int bit)
{
    const Options::WindowVisibility* bits = visibility();
    showCheck(action, bits && bits->isSet(bit));
}

// One of the four side panels (piano or staff view, beside the long-term or
// the short-term view), as the current display mode addresses them.
enum class SidePanel
{
    LongTermPiano,
    LongTermStaff,
    ShortTermPiano,
    ShortTermStaff
};

// Asks the current display mode instead of reading a visibility bit, because the mode decides
// which part of the layout stands for each panel. Without an engine the answer is false, which
// leaves the menu entry unchecked.
bool sidePanelShown(SidePanel panel)
{
    const Options::VarnikGraphOptions* options = liveOptions();
    if (!options)
        return false;
    const AnalyzerDisplayMode& mode = getAnalyzerDisplayMode(*options);
    const Options::WindowLayout& layout = options->getWindowLayout();
    // LongTerm values go to the mode's primary panels and ShortTerm values to its secondary ones;
    // Piano is panel A and Staff is panel B. toggleSidePanel uses the same mapping, and the two
    // must stay in step or a check mark would describe another panel than its command changes.
    switch (panel)
    {
    case SidePanel::LongTermPiano:
        return mode.primaryPanelA(layout);
    case SidePanel::LongTermStaff:
        return mode.primaryPanelB(layout);
    case SidePanel::ShortTermPiano:
        return mode.secondaryPanelA(layout);
    case SidePanel::ShortTermStaff:
        return mode.secondaryPanelB(layout);
    }
    // Reached only by a value that is none of the four enumerators.
    return false;
}

// False without an engine.
bool toggleSidePanel(SidePanel panel)
{
    Options::VarnikGraphOptions* options = liveOptions();
    if (!options)
        return false;
    // The mode is looked up at the time of the command, from the same options that sidePanelShown
    // reads, so the toggle acts on the panel whose check mark the user sees.
    const AnalyzerDisplayMode& mode = getAnalyzerDisplayMode(*options);
    Options::WindowLayout& layout = options->getWindowLayout();
    switch (panel)
    {
    case SidePanel::LongTermPiano:
        mode.togglePrimaryPanelA(layout);
        break;
    case SidePanel::LongTermStaff:
        mode.togglePrimaryPanelB(layout);
        break;
    case SidePanel::ShortTermPiano:
        mode.toggleSecondaryPanelA(layout);
        break;
    case SidePanel::ShortTermStaff:
        mode.toggleSecondaryPanelB(layout);
        break;
    }
    // True means that a toggle was carried out, not that the panel is now visible. The callers use
    // it to decide whether a re-layout is due.
    return true;
}

Options::EggDisplaySettings* eggSettings()
{
    Options::VarnikGraphOptions* options = liveOptions();
    return options ? &options->getEggDisplaySettings() : nullptr;
}

// The CQ determination method of the EGG analysis.
int* cqMethod()
{
    Options::VarnikGraphOptions* options = liveOptions();
    return options ? &options->getAnalyzerData().eggOptions.cqMethod : nullptr;
}

Options::VibratoDisplaySettings* vibratoSettings()
{
    Options::VarnikGraphOptions* options = liveOptions();
    return options ? &options->getVibratoDisplaySettings() : nullptr;
}

Options::AnalyzerDisplayType* displayType()
{
    Options::VarnikGraphOptions* options = liveOptions();
    return options ? &options->getAnalyzerDisplayType() : nullptr;
}

// The marker filter is part of the search history record: its types field is a 64-bit mask in
// which a set bit means that this type of marker is shown.
SearchHistoryData* markerFilter()
{
    Options::VarnikGraphOptions* options = liveOptions();
    return options ? &options->getSearchHistory() : nullptr;
}

// Tests one type in the mask. With types at 5, for example, bit 4 gives 5 & 4 = 4 and counts as
// shown, while bit 2 gives 0 and does not. No engine also gives false.
bool markerTypeShown(std::uint64_t bit)
{
    const SearchHistoryData* filter = markerFilter();
    return filter && (filter->types & bit) != 0;
}

// Passes the page name on unchanged; finding and opening the page is left to the application
// object. Without one the command does nothing.
void openHelp(const char* page)
{
    if (CVarnikGraphApp* application = CVarnikGraphApp::instance())
        application->openHelpTopic(page);
}
} // namespace

// --- views and panes ---------------------------------------------------------

void MainWindow::OnViewPiano()
{
    // The layout is rebuilt only after a toggle took place, so without an engine the window is
    // left alone. The other three side panel commands follow the same pattern.
    if (toggleSidePanel(SidePanel::LongTermPiano))
        updateViewLayout();
}
void MainWindow::OnUpdateViewPiano(QAction* action) { showCheck(action, sidePanelShown(SidePanel::LongTermPiano)); }
void MainWindow::OnViewAmbitusview()
{
    if (toggleSidePanel(SidePanel::LongTermStaff))
        updateViewLayout();
}
void MainWindow::OnUpdateViewAmbitusview(QAction* action)
{
    showCheck(action, sidePanelShown(SidePanel::LongTermStaff));
}
void MainWindow::OnViewSpectrumPiano()
{
    if (toggleSidePanel(SidePanel::ShortTermPiano))
        updateViewLayout();
}
void MainWindow::OnUpdateViewSpectrumPiano(QAction* action)
{
    showCheck(action, sidePanelShown(SidePanel::ShortTermPiano));
}
void MainWindow::OnViewSpectrumAmbitusview()
{
    if (toggleSidePanel(SidePanel::ShortTermStaff))
        updateViewLayout();
}
void MainWindow::OnUpdateViewSpectrumAmbitusview(QAction* action)
{
    showCheck(action, sidePanelShown(SidePanel::ShortTermStaff));
}

void MainWindow::OnViewStatusbar()
{
    Options::WindowVisibility* bits = visibility();
    if (!bits)
        return;
    // The bit is flipped first and then read back, so the branch below acts on the new state: a
    // set bit that is cleared here leads to the hide.
    bits->toggle(Options::WindowVisibility::LayoutBit10);
    // Hiding keeps the status bar object. The pointer is tested because there may be no status bar
    // yet when the bit is cleared.
    if (bits->isSet(Options::WindowVisibility::LayoutBit10))
        createStatusBar();
    else if (statusBarPtr)
        statusBarPtr->hide();
}
void MainWindow::OnUpdateViewStatusbar(QAction* action)
{
    showVisibilityBit(action, Options::WindowVisibility::LayoutBit10);
}

// Sets and clears visibility bits, then lets the views follow: a re-layout
// for update level 0, else an update request of that level.
void MainWindow::changeVisibility(std::initializer_list<int> setBits, std::initializer_list<int> clearBits,
                                  int updateLevel)
{
    Options::WindowVisibility* bits = visibility();
    if (!bits)
        return;
    // Bits are set before others are cleared, so a bit named in both lists would end up clear.
    // Writing fixed values instead of toggling means that repeating a command leaves the bits as
    // they are.
    for (int bit : setBits)
        bits->set(bit, true);
    for (int bit : clearBits)
        bits->set(bit, false);
    // All bits are in place before the views are told, so they see the finished combination and
    // not a half-changed one.
    if (updateLevel == 0)
        updateViewLayout();
    else
        requestUpdate(updateLevel);
}

// These commands only ever show their pane (the pane's own context menu
// hides it), so their check mark never shows.
void MainWindow::OnViewShorttermaudio()
{
    // Showing the audio pane clears the EGG bit in the same call, so this command leaves just one
    // of the two short-term bits set.
    changeVisibility({Options::WindowVisibility::ShortTermAudio}, {Options::WindowVisibility::ShortTermEgg}, 0);
}
void MainWindow::OnUpdateViewShorttermaudio(QAction* action) { showCheck(action, false); }
void MainWindow::OnViewEggHistory() { changeVisibility({Options::WindowVisibility::EggHistory}, {}, 0); }
void MainWindow::OnUpdateViewEggHistory(QAction* action) { showCheck(action, false); }
// Uses level 4 where the neighbouring panes need just a re-layout; OnViewHideVibratoView uses the
// same level, so showing and hiding are followed by the same work.
void MainWindow::OnViewVibrato() { changeVisibility({Options::WindowVisibility::VibratoView}, {}, 4); }
void MainWindow::OnUpdateViewVibrato(QAction* action) { showCheck(action, false); }
void MainWindow::OnMarkersShowmarkersonspectrogram()
{
    changeVisibility({Options::WindowVisibility::SpectrogramMarkers}, {}, 3);
}
void MainWindow::OnUpdateMarkersShowmarkersonspectrogram(QAction* action) { showCheck(action, false); }
void MainWindow::OnMarkersShowmarkersontimeline()
{
    changeVisibility({Options::WindowVisibility::TimeRulerMarkers}, {}, 3);
}
void MainWindow::OnUpdateMarkersShowmarkersontimeline(QAction* action) { showCheck(action, false); }

// Unlike the commands above, this one toggles, so its update handler shows the real state of the
// bit.
void MainWindow::OnViewSecondarytimescales()
{
    Options::WindowVisibility* bits = visibility();
    if (!bits)
        return;
    bits->toggle(Options::WindowVisibility::LayoutBit4);
    updateViewLayout();
}
void MainWindow::OnUpdateViewSecondarytimescales(QAction* action)
{
    showVisibilityBit(action, Options::WindowVisibility::LayoutBit4);
}

// The hide commands clear their bits directly and do not toggle. Choosing one for a pane that is
// already hidden therefore does not bring it back.
void MainWindow::OnViewHideStaffView() { changeVisibility({}, {Options::WindowVisibility::PrimaryPanelB}, 0); }
void MainWindow::OnViewHideTimeline() { changeVisibility({}, {Options::WindowVisibility::TimeRuler}, 0); }
void MainWindow::OnViewHideWaveform() { changeVisibility({}, {Options::WindowVisibility::Waveform}, 4); }
// Clears both short-term bits, so the command works whichever of the two is set at the time.
void MainWindow::OnViewHideShorttermEgg()
{
    changeVisibility({}, {Options::WindowVisibility::ShortTermAudio, Options::WindowVisibility::ShortTermEgg}, 0);
}
void MainWindow::OnViewHideEggHistory() { changeVisibility({}, {Options::WindowVisibility::EggHistory}, 0); }
void MainWindow::OnViewHideVibratoView() { changeVisibility({}, {Options::WindowVisibility::VibratoView}, 4); }

// Only the stored flag is changed here; applyFullScreen then reads it back and brings the window
// in line. The flag must be written first, or the window would be put into its old state again.
void MainWindow::OnViewFullscreen()
{
    Options::VarnikGraphOptions* options = liveOptions();
    if (!options)
        return;
    options->getWindowLayout().fullScreen = !options->getWindowLayout().fullScreen;
    applyFullScreen();
}

// Makes the window match the stored full-screen flag without changing that flag, so calling it
// again with the same options asks for the same state.
void MainWindow::applyFullScreen()
{
    const Options::VarnikGraphOptions* options = liveOptions();
    if (!options)
        return;
    if (options->getWindowLayout().fullScreen)
    {
        // The status bar is hidden here but its visibility bit stays as it was. That bit is what
        // the way back uses to decide whether the bar returns.
        if (statusBarPtr)
            statusBarPtr->hide();
        menuBar()->hide();
        createToolBars();
        showFullScreen();
        return;
    }
    // With LayoutBit10 set, the bar hidden on entering full screen is brought back; with the bit
    // clear, it stays hidden after leaving as well.
    if (options->getWindowLayout().windowVisibility.isSet(Options::WindowVisibility::LayoutBit10))
        createStatusBar();
    menuBar()->show();
    createToolBars();
    // Qt's showNormal takes the window out of its full-screen, maximized and minimized states
    // alike.
    showNormal();
}

// --- scales and display modes ------------------------------------------------

void MainWindow::OnToolbarScalelinear()
{
    if (AppEngine* engine = mainWindowViewHandlersReadyEngine())
    {
        // Mode 0 is linear and mode 1, in OnToolbarScalelog, logarithmic. The mode is set before
        // the commit, because the commit is what makes the views follow the new scale.
        engine->getFrequencyAxisSettings().setScaleMode(0, true);
        engine->commitScaleChange();
    }
}
void MainWindow::OnUpdateToolbarScalelinear(QAction* action)
{
    AppEngine* engine = mainWindowViewHandlersReadyEngine();
    // This mark and the one for the logarithmic scale are opposites: with an engine exactly one of
    // them is checked. The engine test comes first so that both are off without one.
    showCheck(action, engine && !engine->getFrequencyAxisSettings().isLogarithmic());
}
void MainWindow::OnToolbarScalelog()
{
    if (AppEngine* engine = mainWindowViewHandlersReadyEngine())
    {
        engine->getFrequencyAxisSettings().setScaleMode(1, true);
        engine->commitScaleChange();
    }
}
void MainWindow::OnUpdateToolbarScalelog(QAction* action)
{
    AppEngine* engine = mainWindowViewHandlersReadyEngine();
    showCheck(action, engine && engine->getFrequencyAxisSettings().isLogarithmic());
}

// The layout keeps the two orientations consistent: a vertical spectrum
// implies a vertical spectrogram.
void MainWindow::OnScaleVerticalSpectrum()
{
    if (Options::VarnikGraphOptions* options = liveOptions())
    {
        // Goes through the setter and does not write the field, because the setter is where the
        // two orientations are kept consistent. The other orientation commands do the same.
        options->getWindowLayout().setSpectrumFrequencyVertical(true);
        updateViewLayout();
    }
}
void MainWindow::OnUpdateScaleVerticalSpectrum(QAction* action)
{
    const Options::VarnikGraphOptions* options = liveOptions();
    showCheck(action, options && options->getWindowLayout().spectrumFrequencyVertical);
}
void MainWindow::OnScaleHorizontalSpectrum()
{
    if (Options::VarnikGraphOptions* options = liveOptions())
    {
        options->getWindowLayout().setSpectrumFrequencyVertical(false);
        updateViewLayout();
    }
}
void MainWindow::OnUpdateScaleHorizontalSpectrum(QAction* action)
{
    const Options::VarnikGraphOptions* options = liveOptions();
    // The options must exist before the flag is negated. Otherwise a missing engine would read as
    // a horizontal spectrum and check the entry.
    showCheck(action, options && !options->getWindowLayout().spectrumFrequencyVertical);
}
void MainWindow::OnScaleVerticalSpectrogram()
{
    if (Options::VarnikGraphOptions* options = liveOptions())
    {
        options->getWindowLayout().setSpectrogramFrequencyVertical(true);
        updateViewLayout();
    }
}
void MainWindow::OnUpdateScaleVerticalSpectrogram(QAction* action)
{
    const Options::VarnikGraphOptions* options = liveOptions();
    showCheck(action, options && options->getWindowLayout().spectrogramFrequencyVertical);
}
void MainWindow::OnScaleHorizontalSpectrogram()
{
    if (Options::VarnikGraphOptions* options = liveOptions())
    {
        options->getWindowLayout().setSpectrogramFrequencyVertical(false);
        updateViewLayout();
    }
}
void MainWindow::OnUpdateScaleHorizontalSpectrogram(QAction* action)
{
    const Options::VarnikGraphOptions* options = liveOptions();
    showCheck(action, options && !options->getWindowLayout().spectrogramFrequencyVertical);
}

// Neither toggle leaves the window without an analyzer pane: the other one
// takes its place.
void MainWindow::OnToolbarAnalyzerSpectrogram()
{
    if (Options::VarnikGraphOptions* options = liveOptions())
    {
        // The toggle can change both pane bits, since the other pane may have to step in. The
        // level 3 request afterwards covers the options as well as the layout.
        options->toggleSpectrogramMode();
        requestUpdate(3);
    }
}
void MainWindow::OnUpdateToolbarAnalyzerSpectrogram(QAction* action)
{
    const Options::VarnikGraphOptions* options = liveOptions();
    // Tests this pane's bit alone, so the spectrogram and spectrum buttons can both appear checked
    // when both panes are shown.
    showCheck(action, options && (options->getAnalyzerDisplayModeBits() & Options::VarnikGraphOptions::spectrogramPane));
    // The icon shows the orientation; it is set again only when that changed.
    const bool vertical = options && options->getWindowLayout().spectrogramFrequencyVertical;
    // The member remembers which orientation the button's icon was last set for. Without an engine
    // the orientation counts as horizontal.
    if (vertical != spectrogramIconState)
    {
        spectrogramIconState = vertical;
        // Image 0 of the strip stands for vertical and 14 for horizontal. The spectrum button uses
        // 1 and 15, so in both cases the horizontal image lies 14 places after the vertical one.
        action->setIcon(iconFromStrip(mainframeStrip, vertical ? 0 : 14));
    }
}
void MainWindow::OnToolbarAnalyzerSpectrum()
{
    if (Options::VarnikGraphOptions* options = liveOptions())
    {
        options->toggleSpectrumMode();
        requestUpdate(3);
    }
}
void MainWindow::OnUpdateToolbarAnalyzerSpectrum(QAction* action)
{
    const Options::VarnikGraphOptions* options = liveOptions();
    showCheck(action, options && (options->getAnalyzerDisplayModeBits() & Options::VarnikGraphOptions::spectrumPane));
    const bool vertical = options && options->getWindowLayout().spectrumFrequencyVertical;
    // The spectrum button has its own remembered state, so a turned spectrogram does not cause
    // this icon to be set again.
    if (vertical != spectrumIconState)
    {
        spectrumIconState = vertical;
        action->setIcon(iconFromStrip(mainframeStrip, vertical ? 1 : 15));
    }
}

// --- markers -----------------------------------------------------------------

void MainWindow::toggleMarkerType(std::uint64_t bit)
{
    SearchHistoryData* filter = markerFilter();
    if (!filter)
        return;
    // Has to be read before the filter changes, because markerTypesChanged compares it with the
    // state afterwards. Taken later, the two would always agree and the re-layout would be
    // skipped.
    const bool anyBefore = filter->hasAnyTypeEnabled();
    // The new state is the opposite of the present bit: a result of 0 means that the type is off,
    // so it is switched on.
    filter->setTypeEnabled(bit, (filter->types & bit) == 0);
    markerTypesChanged(anyBefore);
}

// What follows every change of the marker filter.
void MainWindow::markerTypesChanged(bool anyShownBefore)
{
    updateActions();
    const SearchHistoryData* filter = markerFilter();
    // The layout follows only when the filter goes from no types to some, or back. With point
    // markers on, adding range markers compares true with true and skips the re-layout; switching
    // off the last type compares false with true and performs it.
    if (filter && filter->hasAnyTypeEnabled() != anyShownBefore)
        updateViewLayout();
    // The engine is told after every change, also when the layout stayed the same, since a
    // different set of markers is then to be shown.
    if (AppEngine* engine = mainWindowViewHandlersReadyEngine())
        engine->onFileChanged();
}

void MainWindow::OnMarkertypeAuto() { toggleMarkerType(SearchHistoryData::kAutoMarkers); }
void MainWindow::OnUpdateMarkertypeAuto(QAction* action)
{
    showCheck(action, markerTypeShown(SearchHistoryData::kAutoMarkers));
}
void MainWindow::OnMarkertypePoint() { toggleMarkerType(SearchHistoryData::kPointMarkers); }
void MainWindow::OnUpdateMarkertypePoint(QAction* action)
{
    showCheck(action, markerTypeShown(SearchHistoryData::kPointMarkers));
}
void MainWindow::OnMarkertypeRange() { toggleMarkerType(SearchHistoryData::kRangeMarkers); }
void MainWindow::OnUpdateMarkertypeRange(QAction* action)
{
    showCheck(action, markerTypeShown(SearchHistoryData::kRangeMarkers));
}
// Works on all types at once but shares the follow-up with the single toggles, so the earlier
// state must be taken here too.
void MainWindow::OnMarkersShowallmarkers()
{
    SearchHistoryData* filter = markerFilter();
    if (!filter)
        return;
    const bool anyBefore = filter->hasAnyTypeEnabled();
    filter->toggleAllTypes();
    markerTypesChanged(anyBefore);
}
// Shows its state by its wording and not by a check mark. One enabled type is enough for the hide
// text; with none enabled, or without an engine, the show text appears.
void MainWindow::OnUpdateMarkersShowallmarkers(QAction* action)
{
    const SearchHistoryData* filter = markerFilter();
    action->setText(filter && filter->hasAnyTypeEnabled() ? tr("Hide all markers") : tr("Show all markers"));
}

// --- EGG, vibrato and spectrum panes -----------------------------------------

namespace
{
// Flips one option, then lets the views follow (level 0: re-layout).
template <typename Owner> bool flip(Owner* owner, bool Owner::*field)
{
    // A null owner means that there is no engine. Returning false lets followOptionChange skip the
    // update, so callers can pass the result of eggSettings() or displayType() without testing it.
    if (!owner)
        return false;
    owner->*field = !(owner->*field);
    return true;
}
} // namespace

// Takes the result of flip as its first argument. Arguments are evaluated before the call, so the
// option already has its new value when the views are asked to follow.
void MainWindow::followOptionChange(bool changed, int updateLevel)
{
    if (!changed)
        return;
    if (updateLevel == 0)
        updateViewLayout();
    else
        requestUpdate(updateLevel);
}

// Each use defines a command and its update handler. For example, EggHistoryCq with
// eggHistoryShowCQ and level 2 yields OnEggHistoryCq, which flips that field and requests level 2,
// and OnUpdateEggHistoryCq, which checks the action from the same field. The name must match the
// two methods declared in the class, and the field must be a bool of EggDisplaySettings.
#define SONVELA_EGG_TOGGLE(name, field, level)                                                                        \
    void MainWindow::On##name() { followOptionChange(flip(eggSettings(), &Options::EggDisplaySettings::field), level); } \
    void MainWindow::OnUpdate##name(QAction* action)                                                               \
    {                                                                                                              \
        const Options::EggDisplaySettings* settings = eggSettings();                                               \
        showCheck(action, settings && settings->field);                                                            \
    }
// The four short-term curves need just a re-layout (level 0). The CQ and max/min curves of the
// history request level 2, and the two wavegrams level 3.
SONVELA_EGG_TOGGLE(EggDisplayAudio, displayShortTermAudio, 0)
SONVELA_EGG_TOGGLE(EggDisplayDAudio, displayShortTermDAudio, 0)
SONVELA_EGG_TOGGLE(EggDisplayEgg, displayShortTermEgg, 0)
SONVELA_EGG_TOGGLE(EggDisplayDEgg, displayShortTermDEgg, 0)
SONVELA_EGG_TOGGLE(EggHistoryCq, eggHistoryShowCQ, 2)
SONVELA_EGG_TOGGLE(EggHistoryDeggMaxMin, eggHistoryShowMinMax, 2)
SONVELA_EGG_TOGGLE(EggHistoryEggWavegram, eggHistoryShowWavegram, 3)
SONVELA_EGG_TOGGLE(EggHistoryDeggWavegram, eggHistoryShowDEggWavegram, 3)
#undef SONVELA_EGG_TOGGLE

void MainWindow::setCqMethod(int method)
{
    // The number is stored as given, without a range check. The three commands below pass 0, 1 and
    // 2, and their update handlers compare with the same numbers, so any other value would leave
    // all three unchecked. Level 2 is requested so that the analyzers take up the new method along
    // with the views.
    if (int* current = cqMethod())
    {
        *current = method;
        requestUpdate(2);
    }
}
void MainWindow::OnEggClCriterionLevel() { setCqMethod(0); }
void MainWindow::OnUpdateEggClCriterionLevel(QAction* action)
{
    const int* current = cqMethod();
    showCheck(action, current && *current == 0);
}
void MainWindow::OnEggClDeggMaxMin() { setCqMethod(1); }
void MainWindow::OnUpdateEggClDeggMaxMin(QAction* action)
{
    const int* current = cqMethod();
    showCheck(action, current && *current == 1);
}
void MainWindow::OnEggClClDegg() { setCqMethod(2); }
void MainWindow::OnUpdateEggClClDegg(QAction* action)
{
    const int* current = cqMethod();
    showCheck(action, current && *current == 2);
}

// Rate and extent: one of the two always stays shown.
void MainWindow::OnVibratoRate()
{
    Options::VibratoDisplaySettings* settings = vibratoSettings();
    if (!settings)
        return;
    // With only the rate shown, hiding it switches the extent on. With both shown, the rate goes
    // off and the extent simply stays. Either way this command cannot leave both off.
    settings->showRate = !settings->showRate;
    if (!settings->showRate)
        settings->showExtent = true;
    requestUpdate(4);
}
void MainWindow::OnUpdateVibratoRate(QAction* action)
{
    const Options::VibratoDisplaySettings* settings = vibratoSettings();
    showCheck(action, settings && settings->showRate);
}
void MainWindow::OnVibratoExtent()
{
    Options::VibratoDisplaySettings* settings = vibratoSettings();
    if (!settings)
        return;
    // The mirror image of OnVibratoRate; both need their half of the rule, since either one can
    // hide the last curve shown.
    settings->showExtent = !settings->showExtent;
    if (!settings->showExtent)
        settings->showRate = true;
    requestUpdate(4);
}
void MainWindow::OnUpdateVibratoExtent(QAction* action)
{
    const Options::VibratoDisplaySettings* settings = vibratoSettings();
    showCheck(action, settings && settings->showExtent);
}
void MainWindow::OnVibratoCycles()
{
    Options::AnalyzerDisplayType* type = displayType();
    if (!type)
        return;
    type->setShowVibratoCycles(!type->getShowVibratoCycles());
    requestUpdate(4);
}
void MainWindow::OnUpdateVibratoCycles(QAction* action)
{
    const Options::AnalyzerDisplayType* type = displayType();
    showCheck(action, type && type->getShowVibratoCycles());
}
void MainWindow::OnSpectrumcontextWritepitchinfo()
{
    // This field is a plain bool, so flip can reach it through a member pointer; the vibrato
    // cycles above go through a getter and a setter instead.
    followOptionChange(flip(displayType(), &Options::AnalyzerDisplayType::writePitchInfo), 3);
}
void MainWindow::OnUpdateSpectrumcontextWritepitchinfo(QAction* action)
{
    const Options::AnalyzerDisplayType* type = displayType();
    showCheck(action, type && type->writePitchInfo);
}
void MainWindow::OnSpectrumcontextWritecursorinfo()
{
    followOptionChange(flip(displayType(), &Options::AnalyzerDisplayType::writeCursorInfo), 3);
}
void MainWindow::OnUpdateSpectrumcontextWritecursorinfo(QAction* action)
{
    const Options::AnalyzerDisplayType* type = displayType();
    showCheck(action, type && type->writeCursorInfo);
}

// --- transport, zoom and tone generator --------------------------------------

void MainWindow::OnToolsZoomin()
{
    if (AppEngine* engine = mainWindowViewHandlersReadyEngine())
        engine->zoomIn(-1);
}
void MainWindow::OnToolsZoomout()
{
    if (AppEngine* engine = mainWindowViewHandlersReadyEngine())
        engine->zoomOut(-1);
}
void MainWindow::OnToolsRewindStartOfFile()
{
    if (AppEngine* engine = mainWindowViewHandlersReadyEngine())
        engine->gotoStart(true);
}
void MainWindow::OnToolsForwardEndOfFile()
{
    if (AppEngine* engine = mainWindowViewHandlersReadyEngine())
        engine->gotoEnd(true);
}

// The analysis window takes a wheel turn with the middle button held as its
// own zoom gesture at the pointer; outside the window nothing happens.
bool MainWindow::zoomCurrentView(bool in)
{
    // Without an analysis window there is nothing to receive the gesture, and the result is false.
    MultiOpenGLMdiParentWindow* surface = glParentWindow();
    if (!surface)
        return false;
    const QPoint global = QCursor::pos();
    // The pointer position arrives in screen coordinates, but both the bounds test and the event
    // need it relative to the surface.
    const QPoint local = surface->mapFromGlobal(global);
    // The rectangle starts at 0, 0 and covers the surface's own pixels. At a size of 800 by 600
    // the point 799, 599 is inside and 800, 300 is not.
    if (!QRect(QPoint(0, 0), surface->size()).contains(local))
        return false;
    // Qt gives wheel angles in eighths of a degree, so 120 is one 15-degree notch of a common
    // mouse wheel. Positive values mean turning away from the user, which zooms in here.
    const int step = in ? 120 : -120;
    // The middle button is passed as held, because that is what makes the surface read the turn as
    // a zoom. The pixel delta stays null, as there is just an angle to report.
    QWheelEvent wheel(QPointF(local), QPointF(global), QPoint(), QPoint(0, step), Qt::MiddleButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers the event before it returns, so it may live on the stack. postEvent would
    // take ownership and need one from the heap.
    QCoreApplication::sendEvent(surface, &wheel);
    // True says that the event was sent, not that the zoom changed. The two commands below ignore
    // the result.
    return true;
}
void MainWindow::OnZoominCurrent() { zoomCurrentView(true); }
void MainWindow::OnZoomoutCurrent() { zoomCurrentView(false); }

void MainWindow::OnSoundgeneratorStop()
{
    if (AppEngine* engine = mainWindowViewHandlersReadyEngine())
    {
        // Tone playback and audio are stopped by separate calls, so one command ends both.
        engine->stopTonePlayback();
        engine->stopAudio(true, true);
    }
    // Runs without an engine too, so the menus and buttons are brought up to date in either case.
    updateActions();
}
void MainWindow::OnSoundgeneratorRecord()
{
    // The same command starts and ends a recording, depending on the engine's present state.
    if (AppEngine* engine = mainWindowViewHandlersReadyEngine())
        engine->toggleRecording();
}
void MainWindow::OnUpdateSoundgeneratorRecord(QAction*) {}
void MainWindow::OnSoundgeneratorStartplayback() {}
void MainWindow::OnUpdateSoundgeneratorStartplayback(QAction*) {}

// --- help and information ----------------------------------------------------

void MainWindow::OnHelpFinder() { openHelp("index.html"); }
void MainWindow::OnHelpShowQuickstart() { openHelp("main_quickstart.html"); }
void MainWindow::OnHelpReloadTranslation()
{
    if (CVarnikGraphApp* application = CVarnikGraphApp::instance())
        application->reloadLanguage();
    // The text is looked up after the reload, so it comes from whichever translators are installed
    // by then.
    prompter().inform(this, QStringLiteral("Sonvela"), tr("Current translation was reloaded."));
}
void MainWindow::OnHelpOpensamplefiles()
{
    // Audio is stopped before the application is asked to open the sample files.
    if (AppEngine* engine = mainWindowViewHandlersReadyEngine())
        engine->stopAudio(false, true);
    if (CVarnikGraphApp* application = CVarnikGraphApp::instance())
        application->openSampleFiles();
}
void MainWindow::OnHelpSendsupportrequest()
{
    Logger::logMessage("Sending support request...");
    if (CVarnikGraphApp* application = CVarnikGraphApp::instance())
        application->saveUserSettings(nullptr, true);
    // Flushed after the settings were saved and before the dialog opens, so that the line above
    // and anything logged while saving are written out by then.
    Logger::flush();
    SendSupportRequestDialog dialog(this, false, QString(), QString());
    runDialog(dialog);
}

// The address is a build setting, never a translatable text, and only an
// https address is opened; the browser gets it as a URL, no shell is used.
void MainWindow::OnHelpSupportWebsite()
{
    // The address is filtered here again, not just when the menu entry is shown. Both places use
    // the same test, so a visible entry and a page that opens go together; an invalid result opens
    // nothing.
    const QUrl page = SupportEndpoint::httpsOnly(supportWebPage.toString());
    if (page.isValid())
        QDesktopServices::openUrl(page);
}
// The address is kept as it was given and filtered wherever it is used. The menu is refreshed
// right away, because the visibility of the entry depends on it.
void MainWindow::setSupportWebPage(const QUrl& page)
{
    supportWebPage = page;
    hideUnconfiguredCommands();
}

// The new source must be stored before the refresh, which reads the member and not the parameter.
void MainWindow::setUpdateSource(const UpdateSource& source)
{
    updateSource = source;
    hideUnconfiguredCommands();
}

// Sets visibility both ways, so a command that was hidden reappears once its address or source is
// configured. Both entries are worked out again whichever setter called, and an entry without an
// action is skipped.
void MainWindow::hideUnconfiguredCommands()
{
    if (QAction* website = actionForCommand(ID_HELP_SUPPORT_WEBSITE))
        website->setVisible(SupportEndpoint::httpsOnly(supportWebPage.toString()).isValid());
    // OnHelpCheckfornewversion makes the same test itself, so hiding the entry is not the only
    // thing that keeps an unconfigured check from starting.
    if (QAction* update = actionForCommand(ID_HELP_CHECKFORNEWVERSION))
        update->setVisible(updateSource.isConfigured());
}

void MainWindow::OnAppAbout()
{
    // The cursor is reset before the dialog runs, so that the reset is in force while the dialog
    // is open.
    CursorManager::setCursor(CursorManager::None);
    CAboutDlg dialog(this);
    runDialog(dialog);
}

// --- commands without an effect in this program ------------------------------

void MainWindow::OnFileOpenVideolink() {}
void MainWindow::OnFileSavescreenshot() {}
void MainWindow::OnViewMarkerlist() {}
void MainWindow::OnUpdateViewMarkerlist(QAction*) {}
void MainWindow::OnViewVowelchart() {}
void MainWindow::OnUpdateViewVowelchart(QAction*) {}
void MainWindow::OnViewAnalysis() {}
void MainWindow::OnUpdateViewAnalysis(QAction*) {}
void MainWindow::OnFilterCreateLtasFilters() {}
void MainWindow::OnMarkerPrevious() {}
void MainWindow::OnMarkerNext() {}
void MainWindow::OnMarkersZoomtocurrentmarker() {}
void MainWindow::OnMarkersRemoveAllOverlays()
{
    if (AppEngine* engine = mainWindowViewHandlersReadyEngine())
        engine->onFileChanged();
}
void MainWindow::OnMarkersImportfolderstructure() {}
void MainWindow::OnWindowTilehorizontally() {}
void MainWindow::OnUpdateWindowTilehorizontally(QAction*) {}
void MainWindow::OnWindowTilevertically() {}
void MainWindow::OnUpdateWindowTilevertically(QAction*) {}
void MainWindow::OnWindowTilingOff() {}
void MainWindow::OnWindowMovetabtootherpane() {}
void MainWindow::OnUpdateWindowMovetabtootherpane(QAction*) {}
void MainWindow::OnWindowNewwindowofcurrentfile() {}
void MainWindow::OnUpdateWindowNewwindowofcurrentfile(QAction* action)
{
    AppEngine* engine = mainWindowViewHandlersReadyEngine();
    // The order of the tests matters: the session is asked for its frames only once an engine with
    // an active session is known to exist. A session with 0 frames leaves the entry disabled.
    action->setEnabled(engine && engine->hasActiveFileSession() &&
                       engine->getActiveFileSession()->getFrameCount() > 0);
}
void MainWindow::OnMdiNewHorzTabGroup() {}
void MainWindow::OnMdiNewVertGroup() {}
void MainWindow::OnHelpEditTranslation() {}
void MainWindow::OnToolsUseVideo() {}
void MainWindow::OnUpdateToolsUseVideo(QAction*) {}
void MainWindow::OnViewHideVowelChart() {}
void MainWindow::OnViewHideMarkerlist() {}
