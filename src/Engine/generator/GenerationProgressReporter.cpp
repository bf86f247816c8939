/*
 * Keeps the interface's virtual destructor out of the header, so its code is emitted once.
 */
#include "generator/GenerationProgressReporter.h"

GenerationProgressReporter::~GenerationProgressReporter() = default;
