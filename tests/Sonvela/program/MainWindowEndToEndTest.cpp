// The real sonvela on the test display: it shows its window with a new
// recording document, records the test sound server's input into the
// spectrogram, and ends in order on SIGTERM. The test is a second program on
// the same display that looks at the screen (QScreen::grabWindow(0)) and at
// the window list (xwininfo). A 440 Hz sine plays into the null sink whose
// monitor is the default input, so the spectrogram shows one bright band.
#include <QColor>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "support/ContinuousIntegration.h"

#include "support/SpinUntil.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace
{

// Polls every 50 ms for at most limitMs.
bool waitFor(const std::function<bool()>& condition, int limitMs)
{
    return pollUntil(condition, limitMs);
}

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return QString();
    }
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

double luminance(QRgb pixel) { return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel); }

class MainWindowEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        for (const char* folder : {"home", "runtime", "config/Talvik Software"})
            QDir(scratch.path()).mkpath(folder);
        QFile::setPermissions(scratch.path() + "/runtime",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Not a first start: no welcome dialog over the window.
        QSettings seeded(settingsPath(), QSettings::IniFormat);
        seeded.setValue("Settings/Install", 0);
        seeded.sync();
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
        if (sineModule >= 0)
            run("pactl", {"unload-module", QString::number(sineModule)});
    }

    QString settingsPath() const { return scratch.path() + "/config/Talvik Software/Sonvela.conf"; }
    QString log() const
    {
        QFile file(scratch.path() + "/data/Talvik Software/Sonvela/Sonvela.log");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void start(const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", scratch.path() + "/home");
        env.insert("XDG_DATA_HOME", scratch.path() + "/data");
        env.insert("XDG_CONFIG_HOME", scratch.path() + "/config");
        env.insert("XDG_CACHE_HOME", scratch.path() + "/cache");
        env.insert("XDG_RUNTIME_DIR", scratch.path() + "/runtime");
        env.insert("QT_QPA_PLATFORM", "xcb");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(SONVELA_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForStarted(10000));
    }

    // The top-level window named "<document> - Sonvela", or an empty text.
    QString sonvelaWindowTitle() const
    {
        const QString tree = run("xwininfo", {"-root", "-tree"});
        const QRegularExpression named("\"([^\"]* - Sonvela)\"");
        const QRegularExpressionMatch match = named.match(tree);
        return match.hasMatch() ? match.captured(1) : QString();
    }

    bool waitForLog(const QString& line, int limitMs) const
    {
        return waitFor([&] { return log().contains(line); }, limitMs);
    }

    // The 440 Hz sine into the null sink; false when the sound server
    // refuses (no server on this machine).
    bool playSine()
    {
        int exitCode = -1;
        const QString index =
            run("pactl", {"load-module", "module-sine", "sink=nullsink", "frequency=440"}, &exitCode).trimmed();
        bool ok = false;
        sineModule = index.toInt(&ok);
        if (exitCode != 0 || !ok)
            sineModule = -1;
        return sineModule >= 0;
    }

    QTemporaryDir scratch;
    QProcess program;
    int sineModule = -1;
};

TEST_F(MainWindowEndToEndTest, RecordDrawsTheInputIntoTheSpectrogram)
{
    if (!playSine())
        SONVELA_MISSING_PREREQUISITE("pactl could not load module-sine into the test sound server");
    start({"/record"});
    ASSERT_TRUE(waitFor([&] { return !sonvelaWindowTitle().isEmpty(); }, 20000)) << log().toStdString();
    ASSERT_TRUE(waitForLog("post-start-up sequence finished", 20000)) << log().toStdString();

    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The recording needs a moment before its columns reach the screen.
    QImage first;
    ASSERT_TRUE(waitFor(
        [&] {
            first = screen->grabWindow(0).toImage();
            const QColor corner = first.pixelColor(first.width() / 3, first.height() / 2);
            return corner != QColor(0, 0, 0);
        },
        10000));

    // Changed: the running spectrogram moves between two grabs 800 ms apart.
    // At the first start on Mesa's software renderer the first seconds may
    // stand still: the GUI thread compiles each shader's variants as they
    // are first drawn (about 1.4 s of one core on this kind of machine, four
    // to five seconds on two cores that other programs share), and Mesa's
    // shader cache holds them for every later start. The test's home is new,
    // so it is always such a first start.
    auto changedBetween = [](const QImage& a, const QImage& b) {
        int changed = 0;
        for (int y = 0; y < b.height(); y += 3)
            for (int x = 0; x < b.width(); x += 3)
                if (a.pixel(x, y) != b.pixel(x, y))
                    ++changed;
        return changed;
    };
    QImage second;
    int changed = 0;
    QElapsedTimer sinceFirstPicture;
    sinceFirstPicture.start();
    do {
        QThread::msleep(800);
        second = screen->grabWindow(0).toImage();
        ASSERT_EQ(first.size(), second.size());
        changed = changedBetween(first, second);
        first = second;
    } while (changed <= 200 && sinceFirstPicture.elapsed() < 20000);
    EXPECT_GT(changed, 200) << "nothing moved between the grabs for " << sinceFirstPicture.elapsed() << " ms";

    // The take's time scale: a recording opens on the initial ten seconds,
    // so that in its first seconds the cursor line (the one bright green
    // line across the spectrogram) stands inside the picture and walks
    // right, about a tenth of the picture's width a second. A take laid out
    // from its first milliseconds instead scrolled under a cursor that no
    // row of the picture showed.
    if (sinceFirstPicture.elapsed() < 6000) {
        auto cursorColumn = [](const QImage& image) {
            // The column green on most of a few rows through the picture.
            std::map<int, int> votes;
            for (int y = image.height() / 5; y < image.height() * 45 / 100; y += image.height() / 40)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    if (qGreen(p) > 200 && qRed(p) < 140 && qBlue(p) < 140)
                        ++votes[x];
                }
            int best = -1;
            int most = 3;
            for (const auto& vote : votes)
                if (vote.second > most) {
                    most = vote.second;
                    best = vote.first;
                }
            return best;
        };
        const int before = cursorColumn(second);
        EXPECT_GE(before, 0) << "no cursor line in the spectrogram";
        QElapsedTimer walking;
        walking.start();
        int after = before;
        waitFor(
            [&] {
                after = cursorColumn(screen->grabWindow(0).toImage());
                return after > before;
            },
            3000);
        const double seconds = double(walking.elapsed()) / 1000.0 + 0.05;
        EXPECT_GT(after, before) << "the cursor line did not walk right";
        // Ten seconds over a picture of about 1189 pixels: 119 a second (a
        // take laid out over its first milliseconds would leave the picture).
        EXPECT_LT(after - before, 20 + int(2.5 * 119 * seconds))
            << "the cursor line walked " << after - before << " pixels in " << seconds << " s";
    } else {
        std::printf("the recording moved only after 6 s: its cursor line is not judged\n");
    }

    // Painted: the window's area holds more than one colour.
    std::vector<QRgb> seen;
    for (int y = 0; y < second.height(); y += 17)
        for (int x = 0; x < second.width(); x += 23)
            if (seen.size() < 64 && std::find(seen.begin(), seen.end(), second.pixel(x, y)) == seen.end())
                seen.push_back(second.pixel(x, y));
    EXPECT_GE(seen.size(), 8u) << "the screen looks unpainted";

    // A bright horizontal band: a row whose brightness over a wide span
    // stands out from the rows a little above and below it. The time scale
    // may move a frame or two before the first columns are shaded.
    auto bandContrast = [](const QImage& image) {
        const int left = image.width() / 10;
        const int right = image.width() * 6 / 10;
        std::vector<double> rows(size_t(image.height()), 0.0);
        for (int y = 0; y < image.height(); ++y) {
            double sum = 0.0;
            for (int x = left; x < right; x += 2)
                sum += luminance(image.pixel(x, y));
            rows[size_t(y)] = sum / ((right - left) / 2);
        }
        double best = 0.0;
        for (int y = 12; y + 12 < image.height(); ++y) {
            const double around = (rows[size_t(y - 12)] + rows[size_t(y + 12)]) / 2.0;
            best = std::max(best, rows[size_t(y)] - around);
        }
        return best;
    };
    double bestContrast = bandContrast(second);
    if (bestContrast <= 40.0)
        waitFor(
            [&] {
                second = screen->grabWindow(0).toImage();
                bestContrast = bandContrast(second);
                return bestContrast > 40.0;
            },
            5000);
    if (bestContrast <= 40.0)
        second.save(scratch.path() + "/second.png");
    EXPECT_GT(bestContrast, 40.0) << "no bright band in the spectrogram; see " << scratch.path().toStdString()
                                  << "/second.png";
    std::printf("the recording moved on screen %lld ms after its first picture\n",
                static_cast<long long>(sinceFirstPicture.elapsed()));

    // The take is unsaved: a close would ask whether to save it, so the
    // run ends by TearDown's kill.
}

TEST_F(MainWindowEndToEndTest, TermClosesTheWindowInOrderAndKeepsItsState)
{
    start({});
    QString title;
    ASSERT_TRUE(waitFor(
        [&] {
            title = sonvelaWindowTitle();
            return !title.isEmpty();
        },
        20000))
        << log().toStdString();
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_EQ(title, QStringLiteral("sv%1_01 - Sonvela").arg(day));
    ASSERT_TRUE(waitForLog("post-start-up sequence finished", 20000));

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    const QString text = log();
    int position = 0;
    for (const char* step : {"termination signal: closing the main window", "MainWindow: closing",
                             "Closing file sv", "AppEngine: begin shutdown", "AppEngine: finished shutdown",
                             "AppEngine destroyed"}) {
        const int found = text.indexOf(step, position);
        EXPECT_GE(found, 0) << step << "\n" << text.toStdString();
        if (found >= 0)
            position = found;
    }

    QSettings stored(settingsPath(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("Settings/Install").toInt(), 0);
    EXPECT_EQ(stored.value("Settings/BuildNumber").toInt(), 5435);
    EXPECT_EQ(stored.value("Settings/LastDate").toString(), day);
    EXPECT_EQ(stored.value("Settings/FileNum").toInt(), 1);
    for (const char* key : {"geometry", "savestate", "maximized"})
        EXPECT_TRUE(stored.contains(QStringLiteral("mainwindow/") + key)) << key;
    // The new recording has no file yet: nothing to reopen.
    EXPECT_TRUE(stored.value("mainwindow/sessionFiles").toStringList().isEmpty());
    EXPECT_TRUE(stored.contains("mainwindow/activeSessionFile"));
    EXPECT_TRUE(stored.value("mainwindow/activeSessionFile").toString().isEmpty());
}

// The first start shows the welcome dialog over the window, in an event loop
// of its own; SIGTERM then ends that dialog first and still closes the window
// in order, so the process ends.
TEST_F(MainWindowEndToEndTest, TermDuringTheWelcomeDialogEndsTheProgram)
{
    {
        QSettings seeded(settingsPath(), QSettings::IniFormat);
        seeded.setValue("Settings/Install", 1);
        seeded.sync();
    }
    start({});
    // The window and the dialog over it: two top-level windows of the
    // program named "Sonvela" (no document yet). Small helper windows of
    // the toolbars carry the name too; only windows of a real size count.
    const auto shownWindows = [] {
        const QString tree = run("xwininfo", {"-root", "-tree"});
        const QRegularExpression named("\"Sonvela\": \\(\"sonvela\"[^)]*\\)\\s+(\\d+)x(\\d+)");
        int count = 0;
        for (auto it = named.globalMatch(tree); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            if (match.captured(1).toInt() >= 100 && match.captured(2).toInt() >= 100)
                ++count;
        }
        return count;
    };
    ASSERT_TRUE(waitFor([&] { return shownWindows() >= 2; }, 20000)) << log().toStdString();

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000)) << "still running after SIGTERM\n" << log().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QString text = log();
    int position = 0;
    for (const char* step : {"termination signal: closing the main window", "post-start-up sequence finished",
                             "MainWindow: closing", "AppEngine: finished shutdown"}) {
        const int found = text.indexOf(step, position);
        EXPECT_GE(found, 0) << step << "\n" << text.toStdString();
        if (found >= 0)
            position = found;
    }
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
