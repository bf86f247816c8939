// Windows and readouts of the real program as a user meets them: the
// window of a safe-mode start, where the sound generator opens, the file
// information of a loaded file, the staff after a range is widened in the
// Preferences, and the spectrum's level axis.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using namespace e2e;

class WindowsAndReadoutsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
    }

    // The first window of the program with this title, or an empty one.
    static SonvelaRun::TopWindow windowTitled(const SonvelaRun& run, const QString& title, int limitMs = 20000)
    {
        return run.waitForWindow(title, limitMs);
    }

    static bool isGone(const SonvelaRun& run, const QString& title)
    {
        for (const auto& w : run.otherWindows())
            if (w.title == title)
                return false;
        return true;
    }

    // Opens a menu of the menu bar by a click on its title at x (from the
    // window's left), then takes the item by its key.
    static void menuItem(const SonvelaRun& run, int x, const QString& keys)
    {
        const QRect window = run.windowRect();
        const QRect below(window.topLeft() + QPoint(0, 24), QSize(300, 200));
        const QImage closed = Desktop::grab(below);
        Desktop::click(window.topLeft() + QPoint(x, 10));
        waitFor([&] { return changedPixels(closed, Desktop::grab(below)) > 200; }, 20000);
        QThread::msleep(200);
        Desktop::key(keys);
    }

    // The staff beside the keyboard, on the left of the analysis surface.
    static QRect staffRect(const QImage& analysis)
    {
        const QRect spectrogram = spectrogramRect(analysis);
        const QRect scale = frequencyScaleRect(analysis, spectrogram);
        const QRect keyboard = keyboardRect(analysis, scale);
        if (keyboard.isNull() || keyboard.left() < 20)
            return {};
        return QRect(0, keyboard.top(), keyboard.left(), keyboard.height());
    }

    SonvelaRun run;
};


// A 16-bit mono WAV of two sines of the same amplitude.
bool writeTwoSines(const QString& path, double seconds, double first, double second, double amplitude)
{
    const int rate = 44100;
    const int frames = int(seconds * rate);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 bytes = quint32(frames) * 2;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + bytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << bytes;
    for (int i = 0; i < frames; ++i)
    {
        const double t = double(i) / rate;
        const double v = amplitude * (std::sin(2 * M_PI * first * t) + std::sin(2 * M_PI * second * t));
        out << qint16(std::lrint(v * 32767));
    }
    return out.status() == QDataStream::Ok;
}

// How far the spectrum's fill reaches to the right in each row of the area
// (its colours are saturated; the background and grid lines are not).
std::vector<int> fillExtents(const QImage& picture, const QRect& area)
{
    std::vector<int> extents;
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        int extent = 0;
        for (int x = area.left(); x <= area.right(); ++x)
        {
            const QColor c = picture.pixelColor(x, y);
            const int high = std::max({c.red(), c.green(), c.blue()});
            const int low = std::min({c.red(), c.green(), c.blue()});
            if (high > 100 && high - low > 80)
                extent = x - area.left();
        }
        extents.push_back(extent);
    }
    return extents;
}

// Two peaks of the extents, at most 60 rows apart, with a dip of at least
// depth between them.
bool hasTwoPeaks(const std::vector<int>& extents, int depth)
{
    const int n = int(extents.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 4; b < std::min(n, a + 60); ++b)
        {
            int dip = 100000;
            for (int y = a + 1; y < b; ++y)
                dip = std::min(dip, extents[std::size_t(y)]);
            const int lower = std::min(extents[std::size_t(a)], extents[std::size_t(b)]);
            if (lower > 40 && lower - dip >= depth)
                return true;
        }
    return false;
}

} // namespace

// A start in safe mode has the window of a first start: it once came up 896
// x 100 pixels, with an analysis area 5 pixels high.
TEST_F(WindowsAndReadoutsTest, ASafeModeStartHasTheWindowOfAFirstStart)
{
    QString why;
    ASSERT_TRUE(run.start({}, &why)) << why.toStdString();
    const QRect first = run.windowRect();
    ASSERT_TRUE(run.terminate());

    SonvelaRun safe;
    ASSERT_TRUE(safe.start({QStringLiteral("--safemode")}, &why)) << why.toStdString();
    QThread::msleep(500);
    const QRect window = safe.windowRect();
    EXPECT_EQ(window.size(), first.size()) << "see " << keep(Desktop::grab(), "safe-mode-window").toStdString();
    EXPECT_EQ(window.topLeft(), first.topLeft());
    EXPECT_GT(safe.analysisRect().height(), first.height() / 3) << "the analysis area has room";
}

// The Generate Sound window opens over the main window, clear of its menus
// and toolbars (it came up at the screen's top-left corner), and Escape
// closes it.
TEST_F(WindowsAndReadoutsTest, TheSoundGeneratorOpensOverTheMainWindowAndEscapeClosesIt)
{
    QString why;
    ASSERT_TRUE(run.start({}, &why)) << why.toStdString();
    menuItem(run, 56, QStringLiteral("Up"));
    QThread::msleep(200);
    Desktop::key("Return");
    ASSERT_FALSE(windowTitled(run, QStringLiteral("Generate Sound")).id.isEmpty())
        << "no Generate Sound window; see " << keep(Desktop::grab(), "generate-sound-not-open").toStdString();
    // Where it is once shown.
    QThread::msleep(1000);
    const SonvelaRun::TopWindow dialog = windowTitled(run, QStringLiteral("Generate Sound"));
    const QRect window = run.windowRect();
    const QRect analysis = run.analysisRect();
    EXPECT_GE(dialog.rect.top(), analysis.top()) << "over the menus or toolbars; see "
                                                 << keep(Desktop::grab(), "generate-sound-place").toStdString();
    EXPECT_TRUE(window.contains(dialog.rect)) << "not over the main window";
    EXPECT_LE(std::abs(dialog.rect.center().x() - window.center().x()), 2) << "not centred across it";

    SonvelaRun::focusWindow(dialog.id);
    // On the "Duration:" caption: the window has the keyboard.
    Desktop::click(QPoint(dialog.rect.left() + 20, dialog.rect.bottom() - 15));
    QThread::msleep(300);
    Desktop::key("Escape");
    EXPECT_TRUE(waitFor([&] { return isGone(run, QStringLiteral("Generate Sound")); }, 10000))
        << "Escape left it open";
}

// The file information of a loaded 18.375 s take at 48 kHz: its length to
// the millisecond and its size in the unit named (it read "1.0 MB").
TEST_F(WindowsAndReadoutsTest, TheFileInformationGivesLengthAndSizeAsTheyAre)
{
    const QString path = QDir(Desktop::scratchPath()).filePath(QStringLiteral("take48.wav"));
    ASSERT_TRUE(writeSine(path, 18.375, 440.0, 48000));
    QString why;
    ASSERT_TRUE(run.start({path}, &why)) << why.toStdString();
    ASSERT_TRUE(waitFor([&] { return run.windowTitle().startsWith(QStringLiteral("take48")); }, 20000))
        << run.windowTitle().toStdString();
    menuItem(run, 20, QStringLiteral("i"));
    const SonvelaRun::TopWindow info = windowTitled(run, QStringLiteral("File Info"));
    ASSERT_FALSE(info.id.isEmpty()) << "no File Info window; see "
                                    << keep(Desktop::grab(), "file-info-not-open").toStdString();
    // Its text is selected with the mouse and copied, as a user copies it.
    QGuiApplication::clipboard()->clear();
    SonvelaRun::focusWindow(info.id);
    QThread::msleep(300);
    Desktop::click(info.rect.topLeft() + QPoint(60, 100));
    QThread::msleep(300);
    Desktop::key("ctrl+a");
    QThread::msleep(200);
    Desktop::key("ctrl+c");
    QString text;
    waitFor(
        [&] {
            text = QGuiApplication::clipboard()->text();
            return text.contains(QStringLiteral("Seconds"));
        },
        10000);
    EXPECT_TRUE(text.contains(QStringLiteral("18.375 Seconds")))
        << text.toStdString() << "; see " << keep(Desktop::grab(info.rect), "file-info").toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1.68 MB"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("take48.wav"))) << text.toStdString();
    Desktop::key("Escape");
}

// A range widened on the Fundamental Ranges page shows on the staff at
// once, and again after a restart.
TEST_F(WindowsAndReadoutsTest, AWidenedRangeReachesTheStaffAndStays)
{
    QString why;
    ASSERT_TRUE(run.start({}, &why)) << why.toStdString();
    // Under load the surface may still be blank when it first looks settled.
    QImage before = run.settledAnalysis();
    QRect staff = staffRect(before);
    waitFor(
        [&] {
            before = run.settledAnalysis(5000);
            staff = staffRect(before);
            return !staff.isNull();
        },
        30000);
    ASSERT_FALSE(staff.isNull()) << "no staff; see " << keep(before, "ranges-no-staff").toStdString();
    const QImage staffBefore = before.copy(staff);

    run.focusMainWindow();
    Desktop::key("ctrl+comma");
    const SonvelaRun::TopWindow preferences = windowTitled(run, QStringLiteral("Preferences"));
    ASSERT_FALSE(preferences.id.isEmpty());
    QThread::msleep(500);
    // The page, then an editable copy of the built-in profile (its button
    // heads the right-hand column). The window widens to the page's names
    // once they are laid out: the places are taken when it is settled.
    Desktop::click(preferences.rect.topLeft() + QPoint(127, 289));
    QRect settled = preferences.rect;
    int steady = 0;
    waitFor(
        [&] {
            const QRect now = windowTitled(run, QStringLiteral("Preferences")).rect;
            steady = now == settled ? steady + 1 : 0;
            settled = now;
            return steady >= 20;
        },
        10000);
    const QPoint at = settled.topLeft();
    Desktop::click(QPoint(settled.right() - 92, settled.top() + 103));
    const SonvelaRun::TopWindow copy = windowTitled(run, QStringLiteral("Rename / Copy Profile"));
    ASSERT_FALSE(copy.id.isEmpty()) << "see " << keep(Desktop::grab(), "ranges-no-copy").toStdString();
    Desktop::type(QStringLiteral("Mine"));
    Desktop::key("Return");
    ASSERT_TRUE(waitFor([&] { return isGone(run, QStringLiteral("Rename / Copy Profile")); }, 10000));
    QThread::msleep(800);
    // The bass range's outer start, 73.40 Hz, down to 40 Hz.
    Desktop::click(at + QPoint(522, 305));
    QThread::msleep(300);
    Desktop::click(at + QPoint(522, 305));
    QThread::msleep(500);
    Desktop::key("ctrl+a");
    Desktop::type(QStringLiteral("40"));
    Desktop::key("Return");
    QThread::msleep(500);
    const QImage edited = run.settledAnalysis();
    EXPECT_GT(changedPixels(staffBefore, edited.copy(staff)), 20)
        << "the staff did not change; see " << keep(Desktop::grab(), "ranges-edited").toStdString();
    const QImage staffEdited = edited.copy(staff);

    Desktop::key("Escape");
    ASSERT_TRUE(run.terminate());
    ASSERT_TRUE(run.start({}, &why)) << why.toStdString();
    QImage again;
    waitFor(
        [&] {
            again = run.settledAnalysis(5000);
            return !staffRect(again).isNull();
        },
        30000);
    EXPECT_LE(changedPixels(staffEdited, again.copy(staff)), 5)
        << "the widened range is gone after the restart; see " << keep(again, "ranges-restarted").toStdString();
}

// The spectrum analyses with its own resolution: with the spectrogram at
// 1024 points and the spectrum at 8192, two quiet tones 40 Hz apart are two
// peaks of the spectrum (it once took the coarser of the two sizes: one).
TEST_F(WindowsAndReadoutsTest, TheSpectrumHasItsOwnResolution)
{
    QString why;
    ASSERT_TRUE(run.seedUserSettings({{"analyzerDisplayMode=\"2\"", "analyzerDisplayMode=\"3\""},
                                      {"numPointsPerTransform=\"8192\"", "numPointsPerTransform=\"1024\""}},
                                     &why))
        << why.toStdString();
    const QString path = QDir(Desktop::scratchPath()).filePath(QStringLiteral("two-tones.wav"));
    // About -34 dB each: the peaks and the dip between them lie on the level axis.
    ASSERT_TRUE(writeTwoSines(path, 6.0, 200.0, 240.0, 0.02));
    ASSERT_TRUE(run.start({path}, &why)) << why.toStdString();
    QImage picture = run.settledAnalysis();
    const QRect area = spectrogramRect(picture);
    ASSERT_FALSE(area.isNull()) << "see " << keep(picture, "two-tones").toStdString();
    const QRect spectrum(area.right() + 8, area.top(), picture.width() - area.right() - 16, area.height());
    ASSERT_GT(spectrum.width(), 100) << "no spectrum; see " << keep(picture, "two-tones").toStdString();
    // The cursor into the middle of the tones: the spectrum shows it.
    Desktop::click(run.analysisRect().topLeft() + area.center());
    bool two = false;
    waitFor(
        [&] {
            picture = run.grabAnalysis();
            two = hasTwoPeaks(fillExtents(picture, spectrum), 15);
            return two;
        },
        15000);
    EXPECT_TRUE(two) << "one peak for two tones; see " << keep(picture.copy(spectrum), "two-tones").toStdString();
}
