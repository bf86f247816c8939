/*
 * Supplies two interchangeable behaviours for following the cursor and playback. The synchronised
 * one passes the frame on to the request's display mode, which must be set; the frozen one ignores
 * playback and only clears followState when told of the cursor.
 */
#include "analysis/ReticuleSyncStates.h"

#include "analysis/AnalyzerDisplayMode.h"

#include <cstdint>

namespace ReticuleSyncStates
{
const SynchronizeReticule& SynchronizeReticule::instance()
{
    static const SynchronizeReticule state;
    return state;
}

bool SynchronizeReticule::isFramePlaced(const FreqViewModelInput&, int) const
{
    return true;
}

void SynchronizeReticule::followCursor(FreqViewModelInput& request, int frame) const
{
    request.displayMode->ensureVisible(request, frame);
}

void SynchronizeReticule::followPlayback(FreqViewModelInput& request, int frame) const
{
    request.displayMode->follow(request, frame);
}

bool SynchronizeReticule::isSynchronized() const
{
    return true;
}

const FreqViewRangeFrozen& FreqViewRangeFrozen::instance()
{
    static const FreqViewRangeFrozen state;
    return state;
}

bool FreqViewRangeFrozen::isFramePlaced(const FreqViewModelInput& request, int frame) const
{
    // The 64-bit factor keeps the products from overflowing; 512 frames per column and served
    // columns 10 to 20 place frames 5120 to 10239.
    const int64_t F = request.framesPerColumn;
    return frame >= F * request.servedColumns.start && frame < F * request.servedColumns.end;
}

void FreqViewRangeFrozen::followCursor(FreqViewModelInput& request, int) const
{
    request.followState = 0;
}

void FreqViewRangeFrozen::followPlayback(FreqViewModelInput&, int) const {}

bool FreqViewRangeFrozen::isSynchronized() const
{
    return false;
}
} // namespace ReticuleSyncStates
