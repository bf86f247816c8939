// The download progress dialog: its result is the downloader's verdict, a
// cancel stays a cancel, and the bar copes with any total.
#include "download/DownloadProgressDialog.h"

#include "support/LoopbackHttpsServer.h"
#include "support/TestCertificates.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <climits>

namespace
{
using Route = LoopbackHttpsServer::Route;
using Mode = LoopbackHttpsServer::Mode;

// Drives the real download dialog against a loopback HTTPS server and compares its result with the
// bytes left at the target path. The fixture serves one known body, start() opens a dialog that
// accepts the test CA, and waitUntilClosed() keeps the event loop turning, since the transfer and
// its signals need a running loop. The progress bar test uses no transfer and emits the
// downloader's signal itself.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class DownloadProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        body = QByteArray(40000, 'x') + "end";
        server.addRoute("/file", Route{200, body, {}, Mode::Answer});
        target = scratch.path() + "/piano.sf2";
    }

    // A size of -1 and an empty digest stand for a caller that states neither. The CA is set
    // before control returns to the event loop, so that the TLS handshake can accept the test
    // server's certificate.
    std::unique_ptr<DownloadProgressDialog> start(const QString& url, qint64 size = -1, const QString& sha = {})
    {
        auto dialog = std::make_unique<DownloadProgressDialog>(nullptr, url, target, "Downloading update...", size,
                                                               sha);
        dialog->downloader().setCaCertificates(
            QSslCertificate::fromData(QByteArray(TestCertificates::caCertificate), QSsl::Pem));
        dialog->show();
        return dialog;
    }

    // Runs the event loop until the dialog has closed (bounded).
    static void waitUntilClosed(DownloadProgressDialog& dialog)
    {
        // The limit of ten seconds turns a dialog that hangs into a failed check in the caller
        // instead of a blocked test run.
        QDeadlineTimer deadline(10000);
        while (dialog.isVisible() && !deadline.hasExpired())
            wait(5);
        // Signals that follow the close (finished after a cancel) come too.
        wait(20);
    }

    // Puts a recognisable file at the target, so that a test can tell an untouched target from a
    // replaced or deleted one.
    void writeOld()
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("older file");
    }

    QByteArray targetBytes() const
    {
        QFile file(target);
        // A missing file reads as a marker text, so it cannot be mistaken for an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir scratch;
    LoopbackHttpsServer server{TestCertificates::serverCertificate, TestCertificates::serverPrivateKey};
    QByteArray body;
    QString target;
};

TEST_F(DownloadProgressTest, ShowsTheCallersTextsAndAcceptsAVerifiedFile)
{
    const QString sha = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
    auto dialog = start(server.url("/file"), body.size(), sha);
    EXPECT_EQ(dialog->windowTitle(), "Sonvela");
    EXPECT_EQ(dialog->findChild<QLabel*>("m_titleLabel")->text(), "Downloading update...");
    waitUntilClosed(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(targetBytes(), body);
}

// A finished transfer is not a success: an older file at the target must
// never pass for the download.
TEST_F(DownloadProgressTest, AnythingButAVerifiedFileEndsRejected)
{
    // The empty address is paired with a correct digest, so a missing digest cannot be what gets
    // it rejected.
    const QString goodSha = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
    const struct
    {
        const char* what;
        QString path;
        qint64 size;
        QString sha;
    } cases[] = {
        {"wrongSize", "/file", body.size() + 1, QString()},
        {"wrongDigest", "/file", body.size(), QString(64, 'a')},
        {"notFound", "/absent", -1, QString()},
        {"emptyUrl", QString(), -1, goodSha},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeOld();
        // The server counts requests over all cases, so the empty address is judged by the
        // difference from this value.
        const int before = server.requestCount("/file") + server.requestCount("/absent");
        auto dialog = start(c.path.isEmpty() ? QString() : server.url(c.path), c.size, c.sha);
        waitUntilClosed(*dialog);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(targetBytes(), "older file");
        if (c.path.isEmpty()) {
            EXPECT_EQ(server.requestCount("/file") + server.requestCount("/absent"), before);
        }
    }
}

TEST_F(DownloadProgressTest, CancelAndCloseStopTheTransferAndStayRejected)
{
    server.addRoute("/slow", Route{200, QByteArray(400000, 'y'), {}, Mode::HalfBodyThenHang});
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "Cancel" : "Escape");
        writeOld();
        auto dialog = start(server.url("/slow"));
        QProgressBar* bar = dialog->findChild<QProgressBar*>("downloadProgressBar");
        QDeadlineTimer deadline(10000);
        // The cancel must hit a transfer that has already delivered something, so wait until the
        // bar has left zero.
        while (bar->value() <= 0 && !deadline.hasExpired())
            wait(5);
        ASSERT_GT(bar->value(), 0) << "no progress before the cancel";
        if (byButton)
            dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        else
        {
            // The key event goes straight to the dialog, so the test does not depend on which
            // window has the keyboard focus.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(dialog.get(), &escape);
        }
        waitUntilClosed(*dialog);
        EXPECT_FALSE(dialog->downloader().isRunning());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(targetBytes(), "older file");
        if (byButton) {
            // The Cancel button also puts the bar back to 0 out of 100; Escape is not held to
            // this.
            EXPECT_EQ(bar->maximum(), 100);
            EXPECT_EQ(bar->value(), 0);
        }
    }
}

TEST_F(DownloadProgressTest, TheBarFollowsEveryReport)
{
    DownloadProgressDialog dialog(nullptr, QString(), QString(), "x");
    QProgressBar* bar = dialog.findChild<QProgressBar*>("downloadProgressBar");
    // 6 GiB is 6442450944 bytes, about three times INT_MAX, while QProgressBar takes int values.
    const qint64 big = qint64(6) << 30;
    const struct
    {
        qint64 received, total;
        // A maximum of -1 means that the exact value is left open and only its magnitude is
        // checked.
        int minimum, maximum;
        double fraction; // value / maximum; < 0: not checked
    } cases[] = {
        {0, 5000, 0, 5000, 0.0},
        {5000, 5000, 0, 5000, 1.0},
        {1234, -1, 0, 0, -1},           // unknown total: busy
        {big / 2, big, 0, -1, 0.5},     // over 2 GiB: scaled into int
        {big, big, 0, -1, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        emit dialog.downloader().updateDownloadProgress(c.received, c.total);
        EXPECT_EQ(bar->minimum(), c.minimum);
        if (c.maximum >= 0) {
            EXPECT_EQ(bar->maximum(), c.maximum);
        } else {
            // The scaled range must stay above 536870911. A coarse range such as 0 to 100 would
            // still pass the fraction check at one half, but fails here.
            EXPECT_GT(bar->maximum(), INT_MAX / 4);
        }
        // The busy state has a maximum of 0, so its negative fraction also keeps the division by
        // zero out.
        if (c.fraction >= 0) {
            EXPECT_NEAR(double(bar->value()) / bar->maximum(), c.fraction, 1e-6);
        }
    }
}

} // namespace
