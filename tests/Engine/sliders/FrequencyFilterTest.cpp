/*
 * Exercises the frequency filter model from loading to mouse handling: bands are read from XML,
 * normalised, selected, edited, turned into a gain and hit-tested. Each test builds its own filter
 * data, so no filter state passes between tests. The selection is a raw pointer into the filter
 * list, which is why several tests add filters first, select afterwards and then check that the
 * pointer still names the same band. Pixel-based tests share one logarithmic axis, and the
 * strength slider's geometry is laid out separately and handed to the hit test.
 */
#include "analysis/LinLogConverter.h"
#include "sliders/FilterStrengthSliderGeometry.h"
#include "sliders/FrequencyFilterData.h"
#include "sliders/FrequencyFilterMetrics.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{
// The caller owns the document and must hold it while using elements reached through getRoot(). It
// outlives the local parser, so the tree may not depend on that parser.
std::unique_ptr<AdvXMLParser::Document> parse(const std::string& text)
{
    AdvXMLParser::Parser parser;
    return std::unique_ptr<AdvXMLParser::Document>(parser.parse(text.c_str(), static_cast<int>(text.size())));
}

// The range spans two decades with 500 Hz as its geometric middle (500 / 50 = 5000 / 500 = 10). At
// 600 pixels a decade takes about 300 pixels, which is the scale behind the insertion test's
// numbers.
LinLogConverter logAxis(int pixels)
{
    LinLogConverter axis;
    axis.setScaleMode(1, false);
    axis.setRange(false, 50.0, 5000.0);
    axis.setPixelSize(pixels);
    return axis;
}
}

TEST(FrequencyFilter, ReversedBandsAreSwappedAndListIsSortedWiderFirst)
{
    // The first band has its limits reversed, and two bands share the lower limit 300 to force the
    // tie-break, where 300 to 900 must come before 300 to 400. The Other element must be skipped,
    // so three filters remain.
    const auto document = parse("<FrequencyFilter inclusive=\"false\" useCurve=\"true\">"
                                "<Filter lowerFrequency=\"2000\" upperFrequency=\"1000\" strength=\"0.5\"/>"
                                "<Filter lowerFrequency=\"300\" upperFrequency=\"400\"/>"
                                "<Filter lowerFrequency=\"300\" upperFrequency=\"900\" enabled=\"false\"/>"
                                "<Other lowerFrequency=\"1\" upperFrequency=\"2\"/>"
                                "</FrequencyFilter>");
    FrequencyFilterData data;
    data.readFromXML(*document->getRoot());
    ASSERT_EQ(data.filters.size(), 3u);
    EXPECT_FLOAT_EQ(data.filters[0].upperFrequency, 900.0f);
    EXPECT_FALSE(data.filters[0].enabled);
    EXPECT_FLOAT_EQ(data.filters[1].upperFrequency, 400.0f);
    // This band has no strength attribute, so 1.0 is the value used when it is absent.
    EXPECT_FLOAT_EQ(data.filters[1].strength, 1.0f);
    EXPECT_FLOAT_EQ(data.filters[2].lowerFrequency, 1000.0f);
    EXPECT_FLOAT_EQ(data.filters[2].upperFrequency, 2000.0f);
    EXPECT_FALSE(data.inclusive);
    EXPECT_TRUE(data.active);
    EXPECT_TRUE(data.useCurve);

    // The ranges keep the sorted order but drop the disabled 300 to 900 band, leaving two of
    // three.
    const auto ranges = data.enabledRanges();
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0], std::make_pair(300, 400));
    EXPECT_EQ(ranges[1], std::make_pair(1000, 2000));
}

TEST(FrequencyFilter, XmlRoundTripKeepsFiltersAndSwitches)
{
    FrequencyFilterData data;
    // Both limits have fractions that a float holds exactly, so a writer that rounded to whole
    // hertz would fail here.
    data.filters.emplace_back(100.5f, 250.25f, 3.0f);
    data.filters.emplace_back(800.0f, 1200.0f, 0.0f);
    data.filters.back().enabled = false;
    data.inclusive = false;
    data.active = false;
    AdvXMLParser::Element element("FrequencyFilter");
    data.writeToXML(element);
    FrequencyFilterData back;
    back.readFromXML(element);
    ASSERT_EQ(back.filters.size(), 2u);
    EXPECT_FLOAT_EQ(back.filters[0].lowerFrequency, 100.5f);
    EXPECT_FLOAT_EQ(back.filters[0].upperFrequency, 250.25f);
    EXPECT_FLOAT_EQ(back.filters[0].strength, 3.0f);
    EXPECT_FALSE(back.filters[1].enabled);
    EXPECT_FALSE(back.inclusive);
    EXPECT_FALSE(back.active);
    EXPECT_FALSE(back.useCurve);
}

TEST(FrequencyFilter, ModeSwitchSetsEveryStrengthAndCopyClearsSelection)
{
    FrequencyFilterData data;
    data.filters.emplace_back(100.0f, 200.0f, 4.0f);
    data.filters.emplace_back(300.0f, 400.0f, 0.5f);
    data.select(&data.filters[1], 2, true);
    // The selection points into data.filters. The copy has its own list, so a pointer carried over
    // would still aim at the source's element; the copy therefore starts with nothing selected.
    const FrequencyFilterData copy(data);
    EXPECT_EQ(copy.selectedFilter, nullptr);
    EXPECT_EQ(copy.selectedPart, 0);
    EXPECT_FALSE(copy.pressed);
    EXPECT_EQ(copy.filters.size(), 2u);

    // Switching mode overwrites the strengths instead of scaling them. The 4.0 becomes 0 in
    // exclusive mode and then 1 on the way back, so the old value is not restored.
    data.setInclusive(false);
    EXPECT_FLOAT_EQ(data.filters[0].strength, 0.0f);
    EXPECT_FLOAT_EQ(data.filters[1].strength, 0.0f);
    data.setInclusive(true);
    EXPECT_FLOAT_EQ(data.filters[0].strength, 1.0f);
}

TEST(FrequencyFilter, SelectionFollowsItsFilterThroughEraseAndSort)
{
    FrequencyFilterData data;
    data.filters.emplace_back(100.0f, 200.0f, 1.0f);
    data.filters.emplace_back(300.0f, 400.0f, 1.0f);
    data.filters.emplace_back(500.0f, 600.0f, 1.0f);
    data.select(&data.filters[2], 1, false);
    // Erasing the first band shifts the others down, so the selected 500 Hz band moves from index
    // 2 to index 1 and the pointer has to be moved with it.
    data.erase(&data.filters[0]);
    ASSERT_NE(data.selectedFilter, nullptr);
    EXPECT_FLOAT_EQ(data.selectedFilter->lowerFrequency, 500.0f);

    data.filters.emplace_back(50.0f, 60.0f, 1.0f);
    // Adding a filter may reallocate the list and leave the old pointer dangling, so the band is
    // selected again before sorting. The sort then puts 50 Hz first and moves the 500 Hz band from
    // index 1 to index 2.
    data.select(&data.filters[1], 1, false);
    data.sort();
    ASSERT_NE(data.selectedFilter, nullptr);
    EXPECT_FLOAT_EQ(data.selectedFilter->lowerFrequency, 500.0f);

    data.deleteSelected();
    EXPECT_EQ(data.selectedFilter, nullptr);
    EXPECT_EQ(data.filters.size(), 2u);
}

TEST(FrequencyFilter, MoveCentreKeepsAtLeastHundredHertzWidth)
{
    // The band is only 60 Hz wide, so the move widens it to 100 Hz: 500 - 50 and 500 + 50. The 400
    // Hz band below keeps its width and becomes 3000 ± 200.
    FrequencyFilter narrow(1000.0f, 1060.0f, 1.0f);
    narrow.moveCentreTo(500.0);
    EXPECT_FLOAT_EQ(narrow.lowerFrequency, 450.0f);
    EXPECT_FLOAT_EQ(narrow.upperFrequency, 550.0f);
    FrequencyFilter wide(1000.0f, 1400.0f, 1.0f);
    wide.moveCentreTo(3000.0);
    EXPECT_FLOAT_EQ(wide.lowerFrequency, 2800.0f);
    EXPECT_FLOAT_EQ(wide.upperFrequency, 3200.0f);

    FrequencyFilterData data;
    // Each centre gets a band 100 Hz wide, so the outer limits are 300 - 50 = 250 and 900 + 50 =
    // 950.
    data.placeTwoFilters(300.0, 900.0);
    ASSERT_EQ(data.filters.size(), 2u);
    EXPECT_FLOAT_EQ(data.filters[0].lowerFrequency, 250.0f);
    EXPECT_FLOAT_EQ(data.filters[1].upperFrequency, 950.0f);
}

TEST(FrequencyFilter, InsertOnAxisIsFortyPixelsEachSideAndNeverBelowPixelZero)
{
    const LinLogConverter axis = logAxis(600);
    FrequencyFilterData data;
    data.insertAt(axis, 500.0);
    ASSERT_EQ(data.filters.size(), 1u);
    // The band is centred on a whole pixel, so the expected centre is rounded before the 40 pixels
    // are added or taken away.
    const int centre = static_cast<int>(std::lrint(axis.valueToPixelExact(500.0)));
    EXPECT_NEAR(axis.valueToPixelExact(data.filters[0].lowerFrequency), centre - 40, 0.01);
    EXPECT_NEAR(axis.valueToPixelExact(data.filters[0].upperFrequency), centre + 40, 0.01);
    EXPECT_FLOAT_EQ(data.filters[0].strength, 1.0f);

    data.setInclusive(false);
    // 52 Hz lies about 5 pixels from the start, so 40 pixels to the left would be negative. The
    // band is shifted rather than cut and keeps its 80 pixels. It sorts to the front, hence index
    // 0, and takes strength 0 from exclusive mode.
    data.insertAt(axis, 52.0); // near the bottom: the band starts at pixel 0
    EXPECT_NEAR(axis.valueToPixelExact(data.filters[0].lowerFrequency), 0.0, 0.01);
    EXPECT_NEAR(axis.valueToPixelExact(data.filters[0].upperFrequency), 80.0, 0.01);
    EXPECT_FLOAT_EQ(data.filters[0].strength, 0.0f);

    // Read this before inserting, because back() names the new filter afterwards. The new band
    // leaves a gap of 40 pixels and is 24 pixels wide.
    const double lastPixel = std::lrint(axis.valueToPixelExact(data.filters.back().upperFrequency));
    data.insertAt(axis, 100000.0); // off the axis: just above the last filter
    const FrequencyFilter& added = data.filters.back();
    EXPECT_NEAR(axis.valueToPixelExact(added.lowerFrequency), lastPixel + 40, 1.0);
    EXPECT_NEAR(axis.valueToPixelExact(added.upperFrequency), lastPixel + 64, 1.0);
}

TEST(FrequencyFilter, ResponseAtChosenFrequencies)
{
    FrequencyFilterData data;
    data.filters.emplace_back(1000.0f, 2000.0f, 2.0f);
    data.filters.emplace_back(4000.0f, 5000.0f, 0.5f);
    data.filters.emplace_back(6000.0f, 7000.0f, 3.0f);
    data.filters.back().enabled = false;

    struct Case
    {
        bool inclusive;
        bool curve;
        double f;
        double gain;
    };
    // Outside the enabled bands the gain is 0 in inclusive mode and 1 in exclusive mode. With the
    // curve, weight falls as 1 / (1 + d²), where d is the distance from the centre in half widths.
    // At 2000 Hz d is 1, so 2.0 × 1/2 = 1.0; adding the other band's tail would give about 1.02.
    // At 4000 Hz d is 5 for the first band, and the exclusive gains multiply: (1 + 1/26) × (1 -
    // 0.5/2).
    const Case cases[] = {
        {true, false, 500.0, 0.0},   {true, false, 1000.0, 2.0},  {true, false, 1500.0, 2.0},
        {true, false, 4500.0, 0.5},  {true, false, 6500.0, 0.0},  {false, false, 500.0, 1.0},
        {false, false, 4500.0, 0.5}, {false, false, 6500.0, 1.0}, {true, true, 1500.0, 2.0},
        {true, true, 2000.0, 1.0},
        // the 1000-2000 Hz curve reaches 4000 Hz with weight 1/26
        {false, true, 4000.0, 0.75 * (1.0 + 1.0 / 26.0)},
    };
    for (const Case& c : cases) {
        // The switch is assigned directly because setInclusive() would overwrite the strengths
        // that the table relies on.
        data.inclusive = c.inclusive;
        data.useCurve = c.curve;
        EXPECT_NEAR(data.response(c.f), c.gain, 1e-9) << c.inclusive << c.curve << " at " << c.f;
    }
    // The last case left exclusive mode and the curve on, which would give about 1.97 here, so
    // exactly 1.0 shows that an inactive filter set is bypassed.
    data.active = false;
    EXPECT_DOUBLE_EQ(data.response(1500.0), 1.0);
}

TEST(FrequencyFilter, StrengthSliderUnityAtGeometricMiddleAndTopNearEighteen)
{
    for (const bool vertical : {true, false}) {
        FilterStrengthSliderGeometry geometry;
        geometry.layout(600, vertical);
        ASSERT_TRUE(geometry.hasTrack()) << vertical;
        ASSERT_GT(geometry.sliderEnd, geometry.sliderStart);
        const double middle = (geometry.sliderStart + geometry.sliderEnd) / 2.0;
        EXPECT_NEAR(geometry.unityPixel, middle, 1.0) << vertical;
        EXPECT_NEAR(geometry.strengthToPixel(1.0), middle, 1.0) << vertical;
        const int bottom = geometry.strengthToPixel(0.0);
        const int top = geometry.strengthToPixel(FilterStrengthSliderGeometry::maximumStrength);
        // Strength 0 sits at the low pixel on a vertical track and at the high pixel on a
        // horizontal one, so the ends are compared by minimum and maximum.
        EXPECT_EQ(std::min(bottom, top), geometry.sliderStart);
        EXPECT_EQ(std::max(bottom, top), geometry.sliderEnd);
        EXPECT_EQ(vertical, bottom < top) << "horizontal tracks run reversed";
        EXPECT_NEAR(geometry.pixelToStrength(top), 18.35, 0.01);
        EXPECT_NEAR(geometry.pixelToStrength(bottom), 0.0, 1e-9);
    }
    FilterStrengthSliderGeometry tiny;
    // 30 pixels are too few for a track, and both ends collapse to 0.
    tiny.layout(30, false);
    EXPECT_EQ(tiny.sliderStart, 0);
    EXPECT_EQ(tiny.sliderEnd, 0);
}

TEST(FrequencyFilter, HitTestParts)
{
    LinLogConverter axis = logAxis(600);
    FrequencyFilterData data;
    data.filters.emplace_back(200.0f, 400.0f, 1.0f);
    data.filters.emplace_back(1000.0f, 2000.0f, 1.0f);
    const int size = 400;
    FilterStrengthSliderGeometry vertical;
    vertical.layout(size, true);
    FilterStrengthSliderGeometry horizontal;
    horizontal.layout(size, false);
    const double upper = axis.valueToPixel(2000.0);
    const double lower = axis.valueToPixel(1000.0);
    const double tolerance = 3.0;
    const double half = FrequencyFilterMetrics::instance().sliderHalfWidth;
    FrequencyFilter* hit = nullptr;

    // Four pixels beyond the upper limit exceeds the tolerance of 3, so nothing is hit and the
    // output pointer is null. The first table row uses 2 pixels and does hit.
    EXPECT_EQ(data.hitTest(upper + 4, 10, axis, size, true, vertical, tolerance, hit), 0);
    EXPECT_EQ(hit, nullptr);
    FrequencyFilterData none;
    EXPECT_EQ(none.hitTest(upper, 10, axis, size, true, vertical, tolerance, hit), 0);

    struct Case
    {
        double c;
        double w;
        bool vertical;
        int part;
    };
    const FilterStrengthSliderGeometry& v = vertical;
    const FilterStrengthSliderGeometry& h = horizontal;
    // The part depends on the limit as well as on the place along it: horizontal p[1] gives 6 on
    // the upper limit but 7 on the lower, and p[4] gives 9 and 8.
    const Case cases[] = {
        {upper + 2, size / 2.0 + half, true, 3},
        {lower, size / 2.0, true, 4},
        {lower, v.p[1], true, 2},
        {upper, v.p[1], true, 7},
        {upper, v.p[4], true, 8},
        {upper, v.p[8], true, 9},
        {upper, v.p[11], true, 6},
        {upper, v.p[5], true, 5},
        {upper, (v.sliderStart + v.sliderEnd) / 2.0 - half - 2, true, 10},
        {upper, h.p[1], false, 6},
        {upper, h.p[4], false, 9},
        {upper, h.p[6], false, 5},
        {upper, size - 1.0, false, 1},
        {lower, h.p[1], false, 7},
        {lower, h.p[4], false, 8},
        {lower, (h.sliderStart + h.sliderEnd) / 2.0, false, 10},
        {lower, h.p[5] - 1, false, 2},
    };
    for (const Case& c : cases) {
        const int part = data.hitTest(c.c, c.w, axis, size, c.vertical, c.vertical ? vertical : horizontal,
                                      tolerance, hit);
        EXPECT_EQ(part, c.part) << "c " << c.c << " w " << c.w << " vertical " << c.vertical;
        EXPECT_EQ(hit, &data.filters[1]);
    }

    // A single filter has no middle handle.
    data.filters.erase(data.filters.begin());
    // The remaining band still runs from 1000 to 2000 Hz, so the point still lies on its upper
    // limit and only the number of filters has changed.
    EXPECT_NE(data.hitTest(upper, h.p[5], axis, size, false, horizontal, tolerance, hit), 5);
}
