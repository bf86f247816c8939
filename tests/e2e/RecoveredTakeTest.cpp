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

// A 16-bit mono WAV: a 330 Hz tone with harmonics for toneSeconds, then
// digital silence up to seconds.
bool writeToneThenSilence(const QString& path, double seconds, double toneSeconds, int rate = 44100)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const quint32 frames = quint32(seconds * rate);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(frames * 2);
    for (quint32 i = 0; i < frames; ++i)
    {
        const double t = double(i) / rate;
        double v = 0.0;
        if (t < toneSeconds)
            for (int h = 1; h <= 6; ++h)
                v += 0.4 / h * std::sin(2.0 * M_PI * 330.0 * h * t);
        out << qint16(std::lrint(v * 32767.0));
    }
    return out.status() == QDataStream::Ok;
}

// Whether a column of the spectrogram shows sound: enough pixels brighter
// than the near-black of silence.
bool columnHasSound(const QImage& picture, const QRect& area, int x)
{
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
    {
        const QRgb p = picture.pixel(x, y);
        if (std::max({qRed(p), qGreen(p), qBlue(p)}) > 90)
            ++lit;
    }
    return lit >= 3;
}

// The share of the spectrogram's columns in [from, to) (fractions of its
// width) that show sound.
double soundShare(const QImage& picture, const QRect& area, double from, double to)
{
    const int first = area.left() + int(area.width() * from);
    const int last = area.left() + int(area.width() * to);
    int sounding = 0, all = 0;
    for (int x = first; x < last; x += 2, ++all)
        if (columnHasSound(picture, area, x))
            ++sounding;
    return all ? double(sounding) / all : 0.0;
}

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
