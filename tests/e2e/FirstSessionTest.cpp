// A new user's first session with the real program: the spectrogram shows
// the first seconds of an opened file and of a recording (not a few
// milliseconds stretched over the pane), the toolbars fit a laptop's
// 1366-pixel screen, the file dialog starts where the user works, and the
// spectrum's texts stand on lines of their own. Judged by the pixels of the
// screen.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using namespace e2e;

// The height of the spectrogram's brightest row over its middle columns, as
// a share of the pane from its bottom edge (0 bottom, 1 top).
double brightestRowFromBottom(const QImage& picture, const QRect& area)
{
    int best = area.bottom();
    double bestSum = -1.0;
    const int first = area.left() + area.width() / 4;
    const int last = area.left() + area.width() * 3 / 4;
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        double sum = 0.0;
        for (int x = first; x < last; x += 3)
            sum += qGray(picture.pixel(x, y));
        if (sum > bestSum)
        {
            bestSum = sum;
            best = y;
        }
    }
    return double(area.bottom() - best) / std::max(1, area.height() - 1);
}

class FirstSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
        fixtures = Desktop::scratchPath() + "/first-session";
        QDir().mkpath(fixtures);
    }

    bool start(const QStringList& arguments)
    {
        QString why;
        const bool started = run.start(arguments, &why);
        EXPECT_TRUE(started) << why.toStdString();
        return started;
    }

    // Waits until the spectrogram is drawn and shows sound; its picture and
    // place in *picture and *area.
    bool waitForSpectrogram(QImage* picture, QRect* area, int limitMs = 15000)
    {
        return waitFor(
            [&] {
                *picture = run.grabAnalysis();
                *area = spectrogramRect(*picture);
                return !area->isNull() && distinctColours(*picture) >= 24
                       && soundShare(*picture, *area, 0.0, 1.0) > 0.01;
            },
            limitMs);
    }

    QString fixtures;
    SonvelaRun run;
};

TEST_F(FirstSessionTest, AnOpenedFileShowsItsFirstTenSeconds)
{
    // One second of tone, then 29 of silence: ten seconds on screen show
    // the tone on the left tenth and silence on the rest; a few
    // milliseconds would show the tone over the whole width.
    const QString path = fixtures + "/tone-then-silence.wav";
    ASSERT_TRUE(writeToneThenSilence(path, 30.0, 1.0));
    ASSERT_TRUE(start({path}));
    QImage picture;
    QRect area;
    ASSERT_TRUE(waitForSpectrogram(&picture, &area)) << keep(picture, "opened-file-time-range").toStdString();
    // Once the analysis has filled the columns it shows.
    picture = run.settledAnalysis();
    const double left = soundShare(picture, area, 0.01, 0.07);
    const double right = soundShare(picture, area, 0.3, 0.95);
    EXPECT_GT(left, 0.8) << "the tone at the start is not on screen; see "
                         << keep(picture, "opened-file-time-range").toStdString();
    EXPECT_LT(right, 0.1) << "the spectrogram shows the tone far to the right: it does not show ten seconds; see "
                          << keep(picture, "opened-file-time-range").toStdString();
}

TEST_F(FirstSessionTest, ARecordingScrollsThroughTheLastSeconds)
{
    ASSERT_TRUE(start({}));
    const QString path = fixtures + "/burst.wav";
    ASSERT_TRUE(writeToneThenSilence(path, 3.0, 1.2));
    run.focusMainWindow();
    Desktop::key("r");
    ASSERT_TRUE(run.waitForLog("startRecording()", 20000)) << run.log().toStdString();
    QThread::msleep(1500);
    ASSERT_TRUE(Desktop::play(path));
    QThread::msleep(1500);
    // While the take goes on, the pane holds the tone and the silence after
    // it side by side: seconds on screen, not milliseconds.
    QImage picture = run.grabAnalysis();
    QRect area = spectrogramRect(picture);
    ASSERT_FALSE(area.isNull()) << keep(picture, "recording-time-range").toStdString();
    const double sounding = soundShare(picture, area, 0.0, 1.0);
    run.focusMainWindow();
    Desktop::key("Escape");
    EXPECT_GT(sounding, 0.04) << "the recorded tone is not on screen; see "
                              << keep(picture, "recording-time-range").toStdString();
    EXPECT_LT(sounding, 0.5) << "the tone fills the pane: the recording shows milliseconds; see "
                             << keep(picture, "recording-time-range").toStdString();
}

TEST_F(FirstSessionTest, TheOpenDialogStartsInTheUsersFolder)
{
    // A new user: no recording folder, no last folder, no documents folder.
    // The dialog starts at home, so a bare file name typed there opens the
    // file lying at home (never the program's own folder).
    ASSERT_TRUE(writeToneThenSilence(run.home() + "/first.wav", 2.0, 1.0));
    ASSERT_TRUE(start({}));
    run.focusMainWindow();
    Desktop::key("ctrl+o");
    ASSERT_TRUE(waitFor([&] { return !run.otherWindows().empty(); }, 10000)) << "no file dialog";
    SonvelaRun::focusWindow(run.otherWindows().front().id);
    QThread::msleep(300);
    Desktop::type("first.wav");
    QThread::msleep(600);
    Desktop::key("Return");
    const bool opened = waitFor([&] { return run.windowTitle().startsWith("first.wav"); }, 10000);
    EXPECT_TRUE(opened) << "the dialog did not start at home; see "
                        << keep(Desktop::grab(), "open-dialog-start-folder").toStdString();
    if (!opened)
        Desktop::key("Escape");
}

// Whether the analysis surface changes between pictures taken a moment
// apart, twice running (playback or a recording going on).
bool analysisMoves(const SonvelaRun& run)
{
    int moving = 0;
    QImage previous = run.grabAnalysis();
    for (int i = 0; i < 3; ++i)
    {
        QThread::msleep(400);
        const QImage next = run.grabAnalysis();
        if (changedPixels(previous, next) > 50)
            ++moving;
        previous = next;
    }
    return moving >= 2;
}

TEST_F(FirstSessionTest, SpaceAndEscapeWorkAfterAClickIntoTheAnalysisArea)
{
    const QString path = fixtures + "/long-tone.wav";
    ASSERT_TRUE(writeToneThenSilence(path, 20.0, 20.0));
    ASSERT_TRUE(start({path}));
    QImage picture;
    QRect area;
    ASSERT_TRUE(waitForSpectrogram(&picture, &area));
    ASSERT_FALSE(analysisMoves(run)) << "the picture moves before anything was asked";
    // A click into the spectrogram (a native OpenGL window of its own), then
    // the keys: they must reach the window's commands.
    const QRect surface = run.analysisRect();
    Desktop::click(surface.topLeft() + QPoint(area.left() + area.width() / 4, area.top() + area.height() / 2));
    QThread::msleep(300);
    Desktop::key("space");
    EXPECT_TRUE(analysisMoves(run)) << "Space after a click into the analysis area did not play; see "
                                    << keep(run.grabAnalysis(), "space-after-click").toStdString();
    Desktop::key("Escape");
    QThread::msleep(500);
    EXPECT_FALSE(analysisMoves(run)) << "Escape after a click into the analysis area did not stop";
}

TEST_F(FirstSessionTest, EscapeStopsTheRecordingAfterAMenuWasClosed)
{
    ASSERT_TRUE(start({}));
    run.focusMainWindow();
    Desktop::key("r");
    ASSERT_TRUE(waitFor([&] { return analysisMoves(run); }, 10000)) << "the recording did not start";
    // The File menu opened with the mouse and closed with Escape (a menu is
    // a window without a title: seen by the pixels below the menu bar).
    const QRect window = run.windowRect();
    const QRect below(window.topLeft() + QPoint(0, 24), QSize(300, 120));
    const QImage closed = Desktop::grab(below);
    Desktop::click(window.topLeft() + QPoint(20, 10));
    ASSERT_TRUE(waitFor([&] { return changedPixels(closed, Desktop::grab(below)) > 200; }, 20000))
        << "no menu opened; see " << keep(Desktop::grab(), "menu-open").toStdString();
    Desktop::key("Escape");
    ASSERT_TRUE(waitFor([&] { return changedPixels(closed, Desktop::grab(below)) < 100; }, 20000))
        << "the menu stayed open; see " << keep(Desktop::grab(), "menu-open").toStdString();
    // The next Escape is Stop.
    Desktop::key("Escape");
    QThread::msleep(700);
    EXPECT_FALSE(analysisMoves(run)) << "Escape after closing a menu did not stop the recording; see "
                                     << keep(run.grabAnalysis(), "escape-after-menu").toStdString();
}

TEST_F(FirstSessionTest, TheFrequencyRangeStartsAtItsLowestNote)
{
    // A new user's logarithmic layout runs from C0 (16.35 Hz) to the top of
    // E8 (about 5.3 kHz): a 220 Hz sine lies near the middle of the pane,
    // about 45% up. On a linear 0-5000 Hz axis it would lie at the bottom
    // edge (4%), on a logarithmic one from 1 Hz well above the middle (63%).
    const QString path = fixtures + "/sine-220.wav";
    ASSERT_TRUE(writeSine(path, 12.0, 220.0));
    ASSERT_TRUE(start({path}));
    QImage picture;
    QRect area;
    ASSERT_TRUE(waitForSpectrogram(&picture, &area)) << keep(picture, "frequency-range").toStdString();
    picture = run.settledAnalysis();
    area = spectrogramRect(picture);
    ASSERT_FALSE(area.isNull()) << keep(picture, "frequency-range").toStdString();
    const double height = brightestRowFromBottom(picture, area);
    EXPECT_GT(height, 0.35) << "220 Hz lies at " << height
                            << " of the pane's height: the axis does not start at C0; see "
                            << keep(picture, "frequency-range").toStdString();
    EXPECT_LT(height, 0.56) << "220 Hz lies at " << height
                            << " of the pane's height: the axis runs down below C0; see "
                            << keep(picture, "frequency-range").toStdString();
}

TEST_F(FirstSessionTest, TheToolbarRowsFitALaptopScreen)
{
    ASSERT_TRUE(start({}));
    // The toolbars lie between the menu bar and the analysis surface.
    const auto toolbars = [&] {
        const QRect window = run.windowRect();
        const QRect surface = run.analysisRect();
        return QRect(QPoint(window.left(), window.top() + 26), QPoint(window.right(), surface.top() - 2));
    };
    const QRect wide = toolbars();
    ASSERT_GT(wide.height(), 40) << "no room for two toolbar rows; see "
                                 << keep(Desktop::grab(), "toolbars-wide").toStdString();
    // The wide rows once they are drawn: two pictures a moment apart alike.
    QImage widePicture = Desktop::grab(wide);
    waitFor(
        [&] {
            QThread::msleep(200);
            const QImage next = Desktop::grab(wide);
            const bool settled = changedPixels(widePicture, next, 24, 1) == 0;
            widePicture = next;
            return settled;
        },
        20000);
    Desktop::run("xdotool", {"windowsize", run.windowId(), "1366", "768"});
    ASSERT_TRUE(waitFor([&] { return run.windowRect().width() == 1366; }, 20000)) << "the window was not resized";
    // Every control keeps its place at the left, and what ends a row at the
    // right (the profile box) is still there: nothing went into an overflow
    // menu. The toolbars are laid out again a moment after the window has
    // its new size, so the picture is taken until it settles.
    const int endWidth = 170;
    const QImage leftWide = widePicture.copy(0, 0, 1366 - endWidth, widePicture.height());
    const QImage endWide = widePicture.copy(widePicture.width() - endWidth, 0, endWidth, widePicture.height());
    QImage narrowPicture, leftNarrow, endNarrow;
    waitFor(
        [&] {
            narrowPicture = Desktop::grab(toolbars());
            leftNarrow = narrowPicture.copy(0, 0, 1366 - endWidth, narrowPicture.height());
            endNarrow = narrowPicture.copy(narrowPicture.width() - endWidth, 0, endWidth, narrowPicture.height());
            return changedPixels(leftWide, leftNarrow, 24, 1) < 20 && changedPixels(endWide, endNarrow, 24, 1) < 20;
        },
        20000);
    EXPECT_LT(changedPixels(leftWide, leftNarrow, 24, 1), 20)
        << "the toolbars change at 1366 pixels; see " << keep(narrowPicture, "toolbars-1366").toStdString() << " and "
        << keep(widePicture, "toolbars-1920").toStdString();
    EXPECT_LT(changedPixels(endWide, endNarrow, 24, 1), 20)
        << "the end of a toolbar row is cut off at 1366 pixels; see "
        << keep(narrowPicture, "toolbars-1366").toStdString();
}

} // namespace

namespace
{
// The rows of light text in an area, as bands of consecutive rows: one band
// per line of text when the lines stand apart.
std::vector<std::pair<int, int>> textBands(const QImage& picture, const QRect& area)
{
    std::vector<std::pair<int, int>> bands;
    int start = -1;
    for (int y = area.top(); y <= area.bottom() + 1; ++y)
    {
        int light = 0;
        if (y <= area.bottom())
            for (int x = area.left(); x <= area.right(); ++x)
            {
                const QRgb p = picture.pixel(x, y);
                if (std::min({qRed(p), qGreen(p), qBlue(p)}) > 190)
                    ++light;
            }
        if (light >= 2 && start < 0)
            start = y;
        else if (light < 2 && start >= 0)
        {
            bands.emplace_back(start, y - 1);
            start = -1;
        }
    }
    return bands;
}

// With the spectrum beside the spectrogram, its pitch texts (title, note,
// frequency) stand on lines of their own that do not run into each other.
TEST_F(FirstSessionTest, TheSpectrumsTextsCanBeRead)
{
    QString why;
    ASSERT_TRUE(run.seedUserSettings({{"analyzerDisplayMode=\"2\"", "analyzerDisplayMode=\"3\""}}, &why))
        << why.toStdString();
    const QString path = fixtures + "/sine-texts.wav";
    ASSERT_TRUE(writeSine(path, 6.0, 220.0));
    ASSERT_TRUE(start({path}));
    QImage picture;
    QRect area;
    ASSERT_TRUE(waitForSpectrogram(&picture, &area)) << keep(picture, "spectrum-texts").toStdString();
    picture = run.settledAnalysis();
    area = spectrogramRect(picture);
    ASSERT_FALSE(area.isNull());
    // The spectrum stands right of the spectrogram, over the same rows.
    const QRect spectrum(area.right() + 8, area.top(), picture.width() - area.right() - 16, area.height());
    ASSERT_GT(spectrum.width(), 100) << "no spectrum beside the spectrogram; see "
                                     << keep(picture, "spectrum-texts").toStdString();
    std::vector<std::pair<int, int>> bands;
    const bool apart = waitFor(
        [&] {
            picture = run.grabAnalysis();
            bands = textBands(picture, spectrum);
            return bands.size() >= 3;
        },
        20000);
    EXPECT_TRUE(apart) << bands.size() << " separate lines of text in the spectrum; see "
                       << keep(picture, "spectrum-texts").toStdString();
    // No line is as tall as two lines drawn over one another.
    int shortest = 1000;
    for (const auto& band : bands)
        shortest = std::min(shortest, band.second - band.first + 1);
    for (const auto& band : bands)
        EXPECT_LT(band.second - band.first + 1, 2 * shortest + 4)
            << "rows " << band.first << " to " << band.second << " hold more than one line; see "
            << keep(picture, "spectrum-texts").toStdString();
}

// A document named on the command line that is not there (a mistyped name,
// relative to the folder the program was started from) or that is a folder
// is said in one box naming it, and the start goes on to an empty take; a
// raw word of the argument list is no document and gets no box.
TEST_F(FirstSessionTest, AMissingFileOnTheCommandLineIsSaid)
{
    QDir(run.home()).mkpath("takes");
    struct Case
    {
        const char* argument;
        const char* named;
        const char* reason;
    };
    for (const Case& c : {Case{"mistyped.wav", "/mistyped.wav", "File does not exist."},
                          Case{"takes", "/takes", "It is a folder, not a file."}}) {
        SCOPED_TRACE(c.argument);
        QString why;
        run.start({QString::fromLatin1(c.argument)}, &why, 200);
        ASSERT_TRUE(run.isRunning()) << why.toStdString();
        QString box;
        const bool shown = waitFor(
            [&] {
                box = Desktop::run("xdotool", {"search", "--onlyvisible", "--name", "^Open Error$"})
                          .split('\n', Qt::SkipEmptyParts)
                          .value(0)
                          .trimmed();
                return !box.isEmpty() || !run.isRunning();
            },
            20000);
        ASSERT_TRUE(shown && !box.isEmpty()) << "no box; see " << keep(Desktop::grab(), "command-line-missing").toStdString();
        const QString said = QStringLiteral("Could not open the file: ") + run.home() + c.named + "\n\n" + c.reason;
        EXPECT_TRUE(run.log().contains(said)) << run.log().toStdString();
        SonvelaRun::focusWindow(box);
        Desktop::key("Return");
        EXPECT_TRUE(run.waitForLog("post-start-up sequence finished", 30000))
            << "the start did not go on; see " << keep(Desktop::grab(), "command-line-missing").toStdString();
        EXPECT_TRUE(waitFor([&] { return !run.windowId().isEmpty(); }, 10000)) << "no document after the box";
        EXPECT_TRUE(run.terminate());
    }

    ASSERT_TRUE(start({"/legacyProfile"}));
    ASSERT_TRUE(run.waitForLog("post-start-up sequence finished", 30000));
    EXPECT_FALSE(run.log().contains("Command line:")) << run.log().toStdString();
    for (const auto& window : run.otherWindows())
        EXPECT_NE(window.title, QStringLiteral("Open Error"));
}
} // namespace
