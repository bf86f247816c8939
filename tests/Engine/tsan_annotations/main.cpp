/*
 * Runs the thread-end scenario that the environment names and exits with its code; without one,
 * runs the GoogleTest suites.
 */
#include "ThreadEndScenarios.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (const char* scenario = std::getenv(threadEndScenarioVariable))
        return runThreadEndScenario(scenario);
    // Created before the tests run because they ask QCoreApplication for this program's path; a
    // scenario runs without it.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
