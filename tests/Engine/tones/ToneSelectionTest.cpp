// The selected-tone record, the dispatcher's group rules and the MIDI input
// path that reaches it from another thread.
#include "devices/TonePlayer.h"
#include "engine/MidiInputSource.h"
#include "engine/ToneDispatcher.h"
#include "devices/ToneEntry.h"
#include "engine/ToneSelectionOwner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Records what the dispatcher asks of a player.
class RecordingPlayer : public TonePlayer
{
public:
    void playTones(const ToneGroup& group) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back("play " + std::to_string(group.size()));
        lastGroup = group;
    }
    void stopAll(bool stopStream) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(stopStream ? "stop stream" : "stop");
    }
    void updateTone(const ToneEntry& tone) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back("update " + std::to_string(tone.id));
    }
    std::mutex mutex;
    std::vector<std::string> calls;
    ToneGroup lastGroup;
};

class RecordingSource : public MidiInputSource
{
public:
    using MidiInputSource::MidiInputSource;
    void tonesChanged(ToneSelectionOwner*, int group) override { groups.push_back(group); }
    std::vector<int> groups;
};

std::vector<int> ids(const ToneList& tones)
{
    std::vector<int> out;
    for (const ToneEntry& tone : tones)
        out.push_back(tone.id);
    return out;
}

} // namespace

TEST(ToneEntryTest, NoteIndexAndBendFromFrequency)
{
    struct Case { float frequency; int noteIndex; int bend; };
    const Case cases[] = {
        {440.0f, 57, 0},
        {446.0f, 57, 960},   // 23.45 cents above a1
        {261.6256f, 48, 0},  // c1 (middle C)
        {0.0f, 0, 0},        // no frequency: the lowest note, no bend
    };
    for (const Case& c : cases) {
        const ToneEntry tone(7, c.frequency);
        EXPECT_EQ(tone.id, 7);
        EXPECT_EQ(tone.noteIndex, c.noteIndex) << c.frequency;
        EXPECT_EQ(tone.pitchBend, c.bend) << c.frequency;
        EXPECT_EQ(tone.channel, -1);
        EXPECT_EQ(tone.value, 0);
    }
    const double cents = std::log(446.0 / 440.0) * 1731.2340490667873;
    EXPECT_NEAR(cents, 23.45, 0.005);
}

TEST(ToneEntryTest, ConstructorsAndDefaults)
{
    const ToneEntry empty;
    EXPECT_EQ(empty.id, 0);
    EXPECT_EQ(empty.frequency, 0.0f);
    EXPECT_EQ(empty.noteIndex, 0);
    EXPECT_EQ(empty.pitchBend, 0);
    EXPECT_EQ(empty.channel, -1);

    const ToneEntry a1(1, 57);
    EXPECT_FLOAT_EQ(a1.frequency, 440.0f);
    EXPECT_EQ(a1.pitchBend, 0);
    // Above the note table the tempered scale goes on from a1.
    EXPECT_NEAR(ToneEntry::noteFrequency(157, true), std::pow(2.0, 100.0 / 12.0) * 440.0, 1e-6);

    const ToneEntry slider(1003, 45, 2, 221.0f, -100.0f);
    EXPECT_EQ(slider.value, 2);
    EXPECT_EQ(slider.pitchBend, -4095); // -4095.5: exact halves round up
    EXPECT_EQ(ToneEntry::pitchBendOfCents(200.0f), 8191);
    EXPECT_EQ(ToneEntry::pitchBendOfCents(-1000.0f), -8192); // clamped to the MIDI range

    // Below C0 (a MIDI note under 12) the index stays negative, with the
    // tempered frequency below C0; only the 16-bit range limits it.
    const ToneEntry low(2, -3);
    EXPECT_EQ(low.noteIndex, -3);
    EXPECT_NEAR(low.frequency, std::pow(2.0, -60.0 / 12.0) * 440.0, 1e-4);
    EXPECT_EQ(ToneEntry(3, -12, 0, 8.0f, 0.0f).noteIndex, -12);
    ToneEntry renoted(4, 0);
    renoted.setNoteAndCents(-1, 10.0f);
    EXPECT_EQ(renoted.noteIndex, -1);
    EXPECT_EQ(ToneEntry(5, -100000).noteIndex, -32768);
    EXPECT_EQ(ToneEntry(6, 100000).noteIndex, 32767);

    ToneEntry moved = slider;
    moved.setFrequency(446.0f);
    EXPECT_EQ(moved.id, 1003);
    EXPECT_EQ(moved.value, 2);
    EXPECT_EQ(moved.noteIndex, 57);
    EXPECT_EQ(moved.pitchBend, 960);
}

TEST(ToneDispatcherTest, AddingAPresentIdStrikesItAgainWithoutChangingTheList)
{
    ToneDispatcher dispatcher;
    RecordingPlayer player;
    RecordingSource view(&dispatcher, nullptr);
    RecordingSource sender(&dispatcher, nullptr);
    dispatcher.setGroupPlayer(0, &player);

    dispatcher.addTone(&sender, 0, ToneEntry(5, 5), true);
    dispatcher.addTone(&sender, 0, ToneEntry(2, 2), true);
    dispatcher.addTone(&sender, 0, ToneEntry(5, 5), true);
    EXPECT_EQ(ids(dispatcher.tones(nullptr, 0)), (std::vector<int>{2, 5}));
    EXPECT_EQ(player.calls, (std::vector<std::string>{"play 1", "play 2", "update 5"}));
    // The sender is not told of its own change; the view is, once per change.
    EXPECT_TRUE(sender.groups.empty());
    EXPECT_EQ(view.groups, (std::vector<int>{0, 0}));

    dispatcher.removeTone(nullptr, 0, ToneEntry(9, 9), true); // not there: nothing happens
    dispatcher.removeTone(nullptr, 0, ToneEntry(2, 2), true);
    EXPECT_EQ(ids(dispatcher.tones(nullptr, 0)), (std::vector<int>{5}));
    EXPECT_EQ(player.calls.back(), "play 1");
    EXPECT_EQ(sender.groups, (std::vector<int>{0}));
}

TEST(ToneDispatcherTest, OwnersAndSynchronisation)
{
    ToneDispatcher dispatcher;
    RecordingPlayer player;
    dispatcher.setGroupPlayer(1, &player);
    ToneSelectionOwner file;
    ToneSelectionOwner otherFile;
    file.group(1) = {ToneEntry(1001, 45, 1, 110.0f, 0.0f), ToneEntry(1002, 57, 1, 220.0f, 0.0f)};

    // Not synchronised: a new owner starts with empty groups and silence.
    EXPECT_TRUE(file.activateTones(dispatcher));
    EXPECT_EQ(dispatcher.getOwner(), &file);
    EXPECT_TRUE(dispatcher.tones(nullptr, 1).empty());
    EXPECT_EQ(player.calls.back(), "stop");

    dispatcher.setSynchronised(true);
    dispatcher.setOwner(&file);
    EXPECT_EQ(ids(dispatcher.tones(&file, 1)), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(player.calls.back(), "play 2");
    // Only the current owner sees the groups.
    EXPECT_TRUE(dispatcher.tones(&otherFile, 1).empty());

    // A tone the owner still holds stays while synchronised.
    dispatcher.removeTone(nullptr, 1, ToneEntry(1001, 110.0f), true);
    EXPECT_EQ(ids(dispatcher.tones(nullptr, 1)), (std::vector<int>{1001, 1002}));

    // Selecting changes the owner and, synchronised, the dispatcher too.
    dispatcher.selectTone(nullptr, 1, ToneEntry(1003, 330.0f), true, false);
    EXPECT_EQ(ids(file.group(1)), (std::vector<int>{1001, 1002, 1003}));
    EXPECT_EQ(ids(dispatcher.tones(nullptr, 1)), (std::vector<int>{1001, 1002, 1003}));
    dispatcher.selectTone(nullptr, 1, ToneEntry(1001, 110.0f), false, false);
    EXPECT_EQ(ids(dispatcher.tones(nullptr, 1)), (std::vector<int>{1002, 1003}));
    dispatcher.selectTone(nullptr, 0, ToneEntry(4, 4), true, true); // exclusive empties all groups
    EXPECT_TRUE(file.group(1).empty());
    EXPECT_EQ(ids(file.group(0)), (std::vector<int>{4}));

    // A closed file is forgotten; selecting without an owner does nothing.
    dispatcher.forgetOwner(&otherFile);
    EXPECT_EQ(dispatcher.getOwner(), &file);
    dispatcher.forgetOwner(&file);
    EXPECT_EQ(dispatcher.getOwner(), nullptr);
    dispatcher.selectTone(nullptr, 0, ToneEntry(6, 6), true, false);

    dispatcher.clear(true);
    EXPECT_FALSE(dispatcher.isSynchronised());
    EXPECT_TRUE(dispatcher.tones(nullptr, 0).empty());
    EXPECT_EQ(player.calls.back(), "stop stream");
}

TEST(ToneDispatcherTest, SetGroupTonesOffersTheGroupUntilASourceTakesIt)
{
    class TakingSource : public RecordingSource
    {
    public:
        TakingSource(ToneDispatcher* d, bool takes) : RecordingSource(d, nullptr), takes(takes) {}
        bool takeTones(int, const ToneList& tones, ToneSelectionOwner*) override
        {
            offered = tones.size();
            return takes;
        }
        bool takes;
        std::size_t offered = 0;
    };
    ToneDispatcher dispatcher;
    TakingSource first(&dispatcher, false), second(&dispatcher, true), third(&dispatcher, true);
    ToneSelectionOwner file;
    file.group(1) = {ToneEntry(1001, 110.0f)};
    dispatcher.setOwner(&file);

    dispatcher.setGroupTones(nullptr, 1, &file);
    EXPECT_EQ(first.offered, 1u);
    EXPECT_EQ(second.offered, 1u);
    EXPECT_EQ(third.offered, 0u);
    EXPECT_EQ(ids(dispatcher.tones(nullptr, 1)), (std::vector<int>{1001}));

    ToneSelectionOwner notCurrent;
    notCurrent.group(1) = {ToneEntry(2001, 110.0f)};
    dispatcher.setGroupTones(nullptr, 1, &notCurrent);
    EXPECT_EQ(ids(dispatcher.tones(nullptr, 1)), (std::vector<int>{1001}));
}

TEST(ToneDispatcherTest, MidiMessages)
{
    ToneDispatcher dispatcher;
    struct Case { std::vector<unsigned char> bytes; std::vector<int> after; };
    const Case cases[] = {
        {{0x90, 69, 100}, {57}},       // a1 on
        {{0x90, 5, 100}, {0, 57}},     // below the lowest note: note index 0
        {{0x91, 60, 100}, {0, 57}},    // another channel: ignored
        {{0x90, 60}, {0, 57}},         // too short: ignored
        {{0xB0, 64, 127}, {0, 57}},    // a controller: ignored
        {{0x90, 69, 0}, {0}},          // velocity 0 ends the note
        {{0x80, 5, 64}, {}},           // note off
    };
    for (const Case& c : cases) {
        dispatcher.handleMidiMessage(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(ids(dispatcher.tones(nullptr, 0)), c.after) << int(c.bytes[0]) << " " << int(c.bytes[1]);
    }
}

// Notes from the MIDI input thread and tone changes from the GUI thread
// arrive at once: the groups stay sorted and unique and every note-on is
// matched by its note-off. Run under ThreadSanitizer in the sanitizer build.
TEST(ToneDispatcherTest, MidiThreadAndGuiThreadDoNotCorruptTheGroups)
{
    ToneDispatcher dispatcher;
    RecordingPlayer piano;
    RecordingPlayer sliders;
    dispatcher.setGroupPlayer(0, &piano);
    dispatcher.setGroupPlayer(1, &sliders);
    RecordingSource view(&dispatcher, nullptr);
    ToneSelectionOwner file;
    dispatcher.setSynchronised(true);
    dispatcher.setOwner(&file);

    std::atomic<bool> go{false};
    std::thread midi([&] {
        while (!go.load())
            std::this_thread::yield();
        for (int round = 0; round < 2000; ++round) {
            const unsigned char note = static_cast<unsigned char>(24 + round % 60);
            const unsigned char on[] = {0x90, note, 90};
            const unsigned char off[] = {0x80, note, 0};
            dispatcher.handleMidiMessage(on, 3);
            dispatcher.handleMidiMessage(off, 3);
        }
    });
    go.store(true);
    for (int round = 0; round < 2000; ++round) {
        dispatcher.selectTone(nullptr, 1, ToneEntry(1000 + round % 30, 200.0f + round), round % 3 != 0, false);
        const ToneList piano0 = dispatcher.tones(nullptr, 0);
        for (std::size_t i = 1; i < piano0.size(); ++i)
            ASSERT_LT(piano0[i - 1].id, piano0[i].id);
        if (round % 100 == 0)
            dispatcher.setGroupTones(nullptr, 1, &file);
    }
    midi.join();
    EXPECT_TRUE(dispatcher.tones(nullptr, 0).empty());
    EXPECT_EQ(ids(dispatcher.tones(nullptr, 1)), ids(file.group(1)));
}
