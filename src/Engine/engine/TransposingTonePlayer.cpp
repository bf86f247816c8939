/*
 * Shifts note indexes by a stored number of semitones on their way to the inner player. The shift,
 * the buffer and the calls made here share one mutex, so the shift cannot change while a group is
 * being sent.
 */
#include "engine/TransposingTonePlayer.h"

#include <algorithm>

TransposingTonePlayer::TransposingTonePlayer(TonePlayer& innerPlayer) : inner(innerPlayer) {}

ToneEntry TransposingTonePlayer::shifted(const ToneEntry& tone, int by)
{
    ToneEntry moved = tone;
    // Zero is the floor: index 3 shifted by -5 gives max(0, -2) = 0.
    moved.noteIndex = static_cast<std::int16_t>(std::max(0, tone.noteIndex + by));
    return moved;
}

void TransposingTonePlayer::playTones(const ToneGroup& group)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (semitones == 0)
    {
        inner.playTones(group);
        return;
    }
    buffer.clear();
    for (const ToneEntry& tone : group)
        buffer.push_back(shifted(tone, semitones));
    inner.playTones(buffer);
}

void TransposingTonePlayer::stopAll(bool stopStream)
{
    std::lock_guard<std::mutex> lock(mutex);
    inner.stopAll(stopStream);
}

void TransposingTonePlayer::updateTone(const ToneEntry& tone)
{
    std::lock_guard<std::mutex> lock(mutex);
    inner.updateTone(shifted(tone, semitones));
}

void TransposingTonePlayer::setSemitones(int value)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Setting the same shift again must not stop the tones that are sounding.
    if (value == semitones)
        return;
    // Notes struck under the old shift would never get their note-off.
    inner.stopAll(false);
    semitones = value;
}

int TransposingTonePlayer::getSemitones() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return semitones;
}
