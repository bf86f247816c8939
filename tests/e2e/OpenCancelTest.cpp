// Opening a file that takes long to convert, in the real program: the
// progress window moves, its Cancel ends the open at once, and SIGTERM ends
// the program during it. Neither leaves a converted copy in the cache nor a
// converter running.
//
// The file: 4.6 GB of WAV audio (a sparse file, so it costs no disk) named
// as an MP3, so that it goes to the converter, which takes minutes for it.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using namespace e2e;

bool writeHugeWav(const QString& path)
{
    constexpr qint64 total = 4600000000LL;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray header(44, '\0');
    char* b = header.data();
    std::memcpy(b, "RIFF", 4);
    qToLittleEndian<quint32>(static_cast<quint32>((total - 8) & 0xffffffffLL), b + 4);
    std::memcpy(b + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, b + 16);
    qToLittleEndian<quint16>(1, b + 20);
    qToLittleEndian<quint16>(2, b + 22);
    qToLittleEndian<quint32>(44100, b + 24);
    qToLittleEndian<quint32>(44100 * 4, b + 28);
    qToLittleEndian<quint16>(4, b + 32);
    qToLittleEndian<quint16>(16, b + 34);
    std::memcpy(b + 36, "data", 4);
    qToLittleEndian<quint32>(static_cast<quint32>((total - 44) & 0xffffffffLL), b + 40);
    file.write(header);
    file.write(QByteArray(1 << 16, '\x21'));
    return file.resize(total);
}

class OpenCancelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
        source = run.home() + "/long take.mp3";
        ASSERT_TRUE(writeHugeWav(source));
        QString why;
        ASSERT_TRUE(run.start({}, &why)) << why.toStdString();
    }
    void TearDown() override { QFile::remove(source); }

    // File > Open of the file; the progress window once it shows.
    SonvelaRun::TopWindow openAndWaitForProgress()
    {
        run.focusMainWindow();
        Desktop::key("ctrl+o");
        SonvelaRun::TopWindow found;
        waitFor([&] { return !run.otherWindows().empty(); }, 10000);
        if (run.otherWindows().empty())
            return found;
        SonvelaRun::focusWindow(run.otherWindows().front().id);
        QThread::msleep(300);
        Desktop::type(source);
        QThread::msleep(500);
        Desktop::key("Return");
        waitFor(
            [&] {
                found = progressWindow();
                return !found.id.isEmpty();
            },
            15000);
        return found;
    }

    // The progress window: titled "Sonvela" like the main window and the
    // analysis surface, but of a dialog's size. The desktop is this test's
    // own, so a search by title finds only this program's windows.
    static SonvelaRun::TopWindow progressWindow()
    {
        const QStringList ids = Desktop::run("xdotool", {"search", "--onlyvisible", "--name", "^Sonvela$"})
                                    .split('\n', Qt::SkipEmptyParts);
        for (const QString& raw : ids) {
            QHash<QString, int> geometry;
            for (const QString& line : Desktop::run("xdotool", {"getwindowgeometry", "--shell", raw.trimmed()})
                                           .split('\n', Qt::SkipEmptyParts)) {
                const QStringList pair = line.split('=');
                if (pair.size() == 2)
                    geometry.insert(pair[0], pair[1].toInt());
            }
            const QRect rect(geometry.value("X"), geometry.value("Y"), geometry.value("WIDTH"), geometry.value("HEIGHT"));
            if (rect.width() > 100 && rect.width() < 800 && rect.height() > 40 && rect.height() < 400)
                return SonvelaRun::TopWindow{raw.trimmed(), QStringLiteral("Sonvela"), rect};
        }
        return {};
    }

    // Converted copies (WAVs) anywhere in the run's cache folder.
    int cachedCopies() const
    {
        int count = 0;
        QDirIterator it(run.home() + "/../cache", {QStringLiteral("*.wav")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++count;
        }
        return count;
    }

    // A converter still at work on the file.
    bool converterRunning() const
    {
        int code = 0;
        Desktop::run("pgrep", {"-f", "long take.mp3"}, &code);
        return code == 0;
    }

    // The window's picture changes while the conversion goes on. A loaded
    // machine converts slowly: the look ends at the first change, and gives
    // up only after 30 s.
    bool progressMoves(const QRect& area) const
    {
        QImage previous = Desktop::grab(area);
        for (int i = 0; i < 60; ++i) {
            QThread::msleep(500);
            const QImage next = Desktop::grab(area);
            if (changedPixels(previous, next) > 20)
                return true;
            previous = next;
        }
        return false;
    }

    SonvelaRun run;
    QString source;
};
} // namespace

TEST_F(OpenCancelTest, CancelEndsTheConversionAtOnce)
{
    const SonvelaRun::TopWindow progress = openAndWaitForProgress();
    ASSERT_FALSE(progress.id.isEmpty()) << "no progress window; see "
                                        << keep(Desktop::grab(), "open-cancel-no-progress").toStdString();
    EXPECT_TRUE(progressMoves(progress.rect)) << "the progress window stands still; see "
                                              << keep(Desktop::grab(), "open-cancel-still").toStdString();
    SonvelaRun::focusWindow(progress.id);
    QThread::msleep(200);
    QElapsedTimer clock;
    clock.start();
    Desktop::key("Escape");
    const bool gone = waitFor([&] { return progressWindow().id.isEmpty(); }, 5000);
    EXPECT_TRUE(gone) << "the progress window stayed after Cancel; see "
                      << keep(Desktop::grab(), "open-cancel-stays").toStdString();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(run.isRunning());
    EXPECT_TRUE(waitFor([&] { return !converterRunning(); }, 3000)) << "the converter goes on";
    EXPECT_EQ(cachedCopies(), 0) << "a cancelled conversion left its copy";
    // No error box for a cancel.
    for (const SonvelaRun::TopWindow& w : run.otherWindows())
        EXPECT_NE(w.title, QStringLiteral("Open Error"));
}

TEST_F(OpenCancelTest, TerminationSignalEndsTheProgramDuringTheConversion)
{
    const SonvelaRun::TopWindow progress = openAndWaitForProgress();
    ASSERT_FALSE(progress.id.isEmpty()) << "no progress window; see "
                                        << keep(Desktop::grab(), "open-term-no-progress").toStdString();
    QThread::msleep(1500);
    EXPECT_TRUE(run.terminate(10000)) << "SIGTERM did not end the program during the open";
    EXPECT_TRUE(waitFor([&] { return !converterRunning(); }, 3000)) << "the converter outlived the program";
    EXPECT_EQ(cachedCopies(), 0) << "the interrupted conversion left its copy";
}
