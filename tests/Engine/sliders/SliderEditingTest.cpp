/*
 * Tests of editing a slider list through SliderData: inserting, deleting, moving, selecting,
 * transposing, focusing, hit testing and collecting tones. A table of list edits runs on the notes
 * of threeNotes() and compares the whole list, its order and its selection afterwards; the tests
 * after the table set up their own state and check related operations step by step. Setup often
 * writes straight into activeList() and then calls resort() or updateSelection(), so that derived
 * members such as numSliders and selectedSliders agree with the list. SliderMetrics is one shared
 * instance, so a value set there outlives the test that set it.
 */
#include "sliders/SliderData.h"
#include "sliders/SliderMetrics.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Builds the lines before push_back, which stores a copy: lines rebuilt on the local slider
// afterwards would not reach the list. The note goes to the end unsorted, so callers finish with
// resort().
void sliderEditingAddNote(SliderData& data, float f0, float begin, float end, int overtones = 0, int undertones = 0)
{
    OvertoneSlider slider;
    slider.fundamental = f0;
    slider.begin = begin;
    slider.end = end;
    slider.numOvertones = overtones;
    slider.numUndertones = undertones;
    data.rebuildLines(slider);
    data.activeList().push_back(slider);
}

// Notes 100, 150, 220 Hz at [0,1], [1,2], [4,6] s, seen over [0, 10] s.
SliderData threeNotes()
{
    SliderData data;
    data.setTemporal(true);
    data.setVisibleTimeRange(0.0, 10.0, nullptr, true);
    sliderEditingAddNote(data, 100.0f, 0.0f, 1.0f, 2, 2);
    sliderEditingAddNote(data, 150.0f, 1.0f, 2.0f, 3);
    sliderEditingAddNote(data, 220.0f, 4.0f, 6.0f);
    data.resort();
    return data;
}

// Makes the given indices the whole selection; an empty list clears it. The flags are written
// directly, so updateSelection() has to follow for selectedSliders to match them. Indices are not
// checked and must lie within the list.
void select(SliderData& data, std::vector<int> indices)
{
    for (OvertoneSlider& slider : data.activeList())
        slider.selected = false;
    for (int i : indices)
        data.activeList()[static_cast<std::size_t>(i)].selected = true;
    data.updateSelection();
}

// Keeps list order, so comparing the result checks the sorting as well as the values.
std::vector<float> fundamentals(const SliderData& data)
{
    std::vector<float> out;
    for (const OvertoneSlider& slider : data.activeList())
        out.push_back(slider.fundamental);
    return out;
}

std::vector<float> begins(const SliderData& data)
{
    std::vector<float> out;
    for (const OvertoneSlider& slider : data.activeList())
        out.push_back(slider.begin);
    return out;
}

// One edit and the complete list it must leave. Each edit gets a fresh threeNotes(), so cases do
// not depend on each other; selected holds indices into the list after the edit, not before it.
struct ListCase
{
    const char* name;
    std::function<void(SliderData&)> edit;
    std::vector<float> fundamentals;
    std::vector<float> begins;
    std::vector<int> selected;
};

class SliderListEditing : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(SliderListEditing, GivesTheExpectedList)
{
    const ListCase& c = GetParam();
    SliderData data = threeNotes();
    c.edit(data);
    EXPECT_EQ(fundamentals(data), c.fundamentals);
    const std::vector<float> got = begins(data);
    // Stops the test on a size mismatch, since the loop below indexes both vectors by the size of
    // one.
    ASSERT_EQ(got.size(), c.begins.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], c.begins[i], 1e-5) << i;
    EXPECT_EQ(data.selectedSliders, c.selected);
    EXPECT_EQ(data.numSliders, static_cast<int>(c.fundamentals.size()));
    // Also expected where the edit changes nothing, as in DeleteNull, so these flags do not show
    // whether an edit had an effect.
    EXPECT_TRUE(data.dirty);
    for (const OvertoneSlider& slider : data.activeList())
        EXPECT_TRUE(slider.changed);
}

// The name of each case becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, SliderListEditing,
    ::testing::Values(
        // add: sorted into place by begin, default f0 with none given
        ListCase{"AddInTheMiddle", [](SliderData& d) { d.insertSliderAt(0, 2.5, 3.5, 300.0f); },
                 {100.0f, 150.0f, 300.0f, 220.0f}, {0.0f, 1.0f, 2.5f, 4.0f}, {}},
        ListCase{"AddWithoutFrequency", [](SliderData& d) { d.insertSliderAt(2, 7.0, 8.0, 0.0f); },
                 {100.0f, 150.0f, 220.0f, 220.0f}, {0.0f, 1.0f, 4.0f, 7.0f}, {}},
        // delete
        ListCase{"DeleteOne", [](SliderData& d) { d.deleteSlider(d.sliderAt(1)); }, {100.0f, 220.0f},
                 {0.0f, 4.0f}, {}},
        ListCase{"DeleteNull", [](SliderData& d) { d.deleteSlider(nullptr); }, {100.0f, 150.0f, 220.0f},
                 {0.0f, 1.0f, 4.0f}, {}},
        ListCase{"DeleteForeignSlider",
                 [](SliderData& d) {
                     OvertoneSlider stranger;
                     d.deleteSlider(&stranger);
                 },
                 {100.0f, 150.0f, 220.0f}, {0.0f, 1.0f, 4.0f}, {}},
        ListCase{"DeleteSelected",
                 [](SliderData& d) {
                     // Takes the first and the last note, so an index shifted by the first removal
                     // would delete the wrong one. The selection must be empty afterwards, with no
                     // index of a deleted note left.
                     select(d, {0, 2});
                     d.deleteSelected();
                 },
                 {150.0f}, {1.0f}, {}},
        ListCase{"DeleteSelectedWithNoneSelected", [](SliderData& d) { d.deleteSelected(); },
                 {100.0f, 150.0f, 220.0f}, {0.0f, 1.0f, 4.0f}, {}},
        // move: one of three selected notes moves all by the same time
        ListCase{"MoveSelectedTogether",
                 [](SliderData& d) {
                     // The view is 10 s wide, so the shift of 0.2 is 2 s: the begins 0, 1 and 4
                     // become 2, 3 and 6. The order stays, and so do the selected indices.
                     select(d, {0, 1, 2});
                     OvertoneSlider::HitContext dc;
                     dc.width = 1000;
                     // band centre of note 1 is 0.15; 0.35 is 2 s later
                     d.moveSlider(SliderLineRef(1, d.sliderAt(1), 0), false, dc, 0.35f);
                     d.finishEdit();
                 },
                 {100.0f, 150.0f, 220.0f}, {2.0f, 3.0f, 6.0f}, {0, 1, 2}},
        ListCase{"MoveOnePastAnother",
                 [](SliderData& d) {
                     OvertoneSlider::HitContext dc;
                     dc.width = 1000;
                     // The target is the band's centre, not its start. Note 0 covers 0 to 0.1 with
                     // its centre at 0.05; moving that to 0.75 shifts it by 0.7, or 7 s, so it
                     // begins at 7 s and goes behind both others.
                     d.moveSlider(SliderLineRef(0, d.sliderAt(0), 0), false, dc, 0.75f);
                     d.finishEdit();
                 },
                 {150.0f, 220.0f, 100.0f}, {1.0f, 4.0f, 7.0f}, {}},
        // select by range: wholly inside, or the grip within the pixel range
        ListCase{"SelectInRange", [](SliderData& d) { d.selectInRange(0, 10, 0.5, 2.0); },
                 {100.0f, 150.0f, 220.0f}, {0.0f, 1.0f, 4.0f}, {1}},
        ListCase{"SelectByGrip",
                 [](SliderData& d) {
                     // Note 0 runs from 0 to 1 s and is not wholly inside 0.5 to 2 s, so only its
                     // grip at 20 to 40, within 10 to 50, can select it. Note 1 ends exactly at 2
                     // s and counts as inside.
                     d.activeList()[0].gripExtent[0][0] = 20;
                     d.activeList()[0].gripExtent[0][1] = 40;
                     d.selectInRange(10, 50, 0.5, 2.0);
                 },
                 {100.0f, 150.0f, 220.0f}, {0.0f, 1.0f, 4.0f}, {0, 1}},
        ListCase{"SelectNothing", [](SliderData& d) { d.selectInRange(0, 10, 2.5, 3.5); },
                 {100.0f, 150.0f, 220.0f}, {0.0f, 1.0f, 4.0f}, {}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(SliderEditing, SelectedSlidersAreTransposedTogether)
{
    SliderData data;
    data.setFrequencies({100.0f, 150.0f});
    select(data, {0, 1});
    data.setLineFrequency(SliderLineRef(0, data.sliderAt(0), 1), false, 300.0);
    EXPECT_FLOAT_EQ(data.activeList()[0].fundamental, 150.0f);
    EXPECT_FLOAT_EQ(data.activeList()[1].fundamental, 225.0f);
    // Alone, and below 1 Hz: the one slider goes to 1 Hz.
    select(data, {});
    data.setLineFrequency(SliderLineRef(1, data.sliderAt(1), 0), false, -5.0);
    EXPECT_FLOAT_EQ(data.activeList()[1].fundamental, 1.0f);
    // Setting the fundamental directly has the same lower limit of 1 Hz as dragging a line.
    data.setFundamentalOf(data.sliderAt(0), false, 0.0f);
    EXPECT_FLOAT_EQ(data.activeList()[0].fundamental, 1.0f);
}

TEST(SliderEditing, BandSnapsToUnselectedNeighbourEdges)
{
    SliderData data;
    data.setFrequencies({100.0f, 200.0f, 300.0f});
    OvertoneSlider::HitContext dc;
    dc.width = 1000;
    // In pixels: at a width of 1000 the tolerance is 0.003 of the width, so the gap of 0.002 used
    // below lies within reach.
    SliderMetrics::instance().hitTolerance = 3;
    // Slider 0 is 1/3 wide; a centre that puts its right edge 2 px short of 2/3.
    const float width = data.activeList()[0].right - data.activeList()[0].left;
    const float nearEdge = data.activeList()[2].left;
    // About 0.498, from 0.6667 - 0.002 - 0.1667. Snapping has to bring the centre to 0.5, moving
    // the whole band so that its width stays the same.
    const float centre = nearEdge - 0.002f - width / 2.0f;
    // Slider 1 lies in the way but is moved out: its edges stay far from 0's.
    data.activeList()[1].moveStartTo(0.9f);
    data.moveSlider(SliderLineRef(0, data.sliderAt(0), 0), true, dc, centre);
    EXPECT_FLOAT_EQ(data.activeList()[0].right, nearEdge);
    EXPECT_FLOAT_EQ(data.activeList()[0].right - data.activeList()[0].left, width);

    // A selected neighbour is no target.
    data.activeList()[2].selected = true;
    // The same centre is passed again. It is an absolute position, so the earlier snap does not
    // carry over and the right edge comes back to 2 px short.
    data.moveSlider(SliderLineRef(0, data.sliderAt(0), 0), true, dc, centre);
    EXPECT_FLOAT_EQ(data.activeList()[0].right, nearEdge - 0.002f);
}

TEST(SliderEditing, SpaceEvenlyAndSetFrequencies)
{
    SliderData data = threeNotes();
    select(data, {0, 1, 2});
    // Three selected notes share 3 s, so each gets 1 s. The last one was 2 s long and began at 4
    // s; neither its old length nor its old place counts.
    data.selectionStart = 0.0;
    data.selectionEnd = 3.0;
    data.spaceEvenly();
    EXPECT_EQ(begins(data), (std::vector<float>{0.0f, 1.0f, 2.0f}));
    EXPECT_EQ(data.activeList()[2].end, 3.0f);

    std::vector<float> many;
    for (int i = 0; i < 20; ++i)
        many.push_back(100.0f + i);
    // Only the first 16 of the 20 frequencies are kept, 100 to 115 Hz, and the bands divide the
    // full width equally. The list also changes from timed notes to fixed sliders.
    data.setFrequencies(many);
    EXPECT_FALSE(data.temporal);
    ASSERT_EQ(data.numSliders, 16);
    for (int i = 0; i < 16; ++i) {
        const OvertoneSlider& s = data.activeList()[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(s.fundamental, 100.0f + i);
        EXPECT_NEAR(s.right - s.left, 1.0 / 16, 1e-6);
    }
    // Not-a-number from an analysis must not reach the lines.
    data.setFrequencies({std::numeric_limits<float>::quiet_NaN(), 0.0f});
    // Every ordered comparison with not-a-number is false, so a plain test for "below 1" would let
    // it through. It must end at 1 Hz, just as 0 does.
    EXPECT_FLOAT_EQ(data.activeList()[0].fundamental, 1.0f);
    EXPECT_FLOAT_EQ(data.activeList()[1].fundamental, 1.0f);
}

TEST(SliderEditing, SortByPitchPutsTheLowestFirst)
{
    SliderData data;
    data.setFrequencies({300.0f, 100.0f, 200.0f});
    select(data, {0, 1, 2});
    data.sortByPitch(nullptr);
    EXPECT_EQ(fundamentals(data), (std::vector<float>{100.0f, 200.0f, 300.0f}));
    // The 100 Hz slider started as the middle band, at 1/3. A left edge of 0 shows that the bands
    // are laid out anew along with the order.
    EXPECT_FLOAT_EQ(data.activeList()[0].left, 0.0f);
}

TEST(SliderEditing, KeyboardFocusWrapsOverLinesAndSliders)
{
    SliderData data = threeNotes();
    // Note 0: 2 overtones and 2 undertones.
    data.setFocus(SliderLineRef(0, data.sliderAt(0), 2));
    EXPECT_TRUE(data.sliderAt(0)->findLine(2)->focused);
    // Lines run from -2 to 2 here, so the step up from the top line wraps to the lowest undertone.
    // The focus is held both as indices in SliderData and as a flag on the line, and the two have
    // to move together.
    data.focusNextLine(true);
    EXPECT_EQ(data.focusedLine, -2);
    EXPECT_FALSE(data.sliderAt(0)->findLine(2)->focused);
    EXPECT_TRUE(data.sliderAt(0)->findLine(-2)->focused);
    data.focusNextLine(false);
    EXPECT_EQ(data.focusedLine, 2);

    // To note 1 (3 overtones, none under): an overtone becomes its top line.
    data.focusNextSlider(true);
    EXPECT_EQ(data.focusedSlider, 1);
    EXPECT_EQ(data.focusedLine, 3);
    // Two steps, from 1 to 2 and then past the end to 0; the step back below wraps the other way,
    // from 0 to 2.
    data.focusNextSlider(true);
    data.focusNextSlider(true);
    EXPECT_EQ(data.focusedSlider, 0);
    data.focusNextSlider(false);
    EXPECT_EQ(data.focusedSlider, 2);

    // With no slider focused, a step backwards starts from the end and takes the last slider.
    data.focusedSlider = -1;
    data.focusNextSlider(false);
    EXPECT_EQ(data.focusedSlider, 2);
    data.focusedSlider = 99;
    data.focusNextLine(true);
    EXPECT_EQ(data.focusedSlider, 99) << "an invalid focus does nothing";
    EXPECT_EQ(data.focusedSliderObject(), nullptr);
}

TEST(SliderEditing, AlignmentSlider)
{
    SliderData data = threeNotes();
    int index = -7;
    // The partner is the slider before, or the one after for the first slider. The index starts at
    // -7 so that the 0 can only come from the call.
    EXPECT_EQ(data.alignmentSlider(data.sliderAt(1), index, true), data.sliderAt(0));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(data.alignmentSlider(data.sliderAt(0), index, true), data.sliderAt(1));
    data.setFocus(SliderLineRef(2, data.sliderAt(2), 0));
    // With false as the last argument the focused slider is chosen, although slider 0 is the
    // nearer neighbour in the list order. A slider outside the list has no partner at all.
    EXPECT_EQ(data.alignmentSlider(data.sliderAt(1), index, false), data.sliderAt(2));
    OvertoneSlider stranger;
    EXPECT_EQ(data.alignmentSlider(&stranger, index, false), nullptr);
    // Removes the slider that had the focus; the choice must then fall on one still in the list.
    data.deleteSlider(data.sliderAt(2));
    EXPECT_EQ(data.alignmentSlider(data.sliderAt(0), index, true), data.sliderAt(1));
}

TEST(SliderEditing, HitTestPrefersHandlesAndSkipsSlidersThePointerIsOutside)
{
    SliderData data;
    data.setTemporal(true);
    data.setVisibleTimeRange(0.0, 1.0, nullptr, true);
    sliderEditingAddNote(data, 100.0f, 0.0f, 0.3f);
    sliderEditingAddNote(data, 200.0f, 0.2f, 1.0f);
    sliderEditingAddNote(data, 300.0f, 0.4f, 1.0f);
    data.resort();
    OvertoneSlider::HitContext dc;
    dc.width = 1000;
    dc.height = 500;
    SliderMetrics::instance().hitTolerance = 3;
    // Line positions are set by hand, as nothing is drawn here. With the pointer at y 100, slider
    // 1 is 2 px away and slider 2 is 0, so both lie within the tolerance and the distance decides.
    data.activeList()[1].overtoneLines[0].positions[0] = 102;
    data.activeList()[2].overtoneLines[0].positions[0] = 100;

    // At x 500 the first note is behind the pointer; the nearer line wins.
    SliderLineRef hit = data.hitTest(500, 100, dc);
    EXPECT_EQ(hit.slider, data.sliderAt(2));
    EXPECT_EQ(hit.part, OvertoneSlider::HitLine);

    // A handle of an earlier slider is taken even with a nearer line later.
    data.activeList()[1].topHandle[0] = {480, 90, 520, 110};
    hit = data.hitTest(500, 100, dc);
    EXPECT_EQ(hit.slider, data.sliderAt(1));
    EXPECT_EQ(hit.part, OvertoneSlider::HitTopHandle);

    // At 0.25 sliders 0 and 1 overlap and the lower index wins. At 0.35 slider 0 has ended and
    // slider 2 has not begun. Outside every band the result is -1.
    EXPECT_EQ(data.sliderAtFraction(0.25), 0);
    EXPECT_EQ(data.sliderAtFraction(0.35), 1);
    EXPECT_EQ(data.sliderAtFraction(-0.5), -1);
}

TEST(SliderEditing, HoverHandlesAndPlayingState)
{
    SliderData data = threeNotes();
    OvertoneSlider* slider = data.sliderAt(1);
    data.setTopHandleHover(slider, true);
    data.setBottomHandleHover(slider, true);
    slider->handleState |= 0x20;
    // The two hovers add 0x18 to the 0x20 set above. After the top hover ends and the edge states
    // are cleared, only 0x10 for the bottom handle may remain.
    EXPECT_EQ(slider->handleState, 0x38);
    data.setTopHandleHover(slider, false);
    data.clearEdgeStates();
    EXPECT_EQ(slider->handleState, 0x10);
    data.setHover(slider, 2);
    EXPECT_EQ(data.hoveredHandle, 2);
    // Without a slider the handle number is dropped as well, so no handle stays hovered on its
    // own.
    data.setHover(nullptr, 2);
    EXPECT_EQ(data.hoveredHandle, 0);

    SliderMetrics::instance().playingCounter = 40;
    slider->overtoneLines[0].playingStamp = 39;
    data.clearPlayingStamps();
    // A sounding line carries the counter's current value as its stamp. Restarting at 1 with every
    // stamp at 0 therefore leaves no line that looks as if it were playing.
    EXPECT_EQ(SliderMetrics::instance().playingCounter, 1);
    EXPECT_EQ(slider->overtoneLines[0].playingStamp, 0);
    data.setSelectedLinesPlaying(true);
    EXPECT_TRUE(SliderMetrics::instance().selectedLinesPlaying);
    // The flag lives in the shared SliderMetrics and would otherwise stay on for later tests that
    // expect no tones.
    data.setSelectedLinesPlaying(false);
}

TEST(SliderEditing, SwapUndertonesOfTheSelection)
{
    SliderData data = threeNotes();
    data.swapUndertones(nullptr);
    EXPECT_FLOAT_EQ(data.activeList()[0].fundamental, 100.0f) << "nothing selected: nothing changes";
    select(data, {0});
    data.swapUndertones(nullptr);
    // The lowest undertone, line -2 at a third of 100 Hz, becomes the fundamental. The 2
    // undertones are gone, and the number of overtones stays 2.
    EXPECT_NEAR(data.activeList()[0].fundamental, 100.0f / 3.0f, 1e-3);
    EXPECT_EQ(data.activeList()[0].numOvertones, 2);
    EXPECT_EQ(data.activeList()[0].numUndertones, 0);
}
}

namespace
{
TEST(SliderEditing, InsertIsRefusedWhenTheListIsFull)
{
    SliderData data;
    data.setTemporal(true);
    data.setVisibleTimeRange(0.0, 1.0, nullptr, true);
    data.activeList().resize(static_cast<std::size_t>(SliderData::maxListSliders));
    for (std::size_t i = 0; i < data.activeList().size(); ++i) {
        data.activeList()[i].begin = static_cast<float>(i);
        data.activeList()[i].end = static_cast<float>(i) + 0.5f;
    }
    data.resort();
    // The time 0.6 to 0.7 is free, between a slider ending at 0.5 and one beginning at 1, so only
    // the full list can be the reason for refusing.
    data.insertSliderAt(0, 0.6, 0.7, 300.0f);
    EXPECT_EQ(data.activeList().size(), static_cast<std::size_t>(SliderData::maxListSliders));
    EXPECT_EQ(data.numSliders, SliderData::maxListSliders);
}
}

// The sliders' tones for the tone selection: selected lines of every slider
// in id order, the side of each band, and the focused line in its own block.
TEST(SliderTonesTest, SelectedAndFocusedLinesBecomeGroupOneTones)
{
    SliderData data = threeNotes();
    // The bands: 100 Hz left of the middle, 220 Hz right of it.
    data.activeList()[0].left = 0.0f;
    data.activeList()[0].right = 0.3f;
    data.activeList()[2].left = 0.6f;
    data.activeList()[2].right = 1.0f;
    // Selects slider 2 before slider 0, so the ascending ids below come from the collecting and
    // not from the order of selection.
    SliderLineRef(2, &data.activeList()[2], 0).setSelected(true);
    SliderLineRef(0, &data.activeList()[0], 1).setSelected(true);
    SliderLineRef(0, &data.activeList()[0], -2).setSelected(true);

    // A marker entry: it must survive the call for group 0, which returns false, and be replaced,
    // not added to, by collectAllSelectedTones().
    std::vector<ToneEntry> tones{ToneEntry(99, 99)};
    EXPECT_FALSE(data.collectTones(0, tones));
    ASSERT_EQ(tones.size(), 1u); // untouched for another group

    data.collectAllSelectedTones(tones);
    ASSERT_EQ(tones.size(), 3u);
    // An id is 1000 * (slider index + 1) + line, so an undertone falls just below its slider's
    // thousand: 1000 - 2 = 998.
    EXPECT_EQ(tones[0].id, 998);  // line -2 of slider 0
    EXPECT_NEAR(tones[0].frequency, 100.0f / 3.0f, 1e-3);
    EXPECT_EQ(tones[0].value, 1);
    EXPECT_EQ(tones[1].id, 1001); // overtone 1 of slider 0 (200 Hz)
    EXPECT_FLOAT_EQ(tones[1].frequency, 200.0f);
    EXPECT_EQ(tones[2].id, 3000); // the fundamental of slider 2
    EXPECT_EQ(tones[2].value, 2);
    EXPECT_EQ(tones[2].noteIndex, 45); // 220 Hz is a
    EXPECT_EQ(tones[2].pitchBend, 0);

    // Collecting for group 1 plays nothing unless asked to.
    EXPECT_TRUE(data.collectTones(1, tones));
    EXPECT_TRUE(tones.empty());
    data.setSelectedLinesPlaying(true);
    EXPECT_TRUE(data.collectTones(1, tones));
    EXPECT_EQ(tones.size(), 3u);

    data.setFocusedLinePlaying(true);
    data.focusedSlider = 1;
    data.focusedLine = 2;
    data.activeList()[1].findLine(2)->focused = true;
    EXPECT_TRUE(data.collectTones(1, tones));
    ASSERT_EQ(tones.size(), 4u);
    // With 3 sliders this is 4002, beyond the sliders' own ids, so the focused line cannot clash
    // with the same line when selected, which would be 2002. Its frequency is 3 * 150 Hz.
    EXPECT_EQ(tones.back().id, 2 + 1000 * data.numSliders + 1000);
    EXPECT_FLOAT_EQ(tones.back().frequency, 450.0f);
    // A focused line without its flag does not play.
    data.activeList()[1].findLine(2)->focused = false;
    EXPECT_TRUE(data.collectTones(1, tones));
    EXPECT_EQ(tones.size(), 3u);

    EXPECT_EQ(SliderLineRef().toTone().id, 0);
}
