/*
 * Tests which tones sound as the play position moves over timed notes. SliderPlaybackTracker looks
 * up the note at each time given to update() and sends changes for group 1 to a sink, here one
 * that records them as text. The tracker reads SliderData afresh, so label flags changed between
 * updates take effect, and its destructor still calls the sink, which must outlive it. The last
 * test checks the sink that edits a ToneSelectionOwner.
 */
#include "sliders/SliderPlaybackTracker.h"

#include "engine/ToneDispatcher.h"
#include "engine/ToneSelectionOwner.h"
#include "engine/DispatcherToneSink.h"
#include "sliders/SliderData.h"
#include "sliders/SliderMetrics.h"
#include "sliders/SliderToneSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Writes each call as text, with " !" for a call that notifies, so an expectation checks order,
// ids and notification together.
class RecordingSink : public SliderToneSink
{
public:
    void addTone(int group, const ToneEntry& tone, bool notify) override
    {
        calls.push_back("add " + std::to_string(group) + " " + std::to_string(tone.id) + (notify ? " !" : ""));
    }
    void removeTone(int group, const ToneEntry& tone, bool notify) override
    {
        calls.push_back("remove " + std::to_string(group) + " " + std::to_string(tone.id) + (notify ? " !" : ""));
    }
    void clearGroup(int group, bool notify) override
    {
        calls.push_back("clear " + std::to_string(group) + (notify ? " !" : ""));
    }
    // Hands over the calls since the last take() and empties the record, so each expectation
    // covers just the step before it.
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }
    std::vector<std::string> calls;
};

OvertoneSlider note(float begin, float end, int overtones, float f0)
{
    OvertoneSlider slider;
    slider.begin = begin;
    slider.end = end;
    slider.fundamental = f0;
    slider.setNumOvertones(overtones);
    slider.rebuildLines(true, true, false, false, true, false);
    return slider;
}

// Two adjacent notes, 0 to 1 s and 1 to 2 s, then a gap and a note without
// overtones from 3 to 4 s.
SliderData notes()
{
    SliderData data;
    data.temporal = true;
    data.activeList() = {note(0.0f, 1.0f, 2, 220.0f), note(1.0f, 2.0f, 3, 330.0f), note(3.0f, 4.0f, 0, 440.0f)};
    return data;
}

using Calls = std::vector<std::string>;

} // namespace

TEST(SliderPlaybackTracker, TheFundamentalFollowsThePlayPosition)
{
    SliderData data = notes();
    data.playBottomLabels = true;
    data.playTopLabels = false;
    RecordingSink sink;
    {
        // The inner block ends the tracker's life before the last expectation, which checks what
        // its destructor sends.
        SliderPlaybackTracker tracker(sink, data);
        tracker.update(0.5);
        EXPECT_EQ(sink.take(), (Calls{"add 1 1000 !"}));
        tracker.update(0.9);
        EXPECT_TRUE(sink.take().empty()) << "the same note keeps sounding";
        EXPECT_EQ(data.activeList()[0].overtoneLines[0].playingStamp, SliderMetrics::instance().playingCounter);
        tracker.update(1.0);
        EXPECT_TRUE(sink.take().empty()) << "at a shared boundary the earlier note wins";
        tracker.update(1.01);
        // Only the last call of a change notifies, so listeners are told once, when the new note
        // is already in place.
        EXPECT_EQ(sink.take(), (Calls{"remove 1 1000", "add 1 2000 !"}));
        tracker.update(2.5);
        EXPECT_EQ(sink.take(), (Calls{"remove 1 2000", "clear 1 !"})) << "a gap silences group 1";
        tracker.update(3.5);
        EXPECT_EQ(sink.take(), (Calls{"add 1 3000 !"}));
    }
    EXPECT_EQ(sink.take(), (Calls{"remove 1 3000 !"})) << "ending the playback removes the tones";
}

TEST(SliderPlaybackTracker, TopLinesAndBothLabels)
{
    SliderData data = notes();
    data.playBottomLabels = false;
    data.playTopLabels = true;
    RecordingSink sink;
    SliderPlaybackTracker tracker(sink, data);
    tracker.update(0.5);
    EXPECT_EQ(sink.take(), (Calls{"add 1 1002 !"})) << "the top line sounds as the primary tone";
    EXPECT_EQ(tracker.primaryTone().id, 1002);
    tracker.update(3.5);
    EXPECT_EQ(sink.take(), (Calls{"remove 1 1002", "clear 1 !"})) << "a note without overtones is silent";

    data.playBottomLabels = true;
    tracker.update(1.5);
    EXPECT_EQ(sink.take(), (Calls{"add 1 2000", "add 1 2003 !"}));
    tracker.stop();
    EXPECT_EQ(sink.take(), (Calls{"remove 1 2000 !", "remove 1 2003 !"}));
}

TEST(SliderPlaybackTracker, FixedSlidersDoNothing)
{
    SliderData data = notes();
    data.temporal = false;
    RecordingSink sink;
    SliderPlaybackTracker tracker(sink, data);
    tracker.update(0.5);
    tracker.stop();
    EXPECT_TRUE(sink.calls.empty());
}

// The owner is never made the dispatcher's current one, so the edits have to reach its group
// directly. Removing 1000 must leave 1002 in place.
TEST(DispatcherToneSink, EditsTheOwnersGroupWhileItIsNotCurrent)
{
    ToneSelectionOwner owner;
    ToneDispatcher dispatcher;
    DispatcherToneSink sink(owner, dispatcher);
    sink.addTone(1, ToneEntry(1000, 220.0f), true);
    sink.addTone(1, ToneEntry(1002, 660.0f), true);
    ASSERT_EQ(owner.group(1).size(), 2u);
    sink.removeTone(1, ToneEntry(1000, 220.0f), true);
    ASSERT_EQ(owner.group(1).size(), 1u);
    EXPECT_EQ(owner.group(1)[0].id, 1002);
    sink.clearGroup(1, true);
    EXPECT_TRUE(owner.group(1).empty());
}
