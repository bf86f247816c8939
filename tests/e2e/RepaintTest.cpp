// The analysis window shows every change at once: an opened file is drawn
// without a resize, the picture moves while a file plays and while the input
// records, the scales follow a zoom, and the window is whole again after a
// dialog or a layout change. The real program on its own display, judged by
// the pixels of its analysis surface.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/ProgramTest.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

namespace
{
using namespace e2e;

// The share of the spectrogram's columns with sound in them that hold a pixel
// of the pitch line's colour (the customised "PitchLine", 47B6F0).
double pitchLineCoverage(const QImage& analysis)
{
    const QRect area = spectrogramRect(analysis);
    if (area.isNull())
        return 0.0;
    const QRgb blue = qRgb(0x47, 0xB6, 0xF0);
    // Only the columns that show the file count (a view scrolled to the
    // end shows the empty time after it): those with a harmonic in them.
    int covered = 0;
    int shown = 0;
    for (int x = area.left(); x <= area.right(); ++x)
    {
        bool line = false;
        bool sound = false;
        for (int y = area.top(); y <= area.bottom(); ++y)
        {
            const QRgb p = analysis.pixel(x, y);
            line = line || (std::abs(qRed(p) - qRed(blue)) < 20 && std::abs(qGreen(p) - qGreen(blue)) < 20
                            && std::abs(qBlue(p) - qBlue(blue)) < 20);
            sound = sound || (qRed(p) > 180 && qBlue(p) < 80);
        }
        shown += sound || line ? 1 : 0;
        covered += line ? 1 : 0;
    }
    return shown > 0 ? double(covered) / shown : 0.0;
}

class RepaintTest : public ProgramTest
{
protected:
    // A sung A3 with vibrato, seconds long.
    QString sungTone(double seconds)
    {
        const QString path = fixtures + QString("/sung-%1.wav").arg(seconds);
        if (!QFile::exists(path)) {
            EXPECT_TRUE(writeSungTone(path, seconds, 220.0, 80.0, 5.5));
        }
        return path;
    }

    // A steady sine of the given frequency, three seconds long.
    QString sine(double frequency)
    {
        const QString path = fixtures + QString("/sine-%1.wav").arg(frequency);
        if (!QFile::exists(path))
        {
            EXPECT_TRUE(writeSine(path, 3.0, frequency));
        }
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
    ASSERT_TRUE(waitFor([&] { return changedPixels(before, run.grabAnalysis()) > 50; }, 20000))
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
        20000))
        << "the wheel did not zoom; see " << keep(after, "zoom-after").toStdString();
    QThread::msleep(400);
    after = run.grabAnalysis();
    EXPECT_GT(changedPixels(before.copy(scale), after.copy(scale)), 30)
        << "the frequency labels stayed where they were; see " << keep(after, "zoom-after").toStdString();
    EXPECT_GT(changedPixels(before.copy(keyboard), after.copy(keyboard)), 30)
        << "the keyboard stayed where it was; see " << keep(after, "zoom-after").toStdString();
}

// The whole window is drawn again after a dialog closes: the picture after
// the Preferences were opened and closed equals the one before, scales,
// keyboard and all.
TEST_F(RepaintTest, TheWindowIsWholeAgainAfterThePreferencesClose)
{
    ASSERT_TRUE(start({sungTone(3.0)}));
    QImage before;
    ASSERT_TRUE(waitForDrawnAnalysis(&before));
    QThread::msleep(500);
    before = run.grabAnalysis();
    run.focusMainWindow();
    Desktop::key("ctrl+comma");
    ASSERT_TRUE(waitFor([&] { return !run.otherWindows().empty(); }, 10000)) << "no Preferences";
    SonvelaRun::focusWindow(run.otherWindows().front().id);
    QThread::msleep(300);
    Desktop::key("Escape");
    ASSERT_TRUE(waitFor([&] { return run.otherWindows().empty(); }, 10000)) << "the Preferences stay open";
    QImage after;
    const bool whole = waitFor(
        [&] {
            after = run.grabAnalysis();
            const QRect spectrogram = spectrogramRect(after);
            const QRect scale = frequencyScaleRect(after, spectrogram);
            return !keyboardRect(after, scale).isNull() && changedPixels(before, after) < 200;
        },
        20000);
    EXPECT_TRUE(whole) << "the window is only partly drawn after the Preferences closed ("
                       << changedPixels(before, after) << " pixels differ); see "
                       << keep(after, "after-preferences").toStdString();
}

// A slider over the spectrogram shows its line and label and leaves the
// analysis under its band visible.
TEST_F(RepaintTest, AnOvertoneSliderLeavesTheSpectrogramVisible)
{
    QString why;
    ASSERT_TRUE(run.seedUserSettings({{"initialNumSliders=\"0\"", "initialNumSliders=\"1\""}}, &why))
        << why.toStdString();
    ASSERT_TRUE(start({sungTone(3.0)}));
    QImage picture;
    const bool drawn = waitFor(
        [&] {
            picture = run.grabAnalysis();
            // The spectrogram of the tone is bright along its harmonics
            // (the upper half on a logarithmic axis from C0); under a black
            // slider band it would be dark all over.
            const QRect area = spectrogramRect(picture);
            return !area.isNull() && meanLuminance(picture, area.adjusted(0, 0, 0, -area.height() / 2)) > 40.0;
        },
        15000);
    EXPECT_TRUE(drawn) << "the spectrogram is dark under the slider; see "
                       << keep(picture, "slider-black").toStdString();
}

// A click in the spectrogram puts the cursor there, and its line is drawn
// at once.
TEST_F(RepaintTest, AClickInTheSpectrogramDrawsTheCursorLineThere)
{
    ASSERT_TRUE(start({sungTone(6.0)}));
    QImage before;
    ASSERT_TRUE(waitForDrawnAnalysis(&before));
    // Seconds on screen, so that a click lands on whole frames.
    run.focusMainWindow();
    Desktop::key("ctrl+0");
    before = run.settledAnalysis();
    const QRect spectrogram = spectrogramRect(before);
    ASSERT_FALSE(spectrogram.isNull());
    const QPoint local(spectrogram.left() + spectrogram.width() * 2 / 3, spectrogram.top() + spectrogram.height() / 4);
    Desktop::click(run.analysisRect().topLeft() + local);
    // The playback position line (green) stands in a column near the click.
    const QRgb cursorGreen = qRgb(0x40, 0xFF, 0x40);
    std::vector<int> columns;
    QImage after;
    waitFor(
        [&] {
            after = run.grabAnalysis().copy(spectrogram);
            columns = linesOfColour(after, cursorGreen, 0.5, 60);
            return !columns.empty();
        },
        20000);
    ASSERT_FALSE(columns.empty()) << "no cursor line after the click; see "
                                  << keep(after, "click-cursor").toStdString();
    const int clickColumn = local.x() - spectrogram.left();
    EXPECT_LE(std::abs(columns.front() - clickColumn), 4) << "the line stands at " << columns.front()
                                                          << ", the click was at " << clickColumn;
}

// While recording with the pitch shown on the spectrogram, the pitch line is
// drawn live along the sung tone.
TEST_F(RepaintTest, WhileRecordingThePitchLineIsDrawnLive)
{
    QString why;
    // The pitch on the spectrogram (display mode 3) is what a new user has.
    ASSERT_TRUE(run.seedUserSettings({{"displayPitch=\"3\"", "displayPitch=\"3\""}}, &why)) << why.toStdString();
    const QString tone = sungTone(8.0);
    ASSERT_TRUE(start({"/record"}));
    Desktop::playInBackground(tone);
    QImage picture;
    const bool seen = waitFor(
        [&] {
            picture = run.grabAnalysis();
            return pitchLineCoverage(picture) > 0.5;
        },
        12000);
    EXPECT_TRUE(seen) << "no pitch line while recording (" << pitchLineCoverage(picture) << " of the columns); see "
                      << keep(picture, "recording-pitch").toStdString();
}

// The pitch line of an opened file is drawn over the whole file when it is
// zoomed out fully, and stays after a playback and after scrolling.
TEST_F(RepaintTest, ThePitchLineStaysAfterZoomingOutPlayingAndScrolling)
{
    ASSERT_TRUE(start({sungTone(6.0)}));
    QImage picture;
    ASSERT_TRUE(waitForDrawnAnalysis(&picture));
    run.focusMainWindow();
    Desktop::key("ctrl+0");
    EXPECT_TRUE(waitFor([&] { picture = run.grabAnalysis(); return pitchLineCoverage(picture) > 0.85; }, 20000))
        << "zoomed out fully, the pitch line covers " << pitchLineCoverage(picture) << " of the width; see "
        << keep(picture, "pitch-zoomed-out").toStdString();

    Desktop::key("space");
    QThread::msleep(1500);
    Desktop::key("Escape");
    EXPECT_TRUE(waitFor([&] { picture = run.grabAnalysis(); return pitchLineCoverage(picture) > 0.85; }, 20000))
        << "after a playback the pitch line covers " << pitchLineCoverage(picture) << "; see "
        << keep(picture, "pitch-after-playback").toStdString();

    // Zoomed in by the wheel over the spectrogram, then scrolled with Shift
    // held: the view stays within the file, so the line crosses it whole.
    const QRect spectrogram = spectrogramRect(picture);
    const QPoint middle = run.analysisRect().topLeft() + spectrogram.center();
    Desktop::wheel(middle, 3);
    QThread::msleep(800);
    Desktop::wheel(middle, -3, "shift");
    EXPECT_TRUE(waitFor([&] { picture = run.grabAnalysis(); return pitchLineCoverage(picture) > 0.85; }, 20000))
        << "after scrolling the pitch line covers " << pitchLineCoverage(picture) << "; see "
        << keep(picture, "pitch-after-scroll").toStdString();

    // The timeline below shows the file once: after the file's end it stays
    // empty, with no audio of columns that were scrolled out of view.
    const QRect shown = spectrogramRect(picture);
    const int timelineTop = shown.bottom() + 35;
    const int row = timelineTop + (picture.height() - 25 - timelineTop) / 4;
    // Audio is drawn in blues; the time after the file is a grey.
    const auto audio = [&](int x) {
        const QRgb p = picture.pixel(x, row);
        return qBlue(p) - qRed(p) > 60;
    };
    int x = 0;
    while (x < picture.width() && !audio(x))
        ++x;
    // The file ends where six columns in a row have no audio (a cursor or a
    // selection edge is narrower).
    int fileEnd = picture.width();
    for (int gap = 0; x < picture.width(); ++x)
    {
        gap = audio(x) ? 0 : gap + 1;
        if (gap == 6)
        {
            fileEnd = x - 5;
            break;
        }
    }
    while (x < picture.width() && !audio(x))
        ++x;
    EXPECT_EQ(x, picture.width()) << "the timeline shows audio again at " << x << " after the file ended at "
                                  << fileEnd << "; see " << keep(picture, "timeline-after-scroll").toStdString();
}

// A steady pure tone, just opened, has its pitch line along its band over
// the whole file, not only at its start.
TEST_F(RepaintTest, APureToneShowsItsPitchLineAlongItsBand)
{
    ASSERT_TRUE(start({sine(220.0)}));
    QImage picture;
    ASSERT_TRUE(waitForDrawnAnalysis(&picture));
    EXPECT_TRUE(waitFor([&] { picture = run.grabAnalysis(); return pitchLineCoverage(picture) > 0.9; }, 10000))
        << "the pitch line covers " << pitchLineCoverage(picture) << " of the tone's columns; see "
        << keep(picture, "pure-tone-pitch").toStdString();
    // The line lies on the tone's band: the mean row of its pixels within a
    // few pixels of the mean row of the band's red.
    const QRect area = spectrogramRect(picture);
    ASSERT_FALSE(area.isNull());
    double lineRows = 0.0, bandRows = 0.0;
    int linePixels = 0, bandPixels = 0;
    for (int x = area.left() + area.width() / 10; x <= area.right() - area.width() / 10; ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
        {
            const QRgb p = picture.pixel(x, y);
            if (std::abs(qRed(p) - 0x47) < 20 && std::abs(qGreen(p) - 0xB6) < 20 && std::abs(qBlue(p) - 0xF0) < 20)
                lineRows += y, ++linePixels;
            else if (qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80)
                bandRows += y, ++bandPixels;
        }
    ASSERT_GT(linePixels, 0) << keep(picture, "pure-tone-no-line").toStdString();
    ASSERT_GT(bandPixels, 0) << keep(picture, "pure-tone-no-band").toStdString();
    EXPECT_NEAR(lineRows / linePixels, bandRows / bandPixels, 4.0)
        << "the pitch line lies off the tone's band; see " << keep(picture, "pure-tone-line-off").toStdString();
}

} // namespace
