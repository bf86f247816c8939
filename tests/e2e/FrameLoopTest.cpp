// While a file plays or the input records, the analysis window draws a frame
// only when something changed; what it shows must still be right. Each case
// stops the loop and compares the last frame it drew with a frame drawn from
// scratch (the surface exposed again under a window of the test's own), and
// checks that the columns that came in while the picture scrolled are all
// there. The spectrogram keeps its shaded picture between frames and shades
// only the columns that come new: a case plays a picture in which every
// column differs and compares it with the same picture shaded whole again.
// The time ruler keeps its waveform in a picture while only its slider and
// the cursor move: after the playback it must equal the ruler drawn anew.
// On Mesa's software renderer the loop's frames keep the last frame's
// picture and redraw only what may have changed: while a file plays, the
// cells that nothing changes show the picture from before the playback, the
// time scale that scrolls is redrawn in every frame, and the cursor is one
// line, not a trail of the frames before.
// The real program on its own display, judged by its pixels.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QCoreApplication>
#include <QDir>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace
{
using namespace e2e;

bool isSound(QRgb p)
{
    // The colour map's yellow to red, where the analysis has energy.
    return qRed(p) > 180 && qBlue(p) < 90;
}

// Columns of the spectrogram that hold sound somewhere.
std::vector<bool> soundingColumns(const QImage& analysis, const QRect& area)
{
    std::vector<bool> columns;
    for (int x = area.left(); x <= area.right(); ++x)
    {
        bool sound = false;
        for (int y = area.top(); y <= area.bottom() && !sound; y += 2)
            sound = isSound(analysis.pixel(x, y));
        columns.push_back(sound);
    }
    return columns;
}

// Columns without sound between the first and the last that has it: holes
// in a steady tone, which a column left out of a scrolled frame would make.
int holesInside(const std::vector<bool>& columns)
{
    const auto first = std::find(columns.begin(), columns.end(), true);
    const auto last = std::find(columns.rbegin(), columns.rend(), true);
    if (first == columns.end())
        return -1;
    return int(std::count(first, last.base(), false));
}

class FrameLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
        fixtures = Desktop::scratchPath() + "/frame-loop";
        QDir().mkpath(fixtures);
    }

    bool start(const QStringList& arguments)
    {
        QString why;
        const bool started = run.start(arguments, &why);
        EXPECT_TRUE(started) << why.toStdString();
        return started;
    }

    // The analysis once two looks 200 ms apart show the same pixels (the
    // loop has stopped drawing), or the last look after limitMs.
    QImage stillAnalysis(int limitMs) const
    {
        QImage last;
        waitFor(
            [&] {
                QThread::msleep(200);
                const QImage next = run.grabAnalysis();
                const bool same = !last.isNull() && changedPixels(last, next, 8, 1) == 0;
                last = next;
                return same;
            },
            limitMs);
        return last;
    }

    // The analysis surface drawn anew from nothing: a window of the test's
    // own covers it for a moment, and its going exposes the whole surface.
    QImage redrawnFromScratch()
    {
        const QRect area = run.analysisRect();
        QRasterWindow cover;
        cover.setFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        cover.setGeometry(area);
        cover.show();
        waitFor([&] { return cover.isExposed(); }, 3000);
        QThread::msleep(150);
        QCoreApplication::processEvents();
        cover.hide();
        QCoreApplication::processEvents();
        QImage picture;
        // Settled: the program has answered the exposure.
        waitFor(
            [&] {
                QThread::msleep(150);
                const QImage next = run.grabAnalysis();
                const bool same = !picture.isNull() && changedPixels(picture, next, 8, 1) == 0;
                picture = next;
                return same;
            },
            5000);
        return picture;
    }

    QString fixtures;
    SonvelaRun run;
};

TEST_F(FrameLoopTest, AfterPlaybackTheLastFrameEqualsAFullRepaint)
{
    const QString tone = fixtures + "/sung.wav";
    ASSERT_TRUE(writeSungTone(tone, 20.0, 220.0, 80.0, 5.5));
    ASSERT_TRUE(start({tone}));
    const QImage before = run.settledAnalysis(15000);
    run.focusMainWindow();
    Desktop::key("space");
    ASSERT_TRUE(waitFor([&] { return changedPixels(before, run.grabAnalysis()) > 50; }, 15000))
        << "nothing moved after Play; see " << keep(run.grabAnalysis(), "loop-play").toStdString();
    QThread::msleep(1200);
    run.focusMainWindow();
    Desktop::key("space");
    // The loop has stopped: what it drew last stays.
    const QImage last = stillAnalysis(5000);
    const QImage full = redrawnFromScratch();
    ASSERT_EQ(last.size(), full.size());
    EXPECT_EQ(changedPixels(last, full, 8, 1), 0)
        << "the last frame of the playback differs from the same picture drawn anew; see "
        << keep(last, "loop-play-last").toStdString() << " and " << keep(full, "loop-play-full").toStdString();
    // The cursor stands where the playback stopped, not at the start.
    const QRect area = spectrogramRect(full);
    ASSERT_FALSE(area.isNull()) << keep(full, "loop-play-full").toStdString();
    const std::vector<int> cursor = linesOfColour(full.copy(area), qRgb(0x40, 0xFF, 0x40), 0.6);
    EXPECT_FALSE(cursor.empty()) << "no cursor line after the playback; see "
                                 << keep(full, "loop-play-full").toStdString();
}

TEST_F(FrameLoopTest, ARecordingScrollsWithEveryColumnAndEndsAsAFullRepaint)
{
    const QString tone = fixtures + "/steady.wav";
    ASSERT_TRUE(writeSungTone(tone, 14.0, 330.0, 0.0, 5.5));
    ASSERT_TRUE(start({"/record"}));
    ASSERT_TRUE(run.waitForLog("startRecording()", 20000)) << run.log().toStdString();
    Desktop::playInBackground(tone);
    // Past the first screen width (ten seconds), so that the take scrolls.
    QImage scrolling;
    ASSERT_TRUE(waitFor(
        [&] {
            scrolling = run.grabAnalysis();
            const QRect area = spectrogramRect(scrolling);
            if (area.isNull())
                return false;
            const std::vector<bool> columns = soundingColumns(scrolling, area);
            return std::count(columns.begin(), columns.end(), true) > int(columns.size()) * 9 / 10;
        },
        30000))
        << "the recorded tone never filled the pane; see " << keep(scrolling, "loop-record").toStdString();
    // Scrolled frames: the steady tone has no hole anywhere.
    for (int i = 0; i < 3; ++i)
    {
        const QImage picture = run.grabAnalysis();
        const QRect area = spectrogramRect(picture);
        ASSERT_FALSE(area.isNull()) << keep(picture, "loop-record-scroll").toStdString();
        const std::vector<bool> columns = soundingColumns(picture, area);
        // The newest columns right of the cursor may still be silent.
        std::vector<bool> shown(columns.begin(), columns.begin() + std::ptrdiff_t(columns.size() * 9 / 10));
        EXPECT_EQ(holesInside(shown), 0) << "columns missing from a scrolled frame; see "
                                         << keep(picture, "loop-record-scroll").toStdString();
        QThread::msleep(250);
    }
    run.focusMainWindow();
    Desktop::key("Escape");
    const QImage last = stillAnalysis(8000);
    const QImage full = redrawnFromScratch();
    ASSERT_EQ(last.size(), full.size());
    EXPECT_EQ(changedPixels(last, full, 8, 1), 0)
        << "the last frame of the take differs from the same picture drawn anew; see "
        << keep(last, "loop-record-last").toStdString() << " and " << keep(full, "loop-record-full").toStdString();
}

TEST_F(FrameLoopTest, APlayedSpectrogramEqualsTheSamePictureShadedWhole)
{
    // A wide, quick vibrato: neighbouring columns differ, so a column left
    // unshaded when it came new, or shaded at the wrong place, shows.
    const QString tone = fixtures + "/vibrato.wav";
    ASSERT_TRUE(writeSungTone(tone, 30.0, 300.0, 300.0, 7.0));
    ASSERT_TRUE(start({tone}));
    const QImage opened = run.settledAnalysis(15000);
    // A click in the middle of the waveform overview along the bottom moves
    // the view to the file's last screen: its columns come new while the
    // picture is kept.
    const QRect analysis = run.analysisRect();
    Desktop::click(QPoint(analysis.left() + analysis.width() / 2, analysis.top() + analysis.height() * 89 / 100));
    const QImage moved = run.settledAnalysis(15000);
    ASSERT_GT(changedPixels(opened, moved), 50) << "the view did not move; see "
                                                << keep(moved, "loop-vibrato-moved").toStdString();
    const QRect area = spectrogramRect(moved);
    ASSERT_FALSE(area.isNull()) << keep(moved, "loop-vibrato-moved").toStdString();
    run.focusMainWindow();
    Desktop::key("space");
    ASSERT_TRUE(waitFor([&] { return changedPixels(moved, run.grabAnalysis()) > 50; }, 15000))
        << "nothing moved after Play; see " << keep(run.grabAnalysis(), "loop-vibrato-play").toStdString();
    QThread::msleep(1200);
    run.focusMainWindow();
    Desktop::key("space");
    const QImage last = stillAnalysis(5000);
    // Narrower and back: the spectrogram is analysed and shaded whole again
    // at the same size; at the file's end the view stays where it was.
    const QRect window = run.windowRect();
    Desktop::run("xdotool", {"windowsize", run.windowId(), QString::number(window.width() - 200),
                             QString::number(window.height())});
    ASSERT_TRUE(waitFor([&] { return run.windowRect().width() == window.width() - 200; }, 20000))
        << "the window was not resized";
    run.settledAnalysis(15000);
    Desktop::run("xdotool", {"windowsize", run.windowId(), QString::number(window.width()),
                             QString::number(window.height())});
    ASSERT_TRUE(waitFor([&] { return run.windowRect().width() == window.width(); }, 20000))
        << "the window did not come back to its size";
    const QImage shadedWhole = stillAnalysis(15000);
    ASSERT_EQ(last.size(), shadedWhole.size());
    EXPECT_EQ(changedPixels(last.copy(area), shadedWhole.copy(area), 8, 1), 0)
        << "the played spectrogram differs from the same one shaded whole; see "
        << keep(last, "loop-vibrato-last").toStdString() << " and "
        << keep(shadedWhole, "loop-vibrato-whole").toStdString();
    // Below the spectrogram: its time axis and the time ruler, whose
    // waveform came from its kept picture while the cursor moved over it.
    const QRect below(0, area.bottom() + 1, last.width(), last.height() - area.bottom() - 1);
    EXPECT_EQ(changedPixels(last.copy(below), shadedWhole.copy(below), 8, 1), 0)
        << "the time ruler after the playback differs from the one drawn anew; see "
        << keep(last, "loop-vibrato-last").toStdString() << " and "
        << keep(shadedWhole, "loop-vibrato-whole").toStdString();
}
} // namespace

TEST_F(FrameLoopTest, WhilePlayingKeptFramesRedrawWhatMovesAndKeepTheRest)
{
    const QString tone = fixtures + "/sung-kept.wav";
    ASSERT_TRUE(writeSungTone(tone, 30.0, 220.0, 80.0, 5.5));
    ASSERT_TRUE(start({tone}));
    const QImage before = run.settledAnalysis(15000);
    const QRect spectrogram = spectrogramRect(before);
    ASSERT_FALSE(spectrogram.isNull()) << keep(before, "kept-before").toStdString();
    const QRect scale = frequencyScaleRect(before, spectrogram);
    ASSERT_FALSE(scale.isNull()) << keep(before, "kept-before").toStdString();
    // The time scale: the rows right under the spectrogram.
    const QRect timeScale(spectrogram.left(), spectrogram.bottom() + 2, spectrogram.width(), 14);
    const int mark = run.logMark();
    run.focusMainWindow();
    Desktop::key("space");
    ASSERT_TRUE(waitFor([&] { return changedPixels(before, run.grabAnalysis()) > 50; }, 15000))
        << "nothing moved after Play; see " << keep(run.grabAnalysis(), "kept-play").toStdString();
    // Well into the playback: the view scrolls with the cursor.
    QThread::msleep(6000);
    const QImage first = run.grabAnalysis();
    QThread::msleep(400);
    const QImage second = run.grabAnalysis();
    run.focusMainWindow();
    Desktop::key("space");
    ASSERT_TRUE(run.waitForLog("frames kept the last one's picture", 10000)) << run.logSince(mark).toStdString();
    const QRegularExpression kept(R"((\d+) frames drawn .* (\d+) frames kept the last one's picture)");
    const QRegularExpressionMatch counts = kept.match(run.logSince(mark));
    ASSERT_TRUE(counts.hasMatch()) << run.logSince(mark).toStdString();
    // The test desktop's renderer is Mesa's software one, whose back buffer
    // keeps its picture.
    EXPECT_TRUE(run.logSince(mark).contains("the back buffer keeps its picture")) << run.logSince(mark).toStdString();
    EXPECT_GT(counts.captured(2).toInt(), counts.captured(1).toInt() / 2) << run.logSince(mark).toStdString();

    // The frequency scale changes with nothing in a playback.
    EXPECT_EQ(changedPixels(before.copy(scale), second.copy(scale), 8, 1), 0)
        << "the frequency scale changed while playing; see " << keep(before, "kept-before").toStdString() << " and "
        << keep(second, "kept-second").toStdString();
    // The time scale scrolls: redrawn, not kept.
    EXPECT_GT(changedPixels(first.copy(timeScale), second.copy(timeScale), 8, 1), 20)
        << "the time scale stood still while the view scrolled; see " << keep(first, "kept-first").toStdString()
        << " and " << keep(second, "kept-second").toStdString();
    // One cursor line in the spectrogram (a line is at most a few pixels
    // wide), in both frames.
    for (const QImage* frame : {&first, &second})
    {
        const std::vector<int> cursor = linesOfColour(frame->copy(spectrogram), qRgb(0x40, 0xFF, 0x40), 0.6);
        ASSERT_FALSE(cursor.empty()) << keep(*frame, "kept-cursor").toStdString();
        EXPECT_LE(cursor.back() - cursor.front(), 3)
            << "more than one cursor line: a trail of earlier frames; see " << keep(*frame, "kept-cursor").toStdString();
    }
}
