// The pitch step table: points of the patterns, the layout of holds and
// transitions, the value stream, and transitions too short for a curve.
#include "generator/PitchStepTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Reads count values from a cursor freshly reset to the table, so index i of the result is sample
// i of the layout. count may exceed the length the table was built for; the short-transition test
// reads four values past it.
std::vector<double> stream(const PitchStepTable& table, int count)
{
    PitchStepTable::Cursor cursor;
    cursor.reset(table);
    std::vector<double> values(count);
    for (double& value : values)
        value = cursor.next();
    return values;
}
} // namespace

TEST(PitchStepTable, SingleStepLayout)
{
    PitchStepTable table;
    table.build(132300, false, 1, 110.0, 220.0, 20.0);
    // Points are cents relative to the start frequency, so 110 to 220 Hz, one octave, gives 0 and
    // 1200.
    EXPECT_EQ(table.points, (std::vector<double>{0.0, 1200.0}));
    // 132300 samples over 2 points make segments of 66150. The transition takes 0.3 of a segment,
    // 19845 samples, and half of it lies before the boundary: 66150 - 9922.5 = 56227.5, cut to a
    // first hold of 56227.
    EXPECT_EQ(table.segmentLength, 66150);
    EXPECT_EQ(table.transitionLength, 19845);
    EXPECT_EQ(table.firstHold, 56227);
    const std::vector<double> values = stream(table, 132300);
    // The hold covers samples 0 to 56226 and the transition 56227 to 56227 + 19845 - 1 = 76071.
    // The exact comparisons pin both edges to the sample.
    EXPECT_EQ(values[56226], 0.0);
    EXPECT_GT(values[56228], 0.0);
    EXPECT_LT(values[76070], 1200.0);
    EXPECT_EQ(values[76071], 1200.0) << "the transition ends on sample 76,071";
    EXPECT_NEAR(values[66150], 600.0, 30.0) << "the transition is centred on the segment boundary";
    EXPECT_EQ(values.back(), 1200.0);
}

TEST(PitchStepTable, Patterns)
{
    struct Case
    {
        int type;
        double from;
        double to;
        bool returnToStart;
        std::vector<double> points;
    };
    // A descending target gives negative cents. 110 to 115 Hz is only about 77 cents, less than
    // the first scale step of 200, so just the start point remains and the return adds nothing.
    // Type 9 goes beyond the octave to -1900 and comes back over other points than it went down.
    const Case cases[] = {
        {2, 110.0, 220.0, false, {0, 200, 400, 500, 700, 900, 1100, 1200}},
        {2, 110.0, 220.0, true, {0, 200, 400, 500, 700, 900, 1100, 1200, 1200, 1100, 900, 700, 500, 400, 200, 0}},
        {4, 220.0, 110.0, false, {0, -500, -800, -1200}},
        {2, 110.0, 115.0, true, {0}},
        {9, 220.0, 110.0, true, {0, -400, -700, -1200, -1600, -1900, -1700, -1400, -1100, -700, -500, -200, 0}},
    };
    for (const Case& c : cases) {
        PitchStepTable table;
        table.build(100000, c.returnToStart, c.type, c.from, c.to, 20.0);
        EXPECT_EQ(table.points, c.points) << "type " << c.type;
    }
    PitchStepTable scale;
    scale.build(100000, false, 2, 110.0, 220.0, 20.0);
    // The scale has 8 points, so 100000 / (8 + 2) = 10000. The single step of type 1 divides by
    // its 2 points alone.
    EXPECT_EQ(scale.segmentLength, 10000) << "D = N + 2 when the top repeats";
}

TEST(PitchStepTable, ShortTransitionsStayFinite)
{
    struct Case
    {
        int total;
        double fraction;
        int transition;
    };
    // S * w = 4 * 0.3 and 1 * 1.0 both give a transition of one sample.
    const Case cases[] = {{8, 20.0, 1}, {2, 100.0, 1}, {3, 0.0, 0}, {1, 50.0, 0}, {0, 20.0, 0}};
    // A total of 1 over two points leaves segments of 0 samples, and a total of 0 leaves nothing
    // at all. Reading four values more than the total also covers the cursor after the end, where
    // values must stay within the 0 to 1200 of the two points.
    for (const Case& c : cases) {
        PitchStepTable table;
        table.build(c.total, false, 1, 110.0, 220.0, c.fraction);
        EXPECT_EQ(table.transitionLength, c.transition) << c.total;
        for (double value : stream(table, c.total + 4)) {
            EXPECT_TRUE(std::isfinite(value)) << "total " << c.total;
            EXPECT_GE(value, 0.0);
            EXPECT_LE(value, 1200.0);
        }
    }
}

TEST(PitchStepTable, TransitionShape)
{
    // Both results come back through reference arguments. At 20 percent the shape equals the
    // second argument, at 100 percent the third. The weight of 0.3 at 20 percent is the factor
    // behind the 19845 samples of the single-step layout.
    double weight = 0.0;
    double shape = 0.0;
    PitchStepTable::transitionShape(20.0, 0.2, 0.5, weight, shape);
    EXPECT_NEAR(weight, 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(shape, 0.2);
    PitchStepTable::transitionShape(100.0, 0.2, 0.5, weight, shape);
    EXPECT_DOUBLE_EQ(weight, 1.0);
    EXPECT_NEAR(shape, 0.5, 1e-12);
}
