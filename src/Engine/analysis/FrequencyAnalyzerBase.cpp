/*
 * Gives the base class its defaulted constructor and destructor, with no logic.
 */
#include "analysis/FrequencyAnalyzerBase.h"

FrequencyAnalyzerBase::FrequencyAnalyzerBase() = default;
FrequencyAnalyzerBase::~FrequencyAnalyzerBase() = default;
