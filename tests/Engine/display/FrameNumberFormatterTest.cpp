/*
 * Checks the text form of times in seconds, minutes and hours, and the choice among these forms by
 * duration. A formatter picks its form at construction, and chooseType or setType can replace it
 * later; format and toString then write in whichever form is current. One table of expected labels
 * is run twice, under the normal locale and under one with a decimal comma, and has to give the
 * same texts both times. The remaining cases cover short buffers, unknown form numbers and times
 * that are not finite.
 */
#include "display/FrameNumberFormatter.h"

#include "support/TestLocale.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace
{
// Short names for the table below; the fixed int type lets them go straight into setType and be
// compared with getTypeIndex.
enum : int { S = FrameNumberFormatter::SecondsTypeIndex, M = FrameNumberFormatter::MinutesTypeIndex,
             H = FrameNumberFormatter::HoursTypeIndex };

// Formats one time in a forced form: setType overrides what the constructor chose from its
// duration of 1.0. The buffer is filled with 'x' first, so the returned text can end only where
// format wrote a terminator.
std::string formatted(int type, bool colonStyle, int decimals, bool unitLetter, double seconds)
{
    FrameNumberFormatter formatter(true, colonStyle, 1.0);
    formatter.setType(type);
    char buffer[128];
    std::memset(buffer, 'x', sizeof buffer);
    formatter.format(buffer, sizeof buffer, decimals, unitLetter, seconds);
    return std::string(buffer);
}

struct LabelCase
{
    int type;
    bool colonStyle;
    int decimals;
    bool unitLetter;
    double seconds;
    const char* expected;
};

// The colon style matters only in the minutes form with decimals ("2:05.4" against "2m05.4");
// whole seconds use colons either way. Without decimals the unit letter is dropped in the seconds
// and hours forms ("8", "1:02:05") but kept in the minutes form with colons ("2:05m").
const LabelCase labelCases[] = {
    // Seconds: blank-padded to two integer digits.
    {S, false, 2, false, 5.257, " 5.26"},
    {S, false, 2, true, 5.257, " 5.26s"},
    {S, true, 1, true, 42.04, "42.0s"},
    {S, false, 3, false, 0.0, " 0.000"},
    {S, false, 0, true, 7.5, "8"},   // whole seconds: rounded, no unit letter
    {S, false, 0, false, 6.5, "7"},  // 6.5 + 1e-11 rounds up
    // Minutes: seconds zero-padded to two digits.
    {M, true, 1, false, 125.44, "2:05.4"},
    {M, true, 1, true, 125.44, "2:05.4m"},
    {M, false, 1, true, 125.44, "2m05.4s"},
    {M, false, 1, false, 125.44, "2m05.4"},
    {M, true, 2, false, 59.999, "1:00.00"},
    {M, true, 1, false, 179.97, "3:00.0"},  // would show 60.0: carried
    {M, true, 1, false, 179.92, "2:59.9"},  // shows 59.9: no carry
    {M, true, 1, false, 179.94, "2:59.9"},
    {M, true, 3, false, 119.9996, "2:00.000"},
    {M, true, 3, false, 119.9994, "1:59.999"},
    {M, true, 1, false, 0.04, "0:00.0"},
    {M, true, 0, false, 125.0, "2:05"},
    {M, true, 0, true, 125.0, "2:05m"},
    {M, false, 0, false, 3599.6, "60:00"},
    {M, true, 1, false, 7260.0, "121:00.0"}, // minutes keep counting past the hour
    // Hours.
    {H, false, 1, false, 3725.5, "1:02:05.5"},
    {H, false, 1, true, 3725.5, "1:02:05.5h"},
    {H, true, 2, false, 3725.5, "1:02:05.50"},
    {H, false, 1, false, 3599.97, "1:00:00.0"}, // carry into minutes and hours
    {H, false, 1, false, 3599.92, "0:59:59.9"},
    {H, false, 0, false, 3725.0, "1:02:05"},
    {H, false, 0, true, 3725.0, "1:02:05"},
    {H, false, 1, false, 90061.25, "25:01:01.2"}, // 1.25 printed half-to-even
    // Negative times: the sign, then the form of the magnitude.
    {S, false, 2, false, -5.257, "-5.26"},
    {M, true, 1, false, -125.44, "-2:05.4"},
    {M, false, 1, true, -179.97, "-3m00.0s"},
    {M, true, 0, false, -125.0, "-2:05"},
    {H, false, 1, false, -3725.5, "-1:02:05.5"},
    {H, false, 0, false, -3725.0, "-1:02:05"},
};
} // namespace

TEST(FrameNumberFormatter, LabelForms)
{
    for (const LabelCase& c : labelCases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " colon " << c.colonStyle
                                        << " decimals " << c.decimals << " letter "
                                        << c.unitLetter << " seconds " << c.seconds);
        EXPECT_EQ(formatted(c.type, c.colonStyle, c.decimals, c.unitLetter, c.seconds),
                  c.expected);
    }
}

TEST(FrameNumberFormatter, LabelsKeepTheDecimalPointUnderACommaLocale)
{
    ScopedProcessLocale locale(commaDecimalLocaleName());
    // A missing locale fails the test, because the loop would otherwise pass without a decimal
    // comma ever being in force.
    ASSERT_TRUE(locale.active()) << commaDecimalLocaleName() << " is not installed";
    for (const LabelCase& c : labelCases) {
        EXPECT_EQ(formatted(c.type, c.colonStyle, c.decimals, c.unitLetter, c.seconds),
                  c.expected);
    }
}

TEST(FrameNumberFormatter, ChoosesTheFormByDuration)
{
    struct Case
    {
        bool preferSeconds;
        double duration;
        int expected;
    };
    // The limits belong to the longer form: 60.0 is already minutes and 3600.0 already hours,
    // while 3599.99 is still minutes. The seconds form also needs preferSeconds, so 59.9 without
    // it gives minutes. NaN ends up as minutes and infinity as hours.
    const Case cases[] = {
        {true, 0.0, S},     {false, 0.0, M},    {true, 59.9, S},    {false, 59.9, M},
        {true, 60.0, M},    {false, 60.0, M},   {true, 3599.0, M},  {true, 3599.99, M},
        {true, 3600.0, H},  {false, 86400.0, H}, {true, -5.0, S},   {false, -5.0, M},
        {true, std::numeric_limits<double>::infinity(), H},
        {true, std::numeric_limits<double>::quiet_NaN(), M},
        {true, 1e300, H},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.preferSeconds << " " << c.duration);
        EXPECT_EQ(FrameNumberFormatter(c.preferSeconds, false, c.duration).getTypeIndex(),
                  c.expected);
        // 7200 seconds start this formatter in the hours form, so a chooseType that changed
        // nothing would show up in the shorter cases.
        FrameNumberFormatter again(true, false, 7200.0);
        again.chooseType(c.preferSeconds, c.duration);
        // The zero rule is for construction only.
        const int expectedAgain = c.duration == 0.0 && c.preferSeconds ? S : c.expected;
        EXPECT_EQ(again.getTypeIndex(), expectedAgain);
    }
}

TEST(FrameNumberFormatter, SetTypeClampsUnknownNumbers)
{
    FrameNumberFormatter formatter(true, true, 10.0);
    // Numbers past either end go to the nearest form: 7 to hours, -3 to seconds.
    formatter.setType(7);
    EXPECT_EQ(formatter.getTypeIndex(), H);
    formatter.setType(-3);
    EXPECT_EQ(formatter.getTypeIndex(), S);
    // 3.25 is an exact half in binary and prints half-to-even as 3.2; the blank pads the integer
    // part to two places.
    EXPECT_EQ(formatter.toString(1, 3.25), " 3.2");
}

TEST(FrameNumberFormatter, ToStringHasNoUnitLetter)
{
    FrameNumberFormatter formatter(false, false, 125.0);
    ASSERT_EQ(formatter.getTypeIndex(), M);
    EXPECT_EQ(formatter.toString(1, 125.44), "2m05.4");
    EXPECT_EQ(formatter.toString(0, 125.0), "2:05");
}

TEST(FrameNumberFormatter, SmallBuffersAreCutShortAndTerminated)
{
    FrameNumberFormatter formatter(true, true, 3600.0);
    char buffer[6];
    std::memset(buffer, 'x', sizeof buffer);
    // The size counts the terminator: 5 leaves room for four characters of "1:02:05.5h". The sixth
    // byte lies outside the given size and must keep its 'x'.
    formatter.format(buffer, 5, 1, true, 3725.5);
    EXPECT_STREQ(buffer, "1:02");
    EXPECT_EQ(buffer[5], 'x');
    // A size of 1 has room for the terminator alone. The empty text it leaves is what the last
    // check finds again after the calls that may not write.
    formatter.format(buffer, 1, 1, true, 3725.5);
    EXPECT_STREQ(buffer, "");
    formatter.format(buffer, 0, 1, true, 3725.5);  // nothing written
    formatter.format(buffer, -4, 1, true, 3725.5); // nothing written
    formatter.format(nullptr, 64, 1, true, 3725.5);
    EXPECT_STREQ(buffer, "");
}

TEST(FrameNumberFormatter, OddInputsGiveBoundedTexts)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (int type : {S, M, H}) {
        for (int decimals : {0, 2}) {
            // NaN and both infinities give an empty but terminated text in each form, with or
            // without decimals.
            EXPECT_EQ(formatted(type, true, decimals, true, nan), "");
            EXPECT_EQ(formatted(type, true, decimals, true, inf), "");
            EXPECT_EQ(formatted(type, true, decimals, true, -inf), "");
        }
    }
    // Too many decimals are capped; huge times still end in a terminated text.
    EXPECT_EQ(formatted(S, false, 40, false, 1.5), " 1.500000000");
    // The time is clamped to INT_MAX, 2147483647 seconds = 35791394 * 60 + 7.
    EXPECT_EQ(formatted(M, true, 0, false, 1e12), "35791394:07"); // whole seconds clamp to int
    // Only a non-empty result is required here, not particular digits, since the text for such a
    // time has to fit the helper's 128 bytes.
    EXPECT_FALSE(formatted(H, false, 2, true, 1e300).empty());
    EXPECT_EQ(formatted(M, true, -3, false, 61.0), "1:01"); // negative decimals: whole seconds
}
