/*
 * Anchors the interface's virtual destructor in a single translation unit.
 */
#include "analysis/AnalysisSampleSource.h"

AnalysisSampleSource::~AnalysisSampleSource() = default;
