/*
 * Hands out an owner's tone groups by index and makes the owner current in a dispatcher; a bad
 * index gets a spare list instead of an access past the array.
 */
#include "engine/ToneSelectionOwner.h"

#include "engine/ToneDispatcher.h"

ToneSelectionOwner::~ToneSelectionOwner() = default;

bool ToneSelectionOwner::activate(ToneDispatcher& dispatcher)
{
    dispatcher.setOwner(this);
    // True in every case, since nothing is asked of the dispatcher afterwards.
    return true;
}

const ToneList& ToneSelectionOwner::group(int g) const
{
    if (g < 0 || g >= groupCount)
        return outOfRange;
    return groups[static_cast<std::size_t>(g)];
}

ToneList& ToneSelectionOwner::group(int g)
{
    if (g < 0 || g >= groupCount) {
        // Writes to an unknown group land in a scratch list nobody reads.
        outOfRange.clear();
        return outOfRange;
    }
    return groups[static_cast<std::size_t>(g)];
}

void ToneSelectionOwner::clearAllGroups()
{
    for (ToneList& tones : groups)
        tones.clear();
}
