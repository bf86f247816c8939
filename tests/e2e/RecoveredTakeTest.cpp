// A take brought back after a crash opens like any recording: the first
// seconds on screen, so the recorded tone and the silence after it lie side
// by side, not a few milliseconds of it stretched over the pane (which shows
// it black, or filled by one column).
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QDataStream>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
using namespace e2e;

class RecoveredTakeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
    }
    SonvelaRun run;
};

TEST_F(RecoveredTakeTest, ATakeBroughtBackShowsItsFirstSeconds)
{
    QString why;
    ASSERT_TRUE(run.start({}, &why)) << why.toStdString();
    const QString path = run.home() + "/burst.wav";
    ASSERT_TRUE(writeToneThenSilence(path, 3.0, 1.5));
    run.focusMainWindow();
    Desktop::key("r");
    ASSERT_TRUE(run.waitForLog("startRecording()", 20000)) << run.log().toStdString();
    QThread::msleep(1500);
    ASSERT_TRUE(Desktop::play(path));
    QThread::msleep(1500);
    // A crash in the middle of the take.
    run.kill();

    run.start({}, &why, 200);
    ASSERT_TRUE(run.isRunning()) << why.toStdString();
    QString question;
    waitFor(
        [&] {
            question = Desktop::run("xdotool", {"search", "--onlyvisible", "--name", "^Recover recording$"})
                           .split('\n', Qt::SkipEmptyParts)
                           .value(0)
                           .trimmed();
            return !question.isEmpty() || !run.isRunning();
        },
        30000);
    ASSERT_FALSE(question.isEmpty()) << "no question at the start; see "
                                     << keep(Desktop::grab(), "recovered-take-question").toStdString() << "\n"
                                     << run.log().toStdString();
    SonvelaRun::focusWindow(question);
    Desktop::key("alt+y");
    ASSERT_TRUE(run.waitForLog("post-start-up sequence finished", 30000)) << run.log().toStdString();
    ASSERT_TRUE(run.waitForLog("Recovered the recording", 1000)) << run.log().toStdString();

    // The first frame with the take lays out its views, which plan their
    // transforms: on a loaded machine the window cannot draw for a second or
    // more, and the question's picture left on the surface meanwhile only
    // looks settled. The take must show within the limit.
    QImage picture;
    QRect area;
    waitFor(
        [&] {
            picture = run.settledAnalysis();
            area = spectrogramRect(picture);
            return !area.isNull();
        },
        20000);
    ASSERT_FALSE(area.isNull()) << keep(picture, "recovered-take").toStdString() << "\n" << run.log().toStdString();
    const double sounding = soundShare(picture, area, 0.0, 1.0);
    EXPECT_GT(sounding, 0.04) << "the recovered tone is not on screen; see "
                              << keep(picture, "recovered-take").toStdString() << run.log().toStdString();
    EXPECT_LT(sounding, 0.6) << "the tone fills the pane: the take shows milliseconds; see "
                             << keep(picture, "recovered-take").toStdString();
    // The recovered take is unsaved: closing would ask about it.
    run.kill();
}
} // namespace
