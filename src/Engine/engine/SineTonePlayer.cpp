/*
 * Turns tone entries into sine voices and forwards them to the adapter. Each call holds the mutex
 * until the adapter returns, so once setAdapter has returned, no call through this player still
 * uses the old adapter.
 */
#include "engine/SineTonePlayer.h"

#include "generator/WavePlayerAdapter.h"

SineTonePlayer::SineTonePlayer(WavePlayerAdapter* sineAdapter) : adapter(sineAdapter) {}

SineTone SineTonePlayer::sineToneOf(const ToneEntry& tone)
{
    SineTone sine;
    sine.id = tone.id;
    sine.frequency = tone.frequency;
    sine.kind = tone.value;
    return sine;
}

void SineTonePlayer::playTones(const ToneGroup& group)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!adapter)
        return;
    // clear keeps the vector's capacity, so later groups of similar size need no allocation. An
    // empty group still reaches the adapter, as an empty list.
    buffer.clear();
    for (const ToneEntry& tone : group)
        buffer.push_back(sineToneOf(tone));
    adapter->playTones(buffer);
}

void SineTonePlayer::stopAll(bool stopStream)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (adapter)
        adapter->stopAll(stopStream);
}

void SineTonePlayer::updateTone(const ToneEntry& tone)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (adapter)
        adapter->retrigger(sineToneOf(tone));
}

void SineTonePlayer::setAdapter(WavePlayerAdapter* sineAdapter)
{
    std::lock_guard<std::mutex> lock(mutex);
    adapter = sineAdapter;
}

WavePlayerAdapter* SineTonePlayer::getAdapter() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return adapter;
}
