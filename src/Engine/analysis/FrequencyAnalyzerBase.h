#pragma once
// The common base of the spectrum analyzers: an Analyzer (with its mutex)
// that carries the bin table of its transform.
#include "analysis/Analyzer.h"
#include "analysis/FFTPointsBase.h"

class FrequencyAnalyzerBase : public Analyzer, public FFTPointsBase
{
public:
    FrequencyAnalyzerBase();
    ~FrequencyAnalyzerBase() override;
};
