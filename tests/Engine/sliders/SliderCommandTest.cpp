/*
 * Drives slider edits through undo and redo: a test changes SliderData, hands the state saved
 * beforehand to a SliderCommand, and walks a CommandHistory back and forth while comparing the
 * data with texts recorded earlier. The comparison has two halves, the XML layout and a short
 * string of focus and selected flags. One parameterised test runs this cycle over a table of
 * gestures; the rest cover the command texts, SliderState snapshots and the insert-at-selection
 * command, which does its work when the history executes it. TestSession lends the commands their
 * data and counts their callbacks.
 */
#include "undo/CommandHistory.h"
#include "sliders/InsertSliderAtSelectionCommand.h"
#include "sliders/SliderCommand.h"
#include "sliders/SliderCommandSession.h"
#include "sliders/SliderData.h"
#include "sliders/SliderState.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Keeps the data, the selection and two callback counters in public fields, so a test can set up a
// case directly and later tell from the counters how often a command really ran.
class TestSession : public SliderCommandSession
{
public:
    SliderData& sliderData() override { return data; }
    void selectionFrames(std::int32_t& start, std::int32_t& end) const override
    {
        // The pair is passed on unordered, which lets a test present a reversed selection such as
        // 800 to 200.
        start = selectionStart;
        end = selectionEnd;
    }
    // One frame is one millisecond, so frame 1500 in a test means 1.5 s on the sliders' time axis.
    double secondsPerFrame() const override { return 1.0 / 1000.0; }
    void clearModifiedFlags() override { ++cleared; }
    void refreshView() override { ++refreshed; }

    SliderData data;
    std::int32_t selectionStart = 0;
    std::int32_t selectionEnd = 0;
    int cleared = 0;
    int refreshed = 0;
};

// Whole texts are compared instead of single fields, so a change in any written attribute is
// noticed without being listed in the test.
std::string layoutText(const SliderData& data)
{
    std::string text;
    data.saveToString(text);
    return text;
}

// Everything a snapshot cannot see in the XML: the selected flags and the focus.
std::string selectionText(const SliderData& data)
{
    std::string text = std::to_string(data.focusedSlider) + ":" + std::to_string(data.focusedLine) + ":";
    for (const OvertoneSlider& slider : data.activeList())
        text += slider.selected ? "1" : "0";
    return text;
}

// Only appends: the list is neither sorted nor finished here, so callers run resort() after the
// last note.
void addNote(SliderData& data, float f0, float begin, float end, int overtones = 0, int undertones = 0)
{
    OvertoneSlider slider;
    slider.fundamental = f0;
    slider.begin = begin;
    slider.end = end;
    slider.numOvertones = overtones;
    slider.numUndertones = undertones;
    // The lines depend on the fundamental and both counts, so they are built after those are set
    // and are then copied into the list with the slider.
    data.rebuildLines(slider);
    data.activeList().push_back(slider);
}

// Three temporal notes, the second selected with line 1 selected and focused.
void temporalNotes(SliderData& data)
{
    // The mode comes first because addNote() writes to activeList(), and the mode decides which of
    // the two lists that is.
    data.setTemporal(true);
    data.setVisibleTimeRange(0.0, 10.0, nullptr, true);
    addNote(data, 100.0f, 0.0f, 1.0f, 3, 2);
    addNote(data, 150.0f, 1.0f, 2.5f, 2, 0);
    addNote(data, 220.0f, 4.0f, 6.0f, 4, 1);
    // Sorting precedes the selection below, which addresses notes by index.
    data.resort();
    // The third note is selected as well as the second, which gives DeleteSelected two notes to
    // remove.
    data.activeList()[1].selected = true;
    data.activeList()[2].selected = true;
    data.activeList()[1].selectLine(1, true);
    data.finishEdit();
    // The reference is made from the pointer that sliderAt() returns, so it is built last, when
    // the list is complete and sorted.
    data.setFocus(SliderLineRef(1, data.sliderAt(1), 1));
}

// Selects the first and third of four sliders, so index 1, the one LineDragFixed drags, lies
// outside the selection. LineDragOfSelected covers the opposite case.
void fixedSliders(SliderData& data)
{
    data.setFrequencies({110.0f, 165.0f, 220.0f, 330.0f});
    data.activeList()[0].selected = true;
    data.activeList()[2].selected = true;
    data.finishEdit();
}

// Fixed sliders beside a list of notes that a mode switch brings back.
void fixedWithNotes(SliderData& data)
{
    // The notes are built in temporal mode and become the inactive list when the mode changes; the
    // gesture then calls them back with setTemporal(true).
    temporalNotes(data);
    data.setTemporal(false);
    data.finishEdit();
}

// One row of the table below: setUp runs before the snapshot is taken, gesture after it. The name
// becomes part of the test's name, where gtest accepts only letters, digits and underscores and
// needs each one to be unique.
struct GestureCase
{
    const char* name;
    int kind;
    std::function<void(SliderData&)> setUp;
    std::function<void(SliderData&)> gesture;
};

// Adds no state of its own; it exists to carry the GestureCase parameter.
class SliderCommandUndo : public ::testing::TestWithParam<GestureCase>
{
};

TEST_P(SliderCommandUndo, DoUndoRedoRestoreTheSliderDataExactly)
{
    const GestureCase& c = GetParam();
    TestSession session;
    c.setUp(session.data);
    const std::string beforeXml = layoutText(session.data);
    const std::string beforeSelection = selectionText(session.data);
    // Must be saved before the gesture runs, since this is the state the command goes back to on
    // undo.
    SliderState before;
    session.data.saveState(before);

    c.gesture(session.data);
    // The setups also end their edits with finishEdit(), so both recorded texts describe a
    // finished edit.
    session.data.finishEdit();
    const std::string afterXml = layoutText(session.data);
    const std::string afterSelection = selectionText(session.data);
    // Guards the test itself: if the gesture did nothing, every undo and redo check below would
    // pass without proving anything. Joining both texts lets a change of mere focus or selection
    // count.
    ASSERT_NE(beforeXml + beforeSelection, afterXml + afterSelection) << "the gesture changed nothing";

    CommandHistory history(10);
    // The raw pointer is kept because after() is read further down, while the history still holds
    // the command.
    auto* command = new FileManagerCommands::SliderCommand(session, before, c.kind);
    // The second argument says that the edit has already happened. The command is recorded, so the
    // position becomes 1, but execute() returns false because nothing was run.
    EXPECT_FALSE(history.execute(command, true));
    EXPECT_EQ(history.getPosition(), 1);
    EXPECT_EQ(session.refreshed, 0) << "an already-done command must not run";

    // The second round shows that undoing and redoing does not use up or alter the stored states.
    for (int round = 0; round < 2; ++round) {
        history.undo();
        EXPECT_EQ(layoutText(session.data), beforeXml);
        EXPECT_EQ(selectionText(session.data), beforeSelection);
        SliderState again;
        session.data.saveState(again);
        EXPECT_TRUE(again == before);
        history.redo();
        EXPECT_EQ(layoutText(session.data), afterXml);
        EXPECT_EQ(selectionText(session.data), afterSelection);
        // The lambda takes a fresh snapshot after the redo, so after() is measured against what
        // the data really holds, including parts that neither text shows.
        EXPECT_TRUE(command->after() == [&] {
            SliderState now;
            session.data.saveState(now);
            return now;
        }());
    }
    // Two rounds with one undo and one redo make four runs, each clearing the flags and refreshing
    // the view once. The initial execute() adds none.
    EXPECT_EQ(session.cleared, 4);
    EXPECT_EQ(session.refreshed, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SliderCommandUndo,
    ::testing::Values(
        GestureCase{"DeleteOne", FileManagerCommands::SliderCommand::DeleteSlider, temporalNotes,
                    [](SliderData& d) { d.deleteSlider(d.sliderAt(0)); }},
        GestureCase{"DeleteSelected", FileManagerCommands::SliderCommand::DeleteSelected, temporalNotes,
                    [](SliderData& d) { d.deleteSelected(); }},
        GestureCase{"LineDragOfSelected", FileManagerCommands::SliderCommand::ChangePitch, temporalNotes,
                    [](SliderData& d) { d.setLineFrequency(SliderLineRef(1, d.sliderAt(1), 1), false, 400.0); }},
        GestureCase{"LineDragFixed", FileManagerCommands::SliderCommand::ChangePitch, fixedSliders,
                    [](SliderData& d) { d.setLineFrequency(SliderLineRef(1, d.sliderAt(1), 0), false, 180.0); }},
        GestureCase{"MoveBand", FileManagerCommands::SliderCommand::MoveSlider, temporalNotes,
                    [](SliderData& d) {
                        OvertoneSlider::HitContext dc;
                        dc.width = 1000;
                        dc.height = 500;
                        // Note 0 is not among the selected ones, so this drag starts outside the
                        // selection.
                        d.moveSlider(SliderLineRef(0, d.sliderAt(0), 0), false, dc, 0.33f);
                    }},
        GestureCase{"ResizeEdge", FileManagerCommands::SliderCommand::ResizeSlider, temporalNotes,
                    [](SliderData& d) {
                        OvertoneSlider::HitContext dc;
                        dc.width = 1000;
                        // No mouse press precedes the drag here, so the edge state is set by hand,
                        // and it is cleared again before the test records the result.
                        d.activeList()[2].edgeDragState = 5;
                        d.dragEdges(false, dc, 0.75f);
                        d.clearEdgeStates();
                    }},
        GestureCase{"SpaceEvenly", FileManagerCommands::SliderCommand::SpaceEvenly, temporalNotes,
                    [](SliderData& d) {
                        // The notes start out uneven (0 to 1, 1 to 2.5 and 4 to 6 s) and the range
                        // reaches past them to 8 s, so spacing them has something to change.
                        d.selectionStart = 0.0;
                        d.selectionEnd = 8.0;
                        d.spaceEvenly();
                    }},
        GestureCase{"TopHandle", FileManagerCommands::SliderCommand::ChangeOvertones, temporalNotes,
                    [](SliderData& d) { d.setTopOvertoneFrequencyOf(d.sliderAt(0), 800.0f); }},
        GestureCase{"BottomHandle", FileManagerCommands::SliderCommand::ChangeUndertones, fixedSliders,
                    [](SliderData& d) { d.setLowestUndertoneFrequencyOf(d.sliderAt(3), 60.0f); }},
        GestureCase{"SortByPitch", FileManagerCommands::SliderCommand::SortByPitch, fixedSliders,
                    [](SliderData& d) {
                        // Raising 110 to 500 makes the list read 500, 165, 220, 330, which gives
                        // the sort an order to repair.
                        d.activeList()[0].fundamental = 500.0f;
                        d.sortByPitch(nullptr);
                    }},
        GestureCase{"SwapUndertones", FileManagerCommands::SliderCommand::SwapUndertones, temporalNotes,
                    [](SliderData& d) { d.swapUndertones(d.sliderAt(0)); }},
        GestureCase{"FrequenciesFromTemporal", FileManagerCommands::SliderCommand::SetFrequencies, temporalNotes,
                    [](SliderData& d) { d.setFrequencies({90.0f, 180.0f}); }},
        GestureCase{"FocusAndModeSwitchBack", FileManagerCommands::SliderCommand::ChangePitch, fixedWithNotes,
                    [](SliderData& d) {
                        // The switch exposes the notes left by the setup, and the focus then moves
                        // within them. The kind ChangePitch does not describe this, but the test
                        // never looks at the command's text.
                        d.setTemporal(true);
                        d.focusNextSlider(true);
                    }}),
    [](const ::testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

TEST(SliderCommand, UndoTextsOfTheKinds)
{
    using FileManagerCommands::SliderCommand;
    // The last two rows use numbers without a text of their own, one of them negative; both must
    // fall back to the general wording.
    const std::vector<std::pair<int, std::string>> cases = {
        {SliderCommand::InsertSlider, "Insert overtone slider"},
        {SliderCommand::DeleteSelected, "Delete selected overtone sliders"},
        {SliderCommand::MoveSlider, "Move overtone slider"},
        {SliderCommand::ChangeOvertones, "Change number of overtones"},
        {SliderCommand::SortByPitch, "Create Sliders from Analysis"},
        {SliderCommand::SwapUndertones, "Swap undertone and fundamental"},
        {SliderCommand::SetFrequencies, "Create overtone sliders from frequencies"},
        {-1, "Change overtone sliders"},
        {12, "Change overtone sliders"},
    };
    TestSession session;
    for (const auto& c : cases) {
        SliderState before;
        // The command is never executed, so an empty state is enough: the text depends on the kind
        // alone.
        SliderCommand command(session, before, c.first);
        EXPECT_EQ(command.description(), c.second) << c.first;
    }
}

TEST(SliderState, LargeLineNumbersSurviveASnapshot)
{
    SliderData data;
    data.setFrequencies({50.0f});
    OvertoneSlider& slider = data.activeList()[0];
    slider.numOvertones = 300;
    slider.numUndertones = 200;
    // The lines have to exist before they can be selected, as a selection of a missing line is
    // dropped.
    data.rebuildLines(slider);
    slider.selectLine(200, true);
    slider.selectLine(-150, true);
    SliderState state;
    data.saveState(state);
    // Emptied first, so that the selection found afterwards can only come from the snapshot.
    data.activeList()[0].clearSelection();
    data.restoreState(state);
    // The numbers come back in ascending order, although 200 was selected first.
    EXPECT_EQ(data.activeList()[0].selectedLines, (std::vector<int>{-150, 200}));
    state.clear();
    EXPECT_EQ(state.numSliders, 0);
    // Zero capacity means the memory is released too, which a plain vector clear() would not do.
    EXPECT_TRUE(state.records.empty() && state.records.capacity() == 0);
}

TEST(SliderState, RecordsNamingMissingLinesOrSlidersSelectNothing)
{
    SliderData data;
    data.setFrequencies({100.0f, 200.0f});
    SliderState state;
    data.saveState(state);
    state.records[0].selectedLines = {9};
    // With two sliders only index 1 exists; 7 is past the end and -3 is negative, and both are
    // skipped without disturbing the valid one.
    state.selectedSliders = {1, 7, -3};
    data.restoreState(state);
    EXPECT_TRUE(data.activeList()[0].selectedLines.empty());
    EXPECT_EQ(data.selectedSliders, (std::vector<int>{1}));
}

// Insert at selection ---------------------------------------------------------

TEST(InsertSliderAtSelection, EmptySelectionMakesNoCommand)
{
    // Both an empty range and a reversed one yield null, so a caller has to test the result of
    // create() before using it.
    TestSession session;
    session.selectionStart = 500;
    session.selectionEnd = 500;
    EXPECT_EQ(FileManagerCommands::InsertSliderAtSelectionCommand::create(session), nullptr);
    session.selectionStart = 800;
    session.selectionEnd = 200;
    EXPECT_EQ(FileManagerCommands::InsertSliderAtSelectionCommand::create(session), nullptr);
}

TEST(InsertSliderAtSelection, TrimsOverlappedNotesAndRedoGivesTheSameResult)
{
    TestSession session;
    SliderData& data = session.data;
    data.setTemporal(true);
    data.setVisibleTimeRange(0.0, 20.0, nullptr, true);
    addNote(data, 100.0f, 0.0f, 2.0f);   // overlaps the selection start
    addNote(data, 120.0f, 2.5f, 3.0f);   // inside: goes
    addNote(data, 130.0f, 3.5f, 9.0f);   // overlaps the selection end
    addNote(data, 140.0f, 9.25f, 9.75f); // untouched, keeps its exact time
    addNote(data, 150.0f, 10.0f, 16.0f); // spans a later selection
    data.resort();
    const std::string beforeXml = layoutText(data);

    // These frames mean 1.5 to 4 s, a range that cuts the first note, swallows the second and cuts
    // the third.
    session.selectionStart = 1500;
    session.selectionEnd = 4000;
    auto command = FileManagerCommands::InsertSliderAtSelectionCommand::create(session);
    // Has to stop the test on null, since the next line dereferences the command.
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->description(), "Insert overtone slider");
    CommandHistory history(10);
    // Ownership moves to the history, and execute() returns true because this command does the
    // insertion itself, unlike the already-done ones above.
    EXPECT_TRUE(history.execute(std::move(command)));

    struct Expect
    {
        float f0, begin, end;
    };
    // Traced by note: 0 to 2 is cut to end at 1.5, 2.5 to 3 vanishes, the new slider fills 1.5 to
    // 4, and 3.5 to 9 now begins at 4. One goes and one comes, so the count stays 5. The 200 Hz is
    // what create() uses when no frequency is passed.
    const std::vector<Expect> expected = {{100.0f, 0.0f, 1.5f},   {200.0f, 1.5f, 4.0f},   {130.0f, 4.0f, 9.0f},
                                          {140.0f, 9.25f, 9.75f}, {150.0f, 10.0f, 16.0f}};
    auto check = [&] {
        // A failed ASSERT leaves only this lambda, but that is enough to keep the loop from
        // reading past a shorter list.
        ASSERT_EQ(data.activeList().size(), expected.size());
        EXPECT_EQ(data.numSliders, 5);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_FLOAT_EQ(data.activeList()[i].fundamental, expected[i].f0) << i;
            // Times are compared exactly: all the expected values are multiples of a quarter,
            // which a float holds without rounding.
            EXPECT_EQ(data.activeList()[i].begin, expected[i].begin) << i;
            EXPECT_EQ(data.activeList()[i].end, expected[i].end) << i;
        }
    };
    check();
    const std::string afterXml = layoutText(data);
    history.undo();
    EXPECT_EQ(layoutText(data), beforeXml);
    history.redo();
    check();
    EXPECT_EQ(layoutText(data), afterXml);

    // A selection inside one note splits it in two around the new slider.
    session.selectionStart = 12000;
    session.selectionEnd = 13000;
    // Asks for two overtones and 300 Hz in place of the defaults.
    EXPECT_TRUE(history.execute(FileManagerCommands::InsertSliderAtSelectionCommand::create(session, 2, 300.0f)));
    // Note 10 to 16 becomes 10 to 12 and 13 to 16, with the new slider between them at index 5, so
    // five sliders become seven.
    ASSERT_EQ(data.activeList().size(), 7u);
    EXPECT_EQ(data.activeList()[4].end, 12.0f);
    EXPECT_EQ(data.activeList()[5].numOvertones, 2);
    EXPECT_EQ(data.activeList()[6].begin, 13.0f);
    EXPECT_EQ(data.activeList()[6].end, 16.0f);
    // A single undo must take out the new slider and join the two halves again.
    history.undo();
    EXPECT_EQ(layoutText(data), afterXml);
}

TEST(InsertSliderAtSelection, FixedSlidersGetANewSliderOverTheSelection)
{
    TestSession session;
    SliderData& data = session.data;
    data.setFrequencies({100.0f, 300.0f});
    // Fixed sliders are placed as fractions of the visible range, so the range decides where the
    // selection lands.
    data.visibleStart = 0.0;
    data.visibleEnd = 4.0;
    const std::string beforeXml = layoutText(data);
    session.selectionStart = 1000;
    session.selectionEnd = 6000;
    CommandHistory history(10);
    EXPECT_TRUE(history.execute(FileManagerCommands::InsertSliderAtSelectionCommand::create(session)));
    EXPECT_EQ(data.numSliders, 3);
    const OvertoneSlider* added = nullptr;
    // Found by its values, since the test makes no assumption about its place in the list. The
    // selection ends at 6 s, past the visible 4 s, so the right edge stops at 1.0.
    for (const OvertoneSlider& s : data.activeList())
        if (s.fundamental == 200.0f && s.right == 1.0f)
            added = &s;
    ASSERT_NE(added, nullptr);
    // The selection starts at 1 s of 4 visible seconds, which gives 0.25.
    EXPECT_FLOAT_EQ(added->left, 0.25f);
    history.undo();
    EXPECT_EQ(layoutText(data), beforeXml);
}
}
