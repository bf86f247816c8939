// The frequency filters drawn through a recording drawing context: where
// the bands and the selected band's controls land, in which colours, and
// that the controls sit where the hit test finds them.
#include "settings/ColorTable.h"
#include "sliders/FilterStrengthSliderGeometry.h"
#include "sliders/FrequencyFilterData.h"
#include "sliders/FrequencyFilterDrawing.h"
#include "sliders/FrequencyFilterMetrics.h"
#include "widgets/FilterDrawContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// One recorded draw call. The colours are copied at the moment of the call, so a later colour
// change does not alter shapes already recorded. For a line the coordinates are its end points as
// passed, not sorted.
struct Shape
{
    bool rect;
    float x1, y1, x2, y2;
    int pen, brush; // FilterDrawContext::packColour
};

// Stands in for the real drawing surface. The colour setters only store the packed colour, and
// each draw call takes the stored pair along. The shapes stay in drawing order, which the tests
// rely on when they index them.
class RecordingContext : public FilterDrawContext
{
public:
    void drawRect(float x1, float y1, float x2, float y2) override { shapes.push_back({true, x1, y1, x2, y2, pen, brush}); }
    void drawLine(float x1, float y1, float x2, float y2) override { shapes.push_back({false, x1, y1, x2, y2, pen, brush}); }
    void setPenColor(int r, int g, int b, int a) override { pen = packColour(r, g, b, a); }
    void setBrushColor(int r, int g, int b, int a) override { brush = packColour(r, g, b, a); }
    // Widths are dropped, so nothing here can test how thick a line is.
    void setLineWidth(float) override {}

    // Rectangles containing the point.
    std::vector<Shape> rectsAt(float x, float y) const
    {
        // All four edges count as inside, so a point exactly on a border matches. A rectangle
        // passed with x1 greater than x2 would never match.
        std::vector<Shape> out;
        for (const Shape& s : shapes)
            if (s.rect && s.x1 <= x && x <= s.x2 && s.y1 <= y && y <= s.y2)
                out.push_back(s);
        return out;
    }
    // Compares the whole packed colour, alpha included. Rectangles are left out even when their
    // pen matches.
    int linesWithPen(int colour) const
    {
        int n = 0;
        for (const Shape& s : shapes)
            n += !s.rect && s.pen == colour;
        return n;
    }

    std::vector<Shape> shapes;
    int pen = 0;
    int brush = 0;
};

// The table keeps red in the low byte: an entry of 0x102030 unpacks to red 0x30, green 0x20 and
// blue 0x10. Alpha comes from the caller, as the table value's top byte is not used.
int tableColour(int entry, int alpha)
{
    const int c = ColorTable::getColor(entry);
    return FilterDrawContext::packColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, alpha);
}

class FrequencyFilterDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        layout.axis.setScaleMode(1, false);
        layout.axis.setRange(false, 100.0, 1000.0);
        layout.axis.setPixelSize(400);
        layout.length = 400;
        layout.size = 300;
        layout.verticalFrequencyAxis = true;
        // The slider must be laid out for the same cross size as the layout. The layout keeps a
        // pointer to this fixture member, so drawing and hit test work from one geometry.
        slider.layout(layout.size, true);
        layout.slider = &slider;
        filters.filters.emplace_back(200.0f, 300.0f, 1.0f);
        filters.filters.emplace_back(600.0f, 700.0f, 1.0f);
        // One enabled and one disabled band, so both band colours occur in a single draw.
        filters.filters[1].enabled = false;
    }
    // The view row of a frequency on the vertical axis.
    float rowOf(double hertz) const { return float(layout.length - layout.axis.valueToPixelExact(hertz)); }

    FrequencyFilterDrawing::Layout layout;
    FilterStrengthSliderGeometry slider;
    FrequencyFilterData filters;
    RecordingContext context;
};

TEST_F(FrequencyFilterDrawingTest, BandsSpanTheirEdgesInTheirColours)
{
    FrequencyFilterDrawing::draw(filters, context, layout, true);
    // An assertion rather than an expectation, because the loop below indexes both shapes.
    ASSERT_EQ(context.shapes.size(), 2u) << "no band is selected: no controls";
    const float inset = float(FrequencyFilterMetrics::instance().frameInset);
    // The rows hold references to the bands, so the filter list must not grow while this table is
    // in use.
    const struct
    {
        const FrequencyFilter& band;
        int entry;
    } rows[] = {{filters.filters[0], ColorTable::FrequencyFilter}, {filters.filters[1], ColorTable::DisabledFrequencyFilter}};
    for (std::size_t i = 0; i < 2; ++i)
    {
        const Shape& s = context.shapes[i];
        EXPECT_TRUE(s.rect);
        // The upper frequency has the smaller row, hence it is compared with y1, the top of the
        // rectangle.
        EXPECT_NEAR(s.y1, rowOf(rows[i].band.upperFrequency), 1e-3);
        EXPECT_NEAR(s.y2, rowOf(rows[i].band.lowerFrequency), 1e-3);
        EXPECT_FLOAT_EQ(s.x1, inset);
        EXPECT_FLOAT_EQ(s.x2, layout.size - inset);
        EXPECT_EQ(s.brush, tableColour(rows[i].entry, 220)) << i;
    }

    // A fresh recorder, since the first one still holds the two bands.
    RecordingContext none;
    FrequencyFilterData empty;
    FrequencyFilterDrawing::draw(empty, none, layout, true);
    EXPECT_TRUE(none.shapes.empty());
}

// Each control of the selected band is drawn on the spot the hit test
// answers its part for; hover and state show in the colours.
TEST_F(FrequencyFilterDrawingTest, ControlsSitWhereTheHitTestFindsThem)
{
    FrequencyFilter& band = filters.filters[0];
    band.strength = 1.0f;
    filters.inclusive = true;
    const int handleFill = tableColour(ColorTable::SizerHandleFill, 255);
    const int activeFill = tableColour(ColorTable::ActiveHandleFill, 255);
    const int frame = tableColour(ColorTable::SizerHandleFrame, 255);
    const int grey = FilterDrawContext::packColour(112, 112, 112, 200);
    struct Case
    {
        int hoveredPart;
        int expectPart; // the part found at the drawn control
        // Also used as the band's enabled state: the check mark is expected exactly when this is
        // true.
        bool checkExpected;
    };
    const Case cases[] = {
        {FrequencyFilterData::UpperHandle, FrequencyFilterData::UpperHandle, true},
        {FrequencyFilterData::LowerHandle, FrequencyFilterData::LowerHandle, true},
        {FrequencyFilterData::MiddleHandle, FrequencyFilterData::MiddleHandle, true},
        {FrequencyFilterData::StrengthSlider, FrequencyFilterData::StrengthSlider, true},
        {FrequencyFilterData::CheckButton, FrequencyFilterData::CheckButton, false},
    };
    for (const Case& c : cases)
    {
        band.enabled = c.checkExpected;
        filters.select(&band, c.hoveredPart, false);
        // Only the shapes are reset; the stored pen and brush carry over from the previous case.
        context.shapes.clear();
        FrequencyFilterDrawing::draw(filters, context, layout, true);
        EXPECT_GT(context.shapes.size(), 2u) << "controls of the selected band";

        // The hovered control: a small square in the hover colours whose
        // centre the hit test names as that part (the bands come first).
        bool found = false;
        // Starting at index 2 skips the two band rectangles, so a band's own fill can't pass for a
        // lit control.
        for (std::size_t i = filters.filters.size(); i < context.shapes.size(); ++i)
        {
            const Shape& s = context.shapes[i];
            if (!s.rect)
                continue;
            // Hover shows differently per part: the strength slider is filled with the frame
            // colour, the check button is outlined in it, and the edge and middle handles get the
            // active fill.
            const bool lit = c.hoveredPart == FrequencyFilterData::StrengthSlider ? s.brush == frame
                             : c.hoveredPart == FrequencyFilterData::CheckButton ? s.pen == frame
                                                                               : s.brush == activeFill;
            if (!lit)
                continue;
            const double cx = (s.x1 + s.x2) / 2.0, cy = (s.y1 + s.y2) / 2.0;
            FrequencyFilter* hit = nullptr;
            // The hit test takes the position along the frequency axis first, counted from the low
            // end, so the row is flipped back: a centre at row 100 is passed as 300. The column
            // goes in unchanged.
            const int part = filters.hitTest(layout.length - cy, cx, layout.axis, layout.size, true, slider, 3.0, hit);
            // One matching shape is enough, because other shapes in the same colour may belong to
            // a different part.
            found |= part == c.expectPart && hit == &band;
        }
        // A disabled band shows no check button to hover.
        EXPECT_EQ(found, c.checkExpected || c.hoveredPart != FrequencyFilterData::CheckButton)
            << "part " << c.hoveredPart;
        const int checkGreen = FilterDrawContext::packColour(69, 131, 55, 255);
        EXPECT_EQ(context.linesWithPen(checkGreen) > 0, c.checkExpected) << "the check mark only when enabled";
        // Plus matches the inclusive mode and is lit; minus is grey.
        int litButtons = 0, greyButtons = 0;
        // A fully transparent brush picks out the rectangles that are only outlined; their state
        // is in the pen. The counts are lower bounds, since other outlined rectangles may use the
        // same pens.
        for (const Shape& s : context.shapes)
            if (s.rect && s.brush == FilterDrawContext::packColour(0, 0, 0, 0))
            {
                litButtons += s.pen == frame;
                greyButtons += s.pen == grey;
            }
        EXPECT_GE(litButtons, 1) << "part " << c.hoveredPart;
        EXPECT_GE(greyButtons, 1) << "part " << c.hoveredPart;
        // The band's own rectangle starts at this row and can account for one match, so a second
        // is needed to prove the handle is there.
        EXPECT_GT(context.rectsAt(float(layout.size / 2.0), rowOf(band.upperFrequency)).size(), 1u)
            << "the upper edge handle on the centre line";
        const bool handleLit = c.hoveredPart == FrequencyFilterData::UpperHandle;
        for (const Shape& s : context.rectsAt(float(layout.size / 2.0), rowOf(band.upperFrequency)))
        {
            // The width tells the handle from the band, which spans the whole layout less its two
            // insets.
            if (s.x2 - s.x1 < 20.0f)
            {
                EXPECT_EQ(s.brush, handleLit ? activeFill : handleFill) << "part " << c.hoveredPart;
            }
        }
    }
}

// The knob of the strength slider at the band's strength.
TEST_F(FrequencyFilterDrawingTest, KnobFollowsTheStrength)
{
    ASSERT_TRUE(slider.hasTrack());
    FrequencyFilter& band = filters.filters[0];
    // Controls are drawn only for a selected band, so one has to be selected before the knob can
    // appear.
    filters.select(&band, FrequencyFilterData::UpperEdge, false);
    const int knobFill = tableColour(ColorTable::FrequencyFilter, 220);
    for (float strength : {0.0f, 1.0f, 5.0f})
    {
        band.strength = strength;
        context.shapes.clear();
        FrequencyFilterDrawing::draw(filters, context, layout, true);
        const float x = float(slider.strengthToPixel(strength));
        bool knob = false;
        // The enabled band is filled with the same colour as the knob, so colour alone would match
        // the band at every strength; the width limit makes the check mean the knob.
        for (const Shape& s : context.rectsAt(x, rowOf(band.upperFrequency)))
            knob |= s.brush == knobFill && s.x2 - s.x1 < 20.0f;
        EXPECT_TRUE(knob) << "strength " << strength;
    }
}
} // namespace
