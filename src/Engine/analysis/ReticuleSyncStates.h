#pragma once
// The two shared reticule states of a frequency-view request: synchronised
// (the view follows the cursor and the playback position through the
// display mode) and frozen (the view stays where it is). Stateless
// singletons, usable from any thread on a request that thread owns.
#include "analysis/FreqViewModelInput.h"

namespace ReticuleSyncStates
{
// Sync value 0.
class SynchronizeReticule : public FreqViewModelInput::ReticuleSyncState
{
public:
    static const SynchronizeReticule& instance();
    bool isFramePlaced(const FreqViewModelInput& request, int frame) const override;
    void followCursor(FreqViewModelInput& request, int frame) const override;
    void followPlayback(FreqViewModelInput& request, int frame) const override;
    bool isSynchronized() const override;
};

// Sync value 1.
class FreqViewRangeFrozen : public FreqViewModelInput::ReticuleSyncState
{
public:
    static const FreqViewRangeFrozen& instance();
    // Whether the frame lies in the served columns.
    bool isFramePlaced(const FreqViewModelInput& request, int frame) const override;
    void followCursor(FreqViewModelInput& request, int frame) const override;
    void followPlayback(FreqViewModelInput& request, int frame) const override;
    bool isSynchronized() const override;
};
} // namespace ReticuleSyncStates
