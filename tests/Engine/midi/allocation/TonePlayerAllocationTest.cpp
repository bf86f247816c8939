// Proves that the tone players allocate nothing in a steady state: once their
// lists have grown, playing changing groups only swaps the two lists.
#include "devices/MidiOutDevice.h"
#include "devices/MidiTonePlayer2.h"
#include "devices/PianoMidiPlayer.h"

#include "support/CountingOperatorNew.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Counts notes and bends without storing them, so that the device adds no allocations of its own
// to the measurement.
class CountingDevice : public MidiOutDevice
{
public:
    void noteOn(int, int, int) override { ++calls; }
    void noteOff(int, int) override { ++calls; }
    void pitchBend(int, int) override { ++calls; }
    long calls = 0;
};

// Returns ten tones, then the five with odd ids one index higher and bent, then an empty group.
// Playing them in turn makes tones start, move and end.
std::vector<TonePlayer::ToneGroup> changingGroups()
{
    std::vector<TonePlayer::ToneGroup> groups(3);
    for (int i = 0; i < 10; ++i) {
        ToneEntry tone;
        tone.id = i;
        tone.noteIndex = static_cast<std::int16_t>(40 + i);
        groups[0].push_back(tone);
        tone.noteIndex = static_cast<std::int16_t>(41 + i);
        tone.pitchBend = 100;
        if (i % 2)
            groups[1].push_back(tone);
    }
    return groups;
}

template <typename Player>
long allocationsWhilePlaying()
{
    CountingDevice device;
    Player player(&device);
    const std::vector<TonePlayer::ToneGroup> groups = changingGroups();
    for (const TonePlayer::ToneGroup& group : groups)
        player.playTones(group);

    // Counting starts after one pass over the groups, which has already grown the players' lists.
    HeapCounting::HeapWatch watch;
    for (int round = 0; round < 50; ++round) {
        for (const TonePlayer::ToneGroup& group : groups)
            player.playTones(group);
        player.updateTone(groups[0][3]);
    }
    player.stopAll(false);
    player.playTones(groups[0]);
    // Guards against an empty success: a player that sent nothing would hardly allocate either.
    EXPECT_GT(device.calls, 0);
    return watch.calls();
}
}

TEST(TonePlayerAllocation, CounterSeesAllocations)
{
    // Makes a zero elsewhere meaningful: the vector object and its buffer are two separate
    // allocations, and the counter has to see both.
    HeapCounting::HeapWatch watch;
    std::vector<int>* made = new std::vector<int>(3);
    delete made;
    EXPECT_GE(watch.calls(), 2);
}

TEST(TonePlayerAllocation, SteadyStatePlayingAllocatesNothing)
{
    EXPECT_EQ(allocationsWhilePlaying<PianoMidiPlayer>(), 0);
    EXPECT_EQ(allocationsWhilePlaying<MidiTonePlayer2>(), 0);
}
