// The main of every end-to-end program: the private desktop first, then the
// test's own QGuiApplication on it (so that it can read the screen), then
// the tests. Without Xvfb or PulseAudio the programs fail under CI and skip
// elsewhere.
#include "e2e/support/Desktop.h"
#include "support/ContinuousIntegration.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
QString desktopProblem;
} // namespace

namespace e2e
{
const QString& desktopStartProblem()
{
    return desktopProblem;
}
} // namespace e2e

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!e2e::Desktop::start(&desktopProblem) && desktopProblem.isEmpty())
        desktopProblem = "the test desktop did not start";
    if (!e2e::Desktop::isRunning())
    {
        // No display to connect to: report every test as missing its
        // desktop without a Qt application.
        std::fprintf(stderr, "e2e: %s\n", qPrintable(desktopProblem));
        int fakeArgc = 1;
        char name[] = "e2e";
        char* fakeArgv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication application(fakeArgc, fakeArgv);
        const int result = RUN_ALL_TESTS();
        e2e::Desktop::stop();
        return result;
    }
    int result = 0;
    {
        QGuiApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    e2e::Desktop::stop();
    return result;
}
