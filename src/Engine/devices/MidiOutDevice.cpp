/*
 * Gives a MIDI output its base behaviour: program changes and the player listener do nothing,
 * while the open flag, default velocity and note bookkeeping work here. With tracking on, notes
 * and bends are recorded under trackingMutex, and isNoteSounding checks a query against that
 * record. pitchBendCents converts and then calls the virtual pitchBend, so an override of
 * pitchBend also receives bends given in cents.
 */
#include "devices/MidiOutDevice.h"

#include <algorithm>
#include <cmath>

MidiOutDevice::~MidiOutDevice() = default;

unsigned MidiOutDevice::isAvailable()
{
    return 1;
}

void MidiOutDevice::open(unsigned)
{
    openFlag = true;
}

void MidiOutDevice::close()
{
    {
        std::lock_guard<std::mutex> lock(trackingMutex);
        soundingNotes.clear();
        channelBends.assign(channelCount, 0);
        tracking = false;
    }
    openFlag = false;
}

void MidiOutDevice::setPlayerListener(PlayerListener*) {}

void MidiOutDevice::programChange(int, int) {}

void MidiOutDevice::noteOn(int channel, int note, int)
{
    // Channel 1, note 60 is stored under key 1 × 256 + 60 = 316. A repeated note-on sets the same
    // entry, so one note-off removes it.
    std::lock_guard<std::mutex> lock(trackingMutex);
    if (tracking)
        soundingNotes[noteKey(channel, note)] = true;
}

void MidiOutDevice::noteOff(int channel, int note)
{
    std::lock_guard<std::mutex> lock(trackingMutex);
    if (tracking)
        soundingNotes.erase(noteKey(channel, note));
}

void MidiOutDevice::allNotesOff(int)
{
    std::lock_guard<std::mutex> lock(trackingMutex);
    if (tracking)
        soundingNotes.clear();
}

void MidiOutDevice::pitchBend(int channel, int value)
{
    std::lock_guard<std::mutex> lock(trackingMutex);
    if (!tracking)
        return;
    channelBends.resize(channelCount, 0);
    if (channel >= 0 && channel < channelCount)
        channelBends[static_cast<std::size_t>(channel)] = value;
}

void MidiOutDevice::pitchBendCents(int channel, float cents)
{
    pitchBend(channel, pitchBendValueOfCents(cents));
}

int MidiOutDevice::pitchBendValueOfCents(double cents)
{
    // The tiny offset settles ties upwards: −100 cents gives −4095.5 and becomes −4095. Clamping
    // follows rounding, so 300 cents ends at 8191.
    const long value = std::lrint(cents / 200.0 * 8191.0 + 1e-11);
    return static_cast<int>(std::max(-8192L, std::min(8191L, value)));
}

void MidiOutDevice::setDefaultVelocity(int velocity)
{
    defaultVelocity = std::max(0, std::min(127, velocity));
}

int MidiOutDevice::effectiveVelocity(int velocity) const
{
    // Zero stays zero; only negative requests, such as the tone players' −1, take the default, and
    // 200 becomes 127.
    return velocity < 0 ? defaultVelocity : std::min(127, velocity);
}

void MidiOutDevice::setNoteTracking(bool on)
{
    std::lock_guard<std::mutex> lock(trackingMutex);
    tracking = on;
}

bool MidiOutDevice::isNoteTracking() const
{
    std::lock_guard<std::mutex> lock(trackingMutex);
    return tracking;
}

bool MidiOutDevice::isNoteSounding(int channel, int note, int bend) const
{
    std::lock_guard<std::mutex> lock(trackingMutex);
    const auto at = soundingNotes.find(noteKey(channel, note));
    if (at == soundingNotes.end() || !at->second)
        return false;
    // Bends are kept for channels 0–15 only, so a note recorded on another channel counts as
    // unbent.
    if (channel < 0 || channel >= channelCount)
        return bend == 0;
    return channelBends[static_cast<std::size_t>(channel)] == bend;
}
