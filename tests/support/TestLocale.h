#pragma once
// Test helper: switches the whole process to a comma-decimal locale for the
// life of the object, so that a test can prove that our number formatting and
// parsing ignore the process locale. Product code never does this.
#include "support/ContinuousIntegration.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

class ScopedProcessLocale
{
public:
    explicit ScopedProcessLocale(const char* name)
    {
        const char* old = std::setlocale(LC_ALL, nullptr);
        m_previous = old ? old : "C";
        m_active = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedProcessLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    ScopedProcessLocale(const ScopedProcessLocale&) = delete;
    ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;

    // False when the locale is not installed on this machine.
    bool active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

// The comma-decimal locale that scripts/setup generates.
inline const char* commaDecimalLocaleName() { return "de_DE.UTF-8"; }

// For a test whose point is the comma-decimal locale: without it the test
// proves nothing. On a developer machine that lacks the locale it is skipped;
// in continuous integration a missing locale fails it. Use in the test body.
#define REQUIRE_COMMA_DECIMAL_LOCALE(scopedLocale)                                                      \
    do {                                                                                                \
        if (!(scopedLocale).active()) {                                                                 \
            if (runningInContinuousIntegration())                                                       \
                FAIL() << commaDecimalLocaleName() << " is not installed; scripts/setup generates it";  \
            GTEST_SKIP() << commaDecimalLocaleName() << " is not installed (run scripts/setup)";        \
        }                                                                                               \
    } while (false)
