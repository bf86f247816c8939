#pragma once
// Anything that can be placed and dragged on the time ruler: the file's
// markers and the frequency view's visible range (TimeRulerMarkers). The time
// ruler's input states read a marker's range, move or resize it (setRange
// with adjust) and zoom it around a frame; the ruler's drag state keeps two
// words of its own in every marker (cleared at construction, copied with it).
//
// Depends only on FrameRange, so value types of the audio model may derive
// from it. Used on the GUI thread; implementations decide what a range means.
#include "audio/FrameRange.h"

#include <cstdint>

class TimeRulerMarker
{
public:
    TimeRulerMarker() = default;
    TimeRulerMarker(const TimeRulerMarker&) = default;
    TimeRulerMarker& operator=(const TimeRulerMarker&) = default;
    virtual ~TimeRulerMarker();

    // Moves the marker to the range (adjust: the range was dragged at one
    // end and may be reversed or re-laid out); answers the first frame the
    // marker now starts at.
    virtual int setRange(const FrameRange& range, bool adjust) = 0;
    // Its owner must draw it again.
    virtual void invalidate() = 0;
    // Where it is now, and where it was last asked to be.
    virtual FrameRange getRange() const = 0;
    virtual FrameRange getRequestedRange() const = 0;
    // Shows 2 x halfSpan frames with `centre` in the middle.
    virtual void zoomAround(int centre, int halfSpan) = 0;

    // The time ruler's drag state (not owned, never dereferenced here).
    void* dragOwner = nullptr;
    intptr_t dragHandle = 0;
};
