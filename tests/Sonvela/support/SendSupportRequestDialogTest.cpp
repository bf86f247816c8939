// The support request dialog as the support server sees it: the multipart
// body, what makes a send fail, Cancel, and where the access value must not
// turn up. Offscreen, never exec(); answers come from a recording prompter.
#include "support/SendSupportRequestDialog.h"

#include "RecordingPrompter.h"
#include "support/HeadlessGuiMain.h"
#include "support/LoopbackHttpsServer.h"
#include "support/TestCertificates.h"

#include "foundation/Log.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
using Route = LoopbackHttpsServer::Route;
using Mode = LoopbackHttpsServer::Mode;

const QString accessValue = QStringLiteral("Zq8Kx2Lm4Np6Rt8Vw0Yb1Dc3Fe5Gh7Jk9Ms2Pu4Wy6");
const QString uploadPath = QStringLiteral("/sendsupportrequest.php");

struct Part
{
    QByteArray disposition;
    QByteArray contentType;
    QByteArray body;
};

// The parts of a multipart/form-data request, in order.
QList<Part> partsOf(const LoopbackHttpsServer::Request& request)
{
    QByteArray boundary;
    for (const QByteArray& line : request.head.split('\n')) {
        const QByteArray lower = line.toLower();
        if (lower.startsWith("content-type:") && lower.contains("boundary=")) {
            boundary = line.mid(lower.indexOf("boundary=") + 9).trimmed();
            if (boundary.startsWith('"'))
                boundary = boundary.mid(1, boundary.size() - 2);
        }
    }
    QList<Part> parts;
    if (boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary;
    int at = request.body.indexOf(delimiter);
    while (at >= 0) {
        const int start = at + delimiter.size();
        if (request.body.mid(start, 2) == "--")
            break;
        const int next = request.body.indexOf(delimiter, start);
        if (next < 0)
            break;
        QByteArray chunk = request.body.mid(start + 2, next - start - 2 - 2); // CRLF after, CRLF before
        const int headEnd = chunk.indexOf("\r\n\r\n");
        Part part;
        for (const QByteArray& line : chunk.left(headEnd).split('\n')) {
            const QByteArray lower = line.toLower();
            if (lower.startsWith("content-disposition:"))
                part.disposition = line.mid(20).trimmed();
            else if (lower.startsWith("content-type:"))
                part.contentType = line.mid(13).trimmed();
        }
        part.body = chunk.mid(headEnd + 4);
        parts.append(part);
        at = next;
    }
    return parts;
}

QByteArray fieldName(const Part& part)
{
    const int start = part.disposition.indexOf("name=\"") + 6;
    return part.disposition.mid(start, part.disposition.indexOf('"', start) - start);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class SupportRequestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        QSettings(QStringLiteral("Talvik Software"), QStringLiteral("Sonvela")).clear();
        home = QDir::homePath();
        user = QString::fromLocal8Bit(qgetenv("USER"));
        logPath = scratch.path() + "/Sonvela.log";
        settingsPath = scratch.path() + "/UserSettings.sv";
        crashPath = scratch.path() + "/sv2026-01-02_03-04-05.crash";
        Logger::Log::getInstance().open(QFile::encodeName(logPath).constData(), Logger::Message, true);
        Logger::logMessage(QStringLiteral("opened %1/Documents/take.wav").arg(home));
        writeFile(settingsPath, "<UserSettings folder=\"" + QFile::encodeName(home) + "/Music\"/>");
        writeFile(crashPath, "Sonvela crash report\nsignal: 011\n");
        server.addRoute(uploadPath, Route{200, "{\"ok\":true}", {}, Mode::Answer});
    }

    SupportEndpoint endpoint() const
    {
        SupportEndpoint value;
        value.host = QStringLiteral("127.0.0.1:%1").arg(server.port());
        value.accessValue = accessValue;
        value.supportAddress = QStringLiteral("support@example.org");
        value.caCertificates = QSslCertificate::fromData(QByteArray(TestCertificates::caCertificate), QSsl::Pem);
        value.timeoutMs = 5000;
        return value;
    }

    std::unique_ptr<SendSupportRequestDialog> makeDialog(bool crash, const SupportEndpoint& where)
    {
        auto dialog = std::make_unique<SendSupportRequestDialog>(nullptr, crash, crash ? crashPath : QString(),
                                                                 logPath);
        dialog->setUserSettingsPath(settingsPath);
        dialog->setEndpoint(where);
        dialog->setPrompter(&prompter);
        return dialog;
    }

    static void fill(SendSupportRequestDialog& dialog, const QString& name, const QString& email,
                     const QString& message = QString())
    {
        dialog.findChild<QLineEdit*>("nameEdit")->setText(name);
        dialog.findChild<QLineEdit*>("emailEdit")->setText(email);
        dialog.findChild<QPlainTextEdit*>("messageEdit")->setPlainText(message);
    }

    static void pressSend(SendSupportRequestDialog& dialog)
    {
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    }

    QTemporaryDir scratch;
    LoopbackHttpsServer server{TestCertificates::serverCertificate, TestCertificates::serverPrivateKey};
    RecordingPrompter prompter;
    QString home, user, logPath, settingsPath, crashPath;
};

// Both modes: file parts first in name order, then the seven text fields;
// the home folder and the user name never leave the machine.
TEST_F(SupportRequestTest, TheBodyHoldsTheFilesThenTheTextFields)
{
    const struct
    {
        bool crash;
        QList<QByteArray> order;
        QByteArray type;
    } cases[] = {
        {false,
         {"logfile", "usersettings", "message", "name", "password", "product", "sender", "type", "version"},
         "feedback"},
        {true,
         {"crashreport", "logfile", "usersettings", "message", "name", "password", "product", "sender", "type",
          "version"},
         "crash"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.constData());
        const int before = server.received().size();
        prompter.calls.clear();
        prompter.yesNo = {true};
        auto dialog = makeDialog(c.crash, endpoint());
        dialog->show();
        fill(*dialog, "  Ada Lovelace ", " ada@Example.ORG ", "It hums.\n" + home + "/x.wav");
        pressSend(*dialog);

        ASSERT_EQ(server.received().size(), before + 1);
        const LoopbackHttpsServer::Request& request = server.received().last();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, uploadPath);
        const QList<Part> parts = partsOf(request);
        QList<QByteArray> names;
        QHash<QByteArray, Part> byName;
        for (const Part& part : parts) {
            names << fieldName(part);
            byName.insert(fieldName(part), part);
        }
        EXPECT_EQ(names, c.order);
        EXPECT_EQ(byName["type"].body, c.type);
        EXPECT_EQ(byName["name"].body, "Ada Lovelace");
        EXPECT_EQ(byName["sender"].body, "ada@Example.ORG");
        EXPECT_EQ(byName["product"].body, "Sonvela");
        EXPECT_EQ(byName["version"].body, "5.4.2.5435");
        EXPECT_EQ(byName["password"].body, accessValue.toUtf8());
        EXPECT_EQ(byName["message"].body, "It hums.\n~/x.wav");
        EXPECT_EQ(byName["logfile"].contentType, "application/octet-stream");
        EXPECT_TRUE(byName["logfile"].disposition.contains("filename=\"Sonvela.log\""));
        EXPECT_TRUE(byName["logfile"].body.contains("opened ~/Documents/take.wav"));
        EXPECT_EQ(byName["usersettings"].body, "<UserSettings folder=\"~/Music\"/>");
        if (c.crash) {
            EXPECT_EQ(byName["crashreport"].body, "Sonvela crash report\nsignal: 011\n");
        }
        EXPECT_FALSE(request.body.contains(QFile::encodeName(home)));
        if (user.size() >= 3) {
            EXPECT_FALSE(request.body.contains(user.toUtf8()));
        }

        // The user saw what goes out, the access value not among it.
        const auto asked = prompter.callsOf("ask");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].text.contains("Ada Lovelace"));
        EXPECT_TRUE(asked[0].text.contains("Sonvela.log"));
        EXPECT_EQ(asked[0].text.contains("sv2026-01-02_03-04-05.crash"), c.crash);
        EXPECT_FALSE(asked[0].text.contains(accessValue));
        ASSERT_EQ(prompter.callsOf("inform").size(), 1u);
        EXPECT_EQ(prompter.callsOf("inform")[0].title, "Success");
        EXPECT_EQ(dialog->result(), QDialog::Accepted);

        // Stored trimmed, shown the next time.
        auto again = makeDialog(false, endpoint());
        EXPECT_EQ(again->findChild<QLineEdit*>("nameEdit")->text(), "Ada Lovelace");
        EXPECT_EQ(again->findChild<QLineEdit*>("emailEdit")->text(), "ada@Example.ORG");
    }
}

TEST_F(SupportRequestTest, TheAccessValueIsNeverLoggedStoredOrShown)
{
    prompter.yesNo = {true, true};
    server.addRoute("/sendsupportrequest.php", Route{500, "{\"errMsg\":\"down\"}", {}, Mode::Answer});
    auto dialog = makeDialog(false, endpoint());
    dialog->show();
    fill(*dialog, "Ada", "ada@example.org");
    pressSend(*dialog); // fails, logs the error
    server.addRoute(uploadPath, Route{200, "{}", {}, Mode::Answer});
    pressSend(*dialog); // succeeds
    ASSERT_EQ(prompter.callsOf("inform").size(), 1u);
    Logger::Log::getInstance().flush();

    QSettings settings(QStringLiteral("Talvik Software"), QStringLiteral("Sonvela"));
    settings.sync();
    const QByteArray secret = accessValue.toUtf8();
    for (const QString& path : {logPath, settingsPath, settings.fileName()}) {
        const QByteArray bytes = readAll(path);
        EXPECT_FALSE(bytes.isEmpty()) << path.toStdString();
        EXPECT_FALSE(bytes.contains(secret)) << path.toStdString();
    }
    for (const auto& call : prompter.calls)
        EXPECT_FALSE(call.text.contains(accessValue)) << call.kind.toStdString();
}

struct FailureCase
{
    const char* what;
    Route route;
    bool rogueServer;
    QString hostPrefix; // put before the host
    int expectedRequests;
    const char* errorPart; // in the "Send Error" text
};

class SupportRequestFailureTest : public SupportRequestTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(SupportRequestFailureTest, OnlyACleanAnswerCountsAsSent)
{
    const FailureCase c = GetParam();
    LoopbackHttpsServer rogue(TestCertificates::rogueCertificate, TestCertificates::roguePrivateKey);
    LoopbackHttpsServer& target = c.rogueServer ? rogue : server;
    target.addRoute(uploadPath, c.route);
    SupportEndpoint where = endpoint();
    where.host = c.hostPrefix + QStringLiteral("127.0.0.1:%1").arg(target.port());
    where.timeoutMs = 400;
    prompter.yesNo = {true};
    auto dialog = makeDialog(false, where);
    dialog->show();
    fill(*dialog, "Ada", "ada@example.org", "hello");
    pressSend(*dialog);

    EXPECT_EQ(target.requestCount(uploadPath), c.expectedRequests);
    EXPECT_TRUE(prompter.callsOf("inform").empty());
    const auto warned = prompter.callsOf("warn");
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0].title, "Send Error");
    EXPECT_TRUE(warned[0].text.contains("mailto:support@example.org"));
    EXPECT_TRUE(warned[0].text.contains(c.errorPart)) << warned[0].text.toStdString();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isSending());
    // The entries stay for another try.
    EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("messageEdit")->toPlainText(), "hello");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SupportRequestFailureTest,
    ::testing::Values(
        FailureCase{"untrusted", Route{200, "{}", {}, Mode::Answer}, true, QString(), 0, "Error msg ("},
        FailureCase{"plainHttp", Route{200, "{}", {}, Mode::Answer}, false, "http://", 0, "HTTPS"},
        FailureCase{"redirect", Route{302, "", "https://127.0.0.1:1/elsewhere", Mode::Answer}, false, QString(), 1,
                    "302"},
        FailureCase{"serverError", Route{500, "oops", {}, Mode::Answer}, false, QString(), 1, "Error msg ("},
        FailureCase{"errMsg", Route{200, "{\"errMsg\":\"quota <exceeded>\"}", {}, Mode::Answer}, false, QString(), 1,
                    "quota &lt;exceeded&gt;"},
        FailureCase{"silent", Route{200, "", {}, Mode::Hang}, false, QString(), 1, "Error msg ("},
        // Read in pieces and dropped past 64 KiB: no answer of the service.
        FailureCase{"hugeReply", Route{200, QByteArray(1 << 20, ' ') + "{}", {}, Mode::Answer}, false, QString(), 1,
                    "larger than 64 KiB"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.what); });

// A click goes the way of a real one, through the window system's queue of
// user input, while the upload waits for a server that never answers.
TEST_F(SupportRequestTest, ACancelClickEndsARunningUpload)
{
    server.addRoute(uploadPath, Route{200, "", {}, Mode::Hang});
    prompter.yesNo = {true};
    SupportEndpoint where = endpoint();
    where.timeoutMs = 4000;
    auto dialog = makeDialog(false, where);
    dialog->show();
    fill(*dialog, "Ada", "ada@example.org");
    QPushButton* cancel = dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel);
    QTimer poll;
    bool clicked = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (clicked || server.requestCount(uploadPath) == 0 || !dialog->isSending())
            return;
        clicked = true;
        EXPECT_TRUE(cancel->isEnabled());
        QWindow* window = dialog->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint local = cancel->mapTo(dialog.get(), cancel->rect().center());
        const QPoint global = cancel->mapToGlobal(cancel->rect().center());
        using Queued = QWindowSystemInterface::AsynchronousDelivery;
        QWindowSystemInterface::handleMouseEvent<Queued>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                         QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<Queued>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                         QEvent::MouseButtonRelease);
    });
    poll.start(5);
    pressSend(*dialog);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(dialog->isSending());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompter.callsOf("inform").empty());
    EXPECT_TRUE(prompter.callsOf("warn").empty()) << "the upload ran to its time-out: the click did not reach it";
}

// The address the user gave reaches the service as typed, also where it
// holds the login name; elsewhere the name is masked.
TEST_F(SupportRequestTest, TheGivenAddressIsNeverMasked)
{
    const QByteArray savedUser = qgetenv("USER");
    qputenv("USER", "lovelace");
    const QByteArray address = "ada.lovelace@example.org";
    Logger::logMessage(QStringLiteral("user lovelace, reply to ") + address);
    Logger::Log::getInstance().flush();
    prompter.yesNo = {true};
    auto dialog = makeDialog(false, endpoint());
    dialog->show();
    fill(*dialog, "Ada", address, "I am lovelace; write to " + address);
    pressSend(*dialog);
    qputenv("USER", savedUser);

    ASSERT_EQ(server.received().size(), 1);
    QHash<QByteArray, QByteArray> byName;
    for (const Part& part : partsOf(server.received().last()))
        byName.insert(fieldName(part), part.body);
    EXPECT_EQ(byName["sender"], address);
    EXPECT_EQ(byName["message"], "I am <user>; write to " + address);
    EXPECT_TRUE(byName["logfile"].contains("user <user>, reply to " + address)) << byName["logfile"].right(300).constData();
    ASSERT_EQ(prompter.callsOf("ask").size(), 1u);
    EXPECT_TRUE(prompter.callsOf("ask")[0].text.contains(address));
}

// A long session's log: what is sent is its newest 8 MiB, from a line start.
TEST_F(SupportRequestTest, ALargeLogSendsItsNewestLines)
{
    {
        QFile log(logPath);
        ASSERT_TRUE(log.open(QIODevice::Append));
        QByteArray block;
        for (int line = 0; line < 500000; ++line)
            block += QByteArray("log line ") + QByteArray::number(line).rightJustified(8, '0') + " of a long session.....\n";
        ASSERT_GE(block.size(), 20 * 1000 * 1000);
        ASSERT_EQ(log.write(block), block.size());
    }
    prompter.yesNo = {true};
    auto dialog = makeDialog(false, endpoint());
    dialog->show();
    fill(*dialog, "Ada", "ada@example.org");
    pressSend(*dialog);
    ASSERT_EQ(server.received().size(), 1);
    QByteArray sent;
    for (const Part& part : partsOf(server.received().last()))
        if (fieldName(part) == "logfile")
            sent = part.body;
    EXPECT_LE(sent.size(), SendSupportRequestDialog::maximumAttachmentBytes);
    EXPECT_GT(sent.size(), SendSupportRequestDialog::maximumAttachmentBytes - 100);
    EXPECT_TRUE(sent.endsWith("log line 00499999 of a long session.....\n")) << sent.right(100).constData();
    EXPECT_TRUE(sent.startsWith("log line ")) << "starts at a line";
    EXPECT_FALSE(sent.contains("opened ~/Documents/take.wav")) << "the oldest lines are the ones left out";
}

// In crash mode the heading has no links; the report and the files it sends
// are shown from a line of their own before anything is sent.
TEST_F(SupportRequestTest, ACrashReportCanBeReadBeforeSending)
{
    auto dialog = makeDialog(true, endpoint());
    dialog->show();
    auto* links = dialog->findChild<QLabel*>("crashFilesLabel");
    ASSERT_NE(links, nullptr);
    EXPECT_TRUE(links->isVisible());
    for (const QString& link : {QStringLiteral("#crashreport"), QStringLiteral("#logfile"), QStringLiteral("#settings")})
        EXPECT_TRUE(links->text().contains("href=\"" + link + "\"")) << link.toStdString();
    const struct
    {
        QString link;
        QString path;
    } cases[] = {{"#crashreport", crashPath}, {"#logfile", logPath}, {"#settings", settingsPath}};
    for (const auto& c : cases) {
        QString title;
        QString text;
        QTimer::singleShot(0, [&] {
            auto* viewer = dialog->findChild<TextViewer*>();
            if (!viewer)
                return;
            title = viewer->windowTitle();
            text = viewer->textEdit()->toPlainText();
            viewer->reject();
        });
        emit links->linkActivated(c.link);
        EXPECT_EQ(title, c.path) << c.link.toStdString();
        if (c.link != "#logfile") { // the log grows meanwhile
            EXPECT_EQ(text.toUtf8(), readAll(c.path)) << c.link.toStdString();
        }
    }
    EXPECT_EQ(server.requestCount(uploadPath), 0);
}

// The dialog says what this build does with a report: where the crash
// report lies, that nothing leaves without Send, and that the name and
// e-mail are kept for the next report, beside the fields.
TEST_F(SupportRequestTest, TheDialogSaysWhatThisBuildDoesWithAReport)
{
    for (const bool withServer : {true, false}) {
        SCOPED_TRACE(withServer);
        SupportEndpoint where = endpoint();
        if (!withServer)
            where.host.clear();
        auto dialog = makeDialog(true, where);
        dialog->show();
        const QString said = dialog->findChild<QLabel*>("statementLabel")->text();
        EXPECT_TRUE(said.contains(QStringLiteral("stored on this computer"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QFileInfo(crashPath).fileName())) << said.toStdString();
        const QLabel* kept = dialog->findChild<QLabel*>("keptLabel");
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->isVisible(), withServer);
        if (withServer) {
            EXPECT_TRUE(said.contains(QStringLiteral("Nothing is sent until you press Send"))) << said.toStdString();
            EXPECT_TRUE(kept->text().contains(QStringLiteral("in this program's settings for the next report")));
        } else {
            EXPECT_TRUE(said.contains(QStringLiteral("cannot send reports"))) << said.toStdString();
            EXPECT_FALSE(dialog->findChild<QLineEdit*>("nameEdit")->isEnabled());
        }
    }
}

TEST_F(SupportRequestTest, NothingIsSentWithoutServerOrConsentOrValidInput)
{
    const struct
    {
        const char* what;
        bool noHost;
        QString name, email;
        bool consent;
        const char* warnTitle; // nullptr: no warning
        const char* warnPart;
    } cases[] = {
        // The dialog says so itself and offers no Send (see below).
        {"noHost", true, "Ada", "ada@example.org", true, nullptr, ""},
        {"declined", false, "Ada", "ada@example.org", false, nullptr, ""},
        {"blankName", false, "   ", "ada@example.org", true, "Invalid Input", "name field is empty"},
        {"noEmail", false, "Ada", " ", true, "Invalid Input", "email field is empty"},
        {"noDotAfterAt", false, "Ada", "ada@example", true, "Invalid Input", "invalid"},
        {"oneLetterEnd", false, "Ada", "ada@example.o", true, "Invalid Input", "invalid"},
        {"digitEnd", false, "Ada", "ada@example.o1", true, "Invalid Input", "invalid"},
        {"innerBlank", false, "Ada", "ada lovelace@example.org", true, "Invalid Input", "invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSettings(QStringLiteral("Talvik Software"), QStringLiteral("Sonvela")).clear();
        prompter.calls.clear();
        prompter.yesNo = {c.consent};
        SupportEndpoint where = endpoint();
        if (c.noHost)
            where.host.clear();
        auto dialog = makeDialog(false, where);
        dialog->show();
        fill(*dialog, c.name, c.email);
        pressSend(*dialog);
        EXPECT_EQ(server.requestCount(uploadPath), 0);
        EXPECT_TRUE(prompter.callsOf("inform").empty());
        const auto warned = prompter.callsOf("warn");
        if (c.warnTitle) {
            ASSERT_EQ(warned.size(), 1u);
            EXPECT_EQ(warned[0].title, c.warnTitle);
            EXPECT_TRUE(warned[0].text.contains(c.warnPart)) << warned[0].text.toStdString();
        } else {
            EXPECT_TRUE(warned.empty());
        }
        EXPECT_TRUE(dialog->isVisible());
        if (c.noHost) {
            EXPECT_TRUE(dialog->findChild<QLabel*>("statementLabel")->text().contains("cannot send reports"));
            EXPECT_FALSE(dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->isVisible());
        }
        // Kept only from a send that passed validation (none without a server).
        const bool valid = !c.noHost && QString(c.warnTitle) != "Invalid Input";
        EXPECT_EQ(QSettings(QStringLiteral("Talvik Software"), QStringLiteral("Sonvela"))
                      .contains(QStringLiteral("SendSupportRequest/name")),
                  valid);
    }
}

TEST_F(SupportRequestTest, AMissingLogFileStopsTheSend)
{
    QFile::remove(logPath);
    auto dialog = makeDialog(false, endpoint());
    dialog->show();
    fill(*dialog, "Ada", "ada@example.org");
    pressSend(*dialog);
    ASSERT_EQ(prompter.callsOf("warn").size(), 1u);
    EXPECT_EQ(prompter.callsOf("warn")[0].title, "Error");
    EXPECT_EQ(server.requestCount(uploadPath), 0);
}

TEST_F(SupportRequestTest, TheViewerShowsFilesAsPlainText)
{
    const QString path = scratch.path() + "/markup.log";
    writeFile(path, "<b>bold?</b> <img src=\"x\">");
    TextViewer viewer(nullptr);
    viewer.loadFile(path);
    EXPECT_EQ(viewer.windowTitle(), path);
    EXPECT_EQ(viewer.textEdit()->toPlainText(), "<b>bold?</b> <img src=\"x\">");

    TextViewer missing(nullptr);
    missing.loadFile(scratch.path() + "/absent.log");
    EXPECT_EQ(missing.windowTitle(), "Text Viewer");
    EXPECT_TRUE(missing.textEdit()->toPlainText().isEmpty());
}

} // namespace

int main(int argc, char** argv)
{
    // The stored name and e-mail go to a private settings folder.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    return runHeadlessGuiTests<QApplication>(argc, argv);
}

TEST(SupportWebPage, OnlyAnHttpsAddressOpens)
{
    struct Case
    {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"https://support.example.org/sonvela", true},
        {"http://support.example.org/sonvela", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://user:secret@support.example.org/", false},
        {"https:///no-host", false},
        {"", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(SupportEndpoint::httpsOnly(c.address).isValid(), c.opens);
    }
    // The default build names no page.
    EXPECT_FALSE(SupportEndpoint::webPage().isValid());
}
