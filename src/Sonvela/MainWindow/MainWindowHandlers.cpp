// The main window's command handlers and toolbar-control reactions that
// the settings, profile, view, marker, scale, transport and help commands
// fill. Until then each does nothing, so the window builds, every action
// exists and the update pass leaves the actions' states as they are.
#include "MainWindow/MainWindow.h"

#include "tonegenerator/ToneGeneratorDialogBase.h"
#include "analysiswindow/VuvidizeZidavEzez.h"
#include "engine/AppEngine.h"

#include <QAction>

// --- command handlers and update handlers, in identifier order ---
void MainWindow::OnEditGeneratesound()
{
    // One dialog at a time; the input channel format is restored inside.
    ToneGeneratorDialogBase::openForMainWindow(this, *AppEngine::instance(), this);
}
void MainWindow::OnMarkerSearch() {}
void MainWindow::OnMarkerEditcurrent() {}
void MainWindow::OnMarkersZoomtopreviousmarker() {}
void MainWindow::OnMarkersZoomtonextmarker() {}
void MainWindow::OnVowelchartAddnodes() {}
void MainWindow::OnUpdateVowelchartAddnodes(QAction*) {}
void MainWindow::OnVowelchartDeletenode() {}
void MainWindow::OnUpdateVowelchartDeletenode(QAction*) {}
void MainWindow::OnVowelchartcontextEditvowelpositions() {}
void MainWindow::OnUpdateVowelchartcontextEditvowelpositions(QAction*) {}
void MainWindow::OnMarkercontextExploreFolder() {}
