// The locale tests of every area rely on the comma-decimal locale that
// scripts/setup generates; fail loudly here when it is missing rather than
// letting those tests pass vacuously.
#include "support/TestLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

TEST(TestEnvironment, CommaDecimalLocaleIsInstalled)
{
    ScopedProcessLocale german(commaDecimalLocaleName());
    ASSERT_TRUE(german.active()) << commaDecimalLocaleName() << " is not installed; run scripts/setup";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    EXPECT_STREQ("1,5", text);
}
