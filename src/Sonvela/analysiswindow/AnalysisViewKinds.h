#pragma once
// Registers the child view of every analysis-window cell that has one built
// (scales, keyboards, vocal-range views) with VuvidizeZidavEzez, once at program start
// before the first analysis window opens. GUI thread only.
void registerAnalysisViewKinds();
