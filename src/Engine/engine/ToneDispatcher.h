#pragma once
// The engine's tone selection: it shows and plays the tone groups of the
// current owner (the active file). It keeps its own copy of the three groups,
// hands every new state of a group to that group's TonePlayer and tells every
// registered MidiInputSource, except the one that caused a change, what
// changed. While synchronised its groups mirror the owner's groups.
//
// Threads: the MIDI input thread changes group 0 (notes from a keyboard)
// while the GUI thread does everything else. One recursive mutex guards the
// groups, the sources and the players, so the two threads never change the
// lists at the same time and calls into one tone player never overlap. The
// players and sources are called with that mutex held: they must not wait
// for the other thread (sources queue their work to the GUI thread).
//
// Owners, players, sources and the observer are not owned; each unregisters
// (or is cleared) before it goes away.
#include "devices/ToneEntry.h"

#include <array>
#include <mutex>
#include <vector>

class MidiInputSource;
class ToneSelectionOwner;
class TonePlayer;

class ToneDispatcher
{
public:
    static constexpr int groupCount = 3;

    // Told which tone output is about to be used (the engine lets the tone
    // generator recorder follow it).
    class Observer
    {
    public:
        virtual ~Observer() = default;
        virtual void toneOutputInUse(int group) = 0;
    };

    ToneDispatcher();
    ~ToneDispatcher();
    ToneDispatcher(const ToneDispatcher&) = delete;
    ToneDispatcher& operator=(const ToneDispatcher&) = delete;

    // The dispatcher's group g when the requester is null or the current
    // owner, else an empty list. A copy: the MIDI thread may change the group
    // right after.
    ToneList tones(const ToneSelectionOwner* requester, int group) const;

    void addTone(MidiInputSource* sender, int group, const ToneEntry& tone, bool notify);
    void removeTone(MidiInputSource* sender, int group, const ToneEntry& tone, bool notify);
    // Works on the current owner's groups; does nothing without an owner.
    void selectTone(MidiInputSource* sender, int group, const ToneEntry& tone, bool select, bool exclusive);
    void deselectAllTones(bool notify);
    void clearGroup(int group, bool notify);
    // Takes over the owner's group g (only for the current owner).
    void setGroupTones(MidiInputSource* sender, int group, ToneSelectionOwner* owner);
    void notifyGroupsChanged(MidiInputSource* sender);

    void setOwner(ToneSelectionOwner* owner);
    void forgetOwner(ToneSelectionOwner* owner);
    ToneSelectionOwner* getOwner() const;
    void clear(bool stopStreams);

    bool isSynchronised() const;
    void setSynchronised(bool on);

    void setGroupPlayer(int group, TonePlayer* player);
    TonePlayer* groupPlayer(int group) const;
    void clearGroupPlayers();
    void setObserver(Observer* observer);

    void notifyAllSources();

    // Called by MidiInputSource's constructor and destructor.
    void registerSource(MidiInputSource* source);
    void unregisterSource(MidiInputSource* source);

    // A note message from the MIDI input (any thread): note-on with a
    // velocity adds, note-off or velocity 0 removes, in group 0, the tone of
    // note index MIDI note - 12 (0 below 12). Other messages are ignored.
    void handleMidiMessage(const unsigned char* bytes, std::size_t length);

private:
    bool validGroup(int group) const { return group >= 0 && group < groupCount; }
    void playGroup(int group);
    void notifySources(MidiInputSource* sender, int group);
    void addToneLocked(MidiInputSource* sender, int group, const ToneEntry& tone, bool notify);
    void removeToneLocked(MidiInputSource* sender, int group, const ToneEntry& tone, bool notify);

    mutable std::recursive_mutex mutex;
    ToneSelectionOwner* owner = nullptr;
    std::array<ToneList, groupCount> groups;
    bool synchronised = false;
    std::vector<MidiInputSource*> sources;
    std::array<TonePlayer*, groupCount> players{};
    Observer* observer = nullptr;
};
