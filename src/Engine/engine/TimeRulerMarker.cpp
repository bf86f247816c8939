/*
 * Gives the marker base class its destructor, defined here once.
 */
#include "engine/TimeRulerMarker.h"

TimeRulerMarker::~TimeRulerMarker() = default;
