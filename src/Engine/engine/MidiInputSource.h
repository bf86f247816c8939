#pragma once
// A listener of tone changes: the views that show selected tones and the tone
// generator dialog. It registers with the dispatcher in its constructor and
// leaves it in its destructor.
//
// Threads: tonesChanged may arrive on the MIDI input thread (a note from a
// MIDI keyboard); implementations must not touch widgets there but hand the
// change to the GUI thread (a queued call).
class ToneDispatcher;
class ToneSelectionOwner;

#include "devices/ToneEntry.h"

class MidiInputSource
{
public:
    // Group 4 in tonesChanged means "all groups".
    static constexpr int allGroups = 4;

    // owner: the file this source belongs to, or null.
    MidiInputSource(ToneDispatcher* dispatcher, ToneSelectionOwner* owner);
    virtual ~MidiInputSource();
    MidiInputSource(const MidiInputSource&) = delete;
    MidiInputSource& operator=(const MidiInputSource&) = delete;

    // Offered a group before the dispatcher takes it over; answering true
    // stops the offer going to later sources.
    virtual bool takeTones(int group, const ToneList& tones, ToneSelectionOwner* owner);
    virtual void tonesChanged(ToneSelectionOwner* owner, int group) = 0;

    ToneDispatcher* getDispatcher() const { return dispatcher; }
    ToneSelectionOwner* getOwner() const { return owner; }
    void setOwner(ToneSelectionOwner* newOwner) { owner = newOwner; }

private:
    ToneDispatcher* dispatcher;
    ToneSelectionOwner* owner;
};
