#pragma once
// An owner of three tone groups: 0 the piano (keyboard and MIDI input), 1 the
// overtone sliders' tones, 2 the tracked pitch note. Every open file is one
// (the file session); the engine's ToneDispatcher shows and plays the groups
// of the current owner. Each group is sorted by id, ids unique.
//
// Threads: the groups are changed through the dispatcher, which serialises
// the GUI thread and the MIDI input thread; code that edits a group directly
// (a session collecting its slider tones) does so on the GUI thread and hands
// the result to the dispatcher with ToneDispatcher::setGroupTones.
#include "devices/ToneEntry.h"

#include <array>

class ToneDispatcher;

class ToneSelectionOwner
{
public:
    static constexpr int groupCount = 3;

    ToneSelectionOwner() = default;
    virtual ~ToneSelectionOwner();
    ToneSelectionOwner(const ToneSelectionOwner&) = delete;
    ToneSelectionOwner& operator=(const ToneSelectionOwner&) = delete;

    // Makes this owner current in the dispatcher; the file session adds its
    // own work around it. Answers whether the owner is now current.
    virtual bool activateTones(ToneDispatcher& dispatcher) { return activate(dispatcher); }
    bool activate(ToneDispatcher& dispatcher);

    // Group g (0 … 2); out-of-range groups answer an empty list.
    const ToneList& group(int g) const;
    ToneList& group(int g);
    void clearAllGroups();

private:
    std::array<ToneList, groupCount> groups;
    ToneList outOfRange;
};
