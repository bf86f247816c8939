/*
 * Checks what slider drawing asks of its target: labels, line pieces, handles, grips, separators
 * and filters. A fake device context supplies a fixed axis and fixed text sizes, and a recording
 * target stores the calls in order, so tests can pick them out by kind and compare exact pixels.
 * Slider edges are fractions of the 400 px width. Tests that call the steps themselves set or
 * measure the label sizes, then lay out the lines, then draw them, while the last test leaves all
 * of this to the combined draw call.
 */
#include "sliders/SliderDrawing.h"

#include "drawing/DeviceContext.h"
#include "sliders/FrequencyFilter.h"
#include "sliders/OvertoneSlider.h"
#include "sliders/SliderData.h"
#include "sliders/SliderDrawTarget.h"
#include "sliders/SliderMetrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

// A vertical frequency axis 1000 px high with `hzPerPixel` Hz per pixel.
class FakeContext : public DeviceContext
{
public:
    FakeContext() : DeviceContext(nullptr)
    {
        width = 400;
        height = 1000;
    }
    // Rows count down from the top, so a higher value gives a smaller row: 300 Hz at 2 Hz per
    // pixel is row 1000 - 150 = 850. The constant must match the height set above.
    int valuePixel(float value) override { return 1000 - static_cast<int>(std::lrint(value / hzPerPixel)); }
    // Eight pixels per character and ten high, whatever the fonts on the machine, so label sizes
    // are repeatable.
    QSize textExtent(const QString& text, bool) override { return QSize(8 * text.size(), 10); }
    float hzPerPixel = 2.0f;
};

// One record type serves every kind of call. Fields that a call does not supply keep their
// defaults, so a test should read only those its kind fills in.
struct Drawn
{
    std::string kind;
    Line::Rect rect;
    int along = 0;
    // A line piece uses both ends; a separator stores its single position here and leaves the
    // other at zero.
    int across0 = 0;
    int across1 = 0;
    int entry = 0;
    int style = 0;
    bool frame = false;
};

class RecordingTarget : public SliderDrawTarget
{
public:
    explicit RecordingTarget(DeviceContext& dc) : SliderDrawTarget(dc) {}
    // Text and colour are not recorded, so these tests see only where a label lies and whether it
    // is framed.
    void drawLabel(const Line::Rect& rect, const QString&, std::uint32_t, bool, bool highlightFrame) override
    {
        Drawn d{"label", rect};
        d.frame = highlightFrame;
        drawn.push_back(d);
    }
    void drawLinePiece(int along, int across0, int across1, std::uint32_t) override
    {
        Drawn d{"line", {}};
        d.along = along;
        d.across0 = across0;
        d.across1 = across1;
        drawn.push_back(d);
    }
    Line::Rect drawHandle(int across, int along, int fillEntry, int, int style) override
    {
        // The handle becomes a square reaching 3 px each way from its centre. The rectangle is
        // also returned, because the caller may keep it as the handle's extent.
        Drawn d{"handle", rectOf(along - 3, along + 3, across - 3, across + 3)};
        d.entry = fillEntry;
        d.style = style;
        drawn.push_back(d);
        return d.rect;
    }
    Line::Rect drawGrip(int across, int along, int fillEntry, int style) override
    {
        Drawn d{"grip", rectOf(along - 3, along + 3, across - 3, across + 3)};
        d.entry = fillEntry;
        d.style = style;
        drawn.push_back(d);
        return d.rect;
    }
    void drawSeparator(int across, int colourEntry, std::uint32_t style) override
    {
        Drawn d{"separator", {}};
        d.across0 = across;
        d.entry = colourEntry;
        // The top bit is masked off so that the unsigned style fits a non-negative int; a test
        // can't see whether it was set.
        d.style = static_cast<int>(style & 0x7FFFFFFF);
        drawn.push_back(d);
    }
    void drawFilters(const FrequencyFilterData&) override { drawn.push_back(Drawn{"filters", {}}); }

    // The copies keep the drawing order, so the first element is the first one drawn of that kind
    // and the last is the topmost.
    std::vector<Drawn> of(const std::string& kind) const
    {
        std::vector<Drawn> out;
        for (const Drawn& d : drawn)
            if (d.kind == kind)
                out.push_back(d);
        return out;
    }
    std::vector<Drawn> drawn;
};

// The line count is one more than the number of overtones, as the fundamental has its own line: 2
// overtones on 200 Hz give 200, 400 and 600 Hz. The values are set before the lines are rebuilt
// from them.
OvertoneSlider sliderAt(float left, float right, int overtones, float f0 = 200.0f)
{
    OvertoneSlider slider;
    slider.left = left;
    slider.right = right;
    slider.fundamental = f0;
    slider.setNumOvertones(overtones);
    slider.rebuildLines(true, true, false, false, true, false);
    return slider;
}

// The visible range is half open, from 0 up to the list's size, so every slider passed in is
// visible.
SliderData dataWith(std::vector<OvertoneSlider> sliders)
{
    SliderData data;
    data.activeList() = std::move(sliders);
    data.firstVisible = 0;
    data.endVisible = static_cast<int>(data.activeList().size());
    data.numSliders = data.endVisible;
    return data;
}

// The tiny addition lifts exact halves, which lrint would otherwise round to the even neighbour:
// 2.5 alone gives 2, with the addition 3.
int margin()
{
    return static_cast<int>(std::lrint(SliderMetrics::instance().labelMargin + 1e-11));
}

} // namespace

TEST(SliderDrawing, ASliderWithoutLinesDrawsNothing)
{
    FakeContext dc;
    RecordingTarget target(dc);
    OvertoneSlider empty;
    empty.left = 0.1f;
    empty.right = 0.4f;
    // Cleared explicitly, so the test does not depend on what a new slider holds.
    empty.overtoneLines.clear();
    SliderDrawing::drawLines(empty, target);
    EXPECT_TRUE(target.drawn.empty());
}

TEST(SliderDrawing, OverlappingLabelsStepRightThenReturnToTheFirstColumn)
{
    FakeContext dc;
    dc.hzPerPixel = 50.0f; // lines 200, 400, 600 Hz lie 4 px apart: their labels overlap
    RecordingTarget target(dc);
    const int m = margin();
    // Leaves 80 px between the two margins. With labels 30 px wide, the first spans m to m + 30
    // and the second m + 31 to m + 61; a third would reach m + 92, past m + 80, so it has to go
    // back to the first column.
    const float right = static_cast<float>(2 * m + 80) / 400.0f;
    OvertoneSlider slider = sliderAt(0.0f, right, 2);
    ASSERT_EQ(slider.overtoneLines.size(), 3u);
    // Index 0 is the width and index 1 the height. Setting both sizes by hand replaces measuring.
    slider.reducedLabelSize[0] = slider.fullLabelSize[0] = 30;
    slider.reducedLabelSize[1] = slider.fullLabelSize[1] = 10;
    for (Line& line : slider.overtoneLines)
        line.fullLabel = false;
    SliderDrawing::layoutLines(slider, target);
    SliderDrawing::drawLines(slider, target);

    const auto labels = target.of("label");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].rect.left, m);
    EXPECT_EQ(labels[1].rect.left, m + 31) << "steps right after the previous label";
    EXPECT_EQ(labels[2].rect.left, m) << "the next step would cross the band's right limit";
    // Rows grow downwards, so the label of the higher frequency moves up until its bottom meets
    // the first label's top.
    EXPECT_EQ(labels[2].rect.bottom, labels[0].rect.top) << "moved clear of the earlier label in its column";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // The final place is also written back to the slider's line, so the stored rectangle
        // agrees with what was drawn.
        const Line::Rect& stored = slider.overtoneLines[i].labelRects[0];
        EXPECT_EQ(stored.left, labels[i].rect.left);
        EXPECT_EQ(stored.top, labels[i].rect.top);
    }
    // Each line is drawn in two pieces around its label, across the band.
    const auto lines = target.of("line");
    // Three lines with two pieces each; the first two records belong to the lowest line.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].across0, 0);
    EXPECT_EQ(lines[0].across1, labels[0].rect.left);
    EXPECT_EQ(lines[1].across0, labels[0].rect.right);
    EXPECT_EQ(lines[1].across1, 2 * m + 80);

    // With the stacking bit in the override mask the label stays where it was put.
    RecordingTarget again(dc);
    // The other bits of the mask are kept. The layout is not run again, so this draw starts from
    // the slider as the first draw left it.
    slider.labelOverrideMask |= SliderDrawing::noStackingBit;
    SliderDrawing::drawLines(slider, again);
    const auto unstacked = again.of("label");
    ASSERT_EQ(unstacked.size(), 3u);
    EXPECT_NE(unstacked[2].rect.bottom, unstacked[0].rect.top);
}

TEST(SliderDrawing, AFocusedLabelIsDrawnLastWithTheFrame)
{
    FakeContext dc;
    RecordingTarget target(dc);
    OvertoneSlider slider = sliderAt(0.1f, 0.6f, 3);
    SliderDrawing::measureLabels(slider, target, true, false);
    EXPECT_GT(slider.fullLabelSize[0], slider.reducedLabelSize[0]) << "the full label holds the note too";
    SliderDrawing::layoutLines(slider, target);
    // A line from the middle of the list, so finding its label last proves that it was taken out
    // of the normal order.
    slider.overtoneLines[1].focused = true;
    slider.selectedLines = {2};
    SliderDrawing::drawLines(slider, target);
    const auto labels = target.of("label");
    // Still one label per line: the focused one is postponed, not drawn twice.
    ASSERT_EQ(labels.size(), 4u);
    for (std::size_t i = 0; i + 1 < labels.size(); ++i)
        EXPECT_FALSE(labels[i].frame);
    EXPECT_TRUE(labels.back().frame);
    EXPECT_EQ(labels.back().rect.top, slider.overtoneLines[1].labelRects[0].top);
    // Drawing records which selection it showed.
    EXPECT_EQ(slider.drawnSelection, slider.selectedLines);
}

TEST(SliderDrawing, FramesSeparatorsHandlesAndFilters)
{
    struct Case
    {
        bool highlight;
        int entry;
    };
    for (const Case c : {Case{false, 43}, Case{true, 44}}) {
        FakeContext dc;
        RecordingTarget target(dc);
        // The edges fall on 0.2, 0.5 and 0.8 of 400 px, that is 80, 200 and 320. The shared edge
        // makes three separators out of four band edges.
        SliderData data = dataWith({sliderAt(0.2f, 0.5f, 2), sliderAt(0.5f, 0.8f, 2)});
        data.highlightNoteBoundaries = c.highlight;
        // Set on the first slider only, so just its top handle should differ from the rest in
        // colour and style.
        data.activeList()[0].handleState = 0x08;
        data.activeList()[1].selected = true;
        SliderDrawing::drawFrames(data, target);
        const auto separators = target.of("separator");
        ASSERT_EQ(separators.size(), 3u) << "the shared edge of touching bands is drawn once";
        EXPECT_EQ(separators[0].across0, 80);
        EXPECT_EQ(separators[1].across0, 200);
        EXPECT_EQ(separators[2].across0, 320);
        for (const Drawn& s : separators)
            EXPECT_EQ(s.entry, c.entry);
        const auto handles = target.of("handle");
        // Each slider gives two handles, top then bottom, and the first slider's pair comes first.
        ASSERT_EQ(handles.size(), 4u);
        EXPECT_EQ(handles[0].entry, 41) << "an active top handle";
        EXPECT_EQ(handles[0].style, 2);
        EXPECT_EQ(handles[1].entry, 40);
        EXPECT_EQ(handles[1].style, 1);
        EXPECT_LT(handles[0].rect.top, handles[1].rect.top) << "the top handle sits above the bottom one";
        const auto grips = target.of("grip");
        ASSERT_EQ(grips.size(), 2u);
        EXPECT_EQ(grips[0].entry, 40);
        EXPECT_EQ(grips[1].entry, 1) << "a selected slider's grip";
        // The extent kept in the slider comes from the rectangle that the target returned for the
        // grip.
        EXPECT_EQ(data.activeList()[1].gripExtent[0][0], grips[1].rect.left);
        EXPECT_TRUE(target.of("filters").empty());
    }

    FakeContext dc;
    RecordingTarget target(dc);
    SliderData hidden = dataWith({sliderAt(0.2f, 0.5f, 2)});
    hidden.showSliders = false;
    hidden.frequencyFilters.filters.push_back(FrequencyFilter(100.0f, 200.0f, 0.5f));
    // Both entry points record into the same target, so a single record also shows that the
    // filters are not drawn once by each.
    SliderDrawing::draw(hidden, target, false);
    SliderDrawing::drawFrames(hidden, target);
    ASSERT_EQ(target.drawn.size(), 1u) << "hidden sliders draw nothing but the filters";
    EXPECT_EQ(target.drawn[0].kind, "filters");
}

TEST(SliderDrawing, DrawRebuildsChangedSlidersAndLaysOutTheirLines)
{
    FakeContext dc;
    RecordingTarget target(dc);
    SliderData data = dataWith({sliderAt(0.0f, 0.5f, 1, 300.0f)});
    // No measuring or layout call follows: the draw call has to rebuild, measure and lay out by
    // itself, and clear this flag.
    data.activeList()[0].changed = true;
    SliderDrawing::draw(data, target, false);
    const OvertoneSlider& slider = data.activeList()[0];
    EXPECT_FALSE(slider.changed);
    ASSERT_FALSE(slider.overtoneLines.empty());
    // 300 Hz at 2 Hz per pixel lies 150 px above the bottom of the 1000 px axis.
    EXPECT_EQ(slider.overtoneLines[0].positions[0], 1000 - 150);
    EXPECT_GT(slider.fullLabelSize[1], 0);
    EXPECT_FALSE(target.of("label").empty());
}
