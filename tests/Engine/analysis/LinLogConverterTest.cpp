/*
 * Checks the mapping between values in hertz and pixels on linear and logarithmic axes, and how
 * scrolling, zooming and XML loading change it. An axis keeps a required range, the one asked for
 * after repair, and derives from it the mapped range, which may be widened or snapped to staff
 * positions. Scrolls and zooms are judged by the required range they leave behind, by the limits
 * they stop at and by the pixel a value then lands on. Snapping, note rows and the summary go
 * through the shared frequencyConverter(), so those tests first assert its state.
 */
#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"

#include "../../support/TestLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
double cents(double high, double low)
{
    return 1200.0 * std::log2(high / low);
}

// The mode comes first because setRange repairs bounds by the current mode: 0 stays on a linear
// axis but becomes 1 on a logarithmic one.
LinLogConverter axis(int scaleMode, double minimum, double maximum, int pixels)
{
    LinLogConverter converter;
    converter.setScaleMode(scaleMode, false);
    converter.setRange(false, minimum, maximum);
    converter.setPixelSize(pixels);
    return converter;
}
} // namespace

TEST(LinLogConverter, DefaultAxisMapsItsEndsAndGeometricMiddle)
{
    const LinLogConverter converter;
    EXPECT_EQ(converter.getScaleMode(), 1);
    // Logarithmic axis units are octaves above the minimum, here about 8.03.
    EXPECT_DOUBLE_EQ(converter.getAxisMax(), std::log2(4186.0 / 16.0));
    EXPECT_EQ(converter.valueToPixel(16.0), 0);
    EXPECT_EQ(converter.valueToPixel(4186.0), 100);
    // The middle of a logarithmic axis is the geometric mean of its ends, 258.8 Hz, and not the
    // arithmetic one, 2101 Hz.
    EXPECT_EQ(converter.valueToPixel(std::sqrt(16.0 * 4186.0)), 50);
    EXPECT_EQ(converter.valueToPixel(258.8), 50);
    EXPECT_TRUE(converter.isDirty());
}

TEST(LinLogConverter, PixelsAndValuesRoundTripAtTheEnds)
{
    struct Case
    {
        int mode;
        double minimum, maximum;
        int pixels;
    };
    // The last two cases are the extremes: a whole linear range on one pixel, and 34 cents spread
    // over 7.
    const Case cases[] = {{1, 16.0, 4186.0, 100}, {1, 1.0, 200000.0, 1000}, {0, 0.0, 22050.0, 512},
                          {0, 1.0, 20000.0, 1}, {1, 50.0, 51.0, 7}};
    for (const Case& c : cases)
    {
        const LinLogConverter converter = axis(c.mode, c.minimum, c.maximum, c.pixels);
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.minimum) + "-" + std::to_string(c.maximum));
        EXPECT_EQ(converter.valueToPixel(c.minimum), 0);
        EXPECT_EQ(converter.valueToPixel(c.maximum), c.pixels);
        EXPECT_NEAR(converter.pixelToValue(0.0), c.minimum, 1e-9 * c.maximum);
        EXPECT_NEAR(converter.pixelToValue(c.pixels), c.maximum, 1e-9 * c.maximum);
        // 1 / 8 and 7 / 8 are 0 in integer division, and without std::max the loop would not
        // advance.
        for (int pixel = 0; pixel <= c.pixels; pixel += std::max(1, c.pixels / 8))
            EXPECT_EQ(converter.valueToPixel(converter.pixelToValue(pixel)), pixel);
    }
}

TEST(LinLogConverter, ReversedAxisCountsFromTheFarEnd)
{
    LinLogConverter converter;
    converter.setReversed(true);
    EXPECT_EQ(converter.valueToPixel(16.0), 100);
    EXPECT_EQ(converter.valueToPixel(4186.0), 0);
    // Reversing mirrors inside the pixel range, so the minimum lands on 220, the far end, and not
    // on the width of 200.
    converter.setPixelRange(20.0, 220.0);
    EXPECT_EQ(converter.valueToPixel(16.0), 220);
    EXPECT_EQ(converter.valueToPixel(4186.0), 20);
}

TEST(LinLogConverter, SetRangeRepairsBadBounds)
{
    LinLogConverter logAxis;
    logAxis.setRange(false, 0.0, 1000.0);
    EXPECT_DOUBLE_EQ(logAxis.getRequiredMin(), 1.0);
    EXPECT_DOUBLE_EQ(logAxis.getReference(), 1.0);

    // Swapped bounds are put in order, not refused.
    logAxis.setRange(false, 2000.0, 500.0);
    EXPECT_DOUBLE_EQ(logAxis.getRequiredMin(), 500.0);
    EXPECT_DOUBLE_EQ(logAxis.getRequiredMax(), 2000.0);

    // Neither bound is usable and both become 1. The required range stays 1 to 1, while the axis
    // is widened to one octave, log2(2 / 1) = 1, because an empty axis would make the pixels per
    // axis unit infinite.
    logAxis.setRange(false, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(logAxis.getRequiredMin(), 1.0);
    EXPECT_DOUBLE_EQ(logAxis.getRequiredMax(), 1.0);
    EXPECT_DOUBLE_EQ(logAxis.getAxisMax(), 1.0); // 1 to 2 Hz: widened by 1
    EXPECT_TRUE(std::isfinite(logAxis.getPixelsPerAxis()));

    LinLogConverter linear = axis(0, 300.0, 300.0, 100);
    EXPECT_DOUBLE_EQ(linear.getAxisMin(), 300.0);
    EXPECT_DOUBLE_EQ(linear.getAxisMax(), 301.0);
    // The linear axis was widened by 1 Hz, so its middle is 300.5.
    EXPECT_EQ(linear.valueToPixel(300.5), 50);

    // A linear axis from 0 switched to logarithmic without recompute still
    // yields finite pixels.
    LinLogConverter fromZero = axis(0, 0.0, 1000.0, 100);
    fromZero.setScaleMode(1, false);
    EXPECT_TRUE(std::isfinite(fromZero.valueToPixelExact(500.0)));
}

TEST(LinLogConverter, PianoKeyAdjustmentSnapsToStaffPositions)
{
    FrequencyConverter& notes = frequencyConverter();
    // Snapping reads the shared converter, so the numbers below hold only while its pitch is 440
    // Hz.
    ASSERT_DOUBLE_EQ(notes.getA1Freq(), 440.0);
    LinLogConverter converter;
    converter.setRange(true, 100.0, 1000.0);
    // The required bounds keep what was asked for; only the mapped range moves to the staff
    // positions.
    EXPECT_DOUBLE_EQ(converter.getRequiredMin(), 100.0);
    EXPECT_DOUBLE_EQ(converter.getRequiredMax(), 1000.0);
    EXPECT_TRUE(converter.getAdjustPianoKeys());
    // 100 Hz is nearest G2 (31), 1000 Hz nearest B5 (71).
    const double g2Grid = notes.getC0Frequency() * std::exp2(notes.getSemitoneGrid()[31] / 28.0);
    const double aboveB5Grid = notes.getC0Frequency() * std::exp2((notes.getSemitoneGrid()[71] + 4) / 28.0);
    EXPECT_NEAR(converter.getReference(), g2Grid, 1e-9);
    EXPECT_NEAR(converter.getMaxValue(), aboveB5Grid, 1e-6);

    // Bounds outside 16 … 18000 Hz are not snapped.
    converter.setRange(true, 10.0, 19000.0);
    EXPECT_DOUBLE_EQ(converter.getReference(), 10.0);
    EXPECT_NEAR(converter.getMaxValue(), 19000.0, 1e-6);

    // Equal bounds outside the snapped band are widened as without
    // adjustment, instead of giving an empty axis.
    for (double bound : {5.0, 20000.0})
    {
        converter.setRange(true, bound, bound);
        EXPECT_GT(converter.getAxisRange(), 0.0);
        EXPECT_TRUE(std::isfinite(converter.getPixelsPerAxis()));
    }

    // Turning the mode back recomputes with adjustment.
    LinLogConverter linear = axis(0, 100.0, 1000.0, 100);
    linear.setScaleMode(1, true);
    EXPECT_TRUE(linear.getAdjustPianoKeys());
    EXPECT_NEAR(linear.getReference(), g2Grid, 1e-9);
}

TEST(LinLogConverter, ScrollingStopsAtTheLimitsKeepingTheWidth)
{
    struct Case
    {
        const char* what;
        int mode;
        double minimum, maximum, dx;
        double expectedMin, expectedMax;
    };
    // The logarithmic axes have 100 pixels per octave, so 100 pixels take 100-800 to 200-1600.
    // 50000-150000 would reach 300000; it stops at 200000, and the minimum becomes a third of that
    // to keep the ratio. The linear axes move 10 Hz per pixel and stop at 20000.
    const Case cases[] = {
        {"log, inside", 1, 100.0, 800.0, 100.0, 200.0, 1600.0},
        {"log, past 200000", 1, 50000.0, 150000.0, 100.0, 200000.0 / 3.0, 200000.0},
        {"log, below 1", 1, 2.0, 8.0, -200.0, 1.0, 4.0},
        {"linear, inside", 0, 100.0, 1100.0, 10.0, 200.0, 1200.0},
        {"linear, past 20000", 0, 100.0, 1100.0, 2000.0, 19000.0, 20000.0},
        {"linear, below 1", 0, 100.0, 1100.0, -5000.0, 1.0, 1001.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int pixels = c.mode == 1 ? static_cast<int>(std::lrint(std::log2(c.maximum / c.minimum) * 100)) : 100;
        LinLogConverter converter = axis(c.mode, c.minimum, c.maximum, pixels);
        // The flag is cleared first, so only the scroll can have set it.
        converter.setDirty(false);
        EXPECT_TRUE(converter.scrollByPixels(c.dx));
        EXPECT_NEAR(converter.getRequiredMin(), c.expectedMin, 1e-6 * c.expectedMax);
        EXPECT_NEAR(converter.getRequiredMax(), c.expectedMax, 1e-6 * c.expectedMax);
        EXPECT_TRUE(converter.isDirty());
    }
    // The upper limit is met exactly, with the same width in octaves.
    LinLogConverter converter = axis(1, 50000.0, 150000.0, 100);
    converter.scrollByPixels(1000.0);
    EXPECT_EQ(converter.getRequiredMax(), 200000.0);
    EXPECT_NEAR(std::log2(converter.getRequiredMax() / converter.getRequiredMin()), std::log2(3.0), 1e-12);
}

TEST(LinLogConverter, ScrollingAPixelRangeKeepsItsWidth)
{
    LinLogConverter converter;
    converter.setRange(false, 100.0, 800.0);
    // 300 pixels carry 3 octaves, so 100 pixels shift by one octave. The start at 50 must not
    // enter into that step.
    converter.setPixelRange(50.0, 350.0);
    converter.scrollByPixels(100.0);
    EXPECT_NEAR(converter.getRequiredMin(), 200.0, 1e-9);
    EXPECT_NEAR(converter.getRequiredMax(), 1600.0, 1e-9);
}

TEST(LinLogConverter, CenterOnValuePutsTheValueInTheMiddle)
{
    LinLogConverter converter = axis(1, 100.0, 1600.0, 400);
    // The four octaves are kept, two on each side: 250 to 4000 Hz.
    converter.centerOnValue(1000.0);
    EXPECT_EQ(converter.valueToPixel(1000.0), 200);
    EXPECT_NEAR(cents(converter.getRequiredMax(), converter.getRequiredMin()), 4800.0, 1e-6);
}

TEST(LinLogConverter, ZoomingInAndOutWithLimits)
{
    LinLogConverter converter = axis(1, 100.0, 1600.0, 100);
    // Factor 2 halves four octaves to two, around 400 Hz in the geometric middle.
    EXPECT_TRUE(converter.zoomAtPixel(50, false, 0.0, 2.0));
    EXPECT_NEAR(converter.getRequiredMin(), 200.0, 1e-9);
    EXPECT_NEAR(converter.getRequiredMax(), 800.0, 1e-9);

    // An axis of 300 cents cannot zoom in further.
    LinLogConverter narrow = axis(1, 400.0, 400.0 * std::exp2(0.25), 100);
    const LinLogConverter before = narrow;
    // A refused zoom returns false and leaves both bounds untouched, hence the exact comparison
    // with the copy.
    EXPECT_FALSE(narrow.zoomAtPixel(50, true, 0.0, 1.01));
    EXPECT_EQ(narrow.getRequiredMin(), before.getRequiredMin());
    EXPECT_EQ(narrow.getRequiredMax(), before.getRequiredMax());
    // … but it can zoom out.
    EXPECT_TRUE(narrow.zoomAtPixel(50, true, 0.0, 0.5));

    // Zooming out past 200000 Hz is refused without clamping, clamped with it.
    LinLogConverter wide = axis(1, 10000.0, 160000.0, 100);
    // Factor 0.5 asks for eight octaves around 40000 Hz, which is 2500 to 640000. The second
    // argument decides whether that is refused or cut at 200000.
    EXPECT_FALSE(wide.zoomAtPixel(50, false, 0.0, 0.5));
    EXPECT_DOUBLE_EQ(wide.getRequiredMax(), 160000.0);
    EXPECT_TRUE(wide.zoomAtPixel(50, true, 0.0, 0.5));
    EXPECT_DOUBLE_EQ(wide.getRequiredMax(), 200000.0);

    // Below 1 the range is shifted up by the shortfall.
    LinLogConverter linear = axis(0, 1.0, 101.0, 100);
    // Half the zoom doubles the width from 100 to 200 Hz, and with the minimum held at 1 the
    // maximum becomes 201.
    EXPECT_TRUE(linear.zoomAtPixel(0, false, 0.0, 0.5));
    EXPECT_DOUBLE_EQ(linear.getRequiredMin(), 1.0);
    EXPECT_NEAR(linear.getRequiredMax(), 201.0, 1e-9);

    // Factors that would divide by zero or go backwards are refused.
    LinLogConverter plain;
    // NaN fails each ordered comparison, so a plain test for factor <= 0 would let it through.
    for (double factor : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(plain.zoomAtPixel(50, true, 0.0, factor));
    EXPECT_DOUBLE_EQ(plain.getRequiredMax(), 4186.0);
}

TEST(LinLogConverter, AnchoredZoomKeepsTheAnchorUnderThePixel)
{
    LinLogConverter converter = axis(1, 100.0, 6400.0, 600);
    const double anchor = 1234.0;
    // Before the call 1234 Hz lies near pixel 363; the zoom brings it to 130. Six octaves become
    // three at 200 pixels each, so the minimum becomes 1234 / 2^(130/200), about 786 Hz.
    EXPECT_TRUE(converter.zoomAtPixel(130, false, anchor, 2.0));
    EXPECT_EQ(converter.valueToPixel(anchor), 130);
    // The required range is what is shown, so a later scroll of 0 pixels
    // leaves the mapping alone.
    const int before = converter.valueToPixel(anchor);
    converter.scrollByPixels(0.0);
    EXPECT_EQ(converter.valueToPixel(anchor), before);
    EXPECT_NEAR(converter.getRequiredMin(), converter.getMinValue(), 1e-9);
}

TEST(LinLogConverter, NaNAndHugeValuesGiveBoundedPixels)
{
    const LinLogConverter linear = axis(0, 0.0, 1000.0, 100);
    EXPECT_EQ(linear.valueToPixel(std::numeric_limits<double>::quiet_NaN()), 0);
    // Converting a double beyond the range of int is undefined in C++, so the result has to be
    // bounded first. Only the side of the axis is checked, not the bound itself.
    EXPECT_GT(linear.valueToPixel(1e300), 100);
    EXPECT_LT(linear.valueToPixel(-1e300), 0);
    const LinLogConverter logAxis;
    // Zero and negative values have no logarithm and are placed at the start of the axis.
    EXPECT_EQ(logAxis.valueToPixel(0.0), 0);
    EXPECT_EQ(logAxis.valueToPixel(-5.0), 0);
}

TEST(LinLogConverter, PixelRangesAreOrderedAndNeverEmpty)
{
    LinLogConverter converter;
    converter.setPixelRange(300.0, 100.0);
    EXPECT_DOUBLE_EQ(converter.getPixelMin(), 100.0);
    EXPECT_DOUBLE_EQ(converter.getPixelMax(), 300.0);
    EXPECT_DOUBLE_EQ(converter.getPixelCentre(), 200.0);
    // Swapped pixel ends are only put in order and do not reverse the axis: 16 Hz stays at the low
    // end.
    EXPECT_EQ(converter.valueToPixel(16.0), 100);
    // A width of 0 would make the axis units per pixel infinite.
    converter.setPixelRange(40.0, 40.0);
    EXPECT_TRUE(std::isfinite(converter.getAxisPerPixel()));
    converter.setPixelSize(0);
    EXPECT_DOUBLE_EQ(converter.getPixelSize(), 1.0);
}

TEST(LinLogConverter, AssignKeepingPixelsTakesRangeButNotGeometry)
{
    LinLogConverter mine = axis(1, 16.0, 4186.0, 300);
    mine.setReversed(true);
    const LinLogConverter other = axis(0, 0.0, 5000.0, 800);
    // Mode and range come from other, while the 300 pixels and the reversal stay. So 5000 Hz, now
    // the maximum, lands on pixel 0.
    mine.assignKeepingPixels(other);
    EXPECT_EQ(mine.getScaleMode(), 0);
    EXPECT_DOUBLE_EQ(mine.getRequiredMax(), 5000.0);
    EXPECT_DOUBLE_EQ(mine.getPixelSize(), 300.0);
    EXPECT_TRUE(mine.isReversed());
    EXPECT_EQ(mine.valueToPixel(5000.0), 0);
}

TEST(LinLogConverter, NoteRowsAndSummaryUseTheProgramWideConverter)
{
    // The names in the summary come from the shared converter, so "C0" and "G2" are right only in
    // notation 1.
    ASSERT_EQ(frequencyConverter().getNotation(), 1);
    const LinLogConverter converter;
    EXPECT_EQ(converter.getValueSummary(), "C0-C8 / 16-4186 Hz; log");
    const LinLogConverter linear = axis(0, 100.0, 1000.0, 100);
    // The bounds are named by a nearby note: 100 Hz is 35 cents above G2, and 1000 Hz is 21 above
    // B5.
    EXPECT_EQ(linear.getValueSummary(), "G2-B5 / 100-1000 Hz; lin");
    EXPECT_EQ(converter.minNoteRow(), frequencyConverter().namedNoteRow(16.0));
    EXPECT_EQ(converter.maxNoteRow(), frequencyConverter().namedNoteRow(4186.0));
    EXPECT_EQ(converter.maxNoteRow(), 14); // C8: two octaves of naturals below C10
}

TEST(LinLogConverter, XmlRoundTripIgnoresTheProcessLocale)
{
    ScopedProcessLocale comma(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(comma);
    // Both bounds have a fraction, so a decimal comma would show in the text.
    LinLogConverter original = axis(1, 55.5, 8800.25, 100);
    std::string text;
    original.saveToString(text);
    EXPECT_NE(text.find("requiredMin=\"55.5\""), std::string::npos) << text;
    EXPECT_NE(text.find("requiredMax=\"8800.25\""), std::string::npos) << text;

    // The copy starts linear with another range, so the values checked must come from the text.
    LinLogConverter copy = axis(0, 1.0, 2.0, 100);
    ASSERT_TRUE(copy.loadFromString(text.c_str()));
    EXPECT_EQ(copy.getScaleMode(), 1);
    EXPECT_DOUBLE_EQ(copy.getRequiredMin(), 55.5);
    EXPECT_DOUBLE_EQ(copy.getRequiredMax(), 8800.25);
    EXPECT_FALSE(copy.getAdjustPianoKeys());
}

TEST(LinLogConverter, XmlReadingRules)
{
    struct Case
    {
        const char* xml;
        int scaleMode;
        double requiredMin, requiredMax;
        bool adjust;
    };
    // A missing mode reads as 0 although a new converter has mode 1, and an unknown 7 reads as 1.
    // "TRUE" in capitals does not switch the adjustment on. A minimum of 0 is raised to 1 on the
    // logarithmic axis, and a bound without a number ends up at its default.
    const Case cases[] = {
        {"<LinLog requiredMin=\"100\" requiredMax=\"1000\"/>", 0, 100.0, 1000.0, false},
        {"<LinLog scaleMode=\"7\" requiredMin=\"100\" requiredMax=\"1000\"/>", 1, 100.0, 1000.0, false},
        {"<LinLog scaleMode=\"0\" adjustPianoKeys=\"TRUE\"/>", 0, 16.0, 4186.0, false},
        {"<LinLog scaleMode=\"1\" adjustPianoKeys=\"true\"/>", 1, 16.0, 4186.0, true},
        {"<LinLog scaleMode=\"1\" requiredMin=\"0\" requiredMax=\"\"/>", 1, 1.0, 4186.0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.xml);
        LinLogConverter converter;
        // Loading has to set the flag again, even where the range comes out the same.
        converter.setDirty(false);
        ASSERT_TRUE(converter.loadFromString(c.xml));
        EXPECT_EQ(converter.getScaleMode(), c.scaleMode);
        EXPECT_DOUBLE_EQ(converter.getRequiredMin(), c.requiredMin);
        EXPECT_DOUBLE_EQ(converter.getRequiredMax(), c.requiredMax);
        EXPECT_EQ(converter.getAdjustPianoKeys(), c.adjust);
        EXPECT_TRUE(converter.isDirty());
    }
    EXPECT_EQ(LinLogConverter().getRootElementName(), "LinLog");
}
