// Settings files must keep the decimal point under a comma locale.
#include "foundation/CNumericLocale.h"
#include "support/TestLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <thread>

// Puts the process under a comma-decimal locale and checks that CNumeric still formats and parses
// with a point, that a long formatted text comes back whole, and that CNumericLocaleScope nests
// and affects its own thread alone. The plain snprintf calls are the probes: they show which
// decimal mark the calling thread uses at that moment.
TEST(CNumericLocale, FormatsAndParsesWithDecimalPointUnderCommaLocale)
{
    ScopedProcessLocale german(commaDecimalLocaleName());
    ASSERT_TRUE(german.active());

    char buffer[32];
    EXPECT_EQ(4, CNumeric::formatTo(buffer, sizeof buffer, "%.2f", 1.5));
    EXPECT_STREQ("1.50", buffer);
    EXPECT_EQ("-0.125", CNumeric::format("%g", -0.125));

    char* end = nullptr;
    const char* text = "2.75,5";
    EXPECT_DOUBLE_EQ(2.75, CNumeric::parseDouble(text, &end));
    // "2.75" is four characters, so end has to stand on the comma at index 4.
    EXPECT_EQ(text + 4, end) << "parsing must stop at the comma, not take it as a decimal mark";
    EXPECT_FLOAT_EQ(0.5f, CNumeric::parseFloat("0.5"));

    // The scope restores the thread's own locale afterwards.
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    EXPECT_STREQ("1,5", buffer);
}

TEST(CNumericLocale, LongTextsAreNotCut)
{
    // Width 300 with zero padding gives 299 zeros and the 7.
    const std::string text = CNumeric::format("%0300d", 7);
    ASSERT_EQ(300u, text.size());
    EXPECT_EQ('7', text.back());
}

TEST(CNumericLocale, ScopesNestAndLeaveOtherThreadsAlone)
{
    ScopedProcessLocale german(commaDecimalLocaleName());
    ASSERT_TRUE(german.active());
    {
        CNumericLocaleScope outer;
        {
            CNumericLocaleScope inner;
        }
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
        EXPECT_STREQ("0.5", buffer) << "leaving the inner scope must not end the outer one";

        std::thread other([] {
            char text[16];
            std::snprintf(text, sizeof text, "%.1f", 0.5);
            EXPECT_STREQ("0,5", text) << "another thread keeps the process locale";
        });
        // Joined inside the outer scope, so the other thread prints while this one still has the
        // point locale.
        other.join();
    }
}
