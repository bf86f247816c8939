#pragma once
// Whether the tests run in continuous integration (CI=true). The CI machine is
// set up by scripts/setup with everything the tests need (sound server, comma
// locale, sound fonts, LAME), so there a missing prerequisite is a failure;
// only a developer machine that lacks it may skip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

inline bool runningInContinuousIntegration()
{
    const char* value = std::getenv("CI");
    return value && std::strcmp(value, "true") == 0;
}

// For a prerequisite the machine lacks (never for a failure of the code under
// test): fails under CI, skips elsewhere. Use in the test body.
#define SONVELA_MISSING_PREREQUISITE(message)                                   \
    do {                                                                        \
        if (runningInContinuousIntegration())                                   \
            FAIL() << "CI=true but " << message;                                \
        GTEST_SKIP() << message;                                                \
    } while (false)
