/*
 * Keeps the list of tones sounding on one shared channel and sends the changes when a new list
 * arrives. playTones walks the old and new lists side by side by id, builds the result in merged
 * and swaps it into current. Both lists must therefore be in ascending id order. The list and the
 * device pointer are guarded by the same mutex.
 */
#include "devices/PianoMidiPlayer.h"

#include "devices/MidiOutDevice.h"

namespace
{
constexpr int pianoChannel = 0;
constexpr int reserveTones = 128;

int midiNote(const ToneEntry& tone)
{
    return tone.noteIndex + 12;
}
}

PianoMidiPlayer::PianoMidiPlayer(MidiOutDevice* outputDevice) : device(outputDevice)
{
    // This reserves space and sets no limit: a longer group still plays, but the lists then have
    // to allocate.
    current.reserve(reserveTones);
    merged.reserve(reserveTones);
}

void PianoMidiPlayer::playTones(const ToneGroup& group)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!device)
        return;
    // After the last swap merged still holds the list before the current one, so it is emptied
    // here; clearing keeps its capacity.
    merged.clear();
    auto old = current.cbegin();
    auto now = group.cbegin();
    while (old != current.cend() || now != group.cend()) {
        // With ids 2 and 5 sounding and 5 and 7 wanted, 2 gets a note-off, 5 carries on without a
        // new attack and 7 gets a note-on.
        if (now == group.cend() || (old != current.cend() && old->id < now->id)) {
            device->noteOff(pianoChannel, midiNote(*old));
            ++old;
        } else if (old == current.cend() || now->id < old->id) {
            device->noteOn(pianoChannel, midiNote(*now), -1);
            merged.push_back(*now);
            ++now;
        } else {
            // A tone that keeps its id but moves to another note would
            // otherwise hang: its later note-off names the new note.
            if (old->noteIndex != now->noteIndex) {
                device->noteOff(pianoChannel, midiNote(*old));
                device->noteOn(pianoChannel, midiNote(*now), -1);
            }
            // The new entry is stored, so a later note-off names the note now sounding.
            merged.push_back(*now);
            ++old;
            ++now;
        }
    }
    current.swap(merged);
}

void PianoMidiPlayer::stopAll(bool)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Without a device the list is left as it is, as in playTones.
    if (!device)
        return;
    device->allNotesOff(pianoChannel);
    current.clear();
}

void PianoMidiPlayer::updateTone(const ToneEntry& tone)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!device)
        return;
    // The note comes from the argument, and the sounding list is neither searched nor changed.
    device->noteOff(pianoChannel, midiNote(tone));
    device->noteOn(pianoChannel, midiNote(tone), -1);
}

void PianoMidiPlayer::setInstrument(int program)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (device)
        device->programChange(pianoChannel, ((program % 256) + 256) % 256);
}

void PianoMidiPlayer::setDevice(MidiOutDevice* newDevice)
{
    std::lock_guard<std::mutex> lock(mutex);
    device = newDevice;
}

MidiOutDevice* PianoMidiPlayer::getDevice() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return device;
}

TonePlayer::ToneGroup PianoMidiPlayer::soundingTones() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return current;
}
