// The start-up soundfont check: silent with the system's soundfont, asks once
// before a download, lands only the verified file, reopens MIDI once, and
// offers Retry/Cancel after a failed or cancelled download.
#include "download/SoundfontCheck.h"

#include "download/DownloadProgressDialog.h"

#include "support/LoopbackHttpsServer.h"
#include "support/TestCertificates.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace
{
using Route = LoopbackHttpsServer::Route;
using Mode = LoopbackHttpsServer::Mode;
using Outcome = SoundfontCheck::Outcome;

// Runs the start-up check from end to end, with real files in a temporary folder and a real
// download dialog talking to a loopback server. Scripted services stand in for the user: they
// answer the questions from queues, count each call and can cancel a download that is under way. A
// test prepares files, route and script, calls run(), and then compares the outcome with the
// counters and the file at the own path.
void soundfontCheckWait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the real progress dialog (shown, never exec'd) against the loopback
// server and answers the boxes from a script.
class ScriptedServices : public SoundfontCheck::Services
{
public:
    bool askToDownload() override
    {
        ++downloadQuestions;
        return acceptDownload;
    }
    // Blocks until the dialog has closed and hands no verdict back, so a failed download shows to
    // the caller only through what is, or is not, at the path.
    void download(const SoundfontSource& source, const QString& path) override
    {
        ++downloads;
        // The hook runs before the dialog exists, so a test can still change the server's route
        // for this very download. Numbers start at 1.
        if (beforeDownload)
            beforeDownload(downloads);
        DownloadProgressDialog dialog(nullptr, source.url.toString(), path, "Downloading soundfont...", source.size,
                                      source.sha256);
        dialog.downloader().setCaCertificates(
            QSslCertificate::fromData(QByteArray(TestCertificates::caCertificate), QSsl::Pem));
        dialog.show();
        if (!cancels.empty() && cancels.front())
        {
            // The user cancels a transfer that is under way.
            QDeadlineTimer started(10000);
            while (!dialog.downloader().isRunning() && !started.hasExpired())
                soundfontCheckWait(2);
            dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        }
        // One entry is used up per download, whether it asked for a cancel or not, so the queue
        // stays in step with the downloads.
        if (!cancels.empty())
            cancels.pop_front();
        QDeadlineTimer deadline(10000);
        while (dialog.isVisible() && !deadline.hasExpired())
            soundfontCheckWait(5);
        // The dialog lives on this stack frame, so signals that follow its closing get a last turn
        // of the event loop before it is destroyed.
        soundfontCheckWait(10);
    }
    bool askRetry() override
    {
        ++retryQuestions;
        // An empty script answers no. This ends the retries, so a test that expects a success need
        // not script a refusal.
        if (retries.empty())
            return false;
        const bool answer = retries.front();
        retries.pop_front();
        return answer;
    }
    void reopenMidi() override { ++reopens; }
    void showStatusNote(const QString& text) override { notes << text; }

    std::function<void(int)> beforeDownload; // given the download's number
    bool acceptDownload = true;
    std::deque<bool> cancels; // per download: cancel it at once
    std::deque<bool> retries; // per failure box: Retry
    int downloadQuestions = 0;
    int downloads = 0;
    int retryQuestions = 0;
    int reopens = 0;
    QStringList notes;
};

class SoundfontCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        body = QByteArray(50000, 's') + "soundfont";
        server.addRoute("/FluidR3_GM2-2.SF2", Route{200, body, {}, Mode::Answer});
        // The source describes exactly what the server sends: 50009 bytes with their true SHA-256.
        // Tests that need a mismatch change a copy of it.
        source.url = QUrl(server.url("/FluidR3_GM2-2.SF2"));
        source.size = body.size();
        source.sha256 = QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex());
        // Neither folder is created here. A test that downloads without first writing an own copy
        // therefore also shows that the missing folder gets made.
        ownPath = scratch.path() + "/SoundFont/FluidR3_GM2-2.SF2";
        systemPath = scratch.path() + "/sf2/default-GM.sf2";
    }

    // Creates the parent folder first, because QFile does not create folders when it opens a file
    // for writing.
    void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ownBytes() const
    {
        QFile file(ownPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Takes the source as an argument, so a test can pass a wrong or an empty one while the paths
    // and services stay the same.
    Outcome run(const SoundfontSource& from) { return SoundfontCheck::run(ownPath, {systemPath}, from, services); }
    Outcome run() { return run(source); }

    QTemporaryDir scratch;
    LoopbackHttpsServer server{TestCertificates::serverCertificate, TestCertificates::serverPrivateKey};
    QByteArray body;
    SoundfontSource source;
    QString ownPath;
    QString systemPath;
    ScriptedServices services;
};

TEST(SoundfontSource, OnlyAnHttpsAddressWithSizeAndDigestIsUsable)
{
    const QString digest(64, 'a');
    struct Case
    {
        const char* url;
        qint64 size;
        QString sha;
        bool usable;
    };
    // The first two rows are usable and show that the digest may be in either case. Each later row
    // spoils one thing only: the scheme, the host, the whole address, the size, or the digest's
    // length or characters.
    const Case cases[] = {
        {"https://example.org/FluidR3_GM2-2.SF2", 10, digest, true},
        {"https://example.org/FluidR3_GM2-2.SF2", 10, digest.toUpper(), true},
        {"http://example.org/FluidR3_GM2-2.SF2", 10, digest, false},
        {"file:///tmp/FluidR3_GM2-2.SF2", 10, digest, false},
        {"https:///FluidR3_GM2-2.SF2", 10, digest, false},
        {"", 10, digest, false},
        {"https://example.org/FluidR3_GM2-2.SF2", 0, digest, false},
        {"https://example.org/FluidR3_GM2-2.SF2", -1, digest, false},
        {"https://example.org/FluidR3_GM2-2.SF2", 10, digest.left(63), false},
        {"https://example.org/FluidR3_GM2-2.SF2", 10, QString(64, 'g'), false},
        {"https://example.org/FluidR3_GM2-2.SF2", 10, QString(), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        SoundfontSource source;
        source.url = QUrl(c.url);
        source.size = c.size;
        source.sha256 = c.sha;
        EXPECT_EQ(source.isUsable(), c.usable);
    }
    // The default build names no source.
    EXPECT_FALSE(SoundfontSource::fromBuild().isUsable());
}

TEST_F(SoundfontCheckTest, AValidOwnCopyOrTheSystemSoundfontAsksNothing)
{
    write(ownPath, body);
    EXPECT_EQ(run(), Outcome::OwnCopyPresent);
    // With the own copy gone, the next run has to fall back on the system's soundfont.
    QFile::remove(ownPath);
    write(systemPath, "system soundfont");
    EXPECT_EQ(run(), Outcome::SystemSoundfont);
    // An empty source makes no difference here, because a system soundfont is enough without any
    // download.
    EXPECT_EQ(run(SoundfontSource()), Outcome::SystemSoundfont);
    // The sum covers all the runs above, so a single question, download or reopening in one of
    // them would show.
    EXPECT_EQ(services.downloadQuestions + services.downloads + services.retryQuestions + services.reopens, 0);
    EXPECT_TRUE(services.notes.isEmpty());
}

TEST_F(SoundfontCheckTest, WithoutASourceOnlyAStatusNoteNamesThePackage)
{
    EXPECT_EQ(run(SoundfontSource()), Outcome::NoSource);
    ASSERT_EQ(services.notes.size(), 1);
    EXPECT_TRUE(services.notes.front().contains("fluid-soundfont-gm"));
    EXPECT_EQ(services.downloadQuestions + services.downloads, 0);
    // An own copy is kept when there is nothing to check it against.
    write(ownPath, "user's own soundfont");
    EXPECT_EQ(run(SoundfontSource()), Outcome::OwnCopyPresent);
    EXPECT_EQ(ownBytes(), QByteArray("user's own soundfont"));
}

TEST_F(SoundfontCheckTest, ADamagedOwnCopyIsRemovedAndDownloadedAgain)
{
    // This copy keeps the right length of 50009 bytes and differs in one byte, so only the digest
    // can reveal it. The copy cut to 1000 bytes is already wrong by its size.
    QByteArray sameSize = body;
    sameSize[100] = 'X';
    for (const QByteArray& damaged : {body.left(1000), sameSize})
    {
        SCOPED_TRACE(damaged.size());
        // Fresh services set the counters back to zero, so the second damaged copy is judged on
        // its own.
        services = ScriptedServices();
        write(ownPath, damaged);
        // The outcome alone would not show that the damaged bytes are gone, so the content is
        // compared as well.
        EXPECT_EQ(run(), Outcome::Downloaded);
        EXPECT_EQ(ownBytes(), body);
        EXPECT_EQ(services.downloadQuestions, 1);
        EXPECT_EQ(services.downloads, 1);
        EXPECT_EQ(services.reopens, 1);
        EXPECT_EQ(services.retryQuestions, 0);
        QFile::remove(ownPath);
    }
}

TEST_F(SoundfontCheckTest, DeclinedDownloadFetchesNothing)
{
    services.acceptDownload = false;
    EXPECT_EQ(run(), Outcome::Declined);
    EXPECT_EQ(services.downloads, 0);
    EXPECT_FALSE(QFileInfo::exists(ownPath));
}

TEST_F(SoundfontCheckTest, AWrongSizeOrDigestNeverLands)
{
    SoundfontSource wrongSize = source;
    // The source asks for 50010 bytes while the server still sends 50009.
    wrongSize.size = body.size() + 1;
    SoundfontSource wrongDigest = source;
    wrongDigest.sha256 = QString(64, '0');
    for (const SoundfontSource& wrong : {wrongSize, wrongDigest})
    {
        services = ScriptedServices();
        // The first failure is answered with Retry and the second finds the queue empty, which
        // means no. That makes two downloads and two retry questions for one download question.
        services.retries = {true};
        EXPECT_EQ(run(wrong), Outcome::GaveUp);
        EXPECT_FALSE(QFileInfo::exists(ownPath));
        EXPECT_EQ(services.downloads, 2);
        EXPECT_EQ(services.retryQuestions, 2);
        // MIDI is reopened only for a file that has landed, so two failed downloads leave it
        // alone.
        EXPECT_EQ(services.reopens, 0);
        EXPECT_EQ(services.downloadQuestions, 1) << "asked once, not per retry";
    }
}

TEST_F(SoundfontCheckTest, CancelThenRetryDownloadsAndReopensMidiOnce)
{
    // Adding a route for a path that already has one replaces it, so the good answer from the
    // set-up is gone until the hook below brings it back.
    server.addRoute("/FluidR3_GM2-2.SF2", Route{200, body, {}, Mode::HalfBodyThenHang});
    services.beforeDownload = [this](int number) {
        // The first download meets the hanging route and is cancelled; only the second gets the
        // whole body.
        if (number == 2)
            server.addRoute("/FluidR3_GM2-2.SF2", Route{200, body, {}, Mode::Answer});
    };
    // The second entry is needed for clarity only: a queue that has run empty does not cancel
    // either.
    services.cancels = {true, false};
    services.retries = {true};
    EXPECT_EQ(run(), Outcome::Downloaded);
    EXPECT_EQ(services.downloads, 2);
    EXPECT_EQ(services.retryQuestions, 1);
    // One reopening for two downloads shows that it belongs to the success and not to each
    // attempt.
    EXPECT_EQ(services.reopens, 1);
    EXPECT_EQ(ownBytes(), body);
}

TEST_F(SoundfontCheckTest, CancelThenCancelEndsWithoutAFile)
{
    // The server gives no answer to finish with, so the scripted cancel is what ends this
    // download.
    server.addRoute("/FluidR3_GM2-2.SF2", Route{200, body, {}, Mode::Hang});
    services.cancels = {true};
    services.retries = {false};
    EXPECT_EQ(run(), Outcome::GaveUp);
    EXPECT_EQ(services.downloads, 1);
    EXPECT_EQ(services.reopens, 0);
    // A cancelled transfer must not leave a partial file under the final name, where a later start
    // would find it.
    EXPECT_FALSE(QFileInfo::exists(ownPath));
}
} // namespace
