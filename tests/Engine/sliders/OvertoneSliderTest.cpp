/*
 * Checks a slider that derives a harmonic series from one fundamental: line k lies at k + 1 times
 * the fundamental, and line -k at the fundamental divided by k + 1. Setters change only the
 * fundamental, the counts and the switches; the lines follow at the next rebuild, so tests rebuild
 * before they read lines. SliderLineRef addresses a line by slider and signed number and passes
 * selection and frequency changes on to the slider. The later tests cover the time span, edge
 * dragging and hit testing, with drawn positions filled in by hand.
 */
#include "display/RangeMapping.h"
#include "sliders/OvertoneSlider.h"
#include "sliders/SliderLineRef.h"
#include "sliders/SliderMetrics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace
{
void rebuild(OvertoneSlider& slider, bool hideMiddle = false, bool showNumber = true, bool octavesOnly = false)
{
    // Only the number is switched on in the labels, which keeps expected texts as short as "1" or
    // "1/2".
    slider.rebuildLines(true, false, false, hideMiddle, showNumber, octavesOnly);
}

std::vector<int> numbers(const std::vector<Line>& lines)
{
    std::vector<int> out;
    for (const Line& line : lines)
        out.push_back(line.number);
    return out;
}
}

TEST(OvertoneSlider, NewSliderHasOnlyTheFundamental)
{
    OvertoneSlider slider;
    EXPECT_FLOAT_EQ(slider.fundamental, 220.0f);
    // The flag says that the lines no longer match the settings. It is set from the start, and
    // rebuilding clears it.
    EXPECT_TRUE(slider.changed);
    rebuild(slider);
    EXPECT_FALSE(slider.changed);
    ASSERT_EQ(slider.overtoneLines.size(), 1u);
    EXPECT_TRUE(slider.undertoneLines.empty());
    EXPECT_EQ(slider.overtoneLines[0].number, 0);
    EXPECT_EQ(slider.overtoneLines[0].style, 0u);
}

TEST(OvertoneSlider, HarmonicPositionsForAFundamental)
{
    OvertoneSlider slider;
    slider.setFundamental(false, 110.0f);
    slider.setNumOvertones(5);
    slider.setNumUndertones(3);
    rebuild(slider);
    const float overtones[] = {110.0f, 220.0f, 330.0f, 440.0f, 550.0f, 660.0f};
    ASSERT_EQ(slider.overtoneLines.size(), 6u);
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(slider.overtoneLines[static_cast<std::size_t>(k)].number, k);
        EXPECT_FLOAT_EQ(slider.overtoneLines[static_cast<std::size_t>(k)].frequency, overtones[k]);
        EXPECT_EQ(slider.overtoneLines[static_cast<std::size_t>(k)].style, k == 0 ? 0u : Line::overtoneStyle);
    }
    // Undertone i divides the fundamental by i + 2: 110 / 2, 110 / 3 and 110 / 4. The number is
    // -(i + 1), since 0 belongs to the fundamental.
    const float undertones[] = {55.0f, 110.0f / 3.0f, 27.5f};
    ASSERT_EQ(slider.undertoneLines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slider.undertoneLines[static_cast<std::size_t>(i)].number, -(i + 1));
        EXPECT_FLOAT_EQ(slider.undertoneLines[static_cast<std::size_t>(i)].frequency, undertones[i]);
    }
    EXPECT_FLOAT_EQ(slider.topOvertoneFrequency(), 660.0f);
    EXPECT_FLOAT_EQ(slider.lowestFrequency(), 27.5f);
    EXPECT_FLOAT_EQ(slider.lowestUndertoneFrequency(), 27.5f);
    EXPECT_EQ(slider.findLine(-2)->frequency, undertones[1]);
    // With five overtones and three undertones the valid numbers run from -3 to 5, and the first
    // number past either end gives null.
    EXPECT_EQ(slider.findLine(6), nullptr);
    EXPECT_EQ(slider.findLine(-4), nullptr);

    for (int n : {-3, -1, 0, 2, 5}) {
        const SliderLineRef ref(0, &slider, n);
        ASSERT_NE(ref.line, nullptr);
        EXPECT_FLOAT_EQ(static_cast<float>(ref.lineFrequency()), ref.line->frequency) << n;
    }
    EXPECT_EQ(SliderLineRef::topOvertone(0, &slider).line->number, 5);
    // A reference without a slider has no line to read and reports 0 instead of dereferencing
    // null.
    EXPECT_DOUBLE_EQ(SliderLineRef(0, nullptr, 0).lineFrequency(), 0.0);
}

TEST(OvertoneSlider, OctavesOnlyAndMiddleLabels)
{
    OvertoneSlider slider;
    slider.setNumUndertones(7);
    rebuild(slider, false, true, true);
    // Octaves are the divisors 2, 4 and 8, and a divisor d has the number 1 - d, which gives -1,
    // -3 and -7.
    EXPECT_EQ(numbers(slider.undertoneLines), (std::vector<int>{-1, -3, -7}));
    rebuild(slider, true, true, true);
    ASSERT_EQ(slider.undertoneLines.size(), 3u);
    EXPECT_FALSE(slider.undertoneLines[0].fullLabel);
    EXPECT_FALSE(slider.undertoneLines[1].fullLabel);
    EXPECT_TRUE(slider.undertoneLines[2].fullLabel);

    // With six undertones the lowest is number -6, divisor 7, which is not an octave. The last
    // line drawn is then -3, still a middle line, so no undertone gets the full label.
    slider.setNumUndertones(6);
    rebuild(slider, true, true, true);
    EXPECT_EQ(numbers(slider.undertoneLines), (std::vector<int>{-1, -3}));
    EXPECT_FALSE(slider.undertoneLines[0].fullLabel);
    EXPECT_FALSE(slider.undertoneLines[1].fullLabel);

    // Without the line number, middle overtones lose their label; middle
    // undertones keep their number.
    slider.setNumUndertones(3);
    slider.setNumOvertones(3);
    slider.rebuildLines(true, true, false, true, false, false);
    EXPECT_TRUE(slider.overtoneLines[1].label.isEmpty());
    EXPECT_TRUE(slider.overtoneLines[2].label.isEmpty());
    EXPECT_FALSE(slider.overtoneLines[3].label.isEmpty());
    EXPECT_EQ(slider.undertoneLines[0].label.toStdString(), "1/2");
    EXPECT_EQ(slider.undertoneLines[1].label.toStdString(), "1/3");
}

TEST(OvertoneSlider, LabelOverridesWinOverTheSwitches)
{
    OvertoneSlider slider;
    slider.setLabelOverrides(false, false, false, false, false, false);
    // Each of the six switches takes two bits: the lower one says that an override is set, the
    // upper one holds its value. All six set to false gives 0101 0101 0101, or 0x555.
    EXPECT_EQ(slider.labelOverrideMask, 0x555u);
    rebuild(slider);
    // The rebuild asks for the number, but the override turns it off, so the label is empty.
    EXPECT_TRUE(slider.overtoneLines[0].label.isEmpty());
    slider.setLabelOverrides(true, false, false, false, true, false);
    // The first and fifth switches are now true, which adds their value bits: bit 1 (0x002) and
    // bit 9 (0x200).
    EXPECT_EQ(slider.labelOverrideMask, 0x555u | 0x002u | 0x200u);
    rebuild(slider);
    EXPECT_EQ(slider.overtoneLines[0].label.toStdString(), "1");
    slider.clearLabelOverrides();
    EXPECT_EQ(slider.labelOverrideMask, 0u);
}

TEST(OvertoneSlider, SelectionSurvivesRebuild)
{
    OvertoneSlider slider;
    slider.setNumOvertones(3);
    slider.setNumUndertones(2);
    rebuild(slider);
    SliderLineRef(0, &slider, 2).setSelected(true);
    SliderLineRef(0, &slider, -2).setSelected(true);
    SliderLineRef(0, &slider, 0).toggleSelected();
    // The list holds line numbers in ascending order, and a number without a line is ignored, not
    // remembered for later.
    SliderLineRef(0, &slider, 9).setSelected(true); // no such line
    EXPECT_EQ(slider.selectedLines, (std::vector<int>{-2, 0, 2}));
    slider.setNumOvertones(1);
    rebuild(slider);
    EXPECT_EQ(slider.selectedLines, (std::vector<int>{-2, 0}));
    EXPECT_TRUE(slider.findLine(-2)->selected);
    EXPECT_TRUE(SliderLineRef(0, &slider, 0).isSelected());
    slider.clearSelection();
    EXPECT_TRUE(slider.selectedLines.empty());
    EXPECT_FALSE(slider.findLine(0)->selected);
}

TEST(OvertoneSlider, CountsFromFrequencies)
{
    OvertoneSlider slider;
    slider.setFundamental(false, 100.0f);
    // Overtones are counted only if they fit completely: 200 lies above 199.9, so none fit, while
    // 350 admits 200 and 300.
    slider.setTopOvertoneFrequency(199.9f);
    EXPECT_EQ(slider.numOvertones, 0);
    slider.setTopOvertoneFrequency(350.0f);
    EXPECT_EQ(slider.numOvertones, 2);
    // A limit met exactly counts, so 100 / 2 = 50 is included and 50.01 excludes it. A limit of 20
    // reaches 100 / 5, which is the fourth undertone.
    slider.setLowestUndertoneFrequency(50.0f);
    EXPECT_EQ(slider.numUndertones, 1);
    slider.setLowestUndertoneFrequency(50.01f);
    EXPECT_EQ(slider.numUndertones, 0);
    slider.setLowestUndertoneFrequency(20.0f);
    EXPECT_EQ(slider.numUndertones, 4);

    // Degenerate requests end at the line bound instead of looping.
    const auto start = std::chrono::steady_clock::now();
    // Dividing the fundamental never gets down to 0, so only the line bound ends the count.
    slider.setLowestUndertoneFrequency(0.0f);
    EXPECT_EQ(slider.numUndertones, OvertoneSlider::maxLineCount);
    slider.setFundamental(false, 0.001f);
    slider.setTopOvertoneFrequency(1e30f);
    EXPECT_EQ(slider.numOvertones, OvertoneSlider::maxLineCount);
    slider.setNumOvertones(1 << 30);
    EXPECT_EQ(slider.numOvertones, OvertoneSlider::maxLineCount);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(OvertoneSlider, SwapUndertoneWithFundamental)
{
    OvertoneSlider slider;
    slider.setFundamental(false, 300.0f);
    slider.setNumUndertones(2);
    rebuild(slider);
    // The lowest undertone, 300 / 3 = 100, becomes the fundamental and the two undertones become
    // two overtones, so the lines still lie at 100, 150 and 300 only at the ends. The second swap
    // goes back up to the top overtone, 3 × 100.
    slider.swapUndertoneWithFundamental();
    EXPECT_FLOAT_EQ(slider.fundamental, 100.0f);
    EXPECT_EQ(slider.numOvertones, 2);
    EXPECT_EQ(slider.numUndertones, 0);
    slider.swapUndertoneWithFundamental();
    EXPECT_FLOAT_EQ(slider.fundamental, 300.0f);
    EXPECT_EQ(slider.numUndertones, 2);
    EXPECT_EQ(slider.numOvertones, 0);
    slider.clearUndertones();
    slider.setNumOvertones(1);
    // With a single overtone and no undertones the fundamental stays at 300 instead of moving up
    // to 600.
    slider.swapUndertoneWithFundamental();
    EXPECT_FLOAT_EQ(slider.fundamental, 300.0f);
}

TEST(OvertoneSlider, LineFrequencySetsTheFundamental)
{
    OvertoneSlider slider;
    slider.setNumOvertones(3);
    slider.setNumUndertones(3);
    // No rebuild has happened, so the line's number alone must give the result: -2 means a third,
    // hence 100 × 3 = 300, and 2 means three times, hence 600 / 3 = 200.
    SliderLineRef(0, &slider, -2).setLineFrequency(false, 100.0);
    EXPECT_FLOAT_EQ(slider.fundamental, 300.0f);
    SliderLineRef(0, &slider, 2).setLineFrequency(false, 600.0);
    EXPECT_FLOAT_EQ(slider.fundamental, 200.0f);
    // A fundamental below 1 Hz is raised to 1 Hz on this path.
    SliderLineRef(0, &slider, 0).setLineFrequency(false, 0.2);
    EXPECT_FLOAT_EQ(slider.fundamental, 1.0f);
    SliderLineRef(0, &slider, 0).setLineFrequency(true, 445.0);
    EXPECT_NEAR(slider.fundamental, 440.0f, 1e-3);
    EXPECT_TRUE(slider.changed);
}

TEST(OvertoneSlider, ToneIds)
{
    // The id is 1000 × (slider index + 1) + line number, and no slider object is needed for it.
    // Undertones reach down into the block below, so ids of neighbouring sliders stay distinct
    // only while the numbers are small against 1000.
    EXPECT_EQ(SliderLineRef(0, nullptr, 0).toneId(), 1000);
    EXPECT_EQ(SliderLineRef(2, nullptr, 3).toneId(), 3003);
    EXPECT_EQ(SliderLineRef(0, nullptr, -1).toneId(), 999);
}

TEST(OvertoneSlider, BandAndTimeAndEdgeDrag)
{
    RangeMapping mapping;
    // Times from 10 to 20 map onto fractions from 0 to 1, so 12 becomes 0.2 and 15 becomes 0.5.
    ASSERT_TRUE(mapping.setRanges(10.0, 20.0, 0.0, 1.0));
    OvertoneSlider slider;
    slider.begin = 12.0f;
    slider.end = 15.0f;
    slider.spanFromTime(mapping);
    EXPECT_FLOAT_EQ(slider.left, 0.2f);
    EXPECT_FLOAT_EQ(slider.right, 0.5f);

    // State 4 drags the left edge and 5 the right. Moving the left edge to 0.7 crosses the right
    // one at 0.5, so the edges trade roles: the span becomes 0.5 to 0.7 and the drag goes on as 5.
    // This keeps begin from passing end.
    slider.edgeDragState = 4;
    slider.dragEdge(0.7f, mapping);
    EXPECT_EQ(slider.edgeDragState, 5);
    EXPECT_FLOAT_EQ(slider.left, 0.5f);
    EXPECT_FLOAT_EQ(slider.right, 0.7f);
    EXPECT_FLOAT_EQ(slider.begin, 15.0f);
    EXPECT_FLOAT_EQ(slider.end, 17.0f);
    slider.dragEdge(0.1f, mapping);
    EXPECT_EQ(slider.edgeDragState, 4);
    EXPECT_LE(slider.begin, slider.end);
    EXPECT_FLOAT_EQ(slider.begin, 11.0f);
    EXPECT_FLOAT_EQ(slider.end, 15.0f);
    // In state 0 no edge is held, so a drag changes nothing.
    slider.edgeDragState = 0;
    slider.dragEdge(0.9f, mapping);
    EXPECT_FLOAT_EQ(slider.end, 15.0f);

    // Centring and moving the start both keep the width, here 0.5 - 0.1 = 0.4.
    slider.setCentre(0.5f);
    EXPECT_FLOAT_EQ(slider.left, 0.3f);
    EXPECT_FLOAT_EQ(slider.right, 0.7f);
    slider.moveStartTo(0.0f);
    EXPECT_FLOAT_EQ(slider.right, 0.4f);
    slider.timeFromSpan(mapping);
    EXPECT_FLOAT_EQ(slider.begin, 10.0f);
    EXPECT_FLOAT_EQ(slider.end, 14.0f);
}

TEST(OvertoneSlider, NearestLineByDrawnPositions)
{
    OvertoneSlider slider;
    slider.setNumOvertones(2);
    slider.setNumUndertones(1);
    rebuild(slider);
    // A vertical frequency axis: higher lines sit at smaller pixels.
    slider.overtoneLines[0].positions[0] = 300;
    slider.overtoneLines[1].positions[0] = 200;
    slider.overtoneLines[2].positions[0] = 130;
    slider.undertoneLines[0].positions[0] = 400;
    // Overtones and undertones are searched together: pixel 190 is 10 from overtone 1 at 200, and
    // pixel 390 is 10 from the undertone at 400.
    auto hit = slider.nearestLine(0, 190);
    EXPECT_EQ(hit.first->number, 1);
    EXPECT_EQ(hit.second, 10);
    hit = slider.nearestLine(0, 390);
    EXPECT_EQ(hit.first->number, -1);
    EXPECT_EQ(hit.second, 10);
}

TEST(OvertoneSlider, HitTestParts)
{
    OvertoneSlider slider;
    slider.setNumOvertones(2);
    rebuild(slider);
    slider.left = 0.25f;
    slider.right = 0.5f;
    // A vertical frequency axis in a 400 × 300 view: the band spans x 100 … 200.
    OvertoneSlider::HitContext context;
    context.axis = 0;
    context.verticalFrequencyAxis = true;
    context.width = 400;
    context.height = 300;
    slider.overtoneLines[0].positions[0] = 250;
    slider.overtoneLines[1].positions[0] = 150;
    slider.overtoneLines[2].positions[0] = 90;
    // The label covers x 120 to 170 and y 140 to 160, across its own line at y 150. The point
    // (130, 151) therefore matches both and must report the label, while (180, 152) is past the
    // label and reports the line.
    slider.overtoneLines[1].labelRects[0] = {120, 140, 170, 160};
    slider.grip[0] = {140, 270, 160, 290};
    slider.topHandle[0] = {140, 60, 160, 75};
    slider.bottomHandle[0] = {140, 255, 160, 268};
    SliderMetrics& metrics = SliderMetrics::instance();
    const double saved = metrics.hitTolerance;
    metrics.hitTolerance = 3.0;

    struct Case
    {
        double fraction;
        int x, y;
        int part;
        int number;
    };
    const Case cases[] = {
        {0.1, 40, 150, OvertoneSlider::HitOutside, 0},
        {0.255, 102, 150, OvertoneSlider::HitLeftEdge, 0},
        {0.495, 198, 150, OvertoneSlider::HitRightEdge, 0},
        {0.375, 150, 280, OvertoneSlider::HitGrip, 0},
        {0.375, 150, 70, OvertoneSlider::HitTopHandle, 0},
        {0.375, 150, 260, OvertoneSlider::HitBottomHandle, 0},
        {0.325, 130, 151, OvertoneSlider::HitLabel, 1}, // within the line tolerance too
        {0.45, 180, 152, OvertoneSlider::HitLine, 1},
        {0.45, 180, 120, OvertoneSlider::HitNone, 1},
    };
    for (const Case& c : cases) {
        // The point is passed as x and y and then again swapped, because on a vertical frequency
        // axis y runs along the frequencies and x across them.
        const SliderLineRef hit = slider.hitTest(context, c.fraction, c.x, c.y, c.y, c.x, 2);
        EXPECT_EQ(hit.part, c.part) << c.x << "," << c.y;
        EXPECT_EQ(hit.sliderIndex, 2);
        // The table's number column is compared only where a label or a line was hit.
        if (c.part == OvertoneSlider::HitLabel || c.part == OvertoneSlider::HitLine) {
            EXPECT_EQ(hit.number, c.number);
        }
    }
    EXPECT_EQ(OvertoneSlider::cursorForPart(OvertoneSlider::HitOutside), 3);
    EXPECT_EQ(OvertoneSlider::cursorForPart(OvertoneSlider::HitLine), 0);

    // Hovering sets the state that dragEdge() later acts on. Pixel 99 is 1 away from the left edge
    // at 100, 203 is exactly the tolerance of 3 away from the right edge at 200, and 150 is near
    // neither.
    slider.hoverEdge(context, 99);
    EXPECT_EQ(slider.edgeDragState, 4);
    slider.hoverEdge(context, 203);
    EXPECT_EQ(slider.edgeDragState, 5);
    slider.hoverEdge(context, 150);
    EXPECT_EQ(slider.edgeDragState, 0);

    // With a horizontal frequency axis the fraction runs along the height, and reversing counts it
    // from the other end: (1 - 0.25) × 300 = 225.
    context.verticalFrequencyAxis = false;
    context.reversed = true;
    EXPECT_EQ(context.fractionToPixel(0.25), 225);
    metrics.hitTolerance = saved;
}
