/*
 * Keeps the list of sounding tones for each group, hands changed lists to the group's player and
 * tells the registered sources. The owner holds a separate selection, which selectTone edits and,
 * while synchronised, carries over to the sounding groups. A recursive mutex guards the shared
 * state and stays held during calls to players, observer and sources, so these may call back on
 * the same thread while other threads wait. playGroup, notifySources and the Locked methods take
 * no lock themselves and expect the caller to hold it.
 */
#include "engine/ToneDispatcher.h"

#include "devices/TonePlayer.h"
#include "engine/MidiInputSource.h"
#include "engine/ToneSelectionOwner.h"

#include <algorithm>

using Lock = std::lock_guard<std::recursive_mutex>;

ToneDispatcher::ToneDispatcher() = default;
ToneDispatcher::~ToneDispatcher() = default;

ToneList ToneDispatcher::tones(const ToneSelectionOwner* requester, int group) const
{
    Lock lock(mutex);
    // A null requester may read any valid group; a requester that is not the current owner gets an
    // empty list.
    if (!validGroup(group) || (requester && requester != owner))
        return {};
    return groups[static_cast<std::size_t>(group)];
}

// Passes the whole list, not the change, and also when it is empty. The group is not checked here,
// so callers must validate it first.
void ToneDispatcher::playGroup(int group)
{
    if (TonePlayer* player = players[static_cast<std::size_t>(group)])
        player->playTones(groups[static_cast<std::size_t>(group)]);
}

// The sender is not told of its own change; a null sender means that all sources hear of it. A
// source that registers during the walk waits for the next notification.
void ToneDispatcher::notifySources(MidiInputSource* sender, int group)
{
    // A source may unregister another from its notification: walk a copy,
    // skipping any that left meanwhile.
    const std::vector<MidiInputSource*> snapshot = sources;
    for (MidiInputSource* source : snapshot) {
        if (source == sender || std::find(sources.begin(), sources.end(), source) == sources.end())
            continue;
        source->tonesChanged(owner, group);
    }
}

void ToneDispatcher::addTone(MidiInputSource* sender, int group, const ToneEntry& tone, bool notify)
{
    Lock lock(mutex);
    addToneLocked(sender, group, tone, notify);
}

void ToneDispatcher::addToneLocked(MidiInputSource* sender, int group, const ToneEntry& tone, bool notify)
{
    if (!validGroup(group))
        return;
    // The observer is told before the duplicate check, so it also hears of a tone that is already
    // sounding.
    if (observer)
        observer->toneOutputInUse(group);
    ToneList& list = groups[static_cast<std::size_t>(group)];
    // Inserting at the lower bound keeps the list sorted by id with each id present once. A known
    // id only goes to the player as an update: the list keeps its entry and no source is told.
    auto position = ToneLists::lowerBound(list, tone.id);
    if (position != list.end() && position->id == tone.id) {
        if (TonePlayer* player = players[static_cast<std::size_t>(group)])
            player->updateTone(tone);
        return;
    }
    list.insert(position, tone);
    if (notify) {
        playGroup(group);
        notifySources(sender, group);
    }
}

void ToneDispatcher::removeTone(MidiInputSource* sender, int group, const ToneEntry& tone, bool notify)
{
    Lock lock(mutex);
    removeToneLocked(sender, group, tone, notify);
}

void ToneDispatcher::removeToneLocked(MidiInputSource* sender, int group, const ToneEntry& tone, bool notify)
{
    if (!validGroup(group))
        return;
    // While synchronised, a tone the owner still has selected keeps sounding, so a MIDI note-off
    // cannot silence it. selectTone therefore removes the tone from the owner's list before it
    // calls this method.
    if (synchronised && owner && ToneLists::contains(owner->group(group), tone.id))
        return;
    if (!ToneLists::remove(groups[static_cast<std::size_t>(group)], tone.id))
        return;
    if (notify) {
        playGroup(group);
        notifySources(sender, group);
    }
}

void ToneDispatcher::selectTone(MidiInputSource* sender, int group, const ToneEntry& tone, bool select, bool exclusive)
{
    Lock lock(mutex);
    if (!owner || !validGroup(group))
        return;
    ToneList& ownerGroup = owner->group(group);
    if (select) {
        if (exclusive)
            owner->clearAllGroups();
        // A tone that is already selected, or below one that was not selected, ends the call with
        // nothing played and nobody told.
        if (!ToneLists::insert(ownerGroup, tone))
            return;
    } else if (!ToneLists::remove(ownerGroup, tone.id)) {
        return;
    }
    if (synchronised) {
        if (select)
            addToneLocked(sender, group, tone, true);
        else
            removeToneLocked(sender, group, tone, true);
    } else {
        notifySources(sender, group);
    }
}

void ToneDispatcher::deselectAllTones(bool notify)
{
    Lock lock(mutex);
    if (!owner)
        return;
    // Only the owner is asked to clear; this method does not touch the sounding groups or their
    // players.
    owner->clearAllGroups();
    if (notify)
        notifySources(nullptr, MidiInputSource::allGroups);
}

void ToneDispatcher::clearGroup(int group, bool notify)
{
    Lock lock(mutex);
    if (!validGroup(group))
        return;
    // Emptied before the notification, so a source that reads the group in response finds no
    // tones.
    groups[static_cast<std::size_t>(group)].clear();
    if (TonePlayer* player = players[static_cast<std::size_t>(group)])
        player->stopAll(true);
    if (notify)
        notifySources(nullptr, MidiInputSource::allGroups);
}

void ToneDispatcher::setGroupTones(MidiInputSource* sender, int group, ToneSelectionOwner* from)
{
    Lock lock(mutex);
    if (!validGroup(group) || !from || from != owner)
        return;
    const ToneList& ownerGroup = owner->group(group);
    const std::vector<MidiInputSource*> snapshot = sources;
    // Sources are offered the tones in the order of registration until one accepts.
    for (MidiInputSource* source : snapshot) {
        if (source->takeTones(group, ownerGroup, owner))
            break;
    }
    // Copied after the offers, so that a change made to the owner's list meanwhile is included.
    // This happens whether or not a source accepted, and does not depend on the synchronised flag.
    groups[static_cast<std::size_t>(group)] = owner->group(group);
    playGroup(group);
    notifySources(sender, group);
}

void ToneDispatcher::notifyGroupsChanged(MidiInputSource* sender)
{
    Lock lock(mutex);
    playGroup(0);
    playGroup(1);
    notifySources(sender, MidiInputSource::allGroups);
}

void ToneDispatcher::setOwner(ToneSelectionOwner* newOwner)
{
    Lock lock(mutex);
    owner = newOwner;
    for (int g = 0; g < groupCount; ++g) {
        auto& list = groups[static_cast<std::size_t>(g)];
        TonePlayer* player = players[static_cast<std::size_t>(g)];
        // A synchronised new owner brings its selection into every group and it sounds at once.
        // Without synchronisation, or with a null owner, the groups are emptied and their players
        // stopped.
        if (synchronised && owner) {
            list = owner->group(g);
            if (player)
                player->playTones(list);
        } else {
            list.clear();
            if (player)
                player->stopAll(false);
        }
    }
    notifySources(nullptr, MidiInputSource::allGroups);
}

void ToneDispatcher::forgetOwner(ToneSelectionOwner* goneOwner)
{
    Lock lock(mutex);
    // The comparison keeps a late call for a former owner from dropping its successor. Sounding
    // tones are left as they are.
    if (owner == goneOwner)
        owner = nullptr;
}

ToneSelectionOwner* ToneDispatcher::getOwner() const
{
    Lock lock(mutex);
    return owner;
}

void ToneDispatcher::clear(bool stopStreams)
{
    Lock lock(mutex);
    // Switched off before the sources are told, so they already see the new state. The owner stays
    // set, but its selection no longer reaches the groups until setSynchronised(true).
    synchronised = false;
    for (int g = 0; g < groupCount; ++g) {
        groups[static_cast<std::size_t>(g)].clear();
        if (TonePlayer* player = players[static_cast<std::size_t>(g)])
            player->stopAll(stopStreams);
    }
    notifySources(nullptr, MidiInputSource::allGroups);
}

bool ToneDispatcher::isSynchronised() const
{
    Lock lock(mutex);
    return synchronised;
}

void ToneDispatcher::setSynchronised(bool on)
{
    Lock lock(mutex);
    // Changes only the flag: an existing selection is not copied here but at the next setOwner.
    synchronised = on;
}

void ToneDispatcher::setGroupPlayer(int group, TonePlayer* player)
{
    Lock lock(mutex);
    // The new player gets no tones now; it receives the list the next time the group is played.
    if (validGroup(group))
        players[static_cast<std::size_t>(group)] = player;
}

TonePlayer* ToneDispatcher::groupPlayer(int group) const
{
    Lock lock(mutex);
    return validGroup(group) ? players[static_cast<std::size_t>(group)] : nullptr;
}

void ToneDispatcher::clearGroupPlayers()
{
    Lock lock(mutex);
    // The groups keep their tones and can still change, but nothing is played until players are
    // set again.
    players.fill(nullptr);
}

void ToneDispatcher::setObserver(Observer* newObserver)
{
    Lock lock(mutex);
    observer = newObserver;
}

void ToneDispatcher::notifyAllSources()
{
    Lock lock(mutex);
    notifySources(nullptr, MidiInputSource::allGroups);
}

void ToneDispatcher::registerSource(MidiInputSource* source)
{
    Lock lock(mutex);
    // Null and repeated registrations are ignored, so a source is told once per change.
    if (source && std::find(sources.begin(), sources.end(), source) == sources.end())
        sources.push_back(source);
}

void ToneDispatcher::unregisterSource(MidiInputSource* source)
{
    Lock lock(mutex);
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

void ToneDispatcher::handleMidiMessage(const unsigned char* bytes, std::size_t length)
{
    if (!bytes || length < 3)
        return;
    const int status = bytes[0];
    const int note = bytes[1] & 0x7f;
    const int velocity = bytes[2] & 0x7f;
    // The whole status byte is compared, so only the first MIDI channel is heard: 0x91 is ignored.
    // A note-on with velocity 0 counts as a note-off, as MIDI defines it.
    const bool noteOn = status == 0x90 && velocity > 0;
    const bool noteOff = status == 0x80 || (status == 0x90 && velocity == 0);
    if (!noteOn && !noteOff)
        return;
    // Note 60 becomes index 48, and notes 0 to 12 all become index 0.
    const int noteIndex = note < 12 ? 0 : note - 12;
    const ToneEntry tone(noteIndex, noteIndex);
    if (noteOn)
        addTone(nullptr, 0, tone, true);
    else
        removeTone(nullptr, 0, tone, true);
}
