/*
 * Turns successive tone lists into MIDI messages by merging the new list with the sounding one,
 * both in ascending id order. New tones take a channel from a free list threaded through
 * nextChannel, kept tones hold theirs, and ended tones give theirs back. The lists, the pool and
 * the device pointer change together under one mutex; the private helpers take no lock and rely on
 * the caller holding it.
 */
#include "devices/MidiTonePlayer2.h"

#include "devices/MidiOutDevice.h"
#include "devices/ToneEntry.h"

#include <algorithm>

namespace
{
constexpr int poolChannels[MidiTonePlayer2::poolSize] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};

int midiNote(int noteIndex)
{
    return noteIndex + 12;
}

TonePlayer::ToneGroup::iterator findTone(TonePlayer::ToneGroup& tones, int id)
{
    // The binary search needs ascending ids; playTones keeps that order because it appends to
    // merged in merge order.
    const auto at = std::lower_bound(tones.begin(), tones.end(), id,
                                     [](const ToneEntry& tone, int wanted) { return tone.id < wanted; });
    return at != tones.end() && at->id == id ? at : tones.end();
}
}

MidiTonePlayer2::MidiTonePlayer2(MidiOutDevice* outputDevice) : device(outputDevice)
{
    current.reserve(poolSize);
    merged.reserve(poolSize);
    refillPool();
}

void MidiTonePlayer2::refillPool()
{
    // Each entry names the free channel after its index: 1 leads to 2, 8 skips to 10, and 15 leads
    // to poolEnd. Entries for channels outside the pool stay at poolEnd.
    nextChannel.fill(poolEnd);
    for (int i = 0; i + 1 < poolSize; ++i)
        nextChannel[static_cast<std::size_t>(poolChannels[i])] = poolChannels[i + 1];
    nextChannel[static_cast<std::size_t>(poolChannels[poolSize - 1])] = poolEnd;
    head = poolChannels[0];
}

int MidiTonePlayer2::takeChannel()
{
    const int channel = head;
    if (channel != poolEnd)
        head = nextChannel[static_cast<std::size_t>(channel)];
    return channel;
}

void MidiTonePlayer2::releaseChannel(int channel)
{
    if (channel < 0 || channel >= poolEnd)
        return;
    // The freed channel goes to the front, so the next new tone takes it first. Releasing one
    // channel twice would make the list loop.
    nextChannel[static_cast<std::size_t>(channel)] = head;
    head = channel;
}

void MidiTonePlayer2::playTones(const ToneGroup& group)
{
    std::lock_guard<std::mutex> lock(mutex);
    merged.clear();
    if (!device)
        return;
    auto old = current.begin();
    auto now = group.cbegin();
    while (old != current.end() || now != group.cend()) {
        // With ids 1 and 3 sounding and 1 and 2 wanted, 1 is kept, 2 starts and 3 ends. Duplicate
        // or unsorted ids would break this pairing.
        if (now == group.cend() || (old != current.end() && old->id < now->id)) {
            device->noteOff(old->channel, midiNote(old->noteIndex));
            releaseChannel(old->channel);
            ++old;
        } else if (old == current.end() || now->id < old->id) {
            if (head != poolEnd) {
                const int channel = takeChannel();
                // The bend goes out before the note-on so that the attack already has the right
                // pitch.
                device->pitchBend(channel, now->pitchBend);
                device->noteOn(channel, midiNote(now->noteIndex), -1);
                merged.push_back(*now);
                merged.back().channel = channel;
            }
            ++now;
        } else {
            const int channel = old->channel;
            const bool noteChanged = old->noteIndex != now->noteIndex;
            // The old note must end before its index is overwritten below, since a note-off has to
            // name the note that was struck.
            if (noteChanged)
                device->noteOff(channel, midiNote(old->noteIndex));
            device->pitchBend(channel, now->pitchBend);
            if (noteChanged)
                device->noteOn(channel, midiNote(now->noteIndex), -1);
            *old = *now;
            // The assignment above also copied the caller's channel field, so the channel really
            // held is put back; otherwise the later note-off would go astray.
            old->channel = channel;
            merged.push_back(*old);
            ++old;
            ++now;
        }
    }
    current.swap(merged);
}

void MidiTonePlayer2::stopAll(bool)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (device) {
        for (int channel = 1; channel < 16; ++channel)
            device->allNotesOff(channel);
    }
    current.clear();
    refillPool();
}

void MidiTonePlayer2::updateTone(const ToneEntry& tone)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!device)
        return;
    const auto at = findTone(current, tone.id);
    if (at == current.end())
        return;
    // Uses the stored channel and note, not those of the argument. The channel's bend is not sent
    // again.
    device->noteOff(at->channel, midiNote(at->noteIndex));
    device->noteOn(at->channel, midiNote(at->noteIndex), -1);
}

void MidiTonePlayer2::setInstrument(int program)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!device)
        return;
    // The second modulo keeps negative programs in range: −1 becomes 255, and 300 becomes 44.
    const int value = ((program % 256) + 256) % 256;
    for (int channel : poolChannels)
        device->programChange(channel, value);
}

void MidiTonePlayer2::setDevice(MidiOutDevice* newDevice)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Only the pointer changes. Listed tones keep their channels, and their later note-offs go to
    // the new device.
    device = newDevice;
}

MidiOutDevice* MidiTonePlayer2::getDevice() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return device;
}

TonePlayer::ToneGroup MidiTonePlayer2::soundingTones() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return current;
}

int MidiTonePlayer2::nextFreeChannel() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return head;
}
