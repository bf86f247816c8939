/*
 * Defines the marker base's virtual destructor out of line.
 */
#include "audio/TimeRulerMarker.h"

TimeRulerMarker::~TimeRulerMarker() = default;
