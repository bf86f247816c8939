// The real program meeting its sound server as a user meets it: the input
// level meter of the toolbar shows the input before any take and no level
// once the server is gone; Record with no server says so (and offers the
// recording settings) instead of recording silence from the tone
// generator, and records once the server runs, without a restart; playback
// whose server dies stops, returns to waiting and says so once. Judged by
// the meter's pixels, the window list and the log.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QDir>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace
{
using namespace e2e;

// The meter sits at the left of the second toolbar row, behind the input
// volume's handle (the main window stands at the screen's corner here).
QRect meterArea(const QRect& window)
{
    return QRect(window.x() + 20, window.y() + 44, 140, 26);
}

// Pixels of the meter's level bar: its gradient runs from a pale green
// through green to yellow and red, over a grey background.
int levelPixels(const QImage& picture)
{
    int lit = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
        {
            const QColor c = picture.pixelColor(x, y);
            if (c.green() >= 190 && c.green() - c.blue() >= 50 && c.green() - c.red() >= 25)
                ++lit;
        }
    return lit;
}

class AudioDevicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
        fixtures = Desktop::scratchPath() + "/audio-devices";
        QDir().mkpath(fixtures);
    }
    void TearDown() override
    {
        if (sine >= 0)
            Desktop::unloadModule(sine);
        // The next test finds a server as a new session would.
        if (serverKilled)
        {
            QString why;
            EXPECT_TRUE(Desktop::restartSoundServer(&why)) << why.toStdString();
        }
    }

    bool start()
    {
        QString why;
        const bool started = run.start({}, &why);
        EXPECT_TRUE(started) << why.toStdString();
        return started;
    }
    int meterLevel() const { return levelPixels(Desktop::grab(meterArea(run.windowRect()))); }
    int windowsTitled(const QString& title) const
    {
        int n = 0;
        for (const SonvelaRun::TopWindow& window : run.otherWindows())
            if (window.title == title)
                ++n;
        return n;
    }
    // Answers the box of that title with a key (Return, Escape).
    bool answer(const QString& title, const QString& key)
    {
        for (const SonvelaRun::TopWindow& window : run.otherWindows())
            if (window.title == title)
            {
                SonvelaRun::focusWindow(window.id);
                Desktop::key(key);
                return waitFor([&] { return windowsTitled(title) == 0; }, 20000);
            }
        return false;
    }
    void killServer()
    {
        serverKilled = true;
        sine = -1;
        Desktop::killSoundServer();
    }

    QString fixtures;
    SonvelaRun run;
    int sine = -1;
    bool serverKilled = false;
};

TEST_F(AudioDevicesTest, TheMeterShowsTheInputBeforeATakeAndNoLevelOnceTheServerIsGone)
{
    sine = Desktop::loadSine(440);
    ASSERT_GE(sine, 0);
    ASSERT_TRUE(start());
    // No take was started: the meter follows the input all the same.
    const bool shown = waitFor([&] { return meterLevel() > 150; }, 10000);
    const QImage live = Desktop::grab(meterArea(run.windowRect()));
    EXPECT_TRUE(shown) << "the meter shows no level before a take; see " << keep(live, "meter-before-take").toStdString()
                       << "\n" << run.log().toStdString();

    killServer();
    // No level leaves at most the bar's one-pixel start column.
    const bool cleared = waitFor([&] { return meterLevel() < 30; }, 20000);
    const QImage gone = Desktop::grab(meterArea(run.windowRect()));
    EXPECT_TRUE(cleared) << "the meter keeps its last level after the server went away; see "
                         << keep(gone, "meter-server-gone").toStdString() << "\n" << run.log().right(2000).toStdString();
    EXPECT_TRUE(run.log().contains("The input of the level meter went away")) << run.log().toStdString();
}

TEST_F(AudioDevicesTest, RecordWithoutAServerSaysSoAndRecordsOnceTheServerRuns)
{
    killServer();
    ASSERT_TRUE(start());
    // Without a server there is no playback device either; that box comes
    // first.
    ASSERT_TRUE(waitFor([&] { return windowsTitled("Audio stopped") == 1; }, 10000)) << run.log().toStdString();
    ASSERT_TRUE(answer("Audio stopped", "Return"));

    int mark = run.logMark();
    run.focusMainWindow();
    Desktop::key("r");
    ASSERT_TRUE(waitFor([&] { return windowsTitled("Recording not started") == 1; }, 10000))
        << run.logSince(mark).toStdString();
    const QString refused = run.logSince(mark);
    EXPECT_TRUE(refused.contains("Recording did not start: there is no recording device")) << refused.toStdString();
    EXPECT_FALSE(refused.contains("starting recording on 'Tone Generator'"))
        << "the pseudo input stood in for the missing device:\n" << refused.toStdString();
    EXPECT_FALSE(refused.contains("AudioFileRecordCommand")) << refused.toStdString();
    ASSERT_TRUE(answer("Recording not started", "Escape"));

    // The server comes up late; the same program records from it.
    QString why;
    ASSERT_TRUE(Desktop::restartSoundServer(&why)) << why.toStdString();
    serverKilled = false;
    sine = Desktop::loadSine(440);
    ASSERT_GE(sine, 0);
    mark = run.logMark();
    run.focusMainWindow();
    Desktop::key("r");
    ASSERT_TRUE(waitFor([&] { return run.logSince(mark).contains("starting recording on"); }, 15000))
        << run.logSince(mark).toStdString();
    QThread::msleep(2000);
    run.focusMainWindow();
    Desktop::key("Escape");
    const QRegularExpression take("AudioFileRecordCommand Record 0\\.000 - ([0-9.]+)");
    ASSERT_TRUE(waitFor([&] { return take.match(run.logSince(mark)).hasMatch(); }, 10000))
        << run.logSince(mark).toStdString();
    const double seconds = take.match(run.logSince(mark)).captured(1).toDouble();
    EXPECT_GT(seconds, 1.0) << run.logSince(mark).toStdString();
    EXPECT_FALSE(run.logSince(mark).contains("'Tone Generator'")) << run.logSince(mark).toStdString();
    EXPECT_EQ(windowsTitled("Recording not started"), 0);
}
} // namespace

namespace
{
TEST_F(AudioDevicesTest, PlaybackWhoseServerDiesStopsAndSaysSoOnce)
{
    const QString path = fixtures + "/long-tone.wav";
    ASSERT_TRUE(writeSine(path, 20.0, 440.0));
    QString why;
    ASSERT_TRUE(run.start({path}, &why)) << why.toStdString();
    // The file is on screen before Play is given (a busy machine opens it
    // slowly); the cursor then moves while it plays.
    run.settledAnalysis(15000);
    run.focusMainWindow();
    Desktop::key("space");
    QImage playing = run.grabAnalysis();
    const bool moves = waitFor(
        [&] {
            QThread::msleep(300);
            const QImage next = run.grabAnalysis();
            const bool changed = changedPixels(playing, next) > 0;
            playing = next;
            return changed;
        },
        10000);
    ASSERT_TRUE(moves) << "nothing moves: playback did not start; see "
                       << keep(playing, "playback-before-loss").toStdString();
    QThread::msleep(1000);

    const int mark = run.logMark();
    killServer();
    const QString stopped = "Playback stopped: the output device or the sound server went away";
    ASSERT_TRUE(waitFor([&] { return run.logSince(mark).contains(stopped); }, 10000)) << run.logSince(mark).toStdString();
    ASSERT_TRUE(waitFor([&] { return windowsTitled("Audio stopped") == 1; }, 20000)) << run.logSince(mark).toStdString();
    QThread::msleep(1500);
    EXPECT_EQ(run.logSince(mark).count(stopped), 1) << run.logSince(mark).toStdString();
    EXPECT_EQ(windowsTitled("Audio stopped"), 1) << "the user is told once";
    ASSERT_TRUE(answer("Audio stopped", "Return"));
    // Back in waiting: the picture stands still, and the program still runs.
    const QImage after = run.grabAnalysis();
    QThread::msleep(700);
    EXPECT_EQ(changedPixels(after, run.grabAnalysis()), 0) << "the cursor still runs; see "
                                                            << keep(after, "playback-after-loss").toStdString();
    EXPECT_TRUE(run.isRunning());
}
} // namespace
