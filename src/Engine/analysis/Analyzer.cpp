/*
 * Supplies empty defaults, so a subclass overrides only what it needs.
 */
#include "analysis/Analyzer.h"

Analyzer::Analyzer() = default;
Analyzer::~Analyzer() = default;

void Analyzer::analyze()
{
}

void Analyzer::setDisplayRange(double, double)
{
}
