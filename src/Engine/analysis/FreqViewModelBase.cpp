/*
 * Starts a new geometry record in display mode 1, not null.
 */
#include "analysis/FreqViewModelBase.h"

#include "analysis/AnalyzerDisplayModes.h"

FreqViewModelBase::FreqViewModelBase() : displayMode(&AnalyzerDisplayModes::getDisplayMode(1)) {}
