#pragma once
// The time-ruler markers that are not file markers. FreqViewMarker is the
// frequency view's visible range as the time ruler shows and drags it: it
// acts on the view's FreqViewModelInput (not owned; the time-ruler model that
// owns the marker is bound to the same input). GUI thread only.
#include "audio/TimeRulerMarker.h"

struct FreqViewModelInput;

namespace TimeRulerMarkers
{
class FreqViewMarker : public TimeRulerMarker
{
public:
    explicit FreqViewMarker(FreqViewModelInput* input);

    // adjust: the range, put in order, becomes the visible frame range (the
    // frames per column follow from it: a zoom); else the view scrolls to it.
    // Answers the first requested frame.
    int setRange(const FrameRange& range, bool adjust) override;
    // The input drops to level 2.
    void invalidate() override;
    // Served and requested columns in frames.
    FrameRange getRange() const override;
    FrameRange getRequestedRange() const override;
    // The display mode lays out 2 x halfSpan frames; the view then scrolls so
    // that `centre` stays in the middle column.
    void zoomAround(int centre, int halfSpan) override;

private:
    FreqViewModelInput* input = nullptr;
};
} // namespace TimeRulerMarkers
