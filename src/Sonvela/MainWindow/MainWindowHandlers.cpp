// The main window's command handlers and toolbar-control reactions that
// the settings, profile, view, marker, scale, transport and help commands
// fill. Until then each does nothing, so the window builds, every action
// exists and the update pass leaves the actions' states as they are.
#include "MainWindow/MainWindow.h"

#include "ToneGeneratorDialogBase.h"
#include "VuvidizeZidavEzez/VuvidizeZidavEzez.h"
#include "engine/AppEngine.h"

#include <QAction>

// --- command handlers and update handlers, in identifier order ---
void MainWindow::OnFileOpenVideolink() {}
void MainWindow::OnFileSavescreenshot() {}
void MainWindow::OnEditGeneratesound()
{
    // One dialog at a time; the input channel format is restored inside.
    ToneGeneratorDialogBase::openForMainWindow(this, *AppEngine::instance(), this);
}
void MainWindow::OnToolsZoomin() {}
void MainWindow::OnToolsZoomout() {}
void MainWindow::OnViewPiano() {}
void MainWindow::OnUpdateViewPiano(QAction*) {}
void MainWindow::OnViewAmbitusview() {}
void MainWindow::OnUpdateViewAmbitusview(QAction*) {}
void MainWindow::OnViewStatusbar() {}
void MainWindow::OnUpdateViewStatusbar(QAction*) {}
void MainWindow::OnViewShorttermaudio() {}
void MainWindow::OnUpdateViewShorttermaudio(QAction*) {}
void MainWindow::OnViewEggHistory() {}
void MainWindow::OnUpdateViewEggHistory(QAction*) {}
void MainWindow::OnViewVibrato() {}
void MainWindow::OnUpdateViewVibrato(QAction*) {}
void MainWindow::OnViewMarkerlist() {}
void MainWindow::OnUpdateViewMarkerlist(QAction*) {}
void MainWindow::OnViewVowelchart() {}
void MainWindow::OnUpdateViewVowelchart(QAction*) {}
void MainWindow::OnViewAnalysis() {}
void MainWindow::OnUpdateViewAnalysis(QAction*) {}
void MainWindow::OnViewSecondarytimescales() {}
void MainWindow::OnUpdateViewSecondarytimescales(QAction*) {}
void MainWindow::OnMarkersShowmarkersonspectrogram() {}
void MainWindow::OnUpdateMarkersShowmarkersonspectrogram(QAction*) {}
void MainWindow::OnMarkersShowmarkersontimeline() {}
void MainWindow::OnUpdateMarkersShowmarkersontimeline(QAction*) {}
void MainWindow::OnViewFullscreen() {}
void MainWindow::OnFilterCreateLtasFilters() {}
void MainWindow::OnMarkerPrevious() {}
void MainWindow::OnMarkerNext() {}
void MainWindow::OnMarkersZoomtocurrentmarker() {}
void MainWindow::OnMarkertypeAuto() {}
void MainWindow::OnUpdateMarkertypeAuto(QAction*) {}
void MainWindow::OnMarkertypePoint() {}
void MainWindow::OnUpdateMarkertypePoint(QAction*) {}
void MainWindow::OnMarkertypeRange() {}
void MainWindow::OnUpdateMarkertypeRange(QAction*) {}
void MainWindow::OnMarkersShowallmarkers() {}
void MainWindow::OnUpdateMarkersShowallmarkers(QAction*) {}
void MainWindow::OnMarkersRemoveAllOverlays() {}
void MainWindow::OnMarkersImportfolderstructure() {}
void MainWindow::OnWindowTilehorizontally() {}
void MainWindow::OnUpdateWindowTilehorizontally(QAction*) {}
void MainWindow::OnWindowTilevertically() {}
void MainWindow::OnUpdateWindowTilevertically(QAction*) {}
void MainWindow::OnWindowTilingOff() {}
void MainWindow::OnWindowMovetabtootherpane() {}
void MainWindow::OnUpdateWindowMovetabtootherpane(QAction*) {}
void MainWindow::OnWindowNewwindowofcurrentfile() {}
void MainWindow::OnUpdateWindowNewwindowofcurrentfile(QAction*) {}
void MainWindow::OnHelpFinder() {}
void MainWindow::OnHelpShowQuickstart() {}
void MainWindow::OnHelpEditTranslation() {}
void MainWindow::OnHelpReloadTranslation() {}
void MainWindow::OnHelpOpensamplefiles() {}
void MainWindow::OnHelpSendsupportrequest() {}
void MainWindow::OnHelpSupportWebsite() {}
void MainWindow::OnHelpCheckfornewversion() {}
void MainWindow::OnAppAbout() {}
void MainWindow::OnToolbarScalelinear() {}
void MainWindow::OnUpdateToolbarScalelinear(QAction*) {}
void MainWindow::OnToolbarScalelog() {}
void MainWindow::OnUpdateToolbarScalelog(QAction*) {}
void MainWindow::OnScaleVerticalSpectrum() {}
void MainWindow::OnUpdateScaleVerticalSpectrum(QAction*) {}
void MainWindow::OnScaleHorizontalSpectrum() {}
void MainWindow::OnUpdateScaleHorizontalSpectrum(QAction*) {}
void MainWindow::OnScaleVerticalSpectrogram() {}
void MainWindow::OnUpdateScaleVerticalSpectrogram(QAction*) {}
void MainWindow::OnScaleHorizontalSpectrogram() {}
void MainWindow::OnUpdateScaleHorizontalSpectrogram(QAction*) {}
void MainWindow::OnToolbarAnalyzerSpectrum() {}
void MainWindow::OnUpdateToolbarAnalyzerSpectrum(QAction*) {}
void MainWindow::OnToolbarAnalyzerSpectrogram() {}
void MainWindow::OnUpdateToolbarAnalyzerSpectrogram(QAction*) {}
void MainWindow::OnMdiNewHorzTabGroup() {}
void MainWindow::OnMdiNewVertGroup() {}
void MainWindow::OnZoominCurrent() {}
void MainWindow::OnZoomoutCurrent() {}
void MainWindow::OnMarkerSearch() {}
void MainWindow::OnMarkerEditcurrent() {}
void MainWindow::OnMarkersZoomtopreviousmarker() {}
void MainWindow::OnMarkersZoomtonextmarker() {}
void MainWindow::OnToolsRewindStartOfFile() {}
void MainWindow::OnToolsForwardEndOfFile() {}
void MainWindow::OnToolsUseVideo() {}
void MainWindow::OnUpdateToolsUseVideo(QAction*) {}
void MainWindow::OnSoundgeneratorStartplayback() {}
void MainWindow::OnUpdateSoundgeneratorStartplayback(QAction*) {}
void MainWindow::OnSoundgeneratorStop() {}
void MainWindow::OnSoundgeneratorRecord() {}
void MainWindow::OnUpdateSoundgeneratorRecord(QAction*) {}
void MainWindow::OnVowelchartAddnodes() {}
void MainWindow::OnUpdateVowelchartAddnodes(QAction*) {}
void MainWindow::OnVowelchartDeletenode() {}
void MainWindow::OnUpdateVowelchartDeletenode(QAction*) {}
void MainWindow::OnSpectrumcontextWritepitchinfo() {}
void MainWindow::OnUpdateSpectrumcontextWritepitchinfo(QAction*) {}
void MainWindow::OnSpectrumcontextWritecursorinfo() {}
void MainWindow::OnUpdateSpectrumcontextWritecursorinfo(QAction*) {}
void MainWindow::OnViewSpectrumPiano() {}
void MainWindow::OnUpdateViewSpectrumPiano(QAction*) {}
void MainWindow::OnViewSpectrumAmbitusview() {}
void MainWindow::OnUpdateViewSpectrumAmbitusview(QAction*) {}
void MainWindow::OnViewHideStaffView() {}
void MainWindow::OnVowelchartcontextEditvowelpositions() {}
void MainWindow::OnUpdateVowelchartcontextEditvowelpositions(QAction*) {}
void MainWindow::OnViewHideVowelChart() {}
void MainWindow::OnMarkercontextExploreFolder() {}
void MainWindow::OnViewHideMarkerlist() {}
void MainWindow::OnViewHideWaveform() {}
void MainWindow::OnViewHideTimeline() {}
void MainWindow::OnEggDisplayAudio() {}
void MainWindow::OnUpdateEggDisplayAudio(QAction*) {}
void MainWindow::OnEggDisplayDAudio() {}
void MainWindow::OnUpdateEggDisplayDAudio(QAction*) {}
void MainWindow::OnEggDisplayEgg() {}
void MainWindow::OnUpdateEggDisplayEgg(QAction*) {}
void MainWindow::OnEggDisplayDEgg() {}
void MainWindow::OnUpdateEggDisplayDEgg(QAction*) {}
void MainWindow::OnEggClCriterionLevel() {}
void MainWindow::OnUpdateEggClCriterionLevel(QAction*) {}
void MainWindow::OnEggClDeggMaxMin() {}
void MainWindow::OnUpdateEggClDeggMaxMin(QAction*) {}
void MainWindow::OnEggClClDegg() {}
void MainWindow::OnUpdateEggClClDegg(QAction*) {}
void MainWindow::OnViewHideShorttermEgg() {}
void MainWindow::OnEggHistoryCq() {}
void MainWindow::OnUpdateEggHistoryCq(QAction*) {}
void MainWindow::OnEggHistoryDeggMaxMin() {}
void MainWindow::OnUpdateEggHistoryDeggMaxMin(QAction*) {}
void MainWindow::OnEggHistoryEggWavegram() {}
void MainWindow::OnUpdateEggHistoryEggWavegram(QAction*) {}
void MainWindow::OnEggHistoryDeggWavegram() {}
void MainWindow::OnUpdateEggHistoryDeggWavegram(QAction*) {}
void MainWindow::OnViewHideEggHistory() {}
void MainWindow::OnVibratoRate() {}
void MainWindow::OnUpdateVibratoRate(QAction*) {}
void MainWindow::OnVibratoExtent() {}
void MainWindow::OnUpdateVibratoExtent(QAction*) {}
void MainWindow::OnVibratoCycles() {}
void MainWindow::OnUpdateVibratoCycles(QAction*) {}
void MainWindow::OnViewHideVibratoView() {}

// --- start-up ---
void MainWindow::checkSoundfont() {}
