/*
 * Sends each tone change either through the dispatcher or straight into the owner's lists.
 * ownerIsCurrent decides this afresh on each call, so the sink follows a change of the
 * dispatcher's owner.
 */
#include "engine/DispatcherToneSink.h"

#include "engine/ToneDispatcher.h"
#include "engine/ToneSelectionOwner.h"

DispatcherToneSink::DispatcherToneSink(ToneSelectionOwner& toneOwner, ToneDispatcher& toneDispatcher)
    : owner(toneOwner), dispatcher(toneDispatcher)
{
}

bool DispatcherToneSink::ownerIsCurrent() const
{
    // Compares addresses, so another owner with equal tones does not count as the current one.
    return dispatcher.getOwner() == &owner;
}

void DispatcherToneSink::addTone(int group, const ToneEntry& tone, bool notify)
{
    if (ownerIsCurrent())
        dispatcher.addTone(nullptr, group, tone, notify);
    else
        ToneLists::insert(owner.group(group), tone);
}

void DispatcherToneSink::removeTone(int group, const ToneEntry& tone, bool notify)
{
    if (ownerIsCurrent())
        dispatcher.removeTone(nullptr, group, tone, notify);
    else
        ToneLists::remove(owner.group(group), tone.id);
}

void DispatcherToneSink::clearGroup(int group, bool notify)
{
    if (ownerIsCurrent())
        dispatcher.clearGroup(group, notify);
    else
        owner.group(group).clear();
}
