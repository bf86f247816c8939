// Unsaved changes outlive a crash: a WAV opened and normalised, then the
// program killed (kill -9). The next start asks once about the changes, with
// the file's name; Cancel keeps them for the start after, Yes opens the file
// with the changes (unsaved, the title with its "*", the louder audio on
// screen), and after another kill No deletes them.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
using namespace e2e;

// A quiet 16-bit mono WAV (a 440 Hz tone 26 dB below full scale), so that
// normalising changes what the views show.
bool writeQuietTone(const QString& path, double seconds)
{
    const int rate = 44100;
    const int frames = int(seconds * rate);
    QByteArray data;
    data.resize(frames * 2);
    for (int i = 0; i < frames; ++i) {
        const qint16 v = qint16(std::lrint(0.05 * 32767.0 * std::sin(2.0 * M_PI * 440.0 * i / rate)));
        qToLittleEndian<qint16>(v, data.data() + 2 * i);
    }
    QByteArray header("RIFF");
    const auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian<quint32>(v, b);
        header.append(b, 4);
    };
    const auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian<quint16>(v, b);
        header.append(b, 2);
    };
    u32(quint32(36 + data.size()));
    header.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    header.append("data");
    u32(quint32(data.size()));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header + data) == header.size() + data.size();
}

class UnsavedChangesRecoveryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
    }

    // The user's recording base folder of the run (under its cache folder).
    QString baseFolder() const
    {
        return QDir::cleanPath(run.home() + "/../cache/Talvik Software/Sonvela/talvik-svl-Temp");
    }
    // The notes of unsaved edits below the base folder.
    QStringList notes() const
    {
        QStringList found;
        QDirIterator it(baseFolder(), {"unsaved.edit"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }
    QStringList wavsLeft() const
    {
        QStringList found;
        QDirIterator it(baseFolder(), {"*.wav"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

    // The recovery question of a start, waited for; its window id.
    QString waitForQuestion()
    {
        QString id;
        waitFor(
            [&] {
                id = Desktop::run("xdotool", {"search", "--onlyvisible", "--name", "^Recover unsaved changes$"})
                         .split('\n', Qt::SkipEmptyParts)
                         .value(0)
                         .trimmed();
                return !id.isEmpty() || !run.isRunning();
            },
            30000);
        return id;
    }

    // Starts again after a kill and answers the question with the keys.
    void restartAndAnswer(const QString& keys, const char* shotName)
    {
        QString why;
        // The start-up finishes only after the question is answered.
        run.start({}, &why, 200);
        ASSERT_TRUE(run.isRunning()) << why.toStdString();
        const QString question = waitForQuestion();
        ASSERT_FALSE(question.isEmpty()) << "no question at the start; see "
                                         << keep(Desktop::grab(), shotName).toStdString() << "\n"
                                         << run.log().toStdString();
        keep(Desktop::grab(), shotName);
        SonvelaRun::focusWindow(question);
        Desktop::key(keys);
        ASSERT_TRUE(run.waitForLog("post-start-up sequence finished", 30000)) << run.log().toStdString();
    }

    SonvelaRun run;
};

TEST_F(UnsavedChangesRecoveryTest, NormalisedAudioComesBackAfterAKill)
{
    const QString path = run.home() + "/quiet.wav";
    ASSERT_TRUE(writeQuietTone(path, 8.0));
    QString why;
    ASSERT_TRUE(run.start({path}, &why)) << why.toStdString();
    const QImage original = run.settledAnalysis();

    // Edit > Normalize volume, OK.
    run.focusMainWindow();
    Desktop::key("alt+e");
    Desktop::key("n");
    ASSERT_TRUE(waitFor(
        [&] {
            for (const SonvelaRun::TopWindow& w : run.otherWindows())
                if (w.title == "Normalize")
                    return true;
            return false;
        },
        10000))
        << "no Normalize dialog; see " << keep(Desktop::grab(), "normalize").toStdString();
    Desktop::key("Return");
    ASSERT_TRUE(waitFor([&] { return run.windowTitle().contains('*'); }, 10000)) << run.windowTitle().toStdString();
    ASSERT_TRUE(waitFor([&] { return notes().size() == 1; }, 20000)) << "the edit is noted in the temporary folder";
    run.kill();

    // Cancel keeps the changes for the next start.
    restartAndAnswer("Escape", "unsaved-question-cancel");
    EXPECT_EQ(notes().size(), 1) << "Cancel keeps the changes";
    EXPECT_FALSE(run.windowTitle().contains("quiet.wav")) << run.windowTitle().toStdString();
    run.kill();

    // Yes opens the file with the changes, unsaved.
    restartAndAnswer("alt+y", "unsaved-question-yes");
    EXPECT_TRUE(waitFor([&] { return run.windowTitle().contains("quiet.wav") && run.windowTitle().contains('*'); },
                        10000))
        << run.windowTitle().toStdString();
    const QImage recovered = run.settledAnalysis();
    // The waveform overview along the bottom: the quiet tone fills a part of
    // its height, the normalised one all of it.
    const auto overview = [](const QImage& picture) {
        return QRect(0, picture.height() * 83 / 100, picture.width(), picture.height() * 12 / 100);
    };
    const double before = meanLuminance(original, overview(original));
    const double after = meanLuminance(recovered, overview(recovered));
    std::printf("mean luminance of the waveform overview: %.1f opened, %.1f recovered\n", before, after);
    if (std::getenv("SONVELA_E2E_KEEP"))
        keep(original, "unsaved-original"), keep(recovered, "unsaved-recovered");
    EXPECT_GT(after, before * 1.15) << "the louder audio shows: " << before << " -> " << after << "; see "
                                    << keep(original, "unsaved-original").toStdString() << " and "
                                    << keep(recovered, "unsaved-recovered").toStdString();
    ASSERT_EQ(notes().size(), 1) << "the reopened changes are noted again";
    run.kill();

    // No deletes them: no note and no audio of them is left.
    restartAndAnswer("alt+n", "unsaved-question-no");
    EXPECT_TRUE(notes().isEmpty()) << notes().join(", ").toStdString();
    EXPECT_TRUE(wavsLeft().isEmpty()) << wavsLeft().join(", ").toStdString();
    EXPECT_TRUE(QFile::exists(path)) << "the user's own file stays";
    EXPECT_TRUE(run.terminate());
}
} // namespace
