// Status-bar values: the texts of the level and frequency setters (also under
// a comma-decimal locale), the refusal of NaN and infinities, and which
// fields clear resets.
#include "settings/StatusbarInfo.h"

#include "support/TestLocale.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(StatusbarInfoTest, NewRecordHoldsNothing)
{
    const StatusbarInfo info;
    // Minus one marks a number that is not set; clear goes back to the same value.
    EXPECT_EQ(info.time, -1.0);
    EXPECT_EQ(info.frequency, -1.0);
    EXPECT_TRUE(info.timeText.isEmpty() && info.noteText.isEmpty() && info.frequencyText.isEmpty()
                && info.levelText.isEmpty());
}

TEST(StatusbarInfoTest, LevelAndFrequencyTexts)
{
    // The comma locale stays in force while the texts are made, so a setter that took the
    // process's decimal sign would give "12,3 dB" and fail.
    ScopedProcessLocale comma(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(comma);
    StatusbarInfo info;
    info.setLevel(12.34);
    EXPECT_EQ(info.levelText, "12.3 dB");
    info.setLevel(0.0);
    EXPECT_EQ(info.levelText, "0.0 dB");
    // -3.25 is exact in binary, so one decimal is a true tie. The expected -3.2 is the even
    // neighbour; rounding away from zero would give -3.3.
    info.setLevel(-3.25);
    EXPECT_EQ(info.levelText, "-3.2 dB");

    const struct
    {
        int precision;
        double frequency;
        const char* expected;
    } cases[] = {
        {0, 440.4, "440 Hz"},
        {2, 440.0, "440.00 Hz"},
        {1, 99.95, "100.0 Hz"},
        {-4, 12.5, "12 Hz"}, // a negative precision counts as 0
    };
    // The third row rounds 99.95 up into a further digit, and 12.5 at no decimals is a tie that
    // goes to the even 12.
    for (const auto& c : cases) {
        info.setFrequency(c.precision, c.frequency);
        EXPECT_EQ(info.frequencyText, c.expected) << c.precision << " " << c.frequency;
    }
    EXPECT_EQ(info.frequency, -1.0) << "setFrequency must leave the field to the caller";
}

TEST(StatusbarInfoTest, NotANumberAndInfinityEmptyTheText)
{
    for (const double bad : {infinity, -infinity, notANumber}) {
        StatusbarInfo info;
        // Good values go in first, so an empty text afterwards shows that the bad value erased the
        // old one.
        info.setLevel(-6.0);
        info.setFrequency(1, 220.0);
        info.setLevel(bad);
        info.setFrequency(1, bad);
        EXPECT_TRUE(info.levelText.isEmpty()) << info.levelText.toStdString();
        EXPECT_TRUE(info.frequencyText.isEmpty()) << info.frequencyText.toStdString();
    }
}

TEST(StatusbarInfoTest, ClearKeepsTheTimeUnlessAll)
{
    StatusbarInfo info;
    info.time = 1.5;
    info.timeText = "1.5s";
    info.frequency = 440.0;
    info.noteText = "A4";
    // This sets frequencyText only, which is why the number was assigned by hand above.
    info.setFrequency(0, 440.0);
    info.setLevel(-3.0);

    info.clear(false);
    EXPECT_EQ(info.time, 1.5);
    EXPECT_EQ(info.timeText, "1.5s");
    EXPECT_EQ(info.frequency, -1.0);
    EXPECT_TRUE(info.noteText.isEmpty() && info.frequencyText.isEmpty() && info.levelText.isEmpty());

    // The time fields survived the first call, so their reset here is due to the argument true.
    info.clear(true);
    EXPECT_EQ(info.time, -1.0);
    EXPECT_TRUE(info.timeText.isEmpty());
}
