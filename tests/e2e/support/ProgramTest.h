#pragma once
// The fixture of an end-to-end test that starts the program on the test
// desktop: it ends as a missing prerequisite where that desktop cannot
// start, and gives the test a folder for the files it makes.
#include "e2e/support/Desktop.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QDir>

#include <gtest/gtest.h>

namespace e2e
{

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
        fixtures = Desktop::scratchPath() + "/fixtures";
        QDir().mkpath(fixtures);
    }

    QString fixtures;
    SonvelaRun run;
};

} // namespace e2e
