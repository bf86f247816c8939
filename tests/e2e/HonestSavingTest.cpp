// Saving that loses nothing unasked, in the real program: the question
// before an opened MP3 is encoded again over itself, Cancel in the save
// question before Generate and Record, a file shortened by another program
// while it is open, and two instances that each keep a log of their own.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

namespace
{
using namespace e2e;

class HonestSavingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
    }

    QString fixture(const QString& name) const { return run.home() + "/" + name; }

    // A window of the program with this title, within limitMs.
    SonvelaRun::TopWindow waitForWindow(const QString& title, int limitMs = 15000) const
    {
        return run.waitForWindow(title, limitMs);
    }

    bool hasWindow(const QString& title) const
    {
        for (const auto& w : run.otherWindows())
            if (w.title == title)
                return true;
        return false;
    }

    // Edit > Select all, then Edit > Fade in: the document has a change.
    bool editDocument()
    {
        run.focusMainWindow();
        Desktop::key("ctrl+a");
        QThread::msleep(300);
        const QPoint corner = run.windowRect().topLeft();
        Desktop::click(corner + QPoint(56, 10));
        QThread::msleep(800);
        Desktop::click(corner + QPoint(90, 313));
        return waitFor([&] { return run.windowTitle().contains('*'); }, 10000);
    }

    SonvelaRun run;
};

QByteArray digestOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// Ctrl+S on an opened, edited MP3 used to encode it again in place, each
// time at a lower quality, without a word.
TEST_F(HonestSavingTest, SavingAnOpenedMp3OverItselfAsksFirst)
{
    const QString wav = fixture("source.wav");
    const QString mp3 = fixture("song.mp3");
    ASSERT_TRUE(writeSine(wav, 3.0, 220.0));
    int code = -1;
    Desktop::run("ffmpeg", {"-loglevel", "error", "-y", "-i", wav, "-b:a", "192k", mp3}, &code, 30000);
    if (code != 0 || !QFileInfo::exists(mp3))
        SONVELA_MISSING_PREREQUISITE("ffmpeg cannot make the MP3 fixture");
    const QByteArray before = digestOf(mp3);
    QString why;
    ASSERT_TRUE(run.start({mp3}, &why)) << why.toStdString();
    ASSERT_TRUE(editDocument()) << "the fade did not change the document; see "
                                << keep(Desktop::grab(), "honest-mp3-edit").toStdString();
    run.focusMainWindow();
    Desktop::key("ctrl+s");
    const SonvelaRun::TopWindow question = waitForWindow("Save With Losses?");
    ASSERT_FALSE(question.id.isEmpty()) << "no question before the MP3 was encoded again; see "
                                        << keep(Desktop::grab(), "honest-mp3-question").toStdString();
    keep(Desktop::grab(question.rect), "honest-mp3-question");
    SonvelaRun::focusWindow(question.id);
    Desktop::key("Escape");
    EXPECT_TRUE(waitFor([&] { return !hasWindow("Save With Losses?"); }, 10000));
    QThread::msleep(500);
    EXPECT_EQ(digestOf(mp3), before) << "Cancel still wrote the MP3";
    EXPECT_TRUE(run.windowTitle().contains('*')) << "the change was lost or marked saved";
}

// Cancel in the save question of the document a new recording replaces
// used to insert the tone (Generate) anyway.
TEST_F(HonestSavingTest, CancelInTheSaveQuestionEndsGenerateAndRecord)
{
    const QString wav = fixture("lesson.wav");
    ASSERT_TRUE(writeSine(wav, 3.0, 220.0));
    const QByteArray before = digestOf(wav);
    QString why;
    ASSERT_TRUE(run.start({wav}, &why)) << why.toStdString();
    ASSERT_TRUE(editDocument()) << "see " << keep(Desktop::grab(), "honest-cancel-edit").toStdString();
    const QString title = run.windowTitle();
    const QPoint corner = run.windowRect().topLeft();
    struct Case
    {
        const char* command;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"Generate",
         [&] {
             Desktop::click(corner + QPoint(56, 10));
             QThread::msleep(800);
             Desktop::key("Up");
             QThread::msleep(200);
             Desktop::key("Return");
         }},
        {"Record", [&] { Desktop::click(corner + QPoint(248, 32)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        run.focusMainWindow();
        const int mark = run.logMark();
        c.start();
        const SonvelaRun::TopWindow question = waitForWindow("Save Changes?");
        ASSERT_FALSE(question.id.isEmpty()) << "no save question; see "
                                            << keep(Desktop::grab(), "honest-cancel-question").toStdString();
        SonvelaRun::focusWindow(question.id);
        Desktop::key("Escape");
        ASSERT_TRUE(waitFor([&] { return !hasWindow("Save Changes?"); }, 10000));
        QThread::msleep(1500);
        EXPECT_FALSE(hasWindow("Generate Sound")) << "the generator opened after Cancel";
        EXPECT_EQ(run.windowTitle(), title) << "the edited file was replaced; see "
                                            << keep(Desktop::grab(), "honest-cancel-after").toStdString();
        EXPECT_FALSE(run.logSince(mark).contains("Executing command: AudioFileRecordCommand"));
        EXPECT_FALSE(run.logSince(mark).contains("Generate")) << run.logSince(mark).toStdString();
    }
    EXPECT_EQ(digestOf(wav), before);
}

// A file shortened by another program while it is open: the user is told
// once, in plain words, and Save As writes nothing (it used to write the
// missing seconds as silence and report success).
TEST_F(HonestSavingTest, AFileShortenedUnderTheDocumentIsToldOnceAndNotSavedAsSilence)
{
    const QString wav = fixture("long take.wav");
    ASSERT_TRUE(writeSine(wav, 8.0, 330.0));
    QString why;
    ASSERT_TRUE(run.start({wav}, &why)) << why.toStdString();
    ASSERT_EQ(::truncate(QFile::encodeName(wav).constData(), 1000), 0);
    const QPoint corner = run.windowRect().topLeft();

    // Play: the notice, once.
    run.focusMainWindow();
    Desktop::click(corner + QPoint(198, 32));
    const SonvelaRun::TopWindow notice = waitForWindow("File Changed by Another Program");
    ASSERT_FALSE(notice.id.isEmpty()) << "no notice of the change; see "
                                      << keep(Desktop::grab(), "honest-shortened-play").toStdString();
    keep(Desktop::grab(notice.rect), "honest-shortened-notice");
    EXPECT_TRUE(run.log().contains("changed by another program (shortened)"));
    SonvelaRun::focusWindow(notice.id);
    Desktop::key("Return");
    ASSERT_TRUE(waitFor([&] { return !hasWindow("File Changed by Another Program"); }, 10000));
    run.focusMainWindow();
    Desktop::click(corner + QPoint(198, 32));
    QThread::msleep(2000);
    EXPECT_FALSE(hasWindow("File Changed by Another Program")) << "the same change was told twice";

    // Save As: refused with the reason, no file written.
    const QString copy = fixture("copy.wav");
    run.focusMainWindow();
    Desktop::key("ctrl+shift+s");
    const SonvelaRun::TopWindow dialog = waitForWindow("Save As");
    ASSERT_FALSE(dialog.id.isEmpty()) << "see " << keep(Desktop::grab(), "honest-shortened-saveas").toStdString();
    SonvelaRun::focusWindow(dialog.id);
    Desktop::type(copy);
    Desktop::key("Return");
    const SonvelaRun::TopWindow error = waitForWindow("Save Error");
    ASSERT_FALSE(error.id.isEmpty()) << "see " << keep(Desktop::grab(), "honest-shortened-error").toStdString();
    keep(Desktop::grab(error.rect), "honest-shortened-error");
    EXPECT_FALSE(QFileInfo::exists(copy)) << "Save As wrote silence in place of the lost sound";
    EXPECT_EQ(QFileInfo(wav).size(), 1000) << "the shortened file was written over";
}

// Later starts while the first instance runs used to rename its log away
// and then delete it: the first instance wrote into a deleted file.
TEST_F(HonestSavingTest, EachInstanceKeepsALogThatExists)
{
    const QString first = fixture("first.wav");
    const QString other = fixture("other.wav");
    ASSERT_TRUE(writeSine(first, 1.0, 220.0));
    ASSERT_TRUE(writeSine(other, 1.0, 330.0));
    QString why;
    ASSERT_TRUE(run.start({first}, &why)) << why.toStdString();
    const QString firstLog = run.dataFolder() + "Sonvela.log";
    ASSERT_TRUE(QFile(firstLog).exists());

    // Two more instances of the same user, one after the other, while the
    // first runs.
    const QString scratch = QFileInfo(run.home()).path();
    QProcessEnvironment env = Desktop::environment();
    env.insert("HOME", run.home());
    env.insert("XDG_DATA_HOME", scratch + "/data");
    env.insert("XDG_CONFIG_HOME", scratch + "/config");
    env.insert("XDG_CACHE_HOME", scratch + "/cache");
    env.insert("XDG_RUNTIME_DIR", scratch + "/runtime");
    env.insert("QT_QPA_PLATFORM", "xcb");
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        QProcess later;
        later.setProcessEnvironment(env);
        later.setWorkingDirectory(run.home());
        later.setStandardOutputFile(scratch + "/later-stdout.txt");
        later.start(qEnvironmentVariable("SONVELA_E2E_PROGRAM", QStringLiteral(SONVELA_PROGRAM)), {other});
        ASSERT_TRUE(later.waitForStarted(10000));
        // Its start-up is over once a log of the folder names its file and
        // the end of the start-up.
        const bool started = waitFor(
            [&] {
                for (const QString& name : QDir(run.dataFolder()).entryList({"*.log"}, QDir::Files)) {
                    QFile log(run.dataFolder() + name);
                    if (log.open(QIODevice::ReadOnly)) {
                        const QByteArray text = log.readAll();
                        if (text.contains("other.wav") && text.contains("post-start-up sequence finished"))
                            return true;
                    }
                }
                return false;
            },
            30000);
        later.terminate();
        if (!later.waitForFinished(15000)) {
            later.kill();
            later.waitForFinished(3000);
        }
        ASSERT_TRUE(started) << "a later instance did not start";
    }
    QFile log(firstLog);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "the first instance's log is gone";
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("first.wav")) << "the log beside the first instance is another's";
    EXPECT_FALSE(text.contains("other.wav")) << "a later instance wrote into the first one's log";
    ASSERT_TRUE(run.isRunning());
}
