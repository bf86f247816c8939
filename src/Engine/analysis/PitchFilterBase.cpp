/*
 * Defines the abstract pitch stage's virtual destructor in one translation unit.
 */
#include "analysis/PitchFilterBase.h"

PitchFilterBase::~PitchFilterBase() = default;
