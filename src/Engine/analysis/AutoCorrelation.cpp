/*
 * Turns a kind number into a new FFTW stage that still needs init, or null for other kinds.
 */
#include "analysis/AutoCorrelation.h"

#include "analysis/AutoCorrelationFftw.h"

AutoCorrelation::~AutoCorrelation() = default;

std::unique_ptr<AutoCorrelation> AutoCorrelation::create(int kind)
{
    if (kind == 0)
        return std::make_unique<AutoCorrelationFftw>();
    if (kind == 1)
        return std::make_unique<AutoCorrelationFftwFloat>();
    return nullptr;
}
