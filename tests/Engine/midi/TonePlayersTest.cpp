/*
 * Feeds successive tone groups to the two tone players and compares the MIDI messages that reach a
 * recording device, in order, as short strings. Both players compare the new group with the tones
 * still sounding, by tone id, and send what has to change. The piano player keeps to channel 0,
 * while the other gives each sounding tone a channel of its own from a pool and bends it there.
 * take() also empties the record, so a bare take() drops the messages of the setup steps. The last
 * part runs two threads on one player to show that its calls into the device are serialized.
 */
#include "RecordingMidiOutDevice.h"

#include "devices/MidiTonePlayer2.h"
#include "devices/PianoMidiPlayer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
using Calls = std::vector<std::string>;

ToneEntry tone(int id, int noteIndex, int bend = 0)
{
    ToneEntry entry;
    entry.id = id;
    entry.noteIndex = static_cast<std::int16_t>(noteIndex);
    entry.pitchBend = static_cast<std::int16_t>(bend);
    return entry;
}

// group({}) gives an empty group, with which the tests end whatever still sounds.
TonePlayer::ToneGroup group(std::initializer_list<ToneEntry> tones)
{
    return TonePlayer::ToneGroup(tones);
}
}

TEST(PianoMidiPlayer, SendsOnlyTheDifferenceOnChannelZero)
{
    RecordingMidiOutDevice device;
    PianoMidiPlayer player(&device);

    // The MIDI note is the note index plus 12, so index 45 is sent as 57 and 48 as 60.
    player.playTones(group({tone(45, 45), tone(48, 48)}));
    EXPECT_EQ(device.take(), (Calls{"on 0 57 -1", "on 0 60 -1"}));

    player.playTones(group({tone(45, 45), tone(48, 48)}));
    EXPECT_TRUE(device.take().empty());

    // Id 48 is in both groups and gets no message; 45 is gone and 50 is new. The note-off comes
    // before the note-on.
    player.playTones(group({tone(48, 48), tone(50, 50)}));
    EXPECT_EQ(device.take(), (Calls{"off 0 57", "on 0 62 -1"}));

    player.playTones(group({}));
    EXPECT_EQ(device.take(), (Calls{"off 0 60", "off 0 62"}));
    EXPECT_TRUE(player.soundingTones().empty());
}

TEST(PianoMidiPlayer, ToneThatMovesToAnotherNoteEndsTheOldNote)
{
    RecordingMidiOutDevice device;
    PianoMidiPlayer player(&device);
    player.playTones(group({tone(1, 45)}));
    device.take();

    // The id stays 1 but the index moves from 45 to 46. Matching by id alone would leave note 57
    // sounding, so the old note must end before 58 starts.
    player.playTones(group({tone(1, 46)}));
    EXPECT_EQ(device.take(), (Calls{"off 0 57", "on 0 58 -1"}));
    player.playTones(group({}));
    EXPECT_EQ(device.take(), (Calls{"off 0 58"}));
}

TEST(PianoMidiPlayer, StopAllWithAndWithoutDevice)
{
    RecordingMidiOutDevice device;
    PianoMidiPlayer player(nullptr);
    // stopAll without a device keeps the list, as the size of 2 further down shows, so an empty
    // list here means that playTones stored nothing.
    player.playTones(group({tone(1, 45)}));
    player.stopAll(true);
    EXPECT_TRUE(player.soundingTones().empty());

    player.setDevice(&device);
    player.playTones(group({tone(1, 45), tone(2, 47)}));
    device.take();

    player.setDevice(nullptr);
    player.stopAll(true);
    EXPECT_EQ(player.soundingTones().size(), 2u);

    player.setDevice(&device);
    player.stopAll(false);
    EXPECT_EQ(device.take(), (Calls{"alloff 0"}));
    // The same two tones are struck again, which proves that stopAll emptied the list; otherwise
    // they would count as still sounding and send nothing.
    player.playTones(group({tone(1, 45), tone(2, 47)}));
    EXPECT_EQ(device.take(), (Calls{"on 0 57 -1", "on 0 59 -1"}));
}

TEST(PianoMidiPlayer, UpdateToneStrikesAgainAndInstrumentGoesToChannelZero)
{
    RecordingMidiOutDevice device;
    PianoMidiPlayer player(&device);
    // Tone 7 was never played. The piano player strikes it all the same, taking the note from the
    // argument: 50 + 12 = 62.
    player.updateTone(tone(7, 50));
    EXPECT_EQ(device.take(), (Calls{"off 0 62", "on 0 62 -1"}));

    // A program number above the MIDI range is reduced, not refused: 300 - 256 = 44.
    player.setInstrument(300);
    EXPECT_EQ(device.take(), (Calls{"program 0 44"}));

    player.setDevice(nullptr);
    player.updateTone(tone(7, 50));
    player.setInstrument(1);
    EXPECT_TRUE(device.take().empty());
}

TEST(MidiTonePlayer2, ChannelsComeFromThePoolInOrderSkippingZeroAndNine)
{
    RecordingMidiOutDevice device;
    MidiTonePlayer2 player(&device);
    TonePlayer::ToneGroup tones;
    // Nine tones are just enough to pass the gap: tones 0 to 7 take channels 1 to 8 and tone 8
    // takes 10, as channel 9 is percussion in General MIDI. Tone i accounts for calls 2i and 2i +
    // 1, its bend and then its note-on.
    for (int i = 0; i < 9; ++i)
        tones.push_back(tone(i, 40 + i, 10 * i));
    player.playTones(tones);

    const Calls calls = device.take();
    ASSERT_EQ(calls.size(), 18u);
    EXPECT_EQ(calls[0], "bend 1 0");
    EXPECT_EQ(calls[1], "on 1 52 -1");
    EXPECT_EQ(calls[14], "bend 8 70");
    EXPECT_EQ(calls[16], "bend 10 80");
    EXPECT_EQ(calls[17], "on 10 60 -1");
    EXPECT_EQ(player.soundingTones()[8].channel, 10);

    // The channel released last is the next one taken.
    tones.erase(tones.begin() + 2);
    tones.push_back(tone(100, 70));
    player.playTones(tones);
    const Calls next = device.take();
    // Tones 0 and 1 go on and send one bend each, so the note-off of tone 2 (42 + 12 = 54) is the
    // third call. Its channel 3 goes to tone 100 although channel 11 has not been used yet.
    EXPECT_EQ(next[2], "off 3 54");
    EXPECT_EQ(next[next.size() - 2], "bend 3 0");
    EXPECT_EQ(next.back(), "on 3 82 -1");
}

TEST(MidiTonePlayer2, TonesThatGoOnGetTheirBendAndANewNoteOnlyWhenItMoves)
{
    RecordingMidiOutDevice device;
    MidiTonePlayer2 player(&device);
    player.playTones(group({tone(1, 45, 100), tone(2, 50, -20)}));
    device.take();

    player.playTones(group({tone(1, 45, 100), tone(2, 50, -20)}));
    EXPECT_EQ(device.take(), (Calls{"bend 1 100", "bend 2 -20"}));

    // The bend goes out between the old note's end and the new note's start, so note 58 begins at
    // its right pitch. Tone 2 keeps its note and gets a bend alone.
    player.playTones(group({tone(1, 46, 300), tone(2, 50, 5)}));
    EXPECT_EQ(device.take(), (Calls{"off 1 57", "bend 1 300", "on 1 58 -1", "bend 2 5"}));
    EXPECT_EQ(player.soundingTones()[0].noteIndex, 46);
    EXPECT_EQ(player.soundingTones()[0].channel, 1);
}

TEST(MidiTonePlayer2, FifteenthToneWaitsForAFreeChannel)
{
    RecordingMidiOutDevice device;
    MidiTonePlayer2 player(&device);
    TonePlayer::ToneGroup tones;
    for (int i = 0; i < 15; ++i)
        tones.push_back(tone(i, 30 + i));
    player.playTones(tones);
    // The pool has 14 channels, so 14 tones send two calls each, 28 in all. The tone left over is
    // not stored, which lets a later group start it as new.
    EXPECT_EQ(device.take().size(), 28u);
    EXPECT_EQ(player.soundingTones().size(), 14u);
    EXPECT_EQ(player.nextFreeChannel(), MidiTonePlayer2::poolEnd);

    // Tone 0 ends; the same group without it gives tone 14 tone 0's channel.
    tones.erase(tones.begin());
    player.playTones(tones);
    const Calls calls = device.take();
    // Tone 0 was index 30, note 42; tone 14 is index 44, note 56. The channel has to be released
    // before new tones look for one, or tone 14 would still find the pool empty.
    EXPECT_EQ(calls.front(), "off 1 42");
    EXPECT_EQ(calls[calls.size() - 2], "bend 1 0");
    EXPECT_EQ(calls.back(), "on 1 56 -1");
    EXPECT_EQ(player.soundingTones().size(), 14u);
}

TEST(MidiTonePlayer2, StopAllSilencesChannelsOneToFifteenAndRefillsThePool)
{
    RecordingMidiOutDevice device;
    MidiTonePlayer2 player(&device);
    player.playTones(group({tone(1, 45), tone(2, 46)}));
    device.take();

    player.stopAll(true);
    Calls expected;
    // Channel 9 is silenced too, although the pool never hands it out.
    for (int channel = 1; channel <= 15; ++channel)
        expected.push_back("alloff " + std::to_string(channel));
    EXPECT_EQ(device.take(), expected);
    EXPECT_TRUE(player.soundingTones().empty());
    EXPECT_EQ(player.nextFreeChannel(), 1);

    player.playTones(group({tone(3, 45)}));
    player.setDevice(nullptr);
    // Here the list and the pool are reset even without a device, unlike in the piano player.
    player.stopAll(false);
    EXPECT_TRUE(player.soundingTones().empty());
    EXPECT_EQ(player.nextFreeChannel(), 1);
}

TEST(MidiTonePlayer2, UpdateToneUsesTheStoredNoteAndIgnoresUnknownIds)
{
    RecordingMidiOutDevice device;
    MidiTonePlayer2 player(&device);
    player.playTones(group({tone(4, 45, 12)}));
    device.take();

    // Note 60 and bend 999 are ignored: the id finds the stored tone, whose note 45 + 12 = 57 is
    // struck again without a bend.
    player.updateTone(tone(4, 60, 999));
    EXPECT_EQ(device.take(), (Calls{"off 1 57", "on 1 57 -1"}));
    player.updateTone(tone(5, 60));
    EXPECT_TRUE(device.take().empty());
}

TEST(MidiTonePlayer2, WithoutDeviceNothingIsSentAndTheListStays)
{
    RecordingMidiOutDevice device;
    MidiTonePlayer2 player(&device);
    player.playTones(group({tone(1, 45)}));
    device.take();

    player.setDevice(nullptr);
    player.playTones(group({}));
    player.updateTone(tone(1, 45));
    player.setInstrument(5);
    EXPECT_EQ(player.soundingTones().size(), 1u);

    player.setDevice(&device);
    EXPECT_TRUE(device.take().empty());
    // The tone stayed in the list while the device was away, so its note-off can still be sent
    // now.
    player.playTones(group({}));
    EXPECT_EQ(device.take(), (Calls{"off 1 57"}));
}

TEST(MidiTonePlayer2, InstrumentGoesToEveryPoolChannel)
{
    RecordingMidiOutDevice device;
    MidiTonePlayer2 player(&device);
    player.setInstrument(256 + 92);
    Calls expected;
    for (int channel : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15})
        expected.push_back("program " + std::to_string(channel) + " 92");
    EXPECT_EQ(device.take(), expected);
}

namespace
{
// Notices when two calls are inside the device at the same time.
class OverlapDetectingDevice : public MidiOutDevice
{
public:
    void noteOn(int, int, int) override { enter(); }
    void noteOff(int, int) override { enter(); }
    void pitchBend(int, int) override { enter(); }
    void allNotesOff(int) override { enter(); }

    std::atomic<bool> overlapped{false};

private:
    // fetch_add returns the count before this call, so anything but 0 means that another thread is
    // still inside. The loop keeps the call open longer, giving a second thread time to arrive.
    void enter()
    {
        if (inside.fetch_add(1) != 0)
            overlapped = true;
        for (int i = 0; i < 200; ++i)
            spin.fetch_add(1, std::memory_order_relaxed);
        inside.fetch_sub(1);
    }
    std::atomic<int> inside{0};
    std::atomic<int> spin{0};
};

template <typename Player>
bool callsOverlap()
{
    OverlapDetectingDevice device;
    Player player(&device);
    // Tone 2 is in both groups with different notes and the others come and go, so switching
    // groups keeps producing device calls.
    const TonePlayer::ToneGroup a = group({tone(1, 40, 1), tone(2, 41, 2), tone(3, 42, 3)});
    const TonePlayer::ToneGroup b = group({tone(2, 43, 4), tone(4, 44, 5)});
    auto run = [&](const TonePlayer::ToneGroup& first, const TonePlayer::ToneGroup& second) {
        for (int i = 0; i < 2000; ++i) {
            player.playTones(i % 2 ? first : second);
            player.updateTone(first.front());
            if (i % 97 == 0)
                player.stopAll(false);
        }
    };
    std::thread midiThread(run, a, b);
    run(b, a);
    // Joining comes before the flag is read and before player and device go out of scope, since
    // the thread uses both by reference.
    midiThread.join();
    return device.overlapped;
}
}

TEST(TonePlayers, CallsFromTwoThreadsNeverOverlapInsideOnePlayer)
{
    EXPECT_FALSE(callsOverlap<PianoMidiPlayer>());
    EXPECT_FALSE(callsOverlap<MidiTonePlayer2>());
}
