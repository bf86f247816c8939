// What the real program says at start-up about settings it cannot use: a
// settings file of one huge line, and a settings folder that is no folder.
// The box comes within seconds, fits the screen, and after it the program
// starts and ends as usual, with nothing more to report at the exit.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QRect>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace e2e;

class StartupMessagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
    }

    struct Box
    {
        QString id;
        QRect rect;
    };
    // The box titled "ERROR" (the desktop is this program's own, so the
    // title finds it), waited for at most limitMs.
    Box waitForErrorBox(int limitMs)
    {
        Box box;
        waitFor(
            [&] {
                box.id = Desktop::run("xdotool", {"search", "--onlyvisible", "--name", "^ERROR$"})
                             .split('\n', Qt::SkipEmptyParts)
                             .value(0)
                             .trimmed();
                return !box.id.isEmpty() || !run.isRunning();
            },
            limitMs);
        if (box.id.isEmpty())
            return box;
        QHash<QString, int> geometry; // X, Y, WIDTH, HEIGHT
        for (const QString& line :
             Desktop::run("xdotool", {"getwindowgeometry", "--shell", box.id}).split('\n', Qt::SkipEmptyParts)) {
            const QStringList pair = line.split('=');
            if (pair.size() == 2)
                geometry.insert(pair[0], pair[1].toInt());
        }
        box.rect = QRect(geometry.value("X"), geometry.value("Y"), geometry.value("WIDTH"), geometry.value("HEIGHT"));
        return box;
    }

    // Seeds the home, starts the program, answers its one box with Return
    // and sees the main window come; then the program ends by itself at a
    // SIGTERM, which a box left at the exit would block. Without a usable
    // data folder there is no log to wait for.
    void startsAfterOneBox(const std::function<void()>& seed, const char* shotName, bool withLog = true)
    {
        seed();
        QString why;
        // Only the start itself: the main window comes after the box.
        run.start({}, &why, 200);
        ASSERT_TRUE(run.isRunning()) << why.toStdString();
        const Box box = waitForErrorBox(20000);
        ASSERT_FALSE(box.id.isEmpty()) << "no box within 20 s; see " << keep(Desktop::grab(), shotName).toStdString();
        EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(box.rect))
            << box.rect.x() << "," << box.rect.y() << " " << box.rect.width() << "x" << box.rect.height();
        EXPECT_LT(box.rect.height(), 600);
        SonvelaRun::focusWindow(box.id);
        Desktop::key("Return");
        ASSERT_TRUE(waitFor([&] { return !run.windowId().isEmpty(); }, 30000))
            << "no main window after the box; see " << keep(Desktop::grab(), shotName).toStdString();
        if (withLog) {
            ASSERT_TRUE(run.waitForLog("post-start-up sequence finished", 30000)) << run.log().toStdString();
        } else {
            // The signal handler that closes the window comes just before
            // the event loop, a moment after the window shows.
            QElapsedTimer shown;
            shown.start();
            waitFor([&] { return shown.elapsed() > 2000; }, 3000);
        }
        EXPECT_TRUE(run.terminate()) << "the exit waits; see " << keep(Desktop::grab(), shotName).toStdString();
        EXPECT_EQ(run.exitCode(), 0);
    }

    SonvelaRun run;
};

// A settings file of one 14 MB line once kept the program laying out the
// box's text for minutes.
TEST_F(StartupMessagesTest, AHugeSettingsLineGivesAShortBoxWithinSeconds)
{
    const QByteArray head = "<?xml version=\"1.0\"?>\n<Sonvela releaseVersion=\"7\"><LinLog requiredMax=\"";
    startsAfterOneBox(
        [&] {
            ASSERT_TRUE(QDir().mkpath(run.dataFolder()));
            QFile file(run.userSettingsPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(head);
            file.write(QByteArray(14 << 20, '7'));
        },
        "huge-settings-line");
    EXPECT_EQ(QFileInfo(run.userSettingsPath() + ".bad").size(), qint64(14 << 20) + head.size()) << "the file is kept";
}

// The data folder cannot hold files: said at the start, and the exit writes
// nothing and shows no "Unhandled Exception".
TEST_F(StartupMessagesTest, AnUnusableSettingsFolderIsNamedAtTheStart)
{
    const QString folder = QDir::cleanPath(run.dataFolder());
    startsAfterOneBox(
        [&] {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).path()));
            QFile file(folder);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a folder");
        },
        "unusable-settings-folder", false);
    QFile file(folder);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a folder"));
}
} // namespace
