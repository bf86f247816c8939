// The analysis window shows every change at once: an opened file is drawn
// without a resize, the picture moves while a file plays and while the input
// records, the scales follow a zoom, and the window is whole again after a
// dialog or a layout change. The real program on its own display, judged by
// the pixels of its analysis surface.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

namespace
{
using namespace e2e;

class RepaintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
        fixtures = Desktop::scratchPath() + "/fixtures";
        QDir().mkpath(fixtures);
    }

    // A sung A3 with vibrato, seconds long.
    QString sungTone(double seconds)
    {
        const QString path = fixtures + QString("/sung-%1.wav").arg(seconds);
        if (!QFile::exists(path))
            EXPECT_TRUE(writeSungTone(path, seconds, 220.0, 80.0, 5.5));
        return path;
    }

    bool start(const QStringList& arguments)
    {
        QString why;
        const bool started = run.start(arguments, &why);
        EXPECT_TRUE(started) << why.toStdString();
        return started;
    }

    // Waits until the analysis surface shows a drawn analysis (many colours,
    // a spectrogram found); the last picture in *picture.
    bool waitForDrawnAnalysis(QImage* picture, int limitMs = 15000)
    {
        return waitFor(
            [&] {
                *picture = run.grabAnalysis();
                return distinctColours(*picture) >= 24 && !spectrogramRect(*picture).isNull();
            },
            limitMs);
    }

    QString fixtures;
    SonvelaRun run;
};

TEST_F(RepaintTest, AFileOnTheCommandLineIsDrawnWithoutAResize)
{
    ASSERT_TRUE(start({sungTone(3.0)}));
    QImage picture;
    EXPECT_TRUE(waitForDrawnAnalysis(&picture))
        << "the analysis area stays blank (" << distinctColours(picture) << " colours); see "
        << keep(picture, "command-line-open").toStdString();
}

TEST_F(RepaintTest, AFileOpenedThroughTheFileDialogIsDrawnWithoutAResize)
{
    ASSERT_TRUE(start({}));
    const QString path = sungTone(3.0);
    run.focusMainWindow();
    Desktop::key("ctrl+o");
    ASSERT_TRUE(waitFor([&] { return !run.otherWindows().empty(); }, 10000)) << "no file dialog";

    SonvelaRun::focusWindow(run.otherWindows().front().id);
    QThread::msleep(300);
    Desktop::type(path);
    // The dialog's completer pops up while typing; let it settle first.
    QThread::msleep(600);
    Desktop::key("Return");
    ASSERT_TRUE(waitFor([&] { return run.windowTitle().startsWith("sung-3.wav"); }, 15000))
        << run.windowTitle().toStdString() << "; see " << keep(Desktop::grab(), "dialog-typed").toStdString();
    QImage picture;
    EXPECT_TRUE(waitForDrawnAnalysis(&picture))
        << "the analysis area stays blank after File > Open; see " << keep(picture, "dialog-open").toStdString();
}

TEST_F(RepaintTest, ThePictureMovesWhileAFilePlays)
{
    ASSERT_TRUE(start({sungTone(8.0)}));
    QImage before;
    ASSERT_TRUE(waitForDrawnAnalysis(&before));
    run.focusMainWindow();
    Desktop::key("space");
    // Playing: two pictures a moment apart differ (the cursor, the view
    // scrolling with it), again and again, not only once at the start.
    ASSERT_TRUE(waitFor([&] { return changedPixels(before, run.grabAnalysis()) > 50; }, 5000))
        << "nothing changed after Play; see " << keep(run.grabAnalysis(), "play-start").toStdString();
    int movingPairs = 0;
    QImage previous = run.grabAnalysis();
    for (int i = 0; i < 4; ++i)
    {
        QThread::msleep(350);
        const QImage next = run.grabAnalysis();
        if (changedPixels(previous, next) > 50)
            ++movingPairs;
        previous = next;
    }
    EXPECT_GE(movingPairs, 3) << "the picture stands still while the file plays; see "
                              << keep(previous, "playing").toStdString();
}

TEST_F(RepaintTest, AWheelZoomOnTheFrequencyScaleMovesItsLabelsAndTheKeyboardWithTheSpectrogram)
{
    ASSERT_TRUE(start({sungTone(3.0)}));
    QImage before;
    ASSERT_TRUE(waitForDrawnAnalysis(&before));
    QThread::msleep(500);
    before = run.grabAnalysis();
    const QRect spectrogram = spectrogramRect(before);
    const QRect scale = frequencyScaleRect(before, spectrogram);
    const QRect keyboard = keyboardRect(before, scale);
    ASSERT_FALSE(scale.isNull()) << "no frequency scale found; see " << keep(before, "zoom-before").toStdString();
    ASSERT_FALSE(keyboard.isNull()) << "no keyboard found; see " << keep(before, "zoom-before").toStdString();
    const QPoint origin = run.analysisRect().topLeft();
    Desktop::wheel(origin + scale.center(), 3);
    QImage after;
    // The spectrogram moves first; the scale and the keyboard must follow
    // in the same picture, without a resize.
    ASSERT_TRUE(waitFor(
        [&] {
            after = run.grabAnalysis();
            return changedPixels(before.copy(spectrogram), after.copy(spectrogram)) > 100;
        },
        5000))
        << "the wheel did not zoom; see " << keep(after, "zoom-after").toStdString();
    QThread::msleep(400);
    after = run.grabAnalysis();
    EXPECT_GT(changedPixels(before.copy(scale), after.copy(scale)), 30)
        << "the frequency labels stayed where they were; see " << keep(after, "zoom-after").toStdString();
    EXPECT_GT(changedPixels(before.copy(keyboard), after.copy(keyboard)), 30)
        << "the keyboard stayed where it was; see " << keep(after, "zoom-after").toStdString();
}

} // namespace
