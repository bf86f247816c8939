/*
 * Runs FileDownloader against an HTTPS server on the loopback interface and checks three things:
 * the signals it sends, the result it reports and the files it leaves on disk. A test connects a
 * SignalLog before it starts a download, then runs the event loop until the finished signal has
 * been counted. The fixture supplies the server with its routes, a temporary folder and the
 * certificate that a downloader must be given before it can connect. Folder listings are compared
 * whole, so a forgotten temporary file fails a test just as a wrong target does.
 */
#include "network/FileDownloader.h"

#include "support/LoopbackHttpsServer.h"
#include "support/TestCertificates.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Route = LoopbackHttpsServer::Route;
using Mode = LoopbackHttpsServer::Mode;

// Runs the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds without
    // handling an event. Sleeping here instead would stall the downloader, whose signals depend on
    // this event loop.
    while (!condition())
    {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Fills the body from a fixed start value, so it is the same in each run yet varied enough to
// reveal lost or swapped parts. The unsigned arithmetic wraps at 32 bits and the top byte is
// taken: the first state is 3554416254, which gives the byte 0xD3.
QByteArray testBody(int size)
{
    QByteArray body(size, '\0');
    quint32 state = 12345;
    for (char& byte : body)
    {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 24);
    }
    return body;
}

// The digest comes out in lower case; the test for upper-case digests converts it itself.
QString sha256Hex(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// The marker text keeps a file that cannot be opened apart from an empty one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Returns void because ASSERT_TRUE needs that. A failure leaves this helper but not the calling
// test. The content is flushed when the QFile closes at the end of the function.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Hidden files are included so that a temporary file whose name starts with a dot is noticed too.
// Subfolders are not listed.
QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Records what a downloader tells its caller, in order.
struct SignalLog
{
    explicit SignalLog(FileDownloader& downloader)
    {
        QObject::connect(&downloader, &FileDownloader::networkError, [this](auto, QString name) {
            events.push_back("error:" + name.toStdString());
        });
        QObject::connect(&downloader, &FileDownloader::finished, [this] {
            events.push_back("finished");
            ++finishedCount;
        });
        // Keeps the latest progress value, not a sum. Progress stays out of the event list because
        // the number of updates depends on how the data arrives, and the tests compare that list
        // exactly.
        QObject::connect(&downloader, &FileDownloader::updateDownloadProgress,
                         [this](qint64 received, qint64) { bytesReceived = received; });
    }
    std::vector<std::string> events;
    int finishedCount = 0;
    qint64 bytesReceived = 0;
};

// GoogleTest builds a new fixture for each test, so the folder starts empty and the request counts
// of the server start at zero.
class FileDownloaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so missing TLS support shows
        // up here and not as a row of timeouts.
        ASSERT_TRUE(QSslSocket::supportsSsl());
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(server.isListening());
        server.addRoute("/file", Route{200, body, {}, Mode::Answer});
        server.addRoute("/redirect", Route{302, {}, server.url("/file").toLatin1(), Mode::Answer});
        // Leads through two hops: 301 to /redirect, then 302 to /file.
        server.addRoute("/redirect-twice",
                        Route{301, {}, server.url("/redirect").toLatin1(), Mode::Answer});
        server.addRoute("/error", Route{500, "broken", {}, Mode::Answer});
        server.addRoute("/to-http",
                        Route{302, {}, QStringLiteral("http://127.0.0.1:%1/file")
                                           .arg(server.port())
                                           .toLatin1(),
                              Mode::Answer});
        // These two routes keep a download running for as long as a test needs, /hang before any
        // body data and /half after part of it.
        server.addRoute("/hang", Route{200, body, {}, Mode::Hang});
        server.addRoute("/half", Route{200, body, {}, Mode::HalfBodyThenHang});
    }

    // The certificate is set on this one downloader, before startDownload. Without it the
    // handshake with the test server would fail for want of a known issuer.
    void trustTestCa(FileDownloader& downloader)
    {
        downloader.setCaCertificates(
            QSslCertificate::fromData(QByteArray(TestCertificates::caCertificate), QSsl::Pem));
    }

    QString target(const QString& name) const { return folder.filePath(name); }

    const QByteArray body = testBody(200000);
    QTemporaryDir folder;
    LoopbackHttpsServer server{TestCertificates::serverCertificate,
                               TestCertificates::serverPrivateKey};
};
} // namespace

TEST_F(FileDownloaderTest, SavesTheTargetsContentAlsoBehindRedirects)
{
    for (const char* path : {"/file", "/redirect", "/redirect-twice"})
    {
        SCOPED_TRACE(path);
        const QString file = target(QStringLiteral("download.bin"));
        // The three rounds share one file name, so a file left by the round before could pass for
        // a new download.
        QFile::remove(file);
        FileDownloader downloader;
        trustTestCa(downloader);
        SignalLog log(downloader);
        ASSERT_TRUE(downloader.startDownload(server.url(path), file));
        EXPECT_TRUE(downloader.isRunning());
        ASSERT_TRUE(waitUntil([&] { return log.finishedCount > 0; }));
        EXPECT_EQ(log.events, std::vector<std::string>{"finished"});
        EXPECT_EQ(downloader.result(), FileDownloader::Result::Succeeded);
        EXPECT_FALSE(downloader.isRunning());
        EXPECT_EQ(readFile(file), body);
        // The count has to match the final body alone; bytes of the redirect answers must not be
        // added.
        EXPECT_EQ(log.bytesReceived, body.size());
        // No temporary file is left beside the target.
        EXPECT_EQ(folderEntries(folder.path()), QStringList{"download.bin"});
    }
}

TEST_F(FileDownloaderTest, FailuresReportTheErrorThenFinishAndKeepNoFile)
{
    // Serves the same path and body as the good server, so the certificate is what makes the
    // download fail.
    LoopbackHttpsServer rogue(TestCertificates::rogueCertificate,
                              TestCertificates::roguePrivateKey);
    rogue.addRoute("/file", Route{200, body, {}, Mode::Answer});
    struct Case
    {
        QString url;
        const char* error;
        const char* fault;
    };
    const Case cases[] = {
        {server.url("/missing"), "error:ContentNotFoundError", "a 404 page is saved as the file"},
        {server.url("/error"), "error:InternalServerError", "a 500 page is saved as the file"},
        {server.url("/to-http"), "error:InsecureRedirectError",
         "an https -> http redirect is followed"},
        {rogue.url("/file"), "error:SslHandshakeFailedError",
         "a certificate of an untrusted issuer is accepted"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        // Once into a fresh path, once over a file the user already has.
        const QString fresh = target(QStringLiteral("fresh.bin"));
        const QString existing = target(QStringLiteral("existing.bin"));
        // Written anew for each case, so damage done by one case cannot carry over into the next.
        writeFile(existing, "what the user had");
        for (const QString& file : {fresh, existing})
        {
            FileDownloader downloader;
            trustTestCa(downloader);
            SignalLog log(downloader);
            ASSERT_TRUE(downloader.startDownload(QUrl(c.url), file));
            ASSERT_TRUE(waitUntil([&] { return log.finishedCount > 0; }));
            // The error must come first, because a caller may take finished as the end of the
            // download.
            EXPECT_EQ(log.events, (std::vector<std::string>{c.error, "finished"}));
            EXPECT_EQ(downloader.result(), FileDownloader::Result::NetworkFailed);
        }
        EXPECT_FALSE(QFile::exists(fresh));
        EXPECT_EQ(readFile(existing), QByteArray("what the user had"));
        EXPECT_EQ(folderEntries(folder.path()), QStringList{"existing.bin"});
    }
    // Requests to the rogue server are counted by that server, so this covers the good one alone.
    EXPECT_EQ(server.requestCount("/file"), 0) << "the http redirect target was fetched";
}

TEST_F(FileDownloaderTest, KeepsTheFileOnlyWhenSizeAndDigestMatch)
{
    struct Case
    {
        // -1 means that no size was given and switches the size check off.
        qint64 size;
        QString digest;
        FileDownloader::Result result;
        const char* fault;
    };
    const QString rightDigest = sha256Hex(body);
    // Well formed, but the digest of a body one byte longer, so it is refused after the comparison
    // and not for its form.
    const QString wrongDigest = sha256Hex(body + "x");
    const Case cases[] = {
        {body.size(), rightDigest, FileDownloader::Result::Succeeded, "a matching file is refused"},
        {body.size(), rightDigest.toUpper(), FileDownloader::Result::Succeeded,
         "an upper-case digest is refused"},
        {-1, rightDigest, FileDownloader::Result::Succeeded, "the size is checked when not given"},
        {body.size() + 1, rightDigest, FileDownloader::Result::VerificationFailed,
         "a short file is kept"},
        {body.size(), wrongDigest, FileDownloader::Result::VerificationFailed,
         "a file with another digest is kept"},
        {body.size() - 1, QString(), FileDownloader::Result::TooLarge,
         "a body beyond the expected size is read on"},
    };
    // The body has 200000 bytes. An expected size of 200001 can be found wrong only once the body
    // has ended, hence VerificationFailed; with 199999 the download already breaks the limit while
    // data arrives, hence TooLarge.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        const QString file = target(QStringLiteral("checked.bin"));
        writeFile(file, "old version");
        FileDownloader downloader;
        trustTestCa(downloader);
        SignalLog log(downloader);
        ASSERT_TRUE(downloader.startDownload(server.url("/file"), file, c.size, c.digest));
        ASSERT_TRUE(waitUntil([&] { return log.finishedCount > 0; }));
        // A refused file is no network error: finished is the one signal, and a caller has to read
        // result() or errorText() to learn that the file was not kept.
        EXPECT_EQ(log.events, std::vector<std::string>{"finished"});
        EXPECT_EQ(downloader.result(), c.result);
        const bool kept = c.result == FileDownloader::Result::Succeeded;
        // The old content must survive a failed check, so the target may be replaced only after
        // size and digest have been found right.
        EXPECT_EQ(readFile(file), kept ? body : QByteArray("old version"));
        EXPECT_EQ(downloader.errorText().isEmpty(), kept);
        EXPECT_EQ(folderEntries(folder.path()), QStringList{"checked.bin"});
    }
}

TEST_F(FileDownloaderTest, ABodyBeyondTheMaximumSizeIsRefused)
{
    FileDownloader downloader;
    trustTestCa(downloader);
    // No expected size is passed to startDownload, so this limit alone has to stop the 200000-byte
    // body.
    downloader.setMaximumSize(1000);
    SignalLog log(downloader);
    ASSERT_TRUE(downloader.startDownload(server.url("/file"), target("big.bin")));
    ASSERT_TRUE(waitUntil([&] { return log.finishedCount > 0; }));
    EXPECT_EQ(downloader.result(), FileDownloader::Result::TooLarge);
    EXPECT_EQ(log.events, std::vector<std::string>{"finished"});
    EXPECT_TRUE(folderEntries(folder.path()).isEmpty());
}

TEST_F(FileDownloaderTest, CancelLeavesNoFileBehind)
{
    struct Case
    {
        const char* path;
        bool waitForData;
        const char* fault;
    };
    const Case cases[] = {
        {"/hang", false, "cancelling before any byte leaves a file"},
        {"/half", true, "cancelling in the middle leaves the partial file"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        FileDownloader downloader;
        trustTestCa(downloader);
        SignalLog log(downloader);
        // The count is taken before the start, so the wait below ends with the request of this
        // round.
        const int before = server.requestCount(c.path);
        ASSERT_TRUE(downloader.startDownload(server.url(c.path), target("cancelled.bin")));
        ASSERT_TRUE(waitUntil([&] { return server.requestCount(c.path) > before; }));
        if (c.waitForData)
        {
            // Data must have arrived before the cancel, or this case would repeat the first one
            // and no partial file would be at stake.
            ASSERT_TRUE(waitUntil([&] { return log.bytesReceived > 0; }));
        }
        downloader.cancelDownload();
        ASSERT_TRUE(waitUntil([&] { return log.finishedCount > 0; }));
        // Cancelling is announced like a network error, but the result is Cancelled and not
        // NetworkFailed, which lets a caller tell the two apart.
        EXPECT_EQ(log.events,
                  (std::vector<std::string>{"error:OperationCanceledError", "finished"}));
        EXPECT_EQ(downloader.result(), FileDownloader::Result::Cancelled);
        EXPECT_TRUE(folderEntries(folder.path()).isEmpty());
        downloader.cancelDownload(); // nothing running: no further signal
        QCoreApplication::processEvents();
        EXPECT_EQ(log.finishedCount, 1);
    }
}

TEST_F(FileDownloaderTest, CreatesAMissingTargetFolder)
{
    // Three folder levels are missing, and one has a space in its name.
    const QString file = target(QStringLiteral("new/sub folder/SoundFont/piano.sf2"));
    FileDownloader downloader;
    trustTestCa(downloader);
    SignalLog log(downloader);
    ASSERT_TRUE(downloader.startDownload(server.url("/file"), file));
    ASSERT_TRUE(waitUntil([&] { return log.finishedCount > 0; }));
    EXPECT_EQ(readFile(file), body);
}

TEST_F(FileDownloaderTest, RefusesToStartOnBadArguments)
{
    // An ordinary file whose name is used as a folder below, so creating the target's folder has
    // to fail.
    writeFile(target("plain-file"), "x");
    struct Case
    {
        QString url;
        QString file;
        QString digest;
        const char* fault;
    };
    const Case cases[] = {
        {server.url("/file"), QString(), QString(), "an empty path is accepted"},
        {QString(), target("a.bin"), QString(), "an empty URL is accepted"},
        {QStringLiteral("http://127.0.0.1:%1/file").arg(server.port()), target("a.bin"), QString(),
         "plain http is fetched"},
        {QStringLiteral("ftp://127.0.0.1/file"), target("a.bin"), QString(),
         "another scheme is fetched"},
        {server.url("/file"), target("plain-file/a.bin"), QString(),
         "a folder that cannot be created is ignored"},
        {server.url("/file"), target("a.bin"), QStringLiteral("abc"),
         "a malformed digest is accepted"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        // No certificate is set here, since no case may get as far as a connection.
        FileDownloader downloader;
        SignalLog log(downloader);
        // A refused start is reported by the return value alone. No finished signal follows, so a
        // caller must not wait for one.
        EXPECT_FALSE(downloader.startDownload(QUrl(c.url), c.file, -1, c.digest));
        EXPECT_FALSE(downloader.isRunning());
        QCoreApplication::processEvents();
        EXPECT_TRUE(log.events.empty());
    }
    EXPECT_EQ(folderEntries(folder.path()), QStringList{"plain-file"});
    EXPECT_EQ(server.requestCount("/file"), 0);
}

TEST_F(FileDownloaderTest, TwoDownloadersEachFinishOnlyOnTheirOwnReply)
{
    FileDownloader slow;
    FileDownloader fast;
    trustTestCa(slow);
    trustTestCa(fast);
    SignalLog slowLog(slow);
    SignalLog fastLog(fast);
    ASSERT_TRUE(slow.startDownload(server.url("/hang"), target("slow.bin")));
    // The slow request has to reach the server first, so that both downloads are really under way
    // together.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount("/hang") > 0; }));
    ASSERT_TRUE(fast.startDownload(server.url("/file"), target("fast.bin")));
    ASSERT_TRUE(waitUntil([&] { return fastLog.finishedCount > 0; }));
    EXPECT_EQ(slowLog.finishedCount, 0);
    EXPECT_TRUE(slow.isRunning());
    slow.cancelDownload();
    ASSERT_TRUE(waitUntil([&] { return slowLog.finishedCount > 0; }));
    // The cancel of the other downloader must not reach this one, which has already finished once.
    EXPECT_EQ(fastLog.finishedCount, 1);
    EXPECT_EQ(fast.result(), FileDownloader::Result::Succeeded);
    EXPECT_EQ(folderEntries(folder.path()), QStringList{"fast.bin"});
}

TEST_F(FileDownloaderTest, ASecondStartDropsTheFirstDownloadWithoutMixingTheirData)
{
    FileDownloader downloader;
    trustTestCa(downloader);
    SignalLog log(downloader);
    ASSERT_TRUE(downloader.startDownload(server.url("/half"), target("first.bin")));
    ASSERT_TRUE(waitUntil([&] { return log.bytesReceived > 0; }));
    // Starting again while running is allowed and replaces the first download without a word:
    // neither an error nor a finished signal is sent for it.
    ASSERT_TRUE(downloader.startDownload(server.url("/file"), target("second.bin")));
    ASSERT_TRUE(waitUntil([&] { return log.finishedCount > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(log.events, std::vector<std::string>{"finished"});
    // Bytes of the first answer left in a buffer or file would make this content differ.
    EXPECT_EQ(readFile(target("second.bin")), body);
    EXPECT_EQ(folderEntries(folder.path()), QStringList{"second.bin"});
}

TEST_F(FileDownloaderTest, DestroyingARunningDownloaderRemovesItsFile)
{
    {
        // The inner block ends the downloader's life in the middle of a transfer, without a
        // cancel, so its destruction has to remove the partial file.
        FileDownloader downloader;
        trustTestCa(downloader);
        SignalLog log(downloader);
        ASSERT_TRUE(downloader.startDownload(server.url("/half"), target("gone.bin")));
        ASSERT_TRUE(waitUntil([&] { return log.bytesReceived > 0; }));
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(folderEntries(folder.path()).isEmpty());
}

int main(int argc, char** argv)
{
    // The application object must exist before the tests run, as the event loop and Qt's network
    // classes rely on it.
    QCoreApplication application(argc, argv);
    // Loopback only: a proxy from the environment must not see these requests.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
